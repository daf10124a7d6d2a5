// The reader configurations that the tests read with, and one set of
// recording sinks per read.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "rules-runtime/core/IXMLReader.hpp"
#include "rules-runtime/xml/QXMLReader.hpp"
#include "tests/support/PayloadFakes.hpp"
#include "tests/support/PayloadSinks.hpp"
#include "tests/support/RecordingLogger.hpp"

namespace kelbonrules_54_0::testing {

enum class Config {
  PluginFrame,            // rootInPath alone, as the plug-in frame makes it (from the mode 1)
  MetaModel,              // as the generated model makes it
  Wrapped,                // rootInPath, text wrapped in "Nutzdaten"
  RabeReading,            // rootInPath, RABE identifiers read
  NoRootLevel,            // the first element is no path level
  DefaultArtOnly,         // defaultArt without rootInPath or root element name
  DefaultArtAndRootName,  // defaultArt and a root element name, no rootInPath
};

inline std::unique_ptr<QXMLReader> makeReader(Config config) {
  switch (config) {
    case Config::PluginFrame:
      return std::make_unique<QXMLReader>(1);
    case Config::MetaModel:
      return std::make_unique<QXMLReader>("Kamso", "Anmeldungssteuern", true, "Anmeldungssteuern", false, false);
    case Config::Wrapped:
      return std::make_unique<QXMLReader>("", "", true, "", true, false);
    case Config::RabeReading:
      return std::make_unique<QXMLReader>(true, true);
    case Config::NoRootLevel:
      return std::make_unique<QXMLReader>(false);
    case Config::DefaultArtOnly:
      return std::make_unique<QXMLReader>("Kamso", "", false, "", false, false);
    case Config::DefaultArtAndRootName:
      return std::make_unique<QXMLReader>("Kamso", "Anmeldungssteuern", false, "", false, false);
  }
  return nullptr;
}

// Every sink of one read, recording.
struct ReadSinks {
  explicit ReadSinks(std::set<std::string> logLevels = {}) : logger(std::move(logLevels)) {}

  ReaderSinks sinks() { return ReaderSinks{&control, &daten, &textMap, &aliasDaten, &rabeDaten}; }
  // Reads with the configuration into these sinks; the reader's exceptions
  // pass.
  void read(Config config, const std::string& payload) {
    ReaderSinks record = sinks();
    makeReader(config)->read(payload, &record, &logger, &errors);
  }
  std::vector<std::string> errorCodes() const {
    std::vector<std::string> codes;
    for (const ReadError& error : errors) {
      codes.push_back(error.first);
    }
    return codes;
  }

  vimo::testsupport::ControlInfo control;
  RecordingDaten daten;
  std::map<std::string, std::string> textMap;
  RecordingDaten aliasDaten;
  RecordingRabeDaten rabeDaten;
  RecordingLogger logger;
  std::vector<ReadError> errors;
};

}  // namespace kelbonrules_54_0::testing
