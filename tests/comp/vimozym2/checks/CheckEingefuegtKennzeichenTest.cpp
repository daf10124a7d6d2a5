// Fields marked as inserted: every entry looked up in the model, unknown
// entries passed over, the model's failures.
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <boost/any.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/checks/CheckEingefuegtKennzeichen.hpp"
#include "generated-rules/TQValidator_vimo_kamso_2026.hpp"
#include "rules-runtime/core/IDatenIterator.hpp"
#include "tests/comp/vimozym2/checks/BlockStepTesting.hpp"
#include "tests/support/FakeMetaModel.hpp"
#include "tests/support/KamsoBlocks.hpp"
#include "util/ResultCodes.hpp"

namespace vimo::zym2 {
namespace {

using kamso::host::HostLogger;
using kelbonrules_54_0::testing::FakeMetaModel;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The property key under which the model keeps a field's marker; the tests give it different
// values and types.
constexpr const char* kMarker = "EingefuegtKennzeichen";

// The wording names both marker values, so the line is the same whether the field is marked "J" or
// "P".
std::string insertedLine(const std::string& path) {
  return "Nutzdaten enthalten das Feld \"" + path + "\" mit dem Eingefuegt-Kennzeichen \"J\" oder \"P\"";
}

std::string unknownLine(const std::string& path) {
  return "Unbekanntes Feld \"" + path +
         "\" - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht korrekt aufgebaut.";
}

// "P" and "J" count as inserted, an empty text and "N" do not. The group "/A/B" is not among the
// fields, so looking it up finds nothing, just as for a path that does not exist.
FakeMetaModel markedModel() {
  FakeMetaModel model;
  model.fields({"/A/B/Eins", "/A/B/Zwei", "/A/B/Drei", "/A/B/Vier"})
      .property("/A/B/Eins", kMarker, std::string("P"))
      .property("/A/B/Zwei", kMarker, std::string("J"))
      .property("/A/B/Drei", kMarker, std::string())
      .property("/A/B/Vier", kMarker, std::string("N"));
  return model;
}

// The paths are the block's entries; the other two lists name those expected as error lines and as
// warnings, in the order of the log.
struct MarkerCase {
  std::string name;
  std::vector<std::string> paths;
  std::vector<std::string> inserted;
  std::vector<std::string> unknown;
};

void PrintTo(const MarkerCase& c, std::ostream* out) { *out << c.name; }

class CheckEingefuegtKennzeichenTest : public testing::BlockStepTest, public ::testing::WithParamInterface<MarkerCase> {
 protected:
  // GoogleTest builds a new fixture for each case, so no case sees a model touched by another.
  FakeMetaModel model_ = markedModel();
};

TEST_P(CheckEingefuegtKennzeichenTest, LogsEveryInsertedFieldAndAnswersOnce) {
  for (const std::string& path : GetParam().paths) {
    const ZYMIdentifier identifier = testing::firstOccurrence(path);
    block_.addWert(&identifier, "1");
  }
  std::vector<std::string> insertedLines;
  for (const std::string& path : GetParam().inserted) {
    insertedLines.push_back(insertedLine(path));
  }
  std::vector<std::string> unknownLines;
  for (const std::string& path : GetParam().unknown) {
    unknownLines.push_back(unknownLine(path));
  }
  CheckEingefuegtKennzeichen step(model_);
  // The code depends only on whether an inserted field was found, not on how many: TwoMarked
  // returns it once for two lines. Unknown fields alone leave the result at 0.
  EXPECT_EQ(run(step), insertedLines.empty() ? 0 : vimo::util::VIMO_IO_READER_UNERWARTETE_ELEMENTE);
  // Errors and warnings are compared separately, so the order between an inserted and an unknown
  // field is not checked here.
  EXPECT_THAT(linesAt(kLogError), ElementsAreArray(insertedLines));
  EXPECT_THAT(linesAt(kLogWarning), ElementsAreArray(unknownLines));
}

// The last two cases put the unknown path on either side of the marked one: a warning must not end
// the loop, and an error already found must survive a later warning. GroupPath shows that a prefix
// of known fields is itself unknown.
INSTANTIATE_TEST_SUITE_P(
    Blocks, CheckEingefuegtKennzeichenTest,
    ::testing::Values(MarkerCase{"Empty", {}, {}, {}}, MarkerCase{"UnmarkedOnly", {"/A/B/Drei", "/A/B/Vier"}, {}, {}},
                      MarkerCase{"TwoMarked", {"/A/B/Drei", "/A/B/Eins", "/A/B/Zwei"}, {"/A/B/Eins", "/A/B/Zwei"}, {}},
                      MarkerCase{"GroupPath", {"/A/B", "/A/B/Drei"}, {}, {"/A/B"}},
                      MarkerCase{"UnknownBeforeMarked", {"/A/B", "/A/B/Eins"}, {"/A/B/Eins"}, {"/A/B"}},
                      MarkerCase{"UnknownAfterMarked", {"/A/B/Eins", "/A/B/Zz"}, {"/A/B/Eins"}, {"/A/B/Zz"}}),
    [](const auto& test) { return test.param.name; });

// The fake model, failing for one path as a broken model would.
class FailingModel : public FakeMetaModel {
 public:
  explicit FailingModel(std::string path) : path_(std::move(path)) {}

  // The key is compared first, so the parameter is read as a string only for field lookups, where
  // it is the path. Other lookups may carry different parameters, for which the cast would throw.
  boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override {
    if (key == "MetaFeld" && boost::any_cast<const std::string&>(params.front()) == path_) {
      throw std::runtime_error("Modell defekt");
    }
    return FakeMetaModel::getWertParams(key, params);
  }

 private:
  std::string path_;
};

using CheckEingefuegtKennzeichenFailure = testing::BlockStepTest;

// The first path is marked and already logged when the second one fails. The internal error then
// outranks the code for inserted fields, the line already written stays, and the third path is not
// reached.
TEST_F(CheckEingefuegtKennzeichenFailure, RuntimeErrorOfTheModelEndsTheStep) {
  FailingModel model("/A/B/Zwei");
  model.fields({"/A/B/Eins", "/A/B/Zwei", "/A/B/Zz"}).property("/A/B/Eins", kMarker, std::string("J"));
  for (const char* path : {"/A/B/Eins", "/A/B/Zwei", "/A/B/Zz"}) {
    const ZYMIdentifier identifier = testing::firstOccurrence(path);
    block_.addWert(&identifier, "1");
  }
  CheckEingefuegtKennzeichen step(model);
  EXPECT_EQ(run(step), vimo::util::VIMO_GLOBAL_INTERNER_FEHLER);
  EXPECT_THAT(
      linesAt(kLogError),
      ElementsAre(insertedLine("/A/B/Eins"),
                  "Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"/A/B/Zwei\" : Modell defekt"));
  // A failed lookup must not be mistaken for an unknown field, which would give a warning and let
  // the step go on.
  EXPECT_THAT(linesAt(kLogWarning), IsEmpty());
}

// The model's answers are kept for the step's next blocks; a failed lookup
// is not, and fails again.
TEST_F(CheckEingefuegtKennzeichenFailure, AFailedLookupFailsAgainInTheNextBlock) {
  FailingModel model("/A/B/Zwei");
  model.fields({"/A/B/Zwei"});
  const ZYMIdentifier identifier = testing::firstOccurrence("/A/B/Zwei");
  block_.addWert(&identifier, "1");
  // One step serves both runs, since its stored answers are what is being tested. Had the failure
  // been stored as "unknown" or "unmarked", the second run would return something other than the
  // internal error.
  CheckEingefuegtKennzeichen step(model);
  EXPECT_EQ(run(step), vimo::util::VIMO_GLOBAL_INTERNER_FEHLER);
  EXPECT_EQ(run(step), vimo::util::VIMO_GLOBAL_INTERNER_FEHLER);
  const std::string failure =
      "Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"/A/B/Zwei\" : Modell defekt";
  EXPECT_THAT(linesAt(kLogError), ElementsAre(failure, failure));
}

// The fake model, counting its field lookups per path.
class CountingModel : public FakeMetaModel {
 public:
  // Counts before delegating, so lookups that find nothing are counted too.
  boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override {
    if (key == "MetaFeld") ++asked[boost::any_cast<const std::string&>(params.front())];
    return FakeMetaModel::getWertParams(key, params);
  }

  // Mutable because the lookup it is changed in is const.
  mutable std::map<std::string, int> asked;
};

// Separates what is stored from what is repeated: the model's answer is kept per path, while the
// log lines and the result code come again for every block.
TEST_F(CheckEingefuegtKennzeichenFailure, AsksTheModelOncePerPathAndLogsEveryBlock) {
  CountingModel model;
  model.fields({"/A/B/Eins", "/A/B/Drei"}).property("/A/B/Eins", kMarker, std::string("J"));
  model.property("/A/B/Drei", kMarker, std::string());
  // One path for each kind of answer: marked, not marked, and not in the model.
  for (const char* path : {"/A/B/Eins", "/A/B/Drei", "/A/B/Zz"}) {
    const ZYMIdentifier identifier = testing::firstOccurrence(path);
    block_.addWert(&identifier, "1");
  }
  CheckEingefuegtKennzeichen step(model);
  EXPECT_EQ(run(step), vimo::util::VIMO_IO_READER_UNERWARTETE_ELEMENTE);
  // The same block stands in for the next one; the step has to report it as if it were new.
  EXPECT_EQ(run(step), vimo::util::VIMO_IO_READER_UNERWARTETE_ELEMENTE);
  EXPECT_THAT(linesAt(kLogError), ElementsAre(insertedLine("/A/B/Eins"), insertedLine("/A/B/Eins")));
  EXPECT_THAT(linesAt(kLogWarning), ElementsAre(unknownLine("/A/B/Zz"), unknownLine("/A/B/Zz")));
  // Read from the model object itself, so the step has to work on this object and not on a copy.
  // The count of 1 for "/A/B/Zz" shows that a lookup without a result is stored as well.
  EXPECT_EQ(model.asked, (std::map<std::string, int>{{"/A/B/Drei", 1}, {"/A/B/Eins", 1}, {"/A/B/Zz", 1}}));
}

TEST_F(CheckEingefuegtKennzeichenFailure, MarkerOfAnotherTypePasses) {
  FakeMetaModel model;
  // A single char instead of a std::string, although it looks like a valid marker.
  model.field("/A/B/Eins").property("/A/B/Eins", kMarker, 'J');
  const ZYMIdentifier identifier = testing::firstOccurrence("/A/B/Eins");
  block_.addWert(&identifier, "1");
  CheckEingefuegtKennzeichen step(model);
  // boost::bad_any_cast derives from std::bad_cast and not from std::runtime_error, so it is not
  // turned into the internal error code as the failure of FailingModel is; it leaves the step and
  // reaches the caller.
  EXPECT_THROW(run(step), boost::bad_any_cast);
}

// A block whose iterator hands out no identifier.
class BlockWithoutIdentifiers : public ZYMDaten {
 public:
  BlockWithoutIdentifiers() : ZYMDaten("/Nutzdaten") {}

  // Hands over a new iterator that the caller has to delete, as fill() does by wrapping the result
  // in a unique_ptr.
  kelbonrules_54_0::IDatenIterator* createIterator() const override { return new NullEntries(); }

 private:
  class NullEntries : public kelbonrules_54_0::IDatenIterator {
   public:
    bool hasNext() const override { return remaining_ > 0; }
    void next() override { --remaining_; }
    const kelbonrules_54_0::IIdentifier* getIdentifier() const override { return nullptr; }
    std::string getWert() const override { return "1"; }

   private:
    // Two entries rather than one: a step that carried on after the first null identifier would
    // log the line twice.
    int remaining_ = 2;
  };
};

TEST_F(CheckEingefuegtKennzeichenFailure, NullIdentifierEndsTheStep) {
  const FakeMetaModel model = markedModel();
  BlockWithoutIdentifiers block;
  CheckEingefuegtKennzeichen step(model);
  // Calls execute directly, because run() always passes the fixture's own block.
  EXPECT_EQ(step.execute(scene_.parameters(), block, scene_.context, scene_.sink),
            vimo::util::VIMO_GLOBAL_INTERNER_FEHLER);
  EXPECT_THAT(linesAt(kLogError), ElementsAre("Daten-Iterator liefert einen ungueltigen Identifier"));
}

using CheckEingefuegtKennzeichenForm = testing::BlockStepTest;

TEST_F(CheckEingefuegtKennzeichenForm, KnowsEveryFieldOfAValidReturnAndItsInsertedField) {
  // Static, so the generated validator is built once and outlives the step, which works on the
  // model the validator returns.
  static const vimo_kamso_2026::TQValidator_vimo_kamso_2026 validator;
  namespace form = kelbonrules_54_0::testing::kamso;
  CheckEingefuegtKennzeichen step(*validator.getMeta());
  testing::fill(block_, kelbonrules_54_0::testing::validAdvanceReturn());
  EXPECT_EQ(run(step), 0);
  // No line at all means that every path of the valid return was found in the model, as an unknown
  // one would have logged a warning.
  EXPECT_THAT(lines(), IsEmpty());

  const std::string inserted = form::ROOT + "/EOP/Transferaufgabe";
  // Added to the values already in the block, and checked by the same step. The single line
  // expected below shows that the earlier fields still pass with their stored answers.
  testing::fill(block_, {{inserted, "Weiterleitung"}});
  EXPECT_EQ(run(step), vimo::util::VIMO_IO_READER_UNERWARTETE_ELEMENTE);
  EXPECT_THAT(lines(), ElementsAre(HostLogger::Line{kLogError, insertedLine(inserted)}));
}

}  // namespace
}  // namespace vimo::zym2
