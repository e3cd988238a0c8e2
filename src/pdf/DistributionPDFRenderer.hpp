#pragma once

#include <string>

#include "domain/Distribution.hpp"
#include "pdf/PdfPage.hpp"

namespace corvane {

// The one-page A4 report of a computed intestacy distribution, as PDF bytes. A distribution too
// long for the page runs on below the bottom margin: there is no second page.
class DistributionPDFRenderer {
public:
    using RenderError = PdfRenderError;

    PageSize pageSize = a4PageSize;
    double margin = 56;

    // Throws RenderError.
    std::string render(const Distribution& distribution) const;

    // The document together with where each block was drawn.
    RenderedPage renderWithLayout(const Distribution& distribution) const;

private:
    void drawPage(PdfPage& page, const Distribution& distribution) const;
};

}  // namespace corvane
