/*
 * Tests DistributionPDFRenderer on a few built distributions from three sides. They read back the
 * PDF file through PdfFile (info, font list, extracted text, word boxes). They check the layout
 * record that renderWithLayout returns beside the bytes (text, font, x, width, top, height, page).
 * They check the fixed texts that DistributionTexts makes for notes and the data line. Layout
 * coordinates grow upward, so each gap is checked as one block's top against the bottom of the
 * block before. Page tests force page breaks and check the footer and page numbers. The last test
 * renders on several threads at once.
 */
#include "pdf/DistributionPDFRenderer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "PdfTextLayer.hpp"
#include "intestacy/DistributionTexts.hpp"

namespace corvane {
namespace {

using testing::findWord;
using testing::PdfFile;

// The top of the content area: the A4 height of 841.89 points less the 56-point margin, 785.89.
constexpr double pageTop = 841.89 - 56;
// Layout positions are computed, so they must match almost exactly. Positions read back from the
// PDF are allowed a hundredth of a point.
constexpr double exact = 1e-9;
constexpr double onPage = 0.01;

// Both helpers dereference the parse result with no check, so they take only literals that parse.
Money aud(std::string_view text) {
    return Money{*Decimal::parse(text)};
}
Decimal dec(std::string_view text) {
    return *Decimal::parse(text);
}

// Each person gets a newly generated ID, so entries with the same name are still distinct people.
Person person(std::string name) {
    return Person{PersonID::generate(), std::move(name), std::nullopt};
}

// No entitlements and no notes. The placeholder schedule produces the "CPI: n/a … (year 0)" data
// line.
Distribution emptyDistribution() {
    Distribution d;
    d.netIntestateEstate = aud("500000");
    d.deathDate = *parseISO8601("2025-01-10");
    d.calculatedAt = *parseISO8601("2025-03-01T00:30:00Z");
    d.scheduleRefs = ScheduleRefs::placeholder(d.deathDate);
    return d;
}

Distribution bonaVacantia() {
    Distribution d = emptyDistribution();
    // The State takes the whole 500000 under s 136, and the s 137 waiver note goes with it.
    d.entitlements.push_back({person("State of New South Wales"),
                              "State of New South Wales",
                              {{"Bona vacantia", aud("500000"), "s 136"}},
                              aud("500000")});
    d.infoNotes = {DistributionNote::s137StateWaiverAvailable()};
    return d;
}

// A spouse with a statutory legacy beside children of another relationship.
Distribution spouseAndIssue() {
    Distribution d = emptyDistribution();
    d.netIntestateEstate = aud("1200000");
    // The figures add up: 575432.10 + 312283.95 = 887716.05, and 887716.05 + 156141.98 + 156141.97
    // = 1200000.00.
    d.entitlements = {
        {person("Alex"),
         "Surviving spouse",
         {{"Personal effects and statutory legacy", aud("575432.10"), "s 113"},
          {"Half of the residue", aud("312283.95"), "s 113"}},
         aud("887716.05")},
        {person("Sam"), "Issue", {{"Per stirpes share", aud("156141.98"), "s 127"}}, aud("156141.98")},
        {person("Jo"), "Issue", {{"Per stirpes share", aud("156141.97"), "s 127"}}, aud("156141.97")},
    };
    d.infoNotes = {DistributionNote::s140NoHotchpot(), DistributionNote::s138MinorsVestImmediately(),
                   DistributionNote::s115to121SpousePreferentialAcquisition(),
                   DistributionNote::s106_3InterjurisdictionalOffsetApplied("Victoria", aud("12345.6"))};
    // Positional fields: quarter, index value, base quarter, release day, two empty optionals,
    // cash rate, RBA date, interest year and interest rate. The cash rate is written 4.350 so the
    // data line must drop the trailing zero.
    d.scheduleRefs = {"2024-Q4",    dec("138.8"), "2005-Q4",    *parseISO8601("2025-01-29"),
                      std::nullopt, std::nullopt, dec("4.350"), *parseISO8601("2024-12-10"),
                      2026,         dec("6.35")};
    return d;
}

// Returns the PDF bytes together with the layout record and page count.
RenderedPage render(const Distribution& d) {
    return DistributionPDFRenderer().renderWithLayout(d);
}

// Looks a block up by its exact text. On a miss it records a failure and returns a default block
// held in a static, so the caller still gets a live reference and the test goes on.
const PlacedText& need(const PageLayout& layout, std::string_view text) {
    for (const auto& t : layout.texts) {
        if (t.text == text) return t;
    }
    ADD_FAILURE() << "no block \"" << text << "\" on the page";
    static const PlacedText none{};
    return none;
}

// Runs of spaces in the extracted text become single spaces, so whole expected lines can be found
// with find().
std::string collapseSpaces(const std::string& text) {
    return std::regex_replace(text, std::regex(" +"), " ");
}

TEST(DistributionPdfDocument, IsOneA4PageWithEmbeddedFontsAndTheSpecialCharacters) {
    const PdfFile file("distribution", DistributionPDFRenderer().render(spouseAndIssue()));
    const std::string info = file.info();
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Page size:       595.28 x 841.89 pts (A4)"), std::string::npos) << info;
    // The document carries none of these metadata entries.
    for (const char* key : {"Title:", "Author:", "Creator:", "CreationDate:", "ModDate:"}) {
        EXPECT_EQ(info.find(key), std::string::npos) << key;
    }
    const std::string fonts = file.fonts();
    // Matches one font row: the name, the font type, one further column, then the embedded yes/no
    // flag in group 3.
    const std::regex row(R"re(\n(\S+)\s+(Type 1C|CID Type 0C|TrueType|CID TrueType|Type 1|Type 3)\s+\S+\s+(yes|no))re");
    int rows = 0;
    for (auto it = std::sregex_iterator(fonts.begin(), fonts.end(), row); it != std::sregex_iterator(); ++it, ++rows) {
        EXPECT_EQ((*it)[3], "yes") << (*it)[1] << " is not embedded";
    }
    // Zero matched rows would mean the font list was not read, so that fails too.
    EXPECT_GT(rows, 0) << fonts;

    // Em dash, en dash, bullet and arrow reach the page as text, not as missing-glyph boxes.
    const std::string text = collapseSpaces(file.text());
    for (const char* line : {
             "Intestacy Distribution Estimate",
             "Net intestate estate: $1,200,000.00",
             "Date of death: 10 January 2025",
             "Surviving spouse — Alex — $887,716.05",
             "• Personal effects and statutory legacy (s 113) — $575,432.10",
             "• Half of the residue (s 113) — $312,283.95",
             "Issue — Sam — $156,141.98",
             "• Per stirpes share (s 127) — $156,141.97",
             "Statutory notes",
             "ss 115–121 — Spouse may elect to acquire estate property at market value",
             "s 106(3) — statutory legacy offset by Victoria payment of $12,345.60",
             "CPI: 2024-Q4; RBA cash rate 4.35% → interest 6.35% (year 2026)",
             "Estimate only. Confirm against the Succession Act 2006 (NSW) before quoting.",
         }) {
        EXPECT_NE(text.find(line), std::string::npos) << "missing \"" << line << "\" in\n" << text;
    }
}

// The blocks must appear in this order. Title, then the date of death, the net estate, the entries
// and their bullets, the notes, the data line and the disclaimer.
TEST(DistributionPdfLayout, EntriesCapacitiesNotesAndDataLineFollowTheCursor) {
    const auto rendered = render(spouseAndIssue());
    const auto& t = rendered.layout.texts;
    struct Expected {
        const char* text;
        PdfFont font;
        double x;
        // A value of -1 skips the gap check; the disclaimer is instead pinned to the bottom margin
        // below.
        double gapAbove;  // from the bottom of the block before
    };
    const Expected order[] = {
        {"Intestacy Distribution Estimate", {22, FontWeight::bold}, 56, 0},
        {"Date of death: 10 January 2025", {12, FontWeight::regular}, 56, 16},
        {"Net intestate estate: $1,200,000.00", {12, FontWeight::regular}, 56, 4},
        {"Surviving spouse — Alex — $887,716.05", {13, FontWeight::semibold}, 56, 22},
        {"• Personal effects and statutory legacy (s 113) — $575,432.10", {11, FontWeight::regular}, 74, 4},
        {"• Half of the residue (s 113) — $312,283.95", {11, FontWeight::regular}, 74, 4},
        {"Issue — Sam — $156,141.98", {13, FontWeight::semibold}, 56, 4 + 8},
        {"• Per stirpes share (s 127) — $156,141.98", {11, FontWeight::regular}, 74, 4},
        {"Issue — Jo — $156,141.97", {13, FontWeight::semibold}, 56, 4 + 8},
        {"• Per stirpes share (s 127) — $156,141.97", {11, FontWeight::regular}, 74, 4},
        {"Statutory notes", {12, FontWeight::semibold}, 56, 4 + 8 + 8},
        {"s 140 — Lifetime gifts do not affect distribution", {10, FontWeight::regular}, 56, 8},
        {"s 138 — Minor beneficiaries vest immediately", {10, FontWeight::regular}, 56, 4},
        {"ss 115–121 — Spouse may elect to acquire estate property at market value", {10, FontWeight::regular}, 56, 4},
        {"s 106(3) — statutory legacy offset by Victoria payment of $12,345.60", {10, FontWeight::regular}, 56, 4},
        {"CPI: 2024-Q4; RBA cash rate 4.35% → interest 6.35% (year 2026)", {9, FontWeight::regular}, 56, 4 + 12},
        {"Estimate only. Confirm against the Succession Act 2006 (NSW) before quoting.",
         {9, FontWeight::regular},
         56,
         -1},
    };
    ASSERT_EQ(t.size(), std::size(order));
    for (std::size_t i = 0; i < t.size(); ++i) {
        SCOPED_TRACE(order[i].text);
        EXPECT_EQ(t[i].text, order[i].text);
        EXPECT_EQ(t[i].font, order[i].font);
        EXPECT_NEAR(t[i].x, order[i].x, exact);
        // 595.28 − 2 × 56 = 483.28, the same for bullets drawn at x 74.
        EXPECT_NEAR(t[i].width, 483.28, exact);  // indented frames keep the full content width
        // Every block height is a whole number of points.
        EXPECT_EQ(t[i].height, std::ceil(t[i].height));
        if (i == 0) {
            EXPECT_NEAR(t[i].top, pageTop, exact);
        } else if (order[i].gapAbove >= 0) {
            EXPECT_NEAR(t[i].top, t[i - 1].bottom() - order[i].gapAbove, exact);
        }
    }
    // The disclaimer stands against the bottom margin.
    EXPECT_NEAR(t.back().top, 56, exact);
    // No rules are drawn on the page.
    EXPECT_TRUE(rendered.layout.rules.empty());
}

TEST(DistributionPdfLayout, EmptyDistributionPutsTheNotesThirtyBelowTheNetEstateAndTheDataLineTwentyBelowThat) {
    const auto rendered = render(emptyDistribution());
    const auto& layout = rendered.layout;
    // With no entries, the page holds only six blocks.
    ASSERT_EQ(layout.texts.size(), 6u);
    const auto& net = need(layout, "Net intestate estate: $500,000.00");
    const auto& sources = need(layout, "Statutory notes");
    const auto& data = need(layout, "CPI: n/a; RBA cash rate 0% → interest 0% (year 0)");
    EXPECT_NEAR(sources.top, net.bottom() - 30, exact);
    EXPECT_NEAR(data.top, sources.bottom() - 20, exact);
    EXPECT_NEAR(need(layout, "Estimate only. Confirm against the Succession Act 2006 (NSW) before quoting.").top, 56,
                exact);

    // On the page: single-line frames of these sizes are exactly as tall as the glyph boxes.
    const auto words = PdfFile("empty", rendered.pdf).words();
    const auto netWord = findWord(words, "Net");
    const auto sourcesWord = findWord(words, "Statutory");
    const auto dataWord = findWord(words, "CPI:");
    ASSERT_TRUE(netWord && sourcesWord && dataWord);
    EXPECT_NEAR(netWord->top - netWord->bottom, net.height, onPage);
    EXPECT_NEAR(sourcesWord->top, netWord->bottom - 30, onPage);
    EXPECT_NEAR(dataWord->top, sourcesWord->bottom - 20, onPage);
    EXPECT_NEAR(findWord(words, "Confirm")->top, 56, onPage);
}

TEST(DistributionPdfLayout, BonaVacantiaShowsOneEntryOneIndentedBulletAndTheWaiverNote) {
    const auto rendered = render(bonaVacantia());
    // The label and the name are the same here, and the heading names the State only once.
    const auto& entry = need(rendered.layout, "State of New South Wales — $500,000.00");
    EXPECT_EQ(entry.font, (PdfFont{13, FontWeight::semibold}));
    const auto& bullet = need(rendered.layout, "• Bona vacantia (s 136) — $500,000.00");
    EXPECT_NEAR(bullet.x, 74, exact);
    EXPECT_NEAR(bullet.top, entry.bottom() - 4, exact);
    const auto& sources = need(rendered.layout, "Statutory notes");
    const auto& note = need(rendered.layout, "s 137 — Crown may waive its bona vacantia interest");
    EXPECT_NEAR(note.top, sources.bottom() - 8, exact);

    const auto words = PdfFile("bv", rendered.pdf).words();
    const auto bulletWord = findWord(words, "•");
    ASSERT_TRUE(bulletWord);
    // 74 is the 56 margin plus an 18-point indent, matching the layout.
    EXPECT_NEAR(bulletWord->xMin, 74, onPage);
    EXPECT_NEAR(findWord(words, "State")->xMin, 56, onPage);
}

// Each note has a fixed summary. For the s 106(3) offset, the jurisdiction goes in as entered and
// the amount in dollars with cents: 12345.6 becomes $12,345.60 and 0.5 becomes $0.50.
TEST(DistributionPdfText, NoteSummariesUseTheirFixedTextsWithTheOffsetFilledIn) {
    struct Case {
        DistributionNote note;
        const char* summary;
    };
    const Case cases[] = {
        {DistributionNote::s140NoHotchpot(), "s 140 — Lifetime gifts do not affect distribution"},
        {DistributionNote::s138MinorsVestImmediately(), "s 138 — Minor beneficiaries vest immediately"},
        {DistributionNote::s115to121SpousePreferentialAcquisition(),
         "ss 115–121 — Spouse may elect to acquire estate property at market value"},
        {DistributionNote::s107_2EstateWouldHavePassedToState(),
         "s 107(2) — 30-day survival rule suspended to avoid bona vacantia"},
        {DistributionNote::s137StateWaiverAvailable(), "s 137 — Crown may waive its bona vacantia interest"},
        {DistributionNote::s106_3InterjurisdictionalOffsetApplied("Victoria", aud("12345.6")),
         "s 106(3) — statutory legacy offset by Victoria payment of $12,345.60"},
        // The jurisdiction as entered, however it was written.
        {DistributionNote::s106_3InterjurisdictionalOffsetApplied("queensland (Qld)", aud("0.5")),
         "s 106(3) — statutory legacy offset by queensland (Qld) payment of $0.50"},
    };
    for (const auto& c : cases) EXPECT_EQ(DistributionTexts::pdfNoteSummary(c.note), c.summary);
}

// Rates are written in their shortest exact form: 4.350 becomes 4.35, 5.00 becomes 5, and 7 stays
// 7.
TEST(DistributionPdfText, DataLineWritesRatesInShortestExactFormAndPlaceholdersAsTheyAre) {
    struct Case {
        ScheduleRefs refs;
        const char* line;
    };
    const Instant death = *parseISO8601("2025-01-10");
    ScheduleRefs legacy = ScheduleRefs::placeholder(death);
    legacy.cpiQuarter = "2024-Q4";
    legacy.rbaCashRatePct = dec("4.350");
    legacy.interestRatePct = dec("6.35");
    legacy.interestBeginYear = 2026;
    ScheduleRefs wholeRates = legacy;
    wholeRates.rbaCashRatePct = dec("5.00");
    wholeRates.interestRatePct = dec("7");
    ScheduleRefs noInterestEntry = legacy;  // a legacy whose interest entry was missing
    // A default Decimal is written as 0, and year 0 as "year 0". The CPI quarter is still shown
    // when the interest entry is missing.
    noInterestEntry.rbaCashRatePct = Decimal{};
    noInterestEntry.interestRatePct = Decimal{};
    noInterestEntry.interestBeginYear = 0;

    const Case cases[] = {
        {ScheduleRefs::placeholder(death), "CPI: n/a; RBA cash rate 0% → interest 0% (year 0)"},
        {legacy, "CPI: 2024-Q4; RBA cash rate 4.35% → interest 6.35% (year 2026)"},
        {wholeRates, "CPI: 2024-Q4; RBA cash rate 5% → interest 7% (year 2026)"},
        {noInterestEntry, "CPI: 2024-Q4; RBA cash rate 0% → interest 0% (year 0)"},
    };
    for (const auto& c : cases) EXPECT_EQ(DistributionTexts::pdfDataLine(c.refs), c.line);

    // The placeholder line on the drawn page.
    const PdfFile file("placeholders", DistributionPDFRenderer().render(emptyDistribution()));
    EXPECT_NE(collapseSpaces(file.text()).find("CPI: n/a; RBA cash rate 0% → interest 0% (year 0)"), std::string::npos);
}

// A family of `count` aunts and uncles, each taking one share.
Distribution auntsAndUncles(int count) {
    Distribution d = emptyDistribution();
    for (int i = 1; i <= count; ++i) {
        const std::string name = "Aunt/Uncle " + std::to_string(i);
        d.entitlements.push_back({person(name), name, {{"Aunt/Uncle share", aud("25000"), "s 131(2)"}}, aud("25000")});
    }
    d.infoNotes = {DistributionNote::s140NoHotchpot()};
    return d;
}

// A report too long for one page goes on over as many as it needs: every entry is drawn once,
// nothing reaches into the footer, and every page has the disclaimer and its number.
TEST(DistributionPdfPages, ALongDistributionContinuesOnNumberedPagesAndLosesNoEntry) {
    // Two shares per cousin make each entry taller, so 48 of them need four pages.
    Distribution cousins = emptyDistribution();
    for (int i = 1; i <= 48; ++i) {
        const std::string name = "First cousin " + std::to_string(i);
        cousins.entitlements.push_back(
            {person(name),
             name,
             {{"First cousin share", aud("10000"), "s 131(3)"}, {"Aunt/Uncle share", aud("1"), "s 131(2)"}},
             aud("10001")});
    }
    cousins.infoNotes = {DistributionNote::s140NoHotchpot()};
    struct Case {
        const char* name;
        Distribution distribution;
        int pages;
    };
    const Case cases[] = {{"12 aunts and uncles fit one page", auntsAndUncles(12), 1},
                          {"20 aunts and uncles", auntsAndUncles(20), 2},
                          {"48 cousins with two shares each", cousins, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rendered = render(c.distribution);
        ASSERT_EQ(rendered.pageCount, c.pages);
        const auto& texts = rendered.layout.texts;
        for (const auto& e : c.distribution.entitlements) {
            const std::string heading = e.displayLabel + " — " + e.amount.formattedAUD();
            const auto count =
                std::count_if(texts.begin(), texts.end(), [&](const auto& t) { return t.text == heading; });
            // Exactly one heading per entry, so a page break neither drops an entry nor repeats
            // it.
            EXPECT_EQ(count, 1) << heading;
            // The heading is never left alone at the foot of a page.
            const auto at = std::find_if(texts.begin(), texts.end(), [&](const auto& t) { return t.text == heading; });
            // The heading must have a following block before that block's page can be checked.
            ASSERT_NE(at + 1, texts.end());
            EXPECT_EQ((at + 1)->page, at->page) << heading;
        }
        std::vector<int> disclaimers(static_cast<std::size_t>(c.pages));
        std::vector<std::string> numbers;
        for (const auto& t : texts) {
            ASSERT_LT(t.page, c.pages);
            // rfind with position 0 matches only at the start, so this is a starts-with test.
            if (t.text.rfind("Estimate only.", 0) == 0) {
                ++disclaimers[static_cast<std::size_t>(t.page)];
                EXPECT_NEAR(t.top, 56, exact);
            } else if (t.text.rfind("Page ", 0) == 0) {
                numbers.push_back(t.text);
                EXPECT_EQ(t.text, "Page " + std::to_string(t.page + 1) + " of " + std::to_string(c.pages));
                EXPECT_NEAR(t.top, 56, exact);
                // Page numbers are right-aligned: the right edge sits at 595.28 − 56 = 539.28.
                EXPECT_NEAR(t.x + PdfPage(a4PageSize, 56).textSize(t.text, t.font).width, 595.28 - 56, 1e-6);
            } else {
                // Every other block must end at or above the 56-point bottom margin.
                EXPECT_GE(t.bottom(), 56 - exact) << t.text << " runs into the footer on page " << t.page + 1;
            }
        }
        EXPECT_EQ(disclaimers, std::vector<int>(static_cast<std::size_t>(c.pages), 1));
        // A single page carries no page number.
        EXPECT_EQ(numbers.size(), c.pages > 1 ? static_cast<std::size_t>(c.pages) : 0u);
        // The sources and the data line close the last page.
        EXPECT_EQ(need(rendered.layout, "Statutory notes").page, c.pages - 1);
        // The data line comes just before the last page's disclaimer and page number, or just
        // before the disclaimer alone on a single page.
        EXPECT_EQ(texts[texts.size() - (c.pages > 1 ? 3 : 2)].text.rfind("CPI: ", 0), 0u);

        const PdfFile file("pages", rendered.pdf);
        EXPECT_NE(file.info().find("Pages:           " + std::to_string(c.pages) + "\n"), std::string::npos);
        const std::string text = collapseSpaces(file.text());
        EXPECT_NE(text.find(c.distribution.entitlements.back().displayLabel), std::string::npos);
        if (c.pages > 1) {
            EXPECT_NE(text.find("Page 2 of " + std::to_string(c.pages)), std::string::npos);
        }
    }
}

// New pages start at the top margin; the title and the net estate line stay on the first page only.
TEST(DistributionPdfPages, ContinuationPagesStartAtTheTopMargin) {
    // Twenty entries overflow onto a second page, whose first block is an entry heading at the top
    // margin. The title appears on page 0 only.
    const auto rendered = render(auntsAndUncles(20));
    ASSERT_EQ(rendered.pageCount, 2);
    const auto second = std::find_if(rendered.layout.texts.begin(), rendered.layout.texts.end(),
                                     [](const auto& t) { return t.page == 1; });
    ASSERT_NE(second, rendered.layout.texts.end());
    EXPECT_NEAR(second->top, pageTop, exact);
    EXPECT_EQ(second->font, (PdfFont{13, FontWeight::semibold}));
    EXPECT_EQ(need(rendered.layout, "Intestacy Distribution Estimate").page, 0);
}

// Four threads render the same distribution at once, each into its own element of pages. Every
// result must match a render made first on this thread, block by block, and every PDF must start
// with "%PDF-".
TEST(DistributionPdfDocument, RendersTheSamePageOnSeveralThreadsAtOnce) {
    const Distribution d = spouseAndIssue();
    const auto reference = render(d);
    std::vector<RenderedPage> pages(4);
    std::vector<std::thread> threads;
    // d is shared read-only, and each thread writes only its own page, so no two threads write the
    // same object.
    for (auto& page : pages) threads.emplace_back([&page, &d] { page = render(d); });
    for (auto& t : threads) t.join();
    for (const auto& page : pages) {
        ASSERT_EQ(page.layout.texts.size(), reference.layout.texts.size());
        for (std::size_t i = 0; i < page.layout.texts.size(); ++i) {
            EXPECT_EQ(page.layout.texts[i].text, reference.layout.texts[i].text);
            EXPECT_EQ(page.layout.texts[i].top, reference.layout.texts[i].top);
            EXPECT_EQ(page.layout.texts[i].height, reference.layout.texts[i].height);
        }
        EXPECT_EQ(page.pdf.rfind("%PDF-", 0), 0u);
    }
}

}  // namespace
}  // namespace corvane
