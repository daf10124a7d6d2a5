// The host's renderer as this stand-in offers it: it walks the page
// description over the print data of a block, drives the print classes it
// names and writes a plain-text stand-in of the PDF.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/print/IPdfRenderer.hpp"
#include "host/print/PrintVariableNames.hpp"

namespace vimo::print2 {

// Result codes of render besides 0.
inline constexpr int kRenderPageDescriptionInvalid = 620000001;  // not a readable page description
inline constexpr int kRenderClassUnknown = 620000002;            // a class the factory cannot make as needed
inline constexpr int kRenderOutputFailed = 620000003;            // the output file cannot be written

struct TemplateRendererSettings {
  // Where the output files go, named by the last component of the print
  // data's PDF name ('/' and '\' both separate); "" writes to the PDF name
  // itself.
  std::string outputDirectory;
  // The int print-mode variable of the global store.
  int printMode = kPrintModeLive;
  // Global string variables the host sets before the template's own
  // ("vimo.betriebsmodus", "vimo.print.vimoPrintVersion", ...); the
  // template's "globalevariablen" replace them.
  std::map<std::string, std::string> globals;
};

// The page description is an XML document:
//   <vimoprint>
//     <konfigurationen><konfiguration name=".."> <komponente name=".." klasse="..">
//       <variable name=".." wert=".."/>… </komponente>… </konfiguration></konfigurationen>
//     <fixierungen><fixierungsklasse klasse=".." exportvariablen="a,b"> <variable …/>…
//       </fixierungsklasse></fixierungen>
//     <globalevariablen><variable name=".." wert=".."/>…</globalevariablen>
//     <laufdaten><vordruck name=".."><block><feld pfad=".." zeile="n"/>
//       <statischerinhalt>text</statischerinhalt>…</block>…</vordruck></laufdaten>
//     <formatvorlagen><bedingtevorlage name=".."><bedingung auswerten="Klasse">
//       <parameter name=".." wert=".."/></bedingung></bedingtevorlage></formatvorlagen>
//   </vimoprint>
// The first "konfiguration" applies; its component of class
// "FormatTemplateRendererIndexed" names in "benutzeKomponenten" (comma list)
// the components that are iterator attendants.
//
// One render call: the global store (scope 1) gets the settings' globals,
// the print mode and the template's globals; the local store (scope 2)
// reads through to it; the data-set service over the print data is
// registered. Then every fixation class is made by name and fixated with
// its variables; every attendant is made, named, configured and
// initialised; every condition whose class the factory knows is evaluated
// (classes it does not know are the host's own and left out); the fields are
// walked: per Vordruck beginVordruck, per block beginBlock, per "feld" every
// occurrence of that path in identifier order (beginUntersachbereich and
// beginMzi where Usb or MZI change within the block, then handleDataField),
// handleMissingField for a path without occurrence, endBlock, endVordruck.
// The output file holds one line per exported variable ("export
// name=value"), per condition ("bedingung vorlage klasse=ja|nein"), per
// printed field ("feld id=value|sb|kz|kzvalue" of the field output
// variables) and per static text ("text …").
//
// Exceptions of the print classes pass to the caller; nothing is written
// then. The parser must have been initialised by the host.
class TemplateRenderer : public IPdfRenderer {
 public:
  explicit TemplateRenderer(TemplateRendererSettings settings = {}) : settings_(std::move(settings)) {}

  [[nodiscard]] int render(vimo::plugin2::iface::IProcessingRequest& request,
                           vimo::plugin2::iface::IPrintDaten* printDaten, ObjectFactory& factory,
                           const ProcessingInfoList& processingInfo, const std::string& pageDescription,
                           bool sammeldaten, IRenderMonitor* monitor, bool appendToPrevious) override;

  // The files written, in order, and the number of render calls.
  const std::vector<std::string>& getWrittenFiles() const { return writtenFiles_; }
  int getRenderCount() const { return renderCount_; }

 private:
  TemplateRendererSettings settings_;
  std::vector<std::string> writtenFiles_;
  int renderCount_ = 0;
};

}  // namespace vimo::print2
