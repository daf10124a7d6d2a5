#include "rules-runtime/verifiers/StrafAzVerifier.hpp"

#include <cstddef>
#include <cstdint>

#include "rules-runtime/values/FeldtypFehlerIds.hpp"
#include "rules-runtime/values/Pattern.hpp"
#include "rules-runtime/values/PatternMatcher.hpp"
#include "rules-runtime/values/StringHelpers.hpp"
#include "rules-runtime/verifiers/detail/RequireDefdaten.hpp"

namespace kelbonrules_54_0 {

namespace {

// The fifteen digits without the letter are N; the check digit derives from
// N * 298765432 taken modulo 2^64 as a two's-complement number. The product is
// formed unsigned, where wrapping is defined, and then reinterpreted.
int strafAzCheckDigit(const std::string& value) {
  std::uint64_t number = 0;
  for (std::size_t i = 0; i < 16; ++i) {
    if (i != 4) {
      number = number * 10 + static_cast<std::uint64_t>(value[i] - '0');
    }
  }
  const auto product = static_cast<std::int64_t>(number * std::uint64_t{298765432});
  const std::int64_t remainder = product % 11;  // sign of the product, -10 to 10
  return static_cast<int>((11 - remainder) % 10);
}

bool matchesStrafAzCheckDigit(const std::string& value) { return strafAzCheckDigit(value) == value[16] - '0'; }

}  // namespace

const StrafAzVerifier& StrafAzVerifier::getInstance() {
  static const StrafAzVerifier instance;
  return instance;
}

int StrafAzVerifier::check(const std::string& value, const IDefdatenSteuernummer* defdaten) const {
  static const Pattern form = compilePattern("([0-9]{4})D[0-9]{4}[0-9]{7}[0-9]{1}", 0);
  PatternMatcher matcher(form, value);
  if (!matcher.matches()) {
    return feldtypfehler::STRAFAZ_FORMAT;
  }
  const auto finanzamt = static_cast<unsigned>(toInt(matcher.group(1)));
  if (!detail::requireDefdaten(defdaten).isFinanzamtBekannt(finanzamt)) {
    return feldtypfehler::STRAFAZ_FINANZAMT;
  }
  return matchesStrafAzCheckDigit(value) ? 0 : feldtypfehler::STRAFAZ_PRUEFZIFFER;
}

}  // namespace kelbonrules_54_0
