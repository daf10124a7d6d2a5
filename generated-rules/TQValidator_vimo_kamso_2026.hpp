// The form's validator: the entry into the rule set, with the exported
// functions that create and release further instances.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <boost/any.hpp>

#include "generated-rules/R_vimo_kamso_2026.hpp"
#include "rules-runtime/core/ITQValidator.hpp"

namespace kelbonrules_54_0 {
class IMetaDataValidierung;
}

namespace vimo_kamso_2026 {

class Meta_vimo_kamso_2026;

// Runs the form's validation (the formal check of a block, then the rules
// of the requested kind), answers the form's model and the rule set's
// properties. An instance is all zero until first use: checkAll and getMeta
// first run the once-only set-up, which takes the process-wide model (not
// owned) and creates the instance's own dispatcher. The set-up builds into
// locals and stores them only when complete, so a set-up that throws leaves
// the instance unset and the next call tries again. After it the instance is
// only read: one instance serves concurrent runs on several threads.
class TQValidator_vimo_kamso_2026 : public kelbonrules_54_0::ITQValidator {
 public:
  // Constant: a static instance needs no constructor to run.
  constexpr TQValidator_vimo_kamso_2026() noexcept = default;
  TQValidator_vimo_kamso_2026(const TQValidator_vimo_kamso_2026&) = delete;
  TQValidator_vimo_kamso_2026& operator=(const TQValidator_vimo_kamso_2026&) = delete;
  ~TQValidator_vimo_kamso_2026() override;

  // One run over the caller's data, conditions and result, all passed on
  // unchanged. A failing set-up throws unlogged. A std::exception of the
  // run is logged through logger->error (when enabled) as "Unerwarteter
  // Fehler in Validator_vimo_kamso_2026::checkAll(): " and its text, any
  // other exception as "Unbekannte exception in
  // Validator_vimo_kamso_2026::checkAll()."; both are rethrown unchanged.
  void checkAll(kelbonrules_54_0::IDaten* data,
                const std::map<std::string, kelbonrules_54_0::IApplikationsBed*>& conditions,
                kelbonrules_54_0::IErgebnis* result, const kelbonrules_54_0::Kontrolldaten& kontrolldaten,
                kelbonrules_54_0::ILogger* logger) const override;

  // The form's model, Meta_vimo_kamso_2026::instance(). A failing set-up
  // throws.
  const kelbonrules_54_0::IMetaDatenartVZApp* getMeta() const override;

  // The nine properties of the rule set: "Datenart", "AppVersion",
  // "Version", "Anwendung" and "BranchUrsprung" as std::string,
  // "Dezimaltrenner" as char, "VZbasiert" and "Q77DV" as bool, "VZ" as the
  // std::string "2026". Needs no set-up. Any other key, compared whole and
  // case-sensitively, throws std::runtime_error "Der Schlüssel wird nicht
  // unterstützt!".
  boost::any getProperty(const std::string& key) const override;

 private:
  void init() const;

  mutable std::once_flag initialised_;
  mutable Meta_vimo_kamso_2026* meta_ = nullptr;
  mutable kelbonrules_54_0::IMetaDataValidierung* validierung_ = nullptr;
  mutable std::unique_ptr<R_vimo_kamso_2026> regelwerk_;
};

// The exports through which the host creates and releases validators of
// the form (C linkage, so the host finds them by these names).
extern "C" {

// A new, unset instance owned by the caller until released.
__attribute__((visibility("default"))) const TQValidator_vimo_kamso_2026* ErzeugeTQValidator_vimo_kamso_2026();

// Destroys an instance of ErzeugeTQValidator_vimo_kamso_2026; null does
// nothing.
__attribute__((visibility("default"))) void ReleaseTQValidator_vimo_kamso_2026(
    const TQValidator_vimo_kamso_2026* validator);
}

}  // namespace vimo_kamso_2026
