#include "pdf/DistributionPDFRenderer.hpp"

#include <type_traits>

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

constexpr const char* disclaimer = "Estimate only. Confirm against the Succession Act 2006 (NSW) before quoting.";

}  // namespace

std::string DistributionPDFRenderer::noteSummary(const DistributionNote& note) {
    return std::visit(
        [](const auto& c) -> std::string {
            using Case = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<Case, DistributionNote::S140NoHotchpot>) {
                return "s 140 — Lifetime gifts do not affect distribution";
            } else if constexpr (std::is_same_v<Case, DistributionNote::S138MinorsVestImmediately>) {
                return "s 138 — Minor beneficiaries vest immediately";
            } else if constexpr (std::is_same_v<Case, DistributionNote::S115to121SpousePreferentialAcquisition>) {
                return "ss 115–121 — Spouse may elect to acquire estate property at market value";
            } else if constexpr (std::is_same_v<Case, DistributionNote::S107_2EstateWouldHavePassedToState>) {
                return "s 107(2) — 30-day survival rule suspended to avoid bona vacantia";
            } else if constexpr (std::is_same_v<Case, DistributionNote::S137StateWaiverAvailable>) {
                return "s 137 — Crown may waive its bona vacantia interest";
            } else {
                static_assert(std::is_same_v<Case, DistributionNote::S106_3InterjurisdictionalOffsetApplied>);
                return "s 106(3) — statutory legacy offset by " + c.jurisdiction + " payment of " +
                       c.amount.formattedAUD();
            }
        },
        note.value);
}

std::string DistributionPDFRenderer::dataLine(const ScheduleRefs& refs) {
    return "CPI: " + refs.cpiQuarter + "; RBA cash rate " + refs.rbaCashRatePct.toString() + "% → interest " +
           refs.interestRatePct.toString() + "% (year " + std::to_string(refs.interestBeginYear) + ")";
}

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
        block(noteSummary(note), noteFont, margin);
        y -= 4;
    }

    y -= 12;
    block(dataLine(distribution.scheduleRefs), smallPrintFont, margin);

    // The disclaimer stands against the bottom margin, wherever the cursor has got to.
    page.draw(disclaimer, margin, margin, smallPrintFont);
}

}  // namespace corvane
