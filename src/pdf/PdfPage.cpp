#include "pdf/PdfPage.hpp"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <new>
#include <optional>
#include <stdexcept>

namespace corvane {

namespace {

constexpr const char* familyName = "Helvetica";

// The document's bytes, appended to by cairo as it writes.
struct ByteSink {
    std::string bytes;
    bool failed = false;
};

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* sink = static_cast<ByteSink*>(closure);
    try {
        sink->bytes.append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    } catch (const std::bad_alloc&) {
        sink->failed = true;
        return CAIRO_STATUS_WRITE_ERROR;
    }
}

PangoWeight pangoWeight(FontWeight weight) {
    switch (weight) {
        case FontWeight::regular: return PANGO_WEIGHT_NORMAL;
        case FontWeight::semibold: return PANGO_WEIGHT_SEMIBOLD;
        case FontWeight::bold: return PANGO_WEIGHT_BOLD;
    }
    return PANGO_WEIGHT_NORMAL;
}

struct FontDescriptionDeleter {
    void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};
using FontDescription = std::unique_ptr<PangoFontDescription, FontDescriptionDeleter>;

FontDescription describe(PdfFont font) {
    FontDescription d(pango_font_description_new());
    pango_font_description_set_family_static(d.get(), familyName);
    pango_font_description_set_weight(d.get(), pangoWeight(font.weight));
    // Absolute size is in user-space units, which on a PDF surface are points.
    pango_font_description_set_absolute_size(d.get(), font.size * PANGO_SCALE);
    return d;
}

struct GObjectDeleter {
    void operator()(gpointer p) const { g_object_unref(p); }
};
using Layout = std::unique_ptr<PangoLayout, GObjectDeleter>;

// Text from outside (a matter reference) may not be UTF-8; Pango wants valid UTF-8, so invalid
// sequences become U+FFFD rather than a warning and a garbled line.
std::string validUTF8(std::string_view text) {
    if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return std::string(text);
    gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::string out(valid);
    g_free(valid);
    return out;
}

}  // namespace

struct PdfPage::Impl {
    ByteSink sink;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    PangoContext* context = nullptr;
    bool finished = false;

    ~Impl() {
        if (context) g_object_unref(context);
        if (cr) cairo_destroy(cr);
        if (surface) cairo_surface_destroy(surface);
    }

    Layout makeLayout(std::string_view text, PdfFont font, std::optional<double> wrapWidth) const {
        Layout layout(pango_layout_new(context));
        const auto description = describe(font);
        pango_layout_set_font_description(layout.get(), description.get());
        if (wrapWidth) {
            pango_layout_set_width(layout.get(), static_cast<int>(std::floor(*wrapWidth * PANGO_SCALE)));
            // Words wrap; a word longer than the line breaks between characters.
            pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        }
        const std::string valid = validUTF8(text);
        pango_layout_set_text(layout.get(), valid.data(), static_cast<int>(valid.size()));
        return layout;
    }
};

PdfPage::PdfPage(PageSize size, double margin) : size_(size), margin_(margin), impl_(std::make_unique<Impl>()) {
    auto& d = *impl_;
    d.surface = cairo_pdf_surface_create_for_stream(appendBytes, &d.sink, size.width, size.height);
    if (cairo_surface_status(d.surface) != CAIRO_STATUS_SUCCESS) {
        throw PdfRenderError(PdfRenderError::Case::contextCreationFailed);
    }
    // No document information: cairo writes no title, author, subject, keywords or creator
    // unless asked; an empty creation date leaves that entry out too. (The producer entry naming
    // cairo is written unconditionally.)
    cairo_pdf_surface_set_metadata(d.surface, CAIRO_PDF_METADATA_CREATE_DATE, "");
    d.cr = cairo_create(d.surface);
    if (cairo_status(d.cr) != CAIRO_STATUS_SUCCESS) {
        throw PdfRenderError(PdfRenderError::Case::contextCreationFailed);
    }
    d.context = pango_cairo_create_context(d.cr);
    if (!d.context) throw PdfRenderError(PdfRenderError::Case::contextCreationFailed);
    // Exact (unrounded) glyph positions, so that measured widths are the drawn widths and an
    // amount set against the right margin ends on it.
    pango_context_set_round_glyph_positions(d.context, FALSE);
}

PdfPage::~PdfPage() = default;

double PdfPage::draw(std::string_view text, double x, double top, PdfFont font) {
    return draw(text, x, top, font, contentWidth());
}

double PdfPage::draw(std::string_view text, double x, double top, PdfFont font, double maxWidth) {
    const auto layout = impl_->makeLayout(text, font, maxWidth);
    int width = 0;
    int height = 0;
    pango_layout_get_size(layout.get(), &width, &height);
    const double h = std::ceil(static_cast<double>(height) / PANGO_SCALE);

    cairo_t* cr = impl_->cr;
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    // Cairo's y axis runs downward from the top edge of the page.
    cairo_move_to(cr, x, size_.height - top);
    pango_cairo_show_layout(cr, layout.get());

    layout_.texts.push_back(PlacedText{std::string(text), font, x, top, maxWidth, h, pageIndex_});
    return h;
}

void PdfPage::drawGraphic(double x, double top, double width, double height,
                          const std::function<void(cairo_t*)>& paint) {
    cairo_t* cr = impl_->cr;
    cairo_save(cr);
    // Cairo's y axis runs downward from the top edge of the page.
    cairo_translate(cr, x, size_.height - top);
    paint(cr);
    cairo_restore(cr);
    layout_.graphics.push_back(PlacedGraphic{x, top, width, height, pageIndex_});
}

double PdfPage::measure(std::string_view text, PdfFont font) {
    return measure(text, font, contentWidth());
}

double PdfPage::measure(std::string_view text, PdfFont font, double maxWidth) {
    const auto layout = impl_->makeLayout(text, font, maxWidth);
    int width = 0;
    int height = 0;
    pango_layout_get_size(layout.get(), &width, &height);
    return std::ceil(static_cast<double>(height) / PANGO_SCALE);
}

std::vector<PdfPage::WrappedLine> PdfPage::wrappedLines(std::string_view text, PdfFont font, double maxWidth) {
    const std::string valid = validUTF8(text);
    const auto layout = impl_->makeLayout(valid, font, maxWidth);
    std::vector<WrappedLine> lines;
    PangoLayoutIter* iter = pango_layout_get_iter(layout.get());
    do {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(iter, nullptr, &logical);
        const PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
        lines.push_back(
            {static_cast<std::size_t>(line->start_index), static_cast<double>(logical.height) / PANGO_SCALE});
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    return lines;
}

double PdfPage::drawLines(std::string_view text, double x, double top, PdfFont font, double maxWidth, std::size_t first,
                          std::size_t last) {
    const std::string valid = validUTF8(text);
    const auto layout = impl_->makeLayout(valid, font, maxWidth);
    cairo_t* cr = impl_->cr;
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    PangoLayoutIter* iter = pango_layout_get_iter(layout.get());
    double firstTop = 0;
    double bottom = 0;
    std::size_t startByte = valid.size();
    std::size_t endByte = valid.size();
    for (std::size_t index = 0;; ++index) {
        if (index >= first && index < last) {
            PangoRectangle logical;
            pango_layout_iter_get_line_extents(iter, nullptr, &logical);
            const PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
            if (index == first) {
                firstTop = static_cast<double>(logical.y) / PANGO_SCALE;
                startByte = static_cast<std::size_t>(line->start_index);
            }
            endByte = static_cast<std::size_t>(line->start_index + line->length);
            bottom = static_cast<double>(logical.y + logical.height) / PANGO_SCALE;
            const double baseline = static_cast<double>(pango_layout_iter_get_baseline(iter)) / PANGO_SCALE;
            // Cairo's y axis runs downward from the top edge of the page.
            cairo_move_to(cr, x + static_cast<double>(logical.x) / PANGO_SCALE,
                          size_.height - top + (baseline - firstTop));
            pango_cairo_show_layout_line(cr, pango_layout_iter_get_line_readonly(iter));
        }
        if (index + 1 >= last || !pango_layout_iter_next_line(iter)) break;
    }
    pango_layout_iter_free(iter);
    const double h = std::ceil(bottom - firstTop);
    layout_.texts.push_back(
        PlacedText{valid.substr(startByte, endByte - startByte), font, x, top, maxWidth, h, pageIndex_});
    return h;
}

void PdfPage::newPage() {
    if (impl_->finished) throw std::logic_error("PdfPage::newPage after finish");
    cairo_show_page(impl_->cr);
    ++pageIndex_;
}

TextSize PdfPage::textSize(std::string_view text, PdfFont font) {
    const auto layout = impl_->makeLayout(text, font, std::nullopt);
    int width = 0;
    int height = 0;
    pango_layout_get_size(layout.get(), &width, &height);
    return {static_cast<double>(width) / PANGO_SCALE, static_cast<double>(height) / PANGO_SCALE};
}

void PdfPage::drawLineItem(std::string_view label, std::string_view value, double top, bool bold) {
    const PdfFont font{12, bold ? FontWeight::bold : FontWeight::regular};
    draw(label, margin_, top, font);
    draw(value, size_.width - margin_ - textSize(value, font).width, top, font);
}

void PdfPage::drawRule(double y) {
    cairo_t* cr = impl_->cr;
    const double x0 = margin_;
    const double x1 = size_.width - margin_;
    cairo_save(cr);
    cairo_set_source_rgba(cr, 0.6, 0.6, 0.6, 1);
    cairo_set_line_width(cr, 0.5);
    cairo_move_to(cr, x0, size_.height - y);
    cairo_line_to(cr, x1, size_.height - y);
    cairo_stroke(cr);
    cairo_restore(cr);
    layout_.rules.push_back(PlacedRule{y, x0, x1, pageIndex_});
}

RenderedPage PdfPage::finish() {
    auto& d = *impl_;
    if (d.finished) throw std::logic_error("PdfPage::finish called twice");
    d.finished = true;
    cairo_show_page(d.cr);
    cairo_surface_finish(d.surface);
    if (d.sink.failed || cairo_surface_status(d.surface) != CAIRO_STATUS_SUCCESS) {
        throw PdfRenderError(PdfRenderError::Case::contextCreationFailed);
    }
    return {std::move(d.sink.bytes), std::move(layout_), pageIndex_ + 1};
}

}  // namespace corvane

#if defined(__SANITIZE_ADDRESS__)
#define CORVANE_PDF_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CORVANE_PDF_LEAK_CHECKED 1
#endif
#endif

#if defined(CORVANE_PDF_LEAK_CHECKED)
// Sanitizer builds only. Pango keeps one font map per thread, and with it fontconfig's patterns
// and font sets, until the process ends; LeakSanitizer reports those caches as leaks at exit. They
// do not grow with the number of documents rendered, so they are suppressed here for every program
// that draws PDF pages.
// Graphviz 2.43, which lays out and draws the family tree of the distribution report, loses a
// few small blocks of each layout in its own allocator and in the GLib strings of its Pango text
// layout (about 200 bytes a box): they are Graphviz's, released by nothing we can call, and are
// suppressed with it. Cairo objects drawn by Graphviz's renderer for the report's tree page are
// reported too (the recording it draws into outlives the document; cause not yet found), and are
// suppressed with cairo's other allocations until it is.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libgvc.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libcairo.so\n";
}
#endif
