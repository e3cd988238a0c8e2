#include "pdf/DistributionPDFRenderer.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "domain/Calendar.hpp"
#include "intestacy/DistributionTexts.hpp"
#include "pdf/PageFlow.hpp"
#include "tree/FamilyTreeLayout.hpp"

namespace corvane {

namespace {

constexpr PdfFont titleFont{22, FontWeight::bold};
constexpr PdfFont bodyFont{12, FontWeight::regular};
constexpr PdfFont entitlementFont{13, FontWeight::semibold};
constexpr PdfFont capacityFont{11, FontWeight::regular};
constexpr PdfFont headingFont{12, FontWeight::semibold};
constexpr PdfFont workingCaptionFont{10, FontWeight::semibold};
constexpr PdfFont noteFont{10, FontWeight::regular};
constexpr PdfFont smallPrintFont{9, FontWeight::regular};

// Capacity lines are indented under their entitlement; their frames keep the full width. The
// working of the spouse's share is indented once more, and wraps within the margins.
constexpr double capacityIndent = 18;
constexpr double workingIndent = 36;
constexpr double detailIndent = 48;

}  // namespace

std::string DistributionPDFRenderer::render(const Distribution& distribution) const {
    return renderWithLayout(distribution).pdf;
}

std::string DistributionPDFRenderer::render(const Distribution& distribution,
                                            const DistributionReportDetails& details) const {
    return renderWithLayout(distribution, details).pdf;
}

RenderedPage DistributionPDFRenderer::renderWithLayout(const Distribution& distribution) const {
    return renderWithLayout(distribution, DistributionReportDetails{});
}

RenderedPage DistributionPDFRenderer::renderWithLayout(const Distribution& distribution,
                                                       const DistributionReportDetails& details) const {
    // Page numbers need the page count: a report of more than one page is drawn again once the
    // first pass has counted them (the numbers take no room from the flow).
    RenderedPage first = renderPages(distribution, details, 0);
    if (first.pageCount == 1) return first;
    return renderPages(distribution, details, first.pageCount);
}

RenderedPage DistributionPDFRenderer::renderPages(const Distribution& distribution,
                                                  const DistributionReportDetails& details, int totalPages) const {
    PdfPage page(pageSize, margin);
    drawPages(page, distribution, details, totalPages);
    return page.finish();
}

void DistributionPDFRenderer::drawPages(PdfPage& page, const Distribution& distribution,
                                        const DistributionReportDetails& details, int totalPages) const {
    const TimeZone& sydney = TimeZone::sydney();
    // The disclaimer stands against the bottom margin of every page, wherever the cursor has got to.
    PageFlow flow(page, [&] {
        page.draw(DistributionTexts::pdfDisclaimer, margin, margin, smallPrintFont);
        drawPageNumber(page, totalPages, smallPrintFont);
    });
    const auto block = [&](const std::string& text, PdfFont font, double x) { flow.block(text, font, x); };
    const auto capacityLine = [](const EntitlementCapacity& capacity) {
        return "• " + capacity.label + " (" + capacity.sectionCite + ") — " + capacity.amount.formattedAUD();
    };

    block(std::string(DistributionTexts::pdfTitle), titleFont, margin);
    flow.down(16);
    if (details.matterReference && !details.matterReference->empty()) {
        block("Matter: " + *details.matterReference, bodyFont, margin);
        flow.down(4);
    }
    block("Date of death: " + sydney.longDate(distribution.deathDate), bodyFont, margin);
    flow.down(4);
    if (details.valuationDate && !distribution.scheduleRefs.isPlaceholder()) {
        block("Legacy interest to: " + sydney.longDate(*details.valuationDate), bodyFont, margin);
        flow.down(4);
    }
    block("Net intestate estate: " + distribution.netIntestateEstate.formattedAUD(), bodyFont, margin);
    flow.down(22);

    const std::optional<std::size_t> spouseShareAt =
        details.spouseShare ? spouseShareHolder(distribution) : std::nullopt;
    const double workingWidth = page.contentWidth() - workingIndent;
    const double detailWidth = page.contentWidth() - detailIndent;
    for (std::size_t i = 0; i < distribution.entitlements.size(); ++i) {
        const Entitlement& entitlement = distribution.entitlements[i];
        const std::string heading =
            DistributionTexts::takerHeading(entitlement, details.names) + " — " + entitlement.amount.formattedAUD();
        // An entry's heading is not left alone at the foot of a page: it goes with its first line.
        double together = page.measure(heading, entitlementFont);
        if (!entitlement.capacities.empty()) {
            together += 4 + page.measure(capacityLine(entitlement.capacities.front()), capacityFont);
        }
        flow.makeRoom(together);
        block(heading, entitlementFont, margin);
        flow.down(4);
        for (const auto& capacity : entitlement.capacities) {
            block(capacityLine(capacity), capacityFont, margin + capacityIndent);
            flow.down(4);
        }
        if (spouseShareAt == i) {
            // How the share is made up: the caption goes with its first line.
            const auto lines = DistributionTexts::spouseShareLines(*details.spouseShare, sydney);
            const std::string caption = DistributionTexts::spouseShareCaption(*details.spouseShare);
            const auto lineText = [](const DistributionTexts::ShareLine& line) {
                return line.label + " — " + line.amount.formattedAUD();
            };
            flow.makeRoom(page.measure(caption, workingCaptionFont, workingWidth) +
                          (lines.empty() ? 0 : 2 + page.measure(lineText(lines.front()), noteFont, workingWidth)));
            flow.block(caption, workingCaptionFont, margin + capacityIndent,
                       workingWidth + workingIndent - capacityIndent);
            flow.down(2);
            for (const auto& line : lines) {
                flow.block(lineText(line), noteFont, margin + workingIndent, workingWidth);
                flow.down(2);
                if (!line.detail.empty()) {
                    flow.block(line.detail, smallPrintFont, margin + detailIndent, detailWidth);
                    flow.down(2);
                }
            }
            flow.down(2);
        }
        flow.down(8);
    }

    flow.down(8);
    // The heading goes with the first note (or the data line when there is none).
    const std::string notesHeading(DistributionTexts::pdfNotesHeading);
    const std::string data = DistributionTexts::pdfDataLine(distribution.scheduleRefs);
    flow.makeRoom(page.measure(notesHeading, headingFont) + 8 +
                  (distribution.infoNotes.empty()
                       ? 12 + page.measure(data, smallPrintFont)
                       : page.measure(DistributionTexts::pdfNoteSummary(distribution.infoNotes.front()), noteFont)));
    block(notesHeading, headingFont, margin);
    flow.down(8);
    for (const auto& note : distribution.infoNotes) {
        block(DistributionTexts::pdfNoteSummary(note), noteFont, margin);
        flow.down(4);
    }

    flow.down(12);
    block(data, smallPrintFont, margin);

    if (details.familyTree) {
        // The family on a page of its own, as large as the page allows but never enlarged.
        flow.pageBreak();
        block(std::string(DistributionTexts::pdfTreeHeading), headingFont, margin);
        flow.down(12);
        try {
            const FamilyTreeLayout tree(*details.familyTree);
            const double room = flow.room() - 12;  // clear of the disclaimer's line
            const auto size = tree.fittedSize(page.contentWidth(), room);
            page.drawGraphic(margin + (page.contentWidth() - size.width) / 2, flow.y(), size.width, size.height,
                             [&](cairo_t* cr) { tree.draw(cr, page.contentWidth(), room); });
            flow.down(size.height);
        } catch (const FamilyTreeLayoutError&) {
            throw RenderError(RenderError::Case::contextCreationFailed);
        }
    }
    flow.finish();
}

}  // namespace corvane
