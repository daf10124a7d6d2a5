#include "rules-runtime/values/detail/Calendar.hpp"

namespace kelbonrules_54_0::detail {

boost::gregorian::date makeGregorianDate(long year, long month, long day) {
  if (month < 1 || month > 12) {
    throw boost::gregorian::bad_month();
  }
  if (year < 1400 || year > 9999) {
    throw boost::gregorian::bad_year();
  }
  if (day < 1 || day > 31) {
    throw boost::gregorian::bad_day_of_month();
  }
  // The date library itself rejects a day beyond the month's length.
  return boost::gregorian::date(static_cast<unsigned short>(year), static_cast<unsigned short>(month),
                                static_cast<unsigned short>(day));
}

}  // namespace kelbonrules_54_0::detail
