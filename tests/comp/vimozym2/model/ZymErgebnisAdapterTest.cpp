// The result adapter: which findings reach the host's sink and are counted,
// and how each entry's eleven fields are filled from the occurrence, the
// block and the model.
#include "comp/vimozym2/model/ZymErgebnisAdapter.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "comp/vimozym2/model/ZYMErklDaten.hpp"
#include "comp/vimozym2/model/ZYMIdentifier.hpp"
#include "host/HostErgebnis.hpp"
#include "host/HostRequest.hpp"
#include "tests/support/FakeMetaModel.hpp"
#include "tests/support/Zym2Testing.hpp"

namespace vimo::zym2 {
namespace {

using kamso::host::HostErgebnisEintrag;
using kelbonrules_54_0::MetaFeldKeys;
using kelbonrules_54_0::testing::FakeMetaModel;
using kelbonrules_54_0::testing::FakeModelSettings;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using testing::PlainIdentifier;

// Three levels deep, so the adapter has two groups to search for index fields.
const std::string kField = "/G1/G2/F";

// F inside G2 inside G1; G1 has the index field K, G2 the index field L
// without value, which answers its "SValue" when it has one.
FakeMetaModel model(bool q77dv) {
  FakeModelSettings settings;
  // This switch decides whether an entry names its field by the indexed path or by the last
  // element alone.
  settings.q77dv = q77dv;
  FakeMetaModel meta(settings);
  meta.field(kField).indexField("/G1/K").indexField("/G1/G2/L");
  return meta;
}

class ZymErgebnisAdapterTest : public ::testing::Test {
 protected:
  ZymErgebnisAdapterTest() {
    block.setTicket("T1");
    // Gives K a value for the second G1 and for no other. Members are initialised before this body
    // runs, so kAtSecondG1 and block can be used.
    block.addWert(&kAtSecondG1, "x");
  }

  // Tests change parameters and meta first and call this afterwards, so the adapter starts with
  // the final settings.
  ZymErgebnisAdapter adapter(const ZYMDaten& daten) { return ZymErgebnisAdapter(parameters, daten, meta, sink); }
  ZymErgebnisAdapter adapter() { return adapter(block); }

  // K of the second G1.
  const ZYMIdentifier kAtSecondG1{"/G1/K", {2, 1}};
  FakeMetaModel meta = model(true);
  kamso::host::HostParameters parameters;
  kamso::host::HostErgebnis sink;
  // A plain payload block, which has no private Kennnummern; tests about those pass a declaration
  // block to adapter.
  ZYMDaten block{"/p"};
};

enum class Operation { fehler, fehlerZusatz, fehlerEintrag, hinweis, hinweisZusatz };

struct CountCase {
  std::string name;
  Operation operation;
  std::string key;
  bool testCase;
  // False means the finding is dropped: it is neither in the sink nor in a counter.
  bool reported;
};

void PrintTo(const CountCase& c, std::ostream* out) { *out << c.name; }

// WithParamInterface adds just the parameter. TestWithParam would bring in ::testing::Test a
// second time beside the fixture's own.
class ZymErgebnisAdapterCountTest : public ZymErgebnisAdapterTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ZymErgebnisAdapterCountTest, ReportsAndCountsOrDropsTheFinding) {
  const CountCase& c = GetParam();
  parameters.testCase = c.testCase;
  ZymErgebnisAdapter result = adapter();
  const PlainIdentifier occurrence(kField, {1, 1, 1});
  // Used by fehlerEintrag alone, which takes a finished entry; the other operations let the
  // adapter build it.
  HostErgebnisEintrag filled;
  filled.key = c.key;
  switch (c.operation) {
    case Operation::fehler:
      result.addFehler("formalePruefung", c.key, &occurrence, "Text");
      break;
    case Operation::fehlerZusatz:
      result.addFehler("R1", c.key, &occurrence, "zusatz", "Text");
      break;
    case Operation::fehlerEintrag:
      result.addFehlerEintrag(filled);
      break;
    case Operation::hinweis:
      result.addHinweis("R1", c.key, &occurrence, "Text");
      break;
    case Operation::hinweisZusatz:
      result.addHinweis("R1", c.key, &occurrence, "zusatz", "Text");
      break;
  }
  // The three error operations share one counter and one list in the sink, the two hint operations
  // the other pair.
  const bool error = c.operation == Operation::fehler || c.operation == Operation::fehlerZusatz ||
                     c.operation == Operation::fehlerEintrag;
  const int expected = c.reported ? 1 : 0;
  // The counter of the other kind must stay at 0, so a finding booked on the wrong side fails as
  // well.
  EXPECT_EQ(result.getAnzahlFehler(), error ? expected : 0);
  EXPECT_EQ(result.getAnzahlHinweise(), error ? 0 : expected);
  EXPECT_EQ(sink.errors.size(), static_cast<std::size_t>(error ? expected : 0));
  EXPECT_EQ(sink.hints.size(), static_cast<std::size_t>(error ? 0 : expected));
  // If the finding is dropped the list is empty and the loop does nothing.
  for (const auto& entry : error ? sink.errors : sink.hints) {
    EXPECT_EQ(entry.key, c.key);
  }
}

// A finding is dropped if three things hold together: it is an error, its key is exactly
// kTestIdNummerKey, and the run is a test case. Hints with that key pass, and so does a key that
// differs only in case. The rule covers all three ways to report an error, including the finished
// entry.
INSTANTIATE_TEST_SUITE_P(
    Findings, ZymErgebnisAdapterCountTest,
    ::testing::Values(CountCase{"TestIdErrorInTestCase", Operation::fehler, kTestIdNummerKey, true, false},
                      CountCase{"TestIdErrorInRealCase", Operation::fehler, kTestIdNummerKey, false, true},
                      CountCase{"TestIdSecondErrorInTestCase", Operation::fehlerZusatz, kTestIdNummerKey, true, false},
                      CountCase{"TestIdEntryInTestCase", Operation::fehlerEintrag, kTestIdNummerKey, true, false},
                      CountCase{"TestIdEntryInRealCase", Operation::fehlerEintrag, kTestIdNummerKey, false, true},
                      CountCase{"TestIdHintInTestCase", Operation::hinweis, kTestIdNummerKey, true, true},
                      CountCase{"TestIdSecondHintInTestCase", Operation::hinweisZusatz, kTestIdNummerKey, true, true},
                      CountCase{"KeyDifferingInCase", Operation::fehler, "testIdNummer", true, true},
                      CountCase{"OtherErrorInTestCase", Operation::fehler, "110085047", true, true}),
    [](const auto& test) { return test.param.name; });

TEST_F(ZymErgebnisAdapterTest, InfosReachNeitherSinkNorCounters) {
  ZymErgebnisAdapter result = adapter();
  const PlainIdentifier occurrence(kField, {1, 1, 1});
  // An info is accepted without an exception, but leaves no trace on either side.
  result.addInfo("R1", "1", &occurrence, "Info");
  EXPECT_EQ(result.getAnzahlFehler(), 0);
  EXPECT_EQ(result.getAnzahlHinweise(), 0);
  EXPECT_TRUE(sink.errors.empty());
  EXPECT_TRUE(sink.hints.empty());
}

TEST_F(ZymErgebnisAdapterTest, EntryCarriesTheIndexedPathAndTheIndexFieldsOfTheGroups) {
  meta.fieldProperty(kField, MetaFeldKeys::KEY_VordruckZeilennummer, std::string("42"));
  ZymErgebnisAdapter result = adapter();
  // The indices belong to G1, G2 and F in this order. The 2 for G1 leads to K in the second G1,
  // where the block holds "x"; the 7 is the Usb.
  const PlainIdentifier occurrence(kField, {2, 3, 1}, 7);
  result.addFehler("R17", "110085047", &occurrence, "Der Wert fehlt.");

  ASSERT_EQ(sink.errors.size(), 1u);
  const HostErgebnisEintrag& entry = sink.errors.front();
  EXPECT_EQ(entry.ticket, "T1");
  // The field text follows formatIdentifier: each level with its index in brackets.
  EXPECT_EQ(entry.field, "/G1[2]/G2[3]/F[1]");
  // Indices and Usb are passed on as texts, taken from both ends of {2, 3, 1}.
  EXPECT_EQ(entry.lastIndex, "1");
  EXPECT_EQ(entry.firstIndex, "2");
  EXPECT_EQ(entry.formLine, "42");
  // L has neither a value nor an "SValue"; F is never taken for a group.
  EXPECT_THAT(entry.indexFields, ElementsAre(Pair("K", "x")));
  EXPECT_EQ(entry.usb, "7");
  // A plain payload block gives no private number, so the field is empty.
  EXPECT_EQ(entry.privateNumber, "");
  EXPECT_EQ(entry.ruleName, "R17");
  EXPECT_EQ(entry.key, "110085047");
  EXPECT_EQ(entry.text, "Der Wert fehlt.");
}

TEST_F(ZymErgebnisAdapterTest, IndexFieldWithoutValueGivesItsSValue) {
  meta.fieldProperty("/G1/G2/L", MetaFeldKeys::KEY_SValue, std::string("s"));
  ZymErgebnisAdapter result = adapter();
  // The first G1 has no value for K in the block, and K has no "SValue" either, so L is the only
  // index field in the entry.
  const PlainIdentifier atFirstG1(kField, {1, 1, 1});
  result.addHinweis("R1", "1", &atFirstG1, "Hinweis");
  ASSERT_EQ(sink.hints.size(), 1u);
  EXPECT_THAT(sink.hints.front().indexFields, ElementsAre(Pair("L", "s")));
}

TEST_F(ZymErgebnisAdapterTest, WithoutQ77dvTheFieldIsNamedAlone) {
  // The model must be replaced before the adapter is made, as the fixture starts with q77dv
  // switched on.
  meta = model(false);
  ZymErgebnisAdapter result = adapter();
  const PlainIdentifier occurrence(kField, {2, 3, 1});
  result.addFehler("R1", "1", &occurrence, "Text");
  ASSERT_EQ(sink.errors.size(), 1u);
  // Without the switch just the last path element is left, without groups and without indices.
  EXPECT_EQ(sink.errors.front().field, "F");
}

TEST_F(ZymErgebnisAdapterTest, OccurrenceWithoutIndexIsRefusedUncounted) {
  ZymErgebnisAdapter result = adapter();
  const PlainIdentifier occurrence(kField, {});
  // The exception comes from the missing index and must arise before anything is counted or handed
  // to the sink, so counters and sink stay in step.
  EXPECT_THROW(result.addFehler("R1", "1", &occurrence, "Text"), std::invalid_argument);
  EXPECT_EQ(result.getAnzahlFehler(), 0);
  EXPECT_TRUE(sink.errors.empty());
}

TEST_F(ZymErgebnisAdapterTest, DeclarationBlocksGiveThePrivateKennnummer) {
  ZYMErklDaten erklaerung;
  const ZYMIdentifier occurrence(kField, {1, 1, 1});
  erklaerung.addPrivateKennnummer(occurrence, "P9");
  // The block is passed as a reference to ZYMDaten, yet the private number is found. The adapter
  // must therefore recognise a declaration block by its actual type.
  ZymErgebnisAdapter result = adapter(erklaerung);
  result.addFehler("R1", "1", &occurrence, "Text");
  ASSERT_EQ(sink.errors.size(), 1u);
  EXPECT_EQ(sink.errors.front().privateNumber, "P9");
}

// Forwards to a model and counts what the adapter asks of it.
class CountingModel : public kelbonrules_54_0::IMetaDatenartVZApp {
 public:
  // Keeps a reference, so the wrapped model must outlive this object.
  explicit CountingModel(const kelbonrules_54_0::IMetaDatenartVZApp& model) : model_(model) {}
  const std::set<std::string>& getKeys() const override { return model_.getKeys(); }
  const std::string& getName() const override { return model_.getName(); }
  const boost::any& getWert(const std::string& key) const override {
    // Both ways of asking for a value count; getKeys and getName do not.
    ++questions;
    return model_.getWert(key);
  }
  boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override {
    ++questions;
    return model_.getWertParams(key, params);
  }

  // Mutable because the counted methods are const.
  mutable int questions = 0;

 private:
  const kelbonrules_54_0::IMetaDatenartVZApp& model_;
};

// The model is asked about a path once in a run; the values of the index
// fields still come from each occurrence.
TEST_F(ZymErgebnisAdapterTest, AsksTheModelOncePerPathOfARun) {
  meta.fieldProperty(kField, MetaFeldKeys::KEY_VordruckZeilennummer, std::string("42"));
  const CountingModel counting(meta);
  ZymErgebnisAdapter result(parameters, block, counting, sink);
  // Same path, different indices: what the model says about the path can be shared, the values
  // from the block cannot.
  const PlainIdentifier atSecondG1(kField, {2, 3, 1});
  const PlainIdentifier atFirstG1(kField, {1, 1, 1});
  result.addFehler("R1", "1", &atSecondG1, "Text");
  // The number after the first finding serves as the yardstick, so the test does not depend on how
  // many questions one path needs.
  const int afterFirst = counting.questions;
  // A hint on the same path must use what the error has already fetched, so errors and hints share
  // the stored answers.
  result.addHinweis("R2", "2", &atFirstG1, "Text");
  result.addFehler("R3", "3", &atSecondG1, "Text");
  // No further question at all is allowed. It follows that a property changed in the model after
  // the first finding on a path would not reach later entries of this adapter.
  EXPECT_EQ(counting.questions, afterFirst);

  ASSERT_EQ(sink.errors.size(), 2u);
  ASSERT_EQ(sink.hints.size(), 1u);
  // Stored answers must fill the form line of later entries just as the first one did.
  for (const HostErgebnisEintrag& entry : {sink.errors[0], sink.hints[0], sink.errors[1]}) {
    EXPECT_EQ(entry.formLine, "42");
  }
  EXPECT_THAT(sink.errors[0].indexFields, ElementsAre(Pair("K", "x")));
  // The first G1 has no K in the block. A stored "x" from the finding before would show up here.
  EXPECT_THAT(sink.hints[0].indexFields, IsEmpty());
  // Back at the second G1 the value must be there again, so the empty result in between must not
  // have been kept either.
  EXPECT_THAT(sink.errors[1].indexFields, ElementsAre(Pair("K", "x")));
  EXPECT_EQ(sink.hints[0].field, "/G1[1]/G2[1]/F[1]");
}

// How indices, Usb and form line of an occurrence appear in its entry.
struct OccurrenceCase {
  std::string name;
  std::vector<int> indices;
  int usb;
  std::string formLine;
  std::string firstIndex;
  std::string lastIndex;
  std::string expectedUsb;
  std::string expectedFormLine;
};

void PrintTo(const OccurrenceCase& c, std::ostream* out) { *out << c.name; }

class ZymErgebnisAdapterOccurrenceTest : public ZymErgebnisAdapterTest,
                                         public ::testing::WithParamInterface<OccurrenceCase> {};

TEST_P(ZymErgebnisAdapterOccurrenceTest, FillsIndicesUsbAndFormLine) {
  const OccurrenceCase& c = GetParam();
  const std::string path = "/G1/E";
  // The property is set in each case, even to an empty text, so an empty form line in the entry
  // comes from the value and not from a missing property.
  meta.fieldProperty(path, MetaFeldKeys::KEY_VordruckZeilennummer, c.formLine);
  ZymErgebnisAdapter result = adapter();
  const PlainIdentifier occurrence(path, c.indices, c.usb);
  result.addFehler("R1", "1", &occurrence, "Text");
  ASSERT_EQ(sink.errors.size(), 1u);
  const HostErgebnisEintrag& entry = sink.errors.front();
  EXPECT_EQ(entry.firstIndex, c.firstIndex);
  EXPECT_EQ(entry.lastIndex, c.lastIndex);
  EXPECT_EQ(entry.usb, c.expectedUsb);
  EXPECT_EQ(entry.formLine, c.expectedFormLine);
}

// kIndexShownAsZero appears as "0" in the first index but as the raw "-5" in the last, even when
// one index serves as both. kNoUsb gives an empty text, INT_MIN gives "-2", and 0 is an ordinary
// Usb. A form line "0" means none and becomes empty, like an empty one.
INSTANTIATE_TEST_SUITE_P(
    Occurrences, ZymErgebnisAdapterOccurrenceTest,
    ::testing::Values(OccurrenceCase{"ShownAsZeroLast", {1, kIndexShownAsZero}, kNoUsb, "12", "1", "-5", "", "12"},
                      OccurrenceCase{"ShownAsZeroOnly", {kIndexShownAsZero}, kNoUsb, "12", "0", "-5", "", "12"},
                      OccurrenceCase{"SmallestUsb", {3, 4}, INT_MIN, "0", "3", "4", "-2", ""},
                      OccurrenceCase{"PlainUsb", {1, 1}, 0, "", "1", "1", "0", ""}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace vimo::zym2
