// Checks of the national part of the VAT identification numbers of the member
// states whose part has one form and one check rule.
#pragma once

#include <string>

#include "rules-runtime/verifiers/IUstIdNrValidator.hpp"
#include "rules-runtime/verifiers/UstIdNrValidatorBase.hpp"

namespace kelbonrules_54_0 {

// Austria: "U" and eight digits, the last a check digit.
class AustriaValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool isValid(const std::string& part) const override;
  std::string getCountryCode() const override;
};

// Belgium: ten digits beginning with 0 or 1, the last two a remainder modulo 97.
class BelgienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool isValid(const std::string& part) const override;
  std::string getCountryCode() const override;
};

// Cyprus: eight digits and a check letter.
class ZypernValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool isValid(const std::string& part) const override;
  std::string getCountryCode() const override;
};

// Denmark: eight digits, weighted sum divisible by 11.
class DaenemarkValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool isValid(const std::string& part) const override;
  std::string getCountryCode() const override;
};

// Germany: nine digits, check digit by ISO/IEC 7064 MOD 11,10. The first digit
// may be 0 only when `allowLeadingZero` (business identification numbers).
class DeutschlandValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  explicit DeutschlandValidator(bool allowLeadingZero) : allowLeadingZero_(allowLeadingZero) {}
  bool isValid(const std::string& part) const override;
  std::string getCountryCode() const override;

 private:
  bool allowLeadingZero_;
};

// Estonia: nine digits beginning with 10.
class EstlandValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool isValid(const std::string& part) const override;
  std::string getCountryCode() const override;
};

// Finland: eight digits, the last a check digit modulo 11.
class FinnlandValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool isValid(const std::string& part) const override;
  std::string getCountryCode() const override;
};

// Greece (registered as "EL"): nine digits.
class GriechenlandValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool isValid(const std::string& part) const override;
  std::string getCountryCode() const override;
};

// Croatia: eleven digits, check digit by ISO/IEC 7064 MOD 11,10.
class KroatienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool isValid(const std::string& part) const override;
  std::string getCountryCode() const override;
};

// Hungary: eight digits.
class UngarnValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool isValid(const std::string& part) const override;
  std::string getCountryCode() const override;
};

// Italy: eleven digits with an office code at positions 8-10.
class ItalienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool isValid(const std::string& part) const override;
  std::string getCountryCode() const override;
};

// Luxembourg: six digits and their remainder modulo 89.
class LuxemburgValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool isValid(const std::string& part) const override;
  std::string getCountryCode() const override;
};

// Malta: six digits above 100000 and a two-digit check number modulo 37.
class MaltaValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool isValid(const std::string& part) const override;
  std::string getCountryCode() const override;
};

// Poland: ten digits.
class PolenValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool isValid(const std::string& part) const override;
  std::string getCountryCode() const override;
};

// Portugal: nine digits.
class PortugalValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool isValid(const std::string& part) const override;
  std::string getCountryCode() const override;
};

// Romania: five to ten digits, read as padded on the left to ten.
class RumaenienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool isValid(const std::string& part) const override;
  std::string getCountryCode() const override;
};

// Sweden: ten digits and the suffix 01.
class SchwedenValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool isValid(const std::string& part) const override;
  std::string getCountryCode() const override;
};

// Slovakia: ten digits, divisible by 11, with one of 2, 3, 4, 7, 8, 9 third.
class SlowakeiValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool isValid(const std::string& part) const override;
  std::string getCountryCode() const override;
};

// Slovenia: eight digits, the first not 0.
class SlowenienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool isValid(const std::string& part) const override;
  std::string getCountryCode() const override;
};

}  // namespace kelbonrules_54_0
