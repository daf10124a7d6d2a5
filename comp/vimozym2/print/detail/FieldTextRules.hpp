// The text rules of the field formatters, over plain texts: numbers and areas,
// dates, date ranges, yes and yes/no texts, predefined field types.
#pragma once

#include <string>
#include <string_view>

namespace vimo::plugin2::iface {
class IDefdatenService;
}

namespace vimo::print2::businesslogic::formatter::detail {

// Format texts of number fields.
inline constexpr std::string_view kFormatFlaeche = "ha/a/m";  // hectares/ares/square metres
inline constexpr std::string_view kFormatJahr = "JJJJ";

// Date format texts of date fields.
inline constexpr std::string_view kDatumMonat = "MM";
inline constexpr std::string_view kDatumTagMonat = "TTMM";
inline constexpr std::string_view kDatumTagMonatPunkte = "TT.MM.";
inline constexpr std::string_view kDatumJahrMonatTag = "JJJJMMTT";

// The placeholder of the yes and no print texts that stands for the value.
inline constexpr std::string_view kWertPlatzhalter = "${wert}";

// Kennzahl text of a date range that lies wholly outside the assessment year.
inline constexpr std::string_view kKeinWert = "keinWert";

// Names of predefined field types with a rule of their own.
inline constexpr std::string_view kVordefiniertDatumMonatJahr = "DATUM_MMJJ";
inline constexpr std::string_view kVordefiniertDatumTagMonatJahr = "DATUM_TTMMJJ";
inline constexpr std::string_view kVordefiniertSteuernummer = "Steuernummer";
inline constexpr std::string_view kVordefiniertEinheitswertAktenzeichen = "EinheitswertAktenzeichen";
inline constexpr std::string_view kVordefiniertEMail = "EMail";

// The text with every byte other than '0' to '9' removed.
std::string digitsOf(std::string_view text);

// `value` when `pattern` is empty, else `pattern` with every "${wert}" replaced
// by `value`.
std::string withWert(const std::string& pattern, const std::string& value);

// The printed text of a number field with the given format text and number of
// decimal places. `second`, when not null, receives the Kennzahl text; for the
// year format it is left untouched. Never throws for odd input.
std::string formatZahl(const std::string& value, const std::string& format, int nachkommastellen, std::string* second);

// The printed text of a date field by its date format; `zeitraum` is the
// assessment year text. `second`, when not null, receives the Kennzahl text.
// Throws std::out_of_range when the value ends before a position its date
// format takes characters from.
std::string formatDatum(const std::string& value, const std::string& datumsformat, const std::string& zeitraum,
                        std::string* second);

// The Kennzahl text of a date range: for the three listed fields (by the last
// eight characters of `feldkennung`) the range cut to the assessment year as
// "TTMMTTMM", or "keinWert" when it lies wholly before or after it; for every
// other field or value shape the digits of the value. Throws std::out_of_range
// when a listed field's value holds fewer than twelve digits.
std::string datumBereichKennzahl(const std::string& value, const std::string& feldkennung, const std::string& zeitraum);

// The yes and no texts of a yes/no field, as the print template defines them.
struct JaNeinTexte {
  std::string ja;            // printed for yes
  std::string nein;          // printed for no
  std::string jaKennzahl;    // Kennzahl text for yes
  std::string neinKennzahl;  // Kennzahl text for no
};

// The printed text of a yes/no field whose yes value is `jaWert`; "true" and
// "false" print as "Ja" and "Nein" in place of the template's texts.
// `second`, when not null, receives the Kennzahl text.
std::string formatJaNein(const std::string& value, JaNeinTexte texte, const std::string& jaWert, std::string* second);

// The printed text of a field of the predefined type `typ`; `defdaten` (may
// be null) converts tax numbers and unit-value file numbers into their print
// forms. Failures are logged through the host logger; nothing throws.
// `second`, when not null, receives the Kennzahl text.
std::string formatVordefiniert(const std::string& value, const std::string& typ, const std::string& feldkennung,
                               const vimo::plugin2::iface::IDefdatenService* defdaten, std::string* second);

}  // namespace vimo::print2::businesslogic::formatter::detail
