// The small host's factories hand out what the context of a service carries,
// and its file-system object works on real files.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/HostContext.hpp"
#include "host/HostFactories.hpp"
#include "host/HostFileSystemObject.hpp"
#include "host/HostLogger.hpp"
#include "host/HostServices.hpp"
#include "host/HostSettings.hpp"
#include "host/IFileSystemObject.hpp"
#include "host/IProgressReporter.hpp"
#include "tests/support/HostTesting.hpp"
#include "tests/support/TemporaryFolder.hpp"

namespace kamso::host {
namespace {

namespace iface = vimo::plugin2::iface;
using ::testing::ElementsAre;

// Every test here starts with the host factories offered, and so can look them up by id straight
// away. The tests keep their contexts, records and loggers as locals, and the logger is the one
// object that is installed process-wide and has to be taken back.
class HostServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { offerHostFactories(); }
  // A test's local logger is already destroyed when this runs. Without the reset the next test
  // would see a dangling pointer, and the check for a null logger would depend on test order.
  void TearDown() override { setHostLogger(nullptr); }
};

TEST_F(HostServicesTest, SettingsAndProgressBelongToTheContext) {
  HostSettings settings;
  ContextRecord record;
  HostContext context(&settings, &record);
  const auto settingsOf = iface::factoryById<iface::SettingsFactory>(iface::kFactorySettings);
  const auto progressOf = iface::factoryById<iface::ProgressFactory>(iface::kFactoryProgress);
  ASSERT_NE(settingsOf, nullptr);
  ASSERT_NE(progressOf, nullptr);
  EXPECT_EQ(settingsOf(&context), &settings);

  // The caller owns the reporter it gets, whereas the settings come back as the context's own
  // pointer. The report ends up in the record given to the context.
  std::unique_ptr<iface::IProgressReporter> reporter(progressOf(&context));
  ASSERT_NE(reporter, nullptr);
  reporter->report(10, 1, 2);
  EXPECT_THAT(record.progress, ElementsAre(ProgressReport{10, 1, 2}));

  HostContext bare;
  EXPECT_EQ(settingsOf(&bare), nullptr);
  EXPECT_EQ(progressOf(&bare), nullptr);
  EXPECT_EQ(settingsOf(nullptr), nullptr);
}

TEST_F(HostServicesTest, LoggerIsTheOneSetNowAndUnknownIdsHaveNoFactory) {
  const auto loggerOf = iface::factoryById<iface::LoggerFactory>(iface::kFactoryLogger);
  ASSERT_NE(loggerOf, nullptr);
  EXPECT_EQ(loggerOf(), nullptr);
  HostLogger logger;
  setHostLogger(&logger);
  // The factory was looked up before the logger was set, so it must read the current logger at the
  // call.
  EXPECT_EQ(loggerOf(), &logger);
  EXPECT_EQ(iface::getFactoryFuncById(2), nullptr);
  EXPECT_EQ(iface::getFactoryFuncById(1000), nullptr);
}

TEST_F(HostServicesTest, FileSystemObjectCreatesTestsAndReadsFiles) {
  const kamso::testing::TemporaryFolder folder;
  const auto fileSystemOf = iface::factoryById<iface::FileSystemFactory>(iface::kFactoryFileSystem);
  std::unique_ptr<iface::IFileSystemObject> file(fileSystemOf(nullptr));
  ASSERT_NE(file, nullptr);
  file->setPath((folder.path() / "ausgabe.pdf").string());
  EXPECT_FALSE(file->test(iface::kTestExists));
  EXPECT_FALSE(file->test(iface::kTestWritable));
  // The marker text shows that a failed read leaves the caller's string untouched.
  std::string content = "unberuehrt";
  EXPECT_FALSE(file->readFile(content));
  EXPECT_EQ(content, "unberuehrt");

  ASSERT_TRUE(file->create());
  EXPECT_TRUE(file->test(iface::kTestExists));
  EXPECT_TRUE(file->test(iface::kTestWritable));
  // The temporary stream closes at the end of this statement, so the text is on disk before it is
  // read back.
  std::ofstream(file->getPath()) << "<?xml version=\"1.0\"?>";
  ASSERT_TRUE(file->readFile(content));
  EXPECT_EQ(content, "<?xml version=\"1.0\"?>");

  // This replaces the whole mode, leaving the file present but without write permission.
  std::filesystem::permissions(file->getPath(), std::filesystem::perms::owner_read);
  EXPECT_TRUE(file->test(iface::kTestExists));
  EXPECT_FALSE(file->test(iface::kTestWritable));

  // The folder fehlt does not exist, and create does not make missing parent folders.
  file->setPath((folder.path() / "fehlt" / "ausgabe.pdf").string());
  EXPECT_FALSE(file->create());
}

}  // namespace
}  // namespace kamso::host
