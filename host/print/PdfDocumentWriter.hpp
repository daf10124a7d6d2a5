// The print engine's PDF output: the pages of one block laid out on A4 with
// cairo's PDF surface, text set by pango in the DejaVu fonts.
#pragma once

#include <string>
#include <vector>

#include "host/print/PrintedPages.hpp"

namespace vimo::print2 {

// One page per Vordruck, more when its lines do not fit: the Vordruck's name
// as title, the header texts under it, then per block its static texts as
// headings and its fields as rows (form line, label, Kennzahl, value right
// aligned), the page number at the foot. `headerTexts` are printed in order,
// empty ones left out. Appends the PDF's bytes to `pdf`; false with the
// reason in `error` when cairo fails.
bool writePdfDocument(const PrintedPages& pages, const std::vector<std::string>& headerTexts, std::string& pdf,
                      std::string& error);

}  // namespace vimo::print2
