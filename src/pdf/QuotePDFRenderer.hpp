#pragma once

#include <string>

#include "domain/Calendar.hpp"
#include "domain/Quote.hpp"
#include "pdf/PdfPage.hpp"

namespace corvane {

// The one-page A4 probate cost estimate of a quote, as PDF bytes.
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
    void drawPage(PdfPage& page, const Quote& quote) const;
    TimeZone calendarZone_;
};

}  // namespace corvane
