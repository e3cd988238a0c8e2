#include "pdf/DistributionPDFRenderer.hpp"

#include <string>

#include "intestacy/DistributionTexts.hpp"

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
    PdfPage page(pageSize, margin);
    drawPage(page, distribution);
    return page.finish();
}

void DistributionPDFRenderer::drawPage(PdfPage& page, const Distribution& distribution) const {
    double y = pageSize.height - margin;
    // Draws a frame with its top at the cursor and moves the cursor to its bottom.
    const auto block = [&](const std::string& text, PdfFont font, double x) { y -= page.draw(text, x, y, font); };

    block("Intestacy Distribution Estimate", titleFont, margin);
    y -= 16;
    block("Net intestate estate: " + distribution.netIntestateEstate.formattedAUD(), bodyFont, margin);
    y -= 22;

    for (const auto& entitlement : distribution.entitlements) {
        block(entitlement.displayLabel + " — " + entitlement.amount.formattedAUD(), entitlementFont, margin);
        y -= 4;
        for (const auto& capacity : entitlement.capacities) {
            block("• " + capacity.label + " (" + capacity.sectionCite + ") — " + capacity.amount.formattedAUD(),
                  capacityFont, margin + capacityIndent);
            y -= 4;
        }
        y -= 8;
    }

    y -= 8;
    block("Sources", headingFont, margin);
    y -= 8;
    for (const auto& note : distribution.infoNotes) {
        block(DistributionTexts::pdfNoteSummary(note), noteFont, margin);
        y -= 4;
    }

    y -= 12;
    block(DistributionTexts::pdfDataLine(distribution.scheduleRefs), smallPrintFont, margin);

    // The disclaimer stands against the bottom margin, wherever the cursor has got to.
    page.draw(DistributionTexts::pdfDisclaimer, margin, margin, smallPrintFont);
}

}  // namespace corvane
