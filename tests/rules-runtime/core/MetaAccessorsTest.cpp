/*
 * Checks the free functions that read one fixed key of a metadata entity and cast the boost::any
 * found there to a concrete type. A table of function pointers sends the text accessors through
 * the same two tests, while the flags have tests of their own. Two failures are kept apart: an
 * accepted key with no value or a value of another type ends in boost::bad_any_cast, a key the
 * entity does not accept in SchluesselNichtDefiniertException.
 */
#include "rules-runtime/core/MetaAccessors.hpp"

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <boost/any.hpp>
#include <gtest/gtest.h>

#include "rules-runtime/core/IMetaFeld.hpp"
#include "rules-runtime/core/MetaEntity.hpp"
#include "rules-runtime/core/MetaKeys.hpp"
#include "rules-runtime/core/SchluesselNichtDefiniertException.hpp"

namespace kelbonrules_54_0 {
namespace {

// A field that answers its keys from a MetaEntity and nothing else.
class EntityFeld : public IMetaFeld {
 public:
  const std::set<std::string>& getKeys() const override { return entity.getKeys(); }
  const std::string& getName() const override { return entity.getName(); }
  const boost::any& getWert(const std::string& key) const override { return entity.getWert(key); }
  const std::string& getSbKzKennzahl(const std::vector<long>&, const std::string&) const override {
    return EMPTY_REFERENZWERT;
  }
  // Drops the parameters, so a query with parameters gets the same answer as a plain one.
  boost::any getWertParams(const std::string& key, const std::vector<boost::any>&) const override {
    return getWert(key);
  }
  const std::string& getSbKzSachbereich(const std::vector<long>&, const std::string&) const override {
    return EMPTY_REFERENZWERT;
  }
  std::string convert(const std::string& value, const DarstellungsInformation*, bool,
                      const IDefdatenSteuernummer*) const override {
    return value;
  }

  // Public so that a test can set values on it directly. It accepts the field keys and starts
  // without a value for them.
  MetaEntity entity{MetaFeldKeys::ACCEPTED};
};

struct TextAccessorCase {
  const char* name;
  std::string (*accessor)(const IMetaEntity&);
  std::string_view key;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the label of a failing
// case instead of the bytes of the struct.
void PrintTo(const TextAccessorCase& c, std::ostream* out) { *out << c.name; }

class TextAccessorTest : public ::testing::TestWithParam<TextAccessorCase> {
 protected:
  // Built anew for each test, so no value set by one case is seen by the next.
  MetaEntity model_{MetaDatenartVZAppKeys::ACCEPTED};
};

TEST_P(TextAccessorTest, ReadsACopyOfItsOwnKey) {
  const TextAccessorCase& c = GetParam();
  // The text carries the label, for example wert-DVLNamespace, so an accessor that reads a
  // different key cannot match by chance.
  model_.setWert(std::string(c.key), std::string("wert-") + c.name);
  // A neighbouring key must not be read instead.
  model_.setWert("Datenart", std::string("Kamso"));
  EXPECT_EQ(c.accessor(model_), std::string("wert-") + c.name);
}

TEST_P(TextAccessorTest, MissingOrOtherTypedValueThrowsBadCast) {
  const TextAccessorCase& c = GetParam();
  // The key is accepted but unset; the cast fails on the empty value.
  EXPECT_THROW(c.accessor(model_), boost::bad_any_cast);
  model_.setWert(std::string(c.key), "literal");  // a const char*, not a std::string
  EXPECT_THROW(c.accessor(model_), boost::bad_any_cast);
}

// The first text is only a label. In the last two rows it lacks the qXML prefix that the key
// itself carries.
INSTANTIATE_TEST_SUITE_P(
    ModelTexts, TextAccessorTest,
    ::testing::Values(TextAccessorCase{"AnhaengeNamespace", &getAnhaengeNamespace, "AnhaengeNamespace"},
                      TextAccessorCase{"AnhaengeVersion", &getAnhaengeVersion, "AnhaengeVersion"},
                      TextAccessorCase{"DVLNamespace", &getDVLNamespace, "DVLNamespace"},
                      TextAccessorCase{"RootElementName", &getQXMLRootElementName, "qXMLRootElementName"},
                      TextAccessorCase{"SchemaSpecificationVersion", &getQXMLSchemaSpecificationVersion,
                                       "qXMLSchemaSpecificationVersion"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(FlagAccessorTest, ModelRootFlagIsReadAsBoolOnly) {
  MetaEntity model(MetaDatenartVZAppKeys::ACCEPTED);
  EXPECT_THROW(isQXMLRootGroupLevelAsRoot(model), boost::bad_any_cast);
  // A cast out of boost::any needs the exact stored type, so the int 1 is not taken as true.
  model.setWert("qXMLRootGroupLevelAsRoot", 1);
  EXPECT_THROW(isQXMLRootGroupLevelAsRoot(model), boost::bad_any_cast);
  model.setWert("qXMLRootGroupLevelAsRoot", true);
  EXPECT_TRUE(isQXMLRootGroupLevelAsRoot(model));
}

TEST(FlagAccessorTest, TransientFieldIsReadFromTheField) {
  EntityFeld field;
  EXPECT_THROW(isTransientField(field), boost::bad_any_cast);
  // False is stored explicitly because an unset flag throws and does not count as false.
  field.entity.setWert("TransientField", false);
  EXPECT_FALSE(isTransientField(field));
  field.entity.setWert("TransientField", true);
  EXPECT_TRUE(isTransientField(field));
}

TEST(FlagAccessorTest, AccessorOnAnEntityOfAnotherKindThrowsUnknownKey) {
  // A container accepts no "qXMLRootElementName".
  const MetaEntity container(MetaContainerKeys::ACCEPTED);
  // The entity refuses the key before there is a value to cast, hence this exception and not
  // bad_any_cast.
  EXPECT_THROW(getQXMLRootElementName(container), SchluesselNichtDefiniertException);
}

}  // namespace
}  // namespace kelbonrules_54_0
