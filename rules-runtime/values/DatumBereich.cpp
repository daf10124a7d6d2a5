/*
 * Holds a start and an end that are both known and tests ranges for overlap. The constructor
 * refuses missing bounds, so a false from compareDates means a failed comparison, not an absent
 * date.
 */
#include "rules-runtime/values/DatumBereich.hpp"

#include <algorithm>
#include <stdexcept>

#include "rules-runtime/values/Comparisons.hpp"

namespace kelbonrules_54_0 {

DatumBereich::DatumBereich(const boost::posix_time::ptime& start, const boost::posix_time::ptime& end,
                           const ValidationLogger& /*logger*/)
    : start_(start), end_(end) {
  if (start_.is_not_a_date_time() || end_.is_not_a_date_time()) {
    throw std::runtime_error("Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
  }
}

bool DatumBereich::isWellFormed() const { return compareDates(vergleichsoperator::KLEINER_GLEICH, start_, end_); }

// Bounds are inclusive: a range ending exactly where the other starts overlaps it. A range whose
// start lies after its end overlaps nothing, not even itself.
bool DatumBereich::overlaps(const DatumBereich& other) const {
  return isWellFormed() && other.isWellFormed() &&
         compareDates(vergleichsoperator::GROESSER_GLEICH, end_, other.start_) &&
         compareDates(vergleichsoperator::GROESSER_GLEICH, other.end_, start_);
}

bool DatumBereich::overlapsAny(const std::vector<DatumBereich>& others) const {
  return std::any_of(others.begin(), others.end(), [this](const DatumBereich& other) { return overlaps(other); });
}

}  // namespace kelbonrules_54_0
