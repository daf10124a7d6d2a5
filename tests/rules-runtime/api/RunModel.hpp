// The small form that the tests of a whole validation run check blocks of,
// built through the real data-kind model from constant tables, and the block
// data they hand it.
//
//   /Meldung                 1
//     /Kopf                  1: Name (text of 1..20), IdNr (identification number), Notiz (unchecked text),
//                               Art (enumeration "A", "B", "O"), Text (multi-line text without limit)
//     /Fall                  1
//       /Vorgang             1: Umsatz, Steuer (amounts with two decimals)
//       /Antrag              1: Kennung (text of 1..20)
//       /Zahlung             1: Betrag (Betrag_2, amount with two decimals)
//     /Posten                3: Betrag (Betrag_0, amount with two decimals), Anzahl (whole number)
//   /Blatt                   2, sheets (Usb) 1..3: Betrag (Betrag_1, amount with two decimals)
//
// Allowed characters: line feed, carriage return, printable ASCII, U+00C0 to
// U+00FF and the euro sign.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "rules-runtime/core/IDaten.hpp"
#include "rules-runtime/core/IDatenIterator.hpp"
#include "rules-runtime/core/RtExternalIdentifier.hpp"
#include "rules-runtime/meta/MetaDatenartVZApp.hpp"

namespace kelbonrules_54_0::testing {

namespace run {
inline const std::string MELDUNG = "/Meldung";
inline const std::string KOPF = "/Meldung/Kopf";
inline const std::string FALL = "/Meldung/Fall";
inline const std::string VORGANG = "/Meldung/Fall/Vorgang";
inline const std::string ANTRAG = "/Meldung/Fall/Antrag";
inline const std::string ZAHLUNG = "/Meldung/Fall/Zahlung";
inline const std::string POSTEN = "/Meldung/Posten";
inline const std::string BLATT = "/Blatt";
inline const std::string NAME = "/Meldung/Kopf/Name";
inline const std::string ID_NR = "/Meldung/Kopf/IdNr";
inline const std::string NOTIZ = "/Meldung/Kopf/Notiz";
inline const std::string ART = "/Meldung/Kopf/Art";
inline const std::string TEXT = "/Meldung/Kopf/Text";
inline const std::string POSTEN_BETRAG = "/Meldung/Posten/Betrag";
inline const std::string ANZAHL = "/Meldung/Posten/Anzahl";
inline const std::string BLATT_BETRAG = "/Blatt/Betrag";
inline const std::string UMSATZ = "/Meldung/Fall/Vorgang/Umsatz";
inline const std::string STEUER = "/Meldung/Fall/Vorgang/Steuer";
inline const std::string KENNUNG = "/Meldung/Fall/Antrag/Kennung";
inline const std::string ZAHLUNG_BETRAG = "/Meldung/Fall/Zahlung/Betrag";
// Unique names where they differ from the last path segment.
inline const std::string POSTEN_BETRAG_UNIQUE = "Betrag_0";
inline const std::string BLATT_BETRAG_UNIQUE = "Betrag_1";
inline const std::string ZAHLUNG_BETRAG_UNIQUE = "Betrag_2";
inline constexpr int MAX_POSTEN = 3;
inline constexpr int MAX_BLATT = 2;
inline constexpr int MAX_USB = 3;
// A valid identification number that is a test number: its check answers
// "testIDNummer" and the value is stored all the same.
inline const std::string TEST_ID_NR = "01234567812";
// A valid identification number that is none.
inline const std::string ID_NR_VALUE = "12345678911";
// The display text of enumeration value "O", with a character outside the
// allowed set.
inline const std::string ART_O_DISPLAY = "\xce\xa9-Art";
}  // namespace run

// The run form; isNotQ77DV false. The H-model form has the same tables with
// "Q77DV" false. Built once per process; the tests only read them, and the
// runs they start take them by non-const pointer as the generated code does.
MetaDatenartVZApp& runModel();
MetaDatenartVZApp& runHModel();

// The identifier text of an occurrence: "<path>[<i0>,<i1>,...]", with
// "<usb>|" after the bracket when the occurrence has a Usb.
std::string runIdentifierText(const IIdentifier& occurrence);

// Block data as a list of entries in delivery order, the same occurrence
// possibly more than once. getWert of an entry the iterator handed out gives
// that entry's own value; of another identifier the first equal entry's.
class RunDaten : public IDaten {
 public:
  RunDaten() = default;
  RunDaten(std::initializer_list<std::pair<RtExternalIdentifier, std::string>> entries) : entries_(entries) {}

  RunDaten& add(RtExternalIdentifier identifier, std::string value) {
    entries_.emplace_back(std::move(identifier), std::move(value));
    return *this;
  }

  std::string getWert(const IIdentifier* identifier) const override;
  std::string getIdentifierText(const IIdentifier* identifier) const override;
  IDatenIterator* createIterator() const override;

 private:
  class Iterator;

  std::vector<std::pair<RtExternalIdentifier, std::string>> entries_;
};

// An occurrence of the run form: indices first level first, Usb INDEX_NONE
// unless given.
RtExternalIdentifier at(const std::string& path, std::vector<int> indices, int usb = -2);

}  // namespace kelbonrules_54_0::testing
