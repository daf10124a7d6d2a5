// The four-digit tax-office number of a displayed tax number or file number.
#pragma once

#include <string>

namespace kelbonrules_54_0::detail {

// The decimal text of the state number cut to the digits that the typed
// tax-office part leaves of the four (4 - stellenFinanzamt), followed by the
// typed part: 28 with "12" gives "2812", 91 with "123" gives "9123".
std::string buildTaxOfficeNumber(int bundesland, int stellenFinanzamt, const std::string& typed);

}  // namespace kelbonrules_54_0::detail
