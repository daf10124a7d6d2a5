/*
 * Turns numeric result codes into their symbolic names. The code list of the header is expanded at
 * compile time into a constant table of number and name, and a compile-time check holds it in
 * strictly ascending order. The lookup relies on that order for its binary search, and the stream
 * output relies on the lookup giving a text for any number. Nothing here changes at run time, so
 * there is no setup and no order of calls to keep.
 */
#include "util/ResultCodes.hpp"

#include <algorithm>
#include <array>
#include <ostream>

namespace vimo::util {
namespace {

// One row of the table. The name points to a string literal, so it needs no owner and stays valid
// for the whole run; it is null only in the key built for a search.
struct NamedCode {
  int code;
  const char* name;
};

// The # operator makes the text from the identifier itself, so name and constant cannot drift
// apart. The comma at the end of each expansion separates the rows, and the one after the last row
// is allowed in a braced list.
#define VIMO_NAMED_CODE(name, value) NamedCode{value, #name},
// Element type and count are deduced from the rows, so a new code in the list needs no change
// here.
constexpr std::array kNamedCodes{VIMO_RESULT_CODES(VIMO_NAMED_CODE)};
#undef VIMO_NAMED_CODE

// Looks at the number alone, which lets a search key go without a name. The order check and the
// lookup share this function, so both mean the same order.
constexpr bool byCode(const NamedCode& a, const NamedCode& b) { return a.code < b.code; }

// The lookup is a binary search, so the list must stay ordered and free of twins.
static_assert(std::adjacent_find(kNamedCodes.begin(), kNamedCodes.end(),
                                 [](const NamedCode& a, const NamedCode& b) { return !byCode(a, b); }) ==
                  kNamedCodes.end(),
              "result codes must be listed in strictly ascending order");

}  // namespace

const char* errorCodeName(int code) noexcept {
  // Finds the first row whose code is not below the one sought. An unlisted code lands on the next
  // larger row or on the end: 610001004 lands on 610001007, so the code has to be compared
  // afterwards.
  const auto it = std::lower_bound(kNamedCodes.begin(), kNamedCodes.end(), NamedCode{code, nullptr}, byCode);
  // The test for the end comes first, since the iterator must not be read there, as happens for
  // codes above the last row.
  if (it == kNamedCodes.end() || it->code != code) {
    return "UNKNOWN_ERROR_CODE";
  }
  return it->name;
}

// The lookup does not return null, so the stream always receives a valid text, also for unknown
// codes.
std::ostream& writeErrorCode(std::ostream& stream, int code) { return stream << errorCodeName(code); }

}  // namespace vimo::util
