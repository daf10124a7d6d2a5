/*
 * Joins leading state digits and typed digits; a tax-office length above four counts as zero state
 * digits, not a negative number.
 */
#include "rules-runtime/verifiers/detail/TaxOfficeNumber.hpp"

#include <algorithm>
#include <cstddef>

namespace kelbonrules_54_0::detail {

std::string buildTaxOfficeNumber(int bundesland, int stellenFinanzamt, const std::string& typed) {
  const auto kept = static_cast<std::size_t>(std::max(0, 4 - stellenFinanzamt));
  return std::to_string(bundesland).substr(0, kept) + typed;
}

}  // namespace kelbonrules_54_0::detail
