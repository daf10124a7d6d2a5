/*
 * Checks number and money texts against a format record and supplies their empty value, separator
 * conversion and numeric order. The constructor normalises the record, parses the bounds and
 * prepares each message text for both displayed separators. A check scans the value once, then
 * tests the scan result step by step and stops at the first finding, which picks the error key and
 * the prepared text; only the field name is filled in then. Since each step relies on what earlier
 * ones ruled out, their order decides both which message a user sees and which accesses are valid.
 */
#include "rules-runtime/formats/FormatDefinitionZahl.hpp"

#include <cstddef>

#include "rules-runtime/core/IMetaDataValidierung.hpp"
#include "rules-runtime/core/MetaKeys.hpp"
#include "rules-runtime/formats/FeldtypNamen.hpp"
#include "rules-runtime/formats/FormalErrorReport.hpp"
#include "rules-runtime/formats/FormatCheckContext.hpp"
#include "rules-runtime/values/DarstellungsKonverter.hpp"
#include "rules-runtime/values/ErrorKeys.hpp"
#include "rules-runtime/values/StringHelpers.hpp"
#include "rules-runtime/values/ZahlFehlerIds.hpp"

namespace kelbonrules_54_0 {

namespace {

using Befund = FormatDefinitionZahl::Befund;

// Befund starts at 1 and the tables at 0, so code 1 uses entry 0.
std::size_t index(Befund befund) { return static_cast<std::size_t>(befund) - 1; }

const std::string& keyOf(Befund befund) {
  // The entries must stand in the order of the Befund codes, since the position alone links a
  // finding to its key. A new finding needs its key at the matching place.
  static const std::string* const keys[] = {
      &errorkeys::zahlHatUngueltigeZeichen,
      &errorkeys::zahlZuLang,
      &errorkeys::zahlMitVorzeichen,
      &errorkeys::zahlMitPlus,
      &errorkeys::zahlIstNull,
      &errorkeys::zahlHatFuehrendeNullen,
      &errorkeys::zahlHatDezimalTrenner,
      &errorkeys::zahlOhneDezimalTrenner,
      &errorkeys::zahlZuvieleVorkommastellen,
      &errorkeys::zahlFalscheAnzahlNachkommastellen,
      &errorkeys::zahlNullEnthaeltVorzeichen,
      &errorkeys::zahlZuKurz,
      &errorkeys::zahlZuKlein,
      &errorkeys::zahlZuGross,
  };
  return *keys[index(befund)];
}

// Decimal places: the record's count, taken as 0 when it gives none (-1) or
// 0 and a maximum above 0 is given.
std::int32_t nachkommastellenOf(const FormatDefinitionDatenZahl& daten) {
  // A record with -1 or 0 places and a maximum of 2 becomes the pair 0 and 2, read as "up to two
  // places". With no maximum above 0 the count stays as given, so -1 still means that the record
  // sets no count.
  const bool ohne = daten.nachkommastellen == -1 || daten.nachkommastellen == 0;
  return ohne && daten.nachkommastellenBis > 0 ? 0 : daten.nachkommastellen;
}

// Works on the record's own count, not the normalised one: only an exact 0 makes a money field one
// without cents, and -1 counts as with cents.
const std::string& feldtypOf(const FormatDefinitionDatenZahl& daten) {
  if (!daten.geldBetrag) return feldtyp::ZAHL;
  return daten.nachkommastellen != 0 ? feldtyp::GELD_BETRAG_MIT_CENT : feldtyp::GELD_BETRAG_OHNE_CENT;
}

// An empty text means no bound, which is different from a bound of 0.
std::optional<RationalNumber> boundOf(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return RationalNumber(text);
}

// The digit limit is the same constant for all formats, so one text, built on the first call,
// serves every instance.
const std::string& stelligkeitZuLangText() {
  static const std::string text = replaceAll(getRuntimeFormalErrorText(zahlFehler::STELLIGKEIT_ZU_LANG),
                                             placeholder::MAX_LENGTH, toString(FormatDefinitionZahl::MAX_STELLEN));
  return text;
}

bool beginsWithSign(const std::string& text) { return !text.empty() && (text[0] == '+' || text[0] == '-'); }

}  // namespace

FormatDefinitionZahl::FormatDefinitionZahl(const FormatDefinitionDatenZahl& daten)
    : feldtyp_(feldtypOf(daten)),
      vorkommastellen_(daten.vorkommastellen),
      nachkommastellen_(nachkommastellenOf(daten)),
      nachkommastellenWert_(daten.nachkommastellen == -1 ? 0 : daten.nachkommastellen),
      nachkommastellenBis_(daten.nachkommastellenBis),
      minLaengePruefung_(daten.minLaengePruefung),
      minLaenge_(daten.minLaenge),
      maxLaengePruefung_(daten.maxLaengePruefung),
      maxLaenge_(daten.maxLaenge),
      fuehrendeNullenErlaubt_(daten.fuehrendeNullenErlaubt),
      nullErlaubt_(daten.nullErlaubt),
      vorzeichenErlaubt_(daten.vorzeichenErlaubt),
      art_(daten.geldBetrag ? Art::GELD_BETRAG : Art::ZAHL),
      minWertText_(daten.minWert),
      maxWertText_(daten.maxWert),
      muster_(nachkommastellen_, nachkommastellenBis_, vorkommastellen_) {
  // The bounds are set in the body because the header declares them before the two text members.
  // In the initialiser list they would be read from strings that do not exist yet.
  minWert_ = boundOf(minWertText_);
  maxWert_ = boundOf(maxWertText_);
  // Filled only for a fixed number of places: 2 with a maximum of 2 or -1 gives "00", while 2 to 4
  // places leave it empty. It has to be ready before the loop below, because fillText inserts it.
  if (nachkommastellen_ > 0 && (nachkommastellenBis_ == nachkommastellen_ || nachkommastellenBis_ == -1)) {
    nullen_.assign(static_cast<std::size_t>(nachkommastellen_), '0');
  }
  // The texts depend only on the format and the displayed separator, so a
  // check that fails only copies one and fills in the field.
  for (std::size_t trenner = 0; trenner < texte_.size(); ++trenner) {
    for (std::int32_t code = 1; code <= static_cast<std::int32_t>(BEFUNDE); ++code) {
      const auto befund = static_cast<Befund>(code);
      texte_[trenner][index(befund)] = fillText(fehlerId(befund), trenner == 0 ? '.' : ',');
    }
  }
  // Called for its side effect: the shared text is built now, so a failing catalogue lookup shows
  // up at construction and not in the middle of a check.
  stelligkeitZuLangText();
}

// Chooses by the normalised count, and only exactly 2 places select the texts for money with
// cents. Money with 0, 1 or 3 places gets the other money texts.
FormatDefinitionZahl::Textart FormatDefinitionZahl::textart() const {
  if (art_ == Art::ZAHL) return Textart::Z;
  return nachkommastellen_ == 2 ? Textart::M : Textart::O;
}

// Maps a finding to a catalogue number by three things: the kind of number, whether a minus sign
// is allowed, and the decimal places n with their maximum m. It reads only members set in the
// initialiser list, which lets the constructor call it.
std::int32_t FormatDefinitionZahl::fehlerId(Befund befund) const {
  namespace ids = zahlFehler;
  const bool neg = vorzeichenErlaubt_;
  const std::int32_t n = nachkommastellen_;
  const std::int32_t m = nachkommastellenBis_;
  const Textart art = textart();
  // Columns: plain number, money with cents, other money.
  const auto pick = [art](std::int32_t z, std::int32_t mitCent, std::int32_t ohneCent) {
    return art == Textart::Z ? z : art == Textart::M ? mitCent : ohneCent;
  };
  // The text that names the minus sign where the format allows one.
  const auto sign = [neg](std::int32_t ohneMinus, std::int32_t mitMinus) { return neg ? mitMinus : ohneMinus; };
  switch (befund) {
    case Befund::UNGUELTIGE_ZEICHEN:
    case Befund::OHNE_DEZIMALTRENNER:
    // These three findings share a text that describes the expected form. For a plain number, n =
    // 0 and m = -1 asks for a whole number, n = 0 and m = 2 names a range, n = 2 and m = -1 names
    // a fixed count, and n = -1 with m = -1 keeps the general text. The range test must come
    // before n <= 0, or the case 0 to 2 would get the general text.
    case Befund::FALSCHE_NACHKOMMASTELLEN: {
      std::int32_t z = ids::KEINE_ZAHL;
      if (n == 0 && (m == 0 || m == -1)) {
        z = ids::NUR_GANZZAHL;
      } else if (m > 0 && m != n) {
        z = ids::NACHKOMMASTELLEN_VON_BIS;
      } else if (n <= 0) {
        z = ids::KEINE_ZAHL;
      } else if (m == n || m == -1) {
        z = sign(ids::FESTE_NACHKOMMASTELLEN, ids::FESTE_NACHKOMMASTELLEN_MIT_MINUS);
      }
      return pick(z, sign(ids::MIT_CENT_FORMAT, ids::MIT_CENT_FORMAT_MIT_MINUS),
                  sign(ids::OHNE_CENT_FORMAT, ids::OHNE_CENT_FORMAT_MIT_MINUS));
    }
    case Befund::ZU_LANG:
      return pick(ids::ZU_LANG, ids::MIT_CENT_ZU_LANG, ids::OHNE_CENT_ZU_LANG);
    case Befund::MIT_VORZEICHEN:
      return pick(ids::VORZEICHEN_UNZULAESSIG, ids::MIT_CENT_VORZEICHEN_UNZULAESSIG,
                  ids::OHNE_CENT_VORZEICHEN_UNZULAESSIG);
    case Befund::MIT_PLUS:
      // Where a minus is allowed the text objects to the plus alone; otherwise it is the same text
      // as for any forbidden sign.
      return pick(sign(ids::VORZEICHEN_UNZULAESSIG, ids::PLUS_UNZULAESSIG),
                  sign(ids::MIT_CENT_VORZEICHEN_UNZULAESSIG, ids::MIT_CENT_PLUS_UNZULAESSIG),
                  sign(ids::OHNE_CENT_VORZEICHEN_UNZULAESSIG, ids::OHNE_CENT_PLUS_UNZULAESSIG));
    case Befund::IST_NULL:
      // With negative values allowed the demand is "not zero", otherwise "greater than zero". The
      // kind of number makes no difference here.
      return sign(ids::GROESSER_NULL, ids::UNGLEICH_NULL);
    case Befund::FUEHRENDE_NULLEN:
      return pick(ids::FUEHRENDE_NULLEN, ids::MIT_CENT_FUEHRENDE_NULLEN, ids::OHNE_CENT_FUEHRENDE_NULLEN);
    case Befund::HAT_DEZIMALTRENNER:
      // check reports this finding only for 0 places, so the column for money with cents, which
      // needs 2, is merely filled in by the constructor's loop.
      return pick(ids::DEZIMALTRENNER_UNZULAESSIG, ids::MIT_CENT_FORMAT,
                  sign(ids::OHNE_CENT_FORMAT, ids::OHNE_CENT_FORMAT_MIT_MINUS));
    case Befund::ZUVIELE_VORKOMMASTELLEN: {
      // A plain format that can have decimal places speaks of digits before the separator; one
      // limited to whole numbers speaks simply of digits.
      const std::int32_t z = n != 0 || m >= 1
                                 ? sign(ids::ZUVIELE_VORKOMMASTELLEN, ids::ZUVIELE_VORKOMMASTELLEN_MIT_MINUS)
                                 : sign(ids::ZUVIELE_STELLEN, ids::ZUVIELE_STELLEN_MIT_MINUS);
      return pick(z, sign(ids::MIT_CENT_ZUVIELE_VORKOMMASTELLEN, ids::MIT_CENT_ZUVIELE_VORKOMMASTELLEN_MIT_MINUS),
                  sign(ids::OHNE_CENT_ZUVIELE_STELLEN, ids::OHNE_CENT_ZUVIELE_STELLEN_MIT_MINUS));
    }
    case Befund::NULL_MIT_VORZEICHEN:
      return pick(ids::NULL_MIT_VORZEICHEN, ids::MIT_CENT_NULL_MIT_VORZEICHEN, ids::OHNE_CENT_NULL_MIT_VORZEICHEN);
    case Befund::ZU_KURZ:
      return pick(ids::ZU_KURZ, ids::MIT_CENT_ZU_KURZ, ids::OHNE_CENT_ZU_KURZ);
    case Befund::ZU_KLEIN:
      return pick(ids::ZU_KLEIN, ids::MIT_CENT_ZU_KLEIN, ids::OHNE_CENT_ZU_KLEIN);
    case Befund::ZU_GROSS:
      return pick(ids::ZU_GROSS, ids::MIT_CENT_ZU_GROSS, ids::OHNE_CENT_ZU_GROSS);
  }
  return 0;
}

// Fills in everything that depends on the format and leaves the field name for report, because one
// format can serve several fields. The bounds are kept with '.', so for ',' a maximum of "99.5"
// appears as "99,5".
std::string FormatDefinitionZahl::fillText(std::int32_t id, char trenner) const {
  std::string text = replaceAll(getRuntimeFormalErrorText(id), placeholder::DECIMAL_SEPARATOR, std::string(1, trenner));
  const std::string minWert = trenner == '.' ? minWertText_ : replaceChar(minWertText_, '.', trenner);
  const std::string maxWert = trenner == '.' ? maxWertText_ : replaceChar(maxWertText_, '.', trenner);
  // Names the separator that is not accepted, hence the opposite of the displayed one: commas when
  // '.' is shown, points when ',' is.
  text = replaceAll(std::move(text), placeholder::DECIMAL_SEPARATOR_INVALID, trenner == '.' ? "Kommata" : "Punkte");
  text = replaceAll(std::move(text), placeholder::ZEROS, nullen_);
  text = replaceAll(std::move(text), placeholder::NUMBER_OF_DECIMAL_PLACES, toString(nachkommastellen_));
  text = replaceAll(std::move(text), placeholder::MAX_NUMBER_OF_DECIMAL_PLACES, toString(nachkommastellenBis_));
  text = replaceAll(std::move(text), placeholder::NUMBER_OF_DIGITS_BEFORE_DECIMAL_POINT, toString(vorkommastellen_));
  text = replaceAll(std::move(text), placeholder::MIN_LENGTH, toString(minLaengePruefung_));
  text = replaceAll(std::move(text), placeholder::MAX_LENGTH, toString(maxLaengePruefung_));
  text = replaceAll(std::move(text), placeholder::MIN_VALUE, minWert);
  return replaceAll(std::move(text), placeholder::MAX_VALUE, maxWert);
}

std::int32_t FormatDefinitionZahl::report(Befund befund, const FormatCheckContext& context,
                                          std::size_t trennerIndex) const {
  const std::string text =
      fillFieldName(texte_[trennerIndex][index(befund)], context.getDaten(), context.getIdentifier());
  if (befund == Befund::MIT_PLUS) {
    return reportFormalErrorText(context.getErgebnis(), keyOf(befund), context.getIdentifier(), text,
                                 context.isMeldungUnterdrueckt());
  }
  return reportFormalError(keyOf(befund), text, context);
}

std::int32_t FormatDefinitionZahl::reportStelligkeit(const FormatCheckContext& context) const {
  return reportFormalError(errorkeys::stelligkeitZuLang, stelligkeitZuLangText(), context);
}

// Picks the pattern that suits the pair of counts: 2 and -1 needs exactly two places, 0 and 3
// allows up to three, 1 and 3 needs one to three. With -1 for both nothing is tested and any
// number of places passes.
bool FormatDefinitionZahl::pruefeNachkommastellen(const detail::ZahlText& zahl) const {
  if (nachkommastellen_ > 0 && nachkommastellenBis_ == -1 && !muster_.fest(zahl)) return false;
  if (nachkommastellenBis_ > 0) {
    if (nachkommastellen_ == 0 && !muster_.bis(zahl)) return false;
    if (nachkommastellen_ > 0 && !muster_.vonBis(zahl)) return false;
  }
  return true;
}

std::int32_t FormatDefinitionZahl::check(FormatCheckContext& context, const IMetaDataValidierung&) const {
  const std::string& wert = context.getValue();
  const char trenner = context.getPresentation()->dezimalTrenner();
  // Must match the constructor's loop, where index 0 holds the texts for '.' and 1 those for ','.
  // Any other separator uses the comma texts too.
  const std::size_t trennerIndex = trenner != '.' ? 1 : 0;

  // One scan decides the fixed patterns, so an over-long value costs one
  // pass and is never parsed as a number: more than 15 digits end the check
  // before the value is read.
  const detail::ZahlText zahl = detail::scanZahlText(wert, trenner);
  if (zahl.plusZahl) return report(Befund::MIT_PLUS, context, trennerIndex);
  if (!zahl.zahl) return report(Befund::UNGUELTIGE_ZEICHEN, context, trennerIndex);
  // Digits on both sides count together: 13 before and 2 after the separator make 15 and pass, 14
  // and 2 make 16 and fail.
  if (zahl.vorkomma + zahl.nachkomma > static_cast<std::size_t>(MAX_STELLEN)) return reportStelligkeit(context);

  const bool null = zahl.nurNullen;
  const bool minus = wert[0] == '-';
  // "-0" gets its own finding only where both a minus and zero are allowed. Where a minus is
  // allowed but zero is not, it passes on to the zero test further down.
  if (null && nullErlaubt_ && vorzeichenErlaubt_ && minus) {
    return report(Befund::NULL_MIT_VORZEICHEN, context, trennerIndex);
  }
  if (!vorzeichenErlaubt_ && minus) {
    // For a money field that allows neither a minus nor zero, "-0" is reported as a forbidden
    // zero. A plain number in the same situation is reported for its sign.
    const bool nullVerboten = null && !nullErlaubt_ && art_ == Art::GELD_BETRAG;
    return report(nullVerboten ? Befund::IST_NULL : Befund::MIT_VORZEICHEN, context, trennerIndex);
  }
  // A count of -1 is deliberately not covered: such a format sets no number of places, so a
  // separator is accepted.
  if (nachkommastellen_ == 0 && nachkommastellenBis_ <= 0 && zahl.trenner) {
    return report(Befund::HAT_DEZIMALTRENNER, context, trennerIndex);
  }
  if (nachkommastellen_ > 0 && !zahl.trenner) return report(Befund::OHNE_DEZIMALTRENNER, context, trennerIndex);
  if (!pruefeNachkommastellen(zahl)) return report(Befund::FALSCHE_NACHKOMMASTELLEN, context, trennerIndex);
  // A negative count means that the digits before the separator are not limited.
  if (vorkommastellen_ >= 0 && !muster_.vorkomma(zahl)) {
    return report(Befund::ZUVIELE_VORKOMMASTELLEN, context, trennerIndex);
  }
  if (null && !nullErlaubt_) return report(Befund::IST_NULL, context, trennerIndex);
  if (!fuehrendeNullenErlaubt_) {
    // Skips the sign so that "-05" is judged like "05". A zero is a leading one only if something
    // other than the separator follows: "0" and "0,5" pass with ',' as separator, "05" and "00" do
    // not.
    const std::size_t t = beginsWithSign(wert) ? 1 : 0;
    if (wert[t] == '0' && wert.size() > t + 1 && wert[t + 1] != trenner) {
      return report(Befund::FUEHRENDE_NULLEN, context, trennerIndex);
    }
  }
  // The length is that of the whole text, so sign and separator count: "-1,50" has length 5. Here
  // -1 alone switches a limit off; 0 is a real limit.
  const auto laenge = static_cast<std::int64_t>(wert.size());
  if (minLaengePruefung_ != -1 && laenge < minLaengePruefung_) return report(Befund::ZU_KURZ, context, trennerIndex);
  if (maxLaengePruefung_ != -1 && laenge > maxLaengePruefung_) return report(Befund::ZU_LANG, context, trennerIndex);
  // The value is parsed only if a bound exists, and by now it has at most 15 digits. Both bounds
  // are inclusive: with a minimum of 1 and a maximum of 10, the values 1 and 10 pass.
  if (minWert_ || maxWert_) {
    const RationalNumber x(wert);
    if (minWert_ && x < *minWert_) return report(Befund::ZU_KLEIN, context, trennerIndex);
    if (maxWert_ && x > *maxWert_) return report(Befund::ZU_GROSS, context, trennerIndex);
  }
  return formatCheckResult::VALID;
}

const boost::any& FormatDefinitionZahl::getWert(const std::string& key) const {
  if (key == MetaFeldKeys::KEY_MinLaenge) return minLaenge_;
  if (key == MetaFeldKeys::KEY_MaxLaenge) return maxLaenge_;
  if (key == MetaFeldKeys::KEY_Feldtyp) return feldtyp_;
  // Holds the record's count with -1 turned into 0, whereas the checks use the normalised member,
  // which can still be -1.
  if (key == MetaFeldKeys::KEY_Nachkommastellen) return nachkommastellenWert_;
  return keinWert();
}

std::string FormatDefinitionZahl::getLeerwertText(const IMetaDataValidierung& validierung,
                                                  const DarstellungsInformation* darstellung) const {
  // Without fixed places the answer needs no separator, so the converter is not built and the
  // presentation settings are not examined.
  if (nullen_.empty()) return "0";
  const DarstellungsKonverter konverter(validierung.getDezimalTrenner(), darstellung, validierung.getPeriodYear());
  std::string text = "0";
  text += konverter.dezimalTrenner();
  return text += nullen_;
}

// The direction decides which separator is replaced: with '.' internally and ',' displayed, "12.5"
// becomes "12,5" for display and the reverse on the way back. The text is not checked for being a
// number.
std::string FormatDefinitionZahl::convert(const std::string& value, const DarstellungsKonverter* konverter,
                                          bool toDisplay, const IDefdatenSteuernummer*) const {
  if (value.empty() || konverter == nullptr || !konverter->dezimalTrennerGegeben()) return value;
  return toDisplay ? replaceChar(value, konverter->internerDezimalTrenner(), konverter->dezimalTrenner())
                   : replaceChar(value, konverter->dezimalTrenner(), konverter->internerDezimalTrenner());
}

std::int32_t FormatDefinitionZahl::compare(const std::string& a, const std::string& b) const {
  // Comparing as numbers puts "9" before "10" and treats "1.5" and "1.50" as equal, which a text
  // comparison would not. The result is then reduced to -1, 0 or 1, whatever size of number the
  // comparison returns.
  const int order = RationalNumber(a).compare(RationalNumber(b));
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

}  // namespace kelbonrules_54_0
