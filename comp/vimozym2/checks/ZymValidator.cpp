/*
 * Validates one payload block against the rule set and condenses the outcome into a result code. A
 * run first fixes the rule kind and the reference time. If the check for empty groups is on, it
 * then reports those groups straight to the sink and builds a read-only view of the block for the
 * result adapter. Next the conditions are pointed at the run's objects and the validator is
 * called. Errors counted by the adapter and empty groups counted here are added up at the end. The
 * memo of group answers and the registered condition outlive a run.
 */
#include "comp/vimozym2/checks/ZymValidator.hpp"

#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <vector>

#include <boost/any.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/base/HostSettingKeys.hpp"
#include "comp/vimozym2/model/DefdatenSteuernummerImpl.hpp"
#include "comp/vimozym2/model/ZYMErklDaten.hpp"
#include "comp/vimozym2/model/ZymErgebnisAdapter.hpp"
#include "comp/vimozym2/model/ZymLoggerAdapter.hpp"
#include "host/HostFactories.hpp"
#include "host/IEinstellungen.hpp"
#include "rules-runtime/core/IDatenIterator.hpp"
#include "rules-runtime/core/IMetaContainer.hpp"
#include "rules-runtime/core/KelbonRulesException.hpp"
#include "rules-runtime/core/Kontrolldaten.hpp"
#include "rules-runtime/core/MetaAccessors.hpp"
#include "rules-runtime/core/MetaKeys.hpp"
#include "rules-runtime/values/LegalTime.hpp"
#include "util/ResultCodes.hpp"
#include "util/StringFunctions.hpp"
#include "util/TextConversion.hpp"

namespace vimo::zym2 {

namespace iface = vimo::plugin2::iface;
using kelbonrules_54_0::IIdentifier;
using kelbonrules_54_0::IMetaDatenartVZApp;

namespace {

const char* const kAddWertRefused = "Die Methode 'addWert()' wird vom ZYMDatenWrapper nicht unterstuetzt";

// The pointer form of any_cast gives null for an answer of another type instead of throwing, and a
// stored null container also counts as no group. Exceptions of the model lookup itself pass to the
// caller.
bool isGroup(const IMetaDatenartVZApp& meta, const IIdentifier& identifier) {
  const boost::any answer = meta.getWertParams(std::string(kelbonrules_54_0::MetaDatenartVZAppKeys::KEY_MetaContainer),
                                               {boost::any(identifier.getName())});
  const auto* container = boost::any_cast<const kelbonrules_54_0::IMetaContainer*>(&answer);
  return container != nullptr && *container != nullptr;
}

// The block as the result adapter reads it during a run with the empty-group
// check: a group's path has the value "x", so that index fields read through
// it see a present group. Refuses to be written.
template <typename Base>
class ReadOnlyView : public Base {
 public:
  // The base part is a copy of the block, while the overrides read the original through wrapped_.
  // A method that is not overridden therefore answers from the copy. The block and the model are
  // held by reference and must outlive the view.
  ReadOnlyView(const Base& wrapped, const IMetaDatenartVZApp& meta) : Base(wrapped), wrapped_(wrapped), meta_(meta) {}

  std::string getWert(const IIdentifier* identifier) const override {
    if (identifier != nullptr && isGroup(meta_, *identifier)) {
      return "x";
    }
    return wrapped_.getWert(identifier);
  }
  kelbonrules_54_0::IDatenIterator* createIterator() const override { return wrapped_.createIterator(); }
  const std::string& getTicket() const override { return wrapped_.getTicket(); }
  void addWert(const IIdentifier*, std::string) override { throw std::runtime_error(kAddWertRefused); }

 protected:
  const Base& wrapped_;

 private:
  const IMetaDatenartVZApp& meta_;
};

using ZYMDatenWrapper = ReadOnlyView<ZYMDaten>;

// Forwards the two further reads to the original block, so that they too are answered by it and
// not by the copied base part.
class ZYMErklDatenWrapper : public ReadOnlyView<ZYMErklDaten> {
 public:
  using ReadOnlyView::ReadOnlyView;

  std::string getIdentifierText(const IIdentifier* identifier) const override {
    return wrapped_.getIdentifierText(identifier);
  }
  std::string getPrivateKennnummer(const IIdentifier& identifier) const override {
    return wrapped_.getPrivateKennnummer(identifier);
  }
};

// A block that is a ZYMErklDaten gets a view that is one as well, so a cast to that type still
// succeeds on the view; the plain wrapper would fail it.
std::unique_ptr<ZYMDaten> readOnlyView(const ZYMDaten& block, const IMetaDatenartVZApp& meta) {
  if (const auto* erklaerung = dynamic_cast<const ZYMErklDaten*>(&block); erklaerung != nullptr) {
    return std::make_unique<ZYMErklDatenWrapper>(*erklaerung, meta);
  }
  return std::make_unique<ZYMDatenWrapper>(block, meta);
}

// Without hints the all-rules switch has no effect: the result is REGELART_FEHLER even when it is
// set.
std::int32_t regelart(const iface::IProcessingParameters& parameters) {
  if (!parameters.isHints()) {
    return kelbonrules_54_0::REGELART_FEHLER;
  }
  return parameters.isAllRules() ? kelbonrules_54_0::REGELART_ALLE : kelbonrules_54_0::REGELART_HINWEISE;
}

// Replaces the reference time by the host's test date in a test case; 0 or
// the failure's result code.
int applyTestDate(iface::IPluginContext& context, const iface::IProcessingParameters& parameters,
                  boost::posix_time::ptime& referenceTime) {
  const auto factory = iface::factoryById<iface::SettingsFactory>(iface::kFactorySettings);
  // A missing factory or settings object counts as no test date, and the reference time stays as
  // the caller set it.
  const iface::IEinstellungen* settings = factory != nullptr ? factory(&context) : nullptr;
  if (settings == nullptr) {
    return util::VIMO_OK;
  }
  std::string value;
  if (settings->getString(testDateSettingKey(), value) != iface::kEinstellungGefunden) {
    hostLog(kLogInfo, "Die Einstellung 'test.datum' ist unbekannt.");
    return util::VIMO_OK;
  }
  if (value.empty()) {
    return util::VIMO_OK;
  }
  // Tested before the text is parsed, so in a real case even an unreadable test date gives this
  // code and not the one for an invalid setting.
  if (!parameters.isTestCase()) {
    hostLog(kLogError, "Wenn in den Einstellungen ein Test-Datum gesetzt ist, darf kein Echtfall übergeben werden.");
    return util::VIMO_GLOBAL_ECHTFALL_NICHT_ERLAUBT;
  }
  try {
    // The parser wants a "T" between date and time: "20240131120000" becomes "20240131T120000". A
    // value shorter than eight characters makes substr(8) throw std::out_of_range, which the
    // handler below also catches. The reference time is assigned only after parsing succeeded.
    referenceTime = boost::posix_time::from_iso_string(value.substr(0, 8) + "T" + value.substr(8));
  } catch (const std::exception& e) {
    hostLog(kLogError, classicText("Fehler beim Auswerten des Test-Datums '", value, "': ", e.what()));
    return util::VIMO_GLOBAL_EINSTELLUNG_WERT_UNGUELTIG;
  }
  return util::VIMO_OK;
}

// Reports every entry of the block that is a group of the model, counting
// them in `found`; 0 or the failure's result code.
int reportEmptyGroups(const ZYMDaten& block, const IMetaDatenartVZApp& meta, PathMemo<bool>& groups,
                      iface::IHostErgebnis& sink, int& found) {
  const std::unique_ptr<kelbonrules_54_0::IDatenIterator> entries(block.createIterator());
  // Asked once per block: a cast per entry would cost what it saves.
  const auto* paths = dynamic_cast<const kelbonrules_54_0::IInternedNameCursor*>(entries.get());
  for (; entries->hasNext(); entries->next()) {
    const IIdentifier* identifier = entries->getIdentifier();
    if (identifier == nullptr) {
      hostLog(kLogError, "Daten-Iterator liefert einen ungueltigen Identifier");
      return util::VIMO_GLOBAL_INTERNER_FEHLER;
    }
    bool group = false;
    try {
      // isGroup reads nothing of the identifier but its name, so one answer per name serves every
      // entry that bears it. The lambda runs only for a name not yet in the memo, and the answer
      // is kept for later blocks.
      group = groups.get(identifier->getName(), internedPathAt(paths),
                         [&](const std::string&) { return isGroup(meta, *identifier); });
    } catch (const std::runtime_error& e) {
      hostLog(kLogError, classicText("Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"",
                                     identifier->getName(), "\" : ", e.what()));
      return util::VIMO_GLOBAL_INTERNER_FEHLER;
    }
    if (group) {
      const std::string text = block.getIdentifierText(identifier);
      const std::string message = util::replaceAll("Der Kontext '%s' ist leer.", "%s", text);
      // The finding bypasses the result adapter, which therefore does not count it; `found`
      // carries the number to the caller. The call to front() needs an identifier with at least
      // one index.
      sink.addFinding(block.getTicket(), text, "", util::toString<long>(identifier->getIndices().front()), "", {}, "",
                      "", kFormalePruefung, kKontextLeerKey, message);
      hostLog(kLogInfo, message);
      ++found;
    }
  }
  return util::VIMO_OK;
}

}  // namespace

bool emptyContextCheckForModel(const IMetaDatenartVZApp& meta) {
  std::string version;
  try {
    version = kelbonrules_54_0::getQXMLSchemaSpecificationVersion(meta);
  } catch (const boost::bad_any_cast&) {
    hostLog(kLogDetail, "Keine Q-XML Schemaversion angegeben, Pruefung auf leere Kontexte inaktiv");
    return false;
  }
  // The dot is part of the test: "1.1" switches the check off, while "10.0", "2.0" and an empty
  // version leave it on.
  const bool check = !(version.size() >= 2 && version.starts_with("1."));
  hostLog(kLogDetail,
          classicText("Q-XML Schemaversion ", version, ", Pruefung auf leere Kontexte ", check ? "aktiv" : "inaktiv"));
  return check;
}

ZymValidator::ZymValidator(const kelbonrules_54_0::ITQValidator& validator, bool emptyContextCheck)
    : validator_(validator), emptyContextCheck_(emptyContextCheck) {
  hostLog(kLogDetail,
          classicText("Pruefung auf leere Kontexte explizit ", emptyContextCheck ? "aktiviert" : "deaktiviert"));
  // Registered once for the life of the step; execute only points it at new objects.
  registry_.add(kFreigabedatumPruefenName, std::make_unique<CheckFreigabedatumPruefen>());
}

// The model is dereferenced before any member is set up, so the validator must already have one.
ZymValidator::ZymValidator(const kelbonrules_54_0::ITQValidator& validator)
    : ZymValidator(validator, emptyContextCheckForModel(*validator.getMeta())) {}

ZymValidator::~ZymValidator() = default;

int ZymValidator::execute(iface::IProcessingParameters& parameters, ZYMDaten& block, const ProcessingContext& context,
                          iface::IHostErgebnis& sink) {
  ZymLoggerAdapter logger(&context.getContext());
  DefdatenSteuernummerImpl defdaten(context.getDefdatenService());
  kelbonrules_54_0::Kontrolldaten kontrolldaten;
  // The validator gets only the address, so this local, like the logger and the result adapter,
  // has to live until checkAll returns.
  kontrolldaten.defdatenSteuernummer = &defdaten;
  kontrolldaten.pruefmodus = kelbonrules_54_0::PRUEFMODUS_FORMAL_UND_REGELN;
  kontrolldaten.regelart = regelart(parameters);
  kontrolldaten.pruefzeitpunkt = kelbonrules_54_0::currentLocalTime();
  if (const int code = applyTestDate(context.getContext(), parameters, kontrolldaten.pruefzeitpunkt);
      code != util::VIMO_OK) {
    return code;
  }
  const IMetaDatenartVZApp& meta = *validator_.getMeta();
  int emptyGroups = 0;
  // Declared outside the branch because the result adapter below may refer to the view for the
  // whole run.
  std::unique_ptr<ZYMDaten> view;
  if (emptyContextCheck_) {
    if (const int code = reportEmptyGroups(block, meta, groups_, sink, emptyGroups); code != util::VIMO_OK) {
      return code;
    }
    view = readOnlyView(block, meta);
  }
  // Only the adapter reads through the view; the validator and the conditions get the block itself
  // and never see the "x" of a group.
  ZymErgebnisAdapter result(parameters, view != nullptr ? *view : block, meta, sink);
  // Has to precede checkAll, since the conditions would otherwise still point at the previous
  // run's objects. After execute returns they hold the address of an ended local until the next
  // initAll, so nothing may evaluate them between runs.
  registry_.initAll(&parameters, &block, &context, &result);
  try {
    validator_.checkAll(&block, registry_.conditions, &result, kontrolldaten, &logger);
  } catch (const kelbonrules_54_0::ValidatorException& e) {
    hostLog(kLogError, classicText("Aufruf des Validators scheiterte: ", e.what()));
    return util::VIMO_GLOBAL_INTERNER_FEHLER;
  }
  // Errors outrank hints: with no adapter errors, two empty groups and five hints the sum is 2,
  // and the result is VIMO_GLOBAL_PRUEF_FEHLER.
  const int errors = result.getAnzahlFehler() + emptyGroups;
  if (errors > 0) {
    hostLog(kLogInfo, classicText("Es wurden ", errors, " Plausibilisierungsfehler gefunden"));
    return util::VIMO_GLOBAL_PRUEF_FEHLER;
  }
  if (result.getAnzahlHinweise() < 1) {
    hostLog(kLogDetail, "Beende Validierung: Keine Fehler gefunden");
    return util::VIMO_OK;
  }
  hostLog(kLogInfo, classicText("Es wurden ", result.getAnzahlHinweise(), " Hinweise gefunden"));
  return util::VIMO_GLOBAL_HINWEISE;
}

}  // namespace vimo::zym2
