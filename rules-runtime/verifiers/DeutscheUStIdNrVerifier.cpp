#include "rules-runtime/verifiers/DeutscheUStIdNrVerifier.hpp"

#include "rules-runtime/values/Pattern.hpp"
#include "rules-runtime/values/PatternMatcher.hpp"
#include "rules-runtime/verifiers/UstIdNrValidatorRegistry.hpp"

namespace kelbonrules_54_0 {

const DeutscheUStIdNrVerifier& DeutscheUStIdNrVerifier::getInstance() {
  static const DeutscheUStIdNrVerifier instance;
  return instance;
}

int DeutscheUStIdNrVerifier::check(const std::string& value, const IDefdatenSteuernummer*) const {
  static const Pattern nineDigits = compilePattern("[1-9]{1}[0-9]{8}", 0);
  if (value.size() != 9) {
    return 1101;
  }
  if (!PatternMatcher(nineDigits, value).matches()) {
    return 1102;
  }
  const IUstIdNrValidator* validator = UstIdNrValidatorRegistry::getInstance().getValidator("DE");
  return validator != nullptr && validator->isValid(value) ? 0 : 1103;
}

}  // namespace kelbonrules_54_0
