// The process-wide table of VAT-ID country validators.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "rules-runtime/verifiers/IUstIdNrValidator.hpp"

namespace kelbonrules_54_0 {

// One validator per country code of the member states and of Northern Ireland
// ("XI"; Greece is "EL"), plus the German validator of business identification
// numbers, which allows a leading zero. Built once on first use, thread-safely,
// and never changed afterwards, so lookups need no lock. Owns every validator.
class UstIdNrValidatorRegistry {
 public:
  // The registry, built on the first call. A failure to allocate passes out
  // as std::bad_alloc and the next call tries again.
  static const UstIdNrValidatorRegistry& getInstance();

  // The validator registered under exactly `countryCode` (case-sensitive:
  // "de" finds nothing), or null when there is none.
  const IUstIdNrValidator* getValidator(const std::string& countryCode) const;

  // The German validator that allows a leading zero; never null.
  const IUstIdNrValidator* getWIdNrValidator() const { return wIdNrValidator_.get(); }

  UstIdNrValidatorRegistry(const UstIdNrValidatorRegistry&) = delete;
  UstIdNrValidatorRegistry& operator=(const UstIdNrValidatorRegistry&) = delete;

 private:
  UstIdNrValidatorRegistry();
  ~UstIdNrValidatorRegistry();

  std::map<std::string, std::unique_ptr<IUstIdNrValidator>> validators_;
  std::unique_ptr<IUstIdNrValidator> wIdNrValidator_;
};

}  // namespace kelbonrules_54_0
