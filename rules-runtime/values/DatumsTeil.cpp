/*
 * Defines the constant date parts and year pattern; comparison and pattern search use the
 * case-sensitive letter alone, never the unknown text.
 */
#include "rules-runtime/values/DatumsTeil.hpp"

namespace kelbonrules_54_0 {

const DatumsTeil DatumsTeil::YEAR{'y', "0000"};
const DatumsTeil DatumsTeil::MONTH{'M', "00"};
const DatumsTeil DatumsTeil::DAY{'d', "00"};
const DatumsTeil DatumsTeil::HOUR{'H', "00"};

const std::string YEAR_PATTERN = "yyyy";

}  // namespace kelbonrules_54_0
