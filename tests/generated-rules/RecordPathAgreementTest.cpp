// The record paths against the text paths over many blocks: a validation run
// over the form's view, which keeps its field records with an index by
// interned name (the formal check finds each entry's record by the entry's
// interned path, the data store keeps its values per field slot, the rules
// read through identifiers that carry their interned names), against the
// same run over a view that keeps no records (everything found by text).
// Findings, every log line and every question to the log must agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "generated-rules/Meta_vimo_kamso_2026.hpp"
#include "generated-rules/R_vimo_kamso_2026.hpp"
#include "rules-runtime/api/ValidationCommand.hpp"
#include "rules-runtime/core/DatenImpl.hpp"
#include "rules-runtime/core/IMetaDataValidierung.hpp"
#include "rules-runtime/core/Kontrolldaten.hpp"
#include "rules-runtime/meta/MetaDataValidierungIntern.hpp"
#include "rules-runtime/meta/MetaDatenartVZApp.hpp"
#include "tests/generated-rules/RuleHarness.hpp"
#include "tests/support/RecordlessView.hpp"

namespace vimo_kamso_2026::testing {
namespace {

using kelbonrules_54_0::IMetaDataValidierung;
using kelbonrules_54_0::testing::advanceReturnWithManyHints;
using kelbonrules_54_0::testing::RecordingLogger;
using kelbonrules_54_0::testing::RecordlessView;
using kelbonrules_54_0::testing::validAdvanceReturn;
using kelbonrules_54_0::testing::validExtension;
using kelbonrules_54_0::testing::validSpecialAdvancePayment;

struct RunOutcome {
  std::vector<CopiedFinding> findings;
  std::vector<RecordingLogger::Line> lines;
  std::vector<std::string> questions;
  std::string failure;
};

// Addresses and times differ from run to run; nothing else may.
std::string withoutAddressesAndTimes(const std::string& text) {
  static const std::regex address("0x[0-9a-f]+");
  static const std::regex micros(": [0-9]+ microsec");
  return std::regex_replace(std::regex_replace(text, address, "0x"), micros, ": microsec");
}

RunOutcome runOver(IMetaDataValidierung& view, const FieldValues& values, std::int32_t regelart,
                   std::int32_t pruefmodus) {
  Meta_vimo_kamso_2026& meta = *Meta_vimo_kamso_2026::instance();
  R_vimo_kamso_2026 rules(meta);
  kelbonrules_54_0::testing::FakeDefdaten defdaten = kelbonrules_54_0::testing::oneStateDefdaten();
  kelbonrules_54_0::Kontrolldaten kontrolldaten;
  kontrolldaten.defdatenSteuernummer = &defdaten;
  kontrolldaten.pruefzeitpunkt = REFERENCE_TIME;
  kontrolldaten.regelart = regelart;
  kontrolldaten.pruefmodus = pruefmodus;
  RecordingLogger logger({"info", "debug", "trace", "warn", "error", "fatal"});
  kelbonrules_54_0::testing::CopyingErgebnis ergebnis;
  kelbonrules_54_0::ApplikationsBedRegistry conditions;
  kelbonrules_54_0::DatenImpl daten = kelbonrules_54_0::testing::datenOf(values);
  RunOutcome outcome;
  try {
    kelbonrules_54_0::ValidationCommand command(&rules, kontrolldaten, &view, &logger);
    command.execute(&daten, conditions, &ergebnis);
  } catch (const std::exception& error) {
    outcome.failure = error.what();
  }
  outcome.findings = ergebnis.findings;
  for (const auto& [level, text] : logger.lines) outcome.lines.emplace_back(level, withoutAddressesAndTimes(text));
  outcome.questions = logger.questions;
  return outcome;
}

// A pseudo-random change of a block, of the kinds the formal check and the
// rules tell apart: a value dropped, set to a number, zero, empty, padded,
// too long or of stray characters; an entry in another row, with wrong or
// too few indices or a Usb; an element the model lacks; a group given a
// value; an entry given twice with different values; a field given again
// under its unique name, so that two entries name one occurrence.
void mutate(FieldValues& values, std::mt19937& random, const IMetaDataValidierung& view) {
  if (values.empty()) return;
  const auto pick = [&random](std::size_t count) { return static_cast<std::size_t>(random() % count); };
  FieldValue& entry = values[pick(values.size())];
  // An entry under a unique name stays as it is.
  if (entry.path.empty() || entry.path.front() != '/') return;
  const std::size_t levels = static_cast<std::size_t>(std::count(entry.path.begin(), entry.path.end(), '/'));
  std::vector<int> indices(levels, 1);
  switch (pick(15)) {
    case 0:
      values.erase(values.begin() + static_cast<std::ptrdiff_t>(&entry - values.data()));
      return;
    case 1:
      entry.value = std::to_string(random() % 100000);
      return;
    case 2:
      entry.value = pick(2) == 0 ? "0" : "0.00";
      return;
    case 3:
      entry.value.clear();
      return;
    case 4:
      entry.value = pick(2) == 0 ? " " + entry.value : entry.value + "\t";
      return;
    case 5:
      entry.value = std::string(100, '9');
      return;
    case 6:
      entry.value = "x\x01y";
      return;
    case 7:
      indices.back() = 2 + static_cast<int>(pick(3));
      entry.indices = indices;
      return;
    case 8:
      indices[pick(indices.size())] = pick(2) == 0 ? 0 : 40;
      entry.indices = indices;
      return;
    case 9:
      indices.pop_back();
      entry.indices = indices;
      return;
    case 10:
      entry.usb = static_cast<int>(pick(3));
      return;
    case 11:
      values.push_back({entry.path.substr(0, entry.path.rfind('/')) + "/Unbekannt" + std::to_string(pick(3)), "1"});
      return;
    case 12:
      values.push_back({entry.path.substr(0, entry.path.rfind('/')), "Gruppe"});
      return;
    case 13: {
      FieldValue twice = entry;
      twice.value += "1";
      values.push_back(twice);
      return;
    }
    default: {
      if (!view.isFeld(entry.path)) return;
      FieldValue byName = entry;
      byName.path = view.getUniqueName(entry.path);
      byName.indices = indices;
      byName.value = "2" + entry.value;
      values.insert(values.begin() + static_cast<std::ptrdiff_t>(pick(values.size())), byName);
      return;
    }
  }
}

struct AgreementBlock {
  std::string name;
  FieldValues values;
};

void PrintTo(const AgreementBlock& block, std::ostream* out) { *out << block.name; }

std::vector<AgreementBlock> agreementBlocks() {
  const IMetaDataValidierung& view = Meta_vimo_kamso_2026::instance()->getModel().getValidierung();
  const std::vector<std::pair<std::string, FieldValues>> bases = {
      {"advance_return", validAdvanceReturn()},
      {"many_hints", advanceReturnWithManyHints()},
      {"all_sections", with(with(validAdvanceReturn(), validExtension()), validSpecialAdvancePayment())},
      {"extension", validExtension()},
      {"special_payment", validSpecialAdvancePayment()}};
  constexpr int kVariants = 40;
  std::mt19937 random(20260515);
  std::vector<AgreementBlock> blocks;
  for (const auto& [name, values] : bases) {
    blocks.push_back({name, values});
    for (int variant = 1; variant < kVariants; ++variant) {
      FieldValues changed = values;
      const int changes = 1 + static_cast<int>(random() % 5);
      for (int k = 0; k < changes; ++k) mutate(changed, random, view);
      blocks.push_back({name + "_" + std::to_string(variant), std::move(changed)});
    }
  }
  return blocks;
}

class RecordPathAgreementTest : public ::testing::TestWithParam<AgreementBlock> {};

TEST_P(RecordPathAgreementTest, RunsAsOverAViewWithoutRecords) {
  IMetaDataValidierung& indexed = Meta_vimo_kamso_2026::instance()->getModel().getValidierung();
  ASSERT_NE(indexed.fieldRecordIndex(), nullptr);
  RecordlessView byText(indexed);
  for (const auto& [regelart, pruefmodus] :
       {std::pair{kelbonrules_54_0::REGELART_ALLE, kelbonrules_54_0::PRUEFMODUS_FORMAL_UND_REGELN},
        std::pair{kelbonrules_54_0::REGELART_HINWEISE, kelbonrules_54_0::PRUEFMODUS_REGELN_OHNE_FORMALE_FEHLER}}) {
    SCOPED_TRACE(::testing::Message() << "regelart " << regelart);
    const RunOutcome expected = runOver(byText, GetParam().values, regelart, pruefmodus);
    const RunOutcome actual = runOver(indexed, GetParam().values, regelart, pruefmodus);
    EXPECT_EQ(actual.failure, expected.failure);
    EXPECT_EQ(actual.findings, expected.findings);
    EXPECT_EQ(actual.lines, expected.lines);
    EXPECT_EQ(actual.questions, expected.questions);
  }
}

INSTANTIATE_TEST_SUITE_P(Blocks, RecordPathAgreementTest, ::testing::ValuesIn(agreementBlocks()),
                         [](const ::testing::TestParamInfo<AgreementBlock>& test) { return test.param.name; });

}  // namespace
}  // namespace vimo_kamso_2026::testing
