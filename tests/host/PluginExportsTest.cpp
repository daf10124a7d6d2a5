// The plug-in library's dynamic symbol table holds exactly the functions the
// host calls by name, and they work across the library boundary.
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/any.hpp>
#include <gtest/gtest.h>

#include "generated-rules/TQValidator_vimo_kamso_2026.hpp"
#include "host/HostContext.hpp"
#include "host/HostErgebnis.hpp"
#include "host/HostRequest.hpp"
#include "host/HostServices.hpp"
#include "host/IKelbonDataProcessingService.hpp"
#include "host/IProgressReporter.hpp"
#include "host/ISchemaResolverServiceTh12.hpp"
#include "host/ISelectListService.hpp"
#include "host/IProcessingInfoService.hpp"
#include "host/PluginEntryPoints.hpp"
#include "rules-runtime/core/DarstellungsInformation.hpp"
#include "rules-runtime/core/IMetaDatenartVZApp.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"
#include "tests/host/PluginTesting.hpp"
#include "tests/support/ExternalTools.hpp"
#include "tests/support/HostMasterData.hpp"
#include "tests/support/TransferDocument.hpp"

namespace kamso::host {
namespace {

// The names of the defined functions and objects in the library's dynamic
// symbol table, as nm lists them.
std::set<std::string> definedDynamicSymbols(const std::string& library) {
  // The quotes keep a path with spaces together in the shell. Undefined symbols are filtered out
  // because nm prints them without an address, which would shift the three-column reading below.
  const ::kamso::testing::CommandResult listing =
      ::kamso::testing::runCommand("nm -D --defined-only '" + library + "'");
  // A failed tool run must not pass for a library with an empty symbol table, so it ends the test
  // with its own message.
  if (listing.exitCode != 0) {
    throw std::runtime_error("cannot list the symbols of " + library);
  }
  std::set<std::string> names;
  std::istringstream lines(listing.output);
  std::string address;
  std::string kind;
  std::string name;
  // A line such as "0000000000001130 T vimo_plugin_get_types" gives address, kind and name. Only
  // the name is kept; the kind is read to get past it.
  while (lines >> address >> kind >> name) {
    names.insert(name);
  }
  return names;
}

// Comparing whole sets catches both directions: an export that went missing and a symbol that
// became visible by accident. A new entry point therefore has to be added to this list as well.
TEST(PluginExports, DynamicSymbolTableHoldsExactlyTheExports) {
  const std::set<std::string> exports = {
      "vimo_plugin_get_types",
      "vimo_plugin_get_zym_labels",
      "vimo_plugin2_initialize",
      "vimo_plugin_get_schema_resolver_service_kamso",
      "vimo_plugin_get_selectlistservice_kamso",
      "vimo_plugin_get_processinginformation_service_kamso",
      "vimo_plugin_get_dataprocessing_service_kamso",
      "ErzeugeTQValidator_vimo_kamso_2026",
      "ReleaseTQValidator_vimo_kamso_2026",
  };
  EXPECT_EQ(definedDynamicSymbols(KAMSO_PLUGIN_PATH), exports);
}

// The host's print engine lives in a library the plug-in links for the print
// classes' bases; its PDF libraries must not become the plug-in's.
TEST(PluginExports, NeedsNoneOfTheHostsPdfLibraries) {
  // The path macro must be a string literal, because it is joined with its neighbours at compile
  // time.
  const ::kamso::testing::CommandResult headers = ::kamso::testing::runCommand("objdump -p '" KAMSO_PLUGIN_PATH "'");
  ASSERT_EQ(headers.exitCode, 0);
  std::istringstream lines(headers.output);
  std::vector<std::string> needed;
  for (std::string line; std::getline(lines, line);) {
    if (line.find("NEEDED") != std::string::npos) needed.push_back(line);
  }
  // Without this check, output with no NEEDED line would let the loop below pass without having
  // compared anything.
  EXPECT_FALSE(needed.empty());
  for (const std::string& line : needed) {
    for (const char* library : {"hpdf", "png"}) {
      // Searching for a part of the name finds a library whatever its prefix or version suffix,
      // for instance libpng16.so.
      EXPECT_EQ(line.find(library), std::string::npos) << line;
    }
  }
}

TEST(PluginExports, ValidatorsOfTheExportAnswerAcrossTheBoundary) {
  using vimo_kamso_2026::ErzeugeTQValidator_vimo_kamso_2026;
  using vimo_kamso_2026::ReleaseTQValidator_vimo_kamso_2026;
  // Inside decltype the function is named for its type alone and is not referenced for linking.
  // The call goes through the address looked up by name in the loaded plug-in.
  const auto erzeuge = testing::plugin().exportedFunction<decltype(&ErzeugeTQValidator_vimo_kamso_2026)>(
      "ErzeugeTQValidator_vimo_kamso_2026");
  const auto release = testing::plugin().exportedFunction<decltype(&ReleaseTQValidator_vimo_kamso_2026)>(
      "ReleaseTQValidator_vimo_kamso_2026");

  const auto* validator = erzeuge();
  ASSERT_NE(validator, nullptr);
  const kelbonrules_54_0::ITQValidator& asInterface = *validator;
  // The cast throws unless the value holds exactly a std::string, so it also shows that the type
  // is recognised on both sides of the library boundary.
  EXPECT_EQ(boost::any_cast<std::string>(asInterface.getProperty("Datenart")), "Kamso");
  // An exception thrown inside the plug-in must be catchable here by its type.
  EXPECT_THROW(asInterface.getProperty("Unbekannt"), std::runtime_error);
  // The validator goes back to the plug-in's release function instead of being deleted here; a
  // null pointer is accepted too.
  release(validator);
  release(nullptr);
}

// Presentation settings with an empty range separator give a field's
// conversion the range separator's own message: an empty text is given.
TEST(PluginExports, AnEmptyRangeSeparatorIsRefusedAsNotOneCharacter) {
  using vimo_kamso_2026::ErzeugeTQValidator_vimo_kamso_2026;
  using vimo_kamso_2026::ReleaseTQValidator_vimo_kamso_2026;
  const auto* validator = testing::plugin().exportedFunction<decltype(&ErzeugeTQValidator_vimo_kamso_2026)>(
      "ErzeugeTQValidator_vimo_kamso_2026")();
  const kelbonrules_54_0::ITQValidator& asInterface = *validator;
  // Arguments and result travel as boost::any, so the types must match exactly: the path is passed
  // as a std::string, not a literal, and the cast names the pointer with its const.
  const auto* field = boost::any_cast<const kelbonrules_54_0::IMetaFeld*>(asInterface.getMeta()->getWertParams(
      "MetaFeld", {boost::any(std::string("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz70"))}));
  ASSERT_NE(field, nullptr);
  kelbonrules_54_0::DarstellungsInformation settings;
  settings.setWert("DatumTrenner", ".");
  settings.setWert("DatumBereichTrenner", "");
  settings.setWert("DatumReihenfolge", "TMJ");
  try {
    field->convert("20260301", &settings, true, nullptr);
    // Reaching this line means that convert accepted the empty separator. The failure is nonfatal,
    // so the validator is still released below.
    ADD_FAILURE() << "no exception";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "DatumsBereichtrenner darf nur ein Zeichen umfassen");
  }
  testing::plugin().exportedFunction<decltype(&ReleaseTQValidator_vimo_kamso_2026)>(
      "ReleaseTQValidator_vimo_kamso_2026")(validator);
}

TEST(PluginExports, ServicesOfTheExportsAnswerAcrossTheBoundaryAndDeleteTheirContext) {
  // The record is declared before the service because the context counts its deletion there, and
  // it must outlive both.
  ContextRecord resolverRecord;
  auto resolver = testing::plugin().createService<vimo::plugin2::iface::ISchemaResolverServiceTh12>(
      "vimo_plugin_get_schema_resolver_service_kamso", std::make_unique<HostContext>(nullptr, &resolverRecord));
  ASSERT_NE(resolver, nullptr);
  EXPECT_EQ(resolver->getSchemaVersion(), "Kamso (6.0-43.4-2)");
  const void* data = nullptr;
  std::size_t unpacked = 0;
  std::size_t packed = 0;
  EXPECT_TRUE(resolver->resolve("vimo://Kamso-2026.xsd", data, unpacked, packed));
  // Deleting the service has to delete its context. A count of 1 rules out both a leak and a
  // second deletion.
  resolver.reset();
  EXPECT_EQ(resolverRecord.deletions, 1);

  ContextRecord selectListRecord;
  auto selectLists = testing::plugin().createService<vimo::plugin2::iface::ISelectListService>(
      "vimo_plugin_get_selectlistservice_kamso", std::make_unique<HostContext>(nullptr, &selectListRecord));
  ASSERT_NE(selectLists, nullptr);
  std::string out;
  EXPECT_EQ(selectLists->getSelectList("", out), 610001008);
  selectLists.reset();
  EXPECT_EQ(selectListRecord.deletions, 1);
}

TEST(PluginExports, ProcessingInformationServiceAnswersTheFormsSettingsAndOwnsItsContext) {
  namespace iface = vimo::plugin2::iface;
  // The raw function is called here, not createService, so that the test keeps the context's
  // address and can compare it with what the service returns.
  const auto create = testing::plugin().exportedFunction<iface::ServiceFunc<iface::IProcessingInfoService>>(
      "vimo_plugin_get_processinginformation_service_kamso");
  ContextRecord record;
  // The service takes ownership of this pointer, so the test never deletes it; the deletion count
  // at the end confirms the handover.
  auto* context = new HostContext(nullptr, &record);
  std::unique_ptr<iface::IProcessingInfoService> service(create(context));
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->getContext(), context);
  std::string value;
  EXPECT_TRUE(service->get("isBetaVersion", value));
  EXPECT_EQ(value, "false");
  EXPECT_TRUE(service->get("allowMultipleData", value));
  // The value is text even for a number: 4294967295 is the largest unsigned 32-bit value.
  EXPECT_EQ(value, "4294967295");
  // The return value tells whether the service has an answer for a name; for this one it has none.
  EXPECT_FALSE(service->get("validReceiver", value));
  service.reset();
  EXPECT_EQ(record.deletions, 1);
}

TEST(PluginExports, DataProcessingServiceAnswersAcrossTheBoundaryAndDeletesItsContextOnce) {
  ContextRecord record;
  auto service = testing::plugin().createService<vimo::plugin2::iface::IKelbonDataProcessingService>(
      "vimo_plugin_get_dataprocessing_service_kamso", std::make_unique<HostContext>(nullptr, &record));
  ASSERT_NE(service, nullptr);
  HostRequest request;
  request.parameters.transferHeader.datenart = "Kamso";
  const vimo::testsupport::HostMasterData master = vimo::testsupport::oneStateMasterData();
  HostErgebnis sink;
  // Nothing read yet: the pipeline finds no payload list of the plug-in.
  EXPECT_EQ(service->process(request, master, sink), 610001017);
  // Without a preceding read, checkOnly fails as process does, but with a code of its own.
  EXPECT_EQ(service->checkOnly(request, master, sink), 610001018);
  service.reset();
  EXPECT_EQ(record.deletions, 1);
}

// What a host takes the blocks from after a read: the content of the data
// part, handed over in place, and a progress report of every block read
// under the phase of reading, the last one all of them.
TEST(PluginExports, AReadHandsOverTheDataPartAndReportsTheBlocksItRead) {
  namespace iface = vimo::plugin2::iface;
  const std::string document = vimo::testsupport::makeTransferDocument(3);
  // The offered factories include the one whose reporters write into the context's record, where
  // the progress is checked below.
  offerHostFactories();
  ContextRecord record;
  auto service = testing::plugin().createService<iface::IKelbonDataProcessingService>(
      "vimo_plugin_get_dataprocessing_service_kamso", std::make_unique<HostContext>(nullptr, &record));
  HostRequest request(document);
  ASSERT_EQ(service->read(request), 0);
  const std::string open = "<DatenTeil>";
  // The position is unsigned and the opening tag has 11 characters. With a position of 5 the
  // subtraction below would wrap around and substr would throw, so this check is fatal.
  ASSERT_GE(request.datenTeilPosition, open.size());
  EXPECT_EQ(document.substr(request.datenTeilPosition - open.size(), open.size()), open);
  // Position plus length is the first character after the content: content at 100 with length 50
  // puts the closing tag at 150. Neither tag belongs to the content handed over.
  EXPECT_TRUE(document.substr(request.datenTeilPosition + request.datenTeilLength).starts_with("</DatenTeil>"));
  // Three blocks give four reports, because the first one, 0 of 3, comes before any block is
  // counted. The parentheses keep the macro from splitting the list at its commas.
  EXPECT_EQ(record.progress, (std::vector<ProgressReport>{{iface::kProgressPhaseRead, 0, 3},
                                                          {iface::kProgressPhaseRead, 1, 3},
                                                          {iface::kProgressPhaseRead, 2, 3},
                                                          {iface::kProgressPhaseRead, 3, 3}}));
}

}  // namespace
}  // namespace kamso::host
