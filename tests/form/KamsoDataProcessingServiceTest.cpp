// The data-processing service as its export makes it: a transfer document
// read into blocks and processed through the form's whole pipeline, with the
// merged result code and the findings the host receives.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/vimozym2/base/ResultCodeMerge.hpp"
#include "form/KamsoPlugin.hpp"
#include "form/KamsoProcessingSteps.hpp"
#include "form/PluginExports.hpp"
#include "host/HostLogger.hpp"
#include "host/HostServices.hpp"
#include "tests/support/KamsoBlocks.hpp"
#include "tests/support/KamsoRequests.hpp"
#include "util/ResultCodes.hpp"

namespace vimo::kamso {
namespace {

namespace iface = vimo::plugin2::iface;
namespace blocks = kelbonrules_54_0::testing;
using ::kamso::host::CheckMessage;
using ::kamso::host::HostContext;
using testing::KamsoRequest;

// Both cases that expect the finding "1:ungueltigeSteuernummer" put this value into block 1, as
// does the duplicate-ticket test, where that finding must stay away.
constexpr const char* kWrongTaxNumber = "2812034567891";

// Changes one field of the valid advance return, so a finding in a test that uses it can be traced
// to the tax number and nothing else.
blocks::FieldValues withWrongTaxNumber() {
  return blocks::with(blocks::validAdvanceReturn(), {{blocks::kamso::BOGEN + "/Steuernummer", kWrongTaxNumber}});
}

// The search begins at the "<Anmeldungssteuern" element, so a version attribute further up in the
// transfer document stays as it is. The rewrite relies on the element carrying exactly
// version="2026"; a new year in the test blocks has to be carried over here.
std::string withNutzdatenVersion(std::string document, const std::string& version) {
  return testing::replacedAfter(std::move(document), "<Anmeldungssteuern", "version=\"2026\"",
                                "version=\"" + version + "\"");
}

// Holds what the service tests share: making a service over a request, turning findings into
// comparable strings, and clearing the global logger after each test.
class KamsoDataProcessingServiceTest : public ::testing::Test {
 protected:
  // Some tests install a logger that lives on their own stack. The global pointer is cleared here
  // so that the next test does not log into an object that is gone.
  void TearDown() override { ::kamso::host::setHostLogger(nullptr); }

  // A new service over a context of the request's settings and record.
  static std::unique_ptr<iface::IKelbonDataProcessingService> serviceFor(KamsoRequest& host) {
    // The context is passed as a bare pointer because the service takes it over and deletes it;
    // deleting it here as well would free it twice. It points into the request's settings and
    // record, so the request must outlive the service, which is why the tests declare it first.
    return std::unique_ptr<iface::IKelbonDataProcessingService>(
        vimo_plugin_get_dataprocessing_service_kamso(new HostContext(&host.settings, &host.record)));
  }

  // Joins ticket and key and keeps the order of the entries, so one vector comparison checks which
  // block was hit, by what, and in which sequence. Ticket "1" with key "ungueltigeSteuernummer"
  // becomes "1:ungueltigeSteuernummer".
  static std::vector<std::string> keysOf(const std::vector<::kamso::host::HostErgebnisEintrag>& entries) {
    std::vector<std::string> keys;
    for (const auto& entry : entries) {
      keys.push_back(entry.ticket + ":" + entry.key);
    }
    return keys;
  }
};

// One run of read and process with everything the host should see afterwards. The cases fill it by
// position, so a new field in the middle shifts the values of every case below.
struct ProcessCase {
  const char* name;
  std::string document;
  // Stored in the settings before the service is made. The hints case uses a date of its own, the
  // other three share one.
  const char* testDate;
  int expected;
  // "ticket:key" of every error, in order; hints are only counted.
  std::vector<std::string> errors;
  // The exact number is compared, so a rule that adds or drops a hint for the test block changes
  // this value.
  std::size_t hints;
  std::vector<CheckMessage> checkMessages;
};

}  // namespace
}  // namespace vimo::kamso

namespace kamso::host {
// GoogleTest finds a PrintTo through the namespace of the printed type, so this one has to stand
// in kamso::host. That is why the surrounding namespaces are closed and opened again around it.
void PrintTo(const CheckMessage& message, std::ostream* out) {
  *out << message.ticket << "/" << message.number << "/" << message.text;
}
}  // namespace kamso::host

namespace vimo::kamso {
namespace {

// Without it GoogleTest would print a failing case as raw bytes; the case name is enough to find
// it in the list below.
std::ostream& operator<<(std::ostream& out, const ProcessCase& c) { return out << c.name; }

// Joins the fixture's helpers with the parameter, so the parameterised test can use serviceFor and
// keysOf like the plain ones.
class ProcessedRequest : public KamsoDataProcessingServiceTest, public ::testing::WithParamInterface<ProcessCase> {};

TEST_P(ProcessedRequest, MergesTheStepsCodesAndHandsOverTheFindings) {
  const ProcessCase& c = GetParam();
  KamsoRequest host(c.document);
  // Set before the service exists, so both read and process run with the case's date.
  host.settings.setString(vimo::zym2::testDateSettingKey(), c.testDate);
  const auto service = serviceFor(host);
  // Processing without a successful read answers VIMO_GLOBAL_ILLEGAL_STATE, so going on after a
  // failed read would only bury the real cause under later mismatches.
  ASSERT_EQ(service->read(host.request), util::VIMO_OK);
  EXPECT_EQ(service->process(host.request, host.master, host.sink), c.expected);
  EXPECT_EQ(keysOf(host.sink.errors), c.errors);
  EXPECT_EQ(host.sink.hints.size(), c.hints);
  EXPECT_EQ(host.sink.checkMessages, c.checkMessages);
  // The recipient enrichment ran last: the transfer header names the Land.
  EXPECT_EQ(host.request.parameters.transferHeader.empfaengerId, "L");
  // Checked while the service still exists, so the count has to be back at zero when process
  // returns and not merely once the service is destroyed.
  EXPECT_EQ(host.master.alive, 0);
}

// The tickets of the built documents count from 1, so "2" names the second block.
const CheckMessage kVersionRefusedInBlock2{"2", kNutzdatenVersionMessageNumber, kNutzdatenVersionMessage};

// Together the cases show how one code stands for the whole run: no finding gives VIMO_OK, 36
// hints alone give VIMO_GLOBAL_HINWEISE, and one error gives VIMO_GLOBAL_PRUEF_FEHLER. In the last
// case the version is replaced only behind ticket 2, so block 1 keeps version 2026 and its sole
// finding is the tax number. The lambda turns the case name into part of the test name, so names
// must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Returns, ProcessedRequest,
    ::testing::Values(ProcessCase{"valid",
                                  testing::transferDocumentOf({blocks::validAdvanceReturn()}),
                                  "20260601120000",
                                  util::VIMO_OK,
                                  {},
                                  0,
                                  {}},
                      ProcessCase{"hints",
                                  testing::transferDocumentOf({blocks::advanceReturnWithManyHints()}),
                                  "20260515120000",
                                  util::VIMO_GLOBAL_HINWEISE,
                                  {},
                                  36,
                                  {}},
                      ProcessCase{"wrongTaxNumber",
                                  testing::transferDocumentOf({withWrongTaxNumber()}),
                                  "20260601120000",
                                  util::VIMO_GLOBAL_PRUEF_FEHLER,
                                  {"1:ungueltigeSteuernummer"},
                                  0,
                                  {}},
                      // Errors of block 1 keep neither block 2 nor the enrichment from
                      // running; block 2's own refusal shows it was checked.
                      ProcessCase{"errorsInBothBlocks",
                                  testing::replacedAfter(testing::transferDocumentOf({withWrongTaxNumber(),
                                                                                      blocks::validAdvanceReturn()}),
                                                         "<NutzdatenTicket>2<", "version=\"2026\"", "version=\"2025\""),
                                  "20260601120000",
                                  util::VIMO_GLOBAL_PRUEF_FEHLER,
                                  {"1:ungueltigeSteuernummer"},
                                  0,
                                  {kVersionRefusedInBlock2}}),
    [](const auto& test) { return std::string(test.param.name); });

// The refused value "202601" begins with the accepted "2026", so a check that compared only the
// beginning would let it through.
TEST_F(KamsoDataProcessingServiceTest, RefusedNutzdatenVersionIsAnErrorWithItsMessage) {
  KamsoRequest host(withNutzdatenVersion(testing::transferDocumentOf({blocks::validAdvanceReturn()}), "202601"));
  const auto service = serviceFor(host);
  ASSERT_EQ(service->read(host.request), util::VIMO_OK);
  EXPECT_EQ(service->process(host.request, host.master, host.sink), util::VIMO_GLOBAL_PRUEF_FEHLER);
  EXPECT_THAT(host.sink.checkMessages,
              ::testing::ElementsAre(CheckMessage{"1", kNutzdatenVersionMessageNumber, kNutzdatenVersionMessage}));
}

// Fourteen lines are one opening line, two for each of the six steps and one closing line. Step n
// ends at index 2n + 2, which puts the end of step[5] at 12 and the closing line at 13. Adding a
// step to the pipeline moves all these numbers.
TEST_F(KamsoDataProcessingServiceTest, PipelineIsNamedAfterTheDatenartAndLogsItsSixSteps) {
  ::kamso::host::HostLogger logger(1);
  ::kamso::host::setHostLogger(&logger);
  KamsoRequest host(testing::transferDocumentOf({blocks::validAdvanceReturn()}));
  // Any name other than the form's own will do: it shows that the pipeline's name comes from the
  // transfer header and is not a fixed text.
  host.request.parameters.transferHeader.datenart = "Probe";
  const auto service = serviceFor(host);
  ASSERT_EQ(service->read(host.request), util::VIMO_OK);
  EXPECT_EQ(service->process(host.request, host.master, host.sink), util::VIMO_OK);
  std::vector<std::string> pipelineLines;
  for (const std::string& text : logger.texts()) {
    // The logger also receives lines from elsewhere, so only those that carry the pipeline's name
    // are counted.
    if (text.find("Probe-Verarbeitung") != std::string::npos) {
      pipelineLines.push_back(text);
    }
  }
  // Stops the test on a wrong count, since index 12 and back() below would otherwise reach past
  // the end of the vector.
  ASSERT_EQ(pipelineLines.size(), 14u);
  EXPECT_EQ(pipelineLines.front(), "Beginne Verarbeitung von Probe-Verarbeitung");
  EXPECT_EQ(pipelineLines[12], "Beende Probe-Verarbeitung step[5]: VIMO_OK");
  EXPECT_EQ(pipelineLines.back(), "Beende Verarbeitung von Probe-Verarbeitung");
}

TEST_F(KamsoDataProcessingServiceTest, DuplicateTicketStopsBeforeTheBlocksAreLookedAt) {
  ::kamso::host::HostLogger logger(1);
  ::kamso::host::setHostLogger(&logger);
  // The search starts behind ticket 1 and turns the following ticket 2 into a second 1. Block 1
  // also carries the wrong tax number, which would give an error if the blocks were still checked.
  KamsoRequest host(
      testing::replacedAfter(testing::transferDocumentOf({withWrongTaxNumber(), blocks::validAdvanceReturn()}),
                             "<NutzdatenTicket>1<", "<NutzdatenTicket>2<", "<NutzdatenTicket>1<"));
  const auto service = serviceFor(host);
  ASSERT_EQ(service->read(host.request), util::VIMO_OK);
  const int code = service->process(host.request, host.master, host.sink);
  // Asks only whether the pipeline may go on after this code, which is what decides about the
  // later steps; the exact code is left open.
  EXPECT_FALSE(vimo::zym2::isContinuable(code));
  EXPECT_THAT(host.sink.errors, ::testing::IsEmpty());
  // A run that reaches the enrichment leaves "L" here, so the empty text shows that the last step
  // did not run either.
  EXPECT_EQ(host.request.parameters.transferHeader.empfaengerId, "");
  std::vector<std::string> stepEnds;
  for (const std::string& text : logger.texts()) {
    // Keeps the text up to the closing bracket and drops the result code behind it, so the
    // comparison is about which steps ran and not how they ended.
    if (text.starts_with("Beende Kamso-Verarbeitung step[")) {
      stepEnds.push_back(text.substr(0, text.find(']') + 1));
    }
  }
  // Step[0] and step[1] ended and no later one did, so the run broke off with the result of
  // step[1].
  EXPECT_THAT(stepEnds,
              ::testing::ElementsAre("Beende Kamso-Verarbeitung step[0]", "Beende Kamso-Verarbeitung step[1]"));
}

// The payload list is put into the request by read. Leaving that call out must give a plain code
// and no findings, even though the document itself is valid.
TEST_F(KamsoDataProcessingServiceTest, ProcessWithoutReadFindsNoPayloadList) {
  KamsoRequest host(testing::transferDocumentOf({blocks::validAdvanceReturn()}));
  const auto service = serviceFor(host);
  EXPECT_EQ(service->process(host.request, host.master, host.sink), util::VIMO_GLOBAL_ILLEGAL_STATE);
  EXPECT_THAT(host.sink.errors, ::testing::IsEmpty());
}

TEST_F(KamsoDataProcessingServiceTest, UnofferedOperationsAreNotAllowedAndTouchNothing) {
  KamsoRequest host(testing::transferDocumentOf({blocks::validAdvanceReturn()}));
  const auto service = serviceFor(host);
  // Asks for the whole document from 0 to its size, so the refusal cannot be put down to a bad
  // range.
  EXPECT_EQ(service->readSection(host.request, 0, host.request.getXml().size()),
            util::VIMO_GLOBAL_FUNKTION_NICHT_ERLAUBT);
  EXPECT_EQ(service->checkOnly(host.request, host.master, host.sink), util::VIMO_GLOBAL_FUNKTION_NICHT_ERLAUBT);
  // No list was attached to the request, so the refused calls did not read the document on the
  // quiet.
  EXPECT_EQ(host.request.getNutzdaten(), nullptr);
  EXPECT_THAT(host.sink.errors, ::testing::IsEmpty());
}

TEST_F(KamsoDataProcessingServiceTest, DeletesItsContextExactlyOnceAndHoldsTheFormsInformation) {
  // An empty document is enough here because the service is neither asked to read nor to process.
  KamsoRequest host("");
  auto* context = new HostContext(&host.settings, &host.record);
  std::unique_ptr<iface::IKelbonDataProcessingService> service(vimo_plugin_get_dataprocessing_service_kamso(context));
  // The service must hand back the very object it was given; a copy would fail here.
  EXPECT_EQ(service->getContext(), context);
  EXPECT_EQ(service->getDataProcessingInfo().getInformationConst(), processingInformation());
  EXPECT_EQ(host.record.deletions, 0);
  // The deletions are counted in the record inside host, which outlives both service and context,
  // so the count can still be read after the reset.
  service.reset();
  EXPECT_EQ(host.record.deletions, 1);
}

}  // namespace
}  // namespace vimo::kamso
