/*
 * Judges and resolves dates with zeroed parts in two independent steps. checkTeilbekanntheit
 * compares the written texts, so "0" and "00" stay distinct, and passes the resulting flags to the
 * rule of the given kind. parseTeilbekanntesDatum does not run that check; it fills unknown parts
 * with their latest value, going from year to month to day because the day depends on the other
 * two.
 */
#include "rules-runtime/values/TeilbekanntesDatum.hpp"

#include <locale>
#include <sstream>
#include <stdexcept>

#include "rules-runtime/values/DatumFehlerIds.hpp"
#include "rules-runtime/values/DatumParser.hpp"
#include "rules-runtime/values/detail/Calendar.hpp"

namespace kelbonrules_54_0 {

namespace {

using namespace datumFehler;

// Facts of the test of the kinds.
struct ZeroParts {
  // At most one day flag and one month flag can be set, as each compares the same text with a
  // different value.
  bool day00;
  bool day0;
  bool month00;
  bool month0;
  bool year0000;
};

// The first match decides the id, so 0.00.2026 reports the day, not the month. day00 is not
// tested, because this kind allows it.
int checkTagOptional(const ZeroParts& z) {
  if (z.day0) return TAG_0;
  if (z.month0) return MONAT_0_UNZULAESSIG;
  if (z.month00) return MONAT_00_UNZULAESSIG;
  if (z.year0000) return JAHR_0000_UNZULAESSIG;
  return 0;
}

int checkMonatOptional(const ZeroParts& z) {
  if (z.day0) return z.month00 ? TAG_0_MONAT_UNBEKANNT : TAG_0;
  if (z.month0) return z.day00 ? MONAT_0_TAG_00 : MONAT_0_TAG_BEKANNT;
  // An unknown month needs an unknown day: 15.00.2026 fails here, 00.00.2026 passes.
  if (z.month00 && !z.day00) return MONAT_00_TAG_BEKANNT;
  if (z.year0000) return JAHR_0000_UNZULAESSIG;
  return 0;
}

int checkJahrOptional(const ZeroParts& z) {
  const bool monthZero = z.month00 || z.month0;
  // A zero year is accepted only with month and day zero too: 00.00.0000 goes on and ends at 0,
  // 15.03.0000 gives JAHR_0000_TEIL_BEKANNT. Further down, a zero year therefore implies day00.
  if (z.year0000 && !(monthZero && z.day00)) {
    return monthZero && z.day0 ? TAG_0_MONAT_UNBEKANNT : JAHR_0000_TEIL_BEKANNT;
  }
  if (z.day0) return monthZero ? TAG_0_MONAT_UNBEKANNT : TAG_0;
  if (z.month0) return z.day00 ? (z.year0000 ? MONAT_0_JAHR_UNBEKANNT : MONAT_0_TAG_00) : MONAT_0_TAG_BEKANNT;
  if (z.month00 && !z.day00) return MONAT_00_TAG_BEKANNT;
  return 0;
}

}  // namespace

int checkTeilbekanntheit(const DatumMitFormat& datum, int kind) {
  const std::string day = datum.partText(DatumsTeil::DAY);
  const std::string month = datum.partText(DatumsTeil::MONTH);
  const ZeroParts zeros{day == "00", day == "0", month == "00", month == "0",
                        datum.partText(DatumsTeil::YEAR) == "0000"};
  switch (kind) {
    case teilbekanntheit::BEKANNT:
      return 0;
    case teilbekanntheit::TAG_OPTIONAL:
      return checkTagOptional(zeros);
    case teilbekanntheit::MONAT_OPTIONAL:
      return checkMonatOptional(zeros);
    case teilbekanntheit::JAHR_OPTIONAL:
      return checkJahrOptional(zeros);
    default: {
      std::ostringstream message;
      // Keeps the digit grouping of a global locale out of the number.
      message.imbue(std::locale::classic());
      message << "Unbekannte Art der Teilbekanntheit: '" << kind;
      throw std::runtime_error(message.str());
    }
  }
}

boost::posix_time::ptime parseTeilbekanntesDatum(const DatumMitFormat& datum) {
  const std::string& pattern = datum.pattern();
  if (DatumsTeil::HOUR.occursIn(pattern)) {
    return parseDatum(datum);
  }
  const DatumPartsList parts = buildDatumPartsList(datum, pattern);
  const auto partOr = [&parts](char letter, long fallback) {
    const auto found = parts.find(letter);
    return found == parts.end() ? fallback : static_cast<long>(found->second);
  };
  long day = partOr('d', 1);
  long month = partOr('M', 1);
  long year = partOr('y', 1970);
  // Doubles as the milliseconds to step back from the next midnight. It starts at 4, so one
  // unknown part leaves 3 (.997) and three leave 1 (.999).
  int known = 4;
  // A part the pattern does not contain counts as unknown, just like one written as zeros, and
  // then its fallback above is overwritten.
  const auto unknown = [&datum, &pattern](const DatumsTeil& part) {
    return !part.occursIn(pattern) || datum.isPartUnknown(part);
  };
  if (unknown(DatumsTeil::YEAR)) {
    year = 4000;
    known = 3;
  }
  if (unknown(DatumsTeil::MONTH)) {
    month = 12;
    --known;
  }
  if (unknown(DatumsTeil::DAY)) {
    // The month's length needs a valid month; building the date rejects it.
    if (month < 1 || month > 12) {
      throw boost::gregorian::bad_month();
    }
    // Needs the final year and month: 00.02.2026 gives day 28 and, with known at 3, 28.02.2026
    // 23:59:59.997.
    day = detail::daysInMonth(year, static_cast<int>(month));
    --known;
  }
  const boost::posix_time::ptime midnight(detail::makeGregorianDate(year, month, day));
  if (known == 4) {
    return midnight;
  }
  return midnight + boost::posix_time::hours(24) - boost::posix_time::milliseconds(known);
}

}  // namespace kelbonrules_54_0
