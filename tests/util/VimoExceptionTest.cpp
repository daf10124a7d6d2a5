/*
 * Checks that an exception keeps its error code and message through construction, copying and
 * throwing. The table goes through the constructors, and the second test then looks at a copy and
 * at a catch through the standard base class.
 */
#include "util/VimoException.hpp"

#include <string>

#include <gtest/gtest.h>

#include "util/ResultCodes.hpp"

namespace vimo::exception {
namespace {

// Without a code the error counts as VIMO_GLOBAL_UNKNOWN. A null message becomes empty text, so
// what() still returns a valid string.
TEST(VimoExceptionTest, ConstructorsSetCodeAndMessage) {
  const char* nullText = nullptr;
  const struct {
    VimoException error;
    int code;
    const char* message;
  } cases[] = {
      {VimoException("x"), util::VIMO_GLOBAL_UNKNOWN, "x"},
      {VimoException(std::string("Pfad")), util::VIMO_GLOBAL_UNKNOWN, "Pfad"},
      {VimoException(nullText), util::VIMO_GLOBAL_UNKNOWN, ""},
      {VimoException(610001053, std::string("verweigert")), 610001053, "verweigert"},
      {VimoException(610001863, nullText), 610001863, ""},
      {VimoException(-5, "negativ"), -5, "negativ"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.error.getErrorCode(), c.code);
    EXPECT_EQ(c.error.getMessage(), c.message);
    EXPECT_STREQ(c.error.what(), c.message);
  }
}

TEST(VimoExceptionTest, CopiesCarryCodeAndMessageAndAreCaughtAsStdException) {
  VimoException copy("vorher");
  {
    // The original dies at the end of this block, so the copy must own its text for what() to stay
    // valid.
    const VimoException original(610301006, "Parse-Fehler");
    copy = original;
  }
  EXPECT_EQ(copy.getErrorCode(), 610301006);
  EXPECT_STREQ(copy.what(), "Parse-Fehler");

  try {
    throw VimoException(610001014, "nicht gefunden");
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "nicht gefunden");
  }
}

}  // namespace
}  // namespace vimo::exception
