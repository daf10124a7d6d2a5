/*
 * Answers requests for a data field, or just its value, from the fields added by the host and then
 * from the borrowed print data. Both lookups take the same steps in the same order, so a change to
 * one belongs in the other too.
 */
#include "host/print/DataSetServiceViMoDataImpl.hpp"

#include <memory>
#include <utility>

#include "host/print/OccurrenceDataField.hpp"

namespace vimo::print2 {

const std::string& DataSetServiceViMoDataImpl::getDataSetServiceName() {
  static const std::string name("ViMoDataSetService");
  return name;
}

bool DataSetServiceViMoDataImpl::getCurrentDataField(BaseIntrusivePtr<DataField>& field) const {
  if (!current_) return false;
  field = current_;
  return true;
}

bool DataSetServiceViMoDataImpl::findDataField(const std::string& id, BaseIntrusivePtr<DataField>& field) const {
  // An added field hides a block field of the same id, and is found even without print data.
  const auto extra = extraFields_.find(id);
  if (extra != extraFields_.end()) {
    field = extra->second;
    return true;
  }
  if (printDaten_ == nullptr) return false;
  std::shared_ptr<vimo::plugin2::iface::IPrintDatenIterator> iterator;
  // The iterator is read where it stands, without advancing; hasNext only tells whether there is
  // an occurrence.
  if (!printDaten_->findField(id, iterator) || !iterator || !iterator->hasNext()) return false;
  field = makeIntrusive<OccurrenceDataField>(*printDaten_, *iterator->getIdentifier(), iterator->getWert());
  return true;
}

bool DataSetServiceViMoDataImpl::findDataFieldValue(const std::string& id, std::string& value) const {
  const auto extra = extraFields_.find(id);
  if (extra != extraFields_.end()) {
    value = extra->second->getWert();
    return true;
  }
  if (printDaten_ == nullptr) return false;
  std::shared_ptr<vimo::plugin2::iface::IPrintDatenIterator> iterator;
  if (!printDaten_->findField(id, iterator) || !iterator || !iterator->hasNext()) return false;
  std::string wert = iterator->getWert();
  // The field is made and dropped for what making it asks of the print data.
  if (!printDaten_->isFieldKnown(id))
    makeIntrusive<OccurrenceDataField>(*printDaten_, *iterator->getIdentifier(), wert);
  // Assigned last, so that an exception from making the field leaves the caller's value untouched.
  value = std::move(wert);
  return true;
}

void DataSetServiceViMoDataImpl::addDataField(BaseIntrusivePtr<DataField> field) {
  if (!field) return;
  // Copied because the field that owns the text is moved in the next statement.
  const std::string id = field->getFeldkennung();
  extraFields_.emplace(id, std::move(field));
}

}  // namespace vimo::print2
