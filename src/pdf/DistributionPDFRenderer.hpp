#pragma once

#include <optional>
#include <string>

#include "domain/Distribution.hpp"
#include "domain/Instant.hpp"
#include "domain/PersonNames.hpp"
#include "intestacy/FamilyTree.hpp"
#include "intestacy/SpouseShareBreakdown.hpp"
#include "pdf/PdfPage.hpp"

namespace corvane {

// What a report says beyond the distribution's own figures. Each part is optional; a report
// with none of them is the distribution alone.
struct DistributionReportDetails {
    // The practitioner's reference, under the title.
    std::optional<std::string> matterReference;
    // The takers' names, beside their labels.
    PersonNames names;
    // The working of the spouse's share, under the spouse's entry.
    std::optional<SpouseShareBreakdown> spouseShare;
    // The date to which the statutory legacy's interest runs, under the title when a legacy applies.
    std::optional<Instant> valuationDate;
    // Drawn on a page of its own after the figures, scaled to fit it.
    std::optional<FamilyTree> familyTree;
};

// The A4 report of a computed intestacy distribution, as PDF bytes: one page, or as many as the
// entitlements and notes need, each with the disclaimer at its foot and numbered "Page N of M";
// a family tree, when given, adds a page.
class DistributionPDFRenderer {
public:
    using RenderError = PdfRenderError;

    PageSize pageSize = a4PageSize;
    double margin = 56;

    // Throws RenderError.
    std::string render(const Distribution& distribution) const;
    std::string render(const Distribution& distribution, const DistributionReportDetails& details) const;

    // The document together with where each block was drawn.
    RenderedPage renderWithLayout(const Distribution& distribution) const;
    RenderedPage renderWithLayout(const Distribution& distribution, const DistributionReportDetails& details) const;

private:
    RenderedPage renderPages(const Distribution& distribution, const DistributionReportDetails& details,
                             int totalPages) const;
    void drawPages(PdfPage& page, const Distribution& distribution, const DistributionReportDetails& details,
                   int totalPages) const;
};

}  // namespace corvane
