#include "rules-runtime/formats/FormatDefinitionFactory.hpp"

#include <stdexcept>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "rules-runtime/formats/FormatDefinitionDatum.hpp"
#include "rules-runtime/formats/FormatDefinitionDatumBereich.hpp"
#include "rules-runtime/formats/FormatDefinitionJa.hpp"
#include "rules-runtime/formats/FormatDefinitionJaNein.hpp"
#include "rules-runtime/formats/FormatDefinitionString.hpp"
#include "rules-runtime/formats/FormatDefinitionVordefiniert.hpp"
#include "rules-runtime/formats/FormatDefinitionZahl.hpp"
#include "tests/support/FormatsTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

// A model without table cache that counts how often it was asked.
class ModelOhneTabellen : public ITableCacheProvider {
 public:
  const ITableCache& getTableCache() const override {
    // Counted before the throw, so that a test can still see the request after catching the
    // exception.
    ++asked;
    throw std::runtime_error("kein ITableCache");
  }
  // Mutable because the counter changes inside a const method.
  mutable int asked = 0;
};

// Each of these functions clears the whole record first and then fills only the member that
// belongs to its code. The values are given by position, so a change in the order of the record's
// members affects them.
FormatDefinitionDaten zahlRecord() {
  FormatDefinitionDaten daten{};
  daten.zahl = {true, true, false, false, 13, 0, 0, -1, 1, 14, 14, true, "", ""};
  return daten;
}

FormatDefinitionDaten stringRecord() {
  FormatDefinitionDaten daten{};
  daten.string = {-1, 30, 1, 30, "", "", false, false};
  return daten;
}

FormatDefinitionDaten datumRecord() {
  FormatDefinitionDaten daten{};
  daten.datum = {"yyyyMMdd", true, 0};
  return daten;
}

FormatDefinitionDaten datumBereichRecord() {
  FormatDefinitionDaten daten{};
  daten.datumBereich = {"dd.MM.yyyy", true, 0, "-", 0};
  return daten;
}

// The list carries no count; the null pointer at the end marks where it stops.
constexpr const char* kWerte[] = {"1", "2", nullptr};

FormatDefinitionDaten enumerationRecord() {
  FormatDefinitionDaten daten{};
  daten.enumeration = {"", kWerte, nullptr, nullptr, nullptr, ""};
  return daten;
}

FormatDefinitionDaten offeneEnumerationRecord() {
  FormatDefinitionDaten daten{};
  daten.offeneEnumeration = {10, kWerte};
  return daten;
}

// Holds only the names of a table and a column. The values come from the model's cache when the
// format is built.
FormatDefinitionDaten tabellenRecord() {
  FormatDefinitionDaten daten{};
  daten.tabellenEnumeration = {"", "Gruende", "Wert", nullptr};
  return daten;
}

FormatDefinitionDaten jaRecord() {
  FormatDefinitionDaten daten{};
  daten.ja = {"1"};
  return daten;
}

FormatDefinitionDaten vordefiniertRecord() {
  FormatDefinitionDaten daten{};
  daten.vordefiniert = {13, 13, "Steuernummer"};
  return daten;
}

FormatDefinitionDaten jaNeinRecord() {
  FormatDefinitionDaten daten{};
  daten.jaNein = {"J", "N"};
  return daten;
}

struct BuildCase {
  const char* name;
  std::int32_t typCode;
  FormatDefinitionDaten daten;
  // A reference, because type_info cannot be copied. The objects that typeid refers to live until
  // the program ends, so the rows may hold on to them.
  const std::type_info& type;
  std::int32_t formatTyp;
};

class FactoryBuildsTest : public ::testing::TestWithParam<BuildCase> {};

TEST_P(FactoryBuildsTest, BuildsTheFormatOfTheCodeWithoutAskingForTables) {
  const BuildCase& c = GetParam();
  const ModelOhneTabellen model;
  const auto format = createFormatDefinition(c.typCode, &c.daten, model);
  // Has to stop the test on failure, because the next lines dereference the pointer.
  ASSERT_NE(format, nullptr);
  // Applied to the dereferenced pointer, typeid yields the class of the object that was built and
  // not the declared base class.
  EXPECT_EQ(typeid(*format), c.type);
  EXPECT_EQ(format->getFormatTyp(), c.formatTyp);
  EXPECT_EQ(model.asked, 0);
}

// Both enumeration kinds without a table end up as a FormatDefinitionString and report STRING,
// just like plain text. The table enumeration is absent because the model used here throws when
// asked for its cache.
INSTANTIATE_TEST_SUITE_P(
    Codes, FactoryBuildsTest,
    ::testing::Values(
        BuildCase{"Zahl", formatTypCode::ZAHL, zahlRecord(), typeid(FormatDefinitionZahl), formatTyp::ZAHL},
        BuildCase{"String", formatTypCode::STRING, stringRecord(), typeid(FormatDefinitionString), formatTyp::STRING},
        BuildCase{"Datum", formatTypCode::DATUM, datumRecord(), typeid(FormatDefinitionDatum), formatTyp::DATUM},
        BuildCase{"DatumBereich", formatTypCode::DATUM_BEREICH, datumBereichRecord(),
                  typeid(FormatDefinitionDatumBereich), formatTyp::DATUM_BEREICH},
        BuildCase{"Ja", formatTypCode::JA, jaRecord(), typeid(FormatDefinitionJa), formatTyp::JA},
        BuildCase{"JaNein", formatTypCode::JA_NEIN, jaNeinRecord(), typeid(FormatDefinitionJaNein), formatTyp::JA_NEIN},
        BuildCase{"Vordefiniert", formatTypCode::VORDEFINIERT, vordefiniertRecord(),
                  typeid(FormatDefinitionVordefiniert), formatTyp::VORDEFINIERT},
        BuildCase{"Enumeration", formatTypCode::ENUMERATION, enumerationRecord(), typeid(FormatDefinitionString),
                  formatTyp::STRING},
        BuildCase{"OffeneEnumeration", formatTypCode::OFFENE_ENUMERATION, offeneEnumerationRecord(),
                  typeid(FormatDefinitionString), formatTyp::STRING}),
    [](const auto& test) { return std::string(test.param.name); });

// For a code without a format the record does not matter: even a null record gives a null result
// and no exception.
TEST(FactoryTest, AnswersNullForCodesWithoutFormat) {
  const ModelOhneTabellen model;
  const FormatDefinitionDaten daten = zahlRecord();
  for (const std::int32_t code : {-1, 10, 1000}) {
    EXPECT_EQ(createFormatDefinition(code, &daten, model), nullptr) << code;
    EXPECT_EQ(createFormatDefinition(code, nullptr, model), nullptr) << code;
  }
  EXPECT_EQ(model.asked, 0);
}

// A model whose generated code packed one table.
class ModelMitTabellen : public ITableCacheProvider {
 public:
  // The cache is built from the descriptors of tables_, which therefore has to be declared before
  // cache_: members are initialised in the order of their declaration.
  ModelMitTabellen() : cache_(tables_.add("Gruende", "Wert\n1\n2\n").descriptors()) {}
  const ITableCache& getTableCache() const override {
    ++asked;
    return cache_;
  }
  mutable int asked = 0;

 private:
  testing::PackedTables tables_;
  ITableCache cache_;
};

TEST(FactoryTest, TableEnumerationTakesTheModelsCache) {
  const ModelMitTabellen model;
  const FormatDefinitionDaten daten = tabellenRecord();
  const auto format = createFormatDefinition(formatTypCode::TABELLEN_ENUMERATION, &daten, model);
  ASSERT_NE(format, nullptr);
  EXPECT_EQ(model.asked, 1);
  EXPECT_EQ(format->getFormatTyp(), formatTyp::STRING);
  // The record holds only names, so the values 1 and 2 can only stem from the table's two rows.
  EXPECT_EQ(testing::describe(format->getWert("EnumerationWerte")), "[1, 2]");
}

// The model's exception passes through the factory. The counter shows that the failure came from
// the request for the cache.
TEST(FactoryTest, TableEnumerationFailsWithoutCache) {
  const ModelOhneTabellen model;
  const FormatDefinitionDaten daten = tabellenRecord();
  EXPECT_THROW(createFormatDefinition(formatTypCode::TABELLEN_ENUMERATION, &daten, model), std::runtime_error);
  EXPECT_EQ(model.asked, 1);
}

// For a code that has a format, a null record is an error and not a null result.
TEST(FactoryTest, RefusesAMissingRecordForACodeWithFormat) {
  const ModelOhneTabellen model;
  EXPECT_THROW(createFormatDefinition(formatTypCode::ZAHL, nullptr, model), std::invalid_argument);
}

}  // namespace
}  // namespace kelbonrules_54_0
