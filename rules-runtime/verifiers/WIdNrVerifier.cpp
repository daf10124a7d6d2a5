#include "rules-runtime/verifiers/WIdNrVerifier.hpp"

#include "rules-runtime/values/Pattern.hpp"
#include "rules-runtime/values/PatternMatcher.hpp"
#include "rules-runtime/verifiers/UstIdNrValidatorRegistry.hpp"

namespace kelbonrules_54_0 {

namespace {

// The check digit of a business identification number: "DE" and nine digits.
bool hasValidCheckDigit(const std::string& number) {
  const IUstIdNrValidator* validator = UstIdNrValidatorRegistry::getInstance().getWIdNrValidator();
  return validator != nullptr && validator->isValid(number.substr(2));
}

}  // namespace

const WIdNrVerifier& WIdNrVerifier::getInstance() {
  static const WIdNrVerifier instance;
  return instance;
}

int WIdNrVerifier::check(const std::string& value, const IDefdatenSteuernummer*) const {
  static const Pattern number = compilePattern("DE[0-9]{9}", 0);
  if (!PatternMatcher(number, value).matches()) {
    return 1701;
  }
  return hasValidCheckDigit(value) ? 0 : 1702;
}

const WIdNrUVerifier& WIdNrUVerifier::getInstance() {
  static const WIdNrUVerifier instance;
  return instance;
}

int WIdNrUVerifier::check(const std::string& value, const IDefdatenSteuernummer*) const {
  // Group 1 is the business identification number, group 2 the
  // distinguishing number, which no other test reads.
  static const Pattern numberWithSuffix = compilePattern(
      "(DE[0-9]{9})-(0000[1-9]|000[1-9][0-9]|00[1-9][0-9]{2}|0[1-9][0-9]{3}|[1-9][0-9]{4})", 0);
  PatternMatcher matcher(numberWithSuffix, value);
  if (!matcher.matches()) {
    return 1901;
  }
  return hasValidCheckDigit(matcher.group(1)) ? 0 : 1902;
}

}  // namespace kelbonrules_54_0
