#include "host/print/PdfDocumentWriter.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include <hpdf.h>

#include "host/print/PrintVariableNames.hpp"
#include "host/print/Windows1252.hpp"

namespace vimo::print2 {

namespace {

// A4 in points, and the layout of a page.
constexpr double kPageWidth = 595.0;
constexpr double kPageHeight = 842.0;
constexpr double kMarginLeft = 56.0;
constexpr double kMarginRight = 42.0;
constexpr double kMarginTop = 48.0;
constexpr double kMarginBottom = 48.0;
constexpr double kRight = kPageWidth - kMarginRight;
constexpr double kHeadRightColumn = 350.0;
constexpr double kHeadValueOffset = 92.0;
constexpr double kHeadRightValueOffset = 62.0;
constexpr double kColumnLine = kMarginLeft;
constexpr double kColumnLabel = kMarginLeft + 26.0;
constexpr double kColumnKennzahl = 382.0;
constexpr double kColumnValue = kColumnKennzahl + 28.0;
constexpr double kRowHeight = 12.0;
constexpr double kHeadingHeight = 17.0;
constexpr double kLineWidth = 0.5;
// A line's baseline below its top, and the lines of a wrapped value apart,
// in font sizes.
constexpr double kBaseline = 0.86;
constexpr double kLineSpacing = 1.17;
// Content streams are left uncompressed: deflating them took longer than
// the rest of the document, for files of a few kilobytes either way.
constexpr HPDF_UINT kCompression = HPDF_COMP_NONE;

// The two standard Type 1 fonts, set in WinAnsiEncoding: nothing embedded.
enum class Face : std::size_t { regular, bold, count };
constexpr std::array<const char*, static_cast<std::size_t>(Face::count)> kFaceNames = {"Helvetica", "Helvetica-Bold"};
constexpr const char* kEncoding = "WinAnsiEncoding";

enum class Font { body, bold, heading, title, small };

struct FontSetting {
  Face face;
  double size;
};

FontSetting settingOf(Font font) {
  switch (font) {
    case Font::bold:
      return {Face::bold, 9.0};
    case Font::heading:
      return {Face::bold, 10.0};
    case Font::title:
      return {Face::bold, 13.0};
    case Font::small:
      return {Face::regular, 7.0};
    case Font::body:
      break;
  }
  return {Face::regular, 9.0};
}

// Windows-1252's ellipsis.
constexpr char kEllipsis = '\x85';

void recordError(HPDF_STATUS error, HPDF_STATUS detail, void* data);

}  // namespace

struct PdfEngine::Parts {
  Parts() : pdf(HPDF_New(&recordError, this)) {}
  ~Parts() {
    if (pdf != nullptr) HPDF_Free(pdf);
  }
  Parts(const Parts&) = delete;
  Parts& operator=(const Parts&) = delete;

  // A new document in place of the last one, with its fonts; false when
  // the library fails.
  bool begin() {
    if (pdf == nullptr) return false;
    HPDF_ResetError(pdf);
    failure = HPDF_OK;
    if (HPDF_NewDoc(pdf) != HPDF_OK || HPDF_SetCompressionMode(pdf, kCompression) != HPDF_OK) return false;
    for (std::size_t face = 0; face < fonts.size(); ++face) {
      fonts[face] = HPDF_GetFont(pdf, kFaceNames[face], kEncoding);
      if (fonts[face] == nullptr) return false;
    }
    if (!measured) measure();
    return failure == HPDF_OK;
  }

  void measure() {
    for (std::size_t face = 0; face < fonts.size(); ++face) {
      for (std::size_t byte = 0x20; byte < widths[face].size(); ++byte) {
        const auto code = static_cast<HPDF_BYTE>(byte);
        widths[face][byte] = static_cast<std::uint16_t>(HPDF_Font_TextWidth(fonts[face], &code, 1).width);
      }
    }
    measured = true;
  }

  // The width in points of Windows-1252 bytes set in the font, by the
  // fonts' metrics.
  double width(Font font, std::string_view bytes) const {
    const FontSetting setting = settingOf(font);
    const auto& table = widths[static_cast<std::size_t>(setting.face)];
    unsigned units = 0;
    for (const char byte : bytes) units += table[static_cast<unsigned char>(byte)];
    return units * setting.size / 1000.0;
  }

  HPDF_Doc pdf;
  std::array<HPDF_Font, static_cast<std::size_t>(Face::count)> fonts{};
  // Per face and byte its advance in thousandths of the font size, read
  // with the first document.
  std::array<std::array<std::uint16_t, 256>, static_cast<std::size_t>(Face::count)> widths{};
  bool measured = false;
  // The library's first error since begin(), and its detail.
  HPDF_STATUS failure = HPDF_OK;
  HPDF_STATUS failureDetail = HPDF_OK;
};

PdfEngine::PdfEngine() : parts_(std::make_unique<Parts>()) {}
PdfEngine::~PdfEngine() = default;

namespace {

void recordError(HPDF_STATUS error, HPDF_STATUS detail, void* data) {
  auto& parts = *static_cast<PdfEngine::Parts*>(data);
  if (parts.failure != HPDF_OK) return;
  parts.failure = error;
  parts.failureDetail = detail;
}

// A text placed on a page: Windows-1252 bytes with the top of their line at
// y, from the page's top.
struct Placed {
  Font font;
  double x;
  double y;
  std::string bytes;
};

// A Vordruck's page head, laid out once for all its pages.
struct Head {
  const PrintedVordruck* vordruck = nullptr;
  std::vector<Placed> texts;
  double bottom = 0.0;
};

struct Page {
  std::vector<Placed> texts;
  std::vector<double> rules;  // heights of full-width rules
  const Head* head = nullptr;
};

Font fontOf(PrintedLine::Style style) {
  switch (style) {
    case PrintedLine::Style::title:
      return Font::title;
    case PrintedLine::Style::bold:
      return Font::bold;
    case PrintedLine::Style::small:
      return Font::small;
    case PrintedLine::Style::normal:
      break;
  }
  return Font::body;
}

double heightOf(Font font) {
  switch (font) {
    case Font::title:
      return 18.0;
    case Font::small:
      return 9.5;
    default:
      return kRowHeight;
  }
}

// Sets texts in their widths by the engine's metrics.
class Fitter {
 public:
  explicit Fitter(const PdfEngine::Parts& engine) : engine_(engine) {}

  double width(Font font, std::string_view bytes) const { return engine_.width(font, bytes); }

  // The text on one line of at most `width`, cut and ended in an ellipsis
  // where longer.
  std::string fitted(Font font, std::string_view utf8, double width) const {
    std::string bytes = toWindows1252(utf8);
    if (engine_.width(font, bytes) <= width) return bytes;
    const double room = width - engine_.width(font, std::string_view(&kEllipsis, 1));
    std::size_t kept = 0;
    for (double used = 0.0; kept < bytes.size(); ++kept) {
      used += engine_.width(font, std::string_view(bytes).substr(kept, 1));
      if (used > room) break;
    }
    bytes.resize(kept);
    bytes += kEllipsis;
    return bytes;
  }

  // The text in lines of at most `width`, broken after blanks, a word
  // longer than a line between its characters.
  std::vector<std::string> wrapped(Font font, std::string_view utf8, double width) const {
    const std::string bytes = toWindows1252(utf8);
    std::vector<std::string> lines;
    const std::string_view rest(bytes);
    std::size_t start = 0;
    while (start < rest.size() || lines.empty()) {
      const std::size_t end = lineEnd(font, rest, start, width);
      std::string_view line = rest.substr(start, end - start);
      while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
      lines.emplace_back(line);
      start = rest.find_first_not_of(' ', end);
      if (start == std::string_view::npos) break;
    }
    return lines;
  }

 private:
  // Where the line from `start` ends: after the last blank that fits, else
  // after the last byte that fits (one at least).
  std::size_t lineEnd(Font font, std::string_view bytes, std::size_t start, double width) const {
    double used = 0.0;
    std::size_t lastBreak = std::string_view::npos;
    for (std::size_t at = start; at < bytes.size(); ++at) {
      used += engine_.width(font, bytes.substr(at, 1));
      if (used > width) {
        if (lastBreak != std::string_view::npos) return lastBreak;
        return std::max(at, start + 1);
      }
      if (bytes[at] == ' ') lastBreak = at + 1;
    }
    return bytes.size();
  }

  const PdfEngine::Parts& engine_;
};

// Lays the Vordrucke out into pages, then draws them once their number is
// known.
class PageLayout {
 public:
  explicit PageLayout(const PdfEngine::Parts& engine) : fit_(engine) {}

  void vordruck(const PrintedVordruck& vordruck) {
    startPage(vordruck);
    for (const auto& block : vordruck.blocks) {
      for (std::size_t at = 0; at < block.size(); ++at) {
        const PrintedItem& item = block[at];
        if (item.kind == PrintedItem::Kind::heading) {
          // A heading stays with the row after it.
          need(kHeadingHeight + (at + 1 < block.size() ? kRowHeight : 0.0));
          y_ += 5.0;
          place(Font::heading, item.text, kColumnLine, kRight - kColumnLine);
          y_ += kHeadingHeight - 5.0;
        } else if (item.kind == PrintedItem::Kind::note) {
          need(kRowHeight);
          place(Font::body, item.text, kColumnLabel, kRight - kColumnLabel);
          y_ += kRowHeight;
        } else {
          row(item);
        }
      }
    }
  }

  // Draws the pages into the engine's document; false when the library
  // fails.
  bool draw(PdfEngine::Parts& engine) {
    if (pages_.empty()) pages_.emplace_back();
    for (std::size_t number = 0; number < pages_.size(); ++number) {
      const HPDF_Page page = HPDF_AddPage(engine.pdf);
      if (page == nullptr) return false;
      HPDF_Page_SetWidth(page, kPageWidth);
      HPDF_Page_SetHeight(page, kPageHeight);
      Canvas canvas{engine, page};
      const Page& laidOut = pages_[number];
      HPDF_Page_SetLineWidth(page, kLineWidth);
      for (const double y : laidOut.rules) canvas.rule(y);
      if (laidOut.head != nullptr) drawFoot(canvas, *laidOut.head->vordruck, number + 1, true);
      HPDF_Page_BeginText(page);
      if (laidOut.head != nullptr) {
        for (const Placed& text : laidOut.head->texts) canvas.show(text);
      }
      for (const Placed& text : laidOut.texts) canvas.show(text);
      if (laidOut.head != nullptr) drawFoot(canvas, *laidOut.head->vordruck, number + 1, false);
      HPDF_Page_EndText(page);
      if (engine.failure != HPDF_OK) return false;
    }
    return true;
  }

 private:
  // Drawing on one page: coordinates from the page's top, fonts set only
  // when they change.
  struct Canvas {
    PdfEngine::Parts& engine;
    HPDF_Page page;
    bool fontSet = false;
    Font font = Font::body;

    void rule(double y) {
      HPDF_Page_MoveTo(page, kMarginLeft, static_cast<HPDF_REAL>(kPageHeight - y));
      HPDF_Page_LineTo(page, kRight, static_cast<HPDF_REAL>(kPageHeight - y));
      HPDF_Page_Stroke(page);
    }

    void show(const Placed& text) {
      if (text.bytes.empty()) return;
      const FontSetting setting = settingOf(text.font);
      if (!fontSet || font != text.font) {
        HPDF_Page_SetFontAndSize(page, engine.fonts[static_cast<std::size_t>(setting.face)],
                                 static_cast<HPDF_REAL>(setting.size));
        font = text.font;
        fontSet = true;
      }
      const double baseline = text.y + kBaseline * setting.size;
      HPDF_Page_TextOut(page, static_cast<HPDF_REAL>(text.x), static_cast<HPDF_REAL>(kPageHeight - baseline),
                        text.bytes.c_str());
    }
  };

  void row(const PrintedItem& item) {
    const std::vector<std::string> values = fit_.wrapped(Font::body, item.value, kRight - kColumnValue);
    const double lineHeight = kLineSpacing * settingOf(Font::body).size;
    const double rowHeight = std::max(kRowHeight, static_cast<double>(values.size()) * lineHeight + 1.0);
    need(rowHeight);
    if (!item.line.empty()) {
      pages_.back().texts.push_back({Font::small, kColumnLine, y_ + 1.5, toWindows1252(item.line)});
    }
    place(Font::body, item.text, kColumnLabel, kColumnKennzahl - kColumnLabel - 8.0);
    if (!item.kennzahl.empty()) place(Font::body, item.kennzahl, kColumnKennzahl, kColumnValue - kColumnKennzahl - 4.0);
    double y = y_;
    for (const std::string& value : values) {
      pages_.back().texts.push_back({Font::body, kRight - fit_.width(Font::body, value), y, value});
      y += lineHeight;
    }
    y_ += rowHeight;
  }

  void startPage(const PrintedVordruck& vordruck) {
    if (heads_.empty() || heads_.back().vordruck != &vordruck) layOutHead(vordruck);
    pages_.emplace_back();
    pages_.back().head = &heads_.back();
    y_ = heads_.back().bottom;
    pages_.back().rules.push_back(y_);
    y_ += 6.0;
    bottom_ = kPageHeight - kMarginBottom - footHeight(vordruck) - 8.0;
  }

  void layOutHead(const PrintedVordruck& vordruck) {
    Head& head = heads_.emplace_back();
    head.vordruck = &vordruck;
    double left = kMarginTop;
    double right = kMarginTop;
    for (const PrintedLine& line : vordruck.head) {
      double& y = line.right ? right : left;
      const double x = line.right ? kHeadRightColumn : kMarginLeft;
      const double end = line.right ? kRight : kHeadRightColumn - 10.0;
      headLine(line, x, end, y, head.texts);
    }
    head.bottom = std::max(left, right) + 4.0;
  }

  // A line at (x, y) within x..end: its label and value apart at a tab.
  void headLine(const PrintedLine& line, double x, double end, double& y, std::vector<Placed>& texts) const {
    const Font font = fontOf(line.style);
    const std::size_t tab = line.text.find('\t');
    if (tab == std::string::npos) {
      texts.push_back({font, x, y, fit_.fitted(font, line.text, end - x)});
    } else {
      const double offset = line.right ? kHeadRightValueOffset : kHeadValueOffset;
      const std::string_view text(line.text);
      texts.push_back({font, x, y, fit_.fitted(font, text.substr(0, tab), offset - 4.0)});
      texts.push_back({font, x + offset, y, fit_.fitted(font, text.substr(tab + 1), end - x - offset)});
    }
    y += heightOf(font);
  }

  static double footHeight(const PrintedVordruck& vordruck) {
    double left = 0.0;
    double right = 0.0;
    for (const PrintedLine& line : vordruck.foot) (line.right ? right : left) += heightOf(fontOf(line.style));
    return std::max(left, right);
  }

  // The foot's rule (`rules`) or its texts, which name the page.
  void drawFoot(Canvas& canvas, const PrintedVordruck& vordruck, std::size_t number, bool rules) const {
    if (vordruck.foot.empty()) return;
    const double top = kPageHeight - kMarginBottom - footHeight(vordruck);
    if (rules) {
      canvas.rule(top - 4.0);
      return;
    }
    double left = top;
    double right = top;
    for (const PrintedLine& line : vordruck.foot) {
      const Font font = fontOf(line.style);
      double& y = line.right ? right : left;
      std::string bytes = fit_.fitted(font, withPageNumbers(line.text, number), kRight - kMarginLeft);
      const double x = line.right ? kRight - fit_.width(font, bytes) : kMarginLeft;
      canvas.show({font, x, y, std::move(bytes)});
      y += heightOf(font);
    }
  }

  std::string withPageNumbers(std::string text, std::size_t number) const {
    static const std::string page = "${" + getPrintOutput_VAR_PAGE() + "}";
    static const std::string pages = "${" + getPrintOutput_VAR_PAGES() + "}";
    for (std::size_t at = text.find(page); at != std::string::npos; at = text.find(page, at)) {
      text.replace(at, page.size(), std::to_string(number));
    }
    for (std::size_t at = text.find(pages); at != std::string::npos; at = text.find(pages, at)) {
      text.replace(at, pages.size(), std::to_string(pages_.size()));
    }
    return text;
  }

  void need(double height) {
    if (y_ + height <= bottom_) return;
    startPage(*pages_.back().head->vordruck);
  }

  void place(Font font, std::string_view text, double x, double width) {
    pages_.back().texts.push_back({font, x, y_, fit_.fitted(font, text, width)});
  }

  Fitter fit_;
  std::deque<Head> heads_;
  std::vector<Page> pages_;
  double y_ = 0.0;
  double bottom_ = 0.0;
};

std::string failureText(const PdfEngine::Parts& engine) {
  if (engine.pdf == nullptr) return "the PDF library could not start";
  char code[64];
  std::snprintf(code, sizeof code, "the PDF library failed: error 0x%04X, detail %u",
                static_cast<unsigned>(engine.failure), static_cast<unsigned>(engine.failureDetail));
  return code;
}

// The document's bytes appended to `pdf`.
bool saveTo(PdfEngine::Parts& engine, std::string& pdf) {
  if (HPDF_SaveToStream(engine.pdf) != HPDF_OK) return false;
  HPDF_UINT32 size = HPDF_GetStreamSize(engine.pdf);
  const std::size_t start = pdf.size();
  pdf.resize(start + size);
  const HPDF_STATUS read = HPDF_ReadFromStream(engine.pdf, reinterpret_cast<HPDF_BYTE*>(pdf.data() + start), &size);
  pdf.resize(start + size);
  return read == HPDF_OK || read == HPDF_STREAM_EOF;
}

}  // namespace

bool writePdfDocument(PdfEngine& engine, const PrintedPages& pages, std::string& pdf, std::string& error) {
  PdfEngine::Parts& parts = engine.parts();
  if (!parts.begin()) {
    error = failureText(parts);
    return false;
  }
  PageLayout layout(parts);
  for (const PrintedVordruck& vordruck : pages.vordrucke) layout.vordruck(vordruck);
  std::string bytes;
  if (!layout.draw(parts) || !saveTo(parts, bytes) || parts.failure != HPDF_OK) {
    error = failureText(parts);
    return false;
  }
  pdf += bytes;
  return true;
}

}  // namespace vimo::print2
