// The texts a fixation composes from field values and header facts, kept
// apart from the variable stores they are written to.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vimo::print2::businesslogic::detail {

// The value of the field with the id, or nothing when the field does not
// exist. An empty id never names a field; the lookups below test that
// themselves, so the function need not.
using FieldLookup = std::function<std::optional<std::string>(const std::string& id)>;

// Positions of a sender's field ids, in the argument order of the sender
// export.
enum class AbsenderFeld : std::size_t {
  kBezeichnung,  // name of a company
  kVorname,
  kName,
  kStr,
  kHausnummer,
  kHNrZusatz,
  kPLZ,
  kOrt,
  kLand,
  kAuslandsPLZ,
  kPostfach,
  kPostfachPLZ,
  kPostfachOrt,
  kGKPLZ,  // postcode of a large customer
  kTelefon,
  kEmail,
};
inline constexpr std::size_t kAbsenderFeldAnzahl = 16;
using AbsenderIds = std::array<std::string, kAbsenderFeldAnzahl>;

// What a sender block shows besides heading, telephone and e-mail.
struct AbsenderText {
  std::string name;
  // Empty when the sender has neither street nor post-office box; then it is
  // not exported.
  std::string strasse;
  std::string plzOrt;

  bool operator==(const AbsenderText&) const = default;
};

// Name, street and place of a sender; nothing when neither its Bezeichnung nor
// its Name exists. The name is trimmed only when a Name field exists; the
// house number is normalised as a decimal; the place follows the first of
// PLZ, AuslandsPLZ, GKPLZ and Postfach that exists (a Postfach also replaces
// the street). Never throws but what `value` throws.
std::optional<AbsenderText> composeAbsender(const AbsenderIds& ids, const FieldLookup& value);

// Nine field ids of a sender's name; read are position 0, 1, 3 and 4 for the
// name (by the name kind), 7 for the telephone and 8 for the e-mail.
struct AbsenderNamensgruppe {
  std::string id0, id1, id2, id3, id4, id5, id6, id7, id8;
};
// Eight field ids of one address; read are position 0 to 2 for the street,
// 4 and 5 (in the second group also 6) for the place, 7 (third group) for a
// post-office box.
struct AbsenderAdressgruppe {
  std::string id0, id1, id2, id3, id4, id5, id6, id7;
};

// Name kinds of the grouped sender export, named by the name-group
// positions they read.
inline constexpr int kNamensartDreiFelder = 0;  // 0 and a blank, 3, a blank and 4
inline constexpr int kNamensartFeld4 = 1;
inline constexpr int kNamensartFeld1 = 2;
inline constexpr int kNamensartFeld4Ebenso = 3;

// The grouped form of composeAbsender: every id is `prefix` followed by the
// group member. Nothing when the name kind is unknown or the name empty; the
// name is trimmed. The address comes from the first group with a place, else
// the second, else the third group's post-office box; else street and place
// are empty.
std::optional<AbsenderText> composeAbsender(int namensart, const std::string& prefix, const AbsenderNamensgruppe& namen,
                                            const std::array<AbsenderAdressgruppe, 3>& adressen,
                                            const FieldLookup& value);

// Field ids of the taxpayers' names; an empty id names no field.
struct SteuernamenIds {
  std::string nachname1;
  std::string vorname1;
  std::string nachname2;
  std::string vorname2;
};

// "Surname First-name" of the first taxpayer, then " und" and the second
// one's names, trimmed; "" exactly when the first taxpayer has no name.
std::string composeSteuernamen(const SteuernamenIds& ids, const FieldLookup& value);

// The text of a period code: "Kalenderjahr" for an empty code or 19, the
// month name for 1 to 12, "1. Kalendervierteljahr" to "4. ..." for 41 to 44;
// nothing for another number. Throws boost::bad_lexical_cast when the code is
// no whole number.
std::optional<std::string> zeitraumText(const std::string& zeitraum);

// The version text before its last comma, "," replaced by "." and blanks
// removed: "43, 4, 4, 0" gives "43.4.4".
std::string formatVersion(const std::string& version);

// The name without a leading "check".
std::string stripCheckPrefix(const std::string& pluginName);

// A test marker marks a test case unless it is empty, "0" or "000000000".
bool isTestmerkerGesetzt(const std::string& testmerker);

// The description cut after every ". ": each piece keeps its full stop, the
// blank is dropped, and the rest after the last ". " is the last piece,
// possibly empty.
std::vector<std::string> splitSaetze(std::string_view beschreibung);

// The name of variable `suffix` of sender block `block`:
// "export.absender." + block + suffix.
std::string absenderVariable(int block, std::string_view suffix);

}  // namespace vimo::print2::businesslogic::detail
