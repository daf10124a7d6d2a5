// What the form's plug-in tells the host: its processing information, its
// shared validator, and a registration that the host breaks off.
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "form/KamsoPlugin.hpp"
#include "host/IPluginRegistry.hpp"
#include "host/PluginRegistry.hpp"
#include "tests/support/HostTesting.hpp"

namespace vimo::kamso {
namespace {

namespace iface = vimo::plugin2::iface;

// Compares the complete map, so an added entry fails the test just as a changed value does. The
// values are texts, including the truth values and the number.
TEST(KamsoPlugin, ProcessingInformationIsTheFormsFixedList) {
  const vimo::zym2::ProcessingInformation expected = {
      {"isBetaVersion", "false"},
      {"verfahren", "KelbonAnmeldung"},
      {"datenArt", "Kamso"},
      {"allowNonAuthenticatedTransmission", "false"},
      {"allowAuthenticatedTransmission", "true"},
      {"allowPrinting", "true"},
      {"validateXmlFull", "true"},
      {"allowMultipleData", "4294967295"},
  };
  EXPECT_EQ(processingInformation(), expected);
  // Compares addresses: each call refers to the same object, so the information is not built anew
  // per call.
  EXPECT_EQ(&processingInformation(), &processingInformation());
}

TEST(KamsoPlugin, ValidatorInstanceIsOneObjectForEveryThreadConcurrently) {
  std::vector<const vimo_kamso_2026::TQValidator_vimo_kamso_2026*> seen(4, nullptr);
  std::vector<std::thread> threads;
  // Each thread writes only its own slot of a vector that no longer grows, so no lock is needed;
  // the slots are read after every thread has been joined.
  for (std::size_t i = 0; i < seen.size(); ++i) {
    threads.emplace_back([&seen, i] { seen[i] = validatorInstance(); });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  EXPECT_THAT(seen, ::testing::Each(validatorInstance()));
  // The cast names the exact type: a property stored as anything but std::string would throw here.
  EXPECT_EQ(boost::any_cast<std::string>(validatorInstance()->getProperty("VZ")), "2026");
}

// Refuses the registration of one service kind as a host might, by throwing.
class RefusingRegistry : public ::kamso::host::PluginRegistry {
 public:
  explicit RefusingRegistry(int refusedKind) : refusedKind_(refusedKind) {}
  bool registerService(int kind, const std::string& exportName, const std::string& pluginName,
                       const std::map<std::string, std::string>* labels) override {
    // Throws before the base class is called, so the refused service never appears among the
    // registrations.
    if (kind == refusedKind_) {
      throw std::runtime_error("Registrierung abgelehnt");
    }
    return PluginRegistry::registerService(kind, exportName, pluginName, labels);
  }

 private:
  int refusedKind_;
};

// The schema resolver is refused as the third service. The two registered before it stay, the
// exception reaches the caller, and nothing is rolled back.
TEST(KamsoPlugin, AFailingRegistrationLeavesTheEarlierOnes) {
  RefusingRegistry registry(iface::kServiceSchemaResolver);
  EXPECT_THROW(initializePlugin(registry), std::runtime_error);
  ASSERT_EQ(registry.registrations().size(), 2u);
  EXPECT_EQ(registry.registrations()[0].kind, iface::kServiceSelectList);
  EXPECT_EQ(registry.registrations()[1].kind, iface::kServiceProcessingInformation);
  // The version was handed over before the refusal, so it stays as well.
  EXPECT_EQ(registry.versions().size(), 1u);
}

}  // namespace
}  // namespace vimo::kamso
