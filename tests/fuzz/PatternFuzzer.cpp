// Regular expressions of the rules runtime: arbitrary expressions compiled and
// matched against arbitrary subjects.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "rules-runtime/values/Pattern.hpp"
#include "rules-runtime/values/PatternMatcher.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string expression = input.ConsumeRandomLengthString(128);
  const std::string subject = input.ConsumeRemainingBytesAsString();
  kelbonrules_54_0::Pattern pattern;
  try {
    pattern = kelbonrules_54_0::compilePattern(expression);
  } catch (const std::runtime_error&) {
    return 0;
  }
  // A match PCRE2 gives up on (limits, a recursion that could loop) is the
  // matcher's documented std::runtime_error, not a fault.
  try {
    kelbonrules_54_0::PatternMatcher whole(pattern, subject);
    (void)whole.matches();
    kelbonrules_54_0::PatternMatcher search(pattern, subject);
    for (int found = 0; found < 8 && search.find(); ++found) {
      for (unsigned group = 0; group <= search.groupCount(); ++group) {
        (void)search.group(group);
      }
    }
    const kelbonrules_54_0::Pattern copy = pattern;
    (void)kelbonrules_54_0::PatternMatcher(copy, subject).matches();
  } catch (const std::runtime_error&) {
  }
  return 0;
}
