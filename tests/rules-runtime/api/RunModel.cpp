/*
 * Builds the two run models from constant tables and implements the block data that a run reads.
 * The models share their container and field tables and differ in the q77dv flag alone; each is
 * built on first use and gets its character ranges before a caller sees it. RunDaten keeps its
 * entries in a vector, which its iterator walks in order. A value is looked up first by the
 * address of the identifier and then by equality, so a repeated occurrence still yields its own
 * value during a walk.
 */
#include "tests/rules-runtime/api/RunModel.hpp"

#include <iterator>

#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/meta/MetaDataValidierungIntern.hpp"
#include "rules-runtime/meta/MetaDatenartVZAppDaten.hpp"
#include "rules-runtime/meta/MetaFeldDaten.hpp"
#include "tests/support/FieldRecords.hpp"

namespace kelbonrules_54_0::testing {

namespace {

// Shared by Name and Kennung, so a changed limit moves both fields.
constexpr FormatDefinitionDaten NAME_FORMAT{.string = {.minLaengePruefung = 1,
                                                       .maxLaengePruefung = 20,
                                                       .metaMinLaenge = 1,
                                                       .metaMaxLaenge = 20,
                                                       .muster = "",
                                                       .fehlertext = "",
                                                       .mehrzeilig = false,
                                                       .ungeprueft = false}};
// The value -1 in all four bounds means no limit.
constexpr FormatDefinitionDaten TEXT_FORMAT{.string = {.minLaengePruefung = -1,
                                                       .maxLaengePruefung = -1,
                                                       .metaMinLaenge = -1,
                                                       .metaMaxLaenge = -1,
                                                       .muster = "",
                                                       .fehlertext = "",
                                                       .mehrzeilig = true,
                                                       .ungeprueft = false}};
// The maximum of 5 stands beside ungeprueft = true, so a text of six characters can tell an
// unchecked field from a checked one.
constexpr FormatDefinitionDaten NOTIZ_FORMAT{.string = {.minLaengePruefung = -1,
                                                        .maxLaengePruefung = 5,
                                                        .metaMinLaenge = -1,
                                                        .metaMaxLaenge = 5,
                                                        .muster = "",
                                                        .fehlertext = "",
                                                        .mehrzeilig = false,
                                                        .ungeprueft = true}};
constexpr FormatDefinitionDaten ID_NR_FORMAT{.vordefiniert = {.minLaenge = 11, .maxLaenge = 11, .typName = "IDNr"}};
// Runs parallel to ART_ANZEIGE: the display text of a value stands at the same position, and both
// lists end with a null pointer. A new value needs an entry in each.
constexpr const char* ART_WERTE[] = {"A", "B", "O", nullptr};
// The two escaped bytes are the UTF-8 form of U+03A9, which RUN_RANGES leaves out. The hyphen also
// ends the hex escape; a letter A directly after it would be read as a further hex digit. Keep the
// text equal to run::ART_O_DISPLAY.
constexpr const char* ART_ANZEIGE[] = {"Ausfuhr", "Binnen", "\xce\xa9-Art", nullptr};
constexpr FormatDefinitionDaten ART_FORMAT{.enumeration = {.fehlertext = "",
                                                           .werte = ART_WERTE,
                                                           .oberflaechenwerte = ART_ANZEIGE,
                                                           .kategorien = nullptr,
                                                           .kategorieWerte = nullptr,
                                                           .sValue = ""}};
// A number record with the value 0 allowed and no leading zeros, limits or
// length checks of its own.
constexpr FormatDefinitionDaten zahlFormat(bool vorzeichen, std::int32_t vorkomma, std::int32_t nachkomma, bool geld) {
  // maxLaenge is derived from the digit counts: 12 and 2 give 12 + 2 + 2 = 16, enough for a sign
  // and a decimal separator, while 5 and -1 give 5 + 1 = 6.
  return FormatDefinitionDaten{.zahl = {.vorzeichenErlaubt = vorzeichen,
                                        .nullErlaubt = true,
                                        .fuehrendeNullenErlaubt = false,
                                        .reserviert = false,
                                        .vorkommastellen = vorkomma,
                                        .nachkommastellen = nachkomma,
                                        .nachkommastellenBis = -1,
                                        .minLaengePruefung = -1,
                                        .minLaenge = 1,
                                        .maxLaengePruefung = -1,
                                        .maxLaenge = vorkomma + (nachkomma > 0 ? nachkomma + 2 : 1),
                                        .geldBetrag = geld,
                                        .minWert = "",
                                        .maxWert = ""}};
}
constexpr FormatDefinitionDaten BETRAG_FORMAT = zahlFormat(true, 12, 2, true);
constexpr FormatDefinitionDaten ANZAHL_FORMAT = zahlFormat(false, 5, -1, false);

// Takes the flag as its one parameter, so the two data kinds cannot drift apart in anything else.
constexpr MetaDatenartVZAppDaten datenart(bool q77dv) {
  return MetaDatenartVZAppDaten{
      .runtimeVersion = "54.0",
      .dezimalTrenner = '.',
      .datenart = "Lauf",
      .vz = 2026,
      .periodStartJahr = 2026,
      .appVersion = "26.1",
      .anwendung = "probelauf",
      .version = "1.0",
      .branchUrsprung = "lauf",
      .vzBasiert = true,
      .qXMLRootGroupLevelAsRoot = true,
      .qXMLRootElementName = "Meldung",
      .qXMLSchemaSpecificationVersion = "1.0",
      .dvlNamespace = "urn:lauf:daten",
      .anhaengeVersion = "1",
      .anhaengeNamespace = "urn:lauf:anhang",
      .q77dv = q77dv,
      .annotationen = nullptr,
  };
}

constexpr MetaDatenartVZAppDaten RUN_DATENART = datenart(true);
constexpr MetaDatenartVZAppDaten RUN_H_DATENART = datenart(false);

// Each row gives the path and highest index first; the fourth value is the highest Usb, which is
// -1 except for the sheets of /Blatt. The row with the null path ends the table.
constexpr MetaContainerDaten RUN_CONTAINER[] = {
    {"/Meldung", 1, "", -1, "", nullptr},
    {"/Meldung/Kopf", 1, "", -1, "", nullptr},
    {"/Meldung/Fall", 1, "", -1, "", nullptr},
    {"/Meldung/Fall/Vorgang", 1, "", -1, "", nullptr},
    {"/Meldung/Fall/Antrag", 1, "", -1, "", nullptr},
    {"/Meldung/Fall/Zahlung", 1, "", -1, "", nullptr},
    {"/Meldung/Posten", run::MAX_POSTEN, "", -1, "", nullptr},
    {"/Blatt", run::MAX_BLATT, "", run::MAX_USB, "", nullptr},
    {nullptr, -1, nullptr, -1, nullptr, nullptr},
};

// The numbers count up from 0 with the rows. Three paths end in Betrag, so their unique names
// carry the suffixes _0 to _2. A field's path must extend the path of a container row, and the row
// numbered -1 ends the table.
constexpr MetaFeldDaten RUN_FELDER[] = {
    feld(0, "Name", "/Meldung/Kopf/Name", formatTypCode::STRING, &NAME_FORMAT),
    feld(1, "IdNr", "/Meldung/Kopf/IdNr", formatTypCode::VORDEFINIERT, &ID_NR_FORMAT),
    feld(2, "Notiz", "/Meldung/Kopf/Notiz", formatTypCode::STRING, &NOTIZ_FORMAT),
    feld(3, "Art", "/Meldung/Kopf/Art", formatTypCode::ENUMERATION, &ART_FORMAT),
    feld(4, "Text", "/Meldung/Kopf/Text", formatTypCode::STRING, &TEXT_FORMAT),
    feld(5, "Betrag_0", "/Meldung/Posten/Betrag", formatTypCode::ZAHL, &BETRAG_FORMAT),
    feld(6, "Anzahl", "/Meldung/Posten/Anzahl", formatTypCode::ZAHL, &ANZAHL_FORMAT),
    feld(7, "Betrag_1", "/Blatt/Betrag", formatTypCode::ZAHL, &BETRAG_FORMAT),
    feld(8, "Umsatz", "/Meldung/Fall/Vorgang/Umsatz", formatTypCode::ZAHL, &BETRAG_FORMAT),
    feld(9, "Steuer", "/Meldung/Fall/Vorgang/Steuer", formatTypCode::ZAHL, &BETRAG_FORMAT),
    feld(10, "Kennung", "/Meldung/Fall/Antrag/Kennung", formatTypCode::STRING, &NAME_FORMAT),
    feld(11, "Betrag_2", "/Meldung/Fall/Zahlung/Betrag", formatTypCode::ZAHL, &BETRAG_FORMAT),
    feld(-1, nullptr, nullptr, 0, nullptr),
};

constexpr const MetaFeldDaten* RUN_FELD_TABELLEN[] = {RUN_FELDER, nullptr};

// Pairs of inclusive bounds, so a single character is written twice, as with 0x0A. The count must
// stay even. U+03A9 falls in the gap between 0xFF and 0x20AC.
constexpr std::uint32_t RUN_RANGES[] = {0x0A, 0x0A, 0x0D, 0x0D, 0x20, 0x7E, 0xC0, 0xFF, 0x20AC, 0x20AC};

MetaDatenartVZApp& withRanges(MetaDatenartVZApp& model) {
  model.getValidierung().setLegalCharRanges(std::begin(RUN_RANGES), std::end(RUN_RANGES));
  return model;
}

}  // namespace

MetaDatenartVZApp& runModel() {
  static MetaDatenartVZApp model(RUN_DATENART, RUN_FELD_TABELLEN, RUN_CONTAINER, nullptr);
  // The second static makes withRanges run exactly once, after the model is constructed; a plain
  // call here would set the ranges again on every use.
  static MetaDatenartVZApp& ready = withRanges(model);
  return ready;
}

// Holds a model object of its own, so settings made on one model do not reach the other, though
// both read the same tables.
MetaDatenartVZApp& runHModel() {
  static MetaDatenartVZApp model(RUN_H_DATENART, RUN_FELD_TABELLEN, RUN_CONTAINER, nullptr);
  static MetaDatenartVZApp& ready = withRanges(model);
  return ready;
}

// For /Blatt/Betrag with Usb 2 and index 1 the result is "/Blatt/Betrag[2|1]"; without a Usb and
// with indices 1 and 3 the bracket holds "1,3". No indices and no Usb leave "[]".
std::string runIdentifierText(const IIdentifier& occurrence) {
  std::string text = occurrence.getName() + "[";
  if (occurrence.getUsb() != INDEX_NONE) text += std::to_string(occurrence.getUsb()) + "|";
  for (std::size_t i = 0; i < occurrence.getIndices().size(); ++i) {
    text += (i == 0 ? "" : ",") + std::to_string(occurrence.getIndices()[i]);
  }
  return text + "]";
}

// Stands on the first entry from the start, so a caller asks hasNext, reads, and then calls next.
// It holds iterators into the vector of the RunDaten, which must outlive it and must not grow
// through add during the walk.
class RunDaten::Iterator : public IDatenIterator {
 public:
  explicit Iterator(const RunDaten& daten) : at_(daten.entries_.begin()), end_(daten.entries_.end()) {}

  bool hasNext() const override { return at_ != end_; }
  void next() override { ++at_; }
  // Hands out the address of the stored identifier itself, not of a copy; the first pass of
  // RunDaten::getWert depends on that.
  const IIdentifier* getIdentifier() const override { return &at_->first; }
  std::string getWert() const override { return at_->second; }

 private:
  std::vector<std::pair<RtExternalIdentifier, std::string>>::const_iterator at_;
  std::vector<std::pair<RtExternalIdentifier, std::string>>::const_iterator end_;
};

// With the same occurrence entered as "A" and then "B", the pointer from the iterator's second
// step gives "B", while a newly built equal identifier gives "A".
std::string RunDaten::getWert(const IIdentifier* identifier) const {
  if (identifier == nullptr) return "";
  for (const auto& [entry, value] : entries_) {
    if (&entry == identifier) return value;
  }
  // Converted to the stored type so that any IIdentifier can be compared with the entries.
  const RtExternalIdentifier wanted(*identifier);
  for (const auto& [entry, value] : entries_) {
    if (entry == wanted) return value;
  }
  // An occurrence that is absent gives the same result as one stored with an empty text.
  return "";
}

std::string RunDaten::getIdentifierText(const IIdentifier* identifier) const {
  return identifier == nullptr ? "" : runIdentifierText(*identifier);
}

// Nothing here keeps the new iterator, so whoever receives it has to delete it. Each call starts
// again at the first entry.
IDatenIterator* RunDaten::createIterator() const { return new Iterator(*this); }

RtExternalIdentifier at(const std::string& path, std::vector<int> indices, int usb) {
  return RtExternalIdentifier(std::string(path), std::move(indices), usb);
}

}  // namespace kelbonrules_54_0::testing
