#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

typedef struct _cairo cairo_t;

namespace corvane {

// The one failure of the report renderers: the in-memory output or the PDF drawing context
// could not be created (or the document could not be written out to memory).
class PdfRenderError : public std::runtime_error {
public:
    enum class Case { contextCreationFailed };

    explicit PdfRenderError(Case kind) : std::runtime_error("The PDF document could not be created"), case_(kind) {}
    Case kind() const { return case_; }

private:
    Case case_;
};

// Width and height in points.
struct PageSize {
    double width = 0;
    double height = 0;
    friend bool operator==(const PageSize&, const PageSize&) = default;
};

// 595.28 x 841.89 points.
inline constexpr PageSize a4PageSize{595.28, 841.89};

enum class FontWeight { regular, semibold, bold };

// A size and weight of the report family, "Helvetica".
struct PdfFont {
    double size = 12;
    FontWeight weight = FontWeight::regular;
    friend bool operator==(const PdfFont&, const PdfFont&) = default;
};

struct TextSize {
    double width = 0;
    double height = 0;
};

// A text frame as drawn, in page coordinates (origin at the bottom-left corner, y upward): the
// frame spans x to x + width and top - height to top.
struct PlacedText {
    std::string text;
    PdfFont font;
    double x = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    int page = 0;  // counted from 0

    double bottom() const { return top - height; }
};

// A stroked horizontal rule from (x0, y) to (x1, y).
struct PlacedRule {
    double y = 0;
    double x0 = 0;
    double x1 = 0;
    int page = 0;
};

// A picture drawn by other code into the rectangle x to x + width, top - height to top.
struct PlacedGraphic {
    double x = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    int page = 0;
};

// Every text frame, rule and picture of the document, in drawing order.
struct PageLayout {
    std::vector<PlacedText> texts;
    std::vector<PlacedRule> rules;
    std::vector<PlacedGraphic> graphics;
};

// A finished document together with where each block was drawn.
struct RenderedPage {
    std::string pdf;
    PageLayout layout;
    int pageCount = 1;
};

// Report pages, drawn into a PDF document held in memory. All text is black "Helvetica"
// (fontconfig's metric-compatible substitute, fonts embedded, fallback fonts for missing
// glyphs); the document carries no title, author, creator or creation date. Every drawing
// operation is recorded in `layout()` so the positions can be checked without reading the PDF.
class PdfPage {
public:
    // Begins a document on its first page, with the media box (0, 0, width, height). Throws
    // PdfRenderError.
    PdfPage(PageSize size, double margin);
    ~PdfPage();
    PdfPage(const PdfPage&) = delete;
    PdfPage& operator=(const PdfPage&) = delete;

    PageSize size() const { return size_; }
    double margin() const { return margin_; }
    // Page width less both margins: the default wrapping width.
    double contentWidth() const { return size_.width - 2 * margin_; }

    // Lays the text out wrapped to maxWidth (default: the content width) with unlimited height,
    // draws the frame with its left edge at x and its top at `top`, and returns the frame's
    // height: the laid-out height rounded up to a whole point.
    double draw(std::string_view text, double x, double top, PdfFont font);
    double draw(std::string_view text, double x, double top, PdfFont font, double maxWidth);

    // The height draw() would give the text, without drawing it.
    double measure(std::string_view text, PdfFont font);
    double measure(std::string_view text, PdfFont font, double maxWidth);

    // The lines of the text wrapped to maxWidth, as draw() would set them: where each starts in
    // the text (a byte offset) and the height it takes in the frame.
    struct WrappedLine {
        std::size_t offset = 0;
        double height = 0;
    };
    std::vector<WrappedLine> wrappedLines(std::string_view text, PdfFont font, double maxWidth);
    // Draws lines [first, last) of the text wrapped to maxWidth, the top of line `first` at `top`,
    // as a frame of its own holding those lines' text; returns its height (rounded up to a
    // whole point). A block too tall for a page is drawn so, a page at a time.
    double drawLines(std::string_view text, double x, double top, PdfFont font, double maxWidth, std::size_t first,
                     std::size_t last);

    // Ends the current page and begins the next, of the same size; drawing goes on there.
    void newPage();
    // The page being drawn, counted from 0.
    int pageIndex() const { return pageIndex_; }

    // The width and height of the text set on a single line.
    TextSize textSize(std::string_view text, PdfFont font);

    // A row whose top is at `top`: the label at the left margin, the value ending at the right
    // margin, both 12 pt, bold or regular.
    void drawLineItem(std::string_view label, std::string_view value, double top, bool bold);

    // Lets `paint` draw a picture of width x height points whose top-left corner is at (x, top):
    // it is called with the page's cairo context, its origin moved to that corner (y downward).
    void drawGraphic(double x, double top, double width, double height, const std::function<void(cairo_t*)>& paint);

    // A gray (0.6) hairline (0.5 pt) across the content width at height y.
    void drawRule(double y);

    const PageLayout& layout() const { return layout_; }

    // Ends the page and the document and hands back its bytes and layout. Throws PdfRenderError
    // when the document could not be completed. The page cannot be drawn on afterwards.
    RenderedPage finish();

private:
    struct Impl;
    PageSize size_;
    double margin_;
    int pageIndex_ = 0;
    PageLayout layout_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace corvane
