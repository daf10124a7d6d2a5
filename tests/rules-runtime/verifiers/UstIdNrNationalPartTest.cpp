/*
 * Runs each row of the national part tables through both levels of the check: the bare part goes
 * to the validator the registry returns for the country, and the country code joined with the part
 * goes to the verifier. A row therefore holds two verdicts, which can fail separately.
 */
#include "tests/rules-runtime/verifiers/UstIdNrNationalPartCase.hpp"

#include "rules-runtime/verifiers/UStIdNrVerifier.hpp"
#include "rules-runtime/verifiers/UstIdNrValidatorRegistry.hpp"

namespace kelbonrules_54_0 {

void PrintTo(const NationalPartCase& row, std::ostream* out) {
  *out << row.country << " \"" << row.part << "\" (" << (row.valid ? "valid" : "invalid") << ", UStIdNr "
       << row.ustIdNrCode << ")";
}

// GoogleTest accepts only letters, digits and underscores in a test name, so the two signs become
// words: part "+1*" at index 3 gives "Plus1Star_3". The index keeps names unique when rows share a
// part.
std::string nationalPartCaseName(const testing::TestParamInfo<NationalPartCase>& info) {
  std::string name;
  for (const char* c = info.param.part; *c != '\0'; ++c) {
    if (*c == '+') {
      name += "Plus";
    } else if (*c == '*') {
      name += "Star";
    } else {
      name += *c;
    }
  }
  return name + "_" + std::to_string(info.index);
}

TEST_P(NationalPartTest, CountryValidatorJudgesThePart) {
  const NationalPartCase& row = GetParam();
  const IUstIdNrValidator* validator = UstIdNrValidatorRegistry::getInstance().getValidator(row.country);
  // Stops here for an unregistered code, since the next line dereferences the pointer.
  ASSERT_NE(validator, nullptr);
  EXPECT_EQ(validator->isValid(row.part), row.valid);
}

TEST_P(NationalPartTest, VerifierAnswersItsCode) {
  const NationalPartCase& row = GetParam();
  EXPECT_EQ(UStIdNrVerifier::getInstance().check(std::string(row.country) + row.part, nullptr), row.ustIdNrCode);
}

}  // namespace kelbonrules_54_0
