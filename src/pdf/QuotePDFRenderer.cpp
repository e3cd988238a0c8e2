#include "pdf/QuotePDFRenderer.hpp"

#include "calculator/QuoteTexts.hpp"
#include "pdf/PageFlow.hpp"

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

}  // namespace

QuotePDFRenderer::QuotePDFRenderer() : calendarZone_(TimeZone::local()) {}

QuotePDFRenderer::QuotePDFRenderer(TimeZone calendarZone) : calendarZone_(std::move(calendarZone)) {}

std::string QuotePDFRenderer::render(const Quote& quote) const {
    return renderWithLayout(quote).pdf;
}

RenderedPage QuotePDFRenderer::renderWithLayout(const Quote& quote) const {
    // Page numbers need the page count: a report of more than one page is drawn again once the
    // first pass has counted them (the numbers take no room from the flow).
    RenderedPage first = renderPages(quote, 0);
    if (first.pageCount == 1) return first;
    return renderPages(quote, first.pageCount);
}

RenderedPage QuotePDFRenderer::renderPages(const Quote& quote, int totalPages) const {
    PdfPage page(pageSize, margin);
    drawPages(page, quote, totalPages);
    return page.finish();
}

void QuotePDFRenderer::drawPages(PdfPage& page, const Quote& quote, int totalPages) const {
    const std::string calculated = "Calculated " + calendarZone_.longDate(quote.calculatedAt);
    // The footer sits just below the bottom margin line of every page.
    PageFlow flow(page, [&] {
        page.draw(calculated, margin, margin, smallPrintFont);
        drawPageNumber(page, totalPages, smallPrintFont);
    });
    // Draws a block at the left margin and moves the cursor below it, then by the gap.
    const auto block = [&](const std::string& text, PdfFont font, double gap) {
        flow.block(text, font, margin);
        flow.down(blockSpacing + gap);
    };
    const auto lineItem = [&](const std::string& label, const Money& value, bool bold) {
        const PdfFont font{12, bold ? FontWeight::bold : FontWeight::regular};
        flow.makeRoom(page.measure(label, font));
        page.drawLineItem(label, value.formattedAUD(), flow.y(), bold);
        flow.down(lineItemStep);
    };

    block("Probate Cost Estimate", titleFont, 16);
    if (const auto& matter = quote.input.matterReference; matter && !matter->empty()) {
        block(*matter, matterFont, 12);
    }
    block("Estate value: " + quote.input.grossValue.formattedAUD(), bodyFont, 24);

    lineItem("Professional fee", quote.professionalFee, false);
    if (quote.input.includeGST) lineItem(QuoteTexts::gstLabel(), quote.professionalFeeGST, false);
    lineItem("Filing fee (GST exempt)", quote.filingFee, false);
    // The rule stays with the total beneath it.
    flow.makeRoom(8 + 8 + page.measure("Total", PdfFont{12, FontWeight::bold}));
    flow.down(8);
    page.drawRule(flow.y());
    flow.down(8);
    lineItem("Total", quote.total, true);
    flow.down(32);

    // The heading stays with the first source.
    flow.makeRoom(page.measure("Sources", headingFont) + blockSpacing + 6 +
                  page.measure(quote.citations.professionalSchedule.sourceCitation, citationFont));
    block("Sources", headingFont, 6);
    block(quote.citations.professionalSchedule.sourceCitation, citationFont, 4);
    block(quote.citations.filingSchedule.sourceCitation, citationFont, 24);
    block(std::string(QuoteTexts::disclaimer), smallPrintFont, 0);
    flow.finish();
}

}  // namespace corvane
