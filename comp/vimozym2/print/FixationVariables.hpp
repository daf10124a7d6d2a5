// The names of the print variables that the fixations and the print
// conditions read and write, and the values with a meaning they store.
#pragma once

#include <string>

namespace vimo::print2::businesslogic {

// Global store (scope 1).
extern const std::string kVarIstSigniert;         // "ja" or "nein"
extern const std::string kVarBetriebsmodusDruck;  // kBetriebsmodus* text
extern const std::string kVarBetriebsmodus;       // the host's mode number
extern const std::string kVarVimoPrintVersion;
extern const std::string kVarPluginName;
extern const std::string kVarPluginVersion;
// Export variables; the host may also put the document type in the global
// store, where the conditions read it.
extern const std::string kVarDokumentTyp;
extern const std::string kVarTestmerker;
extern const std::string kVarIstTestfall;
extern const std::string kVarFusstext;
extern const std::string kVarProgrammversion;
extern const std::string kVarHashcode;
extern const std::string kVarUebermittlungDatum;
extern const std::string kVarUebermittlungZeit;
extern const std::string kVarDruckmodus;
extern const std::string kVarDruckmodusHinweis;
extern const std::string kVarCopyright;
extern const std::string kVarSteuernamen;
extern const std::string kVarFinanzamtname;
extern const std::string kVarOutputFilename;
extern const std::string kVarBeschreibung;  // pieces: + "." + i from 1
extern const std::string kVarUnterschriftlinie;
extern const std::string kVarUnterfallart;
extern const std::string kVarAnmeldetyp;

// Configuration variables of the template's fixation element.
extern const std::string kCfgFeldids;
extern const std::string kCfgFeldidsOptional;
extern const std::string kCfgPrefixFeldvariablen;
extern const std::string kCfgPrefixTelefon;
extern const std::string kCfgPrefixEmail;
extern const std::string kCfgPrefixSteuernummer;
extern const std::string kCfgStpfl1Nachname;
extern const std::string kCfgStpfl1Vorname;
extern const std::string kCfgStpfl2Nachname;
extern const std::string kCfgStpfl2Vorname;
extern const std::string kCfgNameOptional;  // "ja": names may be missing

// The id stem and property name of the debug fields.
extern const std::string kDebugVariable;

// Suffixes of the variables of a sender block "export.absender." + N.
extern const std::string kAbsenderUeberschrift;
extern const std::string kAbsenderName;
extern const std::string kAbsenderStrasse;
extern const std::string kAbsenderPlzOrt;
extern const std::string kAbsenderTelefon;
extern const std::string kAbsenderEmail;

// Values.
extern const std::string kJa;
extern const std::string kNein;
extern const std::string kBetriebsmodusClient;
extern const std::string kBetriebsmodusServer;
extern const std::string kBetriebsmodusUnbekannt;
// The host's numbers of the operating modes in kVarBetriebsmodus.
inline constexpr int kBetriebsmodusNummerServer = 1;
inline constexpr int kBetriebsmodusNummerClient = 2;
// The document type whose prints go to the tax office, and the two further
// types whose descriptions are printed sentence by sentence.
extern const std::string kDokumentTypFZD;
extern const std::string kDokumentTypFZDoMStB;
extern const std::string kDokumentTypKEeU;

}  // namespace vimo::print2::businesslogic
