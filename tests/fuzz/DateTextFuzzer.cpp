// Date text: the utility library's date and timestamp reading and formatting,
// and the rules runtime's date parse by pattern, its partly known dates and
// formatting. A date the strict parse accepts is written back by its pattern
// and read again as the same time point.
#include <fuzzer/FuzzedDataProvider.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <boost/lexical_cast.hpp>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "tests/fuzz/FuzzCheck.hpp"
#include "rules-runtime/values/DatumMitFormat.hpp"
#include "rules-runtime/values/DatumParser.hpp"
#include "rules-runtime/values/TeilbekanntesDatum.hpp"
#include "util/VimoDate.hpp"

namespace {

// The patterns of the runtime's field types and a few odd ones; the date
// patterns are compiled and cached once per text, so they come from a list.
const char* const kPatterns[] = {"dd.MM.yyyy", "yyyyMMdd",
                                 "ddMM",       "dd.MM.",
                                 "MM.yyyy",    "dd.MM",
                                 "yyyy",       "ddMMyy",
                                 "yyyy-MM-dd", "dd.MM.yyyy HH:mm:ss",
                                 "yyyyMM",     "yyyy-MM-dd'T'HH:mm",
                                 "MM/yyyy",    "dd(MM[yyyy",
                                 "HH:mm"};

bool hasFullDate(const std::string& pattern) {
  return pattern.find("dd") != std::string::npos && pattern.find("MM") != std::string::npos &&
         pattern.find("yyyy") != std::string::npos;
}

void utilityDates(const std::string& text, const std::string& pattern) {
  try {
    const vimo::util::VimoDate date(text);
    (void)date.format(pattern);
    (void)date.toString();
  } catch (const boost::bad_lexical_cast&) {
  }
  vimo::util::VimoDate stamp("05.03.2026 09:07:03");
  if (vimo::util::parseTimestamp(text, stamp)) {
    (void)stamp.format(pattern);
  }
}

void runtimeDates(const std::string& text, const std::string& pattern, int kind, int defaultYear) {
  namespace k = kelbonrules_54_0;
  const k::DatumMitFormat datum(text, pattern);
  (void)datum.matchesPattern();
  (void)datum.isJahrUnbekannt();
  (void)k::datumPartsValid(k::buildDatumPartsList(datum, pattern));
  try {
    const boost::posix_time::ptime time = k::parseDatumStrict(datum);
    const std::string written = k::formatDatum(time, pattern);
    if (hasFullDate(pattern)) {
      FUZZ_CHECK(k::parseDatumStrict(k::DatumMitFormat(written, pattern)) == time);
    }
  } catch (const std::runtime_error&) {
  }
  try {
    (void)k::parseDatum(datum);
    (void)k::lastDayOfMonthText(datum);
  } catch (const std::out_of_range&) {
  }
  k::DatumMitFormat lenient = datum;
  const boost::posix_time::ptime time = k::parseDatumLenient(lenient, defaultYear);
  if (!time.is_not_a_date_time()) {
    (void)k::formatDatum(time, pattern);
  }
  try {
    (void)k::checkTeilbekanntheit(datum, kind);
  } catch (const std::runtime_error&) {
  }
  try {
    (void)k::parseTeilbekanntesDatum(datum);
  } catch (const std::out_of_range&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string pattern = input.PickValueInArray(kPatterns);
  const int kind = input.ConsumeIntegralInRange<int>(-1, 4);
  const int defaultYear = input.ConsumeIntegralInRange<int>(1300, 10000);
  const std::string format = input.ConsumeRandomLengthString(16);
  const std::string text = input.ConsumeRemainingBytesAsString();
  utilityDates(text, format);
  runtimeDates(text, pattern, kind, defaultYear);
  return 0;
}
