#include "generated-rules/TQValidator_vimo_kamso_2026.hpp"

#include <sstream>
#include <stdexcept>

#include "generated-rules/Meta_vimo_kamso_2026.hpp"
#include "generated-rules/model/ModelTables.hpp"
#include "rules-runtime/api/EBilanzDaten.hpp"
#include "rules-runtime/api/EBilanzErgebnis.hpp"
#include "rules-runtime/api/EBilanzIdentifier.hpp"
#include "rules-runtime/api/EBilanzMetaDatenartVZApp.hpp"
#include "rules-runtime/api/ValidationCommand.hpp"
#include "rules-runtime/core/ILogger.hpp"
#include "rules-runtime/meta/MetaDataValidierungIntern.hpp"

namespace vimo_kamso_2026 {

namespace {

// The period year as the model writes it: decimal, without grouping.
std::string vzText() {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << DATENART.vz;
  return text.str();
}

}  // namespace

TQValidator_vimo_kamso_2026::~TQValidator_vimo_kamso_2026() = default;

void TQValidator_vimo_kamso_2026::init() const {
  Meta_vimo_kamso_2026* meta = Meta_vimo_kamso_2026::instance();
  kelbonrules_54_0::MetaDatenartVZApp& model = meta->getModel();
  auto regelwerk = std::make_unique<R_vimo_kamso_2026>(*meta);
  std::unique_ptr<const kelbonrules_54_0::EBilanzMetaDatenartVZApp> ebilanz;
  if (kelbonrules_54_0::EBilanzMetaDatenartVZApp::isRequestedBy(*meta)) {
    ebilanz = std::make_unique<const kelbonrules_54_0::EBilanzMetaDatenartVZApp>(*meta);
  }
  // Published only now: a throw above leaves the instance unset, with
  // nothing to free.
  meta_ = meta;
  validierung_ = &model.getValidierung();
  regelwerk_ = std::move(regelwerk);
  ebilanz_ = std::move(ebilanz);
}

void TQValidator_vimo_kamso_2026::checkAll(kelbonrules_54_0::IDaten* data,
                                           const std::map<std::string, kelbonrules_54_0::IApplikationsBed*>& conditions,
                                           kelbonrules_54_0::IErgebnis* result,
                                           const kelbonrules_54_0::Kontrolldaten& kontrolldaten,
                                           kelbonrules_54_0::ILogger* logger) const {
  std::call_once(initialised_, [this] { init(); });
  try {
    kelbonrules_54_0::ValidationCommand command(regelwerk_.get(), kontrolldaten, validierung_, logger);
    if (ebilanz_ == nullptr) {
      command.execute(data, conditions, result);
    } else {
      kelbonrules_54_0::EBilanzIdentifierMap identifiers;
      kelbonrules_54_0::EBilanzDaten daten(*data, identifiers);
      kelbonrules_54_0::EBilanzErgebnis ergebnis(*result, identifiers);
      const std::map<std::string, kelbonrules_54_0::IApplikationsBed*> noConditions;
      command.execute(&daten, noConditions, &ergebnis);
    }
  } catch (const std::exception& error) {
    if (logger->isErrorEnabled()) {
      std::ostringstream text;
      text << "Unerwarteter Fehler in Validator_vimo_kamso_2026::checkAll(): " << error.what();
      logger->error(text.str());
    }
    throw;
  } catch (...) {
    if (logger->isErrorEnabled()) logger->error("Unbekannte exception in Validator_vimo_kamso_2026::checkAll().");
    throw;
  }
}

const kelbonrules_54_0::IMetaDatenartVZApp* TQValidator_vimo_kamso_2026::getMeta() const {
  std::call_once(initialised_, [this] { init(); });
  if (ebilanz_ != nullptr) return ebilanz_.get();
  return meta_;
}

boost::any TQValidator_vimo_kamso_2026::getProperty(const std::string& key) const {
  // The answers come from the data-kind record, which the model is built
  // from too; none needs the set-up.
  if (key == "Datenart") return std::string(DATENART.datenart);
  if (key == "AppVersion") return std::string(DATENART.appVersion);
  if (key == "Version") return std::string(DATENART.version);
  if (key == "Anwendung") return std::string(DATENART.anwendung);
  if (key == "BranchUrsprung") return std::string(DATENART.branchUrsprung);
  if (key == "Dezimaltrenner") return DATENART.dezimalTrenner;
  if (key == "VZbasiert") return DATENART.vzBasiert;
  if (key == "Q77DV") return DATENART.q77dv;
  if (key == "VZ") return vzText();
  throw std::runtime_error("Der Schlüssel wird nicht unterstützt!");
}

extern "C" {

const TQValidator_vimo_kamso_2026* ErzeugeTQValidator_vimo_kamso_2026() { return new TQValidator_vimo_kamso_2026(); }

void ReleaseTQValidator_vimo_kamso_2026(const TQValidator_vimo_kamso_2026* validator) { delete validator; }
}

}  // namespace vimo_kamso_2026
