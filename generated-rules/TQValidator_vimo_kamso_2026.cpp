/*
 * Ties the form's model, its rule dispatcher and the runtime's validation command into one
 * validator. checkAll and getMeta share one once-flag, so whichever comes first does the set-up
 * for both. Each run then gets its own command over the shared dispatcher and validation view,
 * while getProperty answers from constants alone.
 */
#include "generated-rules/TQValidator_vimo_kamso_2026.hpp"

#include <sstream>
#include <stdexcept>

#include "generated-rules/Meta_vimo_kamso_2026.hpp"
#include "rules-runtime/api/ValidationCommand.hpp"
#include "rules-runtime/core/ILogger.hpp"
#include "rules-runtime/meta/MetaDataValidierungIntern.hpp"

namespace vimo_kamso_2026 {

namespace {

// The period year of the rule set.
constexpr int VZ = 2026;

// The classic locale keeps the year free of digit grouping; a global locale with separators could
// otherwise turn 2026 into "2.026".
std::string vzText() {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << VZ;
  return text.str();
}

}  // namespace

TQValidator_vimo_kamso_2026::~TQValidator_vimo_kamso_2026() = default;

void TQValidator_vimo_kamso_2026::init() const {
  Meta_vimo_kamso_2026* meta = Meta_vimo_kamso_2026::instance();
  kelbonrules_54_0::MetaDatenartVZApp& model = meta->getModel();
  auto regelwerk = std::make_unique<R_vimo_kamso_2026>(*meta);
  // Published only now: a throw above leaves the instance unset, with
  // nothing to free.
  meta_ = meta;
  validierung_ = &model.getValidierung();
  regelwerk_ = std::move(regelwerk);
}

void TQValidator_vimo_kamso_2026::checkAll(kelbonrules_54_0::IDaten* data,
                                           const std::map<std::string, kelbonrules_54_0::IApplikationsBed*>& conditions,
                                           kelbonrules_54_0::IErgebnis* result,
                                           const kelbonrules_54_0::Kontrolldaten& kontrolldaten,
                                           kelbonrules_54_0::ILogger* logger) const {
  // Stands before the try block, so a set-up failure bypasses the logging below. call_once leaves
  // the flag unset when init throws, which is what makes a later retry possible.
  std::call_once(initialised_, [this] { init(); });
  try {
    // Built inside the try block, so an exception from its construction is logged like one from
    // the run.
    kelbonrules_54_0::ValidationCommand command(regelwerk_.get(), kontrolldaten, validierung_, logger);
    command.execute(data, conditions, result);
  } catch (const std::exception& error) {
    if (logger->isErrorEnabled()) {
      std::ostringstream text;
      text << "Unerwarteter Fehler in Validator_vimo_kamso_2026::checkAll(): " << error.what();
      logger->error(text.str());
    }
    // The bare throw passes on the original object; throwing error by name would cut it down to
    // std::exception.
    throw;
  } catch (...) {
    if (logger->isErrorEnabled()) logger->error("Unbekannte exception in Validator_vimo_kamso_2026::checkAll().");
    throw;
  }
}

const kelbonrules_54_0::IMetaDatenartVZApp* TQValidator_vimo_kamso_2026::getMeta() const {
  std::call_once(initialised_, [this] { init(); });
  return meta_;
}

// boost::any hands a value back only under its exact type, so the texts are wrapped in
// std::string; a bare literal would be stored as a character pointer.
boost::any TQValidator_vimo_kamso_2026::getProperty(const std::string& key) const {
  if (key == "Datenart") return std::string("Kamso");
  if (key == "AppVersion") return std::string("2026");
  if (key == "Version") return std::string("6.0");
  if (key == "Anwendung") return std::string("vimo");
  if (key == "BranchUrsprung") return std::string();
  if (key == "Dezimaltrenner") return '.';
  if (key == "VZbasiert") return true;
  if (key == "Q77DV") return true;
  if (key == "VZ") return vzText();
  throw std::runtime_error("Der Schlüssel wird nicht unterstützt!");
}

extern "C" {

const TQValidator_vimo_kamso_2026* ErzeugeTQValidator_vimo_kamso_2026() { return new TQValidator_vimo_kamso_2026(); }

// Deletes inside the library that allocated the instance, so both sides use the same heap.
void ReleaseTQValidator_vimo_kamso_2026(const TQValidator_vimo_kamso_2026* validator) { delete validator; }
}

}  // namespace vimo_kamso_2026
