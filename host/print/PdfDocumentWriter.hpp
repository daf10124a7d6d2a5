// The print engine's PDF output: the pages of one block laid out on A4 with
// cairo's PDF surface, text set by pango in the DejaVu fonts.
#pragma once

#include <memory>
#include <string>

#include "host/print/PrintedPages.hpp"

namespace vimo::print2 {

// What the PDFs of one renderer share: pango's font map, the fonts and the
// texts already set, kept across documents. One engine serves one thread at
// a time.
class PdfEngine {
 public:
  PdfEngine();
  ~PdfEngine();
  PdfEngine(const PdfEngine&) = delete;
  PdfEngine& operator=(const PdfEngine&) = delete;

  struct Parts;
  Parts& parts() { return *parts_; }

 private:
  std::unique_ptr<Parts> parts_;
};

// One page per Vordruck, more when its rows do not fit. Every page carries
// the Vordruck's head (left lines with a tab setting label and value apart,
// right lines in a column beside them) and foot (left lines, right lines
// right aligned), with the page variables filled in ("Seite N von M"
// counting the document's pages); between them the blocks: headings, rows
// (form line, label, Kennzahl, value right aligned and wrapped where too
// long) and notes. A head on more pages than one is drawn once into a group
// that each page paints, so the PDF holds its text once. Appends the PDF's
// bytes to `pdf`; false with the reason in `error` when cairo fails.
bool writePdfDocument(PdfEngine& engine, const PrintedPages& pages, std::string& pdf, std::string& error);

}  // namespace vimo::print2
