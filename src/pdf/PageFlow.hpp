#pragma once

#include <cmath>
#include <functional>
#include <string>

#include "pdf/PdfPage.hpp"

namespace corvane {

// The cursor of a report running down its pages. Blocks are placed one below the other from the
// top margin; one that would reach below the bottom margin, where the footer stands, goes to the
// top of a new page instead, after the footer of the page it leaves has been drawn.
class PageFlow {
public:
    // `footer` draws the footer of the page being left (and, at the end, of the last page).
    PageFlow(PdfPage& page, std::function<void()> footer) : page_(page), footer_(std::move(footer)), y_(top()) {}

    double y() const { return y_; }
    void down(double points) { y_ -= points; }

    // Starts a new page unless `height` points fit between the cursor and the bottom margin (or
    // the cursor is at the top of a page already).
    void makeRoom(double height) {
        if (fits(height) || y_ == top()) return;
        nextPage();
    }

    // Draws a wrapped frame at x with its top at the cursor, on a new page if it does not fit,
    // and moves the cursor to its bottom. A frame taller than a whole page is set as many lines
    // as fit at a time, from where the cursor stands.
    void block(const std::string& text, PdfFont font, double x) { block(text, font, x, page_.contentWidth()); }
    // The same, wrapped to `width` rather than the content width.
    void block(const std::string& text, PdfFont font, double x, double width) {
        const double height = page_.measure(text, font, width);
        if (height > top() - page_.margin()) return tallBlock(text, font, x, width);
        makeRoom(height);
        y_ -= page_.draw(text, x, y_, font, width);
    }

    // Ends the page being drawn, whatever room is left on it: what follows starts a new page.
    void pageBreak() { nextPage(); }

    // The height between the cursor and the bottom margin.
    double room() const { return y_ - page_.margin(); }

    void finish() { footer_(); }

private:
    double top() const { return page_.size().height - page_.margin(); }
    bool fits(double height) const { return y_ - height >= page_.margin(); }
    void nextPage() {
        footer_();
        page_.newPage();
        y_ = top();
    }

    void tallBlock(const std::string& text, PdfFont font, double x, double width) {
        const auto lines = page_.wrappedLines(text, font, width);
        std::size_t first = 0;
        if (!fits(std::ceil(lines.front().height))) nextPage();
        while (first < lines.size()) {
            // As many whole lines as fit (at least one), rounded up as a frame is.
            std::size_t last = first;
            double used = 0;
            while (last < lines.size() && (last == first || fits(std::ceil(used + lines[last].height)))) {
                used += lines[last].height;
                ++last;
            }
            y_ -= page_.drawLines(text, x, y_, font, width, first, last);
            first = last;
            if (first < lines.size()) nextPage();
        }
    }

    PdfPage& page_;
    std::function<void()> footer_;
    double y_;
};

// "Page N of M" in the footer line, ending at the right margin; only documents of more than one
// page are numbered (`totalPages` 0 means not known yet).
inline void drawPageNumber(PdfPage& page, int totalPages, PdfFont font) {
    if (totalPages <= 1) return;
    const std::string text = "Page " + std::to_string(page.pageIndex() + 1) + " of " + std::to_string(totalPages);
    page.draw(text, page.size().width - page.margin() - page.textSize(text, font).width, page.margin(), font);
}

}  // namespace corvane
