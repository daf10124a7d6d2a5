// The print engine's PDF output: the pages of one block laid out on A4 and
// written by libharu, text in the standard Type 1 fonts Helvetica and
// Helvetica-Bold (nothing embedded), in Windows-1252.
#pragma once

#include <memory>
#include <string>

#include "host/print/PrintedPages.hpp"

namespace vimo::print2 {

// What the PDFs of one renderer share: the library's document, made anew in
// place for each PDF, and the fonts' widths, read once from the library's
// metrics. One engine serves one thread at a time.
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
// long) and notes; a text too long for its place is cut and ends in "…".
// Texts are set in Windows-1252: a character outside it prints as "?" (see
// Windows1252.hpp). Appends the PDF's bytes to `pdf`; false with the reason
// in `error` (the library's error code) when the library fails, `pdf` then
// unchanged.
bool writePdfDocument(PdfEngine& engine, const PrintedPages& pages, std::string& pdf, std::string& error);

}  // namespace vimo::print2
