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

#include "comp/vimozym2/print/fixations/AbsenderFelder.hpp"

namespace vimo::print2::businesslogic::detail {

// The value of the field with the id, or nothing when the field does not
// exist. An empty id never names a field; the lookups below test that
// themselves, so the function need not.
using FieldLookup = std::function<std::optional<std::string>(const std::string& id)>;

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

// The grouped form of composeAbsender: every id is `prefix` followed by the
// group member. Nothing when the name kind is unknown or the name empty; the
// name is trimmed. The address comes from the first group with a place, else
// the second, else the third group's post-office box; else street and place
// are empty.
std::optional<AbsenderText> composeAbsender(int namensart, const std::string& prefix, const AbsenderNamensgruppe& namen,
                                            const AbsenderAdressgruppen& adressen, const FieldLookup& value);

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

// The description cut after every ". ": each piece keeps its full stop, the
// blank is dropped, and the rest after the last ". " is the last piece,
// possibly empty.
std::vector<std::string> splitSaetze(std::string_view beschreibung);

// The name of variable `suffix` of sender block `block`:
// "export.absender." + block + suffix.
std::string absenderVariable(int block, std::string_view suffix);

}  // namespace vimo::print2::businesslogic::detail
