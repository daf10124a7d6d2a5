// Verifier of the predefined type "StrafAktenzeichen": the file number of a
// criminal tax case: four digits tax office, "D", eleven digits, one check
// digit.
#pragma once

#include "rules-runtime/verifiers/IFeldtypVordefiniert.hpp"

namespace kelbonrules_54_0 {

// Stateless; converts nothing.
class StrafAzVerifier : public IFeldtypVordefiniert {
 public:
  static const StrafAzVerifier& getInstance();

  // 1801 malformed; 1803 tax office unknown to the definition data; 1802 wrong
  // check digit; otherwise 0. Throws std::invalid_argument "Der Parameter
  // IDefdatenSteuernummer ist nullptr." for a well-formed value without
  // definition data.
  [[nodiscard]] int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

 private:
  StrafAzVerifier() = default;
};

}  // namespace kelbonrules_54_0
