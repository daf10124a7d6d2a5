#include "rules-runtime/formats/FormatDefinitionFactory.hpp"

#include <stdexcept>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "rules-runtime/formats/FormatDefinitionZahl.hpp"

namespace kelbonrules_54_0 {
namespace {

// A model without table cache that counts how often it was asked.
class ModelOhneTabellen : public ITableCacheProvider {
 public:
  const ITableCache& getTableCache() const override {
    ++asked;
    throw std::runtime_error("kein ITableCache");
  }
  mutable int asked = 0;
};

FormatDefinitionDaten zahlRecord() {
  FormatDefinitionDaten daten{};
  daten.zahl = {true, true, false, false, 13, 0, 0, -1, 1, 14, 14, true, "", ""};
  return daten;
}

struct BuildCase {
  const char* name;
  std::int32_t typCode;
  FormatDefinitionDaten daten;
  const std::type_info& type;
  std::int32_t formatTyp;
};

class FactoryBuildsTest : public ::testing::TestWithParam<BuildCase> {};

TEST_P(FactoryBuildsTest, BuildsTheFormatOfTheCodeWithoutAskingForTables) {
  const BuildCase& c = GetParam();
  const ModelOhneTabellen model;
  const auto format = createFormatDefinition(c.typCode, &c.daten, model);
  ASSERT_NE(format, nullptr);
  EXPECT_EQ(typeid(*format), c.type);
  EXPECT_EQ(format->getFormatTyp(), c.formatTyp);
  EXPECT_EQ(model.asked, 0);
}

INSTANTIATE_TEST_SUITE_P(Codes, FactoryBuildsTest,
                         ::testing::Values(BuildCase{"Zahl", formatTypCode::ZAHL, zahlRecord(),
                                                     typeid(FormatDefinitionZahl), formatTyp::ZAHL}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FactoryTest, AnswersNullForCodesWithoutFormat) {
  const ModelOhneTabellen model;
  const FormatDefinitionDaten daten = zahlRecord();
  for (const std::int32_t code : {-1, 10, 1000}) {
    EXPECT_EQ(createFormatDefinition(code, &daten, model), nullptr) << code;
    EXPECT_EQ(createFormatDefinition(code, nullptr, model), nullptr) << code;
  }
  EXPECT_EQ(model.asked, 0);
}

TEST(FactoryTest, RefusesAMissingRecordForACodeWithFormat) {
  const ModelOhneTabellen model;
  EXPECT_THROW(createFormatDefinition(formatTypCode::ZAHL, nullptr, model), std::invalid_argument);
}

}  // namespace
}  // namespace kelbonrules_54_0
