/*
 * Runs the same checks on three exception types that carry a message and the application, version
 * and data kind it belongs to. The content has to survive copying and be readable through
 * std::runtime_error as well as through KelbonRulesException.
 */
#include "rules-runtime/core/KelbonRulesException.hpp"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace kelbonrules_54_0 {
namespace {

// Holds nothing itself; a typed test needs a fixture template to be instantiated for each type.
template <typename E>
class KelbonRulesExceptionTest : public ::testing::Test {};

using ExceptionTypes = ::testing::Types<KelbonRulesException, XMLException, ValidatorException>;
TYPED_TEST_SUITE(KelbonRulesExceptionTest, ExceptionTypes);

TYPED_TEST(KelbonRulesExceptionTest, MessageAndContextSurviveCopyAndBaseHandlers) {
  const TypeParam original("vimo", "2026", "Kamso", "Applikationsbedingung fehlt");
  const TypeParam copy(original);
  for (const TypeParam* e : {&original, &copy}) {
    EXPECT_EQ(e->getMessage(), "Applikationsbedingung fehlt");
    EXPECT_EQ(e->getMessage(), e->what());
    EXPECT_EQ(e->getAnwendung(), "vimo");
    EXPECT_EQ(e->getAppVersion(), "2026");
    EXPECT_EQ(e->getDatenart(), "Kamso");
  }
  // A rule's handler catches std::runtime_error; the family's base handler
  // still reaches getMessage.
  try {
    // Throwing a named object copies it again, so the handler sees a copy of a copy.
    throw copy;
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Applikationsbedingung fehlt");
  }
  try {
    throw copy;
  } catch (const KelbonRulesException& e) {
    EXPECT_EQ(e.getMessage(), "Applikationsbedingung fehlt");
  }
}

}  // namespace
}  // namespace kelbonrules_54_0
