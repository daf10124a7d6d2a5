// Small stand-ins for the print classes' tests: print data that answer
// display texts from a table, master data that convert by a prefix, and a
// format state with a global and a local store.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "host/print/DataField.hpp"
#include "host/print/DataSetServiceViMoDataImpl.hpp"
#include "host/print/FormatState.hpp"
#include "tests/support/EmptyPrintStandIns.hpp"
#include "tests/support/LoggingFixture.hpp"

namespace vimo::print2::testing {

// Master data that convert by prefixing "L:" (tax numbers) or "B:" (file
// numbers) and answer the result code they were made with.
class PrefixDefdaten final : public EmptyDefdaten {
 public:
  explicit PrefixDefdaten(int result) : result_(result) {}
  int toLandesform(const std::string& steuernummer, std::string& landesform) const override {
    landesform = "L:" + steuernummer;
    return result_;
  }
  int convertToBescheidEWAz(const std::string& aktenzeichen, std::string& bescheidform) const override {
    bescheidform = "B:" + aktenzeichen;
    return result_;
  }

 private:
  int result_;
};

// Print data of no block: display texts by (field name, key), the value
// itself for any other pair; master data as given.
class StubPrintDaten final : public EmptyPrintDaten {
 public:
  std::map<std::pair<std::string, std::string>, std::string> oberflaechenwerte;
  const vimo::plugin2::iface::IDefdatenService* defdaten = nullptr;

  std::string getOberflaechenwert(const std::string& fieldName, const std::string& value) const override {
    const auto found = oberflaechenwerte.find({fieldName, value});
    return found != oberflaechenwerte.end() ? found->second : value;
  }
  const vimo::plugin2::iface::IDefdatenService* getDefdatenService() const override { return defdaten; }
};

// A format state with a global and a local store (the local one without
// parent, so a test sees exactly what lands in each) and a host logger that
// records every level.
class PrintStateTest : public vimo::zym2::testing::LoggingTest {
 protected:
  static constexpr unsigned kLocalContextId = 42;

  void SetUp() override {
    logWithThreshold(0);
    state_.setVariables(kScopeGlobal, global_);
    state_.setVariables(kScopeLocal, local_);
  }

  // The service that hands out `printDaten` (may be null) and the extra
  // fields added to it.
  DataSetServiceViMoDataImpl& registerService(vimo::plugin2::iface::IPrintDaten* printDaten) {
    auto service = makeIntrusive<DataSetServiceViMoDataImpl>(printDaten);
    state_.registerService(DataSetServiceViMoDataImpl::getDataSetServiceName(), service);
    return *service;
  }

  static BaseIntrusivePtr<DataField> field(DataFieldInfo info) { return makeIntrusive<DataField>(std::move(info)); }

  std::string localText(const std::string& name) const {
    std::string value = "<absent>";
    local_->getStringVariable(name, value);
    return value;
  }

  FormatState state_;
  BaseIntrusivePtr<FormatStateVariables> global_ = makeIntrusive<FormatStateVariables>(1u);
  BaseIntrusivePtr<FormatStateVariables> local_ = makeIntrusive<FormatStateVariables>(kLocalContextId);
};

}  // namespace vimo::print2::testing
