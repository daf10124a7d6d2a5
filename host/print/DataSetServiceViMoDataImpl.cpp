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

void DataSetServiceViMoDataImpl::addDataField(BaseIntrusivePtr<DataField> field) {
  if (!field) return;
  const std::string id = field->getFeldkennung();
  extraFields_.emplace(id, std::move(field));
}

namespace {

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

BaseIntrusivePtr<DataItemDataField> makeDataField(const vimo::plugin2::iface::IPrintDaten& printDaten,
                                                  const vimo::plugin2::iface::IPrintIdentifier& occurrence,
                                                  const std::string& value) {
  DataFieldInfo info;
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
  const std::string referenzId = printDaten.getReferenzId(&occurrence);
  info.rabeMarkierung = !referenzId.empty();

  using Names = DataItemSetViMoData2;
  auto item = makeIntrusive<DataItem>(Names::getPropertySetName());
  item->addProperty(textProperty(Names::getPropertyFeldkennung(), info.feldkennung));
  item->addProperty(textProperty(Names::getPropertyKennzahl(), info.kennzahl));
  item->addProperty(intProperty(Names::getPropertyKennzahl_ignoriert(), info.kennzahl.empty() ? 1 : 0));
  item->addProperty(intProperty(Names::getPropertyLfdnr_vordruck(), printDaten.getIndex() + 1));
  item->addProperty(intProperty(Names::getPropertyMzi(), info.mzi));
  item->addProperty(textProperty(Names::getPropertySachbereich(), info.sachbereich));
  item->addProperty(textProperty(Names::getPropertySonderdruck(), printDaten.getSonderdruck(&occurrence)));
  item->addProperty(intProperty(Names::getPropertyUntersachbereich(), info.untersachbereich));
  item->addProperty(textProperty(Names::getPropertyWert(), value));
  DataItemProperty length;
  length.name = Names::getPropertyWertlaenge();
  length.type = kPropertyUnsigned;
  length.unsignedValue = static_cast<unsigned>(value.size());
  item->addProperty(length);
  item->addProperty(textProperty(Names::getPropertyFormat(), info.format));
  item->addProperty(intProperty(Names::getPropertyAnzahlnachkommastellen(), info.anzahlNachkommastellen));
  for (std::size_t level = 0; level < indices.size(); ++level) {
    item->addProperty(intProperty(Names::getPropertyIndex() + std::to_string(level + 1), indices[level]));
  }
  item->addProperty(textProperty(Names::getPropertyFeldformat(), info.feldformat));
  item->addProperty(textProperty(Names::getPropertyReferenzId(), referenzId));
  return makeIntrusive<DataItemDataField>(std::move(info), std::move(item));
}

}  // namespace vimo::print2
