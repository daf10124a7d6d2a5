// The select-list service over a small model: the document of one field or
// of all fields, the Feldkennung rule, the result codes with their log lines,
// and what reaches the caller's text when a request fails part-way.
#include "comp/vimozym2/services/SelectListService.hpp"

#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <boost/any.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/services/SelectListDocument.hpp"
#include "host/HostContext.hpp"
#include "rules-runtime/core/ITQValidator.hpp"
#include "rules-runtime/core/MetaKeys.hpp"
#include "rules-runtime/formats/FeldtypNamen.hpp"
#include "tests/support/FakeMetaModel.hpp"
#include "tests/support/LoggingFixture.hpp"
#include "tests/support/ModelValidator.hpp"
#include "util/ResultCodes.hpp"

namespace vimo::zym2 {
namespace {

using kamso::host::ContextRecord;
using kamso::host::HostContext;
using kamso::host::HostLogger;
using kelbonrules_54_0::testing::FakeMetaModel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using vimo::zym2::testing::ModelValidator;
using FieldKeys = kelbonrules_54_0::MetaFeldKeys;
using ModelKeys = kelbonrules_54_0::MetaDatenartVZAppKeys;
using Values = std::vector<std::string>;

constexpr int kOk = vimo::util::VIMO_OK;
constexpr int kNoData = vimo::util::VIMO_GLOBAL_KEINE_DATEN_VORHANDEN;
constexpr int kInternal = vimo::util::VIMO_GLOBAL_INTERNER_FEHLER;

// The paths below are built from kRoot while the program starts. Within one source file such
// constants are initialised from top to bottom, so kRoot has to stay above them.
const std::string kRoot = "/Anmeldungssteuern";
const std::string kZeit = kRoot + "/B/Zeit";
const std::string kArtB = kRoot + "/B/Art";
const std::string kArtA = kRoot + "/A/Art";
const std::string kLeer = kRoot + "/A/Leer";
const std::string kBetrag = kRoot + "/A/Betrag";

// Gives the field both properties that a select list is made from and returns the model for
// chaining. The values have to go in as a vector of strings: the test with a plain string in their
// place ends in boost::bad_any_cast.
FakeMetaModel& openEnumeration(FakeMetaModel& model, const std::string& path, Values values) {
  return model.fieldProperty(path, FieldKeys::KEY_Feldtyp, kelbonrules_54_0::feldtyp::NICHT_ABGESCHLOSSENE_ENUMERATION)
      .fieldProperty(path, FieldKeys::KEY_EnumerationWerte, std::move(values));
}

// Containers B before A, so that container order and byte order differ; two
// fields named "Art", a number field and one without values.
void buildModel(FakeMetaModel& model) {
  // The order of these calls is what the tests later count on as container order. B's "Art" has to
  // come before A's for the case where the first name wins, and kBetrag has to stay between kArtA
  // and kLeer for the request that breaks off at kBetrag.
  openEnumeration(model, kZeit, {"01", "02"});
  openEnumeration(model, kArtB, {"y", "z"});
  openEnumeration(model, kArtA, {"x"});
  model.fieldProperty(kBetrag, FieldKeys::KEY_Feldtyp, std::string("Zahl"));
  openEnumeration(model, kLeer, {});
}

using Lists = std::vector<std::pair<std::string, Values>>;

// The lists of a select-list document in the order written.
Lists listsOf(const std::string& document) {
  Lists lists;
  // The back reference \1 makes the closing tag match the opening one, and [^<]* keeps a match
  // within one element. The second alternative takes an empty ListenElement. It sets no group, so
  // both groups read as empty text and the element counts as an empty value. Entities such as &lt;
  // are not decoded.
  static const std::regex element("<(Feldkennung|ListenElement)>([^<]*)</\\1>|<ListenElement/>");
  for (auto it = std::sregex_iterator(document.begin(), document.end(), element); it != std::sregex_iterator(); ++it) {
    // A Feldkennung opens a new list, and the values after it go to that list. Feldkennung "Zeit"
    // followed by the elements 01 and 02 gives one pair, "Zeit" with {"01", "02"}.
    if ((*it)[1] == "Feldkennung") {
      lists.emplace_back((*it)[2], Values{});
    } else if (!lists.empty()) {
      // Reached only when a list is open, because back() on an empty vector is undefined. A value
      // ahead of the first Feldkennung is skipped.
      lists.back().second.push_back((*it)[2]);
    }
  }
  return lists;
}

class SelectList : public testing::LoggingTest {
 protected:
  // The validator is constructed with the model before the model is filled here. The tests, which
  // also change model_ later, rely on the service seeing the state at the time of the request.
  void SetUp() override { buildModel(model_); }

  // Builds a new service for each call, so nothing a service has kept passes from one request to
  // the next unless a test holds on to it. The context is handed over as a raw pointer and belongs
  // to the service, which deletes it.
  std::unique_ptr<SelectListService> service() {
    return std::make_unique<SelectListService>(validator_, new HostContext());
  }

  // The lines other than the trace scope's.
  std::vector<HostLogger::Line> messages() const {
    // The trace scope writes an opening and a closing line around a request. They are filtered out
    // by their beginnings, so that a test can state just the messages it is about.
    std::vector<HostLogger::Line> result;
    for (const HostLogger::Line& line : lines()) {
      if (!line.text.starts_with("{{ >>") && !line.text.starts_with("}} >>")) {
        result.push_back(line);
      }
    }
    return result;
  }

  // Declared before validator_, which is constructed from it. Members are initialised in
  // declaration order and destroyed in reverse, so the model outlives the validator.
  FakeMetaModel model_;
  ModelValidator validator_{model_};
};

TEST_F(SelectList, OneFieldGivesTheWholeDocument) {
  logWithThreshold(0);
  std::string out;
  EXPECT_EQ(service()->getSelectList(kZeit, out), kOk);
  // The text is compared to the byte because listsOf would not notice a change in the namespace,
  // the tabs, the CR LF line ends or the missing line break after the last tag.
  EXPECT_EQ(out, std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<VimoGetAuswahlListen xmlns=\"") +
                     kSelectListNamespace +
                     "\">\r\n\t<AuswahlListe>\r\n\t\t<Feldkennung>/Anmeldungssteuern/B/Zeit</Feldkennung>\r\n"
                     "\t\t<ListenElement>01</ListenElement>\r\n\t\t<ListenElement>02</ListenElement>\r\n"
                     "\t</AuswahlListe>\r\n</VimoGetAuswahlListen>");
  EXPECT_THAT(messages(), IsEmpty());
}

// One field asked: the result, the lists written (nullopt: out untouched)
// and the log.
struct OneFieldCase {
  const char* name;
  // Either a full path or a bare field name. The document is expected to show the id in the form
  // it was asked for, not the path it was resolved to.
  std::string fieldId;
  int result;
  std::optional<Lists> lists;
  std::vector<HostLogger::Line> log;
};

void PrintTo(const OneFieldCase& c, std::ostream* out) { *out << c.name; }

// SelectList already derives from the gtest base class, so the parameter comes in through
// WithParamInterface. TestWithParam would bring in a second Test base.
class SelectListOfOneField : public SelectList, public ::testing::WithParamInterface<OneFieldCase> {};

TEST_P(SelectListOfOneField, ListsTheFieldUnderTheIdAsGiven) {
  logWithThreshold(0);
  const std::string before = "vorher";
  // Text already in out counts as an answer and would turn the no-data result of NumberField into
  // success. The marker "vorher" is therefore used just where the row expects out to stay
  // untouched.
  std::string out = GetParam().lists ? "" : before;
  EXPECT_EQ(service()->getSelectList(GetParam().fieldId, out), GetParam().result);
  if (GetParam().lists) {
    // The document is added to the failure message, since the parsed lists alone would not show
    // where the text went wrong.
    EXPECT_EQ(listsOf(out), *GetParam().lists) << out;
  } else {
    EXPECT_EQ(out, before);
  }
  EXPECT_EQ(messages(), GetParam().log);
}

const std::string kNoListsText(kLogNoSelectLists);

// The two no-data rows differ in their log: an unknown field is reported by its id at detail
// level, while a known field of another type gets the general line at info level. A field of the
// right type without values is a success and still gets its list, with no elements in it.
INSTANTIATE_TEST_SUITE_P(
    Fields, SelectListOfOneField,
    ::testing::Values(OneFieldCase{"ByPath", kZeit, kOk, Lists{{kZeit, {"01", "02"}}}, {}},
                      OneFieldCase{"ByNameListedUnderTheName", "Zeit", kOk, Lists{{"Zeit", {"01", "02"}}}, {}},
                      OneFieldCase{"WithoutValuesOnlyItsFeldkennung", kLeer, kOk, Lists{{kLeer, {}}}, {}},
                      OneFieldCase{"UnknownField",
                                   kRoot + "/Fehlt",
                                   kNoData,
                                   std::nullopt,
                                   {{kLogDetail, "Keine Informationen zu Feld /Anmeldungssteuern/Fehlt gefunden."}}},
                      OneFieldCase{"NumberField", kBetrag, kNoData, Lists{}, {{kLogInfo, kNoListsText}}}),
    [](const ::testing::TestParamInfo<OneFieldCase>& test) { return std::string(test.param.name); });

// All fields under a model's "Q77DV" (nullopt: no value).
struct AllFieldsCase {
  const char* name;
  // Decides under which key the lists are written: true gives full paths, while false and a
  // missing value both give bare names.
  std::optional<bool> q77dv;
  Lists lists;
};

void PrintTo(const AllFieldsCase& c, std::ostream* out) { *out << c.name; }

class SelectListOfAllFields : public SelectList, public ::testing::WithParamInterface<AllFieldsCase> {};

TEST_P(SelectListOfAllFields, ListsInByteOrderOfTheFeldkennung) {
  // An empty boost::any stands for a property without a value. It is a different input from an any
  // that holds false, although both rows expect the same lists.
  model_.modelProperty(ModelKeys::KEY_Q77DV, GetParam().q77dv ? boost::any(*GetParam().q77dv) : boost::any());
  std::string out;
  EXPECT_EQ(service()->getSelectList("", out), kOk);
  EXPECT_EQ(listsOf(out), GetParam().lists) << out;
}

// By path the four fields stay apart and sort as A/Art, A/Leer, B/Art, B/Zeit, although the model
// was filled with B first. By name the two "Art" fields fall together, so three lists remain, and
// "Art" keeps y and z from B rather than x from A. kBetrag is missing in all rows because its type
// is "Zahl".
INSTANTIATE_TEST_SUITE_P(
    Models, SelectListOfAllFields,
    ::testing::Values(
        AllFieldsCase{"ByPathName", true, {{kArtA, {"x"}}, {kLeer, {}}, {kArtB, {"y", "z"}}, {kZeit, {"01", "02"}}}},
        // The first "Art" in container order is B's.
        AllFieldsCase{"ByNameFirstFieldWins", false, {{"Art", {"y", "z"}}, {"Leer", {}}, {"Zeit", {"01", "02"}}}},
        AllFieldsCase{"ByNameWithoutQ77DV", std::nullopt, {{"Art", {"y", "z"}}, {"Leer", {}}, {"Zeit", {"01", "02"}}}}),
    [](const ::testing::TestParamInfo<AllFieldsCase>& test) { return std::string(test.param.name); });

TEST_F(SelectList, AllFieldsWithoutAnOpenEnumerationGiveNoData) {
  logWithThreshold(0);
  FakeMetaModel numbers;
  // Two ways not to qualify: a field with another type and one for which no type is set here.
  numbers.fieldProperty(kBetrag, FieldKeys::KEY_Feldtyp, std::string("Zahl")).field(kRoot + "/A/Ohne");
  const ModelValidator validator(numbers);
  std::string out;
  EXPECT_EQ(SelectListService(validator, new HostContext()).getSelectList("", out), kNoData);
  EXPECT_EQ(out, "");
  EXPECT_THAT(messages(), ElementsAre(HostLogger::Line{kLogInfo, kNoListsText}));
}

TEST_F(SelectList, AppendsToTheCallersTextAndCountsItAsAnswer) {
  logWithThreshold(0);
  std::string out = "vorher";
  // The number field adds nothing, and alone it would give no data. As the caller's text is not
  // empty, the request still counts as answered and logs no message.
  EXPECT_EQ(service()->getSelectList(kBetrag, out), kOk);
  EXPECT_EQ(out, "vorher");
  EXPECT_THAT(messages(), IsEmpty());

  EXPECT_EQ(service()->getSelectList(kArtA, out), kOk);
  // The new document follows the old text directly, without a separator. listsOf searches for its
  // elements, so the leading "vorher" does not disturb it.
  EXPECT_TRUE(out.starts_with("vorher<?xml version=\"1.0\"")) << out;
  EXPECT_EQ(listsOf(out), (Lists{{kArtA, {"x"}}}));
}

TEST_F(SelectList, AFieldWithoutFeldkennungEndsTheRequestWithTheListsSoFar) {
  logWithThreshold(0);
  // Met after B's fields and A's "Art", before A's "Leer".
  model_.fieldProperty(kBetrag, FieldKeys::KEY_PfadName, boost::any());
  std::string out;
  EXPECT_EQ(service()->getSelectList("", out), kInternal);
  // Zeit, B's Art and A's Art were collected in that order and are written sorted. kLeer comes
  // after the break and is missing.
  EXPECT_EQ(listsOf(out), (Lists{{kArtA, {"x"}}, {kArtB, {"y", "z"}}, {kZeit, {"01", "02"}}}));
  // Even a request that ends early has to leave a closed document in the caller's text.
  EXPECT_TRUE(out.ends_with("</VimoGetAuswahlListen>")) << out;
  EXPECT_THAT(messages(),
              ElementsAre(HostLogger::Line{kLogError, "Keine Informationen zu Feld Feldkennung gefunden."}));
}

TEST_F(SelectList, AModelAnswerOfTheWrongTypeThrowsAfterWritingTheListsSoFar) {
  // Replaces the vector of values with a single string, a type the service does not expect there.
  model_.fieldProperty(kArtA, FieldKeys::KEY_EnumerationWerte, std::string("x"));
  std::string out;
  EXPECT_THROW(service()->getSelectList("", out), boost::bad_any_cast);
  // B's two fields were already collected when A's "Art" raised the exception. Their lists are
  // written as a complete document before the exception reaches the caller, so out has to be read
  // after the throw.
  EXPECT_EQ(listsOf(out), (Lists{{kArtB, {"y", "z"}}, {kZeit, {"01", "02"}}}));
  EXPECT_TRUE(out.ends_with("</VimoGetAuswahlListen>")) << out;

  std::string one;
  // With one field there is no earlier list, so the same failure leaves the text as it was.
  EXPECT_THROW(service()->getSelectList(kArtA, one), boost::bad_any_cast);
  EXPECT_EQ(one, "");
}

TEST_F(SelectList, EscapesValuesThroughTheWriter) {
  openEnumeration(model_, kArtA, {"a<b&c"});
  std::string out;
  EXPECT_EQ(service()->getSelectList(kArtA, out), kOk);
  // The raw text is searched here because listsOf would hand back the entities undecoded. The
  // ampersand must be escaped once: a second pass over &lt; would give &amp;lt; and fail.
  EXPECT_THAT(out, ::testing::HasSubstr("<ListenElement>a&lt;b&amp;c</ListenElement>"));
}

TEST_F(SelectList, TracesTheCallNamedOnlyWhenItsLevelIsWanted) {
  HostLogger& all = logWithThreshold(0);
  std::string out;
  service()->getSelectList(kZeit, out);
  const std::string name = "vimo::zym2::SelectListService::getSelectList";
  // Checked before the threshold is changed below, while the logger holds the lines of the first
  // request alone.
  EXPECT_THAT(all.lines(), ElementsAre(HostLogger::Line{kLogInfo, "{{ >>" + name + "<<"},
                                       HostLogger::Line{kLogInfo, "}} >>" + name + "<<"}));

  HostLogger& errorsOnly = logWithThreshold(kLogWarning);
  service()->getSelectList(kZeit, out);
  // Both scope lines are written at info level even when the threshold is set to warning. What the
  // threshold takes away is the name between the arrows, so the pairing of opening and closing
  // lines stays intact.
  EXPECT_THAT(errorsOnly.lines(),
              ElementsAre(HostLogger::Line{kLogInfo, "{{ >><<"}, HostLogger::Line{kLogInfo, "}} >><<"}));
}

TEST_F(SelectList, AsksForTheModelOnceAndDeletesItsContext) {
  // Declared before the service, so that it is still alive when the context, which holds its
  // address, is deleted.
  ContextRecord record;
  auto service = std::make_unique<SelectListService>(validator_, new HostContext(nullptr, &record));
  std::string out;
  service->getSelectList("", out);
  service->getSelectList(kZeit, out);
  // Two requests, one for all fields and one for a single field, share the model obtained by the
  // first.
  EXPECT_EQ(validator_.metaRequests, 1);
  service.reset();
  // The count is read after reset(), which destroys the service and with it the context. Exactly
  // one deletion shows that the context is neither leaked nor deleted twice.
  EXPECT_EQ(record.deletions, 1);
}

TEST_F(SelectList, ConcurrentCallsOnOneServiceGiveTheSameDocument) {
  const auto shared = service();
  std::string expected;
  // This first call runs alone and gives the text to compare with. ASSERT stops the test if it
  // fails, since the threads would then be measured against a useless text.
  ASSERT_EQ(shared->getSelectList("", expected), kOk);
  // Sized before the threads start, because they keep references to the elements and growing the
  // vector would invalidate them. Each thread writes to its own string.
  std::vector<std::string> outs(4);
  std::vector<std::thread> threads;
  for (std::string& out : outs) {
    threads.emplace_back([&shared, &out] {
      for (int round = 0; round < 50; ++round) {
        // The service appends to the text it is given. Without clearing, the second round would
        // leave two documents in out and the comparison would fail.
        out.clear();
        shared->getSelectList("", out);
      }
    });
  }
  for (std::thread& thread : threads) {
    // Joining has to come before outs is read, and a std::thread destroyed while still joinable
    // would end the program.
    thread.join();
  }
  for (const std::string& out : outs) {
    EXPECT_EQ(out, expected);
  }
}

}  // namespace
}  // namespace vimo::zym2
