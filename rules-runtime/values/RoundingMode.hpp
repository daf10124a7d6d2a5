// The rounding modes with which a rational of the rules runtime becomes an
// integer or a number of decimal places.
#pragma once

namespace kelbonrules_54_0 {

// Other codes make the rounding operations throw std::runtime_error
// "Fehlerhafter Aufruf: Ungueltige Angabe fuer rounding.".
using RoundingMode = int;
namespace rounding {
inline constexpr RoundingMode HALF_UP = 0;  // to the nearest, halves away from zero
inline constexpr RoundingMode UP = 1;       // away from zero
inline constexpr RoundingMode DOWN = 2;     // toward zero
inline constexpr RoundingMode CEILING = 3;  // toward +infinity
inline constexpr RoundingMode FLOOR = 4;    // toward -infinity
}  // namespace rounding

}  // namespace kelbonrules_54_0
