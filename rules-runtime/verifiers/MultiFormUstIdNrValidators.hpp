// Checks of the national part of the VAT identification numbers of the member
// states whose part comes in several forms or needs several steps.
#pragma once

#include <string>

#include "rules-runtime/verifiers/IUstIdNrValidator.hpp"
#include "rules-runtime/verifiers/UstIdNrValidatorBase.hpp"

namespace kelbonrules_54_0 {

// Bulgaria: nine digits (legal entities) or ten digits (personal numbers of
// citizens and foreigners, other numbers).
class BulgarienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool isValid(const std::string& part) const override;
  std::string getCountryCode() const override;
};

// Czech Republic: eight digits (legal entities), nine digits (persons born
// before 1954, special form) or ten digits (persons born from 1954, which
// reads today's year).
class TschechienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool isValid(const std::string& part) const override;
  std::string getCountryCode() const override;
};

// Spain: nine characters, with a control letter or a control digit.
class SpanienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool isValid(const std::string& part) const override;
  std::string getCountryCode() const override;
};

// France: a two-character key (digits or letters) and a nine-digit company
// number.
class FrankreichValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool isValid(const std::string& part) const override;
  std::string getCountryCode() const override;
};

// United Kingdom and Northern Ireland: five characters (government departments
// and health authorities), nine digits, or nine digits and a branch number. One
// object per code; `countryCode` ("GB" or "XI", a literal) is what it answers.
class BritannienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  explicit BritannienValidator(const char* countryCode) : countryCode_(countryCode) {}
  bool isValid(const std::string& part) const override;
  std::string getCountryCode() const override;

 private:
  const char* countryCode_;
};

// Ireland: eight characters (old and new form) or nine with a second letter.
class IrlandValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool isValid(const std::string& part) const override;
  std::string getCountryCode() const override;
};

// Latvia: eleven digits, legal persons by check digit, natural persons by
// their date of birth.
class LettlandValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool isValid(const std::string& part) const override;
  std::string getCountryCode() const override;
};

// Lithuania: nine digits (legal persons) or twelve (temporarily registered).
class LitauenValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool isValid(const std::string& part) const override;
  std::string getCountryCode() const override;
};

// Netherlands: twelve characters, nine digits, 'B' and a suffix, or any
// text that passes the modulo-97 test; '+' and '*' may occur.
class NiederlandeValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
 public:
  bool isValid(const std::string& part) const override;
  std::string getCountryCode() const override;
};

}  // namespace kelbonrules_54_0
