// The patterns the form's fields and the verifiers match values against,
// each answered alike by the engine a whole-value test uses and by PCRE2's
// backtracking.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "generated-rules/model/ModelTables.hpp"
#include "rules-runtime/values/WholeValueExpression.hpp"
#include "rules-runtime/verifiers/detail/BankCountryTables.hpp"
#include "rules-runtime/verifiers/detail/EWAzTables.hpp"
#include "tests/support/PatternAgreement.hpp"

namespace vimo_kamso_2026 {
namespace {

namespace typ = kelbonrules_54_0::formatTypCode;

// The type code is tested first because only a STRING field's record has a pattern to read. An
// empty pattern means there is nothing to match, and the set keeps a pattern shared by several
// fields once.
std::set<std::string> formPatterns() {
  std::set<std::string> patterns;
  for (std::size_t i = 0; i < FELD_ANZAHL; ++i) {
    const auto& feld = FELD_TABELLE[i];
    if (feld.typCode == typ::STRING && std::string(feld.format->string.muster) != "") {
      patterns.insert(feld.format->string.muster);
    }
  }
  return patterns;
}

// The verifiers' fixed forms, as their sources write them, and their tables.
std::set<std::string> verifierPatterns() {
  std::set<std::string> patterns = {
      "[a-zA-Z]{4}([a-zA-Z]{2})[0-9a-zA-Z]{2}([0-9a-zA-Z]{3})?",
      "[0-9]{4}",
      "91160[0-9]{8}",
      "^[0-1][0-9]\\.[0-9]{2}$",
      "^[0-3][0-9]\\.[0-1][0-9]\\.[0-9]{2}$",
      "[1-9]{1}[0-9]{8}",
      "([0-9]{2})([0-9]{2})([045])[0-9]{8,14}",
      "([a-zA-Z]{2})[0-9]{2}[0-9a-zA-Z]{1,30}",
      "([A-Z]{2})[0-9]{2}[0-9a-zA-Z]{1,30}",
      "[0-9]{11}",
      "([0-9]{2})([0-9]{2})0[0-9]{8}",
      "([0-9]{2})[0-9]{11}",
      "([0-9]{4})D[0-9]{4}[0-9]{7}[0-9]{1}",
      "[A-Z]{2}[a-zA-Z0-9\\+\\*]*",
      "DE[0-9]{9}",
      "(DE[0-9]{9})-(0000[1-9]|000[1-9][0-9]|00[1-9][0-9]{2}|0[1-9][0-9]{3}|[1-9][0-9]{4})",
  };
  // The loop runs over pointers so that the three tables are not copied. Their rows are read at
  // run time, so a new IBAN format is covered without a change here.
  for (const auto* table :
       {&kelbonrules_54_0::detail::sepaIbanFormats(), &kelbonrules_54_0::detail::europeanIbanFormats(),
        &kelbonrules_54_0::detail::otherIbanFormats()}) {
    for (const auto& row : table->rows()) patterns.insert(std::string(row.ausdruck));
  }
  for (int nummer = 0; nummer < 100; ++nummer) {
    // Not each number from 0 to 99 has an entry; the others give null and are skipped.
    const kelbonrules_54_0::detail::EWAzLand* land = kelbonrules_54_0::detail::ewazLand(nummer);
    // The mask is not a regular expression as it stands, so it is translated before it joins the
    // set.
    if (land != nullptr) patterns.insert(kelbonrules_54_0::detail::translatePseudoRegex(land->maske));
  }
  return patterns;
}

// The e-mail form repeats groups of several characters: PCRE2 keeps it.
const std::string kEMailPattern =
    "[a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+@([a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?)"
    "(?:\\.([a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?))*";

TEST(PatternEngineAgreementTest, FormPatternsAreLinearAndAnswerAsBacktracking) {
  const std::set<std::string> patterns = formPatterns();
  // The exact count also keeps the loop from passing with nothing to check, should the patterns no
  // longer be found.
  ASSERT_EQ(patterns.size(), 3u);
  for (const std::string& pattern : patterns) {
    EXPECT_TRUE(kelbonrules_54_0::WholeValueExpression(pattern).isLinear()) << pattern;
    // An empty optional means that both engines agreed on all the texts tried; otherwise it holds
    // a text they differ on, which the failure message quotes.
    const std::optional<std::string> differs = kamso::testsupport::firstDisagreement(pattern, 4000, 7);
    EXPECT_FALSE(differs.has_value()) << pattern << " on \"" << differs.value_or("") << "\"";
  }
}

TEST(PatternEngineAgreementTest, VerifierPatternsAnswerAsBacktracking) {
  std::set<std::string> patterns = verifierPatterns();
  // Sixteen patterns are written out above, so the tables have to add at least 45 distinct ones. A
  // table that came back empty could otherwise go unnoticed.
  ASSERT_GT(patterns.size(), 60u);
  for (const std::string& pattern : patterns) {
    EXPECT_TRUE(kelbonrules_54_0::WholeValueExpression(pattern).isLinear()) << pattern;
    const std::optional<std::string> differs = kamso::testsupport::firstDisagreement(pattern, 2000, 11);
    EXPECT_FALSE(differs.has_value()) << pattern << " on \"" << differs.value_or("") << "\"";
  }
  // This pattern stays out of the set because each member there must be linear. It is expected not
  // to be, yet its answers still have to agree with backtracking.
  EXPECT_FALSE(kelbonrules_54_0::WholeValueExpression(kEMailPattern).isLinear());
  EXPECT_FALSE(kamso::testsupport::firstDisagreement(kEMailPattern, 2000, 13).has_value());
}

}  // namespace
}  // namespace vimo_kamso_2026
