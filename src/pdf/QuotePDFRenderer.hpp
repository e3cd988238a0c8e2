#pragma once

#include <string>

#include "domain/Calendar.hpp"
#include "domain/Quote.hpp"
#include "pdf/PdfPage.hpp"

namespace corvane {

// The A4 probate cost estimate of a quote, as PDF bytes: one page, or more when a long matter
// reference or source pushes the rest past the bottom margin (then every page is numbered).
class QuotePDFRenderer {
public:
    using RenderError = PdfRenderError;

    // The page: A4 with a 56-point margin; the calculation date is given in the user's calendar
    // (the local time zone).
    QuotePDFRenderer();
    // The same page with the calculation date given in `calendarZone`.
    explicit QuotePDFRenderer(TimeZone calendarZone);

    PageSize pageSize = a4PageSize;
    double margin = 56;

    // Throws RenderError.
    std::string render(const Quote& quote) const;

    // The document together with where each block was drawn.
    RenderedPage renderWithLayout(const Quote& quote) const;

private:
    RenderedPage renderPages(const Quote& quote, int totalPages) const;
    void drawPages(PdfPage& page, const Quote& quote, int totalPages) const;
    TimeZone calendarZone_;
};

}  // namespace corvane
