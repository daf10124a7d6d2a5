/*
 * Tests the e-mail verifier together with the list of top-level domains it relies on. Addresses
 * are checked for their error code, the embedded list for its size and the shape of its labels,
 * and the loader for how it turns raw text into a set. The counts belong to one edition of the
 * list and have to change together with the embedded text.
 */
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules-runtime/values/FeldtypFehlerIds.hpp"
#include "rules-runtime/values/StringHelpers.hpp"
#include "rules-runtime/verifiers/EMailVerifier.hpp"
#include "rules-runtime/verifiers/TopLevelDomains.hpp"

namespace kelbonrules_54_0 {
namespace {

using namespace feldtypfehler;

TEST(EMailVerifierTest, Codes) {
  // 63 characters is the longest label DNS allows, so these two lengths sit on either side of the
  // limit.
  const std::string label63(63, 'a');
  const std::string label64(64, 'a');
  struct Case {
    std::string value;
    int expected;
  };
  // The last label is looked up without regard to case, so DE and De pass, while example.madeup
  // fails on the lookup alone.
  const std::vector<Case> cases = {
      {"max.mustermann@example.de", 0},
      {"max@example.DE", 0},
      {"max@example.De", 0},
      {"max@de", 0},  // a single label that is itself a domain
      {"max@sub.example.co.uk", 0},
      {".max..muster.@example.de", 0},  // dots anywhere in the local part
      {"o'neil+tag@example.de", 0},
      {"a!#$%&'*+/=?^_`{|}~-@example.de", 0},
      {"max@xn--80asehdb.xn--p1ai", 0},  // internationalised, in ASCII form
      {"max@" + label63 + ".de", 0},
      {"max@example.localhost", EMAIL_UNGUELTIG},
      {"max@example.madeup", EMAIL_UNGUELTIG},
      {"max@example", EMAIL_UNGUELTIG},  // a single label that is no domain
      {"max@-example.de", EMAIL_UNGUELTIG},
      {"max@example-.de", EMAIL_UNGUELTIG},
      {"max@" + label64 + ".de", EMAIL_UNGUELTIG},
      {"max@example..de", EMAIL_UNGUELTIG},
      {"@example.de", EMAIL_UNGUELTIG},
      {"max@mail@example.de", EMAIL_UNGUELTIG},
      {"max mustermann@example.de", EMAIL_UNGUELTIG},
      {"max@beispiel.\xD1\x80\xD1\x84", EMAIL_UNGUELTIG},  // non-ASCII letters
      {"m\xC3\xA4x@example.de", EMAIL_UNGUELTIG},
      {"max@example.de\xFC", EMAIL_UNGUELTIG},  // invalid UTF-8
      {"", EMAIL_UNGUELTIG},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EMailVerifier::getInstance().check(c.value, nullptr), c.expected) << c.value;
  }
}

TEST(TopLevelDomainsTest, EmbeddedListText) {
  const std::string& text = topLevelDomainListText();
  EXPECT_EQ(text.size(), 10066u);
  EXPECT_EQ(text.substr(0, text.find('\n')), "# Version 2021042200, Last Updated Thu Apr 22 07:07:01 2021 UTC");
  // The text ends without a newline, so the loader must also take a last line that nothing
  // terminates.
  EXPECT_NE(text.back(), '\n');
}

TEST(TopLevelDomainsTest, LabelsOfTheEmbeddedList) {
  const auto& labels = topLevelDomains();
  EXPECT_EQ(labels.size(), 1498u);
  std::size_t countryCodes = 0;
  std::size_t internationalised = 0;
  for (const std::string& label : labels) {
    EXPECT_GE(label.size(), 2u);
    EXPECT_LE(label.size(), 24u);
    for (const char c : label) {
      // The casts are needed because islower and isdigit are undefined for a negative char other
      // than EOF.
      EXPECT_TRUE(std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) ||
                  c == '-')
          << label;
    }
    countryCodes += label.size() == 2 ? 1u : 0u;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    internationalised += label.rfind("xn--", 0) == 0 ? 1u : 0u;
  }
  EXPECT_EQ(countryCodes, 248u);
  EXPECT_EQ(internationalised, 154u);
  EXPECT_EQ(labels.count("de"), 1u);
  EXPECT_EQ(labels.count("DE"), 0u);
  const std::string& text = topLevelDomainListText();
  // The set holds lower-case labels, so the version line is lowered first; in its original case it
  // could never be found and the check would prove nothing.
  EXPECT_EQ(labels.count(toLower(text.substr(0, text.find('\n')))), 0u);
}

// Lowering happens before the set removes duplicates, so DE and de end up as one entry.
TEST(TopLevelDomainsTest, LoadingDropsTheFirstLineAndEmptyLines) {
  struct Case {
    std::string text;
    std::set<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"# Version 1\nDE\n\nCOM\nde", {"de", "com"}},
      {"COM\nNET\n", {"net"}},  // the first line is dropped whatever it holds
      {"# Version 1", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(loadTopLevelDomains(c.text), c.expected) << c.text;
  }
}

}  // namespace
}  // namespace kelbonrules_54_0
