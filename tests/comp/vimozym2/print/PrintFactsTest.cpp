// The print facts read once: they answer as the model does, and the print
// data answer and log alike with and without them.
#include "comp/vimozym2/print/PrintFacts.hpp"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "comp/vimozym2/print/PrintDaten.hpp"
#include "comp/vimozym2/print/detail/PrintMeta.hpp"
#include "generated-rules/Meta_vimo_kamso_2026.hpp"
#include "host/print/DataSetServiceViMoDataImpl.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"
#include "rules-runtime/core/MetaKeys.hpp"
#include "tests/support/LoggingFixture.hpp"
#include "tests/support/PrintDatenTesting.hpp"

namespace vimo::zym2 {
namespace {

using FieldKeys = kelbonrules_54_0::MetaFeldKeys;
using kelbonrules_54_0::testing::FakeMetaModel;

const kelbonrules_54_0::IMetaDatenartVZApp& formModel() { return *vimo_kamso_2026::Meta_vimo_kamso_2026::instance(); }

std::set<std::string> formTexts() {
  return vimo_kamso_2026::Meta_vimo_kamso_2026::instance()->getModel().getLookupTexts();
}

// Index lists around the limits of each level: 0, 1, 2, the maximum and one
// past it, every level combined with the others at 1.
std::vector<std::vector<int>> indexProbes(const std::vector<long>& maxIndices) {
  std::vector<std::vector<int>> probes{{}, std::vector<int>(maxIndices.size(), 1)};
  for (std::size_t level = 0; level < maxIndices.size(); ++level) {
    for (const long index : {0L, 2L, maxIndices[level], maxIndices[level] + 1}) {
      std::vector<int> indices(maxIndices.size(), 1);
      indices[level] = static_cast<int>(index);
      probes.push_back(indices);
    }
  }
  probes.push_back(std::vector<int>(maxIndices.size() + 1, 1));
  return probes;
}

TEST(PrintFactsForm, EveryTextOfTheFormsModelAnswersAsTheModel) {
  const PrintFactsTable table(formModel(), formTexts());
  std::size_t withTable = 0;
  std::size_t hits = 0;
  for (const std::string& text : formTexts()) {
    SCOPED_TRACE(text);
    const FieldPrintFacts* facts = table.find(text);
    ASSERT_NE(facts, nullptr);
    const kelbonrules_54_0::IMetaFeld* field = detail::findMetaFeld(formModel(), text);
    ASSERT_EQ(facts->field, field);
    if (field == nullptr) continue;
    EXPECT_TRUE(facts->formatRead && facts->feldtypRead && facts->sonderdruckRead && facts->nachkommastellenRead);
    EXPECT_EQ(facts->format, detail::textProperty(*field, FieldKeys::KEY_Format));
    EXPECT_EQ(facts->feldtyp, detail::textProperty(*field, FieldKeys::KEY_Feldtyp));
    EXPECT_EQ(facts->sonderdruck, detail::textProperty(*field, FieldKeys::KEY_Sonderdruck));
    EXPECT_EQ(facts->nachkommastellen, detail::intProperty(*field, FieldKeys::KEY_Nachkommastellen));
    // The form's fields have no reference index fields: all their rules
    // are read.
    ASSERT_TRUE(facts->sbKz.has_value());
    const SbKzRules& rules = *facts->sbKz;
    if (rules.table == nullptr) continue;
    ++withTable;
    // One key's room for every probe, as the print data keep it.
    std::vector<long> key;
    for (const std::vector<int>& indices : indexProbes(rules.maxIndices)) {
      const std::vector<long> longIndices(indices.begin(), indices.end());
      for (const std::string& referenzWert : {std::string(), std::string("1")}) {
        const auto* answer = sbKzOf(rules, indices, referenzWert, key);
        EXPECT_EQ(answer != nullptr ? answer->first : "", field->getSbKzSachbereich(longIndices, referenzWert));
        EXPECT_EQ(answer != nullptr ? answer->second : "", field->getSbKzKennzahl(longIndices, referenzWert));
        if (answer != nullptr) ++hits;
      }
    }
  }
  // The probes reach fields with Kennzahl tables and occurrences that have
  // a Kennzahl.
  EXPECT_GT(withTable, 10u);
  EXPECT_GT(hits, 10u);
}

TEST(PrintFactsForm, ATextWhoseLookupFindsNothingIsKeptAsUnknown) {
  const PrintFactsTable table(formModel(), {"/Nirgends/Feld"});
  ASSERT_NE(table.find("/Nirgends/Feld"), nullptr);
  EXPECT_EQ(table.find("/Nirgends/Feld")->field, nullptr);
  EXPECT_EQ(table.find("/Anderes"), nullptr);
}

// A field the print data call known answers every property getter without
// a log line, with the table and without; the form's fields are all known,
// names the model lacks and fields of another kind of model are not.
class PrintFactsKnownTest : public testing::LoggingTest {};

TEST_F(PrintFactsKnownTest, EveryFieldOfTheFormIsKnownAndAnswersWithoutALogLine) {
  const testing::ModelValidator validator(formModel());
  const PrintFactsTable table(formModel(), formTexts());
  for (const PrintFactsTable* facts : {static_cast<const PrintFactsTable*>(nullptr), &table}) {
    ZYMDaten block("/Nutzdaten");
    const PrintDaten printDaten(block, 0, 1, &validator, nullptr, "a.pdf", nullptr, facts);
    std::size_t known = 0;
    for (const std::string& text : formTexts()) {
      if (text.empty() || text.front() != '/' || detail::findMetaFeld(formModel(), text) == nullptr) continue;
      SCOPED_TRACE(text);
      logWithThreshold(0);
      ASSERT_TRUE(printDaten.isFieldKnown(text));
      ++known;
      const ZYMIdentifier occurrence(text, IndexPerLevel::yes);
      static_cast<void>(printDaten.getFormat(&occurrence) + printDaten.getFeldtyp(&occurrence) +
                        printDaten.getSonderdruck(&occurrence) + printDaten.getSachbereich(&occurrence) +
                        printDaten.getKennzahl(&occurrence) + printDaten.getReferenzId(&occurrence));
      static_cast<void>(printDaten.getNachkommastellen(&occurrence));
      EXPECT_TRUE(texts().empty());
    }
    EXPECT_GT(known, 50u);
    logWithThreshold(0);
    EXPECT_FALSE(printDaten.isFieldKnown("/Anmeldungssteuern/Nirgends"));
    EXPECT_FALSE(printDaten.isFieldKnown("x"));
    EXPECT_TRUE(texts().empty());
  }
  FakeMetaModel fake;
  fake.fieldProperty("/A/G/Betrag", FieldKeys::KEY_Feldtyp, std::string("Zahl"));
  const testing::ModelValidator fakeValidator(fake);
  ZYMDaten block("/Nutzdaten");
  const PrintDaten printDaten(block, 0, 1, &fakeValidator, nullptr, "a.pdf", nullptr);
  EXPECT_FALSE(printDaten.isFieldKnown("/A/G/Betrag"));
}

// The print data over a fake model with one known field, with the facts of
// a table, of a table of another model, and without.
class PrintFactsDatenTest : public testing::LoggingTest {
 protected:
  PrintFactsDatenTest() {
    model_.fieldProperty(kKnown, FieldKeys::KEY_Feldtyp, std::string("Zahl"))
        .fieldProperty(kKnown, FieldKeys::KEY_Format, std::string("JJJJ"))
        .fieldProperty(kKnown, FieldKeys::KEY_Nachkommastellen, 2)
        .sbKz(kKnown, "", "SB", "KZ");
    testing::fill(block_, {{kKnown, {1, 1}, "12"}, {kUnknown, {1, 1}, "34"}});
  }

  // Every answer of the print data for the two fields and the log lines they
  // wrote, in order.
  std::vector<std::string> answers(const PrintFactsTable* facts) {
    logWithThreshold(0);
    const PrintDaten printDaten(block_, 0, 1, &validator_, nullptr, "a.pdf", nullptr, facts);
    std::vector<std::string> out;
    for (const std::string& path : {kKnown, kUnknown}) {
      const ZYMIdentifier occurrence(path, std::vector<int>{1, 1});
      out.push_back(printDaten.getFormat(&occurrence) + "|" + printDaten.getFeldtyp(&occurrence) + "|" +
                    printDaten.getSonderdruck(&occurrence) + "|" +
                    std::to_string(printDaten.getNachkommastellen(&occurrence)) + "|" +
                    printDaten.getSachbereich(&occurrence) + "|" + printDaten.getKennzahl(&occurrence) + "|" +
                    printDaten.getOberflaechenwert(path, "7"));
    }
    for (const std::string& text : texts()) out.push_back(text);
    return out;
  }

  const std::string kKnown = "/A/G/Betrag";
  const std::string kUnknown = "/A/G/Fremd";
  FakeMetaModel model_;
  testing::ModelValidator validator_{model_};
  ZYMDaten block_{"/Nutzdaten"};
};

TEST_F(PrintFactsDatenTest, AnswersAndLogLinesAreTheSameWithAndWithoutTheTable) {
  const std::vector<std::string> without = answers(nullptr);
  ASSERT_GE(without.size(), 2u);
  EXPECT_EQ(without[0], "JJJJ|Zahl||2|SB|KZ|7");
  EXPECT_EQ(without[1], "|||0|||7");
  // Each property of the unknown field is logged.
  EXPECT_EQ(std::count(without.begin(), without.end(), "Meta-Informationen zum Feld /A/G/Fremd nicht gefunden"), 7);

  const PrintFactsTable table(model_, {kKnown, kUnknown});
  EXPECT_EQ(answers(&table), without);
  // A table of another model is not used.
  FakeMetaModel other;
  const PrintFactsTable foreign(other, {kKnown, kUnknown});
  EXPECT_EQ(answers(&foreign), without);
}

// The value-only lookup of the data-set service finds what the field lookup
// finds and leaves the same log lines.
TEST_F(PrintFactsDatenTest, TheValueLookupFindsAndLogsAsTheFieldLookup) {
  const PrintFactsTable table(model_, {kKnown, kUnknown});
  for (const PrintFactsTable* facts : {static_cast<const PrintFactsTable*>(nullptr), &table}) {
    for (const std::string& path : {kKnown, kUnknown, std::string("/A/G/Fehlt"), std::string("ohneSchraegstrich")}) {
      SCOPED_TRACE(path);
      PrintDaten printDaten(block_, 0, 1, &validator_, nullptr, "a.pdf", nullptr, facts);
      const print2::DataSetServiceViMoDataImpl service(&printDaten);
      logWithThreshold(0);
      print2::BaseIntrusivePtr<print2::DataField> field;
      const bool found = service.findDataField(path, field);
      const std::vector<std::string> fieldLines = texts();
      logWithThreshold(0);
      std::string value = "unberuehrt";
      EXPECT_EQ(service.findDataFieldValue(path, value), found);
      EXPECT_EQ(value, found ? field->getWert() : "unberuehrt");
      EXPECT_EQ(texts(), fieldLines);
    }
  }
}

}  // namespace
}  // namespace vimo::zym2
