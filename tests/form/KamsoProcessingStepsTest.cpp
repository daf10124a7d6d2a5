// The form's pipeline: which steps it holds for the rule set's assessment
// year, what its Nutzdaten checks admit, and how a model without the needed
// properties fails its construction.
#include <ostream>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include <boost/any.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/vimozym2/checks/CheckContent.hpp"
#include "comp/vimozym2/checks/CheckEingefuegtKennzeichen.hpp"
#include "comp/vimozym2/checks/CheckEmpfaenger.hpp"
#include "comp/vimozym2/checks/CheckMaxNumSammeldaten.hpp"
#include "comp/vimozym2/checks/CheckNdhZusatzInfo.hpp"
#include "comp/vimozym2/checks/CheckNutzdatenTickets.hpp"
#include "comp/vimozym2/checks/CheckPrintWriteAccess.hpp"
#include "comp/vimozym2/checks/CheckRabeDaten.hpp"
#include "comp/vimozym2/checks/CheckSammeldaten.hpp"
#include "comp/vimozym2/checks/CheckStNr.hpp"
#include "comp/vimozym2/checks/ZymValidator.hpp"
#include "comp/vimozym2/enrichments/AnreichernEmpfaenger.hpp"
#include "comp/vimozym2/enrichments/AnreichernKennzahl09.hpp"
#include "comp/vimozym2/model/NutzdatenReader.hpp"
#include "comp/vimozym2/steps/LoopNutzdaten.hpp"
#include "comp/vimozym2/steps/ProcessingContext.hpp"
#include "form/KamsoPlugin.hpp"
#include "form/KamsoProcessingSteps.hpp"
#include "rules-runtime/xml/QXMLReader.hpp"
#include "tests/support/FakeMetaModel.hpp"
#include "tests/support/KamsoBlocks.hpp"
#include "tests/support/KamsoRequests.hpp"
#include "util/ResultCodes.hpp"

namespace vimo::kamso {
namespace {

using ::kamso::host::CheckMessage;
using kelbonrules_54_0::testing::FakeMetaModel;
namespace blocks = kelbonrules_54_0::testing;

// A rule set that finds nothing, over a model whose "VZ" and "Datenart" the
// test chooses.
class ModelValidator : public kelbonrules_54_0::ITQValidator {
 public:
  // Both values come in as boost::any so that a case can also hand over an empty value or a number
  // where the pipeline expects text.
  ModelValidator(boost::any vz, boost::any datenart) {
    meta_.modelProperty("VZ", std::move(vz)).modelProperty("Datenart", std::move(datenart));
  }

  // Writes nothing to the result object, so rule findings cannot mix with the check messages that
  // the year cases compare.
  void checkAll(kelbonrules_54_0::IDaten*, const std::map<std::string, kelbonrules_54_0::IApplikationsBed*>&,
                kelbonrules_54_0::IErgebnis*, const kelbonrules_54_0::Kontrolldaten&,
                kelbonrules_54_0::ILogger*) const override {}
  // The pointer leads into this validator, so the validator has to outlive whoever keeps the
  // model. The tests declare it before the pipeline, which is therefore destroyed first.
  const kelbonrules_54_0::IMetaDatenartVZApp* getMeta() const override { return &meta_; }
  // Answers each name with an empty value; the two chosen properties can be reached through
  // getMeta() alone.
  boost::any getProperty(const std::string&) const override { return {}; }

 private:
  FakeMetaModel meta_;
};

// Built on the first call and kept until the program ends, so the pipelines of different tests can
// share the reference.
const vimo::zym2::DataProcessingInfo& formInformation() {
  static const vimo::zym2::DataProcessingInfo information(processingInformation());
  return information;
}

// Asks the list of held steps, not the pipeline, which answers just for its own class. The key is
// typeid's name, whose spelling depends on the compiler, so it is never written out by hand.
template <typename Step>
int countOf(const KamsoProcessingSteps& pipeline) {
  return pipeline.steps().countByClassName(typeid(Step).name());
}

// Uses the form's own validator instead of ModelValidator, so the counts belong to the form's real
// model. CheckContent is expected once here, as in the year cases from 2021 on.
TEST(KamsoProcessingSteps, FormsPipelineHoldsEveryStepOnceButTheThreeSectionSteps) {
  const KamsoProcessingSteps pipeline(*validatorInstance(), "Kamso", formInformation());
  using namespace vimo::zym2;
  // Each count is paired with a readable name because the typeid name may be mangled and would
  // make a poor failure message.
  const std::vector<std::pair<const char*, int>> counts = {
      {"CheckMaxNumSammeldaten", countOf<CheckMaxNumSammeldaten>(pipeline)},
      {"CheckNutzdatenTickets", countOf<CheckNutzdatenTickets>(pipeline)},
      {"CheckPrintWriteAccess", countOf<CheckPrintWriteAccess>(pipeline)},
      {"CheckSammeldaten", countOf<CheckSammeldaten>(pipeline)},
      {"CompareBundesland", countOf<CompareBundesland>(pipeline)},
      {"CompareContent", countOf<CompareContent>(pipeline)},
      {"LoopNutzdaten", countOf<LoopNutzdaten>(pipeline)},
      {"CheckNdhZusatzInfo", countOf<CheckNdhZusatzInfo>(pipeline)},
      {"CheckRabeDaten", countOf<CheckRabeDaten>(pipeline)},
      {"CheckContent", countOf<CheckContent>(pipeline)},
      {"CheckStNr", countOf<CheckStNr>(pipeline)},
      {"CheckEingefuegtKennzeichen", countOf<CheckEingefuegtKennzeichen>(pipeline)},
      {"ZymValidator", countOf<ZymValidator>(pipeline)},
      {"AnreichernKennzahl09", countOf<AnreichernKennzahl09>(pipeline)},
      {"CheckEmpfaenger", countOf<CheckEmpfaenger>(pipeline)},
      {"AnreichernEmpfaenger", countOf<AnreichernEmpfaenger>(pipeline)},
  };
  for (const auto& [name, count] : counts) {
    // The names are const char*, where == would compare addresses; the conversion to std::string
    // makes it compare the text. These two steps are expected three times, once per section.
    const bool perSection = std::string(name) == "CheckStNr" || std::string(name) == "AnreichernKennzahl09";
    EXPECT_EQ(count, perSection ? 3 : 1) << name;
  }
  // The pipeline answers for itself only.
  EXPECT_EQ(pipeline.countByClassName(typeid(CheckStNr).name()), 0);
  EXPECT_EQ(pipeline.countByClassName(typeid(KamsoProcessingSteps).name()), 1);
}

// One combination of model year and block attributes, with the number of content checks the
// pipeline should hold and the messages it should send.
struct YearCase {
  // Goes into the model as it stands and may hold more than digits, as in "VZ 2019".
  const char* vz;
  // The Nutzdaten version and art of the block.
  const char* version;
  // Decides nothing from 2021 on: "Andere" passes for 2021 and 2026 but is refused for 2020.
  const char* art;
  int contentChecks;
  // Compared as a whole, order included; an empty list means that the block is admitted.
  std::vector<CheckMessage> messages;
};

// GoogleTest uses this operator to describe the parameter when a case fails.
std::ostream& operator<<(std::ostream& out, const YearCase& c) {
  return out << "VZ " << c.vz << ", version " << c.version << ", art " << c.art;
}

class NutzdatenChecksOfTheYear : public ::testing::TestWithParam<YearCase> {};

// Builds the pipeline for the case's year, puts the case's version and art into an otherwise valid
// document, reads it into the request and runs the steps. The step count is checked before the run
// because it depends on the model alone.
TEST_P(NutzdatenChecksOfTheYear, AdmitTheVersionOfTheYearAndCheckTheArtOnlyBefore2021) {
  const YearCase& c = GetParam();
  // The explicit std::string matters: boost::any keeps the exact type it is given, and a bare
  // const char* would be stored as a pointer, not as text.
  const ModelValidator validator(std::string(c.vz), std::string("Kamso"));
  KamsoProcessingSteps pipeline(validator, "Kamso", formInformation());
  EXPECT_EQ(countOf<vimo::zym2::CheckContent>(pipeline), c.contentChecks);

  // The block starts with version "2026" and art "Kamso", the texts searched for below. If the
  // block's attributes change, these search texts have to change with them.
  std::string document = testing::transferDocumentOf({blocks::validAdvanceReturn()});
  document = testing::replacedAfter(document, "<Anmeldungssteuern", "version=\"2026\"",
                                    std::string("version=\"") + c.version + "\"");
  document =
      testing::replacedAfter(document, "<Anmeldungssteuern", "art=\"Kamso\"", std::string("art=\"") + c.art + "\"");
  // The context keeps pointers to this object's settings and record, so the host is declared first
  // and outlives it.
  testing::KamsoRequest host(document);
  ::kamso::host::HostContext context(&host.settings, &host.record);
  const kelbonrules_54_0::QXMLReader reader(/*rootInPath=*/true);
  // Fatal on failure, because without read Nutzdaten the message comparison below would say
  // nothing about the checks.
  ASSERT_EQ(vimo::zym2::readNutzdaten(&context, host.request, &reader, false), util::VIMO_OK);
  // Only the check messages count here, not the merged code.
  (void)pipeline.execute(host.request, vimo::zym2::ProcessingContext(context, host.master), host.sink);
  EXPECT_EQ(host.sink.checkMessages, c.messages);
}

// The two version refusals share one message number and differ in their text, which depends on
// whether the year lies before 2021.
const CheckMessage kYearRefused{"1", kNutzdatenVersionMessageNumber, kNutzdatenVersionMessage};
const CheckMessage kYear01Refused{"1", kNutzdatenVersionMessageNumber, kNutzdatenVersionMessageBefore2021};
const CheckMessage kArtRefused{"1", kNutzdatenArtMessageNumber, kNutzdatenArtMessage};

// From 2021 on the version has to equal the year: for 2021, "2021" passes and "202101" is refused.
// Before that it is the year followed by "01": for 2020, "202001" passes and "2020" is refused.
// "VZ 2019" is read as 2019 and so admits "201901".
INSTANTIATE_TEST_SUITE_P(Years, NutzdatenChecksOfTheYear,
                         ::testing::Values(YearCase{"2026", "2026", "Andere", 1, {}},
                                           YearCase{"2021", "2021", "Andere", 1, {}},
                                           YearCase{"2021", "202101", "Kamso", 1, {kYearRefused}},
                                           YearCase{"2020", "202001", "Kamso", 2, {}},
                                           YearCase{"2020", "2020", "Kamso", 2, {kYear01Refused}},
                                           YearCase{"2020", "202001", "Andere", 2, {kArtRefused}},
                                           // Only the digits of "VZ" count.
                                           YearCase{"VZ 2019", "201901", "Kamso", 2, {}}));

// The pointer form of dynamic_cast yields null on a mismatch instead of throwing, and it also
// accepts classes derived from Failure.
template <typename Failure>
bool isA(const std::exception& failure) {
  return dynamic_cast<const Failure*>(&failure) != nullptr;
}

// Holds the model values as boost::any, since a missing value and one of the wrong type are among
// the cases.
struct BrokenModelCase {
  const char* name;
  boost::any vz;
  boost::any datenart;
  // A table row cannot carry a type, so it carries a function that tests for the type.
  bool (*isExpectedFailure)(const std::exception&);
};

// Prints the name alone, because boost::any has no output operator.
std::ostream& operator<<(std::ostream& out, const BrokenModelCase& c) { return out << c.name; }

class BrokenModel : public ::testing::TestWithParam<BrokenModelCase> {};

TEST_P(BrokenModel, FailsTheConstruction) {
  const BrokenModelCase& c = GetParam();
  const ModelValidator validator(c.vz, c.datenart);
  // EXPECT_THROW needs its exception type at compile time, while here it varies with the row;
  // hence the written-out try and catch.
  try {
    const KamsoProcessingSteps pipeline(validator, "Kamso", formInformation());
    ADD_FAILURE() << "no exception";
  } catch (const std::exception& failure) {
    EXPECT_TRUE(c.isExpectedFailure(failure)) << typeid(failure).name() << ": " << failure.what();
  }
}

// Empty values and the number 2026 fail the cast to text. "Jahr" is text but leaves no digits to
// convert, and 99999999999 has digits but exceeds a 32-bit int, whose maximum is 2147483647. These
// are the exceptions std::stoi throws for such input.
INSTANTIATE_TEST_SUITE_P(
    Models, BrokenModel,
    ::testing::Values(
        BrokenModelCase{"noVZ", boost::any(), std::string("Kamso"), &isA<boost::bad_any_cast>},
        BrokenModelCase{"vzNoText", 2026, std::string("Kamso"), &isA<boost::bad_any_cast>},
        BrokenModelCase{"noDatenart", std::string("2026"), boost::any(), &isA<boost::bad_any_cast>},
        BrokenModelCase{"vzWithoutDigit", std::string("Jahr"), std::string("Kamso"), &isA<std::invalid_argument>},
        BrokenModelCase{"vzBeyondInt", std::string("99999999999"), std::string("Kamso"), &isA<std::out_of_range>}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vimo::kamso
