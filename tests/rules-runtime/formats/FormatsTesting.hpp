// Expectations shared by the tests of the format definitions.
#pragma once

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "rules-runtime/core/IFormatDefinition.hpp"
#include "tests/support/FormatCheckFakes.hpp"

namespace kelbonrules_54_0::testing {

// A check's answer and what reached the sink: for an empty key a valid value
// and no finding, else the one formal finding with key and finished text and
// the result expected for the key.
inline void expectOutcome(std::int32_t result, const RecordingErgebnis& ergebnis, const std::string& key,
                          const std::string& text) {
  if (key.empty()) {
    EXPECT_EQ(result, formatCheckResult::VALID);
    EXPECT_TRUE(ergebnis.findings.empty());
    return;
  }
  EXPECT_EQ(result, key == "testIDNummer" ? formatCheckResult::TEST_ID_NUMBER : formatCheckResult::FORMAL_ERROR);
  ASSERT_EQ(ergebnis.findings.size(), 1u);
  EXPECT_EQ(ergebnis.findings[0].name, "formalePruefung");
  EXPECT_EQ(ergebnis.findings[0].key, key);
  EXPECT_EQ(ergebnis.findings[0].text, text);
}

}  // namespace kelbonrules_54_0::testing
