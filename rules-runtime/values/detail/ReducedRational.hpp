// A big rational built from a fraction that is already in lowest terms,
// without the normalisation Boost's rational runs on every construction.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>

namespace kelbonrules_54_0::detail {

// numerator / denominator as they are. They must be coprime and the
// denominator positive, as for a power of a reduced fraction: there the gcd
// that a normal construction computes is always 1, and for big powers it
// costs seconds.
boost::multiprecision::cpp_rational reducedRational(boost::multiprecision::cpp_int numerator,
                                                    boost::multiprecision::cpp_int denominator);

}  // namespace kelbonrules_54_0::detail
