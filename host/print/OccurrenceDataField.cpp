/*
 * Holds the facts of one field occurrence as a flat vector of property records in which the place
 * of a record decides its meaning. A read first shapes and names the vector for the number of
 * indices, then fills in the values by place. The getters, the data item and its iterator all look
 * at that same vector, so nothing is kept twice for them. An item or iterator holds a reference to
 * the field, which keeps the records alive, but a new read changes what it yields.
 */
#include "host/print/OccurrenceDataField.hpp"

#include <charconv>
#include <utility>

#include "host/print/DataItemSetViMoData2.hpp"

namespace vimo::print2 {

namespace {

using Names = DataItemSetViMoData2;

// The places of the properties: twelve before the index properties, two
// after them.
enum Place : std::size_t {
  // The order here is the order in which the iterator yields the properties. A place added or
  // moved needs the same change in kLeadingNames, and in kindOf if its kind is not int.
  kFeldkennung,
  kKennzahl,
  kKennzahlIgnoriert,
  kLfdNrVordruck,
  kMzi,
  kSachbereich,
  kSonderdruck,
  kUntersachbereich,
  kWert,
  kWertLaenge,
  kFormat,
  kNachkommastellen,
  // Not a property itself: its value 12 counts the places above and is the place of the first
  // index property.
  kLeading,
};
// After the index properties: Feldformat, then ReferenzId.
constexpr std::size_t kTrailing = 2;

// The two trailing places move with the number of indices. With two indices, the index properties
// are at 12 and 13, Feldformat is at 14 and ReferenzId at 15, which makes 16 records.
std::size_t feldformatPlace(std::size_t indices) { return kLeading + indices; }
std::size_t referenzIdPlace(std::size_t indices) { return kLeading + indices + 1; }

// The field's records one after the other.
class OccurrencePropertyIterator final : public DataItemPropertyIterator {
 public:
  explicit OccurrencePropertyIterator(BaseIntrusivePtr<const OccurrenceDataField> field)
      : field_(std::move(field)), records_(*field_->getHeldProperties()) {}

  bool hasNext() const override { return position_ < records_.size(); }
  // Call it only after hasNext gave true, since the position is not checked here. The reference
  // points into the field's own vector.
  const DataItemProperty& next() override { return records_[position_++]; }

 private:
  // Must stay declared before records_: members are initialized in declaration order, and records_
  // is bound through this pointer.
  BaseIntrusivePtr<const OccurrenceDataField> field_;
  const std::vector<DataItemProperty>& records_;
  std::size_t position_ = 0;
};

// A view of the field without values of its own, so making one costs no copy of the texts.
class OccurrenceDataItem final : public DataItem {
 public:
  explicit OccurrenceDataItem(BaseIntrusivePtr<const OccurrenceDataField> field)
      : DataItem(Names::getPropertySetName()), field_(std::move(field)) {}

  DataItemPropertyIterator* getPropertyIterator() const override { return new OccurrencePropertyIterator(field_); }
  // Searches the records in order and copies the one found. When the name is unknown, `property`
  // keeps what it held.
  bool findProperty(const std::string& name, DataItemProperty& property) const override {
    for (const DataItemProperty& candidate : *field_->getHeldProperties()) {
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

// The static name and the kind of the property at a place.
const std::string& staticName(std::size_t place, std::size_t indices) {
  // Pointers in the order of Place, built once on the first call, so the strings behind them must
  // outlive every field.
  static const std::string* const kLeadingNames[kLeading] = {&Names::getPropertyFeldkennung(),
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
                                                             &Names::getPropertyAnzahlnachkommastellen()};
  if (place < kLeading) return *kLeadingNames[place];
  // nameRecords builds the index names itself, so just the two trailing places come here.
  return place == feldformatPlace(indices) ? Names::getPropertyFeldformat() : Names::getPropertyReferenzId();
}

int kindOf(std::size_t place, std::size_t indices) {
  switch (place) {
    case kFeldkennung:
    case kKennzahl:
    case kSachbereich:
    case kSonderdruck:
    case kWert:
    case kFormat:
      return kPropertyString;
    case kWertLaenge:
      return kPropertyUnsigned;
    default:
      // Places named in no case are split by position: with one index, place 12 is an int, while
      // 13 and 14 are the trailing strings. Mzi, LfdNrVordruck and the other low places fall below
      // the limit and are ints too.
      return place >= feldformatPlace(indices) ? kPropertyString : kPropertyInt;
  }
}

}  // namespace

// The base gets empty arguments; readOccurrence then supplies the facts, so a new field and a
// reused one are filled by the same code.
OccurrenceDataField::OccurrenceDataField(const vimo::plugin2::iface::IPrintDaten& printDaten,
                                         const vimo::plugin2::iface::IPrintIdentifier& occurrence,
                                         const std::string& value)
    : DataItemDataField({}, {}) {
  readOccurrence(printDaten, occurrence, value);
}

void OccurrenceDataField::nameRecords(std::size_t indices) {
  // The names depend on the number of indices alone, so an equal number keeps the records and the
  // room of their texts. The test for empty is needed because namedIndices_ starts at 0: a first
  // occurrence without indices would otherwise get no records.
  if (!records_.empty() && namedIndices_ == indices) return;
  records_.assign(kLeading + indices + kTrailing, DataItemProperty{});
  for (std::size_t place = 0; place < records_.size(); ++place) {
    DataItemProperty& record = records_[place];
    if (place >= kLeading && place < kLeading + indices) {
      record.name = Names::getPropertyIndex();
      // Room for the 20 digits of the largest 64-bit number. to_chars writes no terminating zero,
      // hence the append up to written.ptr.
      char digits[24];
      // Levels count from 1: place 12 gives the suffix 1, place 13 the suffix 2.
      const auto written = std::to_chars(digits, digits + sizeof digits, place - kLeading + 1);
      record.name.append(digits, written.ptr);
    } else {
      record.name = staticName(place, indices);
    }
    record.type = kindOf(place, indices);
  }
  namedIndices_ = indices;
}

// The order of the reads is the print data's contract with their log lines.
void OccurrenceDataField::readOccurrence(const vimo::plugin2::iface::IPrintDaten& printDaten,
                                         const vimo::plugin2::iface::IPrintIdentifier& occurrence,
                                         const std::string& value) {
  const std::vector<int>& indices = occurrence.getIndices();
  // Has to come before the first write, because it sizes the vector that the places below index
  // into.
  nameRecords(indices.size());
  // The base's own numbers, set beside the records so that both tell the same.
  DataFieldInfo& numbers = info();
  records_[kFeldkennung].stringValue.assign(occurrence.getName());
  records_[kWert].stringValue.assign(value);
  records_[kFormat].stringValue = printDaten.getFormat(&occurrence);
  records_[kSachbereich].stringValue = printDaten.getSachbereich(&occurrence);
  records_[kKennzahl].stringValue = printDaten.getKennzahl(&occurrence);
  records_[feldformatPlace(indices.size())].stringValue = printDaten.getFeldtyp(&occurrence);
  // The innermost index: indices 2 and 5 give 5.
  numbers.mzi = indices.empty() ? -1 : indices.back();
  numbers.untersachbereich = occurrence.getUsb() >= 0 ? occurrence.getUsb() : -1;
  numbers.anzahlNachkommastellen = printDaten.getNachkommastellen(&occurrence);
  std::string& referenzId = records_[referenzIdPlace(indices.size())].stringValue;
  referenzId = printDaten.getReferenzId(&occurrence);
  numbers.rabeMarkierung = !referenzId.empty();
  // The print data count their blocks from 0, so block 0 becomes number 1.
  records_[kLfdNrVordruck].intValue = printDaten.getIndex() + 1;
  records_[kSonderdruck].stringValue = printDaten.getSonderdruck(&occurrence);

  // From here on the records are derived from what was read above, so the print data are not asked
  // again.
  records_[kKennzahlIgnoriert].intValue = records_[kKennzahl].stringValue.empty() ? 1 : 0;
  records_[kMzi].intValue = numbers.mzi;
  records_[kUntersachbereich].intValue = numbers.untersachbereich;
  // Counts bytes, not characters: an umlaut in UTF-8 adds 2.
  records_[kWertLaenge].unsignedValue = static_cast<unsigned>(value.size());
  records_[kNachkommastellen].intValue = numbers.anzahlNachkommastellen;
  // Indices 2 and 5 go to places 12 and 13, the properties for levels 1 and 2.
  for (std::size_t level = 0; level < indices.size(); ++level) records_[kLeading + level].intValue = indices[level];
}

// The getters return references into the records, so a text obtained here changes or becomes
// invalid with the next readOccurrence.
const std::string& OccurrenceDataField::getFeldkennung() const { return text(kFeldkennung); }
const std::string& OccurrenceDataField::getWert() const { return text(kWert); }
const std::string& OccurrenceDataField::getFormat() const { return text(kFormat); }
const std::string& OccurrenceDataField::getSachbereich() const { return text(kSachbereich); }
const std::string& OccurrenceDataField::getKennzahl() const { return text(kKennzahl); }
const std::string& OccurrenceDataField::getDatumsformat() const { return text(kFormat); }
// Uses the number of indices of the last read, because this place differs from field to field.
const std::string& OccurrenceDataField::getFeldtypVordefiniert() const { return text(feldformatPlace(namedIndices_)); }
const std::string& OccurrenceDataField::getFeldformat() const { return text(feldformatPlace(namedIndices_)); }
bool OccurrenceDataField::hasSachbereich() const { return !getSachbereich().empty(); }
bool OccurrenceDataField::hasKennzahl() const { return !getKennzahl().empty(); }
const std::string& OccurrenceDataField::getReferenzId() const { return text(referenzIdPlace(namedIndices_)); }
const std::string& OccurrenceDataField::getSonderdruck() const { return text(kSonderdruck); }

// The item's reference raises the field's count, by which a renderer can tell that the field is
// still in use and must not be read anew.
BaseIntrusivePtr<DataItem> OccurrenceDataField::getDataItem() const {
  return makeIntrusive<OccurrenceDataItem>(BaseIntrusivePtr<const OccurrenceDataField>(this));
}

}  // namespace vimo::print2
