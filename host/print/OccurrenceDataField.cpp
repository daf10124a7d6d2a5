#include "host/print/OccurrenceDataField.hpp"

#include <charconv>

#include "host/print/DataItemSetViMoData2.hpp"

namespace vimo::print2 {

namespace {

using Names = DataItemSetViMoData2;

// The properties before the index properties, and the two after them.
constexpr std::size_t kLeadingProperties = 12;
constexpr std::size_t kTrailingProperties = 2;

// The field's records one after the other.
class OccurrencePropertyIterator final : public DataItemPropertyIterator {
 public:
  explicit OccurrencePropertyIterator(BaseIntrusivePtr<const OccurrenceDataField> field)
      : field_(std::move(field)), count_(field_->propertyCount()) {}

  bool hasNext() const override { return position_ < count_; }
  const DataItemProperty& next() override { return field_->propertyAt(position_++); }

 private:
  BaseIntrusivePtr<const OccurrenceDataField> field_;
  std::size_t count_;
  std::size_t position_ = 0;
};

void setText(DataItemProperty& record, const std::string& value) {
  record.type = kPropertyString;
  record.stringValue.assign(value);
  record.intValue = 0;
  record.unsignedValue = 0;
}

void setNumber(DataItemProperty& record, int value) {
  record.type = kPropertyInt;
  record.stringValue.clear();
  record.intValue = value;
  record.unsignedValue = 0;
}

// The static name of the property at `position` of a field with `indices`
// indices, written into `name`.
void nameProperty(std::size_t position, std::size_t indices, std::string& name) {
  if (position >= kLeadingProperties && position < kLeadingProperties + indices) {
    name.assign(Names::getPropertyIndex());
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, position - kLeadingProperties + 1);
    name.append(digits, written.ptr);
    return;
  }
  static const std::string* const kNames[] = {&Names::getPropertyFeldkennung(),
                                              &Names::getPropertyKennzahl(),
                                              &Names::getPropertyKennzahl_ignoriert(),
                                              &Names::getPropertyLfdnr_vordruck(),
                                              &Names::getPropertyMzi(),
                                              &Names::getPropertySachbereich(),
                                              &Names::getPropertySonderdruck(),
                                              &Names::getPropertyUntersachbereich(),
                                              &Names::getPropertyWert(),
                                              &Names::getPropertyWertlaenge(),
                                              &Names::getPropertyFormat(),
                                              &Names::getPropertyAnzahlnachkommastellen(),
                                              &Names::getPropertyFeldformat(),
                                              &Names::getPropertyReferenzId()};
  name.assign(*kNames[position < kLeadingProperties ? position : position - indices]);
}

class OccurrenceDataItem final : public DataItem {
 public:
  explicit OccurrenceDataItem(BaseIntrusivePtr<const OccurrenceDataField> field)
      : DataItem(Names::getPropertySetName()), field_(std::move(field)) {}

  DataItemPropertyIterator* getPropertyIterator() const override { return new OccurrencePropertyIterator(field_); }
  bool findProperty(const std::string& name, DataItemProperty& property) const override {
    OccurrencePropertyIterator properties(field_);
    while (properties.hasNext()) {
      const DataItemProperty& candidate = properties.next();
      if (candidate.name == name) {
        property = candidate;
        return true;
      }
    }
    return false;
  }

 private:
  BaseIntrusivePtr<const OccurrenceDataField> field_;
};

}  // namespace

void readOccurrenceFacts(const vimo::plugin2::iface::IPrintDaten& printDaten,
                         const vimo::plugin2::iface::IPrintIdentifier& occurrence, const std::string& value,
                         DataFieldInfo& info, OccurrenceFacts& facts) {
  info.feldkennung.assign(occurrence.getName());
  info.wert.assign(value);
  info.format = printDaten.getFormat(&occurrence);
  info.sachbereich = printDaten.getSachbereich(&occurrence);
  info.kennzahl = printDaten.getKennzahl(&occurrence);
  info.datumsformat.assign(info.format);
  info.feldformat = printDaten.getFeldtyp(&occurrence);
  info.feldtypVordefiniert.assign(info.feldformat);
  const std::vector<int>& indices = occurrence.getIndices();
  info.mzi = indices.empty() ? -1 : indices.back();
  info.untersachbereich = occurrence.getUsb() >= 0 ? occurrence.getUsb() : -1;
  info.anzahlNachkommastellen = printDaten.getNachkommastellen(&occurrence);
  facts.referenzId = printDaten.getReferenzId(&occurrence);
  info.rabeMarkierung = !facts.referenzId.empty();
  facts.lfdNrVordruck = printDaten.getIndex() + 1;
  facts.sonderdruck = printDaten.getSonderdruck(&occurrence);
  facts.indices.assign(indices.begin(), indices.end());
}

OccurrenceDataField::OccurrenceDataField(const vimo::plugin2::iface::IPrintDaten& printDaten,
                                         const vimo::plugin2::iface::IPrintIdentifier& occurrence,
                                         const std::string& value)
    : DataItemDataField({}, {}) {
  readOccurrence(printDaten, occurrence, value);
}

void OccurrenceDataField::readOccurrence(const vimo::plugin2::iface::IPrintDaten& printDaten,
                                         const vimo::plugin2::iface::IPrintIdentifier& occurrence,
                                         const std::string& value) {
  readOccurrenceFacts(printDaten, occurrence, value, info(), facts_);
}

std::size_t OccurrenceDataField::propertyCount() const {
  return kLeadingProperties + facts_.indices.size() + kTrailingProperties;
}

const DataItemProperty& OccurrenceDataField::propertyAt(std::size_t position) const {
  const std::size_t indices = facts_.indices.size();
  if (records_.size() != propertyCount() || namedIndices_ != indices) {
    records_.resize(propertyCount());
    for (std::size_t at = 0; at < records_.size(); ++at) nameProperty(at, indices, records_[at].name);
    namedIndices_ = indices;
  }
  DataItemProperty& record = records_[position];
  if (position >= kLeadingProperties && position < kLeadingProperties + indices) {
    setNumber(record, facts_.indices[position - kLeadingProperties]);
    return record;
  }
  switch (position < kLeadingProperties ? position : position - indices) {
    case 0:
      setText(record, getFeldkennung());
      break;
    case 1:
      setText(record, getKennzahl());
      break;
    case 2:
      setNumber(record, getKennzahl().empty() ? 1 : 0);
      break;
    case 3:
      setNumber(record, facts_.lfdNrVordruck);
      break;
    case 4:
      setNumber(record, getMzi());
      break;
    case 5:
      setText(record, getSachbereich());
      break;
    case 6:
      setText(record, facts_.sonderdruck);
      break;
    case 7:
      setNumber(record, getUntersachbereich());
      break;
    case 8:
      setText(record, getWert());
      break;
    case 9:
      setNumber(record, 0);
      record.type = kPropertyUnsigned;
      record.unsignedValue = static_cast<unsigned>(getWert().size());
      break;
    case 10:
      setText(record, getFormat());
      break;
    case 11:
      setNumber(record, getAnzahlnachkommastellen());
      break;
    case 12:
      setText(record, getFeldformat());
      break;
    default:
      setText(record, facts_.referenzId);
      break;
  }
  return record;
}

BaseIntrusivePtr<DataItem> OccurrenceDataField::getDataItem() const {
  return makeIntrusive<OccurrenceDataItem>(BaseIntrusivePtr<const OccurrenceDataField>(this));
}

}  // namespace vimo::print2
