#include "host/print/DataSetServiceViMoDataImpl.hpp"

#include <memory>
#include <utility>

#include "host/print/DataItemSetViMoData2.hpp"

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
  const auto extra = extraFields_.find(id);
  if (extra != extraFields_.end()) {
    field = extra->second;
    return true;
  }
  if (printDaten_ == nullptr) return false;
  std::shared_ptr<vimo::plugin2::iface::IPrintDatenIterator> iterator;
  if (!printDaten_->findField(id, iterator) || !iterator || !iterator->hasNext()) return false;
  field = makeDataField(*printDaten_, *iterator->getIdentifier(), iterator->getWert());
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
  static_cast<void>(readDataFieldFacts(*printDaten_, *iterator->getIdentifier(), wert));
  value = std::move(wert);
  return true;
}

void DataSetServiceViMoDataImpl::addDataField(BaseIntrusivePtr<DataField> field) {
  if (!field) return;
  const std::string id = field->getFeldkennung();
  extraFields_.emplace(id, std::move(field));
}

namespace {

// The properties of every data item besides one per index.
constexpr std::size_t kFixedPropertyCount = 15;

DataItemProperty textProperty(const std::string& name, const std::string& value) {
  DataItemProperty property;
  property.name = name;
  property.type = kPropertyString;
  property.stringValue = value;
  return property;
}

DataItemProperty intProperty(const std::string& name, int value) {
  DataItemProperty property;
  property.name = name;
  property.type = kPropertyInt;
  property.intValue = value;
  return property;
}

}  // namespace

DataFieldFacts readDataFieldFacts(const vimo::plugin2::iface::IPrintDaten& printDaten,
                                  const vimo::plugin2::iface::IPrintIdentifier& occurrence, const std::string& value) {
  DataFieldFacts facts;
  DataFieldInfo& info = facts.info;
  info.feldkennung = occurrence.getName();
  info.wert = value;
  info.format = printDaten.getFormat(&occurrence);
  info.sachbereich = printDaten.getSachbereich(&occurrence);
  info.kennzahl = printDaten.getKennzahl(&occurrence);
  info.datumsformat = info.format;
  info.feldformat = printDaten.getFeldtyp(&occurrence);
  info.feldtypVordefiniert = info.feldformat;
  const std::vector<int>& indices = occurrence.getIndices();
  info.mzi = indices.empty() ? -1 : indices.back();
  info.untersachbereich = occurrence.getUsb() >= 0 ? occurrence.getUsb() : -1;
  info.anzahlNachkommastellen = printDaten.getNachkommastellen(&occurrence);
  facts.referenzId = printDaten.getReferenzId(&occurrence);
  info.rabeMarkierung = !facts.referenzId.empty();
  facts.lfdNrVordruck = printDaten.getIndex() + 1;
  facts.sonderdruck = printDaten.getSonderdruck(&occurrence);
  return facts;
}

BaseIntrusivePtr<DataItemDataField> makeDataField(const vimo::plugin2::iface::IPrintDaten& printDaten,
                                                  const vimo::plugin2::iface::IPrintIdentifier& occurrence,
                                                  const std::string& value) {
  DataFieldFacts facts = readDataFieldFacts(printDaten, occurrence, value);
  const DataFieldInfo& info = facts.info;
  const std::vector<int>& indices = occurrence.getIndices();

  using Names = DataItemSetViMoData2;
  auto item = makeIntrusive<DataItem>(Names::getPropertySetName());
  item->reserveProperties(kFixedPropertyCount + indices.size());
  item->addProperty(textProperty(Names::getPropertyFeldkennung(), info.feldkennung));
  item->addProperty(textProperty(Names::getPropertyKennzahl(), info.kennzahl));
  item->addProperty(intProperty(Names::getPropertyKennzahl_ignoriert(), info.kennzahl.empty() ? 1 : 0));
  item->addProperty(intProperty(Names::getPropertyLfdnr_vordruck(), facts.lfdNrVordruck));
  item->addProperty(intProperty(Names::getPropertyMzi(), info.mzi));
  item->addProperty(textProperty(Names::getPropertySachbereich(), info.sachbereich));
  item->addProperty(textProperty(Names::getPropertySonderdruck(), facts.sonderdruck));
  item->addProperty(intProperty(Names::getPropertyUntersachbereich(), info.untersachbereich));
  item->addProperty(textProperty(Names::getPropertyWert(), value));
  DataItemProperty length;
  length.name = Names::getPropertyWertlaenge();
  length.type = kPropertyUnsigned;
  length.unsignedValue = static_cast<unsigned>(value.size());
  item->addProperty(std::move(length));
  item->addProperty(textProperty(Names::getPropertyFormat(), info.format));
  item->addProperty(intProperty(Names::getPropertyAnzahlnachkommastellen(), info.anzahlNachkommastellen));
  for (std::size_t level = 0; level < indices.size(); ++level) {
    item->addProperty(intProperty(Names::getPropertyIndex() + std::to_string(level + 1), indices[level]));
  }
  item->addProperty(textProperty(Names::getPropertyFeldformat(), info.feldformat));
  item->addProperty(textProperty(Names::getPropertyReferenzId(), facts.referenzId));
  return makeIntrusive<DataItemDataField>(std::move(facts.info), std::move(item));
}

}  // namespace vimo::print2
