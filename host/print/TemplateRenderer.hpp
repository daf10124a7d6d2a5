// The host's renderer as this stand-in offers it: it walks the page
// description over the print data of a block, drives the print classes it
// names and writes the block's PDF.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/print/IPdfRenderer.hpp"
#include "host/print/PageDescription.hpp"
#include "host/print/PdfDocumentWriter.hpp"
#include "host/print/PrintVariableNames.hpp"

namespace vimo::print2 {

// Result codes of render besides 0.
inline constexpr int kRenderPageDescriptionInvalid = 620000001;  // not a readable page description
inline constexpr int kRenderClassUnknown = 620000002;            // a class the factory cannot make as needed
inline constexpr int kRenderOutputFailed = 620000003;            // the output file cannot be written

// What a render call makes of its walk.
enum class RenderOutput {
  // The block's PDF, under its file name.
  pdf,
  // The walk's lines (see below) as a text file under the PDF's file name.
  textTrace,
  // The walk's lines kept in memory (getRecords), no file written: the print
  // classes' work without the engine's output.
  walkOnly,
  // The walk alone: no line made or kept, no file written, no layout
  // rendered; what the print classes cost with as little of the renderer's
  // own work as a walk takes.
  none,
};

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
  RenderOutput output = RenderOutput::pdf;
  // For a text trace or the walk in memory: after every printed field's line
  // one more of the local store's own variables ("lokal name=value;…", in
  // name order, numbers in decimal), so that a test sees every variable the
  // attendants set.
  bool traceLocalStore = false;
};

// One render call's walk in memory (RenderOutput::walkOnly).
struct RenderRecord {
  // The file it would have been written to.
  std::string path;
  // The walk's lines, each ended by "\n".
  std::string lines;
};

// The page description's format is PageDescription's; a description it
// refuses answers kRenderPageDescriptionInvalid with the reason in
// getLastError.
//
// One render call: the global store (scope 1) gets the engine's version
// ("vimo.print.vimoPrintVersion" "43, 4, 4, 0"), the settings' globals, the
// print mode and the template's globals; the local store (scope 2)
// reads through to it; the data-set service over the print data is
// registered. Then every fixation class is made by name and fixated with
// its variables; every attendant is made, named, configured and
// initialised; every condition of every conditional layout is evaluated
// once: through the class the factory makes of its name, else as one of the
// host's own conditions (Bedingung_variablenWert, Bedingung_istWahr,
// Bedingung_istGesetzt); a condition of any other class never holds. The
// fields are walked over every Vordruck that names no field or one of whose
// fields the block holds (Vordrucke are numbered from 1 in that walk): per
// Vordruck beginVordruck and its page head and foot rendered, per block
// beginBlock, per "feld" every occurrence of that path in identifier order
// (beginUntersachbereich and beginMzi where Usb or MZI change within the
// block, then handleDataField), handleMissingField for a path without
// occurrence, the block's "leer" layouts when it holds none of its fields,
// endBlock, endVordruck. The renderer sets the Vordruck's label before
// beginVordruck and a field's form line and label before handleDataField
// (PrintVariableNames); what the attendants set for a field is removed
// before the next field is handled.
//
// Layouts print their variables from the exports, the local store and the
// globals, in that order (a conditional layout only when its conditions
// held; in a field's row they are asked again per field). A line that names
// exported or walk variables none of which has a value is left out; the
// globals are the page's texts and labels and keep no line.
//
// The walk's lines (text trace and walkOnly): one per exported variable
// ("export name=value"), per evaluated condition ("bedingung vorlage
// klasse=ja|nein"), per line of a head, foot or "leer" layout ("ausgabe
// vorlage=line"), per printed field ("feld id=value|sb|kz|kzvalue" of the
// field output variables) and per static text ("text …").
//
// The PDF: one page or more per Vordruck, "Seite N von M" counting the
// pages of the document. Its page head (the "kopf" layouts; without them
// the Vordruck's label or name as title and the values of the exports the
// fixation classes name in "exportvariablen") and foot (the "fuss" layouts;
// without them the page number) on every page; per block its static texts
// as headings, per printed field one row of its form line, label, Kennzahl
// and value (the "feld" layouts' columns; without them the "feld" element's
// line, label, and the Kennzahl and value the attendants set), and its
// "leer" lines. A PDF is always written whole; appendToPrevious applies to
// the text trace only. Its text is set in Helvetica and Helvetica-Bold, the
// standard Type 1 fonts, not embedded, in Windows-1252: every character the
// form admits is there; any other character prints as "?". The engine that
// writes it is kept for the renderer's life.
//
// A page description is parsed once and kept while the following calls pass
// the same text, as every call of one print request does.
//
// Exceptions of the print classes pass to the caller; nothing is written
// then. The parser must have been initialised by the host. One renderer
// serves one thread at a time.
class TemplateRenderer : public IPdfRenderer {
 public:
  explicit TemplateRenderer(TemplateRendererSettings settings = {});
  ~TemplateRenderer() override;
  TemplateRenderer(TemplateRenderer&&) noexcept;
  TemplateRenderer& operator=(TemplateRenderer&&) noexcept;

  [[nodiscard]] int render(vimo::plugin2::iface::IProcessingRequest& request,
                           vimo::plugin2::iface::IPrintDaten* printDaten, ObjectFactory& factory,
                           const ProcessingInfoList& processingInfo, const std::string& pageDescription,
                           bool sammeldaten, IRenderMonitor* monitor, bool appendToPrevious) override;

  // The files written, in order, and the number of render calls.
  const std::vector<std::string>& getWrittenFiles() const { return writtenFiles_; }
  int getRenderCount() const { return renderCount_; }
  // The walks of RenderOutput::walkOnly, in order.
  const std::vector<RenderRecord>& getRecords() const { return records_; }
  // How often a page description was parsed.
  int getParseCount() const { return parseCount_; }
  // Why the last call that failed failed, "" after a call that succeeded:
  // for kRenderPageDescriptionInvalid why the description is refused, for
  // kRenderOutputFailed the file and the reason.
  const std::string& getLastError() const { return lastError_; }

 private:
  TemplateRendererSettings settings_;
  std::vector<std::string> writtenFiles_;
  std::vector<RenderRecord> records_;
  int renderCount_ = 0;
  int parseCount_ = 0;
  std::string lastError_;
  // The page description parsed last, and its text.
  std::string parsedText_;
  struct PreparedPage;
  std::shared_ptr<const PreparedPage> parsedPage_;
  // The PDF engine, made with the first PDF.
  std::unique_ptr<PdfEngine> engine_;
};

}  // namespace vimo::print2
