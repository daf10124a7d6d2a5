/*
 * Checks the registry as the single source of country validators: which codes it answers, that
 * each code has its own object, and that every caller gets the same registry. The validator for
 * business numbers is reached through a separate getter and differs from the one under "DE",
 * although both report that code. The last test drives both verifiers and the registry from
 * several threads at once.
 */
#include "rules-runtime/verifiers/UstIdNrValidatorRegistry.hpp"

#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "rules-runtime/values/FeldtypFehlerIds.hpp"
#include "rules-runtime/verifiers/UStIdNrVerifier.hpp"
#include "rules-runtime/verifiers/WIdNrUVerifier.hpp"

namespace kelbonrules_54_0 {
namespace {

using namespace feldtypfehler;

// A code added to or removed from this list also changes the count of 29 expected below.
const char* const registeredCodes[] = {"AT", "BE", "GB", "BG", "DK", "DE", "EE", "FI", "FR", "EL",
                                       "IE", "IT", "HR", "LV", "LT", "LU", "MT", "NL", "XI", "PL",
                                       "PT", "RO", "SE", "SK", "SI", "ES", "CZ", "HU", "CY"};

TEST(UstIdNrValidatorRegistry, HoldsOneValidatorOfItsOwnPerCode) {
  const UstIdNrValidatorRegistry& registry = UstIdNrValidatorRegistry::getInstance();
  // A set of addresses shrinks when two codes share one validator, so its size shows that each has
  // its own.
  std::set<const IUstIdNrValidator*> distinct;
  for (const char* code : registeredCodes) {
    const IUstIdNrValidator* validator = registry.getValidator(code);
    ASSERT_NE(validator, nullptr) << code;
    EXPECT_EQ(validator->getCountryCode(), code);
    distinct.insert(validator);
  }
  EXPECT_EQ(distinct.size(), 29U);
  EXPECT_EQ(&UstIdNrValidatorRegistry::getInstance(), &registry);
}

// The lookup is exact: case matters, a prefix or an extension of a code does not match, and Greece
// is found under "EL" but not "GR".
TEST(UstIdNrValidatorRegistry, FindsNothingUnderOtherCodes) {
  const UstIdNrValidatorRegistry& registry = UstIdNrValidatorRegistry::getInstance();
  for (const char* code : {"GR", "CH", "NO", "de", "El", "", "D", "DEU", "UK"}) {
    EXPECT_EQ(registry.getValidator(code), nullptr) << '"' << code << '"';
  }
}

TEST(UstIdNrValidatorRegistry, BusinessNumbersMayBeginWithZero) {
  const UstIdNrValidatorRegistry& registry = UstIdNrValidatorRegistry::getInstance();
  const IUstIdNrValidator* business = registry.getWIdNrValidator();
  ASSERT_NE(business, nullptr);
  EXPECT_NE(business, registry.getValidator("DE"));
  EXPECT_EQ(business->getCountryCode(), "DE");
  // The same digits pass here and fail under "DE", so only the rule on the leading zero can
  // separate the two.
  EXPECT_TRUE(business->isValid("012345679"));
  EXPECT_FALSE(registry.getValidator("DE")->isValid("012345679"));
  EXPECT_TRUE(business->isValid("123456788"));
  EXPECT_FALSE(business->isValid("123456789"));
}

// Each test runs in a process of its own, so the threads race for the first
// use of the registry and the compiled patterns.
TEST(UstIdNrValidatorRegistry, FirstUseFromSeveralThreadsGivesOneRegistry) {
  constexpr std::size_t threadCount = 8;
  // Both vectors have their full size before a thread starts, and each thread writes only its own
  // index, so the elements need no lock.
  std::vector<const UstIdNrValidatorRegistry*> seen(threadCount);
  std::vector<int> codes(threadCount);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < threadCount; ++i) {
    threads.emplace_back([&seen, &codes, i] {
      // The first number is valid and the second has a wrong check digit. The sum equals
      // WIDNRU_UNGUELTIG when the first check adds 0.
      codes[i] = UStIdNrVerifier::getInstance().check("DE123456788", nullptr) +
                 WIdNrUVerifier::getInstance().check("DE123456789-00001", nullptr);
      seen[i] = &UstIdNrValidatorRegistry::getInstance();
    });
  }
  // Joining makes the threads' writes visible to the comparisons below.
  for (std::thread& thread : threads) {
    thread.join();
  }
  for (std::size_t i = 0; i < threadCount; ++i) {
    EXPECT_EQ(seen[i], seen[0]);
    EXPECT_EQ(codes[i], WIDNRU_UNGUELTIG);
  }
}

}  // namespace
}  // namespace kelbonrules_54_0
