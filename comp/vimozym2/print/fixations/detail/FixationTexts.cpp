/*
 * Builds the display texts of senders, taxpayers, periods and versions and returns them without
 * storing them anywhere. Fields are read through lookup, so a missing field arrives as an empty
 * optional, which the append helpers skip. The two composeAbsender forms differ in how they find
 * ids: one indexes a ready id table, the other joins a prefix with the members of a group. The
 * functions below composeSteuernamen work on their arguments alone.
 */
#include "comp/vimozym2/print/fixations/detail/FixationTexts.hpp"

#include <array>
#include <string_view>

#include "util/GermanNumberText.hpp"
#include "util/StringFunctions.hpp"
#include "util/TextConversion.hpp"
#include "util/Utf8String.hpp"

namespace vimo::print2::businesslogic::detail {

namespace {

std::optional<std::string> lookup(const FieldLookup& value, const std::string& id) {
  if (id.empty()) {
    return std::nullopt;
  }
  return value(id);
}

// Appends `separator` and the value when the field exists.
void appendIfExists(std::string& text, const std::optional<std::string>& field, std::string_view separator = " ") {
  if (field) {
    text.append(separator);
    text.append(*field);
  }
}

// The values of the fields that exist, one blank between two of them.
std::string joinExisting(std::initializer_list<std::optional<std::string>> fields) {
  std::string text;
  for (const auto& field : fields) {
    if (field) {
      // The separator depends on the text so far, not on the position in the list: "", "Weg", "5"
      // give "Weg 5", because an existing but empty first value leaves the text empty.
      appendIfExists(text, field, text.empty() ? "" : " ");
    }
  }
  return text;
}

}  // namespace

std::optional<AbsenderText> composeAbsender(const AbsenderIds& ids, const FieldLookup& value) {
  auto field = [&](AbsenderFeld position) { return lookup(value, ids[static_cast<std::size_t>(position)]); };
  const auto bezeichnung = field(AbsenderFeld::kBezeichnung);
  const auto name = field(AbsenderFeld::kName);
  // A Vorname alone does not make a sender, so this test comes before any text is built.
  if (!bezeichnung && !name) {
    return std::nullopt;
  }

  AbsenderText text;
  if (bezeichnung) {
    // The blank is added here because the Vorname below is appended without a separator: "Dr.",
    // "Eva" and "Meier" become "Dr. Eva Meier". With a Bezeichnung alone the blank stays at the
    // end.
    text.name = *bezeichnung + " ";
  }
  appendIfExists(text.name, field(AbsenderFeld::kVorname), "");
  if (name) {
    appendIfExists(text.name, name);
    text.name = util::trim(text.name);
  }

  appendIfExists(text.strasse, field(AbsenderFeld::kStr), "");
  if (const auto hausnummer = field(AbsenderFeld::kHausnummer)) {
    appendIfExists(text.strasse, util::normalizeDecimal(*hausnummer));
  }
  appendIfExists(text.strasse, field(AbsenderFeld::kHNrZusatz));

  const auto ort = field(AbsenderFeld::kOrt);
  const auto postfachOrt = field(AbsenderFeld::kPostfachOrt);
  // Existence decides, not content: a PLZ field that exists with an empty value still keeps the
  // later kinds from being tried.
  if (const auto plz = field(AbsenderFeld::kPLZ)) {
    text.plzOrt = *plz;
    appendIfExists(text.plzOrt, ort);
  } else if (const auto auslandsPlz = field(AbsenderFeld::kAuslandsPLZ)) {
    text.plzOrt = *auslandsPlz;
    appendIfExists(text.plzOrt, ort);
    appendIfExists(text.plzOrt, field(AbsenderFeld::kLand));
  } else if (const auto gkPlz = field(AbsenderFeld::kGKPLZ)) {
    text.plzOrt = *gkPlz;
    // The town of the post-office box takes precedence here, and the ordinary town stands in when
    // that field is missing.
    appendIfExists(text.plzOrt, postfachOrt ? postfachOrt : ort);
  } else if (const auto postfach = field(AbsenderFeld::kPostfach)) {
    // An assignment, so whatever was gathered from street and house number above is discarded.
    text.strasse = "Postfach " + *postfach;
    text.plzOrt = field(AbsenderFeld::kPostfachPLZ).value_or("");
    appendIfExists(text.plzOrt, postfachOrt ? postfachOrt : ort);
  }
  return text;
}

std::optional<AbsenderText> composeAbsender(int namensart, const std::string& prefix, const AbsenderNamensgruppe& namen,
                                            const AbsenderAdressgruppen& adressen, const FieldLookup& value) {
  // A member left empty names no field, as an empty id does elsewhere.
  auto field = [&](const std::string& member) {
    // The member has to be tested before joining, since a non-empty prefix plus an empty member is
    // a non-empty id that the test in lookup would let through.
    return member.empty() ? std::nullopt : lookup(value, prefix + member);
  };

  AbsenderText text;
  switch (namensart) {
    case kNamensartDreiFelder:
      if (const auto first = field(namen.id0)) {
        text.name = *first + " ";
      }
      appendIfExists(text.name, field(namen.id3), "");
      appendIfExists(text.name, field(namen.id4));
      break;
    case kNamensartFeld4:
    case kNamensartFeld4Ebenso:
      text.name = field(namen.id4).value_or("");
      break;
    case kNamensartFeld1:
      text.name = field(namen.id1).value_or("");
      break;
    default:
      return std::nullopt;
  }
  // One test serves all three name kinds, because missing fields leave the name empty in each of
  // them.
  if (text.name.empty()) {
    return std::nullopt;
  }
  text.name = util::trim(text.name);

  const auto& erste = adressen[0];
  const auto& zweite = adressen[1];
  const auto& dritte = adressen[2];
  auto strasseOf = [&](const AbsenderAdressgruppe& gruppe) {
    return joinExisting({field(gruppe.id0), field(gruppe.id1), field(gruppe.id2)});
  };
  // The id4 field decides for the first two groups whether the group is used at all; its street
  // fields may then be missing and leave the street empty.
  if (field(erste.id4)) {
    text.strasse = strasseOf(erste);
    text.plzOrt = joinExisting({field(erste.id4), field(erste.id5)});
  } else if (field(zweite.id4)) {
    text.strasse = strasseOf(zweite);
    // Unlike the first group, this one puts id6 ahead of id4 and id5.
    text.plzOrt = joinExisting({field(zweite.id6), field(zweite.id4), field(zweite.id5)});
  } else if (const auto postfach = field(dritte.id7)) {
    text.strasse = "Postfach " + *postfach;
    text.plzOrt = joinExisting({field(dritte.id4), field(dritte.id5)});
  }
  return text;
}

// "Meier", "Eva", "Schulz", "Jan" give "Meier Eva und Schulz Jan"; without the second surname the
// " und " moves to the first name, giving "Meier Eva und Jan". When the first taxpayer has no
// name, the second one's fields are not even looked up.
std::string composeSteuernamen(const SteuernamenIds& ids, const FieldLookup& value) {
  std::string names = lookup(value, ids.nachname1).value_or("");
  appendIfExists(names, lookup(value, ids.vorname1));
  // Trimmed before the second taxpayer is added: a missing surname leaves " Eva", and the
  // emptiness test needs the bare names.
  names = util::trim(names);
  if (names.empty()) {
    return names;
  }
  const auto nachname2 = lookup(value, ids.nachname2);
  appendIfExists(names, nachname2, " und ");
  appendIfExists(names, lookup(value, ids.vorname2), nachname2 ? " " : " und ");
  return util::trim(names);
}

std::optional<std::string> zeitraumText(const std::string& zeitraum) {
  static const std::array<std::string, 12> kMonate = {"Januar",    "Februar", "März",     "April",
                                                      "Mai",       "Juni",    "Juli",     "August",
                                                      "September", "Oktober", "November", "Dezember"};
  constexpr int kKalenderjahr = 19;
  constexpr int kErstesQuartal = 41;
  constexpr int kLetztesQuartal = 44;

  if (zeitraum.empty()) {
    return "Kalenderjahr";
  }
  const int code = util::fromString<int>(zeitraum);
  // Codes count from 1 and the array from 0, so 3 picks index 2, "März".
  if (code >= 1 && code <= static_cast<int>(kMonate.size())) {
    return kMonate[static_cast<std::size_t>(code - 1)];
  }
  if (code == kKalenderjahr) {
    return "Kalenderjahr";
  }
  if (code >= kErstesQuartal && code <= kLetztesQuartal) {
    // Code 42 gives 42 - 41 + 1 = 2, hence "2. Kalendervierteljahr".
    return std::to_string(code - kErstesQuartal + 1) + ". Kalendervierteljahr";
  }
  return std::nullopt;
}

std::string formatVersion(const std::string& version) {
  const auto lastComma = version.rfind(',');
  // A text without a comma is kept whole, so "43" stays "43", while "43, 4" also gives "43".
  const std::string head = lastComma == std::string::npos ? version : version.substr(0, lastComma);
  return util::replaceAll(util::replaceAll(head, ",", "."), " ", "");
}

std::string stripCheckPrefix(const std::string& pluginName) {
  constexpr std::string_view kCheck = "check";
  return pluginName.starts_with(kCheck) ? pluginName.substr(kCheck.size()) : pluginName;
}

std::vector<std::string> splitSaetze(std::string_view beschreibung) {
  constexpr std::string_view kSatzende = ". ";
  std::vector<std::string> saetze;
  // Each search starts afresh on the shortened view, so `end` is relative to what is left. "A. B."
  // is cut at 1 into "A." and the rest "B.", which has no blank after its stop and becomes the
  // last piece. Even an empty description yields one piece.
  for (auto end = beschreibung.find(kSatzende); end != std::string_view::npos; end = beschreibung.find(kSatzende)) {
    saetze.emplace_back(beschreibung.substr(0, end + 1));
    beschreibung.remove_prefix(end + kSatzende.size());
  }
  saetze.emplace_back(beschreibung);
  return saetze;
}

// The suffix must bring its own dot: block 2 with ".name" gives "export.absender.2.name".
std::string absenderVariable(int block, std::string_view suffix) {
  std::string name = "export.absender." + std::to_string(block);
  name.append(suffix);
  return name;
}

}  // namespace vimo::print2::businesslogic::detail
