#include "rules-runtime/values/detail/ReducedRational.hpp"

#include <concepts>
#include <utility>

#include <boost/rational.hpp>

namespace kelbonrules_54_0::detail {

namespace {

using Integer = boost::multiprecision::cpp_int;
using Big = boost::multiprecision::cpp_rational;
using Fraction = boost::rational<Integer>;

// This Boost keeps a cpp_rational as a boost::rational, whose two fields are
// private and set only through normalising calls. An explicit instantiation
// may name a private member: that is the one conforming way to reach them.
struct NumeratorField {
  using type = Integer Fraction::*;
  friend type fieldOf(NumeratorField);
};
struct DenominatorField {
  using type = Integer Fraction::*;
  friend type fieldOf(DenominatorField);
};

template <class Field, typename Field::type Member>
struct FieldAccess {
  friend typename Field::type fieldOf(Field) { return Member; }
};

template struct FieldAccess<NumeratorField, &Fraction::num>;
template struct FieldAccess<DenominatorField, &Fraction::den>;

// Another layout (newer Boost versions hold the two integers themselves)
// takes the normal, slower construction.
template <class Rational>
concept HoldsFraction = requires(Rational& value) {
  { value.backend().data() } -> std::same_as<Fraction&>;
};

}  // namespace

Big reducedRational(Integer numerator, Integer denominator) {
  if constexpr (HoldsFraction<Big>) {
    Big result;
    Fraction& fraction = result.backend().data();
    fraction.*fieldOf(NumeratorField{}) = std::move(numerator);
    fraction.*fieldOf(DenominatorField{}) = std::move(denominator);
    return result;
  } else {
    return Big(std::move(numerator), std::move(denominator));
  }
}

}  // namespace kelbonrules_54_0::detail
