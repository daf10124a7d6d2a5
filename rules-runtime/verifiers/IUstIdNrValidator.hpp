// Interface of the check of the national part of a VAT identification number.
#pragma once

#include <string>

namespace kelbonrules_54_0 {

// Judges the national part of the VAT identification numbers of one member
// state (or of Northern Ireland): the number without its two-letter prefix,
// exactly as typed. Implementations are immutable and may be called from any
// number of threads at once.
class IUstIdNrValidator {
 public:
  virtual ~IUstIdNrValidator() = default;

  // True when `part` is a valid national part. Never throws: whatever cannot
  // be read as the expected digits or numbers answers false.
  virtual bool isValid(const std::string& part) const = 0;

  // The two-letter code under which the validator is registered.
  virtual std::string getCountryCode() const = 0;
};

}  // namespace kelbonrules_54_0
