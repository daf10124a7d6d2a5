// Stand-ins for the fixation tests: print data over a real payload block,
// master data from tables, and a format state with a global store and the
// data-set service of that block.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "comp/vimozym2/model/ZYMDaten.hpp"
#include "comp/vimozym2/model/ZYMIdentifier.hpp"
#include "host/HostRequest.hpp"
#include "host/print/DataSetServiceViMoDataImpl.hpp"
#include "host/print/FormatState.hpp"
#include "host/print/FormatStateVariables.hpp"
#include "host/print/SimplyTypedMap.hpp"
#include "tests/support/EmptyPrintStandIns.hpp"
#include "tests/support/LoggingFixture.hpp"

namespace vimo::print2::testing {

// Master data that know the tax numbers and tax offices of their tables;
// unknown ones answer 1.
class TableDefdaten final : public EmptyDefdaten {
 public:
  struct Finanzamt {
    std::string name;
    std::string zusatz;
  };

  std::map<std::string, std::string> landesformen;
  std::map<std::string, Finanzamt> finanzaemter;

  int toLandesform(const std::string& steuernummer, std::string& landesform) const override {
    const auto found = landesformen.find(steuernummer);
    if (found == landesformen.end()) return 1;
    landesform = found->second;
    return 0;
  }
  int getFinanzamt(const std::string& nummer, std::string& name, std::string& zusatz, std::string& strasse,
                   std::string& plz, std::string& ort, bool) const override {
    const auto found = finanzaemter.find(nummer);
    if (found == finanzaemter.end()) return 1;
    name = found->second.name;
    zusatz = found->second.zusatz;
    strasse = "unused street";
    plz = "unused postcode";
    ort = "unused place";
    return 0;
  }
};

// Print data over a payload block: values and field lookup by path from the
// block, no meta model. Parameters, master data and block may be null.
class BlockPrintDaten final : public EmptyPrintDaten {
 public:
  vimo::zym2::ZYMDaten* block = nullptr;
  vimo::plugin2::iface::IProcessingParameters* parameters = nullptr;
  const vimo::plugin2::iface::IDefdatenService* defdaten = nullptr;

  std::string getWert(const Identifier* occurrence) const override {
    return block != nullptr ? block->getWert(dynamic_cast<const kelbonrules_54_0::IIdentifier*>(occurrence)) : "";
  }
  Iterator* createIterator() const override { return block != nullptr ? block->createPrintIterator() : nullptr; }
  bool findField(const std::string& path, std::shared_ptr<Iterator>& iterator) const override {
    if (block == nullptr) return false;
    std::shared_ptr<Iterator> cursor(block->createPrintIterator());
    while (cursor->hasNext() && cursor->getIdentifier()->getName() != path) cursor->next();
    if (!cursor->hasNext()) return false;
    iterator = std::move(cursor);
    return true;
  }
  bool hasField(const std::string& path) const override {
    std::shared_ptr<Iterator> iterator;
    return findField(path, iterator);
  }
  vimo::plugin2::iface::IProcessingParameters* getProcessingParameters() const override { return parameters; }
  const vimo::plugin2::iface::IDefdatenService* getDefdatenService() const override { return defdaten; }
  vimo::plugin2::iface::INutzdatenblockTh12* getNutzdatenblock() const override { return block; }
};

// A format state with a global store and the data-set service of a payload
// block, the request's parameters and master data, the fixation's two maps,
// and a host logger that records every level.
class FixationTest : public vimo::zym2::testing::LoggingTest {
 protected:
  FixationTest() {
    printDaten_.block = &block_;
    printDaten_.parameters = &parameters_;
    printDaten_.defdaten = &defdaten_;
  }

  void SetUp() override {
    logWithThreshold(0);
    state_.setVariables(kScopeGlobal, globals_);
    service_ = makeIntrusive<DataSetServiceViMoDataImpl>(&printDaten_);
    state_.registerService(DataSetServiceViMoDataImpl::getDataSetServiceName(), service_);
  }

  // Stores a value under the path with the single index 1, as a field
  // outside repeated groups is read.
  void addField(const std::string& path, const std::string& value) {
    const vimo::zym2::ZYMIdentifier identifier(path, std::vector<int>{1});
    block_.addWert(&identifier, value);
  }

  void configure(const SimplyTypedMap::Entries& entries) {
    for (const auto& [name, value] : entries) configuration_.setStringVariable(name, value);
  }

  void removeService() { state_.removeService(DataSetServiceViMoDataImpl::getDataSetServiceName()); }

  // The export variable, or "<absent>".
  std::string exported(const std::string& name) const { return textOf(exports_, name); }
  std::string global(const std::string& name) const {
    std::string value = "<absent>";
    globals_->getStringVariable(name, value);
    return value;
  }
  static std::string textOf(const SimplyTypedMap& map, const std::string& name) {
    std::string value = "<absent>";
    map.getStringVariable(name, value);
    return value;
  }
  // Whether a line of the level holds exactly the text.
  bool logged(int level, const std::string& text) const {
    for (const auto& line : lines()) {
      if (line.level == level && line.text == text) return true;
    }
    return false;
  }

  vimo::zym2::ZYMDaten block_{"/Nutzdaten[1]"};
  ::kamso::host::HostParameters parameters_;
  TableDefdaten defdaten_;
  BlockPrintDaten printDaten_;
  FormatState state_;
  BaseIntrusivePtr<FormatStateVariables> globals_ = makeIntrusive<FormatStateVariables>(1u);
  BaseIntrusivePtr<DataSetServiceViMoDataImpl> service_;
  SimplyTypedMap configuration_;
  SimplyTypedMap exports_;
};

}  // namespace vimo::print2::testing
