// The first bytes of a transfer document as the built plug-in meets them
// through the host: a UTF-8 byte-order mark changes nothing of what is read
// and checked, and a document in UTF-16 is refused with a line naming it.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/HostContext.hpp"
#include "host/HostErgebnis.hpp"
#include "host/HostLogger.hpp"
#include "host/HostMasterData.hpp"
#include "host/HostRequest.hpp"
#include "host/HostServices.hpp"
#include "host/HostSettingKeys.hpp"
#include "host/HostSettings.hpp"
#include "host/IKelbonDataProcessingService.hpp"
#include "platform/CodePage.hpp"
#include "tests/host/PluginTesting.hpp"
#include "tests/support/KamsoBlocks.hpp"
#include "tests/support/KamsoRequests.hpp"
#include "util/ResultCodes.hpp"

namespace kamso::host {
namespace {

namespace blocks = kelbonrules_54_0::testing;
using ::testing::Contains;
using ::testing::IsEmpty;

const std::string kUtf8Mark = "\xEF\xBB\xBF";

// Two blocks, the first with a tax number whose check digit is wrong, so
// that the comparison covers findings as well as values.
std::string twoBlockDocument() {
  return vimo::kamso::testing::transferDocumentOf(
      {blocks::with(blocks::validAdvanceReturn(), {{blocks::kamso::BOGEN + "/Steuernummer", "2812034567891"}}),
       blocks::validAdvanceReturn()});
}

// What the host gets back from reading and processing one document.
struct Outcome {
  int readCode = -1;
  int processCode = -1;
  std::size_t datenTeilPosition = 0;
  std::string datenTeil;
  std::vector<std::string> errors;  // ticket, field and key of each
  std::vector<std::string> logLines;
};

class PluginInputBytesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    offerHostFactories();
    setHostLogger(&logger_);
  }
  void TearDown() override { setHostLogger(nullptr); }

  // Reads and processes the document as a test case after the returns'
  // period, as the maker whose number the returns carry.
  Outcome run(const std::string& document) {
    HostSettings settings;
    settings.setString(kTestDateSettingKey, "20260601120000");
    HostRequest request(document);
    request.parameters.transferHeader.datenart = "Kamso";
    request.parameters.headerVersionInfo.herstellerId = "74931";
    const HostMasterData master = oneStateMasterData();
    HostErgebnis sink;
    const auto service = testing::plugin().createService<vimo::plugin2::iface::IKelbonDataProcessingService>(
        "vimo_plugin_get_dataprocessing_service_kamso", std::make_unique<HostContext>(&settings));
    Outcome outcome;
    outcome.readCode = service->read(request);
    outcome.datenTeilPosition = request.datenTeilPosition;
    outcome.datenTeil = document.substr(request.datenTeilPosition, request.datenTeilLength);
    if (outcome.readCode == vimo::util::VIMO_OK) {
      outcome.processCode = service->process(request, master, sink);
    }
    for (const HostErgebnisEintrag& entry : sink.errors) {
      outcome.errors.push_back(entry.ticket + " " + entry.field + " " + entry.key);
    }
    outcome.logLines = logger_.texts();
    return outcome;
  }

  static std::vector<std::string> readTexts(const Outcome& outcome) {
    std::vector<std::string> texts;
    for (const std::string& line : outcome.logLines) {
      if (line.starts_with("Fehler beim Lesen der XML-Daten")) texts.push_back(line);
    }
    return texts;
  }

  HostLogger logger_{4};
};

TEST_F(PluginInputBytesTest, ADocumentWithAByteOrderMarkReadsAsTheSameDocumentWithout) {
  const std::string plain = twoBlockDocument();
  const Outcome without = run(plain);
  const Outcome with = run(kUtf8Mark + plain);
  ASSERT_EQ(without.readCode, vimo::util::VIMO_OK);
  EXPECT_EQ(without.processCode, vimo::util::VIMO_GLOBAL_PRUEF_FEHLER);
  EXPECT_EQ(with.readCode, without.readCode);
  EXPECT_EQ(with.processCode, without.processCode);
  EXPECT_EQ(with.errors, without.errors);
  EXPECT_THAT(with.errors, Contains(::testing::StartsWith("1 ")));
  // The DatenTeil position counts from the first byte of the document.
  EXPECT_EQ(with.datenTeilPosition, without.datenTeilPosition + kUtf8Mark.size());
  EXPECT_EQ(with.datenTeil, without.datenTeil);
  EXPECT_THAT(readTexts(with), IsEmpty());
}

// The document's bytes in UTF-16 of the byte order asked for.
std::string utf16Bytes(const std::string& utf8, bool bigEndian) {
  const auto wide = kamso::platform::utf8ToUtf16(utf8);
  std::string bytes;
  for (const char16_t unit : *wide.value) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

struct WideDocument {
  const char* name;
  std::string bytes;
  const char* encoding;
};

void PrintTo(const WideDocument& c, std::ostream* out) { *out << c.name; }

std::string declaredUtf16() {
  return vimo::kamso::testing::replacedAfter(twoBlockDocument(), "<?xml", "UTF-8", "UTF-16");
}

class PluginWideDocumentTest : public PluginInputBytesTest, public ::testing::WithParamInterface<WideDocument> {};

TEST_P(PluginWideDocumentTest, IsRefusedWithALineNamingItsEncoding) {
  const Outcome outcome = run(GetParam().bytes);
  EXPECT_EQ(outcome.readCode, vimo::util::VIMO_IO_PARSE_FEHLER);
  EXPECT_THAT(readTexts(outcome),
              ::testing::ElementsAre(std::string("Fehler beim Lesen der XML-Daten: Falsches "
                                                 "Encoding der XML-Daten: \"") +
                                     GetParam().encoding + "\". Erwartetes Encoding ist \"UTF-8\""));
}

INSTANTIATE_TEST_SUITE_P(
    Documents, PluginWideDocumentTest,
    ::testing::Values(WideDocument{"LittleEndianWithMark", "\xFF\xFE" + utf16Bytes(twoBlockDocument(), false),
                                   "UTF-16LE"},
                      WideDocument{"BigEndianWithMark", "\xFE\xFF" + utf16Bytes(declaredUtf16(), true), "UTF-16BE"},
                      WideDocument{"BigEndianDeclared", utf16Bytes(declaredUtf16(), true), "UTF-16BE"},
                      WideDocument{"LittleEndianDeclared", utf16Bytes(declaredUtf16(), false), "UTF-16LE"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace kamso::host
