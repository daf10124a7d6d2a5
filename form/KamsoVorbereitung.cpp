/*
 * Fills the export variables for one payload block, mostly by reading fields from the print data
 * and passing them to a BaseFixation2 made for the call. Control runs through fixate: it gets the
 * data-set service, sets the plug-in variables, and then exports names, sender blocks and section
 * data. steuerfallOf picks the section that counts and wertOf reads its single fields. The field
 * paths are constants of the file, and nothing is kept from one block to the next.
 */
#include "form/KamsoVorbereitung.hpp"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/model/ZYMIdentifier.hpp"
#include "comp/vimozym2/print/FixationVariables.hpp"
#include "comp/vimozym2/print/fixations/AbsenderFelder.hpp"
#include "comp/vimozym2/print/fixations/BaseFixation2.hpp"

namespace vimo::kamso {

namespace {

using vimo::print2::BaseIntrusivePtr;
using vimo::print2::FormatState;
using vimo::print2::SimplyTypedMap;
using vimo::print2::businesslogic::AbsenderIds;
using vimo::print2::businesslogic::BaseFixation2;

// The order matters: entry i becomes ids[i], which exportAbsender hands over by position. Swapping
// two names here would put one field's value in the other's place.
constexpr std::array<std::string_view, vimo::print2::businesslogic::kAbsenderFeldAnzahl> kAbsenderFelder = {
    "Bezeichnung", "Vorname",     "Name",     "Str",         "Hausnummer",  "HNrZusatz", "PLZ",     "Ort",
    "Land",        "AuslandsPLZ", "Postfach", "PostfachPLZ", "PostfachOrt", "GKPLZ",     "Telefon", "Email"};

// Appends each field name to the prefix, which must therefore end in a slash: index 6 of the
// entrepreneur's list is "/Anmeldungssteuern/Steuerfall/Unternehmer/PLZ".
AbsenderIds absenderIds(std::string_view prefix) {
  AbsenderIds ids;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    ids[i] = std::string(prefix).append(kAbsenderFelder[i]);
  }
  return ids;
}

const std::string kDatenlieferant = "/Anmeldungssteuern/DatenLieferant/";
const AbsenderIds kUnternehmer = absenderIds("/Anmeldungssteuern/Steuerfall/Unternehmer/");
const AbsenderIds kBerater = absenderIds("/Anmeldungssteuern/Steuerfall/Berater/");

// The sections in the order they are tried, each with the kind it prints as.
struct Abschnitt {
  // Ends in a slash, since wertOf appends the field name directly.
  std::string_view pfad;
  std::string_view unterfallart;
};
// The order is a ranking: a block with a year in both Kamsobogen and Dauerfristverlaengerung
// prints as kind "58", because the first match wins.
constexpr std::array<Abschnitt, 3> kAbschnitte = {
    Abschnitt{"/Anmeldungssteuern/Steuerfall/Kamsobogen/", kUnterfallartAnmeldung},
    Abschnitt{"/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/", kUnterfallartBegleitbogen},
    Abschnitt{"/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/", kUnterfallartBegleitbogen}};

// An empty jahr means that no section was found. With a year present, zeitraum and steuernummer
// can still be empty.
struct Steuerfall {
  std::string jahr;
  std::string zeitraum;
  std::string steuernummer;
  std::string unterfallart;
};

// Tries the direct lookup first and the search by path second; an empty result means that neither
// gave a value.
std::string wertOf(const vimo::plugin2::iface::IPrintDaten& printDaten, std::string_view pfad, std::string_view feld) {
  const std::string path = std::string(pfad).append(feld);
  const vimo::zym2::ZYMIdentifier identifier(path, std::vector<int>{1});
  if (auto wert = printDaten.getWert(&identifier); !wert.empty()) {
    return wert;
  }
  // The reader gives a field outside repeated groups one index per level, so
  // the single index finds nothing in a block it read; the print data know
  // where the field's first occurrence is.
  std::shared_ptr<vimo::plugin2::iface::IPrintDatenIterator> occurrence;
  // The checks run left to right, so getWert is reached only with a found, non-null iterator that
  // has an element.
  if (printDaten.findField(path, occurrence) && occurrence && occurrence->hasNext()) {
    return occurrence->getWert();
  }
  return "";
}

// The first section with a year; all empty (and logged) when none has one.
Steuerfall steuerfallOf(const vimo::plugin2::iface::IPrintDaten& printDaten) {
  for (const auto& abschnitt : kAbschnitte) {
    // The year marks a section as present. Period and tax number are then read from that same
    // section, so values of different sections never mix.
    if (auto jahr = wertOf(printDaten, abschnitt.pfad, "Jahr"); !jahr.empty()) {
      return {std::move(jahr), wertOf(printDaten, abschnitt.pfad, "Zeitraum"),
              wertOf(printDaten, abschnitt.pfad, "Steuernummer"), std::string(abschnitt.unterfallart)};
    }
  }
  vimo::zym2::hostLog(vimo::zym2::kLogError, "Weder Kamso, UStDfV noch UStSV");
  return {};
}

// The lookup's own result is not used: value starts out empty and stays so if the lookup sets
// nothing, which gives an empty heading.
std::string configured(const SimplyTypedMap& configuration, const std::string& name) {
  std::string value;
  configuration.getStringVariable(name, value);
  return value;
}

// Spreads the id array over the sixteen separate path parameters of the base method. The result is
// passed on because fixate chooses the next block number by it.
bool exportAbsender(BaseFixation2& base, FormatState* state, SimplyTypedMap* configuration, SimplyTypedMap* exports,
                    int block, const std::string& heading, const AbsenderIds& ids) {
  return base.exportAbsender(state, configuration, exports, block, heading, ids[0], ids[1], ids[2], ids[3], ids[4],
                             ids[5], ids[6], ids[7], ids[8], ids[9], ids[10], ids[11], ids[12], ids[13], ids[14],
                             ids[15]);
}

}  // namespace

void KamsoVorbereitung::fixate(FormatState* state, BaseIntrusivePtr<vimo::print2::BaseObject> element,
                               SimplyTypedMap* configuration, SimplyTypedMap* exports) {
  namespace names = vimo::print2::businesslogic;
  BaseFixation2::ServicePtr service;
  if (!getDataSetService(state, service)) {
    return;
  }
  // Done before the print data are fetched, so plug-in name and version are set even if the method
  // ends there. Without a global store this part is skipped.
  BaseFixation2::GlobalsPtr globals;
  if (getVariables(state, vimo::print2::kScopeGlobal, globals)) {
    globals->setStringVariable(names::kVarPluginName, std::string(kFixationPluginName));
    globals->setStringVariable(names::kVarPluginVersion, std::string(kFixationPluginVersion));
  }
  const auto* printDaten = service->getPrintDaten();
  if (printDaten == nullptr) {
    vimo::zym2::hostLog(vimo::zym2::kLogError, "Keine Steuerfalldaten vorhanden. Klasse nicht funktionsfaehig!");
    return;
  }

  BaseFixation2 base;
  base.fixate(state, element, configuration, exports);
  base.exportSteuernamen(service, configuration, exports);
  base.exportFinanzamtname(printDaten, exports);
  // The data supplier has fixed number 1 and a call of its own, as its address is given by six
  // paths with one street field instead of the sixteen fields of the other senders.
  base.exportDatenlieferant(state, configuration, exports, 1,
                            configured(*configuration, "absender.datenlieferant.ueberschrift"),
                            kDatenlieferant + "Name", kDatenlieferant + "Strasse", kDatenlieferant + "PLZ",
                            kDatenlieferant + "Ort", kDatenlieferant + "Telefon", kDatenlieferant + "Email");
  // The result decides the adviser's number: 3 after an exported entrepreneur, otherwise 2, so
  // that the numbering has no gap.
  const bool mitUnternehmer =
      exportAbsender(base, state, configuration, exports, 2,
                     configured(*configuration, "absender.unternehmer.ueberschrift"), kUnternehmer);
  exportAbsender(base, state, configuration, exports, mitUnternehmer ? 3 : 2,
                 configured(*configuration, "absender.berater.ueberschrift"), kBerater);

  // Without a section that has a year these strings are all empty, and the exports below still run
  // with them.
  const Steuerfall steuerfall = steuerfallOf(*printDaten);
  base.exportUnterfallart(steuerfall.unterfallart, exports);
  exports->setStringVariable(names::kVarAnmeldetyp, steuerfall.unterfallart);
  base.exportZeitraum(exports, "export.anmeldungszeitraum", steuerfall.jahr, steuerfall.zeitraum);
  base.exportSteuernummer(printDaten->getDefdatenService(), steuerfall.steuernummer, configuration, exports,
                          "export.steuernummer");
  // Takes year and tax number as read from the block, not the variables exported above.
  base.exportOutputFilename(printDaten->getProcessingParameters(), steuerfall.jahr, steuerfall.steuernummer, exports);
}

}  // namespace vimo::kamso
