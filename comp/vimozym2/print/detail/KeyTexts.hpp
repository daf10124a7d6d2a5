// Texts of the Rechtsform (legal form) and Religion keys that the main
// iterator attendant offers to the print template.
#pragma once

#include <string>
#include <string_view>

namespace vimo::print2::detail {

// The text of a key that has none.
inline constexpr std::string_view kSchluesselUnbekannt = "Schlüssel unbekannt";

// The Religion key whose text is the value of a partner free-text field.
inline constexpr std::string_view kReligionFreitext = "10";

// The text of the Rechtsform key held in `wert`: a number text (blanks
// around it and a sign pass the test, but only bare digits read as a key);
// "Schlüssel unbekannt" for anything else and for unlisted keys. UTF-8.
std::string rechtsformText(const std::string& wert);

// The text of the two-digit Religion key for the assessment year; for the
// free-text key "10" the fallback printed when its partner field is missing.
// "Schlüssel unbekannt" for unlisted keys and for keys not valid in that year.
std::string religionText(const std::string& schluessel, int jahr);

// The identifier of the free-text field that belongs to the Religion field
// `kennung` (a bare identifier, no path): twenty higher for the 26 religion
// fields, "" for every other identifier.
std::string religionPartnerKennung(const std::string& kennung);

}  // namespace vimo::print2::detail
