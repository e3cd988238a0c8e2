/*
 * Checks the quote renderer at two levels: the layout it reports, made of placed text blocks with
 * font, position and page plus horizontal rules, and the PDF bytes read back through PdfFile. Most
 * tests start from sampleQuote, change one input, render both versions and compare block tops, so
 * each expected shift, such as 18 points per fee row, is measured against the unchanged render.
 * Layout values must match within 1e-9, while coordinates read back from the text layer get 0.01
 * of slack. Every render names a time zone, because the footer date depends on it.
 */
#include "pdf/QuotePDFRenderer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "PdfTextLayer.hpp"

namespace corvane {
namespace {

using testing::findWord;
using testing::PdfFile;

// An A4 page is 595.28 by 841.89 points and the margins are 56, so the first block's top is at
// 785.89 and amounts end at x 539.28.
constexpr double pageTop = 841.89 - 56;  // the top margin line
constexpr double rightMargin = 595.28 - 56;
constexpr double exact = 1e-9;   // layout arithmetic
constexpr double onPage = 0.01;  // coordinates read back from the text layer

// Builds Money from a decimal literal; the parse result is dereferenced without a check, so only
// well-formed literals may be passed.
Money aud(std::string_view text) {
    return Money{*Decimal::parse(text)};
}

// The figures are fixed rather than computed, so these tests check only how the renderer lays out
// and formats what it is given.
Quote sampleQuote() {
    Quote q;
    q.input.grossValue = aud("1250000");
    q.input.matterReference = "Estate of J. Citizen 2025/0412";
    q.input.includeGST = true;
    q.input.applicationDate = *parseISO8601("2025-03-01");
    q.professionalFee = aud("11020.23");
    q.professionalFeeGST = aud("1102.02");
    q.filingFee = aud("1402");
    q.total = aud("13524.25");
    q.citations.professionalSchedule = {
        "nsw.professional.2025", "Maximum professional costs",
        "Legal Profession Uniform Law Application Regulation 2015 (NSW), cl 26 and Sch 3 Pt 1",
        "http://classic.austlii.edu.au/au/legis/nsw/consol_reg/lpular2015497/sch3.html", *parseISO8601("2015-07-01")};
    q.citations.filingSchedule = {
        "nsw.filing.2025", "Supreme Court of NSW filing fee",
        "Civil Procedure Regulation 2017 (NSW), Sch 1 — Supreme Court probate filing fees from 1 July 2025",
        "http://www.supremecourt.nsw.gov.au/", *parseISO8601("2025-07-01")};
    // 1 March 2025 in Sydney, still 28 February in UTC.
    q.calculatedAt = *parseISO8601("2025-02-28T14:00:00Z");
    return q;
}

// Renders in Sydney time and returns both the layout and the PDF bytes.
RenderedPage render(const Quote& quote) {
    return QuotePDFRenderer(TimeZone::sydney()).renderWithLayout(quote);
}

// Returns the first block whose text matches exactly, or null; tests use null to show that a row
// is absent.
const PlacedText* block(const PageLayout& layout, std::string_view text) {
    for (const auto& t : layout.texts) {
        if (t.text == text) return &t;
    }
    return nullptr;
}

// Finds a block by its text; fails the test when the page does not have it.
const PlacedText& need(const PageLayout& layout, std::string_view text) {
    // On a miss it records a failure and returns a static empty block, so the test goes on to
    // report further mismatches instead of dereferencing null.
    const auto* found = block(layout, text);
    if (!found) {
        ADD_FAILURE() << "no block \"" << text << "\" on the page";
        static const PlacedText none{};
        return none;
    }
    return *found;
}

double wordTop(const std::vector<testing::PdfWord>& words, std::string_view text) {
    const auto w = findWord(words, text);
    if (!w) {
        ADD_FAILURE() << "no word \"" << text << "\" in the text layer";
        // Zero after a recorded failure lets the surrounding comparison run; it simply fails as
        // well.
        return 0;
    }
    return w->top;
}

std::string collapseSpaces(const std::string& text) {
    return std::regex_replace(text, std::regex(" +"), " ");
}

// Checks the document as a whole: one A4 page, no document-information keys, and every font
// embedded, with the regular and bold substitutes present.
TEST(QuotePdfDocument, IsOneA4PageWithEmbeddedHelveticaSubstituteAndNoDocumentInformation) {
    const auto pdf = QuotePDFRenderer(TimeZone::sydney()).render(sampleQuote());
    ASSERT_EQ(pdf.rfind("%PDF-", 0), 0u);
    const PdfFile file("quote", pdf);

    const std::string info = file.info();
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Page size:       595.28 x 841.89 pts (A4)"), std::string::npos) << info;
    for (const char* key : {"Title:", "Author:", "Subject:", "Keywords:", "Creator:", "CreationDate:", "ModDate:"}) {
        EXPECT_EQ(info.find(key), std::string::npos) << key << " in\n" << info;
    }

    const std::string fonts = file.fonts();
    EXPECT_NE(fonts.find("NimbusSans-Regular"), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("NimbusSans-Bold"), std::string::npos) << fonts;
    // Every font row (after the two header lines) is embedded.
    const std::regex row(R"re(\n(\S+)\s+(Type 1C|CID Type 0C|TrueType|CID TrueType|Type 1|Type 3)\s+\S+\s+(yes|no))re");
    int rows = 0;
    for (auto it = std::sregex_iterator(fonts.begin(), fonts.end(), row); it != std::sregex_iterator(); ++it, ++rows) {
        EXPECT_EQ((*it)[3], "yes") << (*it)[1] << " is not embedded";
    }
    // At least one row must match, or the loop above would have checked nothing.
    EXPECT_GT(rows, 0) << fonts;
}

TEST(QuotePdfDocument, TextLayerShowsEveryLineWithAmountsInAustralianDollars) {
    const PdfFile file("quote", QuotePDFRenderer(TimeZone::sydney()).render(sampleQuote()));
    const std::string text = collapseSpaces(file.text());
    for (const char* line : {
             "Probate Cost Estimate",
             "Estate of J. Citizen 2025/0412",
             "Estate value: $1,250,000.00",
             "Professional fee $11,020.23",
             "GST (10%) $1,102.02",
             "Filing fee (GST exempt) $1,402.00",
             "Total $13,524.25",
             "Sources",
             "Legal Profession Uniform Law Application Regulation 2015 (NSW), cl 26 and Sch 3 Pt 1",
             "Civil Procedure Regulation 2017 (NSW), Sch 1 — Supreme Court probate filing fees from 1 July 2025",
             "Estimate only. Actual costs may vary based on the complexity of the matter.",
             "Calculated 1 March 2025",
         }) {
        EXPECT_NE(text.find(line), std::string::npos) << "missing \"" << line << "\" in\n" << text;
    }
}

TEST(QuotePdfLayout, BlocksFollowTheCursorWithTheirFontsAndGaps) {
    const auto rendered = render(sampleQuote());
    const auto& layout = rendered.layout;

    struct Expected {
        const char* text;
        PdfFont font;
    };
    const Expected order[] = {
        {"Probate Cost Estimate", {24, FontWeight::bold}},
        {"Estate of J. Citizen 2025/0412", {14, FontWeight::semibold}},
        {"Estate value: $1,250,000.00", {12, FontWeight::regular}},
        {"Professional fee", {12, FontWeight::regular}},
        {"$11,020.23", {12, FontWeight::regular}},
        {"GST (10%)", {12, FontWeight::regular}},
        {"$1,102.02", {12, FontWeight::regular}},
        {"Filing fee (GST exempt)", {12, FontWeight::regular}},
        {"$1,402.00", {12, FontWeight::regular}},
        {"Total", {12, FontWeight::bold}},
        {"$13,524.25", {12, FontWeight::bold}},
        {"Sources", {12, FontWeight::semibold}},
        {"Legal Profession Uniform Law Application Regulation 2015 (NSW), cl 26 and Sch 3 Pt 1",
         {10, FontWeight::regular}},
        {"Civil Procedure Regulation 2017 (NSW), Sch 1 — Supreme Court probate filing fees from 1 July 2025",
         {10, FontWeight::regular}},
        {"Estimate only. Actual costs may vary based on the complexity of the matter. This estimate does not "
         "constitute legal advice.",
         {9, FontWeight::regular}},
        {"Calculated 1 March 2025", {9, FontWeight::regular}},
    };
    // Exactly these blocks in exactly this order; an extra or missing block fails here before the
    // position checks below index into t.
    ASSERT_EQ(layout.texts.size(), std::size(order));
    for (std::size_t i = 0; i < std::size(order); ++i) {
        EXPECT_EQ(layout.texts[i].text, order[i].text) << "block " << i;
        EXPECT_EQ(layout.texts[i].font, order[i].font) << order[i].text;
        // Block heights must be whole points, so tops built from them stay exact.
        EXPECT_EQ(layout.texts[i].height, std::ceil(layout.texts[i].height)) << "height not whole: " << order[i].text;
        // Every block, amounts included, spans the full text width 595.28 - 2 × 56 = 483.28;
        // amounts must therefore be right-aligned within that width to end at the margin, as the
        // next test checks on the page.
        EXPECT_NEAR(layout.texts[i].width, 483.28, exact) << order[i].text;
    }

    const auto& t = layout.texts;
    // Text blocks advance by their height, 4, and their own gap; fee rows step by 18.
    EXPECT_NEAR(t[0].top, pageTop, exact);
    EXPECT_NEAR(t[1].top, t[0].bottom() - 4 - 16, exact);
    EXPECT_NEAR(t[2].top, t[1].bottom() - 4 - 12, exact);
    EXPECT_NEAR(t[3].top, t[2].bottom() - 4 - 24, exact);
    EXPECT_NEAR(t[5].top, t[3].top - 18, exact);
    EXPECT_NEAR(t[7].top, t[5].top - 18, exact);
    ASSERT_EQ(layout.rules.size(), 1u);
    // The rule is 18 + 8 below the filing row's top and Total starts 8 below the rule, so Total
    // sits 34 below the filing row.
    EXPECT_NEAR(layout.rules[0].y, t[7].top - 18 - 8, exact);
    EXPECT_NEAR(layout.rules[0].x0, 56, exact);
    EXPECT_NEAR(layout.rules[0].x1, rightMargin, exact);
    EXPECT_NEAR(t[9].top, layout.rules[0].y - 8, exact);
    // Sources is 50 below Total: the 18-point row plus a 32-point gap.
    EXPECT_NEAR(t[11].top, t[9].top - 18 - 32, exact);
    EXPECT_NEAR(t[12].top, t[11].bottom() - 4 - 6, exact);
    EXPECT_NEAR(t[13].top, t[12].bottom() - 4 - 4, exact);
    EXPECT_NEAR(t[14].top, t[13].bottom() - 4 - 24, exact);
    // The footer is pinned to the bottom margin instead of following the cursor.
    EXPECT_NEAR(t[15].top, 56, exact);
    // Each row's value sits on the row's line.
    for (std::size_t row : {3u, 5u, 7u, 9u}) EXPECT_NEAR(t[row + 1].top, t[row].top, exact);
}

TEST(QuotePdfLayout, LabelsStartAtTheLeftMarginAndAmountsEndAtTheRightMargin) {
    const PdfFile file("quote", QuotePDFRenderer(TimeZone::sydney()).render(sampleQuote()));
    const auto words = file.words();
    for (const char* label : {"Professional", "GST", "Filing", "Total", "Sources", "Calculated"}) {
        const auto w = findWord(words, label);
        ASSERT_TRUE(w) << label;
        // Labels start exactly at the left margin, 56, within the text-layer tolerance.
        EXPECT_NEAR(w->xMin, 56, onPage) << label;
    }
    for (const char* amount : {"$11,020.23", "$1,102.02", "$1,402.00", "$13,524.25"}) {
        const auto w = findWord(words, amount);
        ASSERT_TRUE(w) << amount;
        EXPECT_NEAR(w->xMax, rightMargin, onPage) << amount;
    }
    // The amounts share their row's line with the label.
    EXPECT_NEAR(wordTop(words, "$11,020.23"), wordTop(words, "Professional"), onPage);
    EXPECT_NEAR(wordTop(words, "$13,524.25"), wordTop(words, "Total"), onPage);
}

TEST(QuotePdfLayout, WithoutGstTheFilingRowAndEverythingAfterItMoveUpByOneRow) {
    Quote withGST = sampleQuote();
    Quote withoutGST = withGST;
    withoutGST.input.includeGST = false;
    withoutGST.professionalFeeGST = Money::zero;
    // The total drops by exactly the GST, 13,524.25 - 1,102.02 = 12,422.23, so the quote stays
    // consistent.
    withoutGST.total = aud("12422.23");

    const auto a = render(withGST);
    const auto b = render(withoutGST);
    EXPECT_EQ(block(b.layout, "GST (10%)"), nullptr);
    EXPECT_EQ(block(b.layout, "$1,102.02"), nullptr);

    for (const char* same : {"Probate Cost Estimate", "Estate value: $1,250,000.00", "Professional fee"}) {
        EXPECT_NEAR(need(b.layout, same).top, need(a.layout, same).top, exact) << same;
    }
    for (const char* moved : {"Filing fee (GST exempt)", "$1,402.00", "Total", "Sources",
                              "Legal Profession Uniform Law Application Regulation 2015 (NSW), cl 26 and Sch 3 Pt 1"}) {
        // Everything from the filing row down moves up one 18-point row; in page coordinates, up
        // means a larger top.
        EXPECT_NEAR(need(b.layout, moved).top, need(a.layout, moved).top + 18, exact) << moved;
    }
    ASSERT_EQ(b.layout.rules.size(), 1u);
    // The rule moves up with the rows above it.
    EXPECT_NEAR(b.layout.rules[0].y, a.layout.rules[0].y + 18, exact);
    EXPECT_NEAR(need(b.layout, "Calculated 1 March 2025").top, 56, exact);

    // The same on the drawn page.
    const auto wordsA = PdfFile("gst", a.pdf).words();
    const auto wordsB = PdfFile("nogst", b.pdf).words();
    // The "GST (10%)" label yields a word "GST" in the text layer, so its absence means the row is
    // gone.
    EXPECT_FALSE(findWord(wordsB, "GST"));
    EXPECT_NEAR(wordTop(wordsB, "Professional"), wordTop(wordsA, "Professional"), onPage);
    for (const char* moved : {"Filing", "$1,402.00", "Total", "Sources", "Legal", "Civil", "advice."}) {
        EXPECT_NEAR(wordTop(wordsB, moved), wordTop(wordsA, moved) + 18, onPage) << moved;
    }
    EXPECT_NEAR(wordTop(wordsB, "Calculated"), wordTop(wordsA, "Calculated"), onPage);
}

// The GST row follows includeGST even when the amount is zero, which is shown as $0.00.
TEST(QuotePdfLayout, GstRowDependsOnTheFlagNotTheAmount) {
    Quote q = sampleQuote();
    q.professionalFeeGST = Money::zero;
    const auto rendered = render(q);
    const auto& label = need(rendered.layout, "GST (10%)");
    EXPECT_NEAR(need(rendered.layout, "$0.00").top, label.top, exact);
    EXPECT_NEAR(need(rendered.layout, "Filing fee (GST exempt)").top, label.top - 18, exact);
}

TEST(QuotePdfLayout, AbsentOrEmptyMatterReferenceLeavesOutItsLine) {
    const Quote withMatter = sampleQuote();
    const auto a = render(withMatter);
    const auto& matter = need(a.layout, "Estate of J. Citizen 2025/0412");

    // Both an absent and an empty reference must drop the line, not place a block of empty text.
    for (const std::optional<std::string>& reference : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        SCOPED_TRACE(reference ? "empty reference" : "absent reference");
        Quote q = withMatter;
        q.input.matterReference = reference;
        const auto b = render(q);
        ASSERT_EQ(b.layout.texts.size(), a.layout.texts.size() - 1);
        EXPECT_EQ(block(b.layout, ""), nullptr);
        // The estate value line starts where the matter line started, and the rest follows it.
        const double shift = matter.height + 4 + 12;
        EXPECT_NEAR(need(b.layout, "Estate value: $1,250,000.00").top, matter.top, exact);
        for (const char* moved : {"Professional fee", "Total", "Sources"}) {
            EXPECT_NEAR(need(b.layout, moved).top, need(a.layout, moved).top + shift, exact) << moved;
        }
        EXPECT_NEAR(need(b.layout, "Calculated 1 March 2025").top, 56, exact);

        const auto words = PdfFile("nomatter", b.pdf).words();
        EXPECT_FALSE(findWord(words, "Citizen"));
        EXPECT_NEAR(wordTop(words, "value:"), matter.top, onPage);
    }
}

TEST(QuotePdfLayout, LongSourceCitationWrapsWithinTheMarginsAndPushesTheNextBlockDown) {
    const std::string longCitation =
        "Legal Profession Uniform Law Application Regulation 2015 (NSW), cl 26 and Sch 3 Pt 1, as amended by the "
        "Legal Profession Uniform Law Application Amendment (Costs for Probate and Administration) Regulation 2024, "
        "read with the transitional provisions of Sch 9 for matters commenced before the amendment";
    const std::string unbroken =
        "https://legislation.nsw.gov.au/view/html/inforce/current/sl-2015-0497#sch.3-pt.1-" + std::string(120, 'x');
    // The first citation wraps at spaces; the second has no space after its prefix, so it can stay
    // within the margin only by breaking inside the unbroken run.
    for (const std::string& citation : {longCitation, unbroken}) {
        SCOPED_TRACE(citation.substr(0, 40));
        const auto a = render(sampleQuote());
        Quote q = sampleQuote();
        q.citations.professionalSchedule.sourceCitation = citation;
        const auto b = render(q);

        const auto& shortBlock = need(a.layout, sampleQuote().citations.professionalSchedule.sourceCitation);
        const auto& longBlock = need(b.layout, citation);
        EXPECT_NEAR(longBlock.top, shortBlock.top, exact);
        EXPECT_GE(longBlock.height, 2 * shortBlock.height) << "the citation did not wrap";
        // The wrapped block's extra height; the next citation must move down by exactly this much.
        const double pushed = longBlock.height - shortBlock.height;
        const std::string next = q.citations.filingSchedule.sourceCitation;
        EXPECT_NEAR(need(b.layout, next).top, need(a.layout, next).top - pushed, exact);
        EXPECT_NEAR(need(b.layout, "Calculated 1 March 2025").top, 56, exact);

        // On the page: several lines, none past the right margin, the next block below the last.
        const auto words = PdfFile("longcite", b.pdf).words();
        std::vector<double> lineTops;
        double lowestBottom = 1e9;
        for (const auto& w : words) {
            // A word belongs to the long block when its box lies within the block's vertical span;
            // a new line is counted when its top differs from the last one by more than the
            // tolerance.
            if (w.top <= longBlock.top + onPage && w.bottom >= longBlock.bottom() - onPage) {
                EXPECT_LE(w.xMax, rightMargin + onPage) << w.text;
                if (lineTops.empty() || std::abs(lineTops.back() - w.top) > onPage) lineTops.push_back(w.top);
                lowestBottom = std::min(lowestBottom, w.bottom);
            }
        }
        EXPECT_GE(lineTops.size(), 2u);
        // The next citation starts 4 + 4 below the wrapped block's lowest line, the same spacing
        // that follows the short citation.
        EXPECT_NEAR(wordTop(words, "Civil"), lowestBottom - 4 - 4, onPage);
    }
}

TEST(QuotePdfLayout, FooterWithTheCalculationDateStaysAtTheBottomMargin) {
    Quote plain = sampleQuote();
    Quote sparse = plain;
    sparse.input.includeGST = false;
    sparse.input.matterReference.reset();
    Quote crowded = plain;
    // Forty leading spaces and 600 characters with no space make the filing citation wrap over
    // several lines, yet the footer must not move.
    crowded.citations.filingSchedule.sourceCitation = std::string(40, ' ') + std::string(600, 'w');

    for (const Quote& q : {plain, sparse, crowded}) {
        const auto rendered = render(q);
        const auto& footer = rendered.layout.texts.back();
        EXPECT_EQ(footer.text, "Calculated 1 March 2025");
        EXPECT_NEAR(footer.top, 56, exact);
        EXPECT_NEAR(footer.x, 56, exact);
        const auto words = PdfFile("footer", rendered.pdf).words();
        EXPECT_NEAR(wordTop(words, "Calculated"), 56, onPage);
    }
}

// A matter reference of 2,000 characters pushes the rest of the estimate onto a second page
// instead of off the first: the disclaimer is kept, and each page has the footer and a number.
TEST(QuotePdfPages, ALongMatterReferenceContinuesOnASecondPage) {
    Quote q = sampleQuote();
    // Capitals set wide: 2,000 of them fill most of a page at the matter's size.
    q.input.matterReference = std::string(2000, 'W');
    const auto rendered = render(q);
    ASSERT_EQ(rendered.pageCount, 2);
    std::vector<std::string> footers;
    for (const auto& t : rendered.layout.texts) {
        // Blocks whose top is at 56 are footers; every other block must end above the bottom
        // margin.
        if (std::abs(t.top - 56) < exact) {
            footers.push_back(std::to_string(t.page) + ": " + t.text);
        } else {
            EXPECT_GE(t.bottom(), 56 - exact) << t.text;
        }
    }
    // Block pages are zero-based while the printed page numbers count from 1; each page carries
    // both the date and its number.
    EXPECT_EQ(footers, (std::vector<std::string>{"0: Calculated 1 March 2025", "0: Page 1 of 2",
                                                 "1: Calculated 1 March 2025", "1: Page 2 of 2"}));
    // The disclaimer is third from the end, because the second page's date and page number follow
    // it.
    const auto& disclaimer = rendered.layout.texts[rendered.layout.texts.size() - 3];
    EXPECT_EQ(disclaimer.text.rfind("Estimate only.", 0), 0u);
    EXPECT_EQ(disclaimer.page, 1);
    // The total's rule stays on the page of the total.
    ASSERT_EQ(rendered.layout.rules.size(), 1u);
    EXPECT_EQ(rendered.layout.rules[0].page, need(rendered.layout, "Total").page);

    const PdfFile file("long-matter", rendered.pdf);
    EXPECT_NE(file.info().find("Pages:           2\n"), std::string::npos);
    EXPECT_NE(file.text().find("Estimate only. Actual costs may vary"), std::string::npos);
    // The matter, taller than the room left under the title, is split between the pages at a
    // line break, every character kept.
    std::string shown;
    std::vector<int> pages;
    for (const auto& t : rendered.layout.texts) {
        // The pieces of the matter are found by their 14-point semibold font, which no other block
        // in the sample uses.
        if (t.font == PdfFont{14, FontWeight::semibold}) {
            shown += t.text;
            pages.push_back(t.page);
        }
    }
    EXPECT_EQ(shown, *q.input.matterReference);
    EXPECT_EQ(pages, (std::vector<int>{0, 1}));
}

TEST(QuotePdfLayout, CalculationDateIsTheLongDateInTheRenderersCalendar) {
    const Quote q = sampleQuote();  // 2025-02-28T14:00:00Z
    struct Case {
        const char* zone;
        const char* footer;
    };
    // 2025-02-28T14:00Z is 01:00 on 1 March in Sydney at UTC+11, but still 28 February in UTC and
    // in Los Angeles.
    for (const Case& c :
         {Case{"Australia/Sydney", "Calculated 1 March 2025"}, Case{"UTC", "Calculated 28 February 2025"},
          Case{"America/Los_Angeles", "Calculated 28 February 2025"}}) {
        const auto rendered = QuotePDFRenderer(TimeZone::named(c.zone)).renderWithLayout(q);
        EXPECT_EQ(rendered.layout.texts.back().text, c.footer) << c.zone;
    }
}

TEST(QuotePdfDocument, MatterReferenceIsShownLiterallyEvenWhenNotValidText) {
    struct Case {
        std::string reference;
        std::string shown;
    };
    for (const Case& c :
         {Case{"Smith & Jones <b>v</b>", "Smith & Jones <b>v</b>"}, Case{"Caf\xe9 matter", "Caf\xef\xbf\xbd matter"}}) {
        Quote q = sampleQuote();
        q.input.matterReference = c.reference;
        const PdfFile file("matter", QuotePDFRenderer(TimeZone::sydney()).render(q));
        EXPECT_NE(collapseSpaces(file.text()).find(c.shown), std::string::npos) << c.shown;
    }
}

}  // namespace
}  // namespace corvane
