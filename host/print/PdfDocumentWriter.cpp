#include "host/print/PdfDocumentWriter.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

namespace vimo::print2 {

namespace {

// A4 in points, and the layout of a page.
constexpr double kPageWidth = 595.0;
constexpr double kPageHeight = 842.0;
constexpr double kMarginLeft = 56.0;
constexpr double kMarginRight = 42.0;
constexpr double kMarginTop = 48.0;
constexpr double kMarginBottom = 56.0;
constexpr double kColumnLine = kMarginLeft;
constexpr double kColumnLabel = kMarginLeft + 34.0;
constexpr double kColumnKennzahl = 380.0;
constexpr double kColumnValue = kColumnKennzahl + 28.0;
constexpr double kColumnValueEnd = kPageWidth - kMarginRight;
constexpr double kRowHeight = 14.0;

constexpr const char* kFontBody = "DejaVu Sans 9";
constexpr const char* kFontHeading = "DejaVu Sans Bold 10";
constexpr const char* kFontTitle = "DejaVu Sans Bold 14";
constexpr const char* kFontSmall = "DejaVu Sans 7";

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;
using FontDescription = std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)>;

cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// Lays out the pages of one document on one surface, breaking pages as the
// rows need.
class PageWriter {
 public:
  PageWriter(cairo_t* cairo, const std::vector<std::string>& headerTexts)
      : cairo_(cairo), layout_(pango_cairo_create_layout(cairo), &g_object_unref), headerTexts_(headerTexts) {}

  void vordruck(const PrintedVordruck& vordruck) {
    if (started_) finishPage();
    title_ = vordruck.name;
    startPage();
    for (const auto& block : vordruck.blocks) {
      for (const PrintedItem& item : block) {
        if (item.kind == PrintedItem::Kind::staticText) {
          need(kRowHeight * 2);
          y_ += 6.0;
          text(kColumnLine, y_, item.text, kFontHeading);
          y_ += kRowHeight + 2.0;
        } else {
          // A value too long for its column wraps onto more lines of the row.
          prepareValue(item.value);
          int valueWidth = 0;
          int valueHeight = 0;
          pango_layout_get_pixel_size(layout_.get(), &valueWidth, &valueHeight);
          const double height = std::max(kRowHeight, valueHeight + 2.0);
          need(height);
          prepareValue(item.value);
          cairo_move_to(cairo_, kColumnValue, y_);
          pango_cairo_show_layout(cairo_, layout_.get());
          if (item.line > 0) text(kColumnLine, y_, std::to_string(item.line), kFontSmall);
          text(kColumnLabel, y_, item.text, kFontBody, kColumnKennzahl - kColumnLabel - 8.0);
          if (!item.kennzahl.empty()) text(kColumnKennzahl, y_, item.kennzahl, kFontBody);
          y_ += height;
        }
      }
    }
  }

  void finish() {
    if (!started_) {
      startPage();
    }
    finishPage();
  }

 private:
  void startPage() {
    started_ = true;
    ++page_;
    y_ = kMarginTop;
    text(kMarginLeft, y_, title_, kFontTitle);
    y_ += 22.0;
    for (const std::string& header : headerTexts_) {
      if (header.empty()) continue;
      text(kMarginLeft, y_, header, kFontBody);
      y_ += 12.0;
    }
    y_ += 4.0;
    cairo_set_line_width(cairo_, 0.5);
    cairo_move_to(cairo_, kMarginLeft, y_);
    cairo_line_to(cairo_, kPageWidth - kMarginRight, y_);
    cairo_stroke(cairo_);
    y_ += 8.0;
  }

  void finishPage() {
    text(kMarginLeft, kPageHeight - kMarginBottom + 20.0, "Seite " + std::to_string(page_), kFontSmall);
    cairo_show_page(cairo_);
  }

  void need(double height) {
    if (y_ + height <= kPageHeight - kMarginBottom) return;
    finishPage();
    startPage();
  }

  // Sets the text in the font at (x, y); a width above 0 ends it with an
  // ellipsis where it would run longer.
  void text(double x, double y, const std::string& content, const char* font, double width = 0.0) {
    prepare(content, font, width);
    cairo_move_to(cairo_, x, y);
    pango_cairo_show_layout(cairo_, layout_.get());
  }

  void prepare(const std::string& content, const char* font, double width) {
    const FontDescription description(pango_font_description_from_string(font), &pango_font_description_free);
    pango_layout_set_font_description(layout_.get(), description.get());
    pango_layout_set_width(layout_.get(), width > 0.0 ? static_cast<int>(width * PANGO_SCALE) : -1);
    pango_layout_set_ellipsize(layout_.get(), width > 0.0 ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
    pango_layout_set_alignment(layout_.get(), PANGO_ALIGN_LEFT);
    pango_layout_set_text(layout_.get(), content.data(), static_cast<int>(content.size()));
  }

  // A value right aligned in its column, wrapped where it is too long.
  void prepareValue(const std::string& value) {
    prepare(value, kFontBody, kColumnValueEnd - kColumnValue);
    pango_layout_set_ellipsize(layout_.get(), PANGO_ELLIPSIZE_NONE);
    pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout_.get(), PANGO_ALIGN_RIGHT);
  }

  cairo_t* cairo_;
  Layout layout_;
  const std::vector<std::string>& headerTexts_;
  std::string title_;
  bool started_ = false;
  int page_ = 0;
  double y_ = 0.0;
};

}  // namespace

bool writePdfDocument(const PrintedPages& pages, const std::vector<std::string>& headerTexts, std::string& pdf,
                      std::string& error) {
  std::string bytes;
  {
    const Surface surface(cairo_pdf_surface_create_for_stream(&appendToString, &bytes, kPageWidth, kPageHeight),
                          &cairo_surface_destroy);
    const Context cairo(cairo_create(surface.get()), &cairo_destroy);
    {
      PageWriter writer(cairo.get(), headerTexts);
      for (const PrintedVordruck& vordruck : pages.vordrucke) writer.vordruck(vordruck);
      writer.finish();
    }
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
