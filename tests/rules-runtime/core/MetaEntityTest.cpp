/*
 * Checks a metadata entity as a store of boost::any values over a fixed list of accepted keys. The
 * fixture holds an entity built from a small key table; the parameterised part builds its own and
 * looks up single entries of an annotation map stored under one of the keys. The key list
 * separates two kinds of absence: a known key without a value answers with an empty value, an
 * unknown key throws. Values keep the type they were stored with, so a reader has to ask for
 * precisely that type.
 */
#include "rules-runtime/core/MetaEntity.hpp"

#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <boost/any.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules-runtime/core/SchluesselNichtDefiniertException.hpp"

namespace kelbonrules_54_0 {
namespace {

using Annotations = std::map<std::string, std::string>;

// "Name" twice: the entity accepts it once.
constexpr std::array<std::string_view, 4> TEST_KEYS = {"Name", "MaxZeile", "Annotation", "Name"};

class MetaEntityTest : public ::testing::Test {
 protected:
  MetaEntity entity_{TEST_KEYS};
};

TEST_F(MetaEntityTest, AcceptsEachListedKeyOnceAndNamesItself) {
  // The keys come back as a sorted set, not in table order: the four table entries give three
  // keys.
  EXPECT_THAT(entity_.getKeys(), ::testing::ElementsAre("Annotation", "MaxZeile", "Name"));
  // Nothing is set under the key Name at this point.
  EXPECT_EQ(entity_.getName(), "MetaEntity");
}

TEST_F(MetaEntityTest, AcceptedUnsetKeyAnswersTheSharedEmptyValue) {
  const boost::any& value = entity_.getWert("MaxZeile");
  EXPECT_TRUE(value.empty());
  // The address is compared and not just the emptiness: an unset key answers with the one shared
  // object, not with an empty value of its own.
  EXPECT_EQ(&value, &emptyMetaValue());
  EXPECT_THROW(boost::any_cast<long>(value), boost::bad_any_cast);
}

TEST_F(MetaEntityTest, SecondSetReplacesTheFirst) {
  entity_.setWert("Name", std::string("Kz09"));
  entity_.setWert("Name", std::string("Kz10"));
  EXPECT_EQ(boost::any_cast<std::string>(entity_.getWert("Name")), "Kz10");
}

TEST_F(MetaEntityTest, StoredTypeIsKeptExactlyLongIsNotInt) {
  entity_.setWert("MaxZeile", 7L);
  EXPECT_EQ(boost::any_cast<long>(entity_.getWert("MaxZeile")), 7L);
  // The 7 would fit an int, but boost::any_cast does no numeric conversion.
  EXPECT_THROW(boost::any_cast<int>(entity_.getWert("MaxZeile")), boost::bad_any_cast);
}

TEST_F(MetaEntityTest, UnacceptedKeyThrowsNamingKeyAndEntity) {
  // Runs one access and checks the message, the key and the entity pointer of the exception. The
  // parameter is generic because each lambda passed in has its own type.
  const auto expectUnknown = [this](auto access) {
    try {
      access();
      ADD_FAILURE() << "no exception";
    } catch (const SchluesselNichtDefiniertException& e) {
      EXPECT_STREQ(e.what(), "Unbekannter Schluessel 'Unbekannt' beim Zugriff auf die Metadatenschnittstelle.");
      EXPECT_EQ(e.getKey(), "Unbekannt");
      EXPECT_EQ(e.getEntity(), &entity_);
      // Copies keep what the handler needs.
      const SchluesselNichtDefiniertException copy(e);
      EXPECT_EQ(copy.getKey(), "Unbekannt");
      EXPECT_EQ(copy.getEntity(), &entity_);
      EXPECT_STREQ(copy.what(), e.what());
    }
  };
  expectUnknown([this] { entity_.getWert("Unbekannt"); });
  expectUnknown([this] { entity_.setWert("Unbekannt", 1); });
  // One std::string is a valid parameter list, so the key is the only thing wrong with this call.
  expectUnknown([this] { entity_.getAnnotation("Unbekannt", {std::string("a")}); });
  // Keys differ by case: "name" is not "Name".
  EXPECT_THROW(entity_.getWert("name"), SchluesselNichtDefiniertException);
  // The refused setWert must not have added its key, so the three keys from the table remain.
  EXPECT_THAT(entity_.getKeys(), ::testing::SizeIs(3));
}

// One getAnnotation call with what is stored and what must come out. If expectedError is set,
// expectedText is not looked at.
struct AnnotationCase {
  const char* name;
  boost::any stored;  // under "Annotation"; empty: nothing stored
  std::vector<boost::any> params;
  std::optional<std::string> expectedText;  // nullopt: empty result
  const char* expectedError = nullptr;      // std::runtime_error text
};

void PrintTo(const AnnotationCase& c, std::ostream* out) { *out << c.name; }

constexpr const char* WRONG_COUNT = "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein";
constexpr const char* WRONG_TYPE = "Falscher Datentyp fuer Parameter (erwartet: std::string als Annotation key).";

class AnnotationTest : public ::testing::TestWithParam<AnnotationCase> {};

TEST_P(AnnotationTest, LooksUpOneAnnotation) {
  const AnnotationCase& c = GetParam();
  MetaEntity entity(TEST_KEYS);
  // Leaves the key untouched for an empty value, so that the lookup meets a key that was never
  // set.
  if (!c.stored.empty()) {
    entity.setWert("Annotation", c.stored);
  }
  if (c.expectedError != nullptr) {
    try {
      entity.getAnnotation("Annotation", c.params);
      FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.expectedError);
    }
    return;
  }
  const boost::any result = entity.getAnnotation("Annotation", c.params);
  if (c.expectedText) {
    // Stops the test here, as the cast in the next step would throw on an empty result. It also
    // tells an annotation with an empty text from a missing one.
    ASSERT_FALSE(result.empty());
    EXPECT_EQ(boost::any_cast<std::string>(result), *c.expectedText);
  } else {
    EXPECT_TRUE(result.empty());
  }
}

// The empty text under "leer" is there to be found: its lookup must give an empty string, not an
// empty result.
const Annotations SOME = {{"aktiv", "ja"}, {"leer", ""}};

// Only the parameters can cause an error here. A missing key, a missing map and a stored
// std::string in place of the map all give an empty result.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnnotationTest,
    ::testing::Values(
        AnnotationCase{"PresentKey", SOME, {std::string("aktiv")}, "ja"},
        AnnotationCase{"PresentWithEmptyText", SOME, {std::string("leer")}, ""},
        AnnotationCase{"AbsentKey", SOME, {std::string("fehlt")}, std::nullopt},
        AnnotationCase{"NothingStored", {}, {std::string("aktiv")}, std::nullopt},
        AnnotationCase{"StoredValueIsNoMap", std::string("aktiv"), {std::string("aktiv")}, std::nullopt},
        AnnotationCase{"NoParameter", SOME, {}, std::nullopt, WRONG_COUNT},
        AnnotationCase{"TwoParameters", SOME, {std::string("aktiv"), std::string("leer")}, std::nullopt, WRONG_COUNT},
        AnnotationCase{"NumberParameter", SOME, {42}, std::nullopt, WRONG_TYPE},
        // A literal stored in boost::any is a const char*, not a std::string.
        AnnotationCase{"CharPointerParameter", SOME, {"aktiv"}, std::nullopt, WRONG_TYPE},
        // The parameters are checked before the stored value is looked at.
        AnnotationCase{"WrongCountWithoutAnnotations", {}, {}, std::nullopt, WRONG_COUNT}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace kelbonrules_54_0
