#include "rules-runtime/values/ErrorCatalogJson.hpp"

#include <set>
#include <sstream>
#include <string>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

#include "rules-runtime/values/ErrorKeys.hpp"

namespace kelbonrules_54_0 {
namespace {

using boost::property_tree::ptree;

class ErrorCatalogJsonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    text_ = buildErrorCatalogJson();
    std::istringstream in(text_);
    boost::property_tree::read_json(in, catalogue_);
  }

  std::string text_;
  ptree catalogue_;
};

TEST_F(ErrorCatalogJsonTest, HoldsTheStatedCounts) {
  EXPECT_EQ(text_.front(), '\n');
  const ptree& entries = catalogue_.get_child("formalErrors");
  EXPECT_EQ(entries.size(), 164u);
  std::multiset<int> runtimeIds;
  int feldtypEntries = 0;
  int documentation = 0;
  for (const auto& [unused, entry] : entries) {
    const auto runtimeId = entry.get_optional<int>("runtimeFormalError");
    const auto feldtypId = entry.get_optional<int>("feldTypVordefiniertFehlerId");
    EXPECT_FALSE(runtimeId && feldtypId);
    if (runtimeId) runtimeIds.insert(*runtimeId);
    if (feldtypId) ++feldtypEntries;
    if (!runtimeId && !feldtypId) ++documentation;
    for (const char* member : {"fieldtype", "errorKey", "description", "errorText"}) {
      EXPECT_TRUE(entry.get_child_optional(member)) << member;
    }
  }
  EXPECT_EQ(runtimeIds.size(), 97u);
  for (int id = 1; id <= 97; ++id) EXPECT_EQ(runtimeIds.count(id), 1u) << id;
  EXPECT_EQ(feldtypEntries, 35);
  EXPECT_EQ(documentation, 32);
  EXPECT_EQ(catalogue_.get_child("parameters").size(), 28u);
}

TEST_F(ErrorCatalogJsonTest, KeysAreTheRuntimeErrorKeys) {
  std::set<std::string> known;
#define KELBONRULES_KNOW_ERROR_KEY(key) known.insert(errorkeys::key);
  KELBONRULES_ERROR_KEYS(KELBONRULES_KNOW_ERROR_KEY)
#undef KELBONRULES_KNOW_ERROR_KEY
  // Keys of the engine's own findings, not formal-check keys.
  const std::set<std::string> engineKeys{"mandatoryField", "uniqueIndex", "solitaryIndex"};
  for (const auto& [unused, entry] : catalogue_.get_child("formalErrors")) {
    const auto key = entry.get<std::string>("errorKey");
    EXPECT_NE(key, errorkeys::formalePruefung);
    if (key.empty() || engineKeys.count(key) != 0) continue;
    EXPECT_EQ(known.count(key), 1u) << key;
  }
}

TEST_F(ErrorCatalogJsonTest, EntriesKeepTheirTextsAndFieldTypes) {
  const ptree& first = catalogue_.get_child("formalErrors").front().second;
  EXPECT_EQ(first.get<int>("runtimeFormalError"), 1);
  EXPECT_EQ(first.get<std::string>("fieldtype"), "Zahl");
  EXPECT_EQ(first.get<std::string>("errorText"),
            "Das Feld '$<FeldSchluessel>$' darf nur einen ganzzahligen Wert enthalten.");
  const ptree& last = catalogue_.get_child("parameters").back().second;
  EXPECT_EQ(last.get<std::string>("name"), "<DezimalTrennerFalsch>");
  EXPECT_EQ(last.get<std::string>("replacement"), "Zeichen, das den nicht verwendeten Dezimaltrenner bezeichnet.");
  // Entries of no particular field type carry null.
  EXPECT_NE(text_.find("\"fieldtype\": null"), std::string::npos);
}

}  // namespace
}  // namespace kelbonrules_54_0
