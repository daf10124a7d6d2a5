#include "host/print/PdfDocumentWriter.hpp"

#include <algorithm>
#include <array>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include "host/print/PrintVariableNames.hpp"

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
// Texts set of values differ from block to block; past this many the kept
// ones are let go before the next document.
constexpr std::size_t kMaxKeptLayouts = 4096;

enum class Font : std::size_t { body, bold, heading, title, small, count };

constexpr std::array<const char*, static_cast<std::size_t>(Font::count)> kFontNames = {
    "DejaVu Sans 9", "DejaVu Sans Bold 9", "DejaVu Sans Bold 10", "DejaVu Sans Bold 13", "DejaVu Sans 7"};

// How a text is set in its width: on one line ending in an ellipsis, or
// right aligned and wrapped onto more lines.
enum class Fit { none, ellipsis, wrapRight };

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

struct PdfEngine::Parts {
  Parts() : fontMap(pango_cairo_font_map_new()), context(pango_font_map_create_context(fontMap)) {
    // Points as user units, metrics unhinted: what a PDF is measured in.
    pango_cairo_context_set_resolution(context, 72.0);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    for (std::size_t font = 0; font < fonts.size(); ++font) {
      fonts[font] = pango_font_description_from_string(kFontNames[font]);
    }
  }
  ~Parts() {
    forget();
    for (PangoFontDescription* font : fonts) pango_font_description_free(font);
    g_object_unref(context);
    g_object_unref(fontMap);
  }
  Parts(const Parts&) = delete;
  Parts& operator=(const Parts&) = delete;

  // The text set in the font and width, kept for later documents.
  PangoLayout* layout(Font font, const std::string& text, double width, Fit fit) {
    key.assign(1, static_cast<char>('a' + static_cast<int>(font)));
    key += static_cast<char>('0' + static_cast<int>(fit));
    key += std::to_string(static_cast<int>(width));
    key += '|';
    key += text;
    auto [found, added] = layouts.try_emplace(key, nullptr);
    if (!added) return found->second;
    PangoLayout* made = pango_layout_new(context);
    pango_layout_set_font_description(made, fonts[static_cast<std::size_t>(font)]);
    if (fit != Fit::none) pango_layout_set_width(made, static_cast<int>(width * PANGO_SCALE));
    if (fit == Fit::ellipsis) pango_layout_set_ellipsize(made, PANGO_ELLIPSIZE_END);
    if (fit == Fit::wrapRight) {
      pango_layout_set_wrap(made, PANGO_WRAP_WORD_CHAR);
      pango_layout_set_alignment(made, PANGO_ALIGN_RIGHT);
    }
    pango_layout_set_text(made, text.data(), static_cast<int>(text.size()));
    found->second = made;
    return made;
  }

  // Called between documents only: the pages of one hold its layouts.
  void forgetWhenFull() {
    if (layouts.size() > kMaxKeptLayouts) forget();
  }

  void forget() {
    for (auto& [text, layout] : layouts) g_object_unref(layout);
    layouts.clear();
  }

  PangoFontMap* fontMap;
  PangoContext* context;
  std::array<PangoFontDescription*, static_cast<std::size_t>(Font::count)> fonts{};
  std::unordered_map<std::string, PangoLayout*> layouts;
  std::string key;
};

PdfEngine::PdfEngine() : parts_(std::make_unique<Parts>()) {}
PdfEngine::~PdfEngine() = default;

namespace {

// A text placed on a page, and a rule across it.
struct Placed {
  PangoLayout* layout;
  double x;
  double y;
};

// A Vordruck's page head, laid out once. Drawn on more pages than one, it
// is drawn once into a group that every page paints: the PDF holds its text
// once.
struct Head {
  const PrintedVordruck* vordruck = nullptr;
  std::vector<Placed> texts;
  double bottom = 0.0;
  int pages = 0;
  cairo_pattern_t* group = nullptr;
};

struct Page {
  std::vector<Placed> texts;
  std::vector<double> rules;  // heights of full-width rules
  Head* head = nullptr;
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

// Lays the Vordrucke out into pages, then draws them once their number is
// known.
class PageLayout {
 public:
  explicit PageLayout(PdfEngine::Parts& engine) : engine_(engine) {}

  void vordruck(const PrintedVordruck& vordruck) {
    startPage(vordruck);
    for (const auto& block : vordruck.blocks) {
      for (std::size_t at = 0; at < block.size(); ++at) {
        const PrintedItem& item = block[at];
        if (item.kind == PrintedItem::Kind::heading) {
          // A heading stays with the row after it.
          need(kHeadingHeight + (at + 1 < block.size() ? kRowHeight : 0.0));
          y_ += 5.0;
          place(engine_.layout(Font::heading, item.text, kRight - kColumnLine, Fit::ellipsis), kColumnLine, y_);
          y_ += kHeadingHeight - 5.0;
        } else if (item.kind == PrintedItem::Kind::note) {
          need(kRowHeight);
          place(engine_.layout(Font::body, item.text, kRight - kColumnLabel, Fit::ellipsis), kColumnLabel, y_);
          y_ += kRowHeight;
        } else {
          row(item);
        }
      }
    }
  }

  PageLayout(const PageLayout&) = delete;
  PageLayout& operator=(const PageLayout&) = delete;
  ~PageLayout() {
    for (Head& head : heads_) {
      if (head.group != nullptr) cairo_pattern_destroy(head.group);
    }
  }

  void draw(cairo_t* cairo) {
    if (pages_.empty()) pages_.emplace_back();
    for (std::size_t number = 0; number < pages_.size(); ++number) {
      const Page& page = pages_[number];
      cairo_set_line_width(cairo, kLineWidth);
      for (const double y : page.rules) {
        cairo_move_to(cairo, kMarginLeft, y);
        cairo_line_to(cairo, kRight, y);
      }
      cairo_stroke(cairo);
      if (page.head != nullptr) drawHead(cairo, *page.head);
      for (const Placed& text : page.texts) show(cairo, text);
      if (page.head != nullptr) drawFoot(cairo, *page.head->vordruck, number + 1);
      cairo_show_page(cairo);
    }
  }

 private:
  void row(const PrintedItem& item) {
    PangoLayout* value = engine_.layout(Font::body, item.value, kRight - kColumnValue, Fit::wrapRight);
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(value, &width, &height);
    const double rowHeight = std::max(kRowHeight, static_cast<double>(height) + 1.0);
    need(rowHeight);
    if (!item.line.empty()) place(engine_.layout(Font::small, item.line, 0, Fit::none), kColumnLine, y_ + 1.5);
    place(engine_.layout(Font::body, item.text, kColumnKennzahl - kColumnLabel - 8.0, Fit::ellipsis), kColumnLabel, y_);
    if (!item.kennzahl.empty()) {
      place(engine_.layout(Font::body, item.kennzahl, kColumnValue - kColumnKennzahl - 4.0, Fit::ellipsis),
            kColumnKennzahl, y_);
    }
    place(value, kColumnValue, y_);
    y_ += rowHeight;
  }

  void startPage(const PrintedVordruck& vordruck) {
    if (heads_.empty() || heads_.back().vordruck != &vordruck) layOutHead(vordruck);
    pages_.emplace_back();
    Head& head = heads_.back();
    pages_.back().head = &head;
    ++head.pages;
    y_ = head.bottom;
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
  void headLine(const PrintedLine& line, double x, double end, double& y, std::vector<Placed>& texts) {
    const Font font = fontOf(line.style);
    const std::size_t tab = line.text.find('\t');
    if (tab == std::string::npos) {
      texts.push_back({engine_.layout(font, line.text, end - x, Fit::ellipsis), x, y});
    } else {
      const double offset = line.right ? kHeadRightValueOffset : kHeadValueOffset;
      texts.push_back({engine_.layout(font, line.text.substr(0, tab), offset - 4.0, Fit::ellipsis), x, y});
      texts.push_back(
          {engine_.layout(font, line.text.substr(tab + 1), end - x - offset, Fit::ellipsis), x + offset, y});
    }
    y += heightOf(font);
  }

  static void drawHead(cairo_t* cairo, Head& head) {
    if (head.pages < 2) {
      for (const Placed& text : head.texts) show(cairo, text);
      return;
    }
    if (head.group == nullptr) {
      cairo_push_group(cairo);
      for (const Placed& text : head.texts) show(cairo, text);
      head.group = cairo_pop_group(cairo);
    }
    cairo_set_source(cairo, head.group);
    cairo_paint(cairo);
    cairo_set_source_rgb(cairo, 0.0, 0.0, 0.0);
  }

  static double footHeight(const PrintedVordruck& vordruck) {
    double left = 0.0;
    double right = 0.0;
    for (const PrintedLine& line : vordruck.foot) (line.right ? right : left) += heightOf(fontOf(line.style));
    return std::max(left, right);
  }

  void drawFoot(cairo_t* cairo, const PrintedVordruck& vordruck, std::size_t number) {
    if (vordruck.foot.empty()) return;
    const double top = kPageHeight - kMarginBottom - footHeight(vordruck);
    cairo_move_to(cairo, kMarginLeft, top - 4.0);
    cairo_line_to(cairo, kRight, top - 4.0);
    cairo_stroke(cairo);
    double left = top;
    double right = top;
    for (const PrintedLine& line : vordruck.foot) {
      const Font font = fontOf(line.style);
      const std::string text = withPageNumbers(line.text, number);
      double& y = line.right ? right : left;
      PangoLayout* layout = engine_.layout(font, text, kRight - kMarginLeft, Fit::ellipsis);
      double x = kMarginLeft;
      if (line.right) {
        int width = 0;
        int height = 0;
        pango_layout_get_pixel_size(layout, &width, &height);
        x = kRight - width;
      }
      show(cairo, {layout, x, y});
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

  void place(PangoLayout* layout, double x, double y) { pages_.back().texts.push_back({layout, x, y}); }

  static void show(cairo_t* cairo, const Placed& text) {
    cairo_move_to(cairo, text.x, text.y);
    pango_cairo_show_layout(cairo, text.layout);
  }

  PdfEngine::Parts& engine_;
  std::deque<Head> heads_;
  std::vector<Page> pages_;
  double y_ = 0.0;
  double bottom_ = 0.0;
};

}  // namespace

bool writePdfDocument(PdfEngine& engine, const PrintedPages& pages, std::string& pdf, std::string& error) {
  engine.parts().forgetWhenFull();
  std::string bytes;
  {
    const Surface surface(cairo_pdf_surface_create_for_stream(&appendToString, &bytes, kPageWidth, kPageHeight),
                          &cairo_surface_destroy);
    const Context cairo(cairo_create(surface.get()), &cairo_destroy);
    PageLayout layout(engine.parts());
    for (const PrintedVordruck& vordruck : pages.vordrucke) layout.vordruck(vordruck);
    layout.draw(cairo.get());
    cairo_surface_finish(surface.get());
    const cairo_status_t status = cairo_surface_status(surface.get());
    if (status != CAIRO_STATUS_SUCCESS) {
      error = cairo_status_to_string(status);
      return false;
    }
  }
  pdf += bytes;
  return true;
}

}  // namespace vimo::print2
