/*
 * Turns raw field values into the text that is printed and, through an optional `second`, into the
 * Kennzahl text that goes with it. Each formatter picks its rule from a format or type text and
 * falls back to the plain value or its digits when no rule matches. Numbers first try a one-pass
 * route over fixed buffers and otherwise go through general string steps that must give the same
 * result. The functions keep no state between calls; problems with predefined types go to the host
 * log while the value is still printed.
 */
#include "comp/vimozym2/print/detail/FieldTextRules.hpp"

#include <algorithm>

#include "comp/vimozym2/base/HostLog.hpp"
#include "host/IDefdatenService.hpp"
#include "util/CharacterTable.hpp"
#include "util/GermanNumberText.hpp"
#include "util/Punycode.hpp"
#include "util/StringFunctions.hpp"
#include "util/Utf8String.hpp"

namespace vimo::print2::businesslogic::formatter::detail {

namespace {

namespace utf8 = vimo::util::utf8str;
using vimo::zym2::classicText;
using vimo::zym2::hostLog;

// A null `second` means that the caller has no use for the Kennzahl text, so the formatters can
// call this without testing it themselves.
void setSecond(std::string* second, std::string text) {
  if (second != nullptr) {
    *second = std::move(text);
  }
}

// The last four digits are ares and square metres, two each, and what stands before them is
// hectares. Padding to five leaves at least one hectare digit: "12345" gives "1/23/45" and "7"
// becomes "00007", then "0/00/07".
std::string formatFlaeche(const std::string& value) {
  const std::string padded = utf8::padLeft(value, 5, '0');
  const std::string hektar = utf8::dropRight(padded, 4);
  const std::string rest = utf8::right(padded, 4);
  return hektar + "/" + utf8::left(rest, 2) + "/" + utf8::right(rest, 2);
}

// Reads a text without a comma as an amount in cents: "5" gives "0,05", "50" gives "0,50" and
// "1234" gives "12,34". From three characters on, a comma means the decimals are already there and
// the text stays as it is. formatPlainZahl repeats these cases, so change both together.
std::string withCents(const std::string& text) {
  switch (utf8::length(text)) {
    case 0:
      return "0,00";
    case 1:
      return "0,0" + text;
    case 2:
      return "0," + text;
    default:
      if (text.find(',') != std::string::npos) {
        return text;
      }
      return utf8::dropRight(text, 2) + "," + utf8::right(text, 2);
  }
}

// The three date ranges whose Kennzahl text is cut to the assessment year.
bool isJahresbezogenerBereich(const std::string& feldkennung) {
  static constexpr std::string_view kFelder[] = {"/0500703", "/0501903", "/0503903"};
  // Eight characters are the slash and the seven-digit number, so whatever path stands before them
  // plays no part. A shorter identifier is compared whole and matches nothing.
  const std::string tail = feldkennung.size() > 8 ? feldkennung.substr(feldkennung.size() - 8) : feldkennung;
  return std::find(std::begin(kFelder), std::end(kFelder), tail) != std::end(kFelder);
}

// Two ten-character dates joined by one character.
constexpr std::size_t kBereichLaenge = 21;

std::string printedEMail(const std::string& value, const std::string& feldkennung) {
  std::string decoded;
  // Both fallbacks print the value as it came in, so a failed decoding never leaves the field
  // blank.
  if (!utf8::toUnicodeAddress(value, decoded)) {
    hostLog(vimo::zym2::kLogError, classicText("VordefiniertFormatter: Dekodierung von E-Mail-Addresse \"", value,
                                               "\" in Feld ", feldkennung, " fehlgeschlagen."));
    return value;
  }
  // Decoding can yield characters outside the permitted set; the address then stays in its encoded
  // form and the log entry is only a warning.
  if (!utf8::containsOnlyAllowedCharacters(decoded, /*tableMode=*/true)) {
    hostLog(vimo::zym2::kLogWarning,
            classicText("VordefiniertFormatter: Die E-Mail-Addresse \"", value, "\" in Feld ", feldkennung,
                        " wird nicht dekodiert gedruckt, weil die dekodierte Zeichenfolge Zeichen ausserhalb von "
                        "VDM-ZulZeich beinhaltet."));
    return value;
  }
  return decoded;
}

// The longest value formatPlainZahl takes.
constexpr std::size_t kPlainZahlRoom = 64;

bool isPlainZahlCharacter(char c) { return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '+' || c == '-'; }

// The number as the general steps print it (every '.' a ',', the cents rule
// for two decimal places, the thousands grouped), in one pass without
// temporary texts, for a value of at most kPlainZahlRoom bytes of digits,
// signs, '.' and ',' (which every value that passed its formal check is);
// false for any other value, which the general steps print.
bool formatPlainZahl(const std::string& value, int nachkommastellen, std::string& printed) {
  // This test bounds both buffers below: at most 64 bytes come in, and the cents rule adds at most
  // three. As only ASCII passes, byte counts equal character counts, which the length cases rely
  // on.
  if (value.size() > kPlainZahlRoom || !std::all_of(value.begin(), value.end(), isPlainZahlCharacter)) {
    return false;
  }
  char text[kPlainZahlRoom + 4];
  std::size_t length = 0;
  const auto put = [&](std::string_view part) {
    for (const char c : part) text[length++] = c == '.' ? ',' : c;
  };
  const std::string_view v = value;
  // The same cases as withCents. The search looks for '.' as well as ',' because the replacement
  // happens only when `put` copies the text.
  if (nachkommastellen != 2) {
    put(v);
  } else if (v.size() == 0) {
    put("0,00");
  } else if (v.size() == 1) {
    put("0,0");
    put(v);
  } else if (v.size() == 2) {
    put("0,");
    put(v);
  } else if (v.find_first_of(".,") != std::string_view::npos) {
    put(v);
  } else {
    put(v.substr(0, v.size() - 2));
    put(",");
    put(v.substr(v.size() - 2));
  }
  const std::string_view t(text, length);
  // Without a comma `comma` is npos, so substr takes the whole text as the integer part and no
  // decimals are appended at the end.
  const std::size_t comma = t.rfind(',');
  const std::string_view integerPart = t.substr(0, comma);
  // The grouping stops at the last sign of the integer part and keeps it.
  const std::size_t sign = integerPart.find_last_of("+-");
  const std::string_view digits = sign == std::string_view::npos ? integerPart : integerPart.substr(sign + 1);
  char grouped[2 * (kPlainZahlRoom + 4)];
  std::size_t size = 0;
  if (sign != std::string_view::npos) grouped[size++] = integerPart[sign];
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A dot goes before a digit when the number of digits still to come, itself included, is a
    // multiple of three; `i > 0` prevents a leading dot. With two decimal places "-1234567"
    // becomes "-12345,67", and of "12345" the dot falls at i = 2, giving "-12.345,67".
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped[size++] = '.';
    grouped[size++] = digits[i];
  }
  if (comma != std::string_view::npos) {
    const std::string_view rest = t.substr(comma);
    std::copy(rest.begin(), rest.end(), grouped + size);
    size += rest.size();
  }
  printed.assign(grouped, size);
  return true;
}

}  // namespace

std::string digitsOf(std::string_view text) {
  std::string digits;
  std::copy_if(text.begin(), text.end(), std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
  return digits;
}

// An empty pattern stands for a text the template does not define, so the value itself is used.
std::string withWert(const std::string& pattern, const std::string& value) {
  return pattern.empty() ? value : vimo::util::replaceAll(pattern, kWertPlatzhalter, value);
}

std::string formatZahl(const std::string& value, const std::string& format, int nachkommastellen, std::string* second) {
  // A year must not be grouped, or "2012" would print as "2.012".
  if (format == kFormatJahr) {
    return value;
  }
  std::string printed;
  if (format == kFormatFlaeche) {
    printed = formatFlaeche(value);
  } else if (!formatPlainZahl(value, nachkommastellen, printed)) {
    // Reached by values that are too long or hold other characters. Commas replace dots before the
    // grouping; the other way round the thousands dots would turn into commas as well.
    printed = vimo::util::replaceAll(value, ".", ",");
    if (nachkommastellen == 2) {
      printed = withCents(printed);
    }
    printed = vimo::util::groupThousands(printed);
  }
  if (second != nullptr) {
    second->assign(printed);
  }
  return printed;
}

std::string formatDatum(const std::string& value, const std::string& datumsformat, const std::string& zeitraum,
                        std::string* second) {
  // For month "03" and year "2012" both texts are "03.2012".
  if (datumsformat == kDatumMonat) {
    std::string printed = value + "." + zeitraum;
    setSecond(second, printed);
    return printed;
  }
  // "2412" prints as "24.12." and the Kennzahl text is cleared. The value needs at least two
  // characters, otherwise the second substr throws.
  if (datumsformat == kDatumTagMonat) {
    std::string printed = value.substr(0, 2) + "." + value.substr(2, 2) + ".";
    setSecond(second, "");
    return printed;
  }
  // The value brings its own dots, so "24.12." only has the year appended; the Kennzahl text stays
  // "2412", without the year.
  if (datumsformat == kDatumTagMonatPunkte) {
    setSecond(second, digitsOf(value));
    return value + zeitraum;
  }
  // Reorders "20121224" to "24.12.2012"; a value of fewer than six characters throws at the day.
  if (datumsformat == kDatumJahrMonatTag) {
    std::string printed = value.substr(6, 2) + "." + value.substr(4, 2) + "." + value.substr(0, 4);
    setSecond(second, "");
    return printed;
  }
  setSecond(second, digitsOf(value));
  return value;
}

std::string datumBereichKennzahl(const std::string& value, const std::string& feldkennung,
                                 const std::string& zeitraum) {
  const std::string digits = digitsOf(value);
  // Only the full shape of two dates is cut. "01.03.2011-31.10.2012" has 21 characters and gives
  // the digits "0103201131102012", which the fixed positions below split into day-month and year
  // of start and end.
  if (value.size() != kBereichLaenge || !isJahresbezogenerBereich(feldkennung)) {
    return digits;
  }
  std::string start = digits.substr(0, 4);
  const std::string startJahr = digits.substr(4, 4);
  std::string ende = digits.substr(8, 4);
  const std::string endeJahr = digits.substr(12, 4);
  // The years are compared as texts, which matches their numeric order as long as both sides have
  // four digits.
  if ((startJahr < zeitraum && endeJahr < zeitraum) || (startJahr > zeitraum && endeJahr > zeitraum)) {
    return std::string(kKeinWert);
  }
  // A range that begins earlier starts on 1 January, and one that ends later stops on 31 December.
  // The example above, for 2012, gives "01013110".
  if (startJahr < zeitraum) {
    start = "0101";
  }
  if (endeJahr > zeitraum) {
    ende = "3112";
  }
  return start + ende;
}

std::string formatJaNein(const std::string& value, JaNeinTexte texte, const std::string& jaWert, std::string* second) {
  // Only the printed texts are replaced; the Kennzahl texts still come from the template. `texte`
  // is a copy, so the caller's texts do not change.
  if (value == "true" || value == "false") {
    texte.ja = "Ja";
    texte.nein = "Nein";
  }
  // Every value other than `jaWert` counts as no, an empty one included.
  const bool ja = value == jaWert;
  setSecond(second, withWert(ja ? texte.jaKennzahl : texte.neinKennzahl, value));
  return withWert(ja ? texte.ja : texte.nein, value);
}

std::string formatVordefiniert(const std::string& value, const std::string& typ, const std::string& feldkennung,
                               const vimo::plugin2::iface::IDefdatenService* defdaten, std::string* second) {
  // Cleared first, so that a field without a type does not leave an earlier text in `second`.
  setSecond(second, "");
  if (typ.empty()) {
    hostLog(vimo::zym2::kLogError, classicText("Illegales Feldformat für VordefiniertFormatter: ", feldkennung));
    return value;
  }
  if (typ == kVordefiniertDatumMonatJahr || typ == kVordefiniertDatumTagMonatJahr) {
    setSecond(second, digitsOf(value));
    return value;
  }
  // From here on the Kennzahl text is the unconverted value, even where the printed text is a
  // converted form.
  setSecond(second, value);
  if (typ == kVordefiniertSteuernummer) {
    std::string landesform;
    // The converter reports success with 0. Without a converter, or on any other result, the tax
    // number is printed as it came, with no log entry.
    if (defdaten != nullptr && defdaten->toLandesform(value, landesform) == 0) {
      return landesform;
    }
    return value;
  }
  if (typ == kVordefiniertEinheitswertAktenzeichen) {
    std::string bescheidform;
    if (defdaten != nullptr && defdaten->convertToBescheidEWAz(value, bescheidform) == 0) {
      return bescheidform;
    }
    hostLog(vimo::zym2::kLogError,
            classicText("VordefiniertFormatter: convertToBescheidEWAz fehlgeschlagen bei Feld ", feldkennung));
    return value;
  }
  if (typ == kVordefiniertEMail) {
    return printedEMail(value, feldkennung);
  }
  return value;
}

}  // namespace vimo::print2::businesslogic::formatter::detail
