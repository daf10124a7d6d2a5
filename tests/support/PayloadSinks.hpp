// Small sinks of the payload reader for tests and benchmarks: a data sink
// that only counts, a log that is silent and a holder of the control
// information.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "rules-runtime/core/IDaten.hpp"
#include "rules-runtime/core/LoggerImpl.hpp"
#include "rules-runtime/core/ISteuerungsInformation.hpp"

namespace vimo::testsupport {

// Counts the values and their bytes; holds nothing, so its iterator is empty.
class CountingDaten : public kelbonrules_54_0::IDaten {
 public:
  std::string getWert(const kelbonrules_54_0::IIdentifier*) const override { return {}; }
  std::string getIdentifierText(const kelbonrules_54_0::IIdentifier*) const override { return {}; }
  kelbonrules_54_0::IDatenIterator* createIterator() const override { return new EmptyIterator; }
  void addWert(const kelbonrules_54_0::IIdentifier* identifier, std::string value) override {
    ++values;
    bytes += identifier->getName().size() + value.size();
  }

  std::size_t values = 0;
  std::size_t bytes = 0;  // of names and values

 private:
  class EmptyIterator : public kelbonrules_54_0::IDatenIterator {
   public:
    bool hasNext() const override { return false; }
    void next() override {}
    const kelbonrules_54_0::IIdentifier* getIdentifier() const override { return nullptr; }
    std::string getWert() const override { return {}; }
  };
};

// Every level off: the runtime's own silent logger.
using SilentLogger = kelbonrules_54_0::LoggerImpl;

// Keeps what was set; a text never set stays absent.
class ControlInfo : public kelbonrules_54_0::ISteuerungsInformation {
 public:
  std::string getArt() const override { return art.value_or(""); }
  std::string getVersion() const override { return version.value_or(""); }
  void setArt(const std::string& text) override { art = text; }
  void setVersion(const std::string& text) override { version = text; }
  const std::string& getAnhaengeVersion() const override { return anhaengeVersionText_; }
  void setAnhaengeVersion(const std::string& text) override {
    anhaengeVersion = text;
    anhaengeVersionText_ = text;
  }

  std::optional<std::string> art;
  std::optional<std::string> version;
  std::optional<std::string> anhaengeVersion;

 private:
  std::string anhaengeVersionText_;
};

}  // namespace vimo::testsupport
