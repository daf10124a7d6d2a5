/*
 * Defines the texts shared by the code that fills the print variables: variable names,
 * configuration keys, name endings and fixed values. Nothing is computed here. The strings are
 * constructed when the program or library is loaded, from top to bottom, so static initializers in
 * other source files must not rely on them being ready. A const at namespace scope is local to its
 * file unless declared extern beforehand, so a new constant needs such a declaration to be usable
 * elsewhere.
 */
#include "comp/vimozym2/print/FixationVariables.hpp"

namespace vimo::print2::businesslogic {

const std::string kVarIstSigniert = "export.steuerfall.istSigniert";
// Two different variables despite the like names: this one lies under "export.vimoprint", the next
// directly under "vimo".
const std::string kVarBetriebsmodusDruck = "export.vimoprint.betriebsmodus";
const std::string kVarBetriebsmodus = "vimo.betriebsmodus";
const std::string kVarVimoPrintVersion = "vimo.print.vimoPrintVersion";
const std::string kVarPluginName = "vimo.print.PluginName";
const std::string kVarPluginVersion = "vimo.print.PluginVersion";
const std::string kVarDokumentTyp = "export.dokument.typ";
const std::string kVarTestmerker = "datensatz.testmerker";
const std::string kVarIstTestfall = "export.steuerfall.istTestfall";
const std::string kVarFusstext = "export.meta.fusstext";
const std::string kVarProgrammversion = "export.meta.programmversion";
const std::string kVarHashcode = "export.hashcode";
const std::string kVarUebermittlungDatum = "export.meta.datenuebermittlung.datum";
const std::string kVarUebermittlungZeit = "export.meta.datenuebermittlung.zeit";
// Also the beginning of the next name, so the two can be told apart only by comparing whole names.
const std::string kVarDruckmodus = "export.druckmodus";
const std::string kVarDruckmodusHinweis = "export.druckmodus.hinweis";
const std::string kVarCopyright = "export.meta.copyright";
const std::string kVarSteuernamen = "export.steuernamen";
const std::string kVarFinanzamtname = "export.meta.finanzamtname";
const std::string kVarOutputFilename = "vimoprint.output.filename";
const std::string kVarBeschreibung = "export.block103031.beschreibung";
const std::string kVarUnterschriftlinie = "export.block1030.unterschriftlinie";
const std::string kVarUnterfallart = "export.meta.unterfallart";
const std::string kVarAnmeldetyp = "export.steuerfall.anmeldetyp";

const std::string kCfgFeldids = "feldvariablen.feldids";
// The same key as above with ".optional" added; a search by prefix for the shorter key would match
// both.
const std::string kCfgFeldidsOptional = "feldvariablen.feldids.optional";
const std::string kCfgPrefixFeldvariablen = "prefix.feldvariablen";
const std::string kCfgPrefixTelefon = "absender.prefix.telefonnr";
const std::string kCfgPrefixEmail = "absender.prefix.email";
const std::string kCfgPrefixSteuernummer = "prefix.steuernummer";
const std::string kCfgStpfl1Nachname = "feldid.stpfl1.nachname";
const std::string kCfgStpfl1Vorname = "feldid.stpfl1.vorname";
const std::string kCfgStpfl2Nachname = "feldid.stpfl2.nachname";
const std::string kCfgStpfl2Vorname = "feldid.stpfl2.vorname";
const std::string kCfgNameOptional = "stpfl.name.optional";

const std::string kDebugVariable = "VimoPrintDebugVariable";

// These endings start with a dot and are no complete names: ".name" put after "x" gives "x.name".
const std::string kAbsenderUeberschrift = ".ueberschrift";
const std::string kAbsenderName = ".name";
const std::string kAbsenderStrasse = ".strasseMitHausNr";
const std::string kAbsenderPlzOrt = ".plzort";
const std::string kAbsenderTelefon = ".telefonnr";
const std::string kAbsenderEmail = ".email";

const std::string kJa = "ja";
const std::string kNein = "nein";
const std::string kBetriebsmodusClient = "client";
const std::string kBetriebsmodusServer = "server";
const std::string kBetriebsmodusUnbekannt = "unbekannt";
// Compare document types whole and with regard to case: "FZD" is also the beginning of "FZDoMStB".
const std::string kDokumentTypFZD = "FZD";
const std::string kDokumentTypFZDoMStB = "FZDoMStB";
const std::string kDokumentTypKEeU = "KEeU";

}  // namespace vimo::print2::businesslogic
