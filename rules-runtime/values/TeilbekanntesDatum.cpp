#include "rules-runtime/values/TeilbekanntesDatum.hpp"

#include <locale>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "rules-runtime/values/DatumParser.hpp"
#include "rules-runtime/values/DatumPattern.hpp"
#include "rules-runtime/values/StringHelpers.hpp"
#include "rules-runtime/values/detail/Calendar.hpp"

namespace kelbonrules_54_0 {

namespace {

// The position of a part in a pattern without separator: from its first to
// its last letter.
struct LetterSpan {
  std::size_t first;
  std::size_t length;
};

LetterSpan letterSpan(const std::string& pattern, char letter) {
  const std::size_t first = pattern.find(letter);
  if (first == std::string::npos) {
    return {std::string::npos, 0};
  }
  return {first, pattern.rfind(letter) - first + 1};
}

// Facts of the test of the kinds.
struct ZeroParts {
  bool day00;
  bool day0;
  bool month00;
  bool month0;
  bool year0000;
};

int checkTagOptional(const ZeroParts& z) {
  if (z.day0) return 64;
  if (z.month0) return 58;
  if (z.month00) return 57;
  if (z.year0000) return 59;
  return 0;
}

int checkMonatOptional(const ZeroParts& z) {
  if (z.day0) return z.month00 ? 65 : 64;
  if (z.month0) return z.day00 ? 63 : 61;
  if (z.month00 && !z.day00) return 60;
  if (z.year0000) return 59;
  return 0;
}

int checkJahrOptional(const ZeroParts& z) {
  const bool monthZero = z.month00 || z.month0;
  if (z.year0000 && !(monthZero && z.day00)) {
    return monthZero && z.day0 ? 65 : 62;
  }
  if (z.day0) return monthZero ? 65 : 64;
  if (z.month0) return z.day00 ? (z.year0000 ? 66 : 63) : 61;
  if (z.month00 && !z.day00) return 60;
  return 0;
}

}  // namespace

unsigned partIndexInPattern(const std::string& pattern, char separator, const DatumsTeil& part) {
  std::vector<std::string> pieces;
  split(pattern, separator, pieces);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (part.occursIn(pieces[i])) {
      return static_cast<unsigned>(i);
    }
  }
  throw std::runtime_error("Illegales TeilbekanntesDatum " + pattern + ", " + std::string(1, separator));
}

std::string DatumMitFormat::partText(const DatumsTeil& part) const {
  if (!part.occursIn(pattern_)) {
    return std::string();
  }
  const std::string separator = separatorOfPattern(pattern_);
  if (!separator.empty()) {
    const unsigned index = partIndexInPattern(pattern_, separator[0], part);
    std::vector<std::string> pieces;
    split(text_, separator[0], pieces);
    return index < pieces.size() ? pieces[index] : std::string();
  }
  const LetterSpan span = letterSpan(pattern_, part.letter);
  return span.first < text_.size() ? text_.substr(span.first, span.length) : std::string();
}

bool DatumMitFormat::isPartUnknown(const DatumsTeil& part) const { return partText(part) == part.unknownText; }

bool DatumMitFormat::isJahrUnbekannt() const { return isPartUnknown(DatumsTeil::YEAR); }

bool DatumMitFormat::replacePart(const DatumsTeil& part, const std::string& newText) {
  const std::string before = text_;
  const std::string separator = separatorOfPattern(pattern_);
  if (!separator.empty()) {
    const unsigned index = partIndexInPattern(pattern_, separator[0], part);
    std::vector<std::string> pieces;
    split(text_, separator[0], pieces);
    if (index < pieces.size()) {
      pieces[index] = newText;
      text_ = join(pieces, separator[0]);
    }
  } else {
    const LetterSpan span = letterSpan(pattern_, part.letter);
    if (span.first < text_.size()) {
      text_.replace(span.first, newText.size(), newText);
    }
  }
  return text_ != before;
}

bool DatumMitFormat::replacePartIfUnknown(const DatumsTeil& part, const std::string& newText) {
  return part.occursIn(pattern_) && isPartUnknown(part) && replacePart(part, newText);
}

void DatumMitFormat::replaceUnknownParts(std::vector<DatumsTeil>& replaced) {
  const std::pair<const DatumsTeil*, const char*> standIns[] = {
      {&DatumsTeil::DAY, "01"}, {&DatumsTeil::MONTH, "01"}, {&DatumsTeil::YEAR, "2000"}};
  for (const auto& [part, text] : standIns) {
    if (replacePartIfUnknown(*part, text)) {
      replaced.push_back(*part);
    }
  }
}

void DatumMitFormat::restoreParts(const std::vector<DatumsTeil>& parts) {
  for (const DatumsTeil& part : parts) {
    replacePart(part, part.unknownText);
  }
}

void DatumMitFormat::fillUnknownMonthDay(PartialDateBound bound) {
  const bool latest = bound == PartialDateBound::LATEST;
  replacePartIfUnknown(DatumsTeil::MONTH, latest ? "12" : "01");
  if (!replacePartIfUnknown(DatumsTeil::DAY, "01")) {
    return;
  }
  if (latest) {
    replacePart(DatumsTeil::DAY, lastDayOfMonthText(*this));
  }
}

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
  int known = 4;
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
