#pragma once

#include <string>

#include "domain/Distribution.hpp"
#include "pdf/PdfPage.hpp"

namespace corvane {

// The A4 report of a computed intestacy distribution, as PDF bytes: one page, or as many as the
// entitlements and notes need, each with the disclaimer at its foot and numbered "Page N of M".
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
    RenderedPage renderPages(const Distribution& distribution, int totalPages) const;
    void drawPages(PdfPage& page, const Distribution& distribution, int totalPages) const;
};

}  // namespace corvane
