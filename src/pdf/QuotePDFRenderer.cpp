#include "pdf/QuotePDFRenderer.hpp"

namespace corvane {

namespace {

constexpr PdfFont titleFont{24, FontWeight::bold};
constexpr PdfFont matterFont{14, FontWeight::semibold};
constexpr PdfFont bodyFont{12, FontWeight::regular};
constexpr PdfFont headingFont{12, FontWeight::semibold};
constexpr PdfFont citationFont{10, FontWeight::regular};
constexpr PdfFont smallPrintFont{9, FontWeight::regular};

// The step of every row of the fee table, whatever the height of its text.
constexpr double lineItemStep = 18;
// The space left under every block before the gap of its own.
constexpr double blockSpacing = 4;

constexpr const char* disclaimer =
    "Estimate only. Actual costs may vary based on the complexity of the matter. This estimate does not "
    "constitute legal advice.";

}  // namespace

QuotePDFRenderer::QuotePDFRenderer() : calendarZone_(TimeZone::local()) {}

QuotePDFRenderer::QuotePDFRenderer(TimeZone calendarZone) : calendarZone_(std::move(calendarZone)) {}

std::string QuotePDFRenderer::render(const Quote& quote) const {
    return renderWithLayout(quote).pdf;
}

RenderedPage QuotePDFRenderer::renderWithLayout(const Quote& quote) const {
    PdfPage page(pageSize, margin);
    drawPage(page, quote);
    return page.finish();
}

void QuotePDFRenderer::drawPage(PdfPage& page, const Quote& quote) const {
    double y = pageSize.height - margin;
    // Draws a block at the left margin and moves the cursor below it, then by the gap.
    const auto block = [&](const std::string& text, PdfFont font, double gap) {
        const double h = page.draw(text, margin, y, font);
        y -= h + blockSpacing + gap;
    };
    const auto lineItem = [&](const char* label, const Money& value, bool bold) {
        page.drawLineItem(label, value.formattedAUD(), y, bold);
        y -= lineItemStep;
    };

    block("Probate Cost Estimate", titleFont, 16);
    if (const auto& matter = quote.input.matterReference; matter && !matter->empty()) {
        block(*matter, matterFont, 12);
    }
    block("Estate value: " + quote.input.grossValue.formattedAUD(), bodyFont, 24);

    lineItem("Professional fee", quote.professionalFee, false);
    if (quote.input.includeGST) lineItem("GST (10%)", quote.professionalFeeGST, false);
    lineItem("Filing fee (GST exempt)", quote.filingFee, false);
    y -= 8;
    page.drawRule(y);
    y -= 8;
    lineItem("Total", quote.total, true);
    y -= 32;

    block("Sources", headingFont, 6);
    block(quote.citations.professionalSchedule.sourceCitation, citationFont, 4);
    block(quote.citations.filingSchedule.sourceCitation, citationFont, 24);
    block(disclaimer, smallPrintFont, 0);

    // The footer sits just below the bottom margin line, wherever the cursor has got to.
    page.draw("Calculated " + calendarZone_.longDate(quote.calculatedAt), margin, margin, smallPrintFont);
}

}  // namespace corvane
