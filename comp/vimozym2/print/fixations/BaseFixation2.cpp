/*
 * Prepares the variables that a print template needs from the print data, the global store and the
 * fixation's configuration. fixate first secures the data-set service, the print data and the
 * global store, then runs the export steps in a fixed order. The signed flag and the operating
 * mode go into the global store, where an existing value is kept; the other results go into the
 * exports map. Header facts are read through headerOf, which lets the steps treat missing
 * processing parameters as empty texts.
 */
#include "comp/vimozym2/print/fixations/BaseFixation2.hpp"

#include <string>
#include <vector>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/print/FixationVariables.hpp"
#include "comp/vimozym2/print/fixations/detail/FixationTexts.hpp"
#include "host/IHeaderVersionInfo.hpp"
#include "host/TestMarker.hpp"
#include "host/print/DataField.hpp"
#include "host/print/PrintException.hpp"
#include "host/print/PrintUtil_splitStringX.hpp"
#include "host/print/PrintVariableNames.hpp"
#include "util/TextConversion.hpp"
#include "util/VimoDate.hpp"

namespace vimo::print2::businesslogic {

namespace {

using vimo::plugin2::iface::IHeaderVersionInfo;
using vimo::zym2::classicText;
using vimo::zym2::hostLog;
using vimo::zym2::kLogDetail;
using vimo::zym2::kLogError;
using vimo::zym2::kLogWarning;

// The header facts of the print data's request; null when there are none.
const IHeaderVersionInfo* headerOf(const vimo::plugin2::iface::IPrintDaten* printDaten) {
  // The returned pointer is borrowed from the processing parameters: callers must not delete it or
  // keep it beyond them.
  const auto* parameters = printDaten != nullptr ? printDaten->getProcessingParameters() : nullptr;
  return parameters != nullptr ? &parameters->getHeaderVersionInfo() : nullptr;
}

std::string versandartOf(const IHeaderVersionInfo* header) { return header != nullptr ? header->getVersandart() : ""; }

// A missing print mode counts as unknown: the renderer sets it before any
// fixation runs.
int druckmodusOf(const FormatStateVariables& globals) {
  int druckmodus = kPrintModeUnknown;
  globals.getIntVariable(getVIMOPRINT2_CONTEXT_PRINT_MODE(), druckmodus);
  return druckmodus;
}

// Types other than the two integer kinds fall back to the string value.
std::string propertyText(const DataItemProperty& property) {
  switch (property.type) {
    case kPropertyInt:
      return std::to_string(property.intValue);
    case kPropertyUnsigned:
      return std::to_string(property.unsignedValue);
    default:
      return property.stringValue;
  }
}

std::string stringOr(const SimplyTypedMap& variables, const std::string& name) {
  std::string value;
  variables.getStringVariable(name, value);
  return value;
}

std::string stringOr(const FormatStateVariables& variables, const std::string& name) {
  std::string value;
  variables.getStringVariable(name, value);
  return value;
}

}  // namespace

BaseFixation2::BaseFixation2()
    : monatsnamen_{{1, "Januar"},    {2, "Februar"},  {3, "März"},      {4, "April"},
                   {5, "Mai"},       {6, "Juni"},     {7, "Juli"},      {8, "August"},
                   {9, "September"}, {10, "Oktober"}, {11, "November"}, {12, "Dezember"}} {}

BaseFixation2::~BaseFixation2() = default;

// The three preconditions are checked before the first export, so a failure among them leaves the
// exports untouched. Each throws PrintException, since the later steps rely on these objects.
void BaseFixation2::fixate(FormatState* state, BaseIntrusivePtr<BaseObject> element, SimplyTypedMap* configuration,
                           SimplyTypedMap* exports) {
  static_cast<void>(element);
  ServicePtr service;
  if (!getDataSetService(state, service)) {
    throw PrintException("DataSetService nicht vorhanden - BaseFixation wird abgebrochen", __FILE__, __LINE__);
  }
  const IPrintDaten* printDaten = service->getPrintDaten();
  if (printDaten == nullptr) {
    throw PrintException(
        "Keine Steuerfalldaten vorhanden. Besteht eine ViMoData Anbindung? Klasse nicht funktionsfaehig - BaseFixation "
        "wird abgebrochen",
        __FILE__, __LINE__);
  }
  GlobalsPtr globals;
  if (!getVariables(state, kScopeGlobal, globals)) {
    throw PrintException("Keine globalen Variablen gefunden - BaseFixation wird abgebrochen", __FILE__, __LINE__);
  }

  exportIstSigniert(globals, printDaten);
  exportTestmerker(service, exports);
  exportOperatingMode(state, globals);
  exportVersion(printDaten, globals, configuration, exports);
  const auto* header = headerOf(printDaten);
  // Without a header the hash code is empty, and exportHashcode then sets nothing.
  exportHashcode(header != nullptr ? header->getHashcode() : "", exports);
  exportDatenuebermittlung(printDaten, exports);
  // The required fields are exported before the optional ones; both lists go through the same
  // function and differ in the flag handed to exportDataField.
  exportFeldvariablen(state, configuration, exports, kCfgFeldids, /*optional=*/false);
  exportFeldvariablen(state, configuration, exports, kCfgFeldidsOptional, /*optional=*/true);
  exportDebugVariables(state, exports, kDebugVariable);
  exportDruckmodus(druckmodusOf(*globals), exports);
  exports->setStringVariable(kVarCopyright, "");
}

// A null print data object is an error and throws, while print data without processing parameters
// counts as unsigned.
bool BaseFixation2::isSigned(const IPrintDaten* printDaten) {
  if (printDaten == nullptr) {
    hostLog(kLogError, "Kein Steuerfall übergeben!");
    throw PrintException("Kein Steuerfall übergeben! - Abbruch.", __FILE__, __LINE__);
  }
  const auto* header = headerOf(printDaten);
  hostLog(kLogDetail, "Steuerfall Versandart: " + versandartOf(header));
  return header != nullptr && header->isSigned();
}

void BaseFixation2::exportIstSigniert(GlobalsPtr& globals, const IPrintDaten* printDaten) {
  // A fresh object, so that a derived fixation's isSigned does not decide
  // the flag the conditions read.
  const bool signiert = BaseFixation2().isSigned(printDaten);
  // The first value stays for the whole global store; later fixations log it and leave it alone.
  if (globals->hasVariable(kVarIstSigniert)) {
    hostLog(kLogDetail, "Ausdruck gilt bereits als signiert: " + stringOr(*globals, kVarIstSigniert));
    return;
  }
  hostLog(kLogDetail, "Steuerfall Versandart: " + versandartOf(headerOf(printDaten)));
  globals->setStringVariable(kVarIstSigniert, signiert ? kJa : kNein);
  hostLog(kLogDetail, signiert ? "Ausdruck gilt als signiert" : "Ausdruck gilt als nicht signiert");
}

void BaseFixation2::exportTestmerker(ServicePtr service, SimplyTypedMap* exports) {
  // A null service, null print data or missing parameters all end in a null header. The marker is
  // then exported as an empty text and still goes through the test-case check, so the flag is set
  // in any case.
  const auto* header = headerOf(service ? service->getPrintDaten() : nullptr);
  const std::string testmerker = header != nullptr ? header->getTestmerker() : "";
  exports->setStringVariable(kVarTestmerker, testmerker);
  const std::string hersteller = header != nullptr ? header->getHerstellerId() : "";
  hostLog(kLogDetail, "Testmerker: " + testmerker);
  hostLog(kLogDetail, "Hersteller: " + hersteller);
  if (kamso::host::isTestCaseMarker(testmerker)) {
    hostLog(kLogDetail, "Steuerfall ist ein Testfall");
    exports->setStringVariable(kVarIstTestfall, kJa);
  } else {
    hostLog(kLogDetail, "Steuerfall ist kein Testfall");
    exports->setStringVariable(kVarIstTestfall, kNein);
  }
}

// Translates the mode number in kVarBetriebsmodus into the mode text in kVarBetriebsmodusDruck and
// calls the matching hook. The service is looked up as a precondition only; its content plays no
// part.
void BaseFixation2::exportOperatingMode(FormatState* state, GlobalsPtr& globals) {
  ServicePtr service;
  if (!getDataSetService(state, service)) {
    throw PrintException("DataSetService nicht vorhanden - exportOperatingMode wird abgebrochen", __FILE__, __LINE__);
  }
  // With the mode text already present nothing is decided again, and the hooks are not called a
  // second time.
  if (globals->hasVariable(kVarBetriebsmodusDruck)) {
    return;
  }
  std::string nummerText;
  if (!globals->getStringVariable(kVarBetriebsmodus, nummerText)) {
    hostLog(kLogWarning,
            "Betriebsmodus per Variable " + kVarBetriebsmodus + " NICHT angegeben - Annahme: Client - Betrieb");
    // A missing number is treated as client mode, including the hook. The text is stored first, so
    // that the hook already finds it in the global store.
    globals->setStringVariable(kVarBetriebsmodusDruck, kBetriebsmodusClient);
    clientModeHook(globals);
    return;
  }
  // Text that cannot be converted becomes 0 and goes through the same comparisons as a given
  // number.
  const int nummer = util::fromStringOrDefault<int>(nummerText, 0);
  const std::string* modus = &kBetriebsmodusUnbekannt;
  if (nummer == kBetriebsmodusNummerServer) {
    modus = &kBetriebsmodusServer;
    globals->setStringVariable(kVarBetriebsmodusDruck, *modus);
    serverModeHook(globals);
  } else if (nummer == kBetriebsmodusNummerClient) {
    modus = &kBetriebsmodusClient;
    globals->setStringVariable(kVarBetriebsmodusDruck, *modus);
    clientModeHook(globals);
  } else {
    // An unrecognised number does not stop the print: the unknown mode is stored and logged as an
    // error, and neither hook runs.
    globals->setStringVariable(kVarBetriebsmodusDruck, *modus);
    hostLog(kLogError, classicText("Unbekannter Betriebsmodus von vimoprint: ", nummer));
  }
  hostLog(kLogDetail, "ViMoPrint Betriebsmodus: " + *modus);
}

void BaseFixation2::exportVersion(const IPrintDaten* printDaten, GlobalsPtr& globals, SimplyTypedMap* configuration,
                                  SimplyTypedMap* exports) {
  static_cast<void>(configuration);
  const auto* parameters = printDaten != nullptr ? printDaten->getProcessingParameters() : nullptr;
  if (parameters != nullptr) {
    const std::string fusstext = parameters->getFooterText();
    // An empty footer is not exported, which leaves a value already in the exports unchanged.
    if (!fusstext.empty()) {
      exports->setStringVariable(kVarFusstext, fusstext);
    }
  }
  // With the formatted parts 1.2, Abc and 3.4 the text reads "gedruckt mit ViMo-Print 1.2/Abc
  // 3.4". Missing variables enter the two helpers as empty texts rather than stopping the export.
  exports->setStringVariable(kVarProgrammversion, "gedruckt mit ViMo-Print " +
                                                      formatVersion(stringOr(*globals, kVarVimoPrintVersion)) + "/" +
                                                      stripCheckPrefix(stringOr(*globals, kVarPluginName)) + " " +
                                                      formatVersion(stringOr(*globals, kVarPluginVersion)));
}

std::string BaseFixation2::formatVersion(const std::string& version) { return detail::formatVersion(version); }

std::string BaseFixation2::stripCheckPrefix(const std::string& pluginName) {
  return detail::stripCheckPrefix(pluginName);
}

void BaseFixation2::exportHashcode(const std::string& hashcode, SimplyTypedMap* exports) {
  // The variable stays unset for an empty hash code, so its presence tells that there is one.
  if (!hashcode.empty()) {
    exports->setStringVariable(kVarHashcode, hashcode);
  }
}

void BaseFixation2::exportDatenuebermittlung(const IPrintDaten* printDaten, SimplyTypedMap* exports) {
  if (printDaten == nullptr) {
    hostLog(kLogError, "Steuerfall ist nicht gesetzt!");
    return;
  }
  const auto* header = headerOf(printDaten);
  const std::string zeitpunkt = header != nullptr ? header->getTransmissionTime() : "";
  // Without a transmission time neither variable is set; this is logged as a detail, not as an
  // error.
  if (zeitpunkt.empty()) {
    hostLog(kLogDetail, "Uebermittlungszeitpunkt nicht gesetzt!");
    return;
  }
  util::VimoDate datum;
  util::parseTimestamp(zeitpunkt, datum);
  // Date and time are exported separately, and either is left out when its formatting yields no
  // text.
  if (const auto text = datum.format("%d.%m.%Y"); !text.empty()) {
    exports->setStringVariable(kVarUebermittlungDatum, text);
  }
  if (const auto text = datum.format("%H:%M:%S"); !text.empty()) {
    exports->setStringVariable(kVarUebermittlungZeit, text);
  }
}

// Exports the fields named in a comma-separated configuration list. With the prefix p_ and the
// list a,b the field a is exported as p_a and b as p_b. A missing list means nothing to do, and a
// missing prefix reads as empty.
void BaseFixation2::exportFeldvariablen(FormatState* state, SimplyTypedMap* configuration, SimplyTypedMap* exports,
                                        const std::string& listName, bool optional) {
  std::string liste;
  if (!configuration->getStringVariable(listName, liste)) {
    return;
  }
  const std::string prefix = stringOr(*configuration, kCfgPrefixFeldvariablen);
  std::vector<std::string> feldIds;
  PrintUtil_splitStringX(liste, ",", feldIds);
  for (const auto& feldId : feldIds) {
    exportDataField(state, feldId, exports, prefix + feldId, optional, "");
  }
}

// Exports numbered debug fields in debug mode. Unlike fixate, it returns instead of throwing when
// the service, the print data or the global store is missing, so debug output cannot abort the
// print that way.
void BaseFixation2::exportDebugVariables(FormatState* state, SimplyTypedMap* exports, const std::string& debugName) {
  ServicePtr service;
  if (!getDataSetService(state, service)) {
    return;
  }
  if (service->getPrintDaten() == nullptr) {
    hostLog(kLogError,
            "Keine Steuerfalldaten vorhanden. Besteht eine ViMoData Anbindung? Klasse nicht funktionsfaehig!");
    return;
  }
  GlobalsPtr globals;
  if (!getVariables(state, kScopeGlobal, globals)) {
    return;
  }
  if (druckmodusOf(*globals) != kPrintModeDebug) {
    hostLog(kLogDetail,
            "Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus >DEBUG< moeglich ist!");
    return;
  }
  // The numbering starts at 1 and the first missing number ends the loop: with fields 1, 2 and 4
  // the last is not reached. Fields skipped by continue do not end it.
  for (int k = 1;; ++k) {
    BaseIntrusivePtr<DataField> field;
    if (!service->findDataField(debugName + "." + std::to_string(k), field)) {
      break;
    }
    // The cast gives null for a field that is not backed by a data item; such a field and one with
    // an empty item are skipped alike.
    const auto itemField = dynamicPointerCast<DataItemDataField>(field);
    const auto item = itemField ? itemField->getDataItem() : BaseIntrusivePtr<DataItem>();
    if (!item) {
      hostLog(kLogError,
              "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem neuen Data API "
              "benutzt werden!");
      continue;
    }
    DataItemProperty property;
    if (!item->findProperty(debugName, property)) {
      hostLog(kLogError, "Bei Feld mit ID >" + debugName + "< ist die Eigenschaft >" + item->getPropertySetName() +
                             "< nicht gesetzt.Konnte Wert nicht laden - Feld wird ignoriert");
      continue;
    }
    // The property's text becomes the name of the exported variable and the field supplies its
    // value, so two fields with the same property text write to the same variable.
    exports->setStringVariable(propertyText(property), field->getWert());
  }
}

void BaseFixation2::exportDruckmodus(int druckmodus, SimplyTypedMap* exports) {
  struct Ausgabe {
    const char* modus;
    const char* hinweis;
    bool protokolliert;
  };
  // The starting value covers numbers that match no case below; the default branch leaves it in
  // place.
  Ausgabe ausgabe{"UNGUELTIG", "Ungueltiger Druckmodus", true};
  switch (druckmodus) {
    case kPrintModeUnknown:
      ausgabe = {"UNKNOWN", "Unbekannter Druckmodus", true};
      break;
    case kPrintModeDebug:
      ausgabe = {"DEBUG", "*** Debugversion ***", false};
      break;
    case kPrintModePreview:
      ausgabe = {"PREVIEW", "*** Vorschau ***", false};
      break;
    case kPrintModeLive:
      // The template prints the hint in the page head: a live print shows a blank.
      ausgabe = {"LIVE", " ", false};
      break;
    default:
      break;
  }
  exports->setStringVariable(kVarDruckmodus, ausgabe.modus);
  exports->setStringVariable(kVarDruckmodusHinweis, ausgabe.hinweis);
  // Unknown and invalid modes still export their texts and are also logged as errors; the three
  // regular modes are not logged.
  if (ausgabe.protokolliert) {
    hostLog(kLogError, ausgabe.hinweis);
  }
}

}  // namespace vimo::print2::businesslogic
