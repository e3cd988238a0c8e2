#include "pdf/DistributionPDFRenderer.hpp"

#include <string>

#include "intestacy/DistributionTexts.hpp"
#include "pdf/PageFlow.hpp"

namespace corvane {

namespace {

constexpr PdfFont titleFont{22, FontWeight::bold};
constexpr PdfFont bodyFont{12, FontWeight::regular};
constexpr PdfFont entitlementFont{13, FontWeight::semibold};
constexpr PdfFont capacityFont{11, FontWeight::regular};
constexpr PdfFont headingFont{12, FontWeight::semibold};
constexpr PdfFont noteFont{10, FontWeight::regular};
constexpr PdfFont smallPrintFont{9, FontWeight::regular};

// Capacity lines are indented under their entitlement; their frames keep the full width.
constexpr double capacityIndent = 18;

}  // namespace

std::string DistributionPDFRenderer::render(const Distribution& distribution) const {
    return renderWithLayout(distribution).pdf;
}

RenderedPage DistributionPDFRenderer::renderWithLayout(const Distribution& distribution) const {
    // Page numbers need the page count: a report of more than one page is drawn again once the
    // first pass has counted them (the numbers take no room from the flow).
    RenderedPage first = renderPages(distribution, 0);
    if (first.pageCount == 1) return first;
    return renderPages(distribution, first.pageCount);
}

RenderedPage DistributionPDFRenderer::renderPages(const Distribution& distribution, int totalPages) const {
    PdfPage page(pageSize, margin);
    drawPages(page, distribution, totalPages);
    return page.finish();
}

void DistributionPDFRenderer::drawPages(PdfPage& page, const Distribution& distribution, int totalPages) const {
    // The disclaimer stands against the bottom margin of every page, wherever the cursor has got to.
    PageFlow flow(page, [&] {
        page.draw(DistributionTexts::pdfDisclaimer, margin, margin, smallPrintFont);
        drawPageNumber(page, totalPages, smallPrintFont);
    });
    const auto block = [&](const std::string& text, PdfFont font, double x) { flow.block(text, font, x); };
    const auto capacityLine = [](const EntitlementCapacity& capacity) {
        return "• " + capacity.label + " (" + capacity.sectionCite + ") — " + capacity.amount.formattedAUD();
    };

    block("Intestacy Distribution Estimate", titleFont, margin);
    flow.down(16);
    block("Net intestate estate: " + distribution.netIntestateEstate.formattedAUD(), bodyFont, margin);
    flow.down(22);

    for (const auto& entitlement : distribution.entitlements) {
        const std::string heading = entitlement.displayLabel + " — " + entitlement.amount.formattedAUD();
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
        flow.down(8);
    }

    flow.down(8);
    // The heading goes with the first note (or the data line when there is none).
    const std::string data = DistributionTexts::pdfDataLine(distribution.scheduleRefs);
    flow.makeRoom(page.measure("Sources", headingFont) + 8 +
                  (distribution.infoNotes.empty()
                       ? 12 + page.measure(data, smallPrintFont)
                       : page.measure(DistributionTexts::pdfNoteSummary(distribution.infoNotes.front()), noteFont)));
    block("Sources", headingFont, margin);
    flow.down(8);
    for (const auto& note : distribution.infoNotes) {
        block(DistributionTexts::pdfNoteSummary(note), noteFont, margin);
        flow.down(4);
    }

    flow.down(12);
    block(data, smallPrintFont, margin);
    flow.finish();
}

}  // namespace corvane
