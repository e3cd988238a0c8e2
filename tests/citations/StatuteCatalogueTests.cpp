/*
 * Checks the statute catalogue against a reference copy written out here. The checks cover every
 * entry's label, headnote, link and summary in catalogue order; exact label lookup; lookup by
 * link; one shared table under concurrent first use; value equality, hashing and JSON of an entry;
 * and the link builders for each act. A section code that cannot form a link must end the program.
 * The link helpers below rebuild addresses from fixed prefixes, so a change to the catalogue's own
 * builders shows up as a mismatch.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "citations/StatuteCitations.hpp"
#include "domain/json/Json.hpp"

namespace corvane {
namespace {

// The public addresses the links must lead to, written out independently of the catalogue code.
std::string nsw(const std::string& pathAndFragment) {
    // Joins the fixed prefix of in-force NSW legislation pages with an act path and section
    // fragment.
    return "https://legislation.nsw.gov.au/view/html/inforce/current/" + pathAndFragment;
}
std::string succession(const std::string& section) {
    // Succession Act links name only the section. Labels with a subsection pass just the section
    // number, as with "106" for "s 106(3)".
    return nsw("act-2006-080#sec." + section);
}
std::string austlii(const std::string& act, const std::string& sectionCode) {
    // Commonwealth links put "s" before the section code, and the code uses a dot between division
    // and section.
    return "http://classic.austlii.edu.au/au/legis/cth/consol_act/" + act + "/s" + sectionCode + ".html";
}

// Holds the four text fields of a catalogue entry, so each can be compared on its own.
struct CatalogueRow {
    std::string label;
    std::string headnote;
    std::string url;
    std::string summary;
};

// Every provision the tools cite, in catalogue order.
const std::vector<CatalogueRow>& expectedCatalogue() {
    // A function-local static, built on first call and returned by reference, so the tests share
    // one copy. Rows whose label names a subsection or joins two labels link to the page of the
    // first section named: "s 106(3)" links to 106, and "s 123 + s 125(1)(c)" links to 123.
    static const std::vector<CatalogueRow> rows = {
        // Succession Act 2006 (NSW): the section number, without any subsection
        {"s 101", "Household chattels", succession("101"),
         "If the intestate leaves a surviving spouse, the spouse takes the intestate's personal effects (household "
         "chattels) outright. These pass before the residuary distribution."},
        {"s 103", "Net intestate estate", succession("103"),
         "Defines the property that Chapter 4 distributes \u2014 what remains after debts, funeral and administration "
         "expenses, and other liabilities have been satisfied."},
        {"s 106", "Statutory legacy \u2014 CPI indexation", succession("106"),
         "The statutory legacy is fixed at $350,000 (December 2005 dollars) and indexed to CPI for the quarter most "
         "recently published before the intestate's death."},
        {"s 106(3)", "Interjurisdictional offset", succession("106"),
         "Reduces the NSW statutory legacy by any equivalent amount the spouse has been or will be paid from another "
         "Australian state or territory's intestacy law."},
        {"s 106(6)", "Minister's substitute index", succession("106"),
         "Allows the Minister to direct the use of an alternative index if the All-Groups CPI is no longer published. "
         "Until any such direction issues, the All-Groups CPI applies."},
        {"s 107", "Beneficiary must survive intestate by 30 days", succession("107"),
         "A person only takes on intestacy if they survive the intestate by 30 days. A person born within 10 months "
         "after the intestate's death is treated as surviving."},
        {"s 107(2)", "Suspension to avoid bona vacantia", succession("107"),
         "If applying the 30-day rule would mean the estate passes to the State, the rule is suspended and the "
         "would-be takers can still take. The estate moves to its second pass."},
        {"s 111", "Spouse takes whole estate (no issue)", succession("111"),
         "Where the intestate leaves a spouse but no issue, the surviving spouse takes the whole net intestate "
         "estate."},
        {"s 112", "Spouse takes whole estate (only shared issue)", succession("112"),
         "Where every surviving child of the intestate is also a child of the surviving spouse, the spouse takes the "
         "whole estate. Issue do not share unless there are children from another relationship."},
        {"s 111 / s 112", "Spouse takes whole estate", succession("111"),
         "Either s 111 (no issue) or s 112 (only shared issue) applies. The surviving spouse takes the whole net "
         "intestate estate."},
        {"s 113", "Spouse plus non-shared issue", succession("113"),
         "Where the intestate leaves a spouse and at least one child who is not also a child of that spouse, the "
         "spouse takes personal effects, the indexed statutory legacy with accrued interest, and one half of the "
         "remaining residue. The issue share the other half per stirpes under s 127."},
        {"ss 115\u2013121", "Spouse's right to acquire estate property", succession("115"),
         "The surviving spouse may elect to acquire property out of the estate (typically the matrimonial home) at "
         "market value, with safeguards and time-limits set out across ss 115 to 121."},
        {"s 123", "Multiple spouses, no issue", succession("123"),
         "Where the intestate leaves more than one spouse and no issue, the spouses take the whole estate in equal "
         "shares unless they agree otherwise or a court orders otherwise."},
        {"s 124", "Multiple spouses with non-shared issue", succession("124"),
         "Where the intestate leaves more than one spouse and at least one non-shared child, the spouses share the "
         "spouse-pool (chattels + statutory legacy + half residue) and the issue share the other half per stirpes "
         "under s 127."},
        {"s 125", "How multiple spouses take", succession("125"),
         "Three paths: (a) written agreement between spouses, (b) court order, or (c) equal shares as the residual "
         "default. The 28-day notice and time conditions in s 125(2) must be satisfied first."},
        {"s 125(1)(a)", "Multi-spouse agreement", succession("125"),
         "Where the spouses agree in writing on how the spouse-pool is divided, that agreement governs. Out of scope "
         "for this calculator v1."},
        {"s 125(1)(c)", "Multi-spouse equal share default", succession("125"),
         "Where no s 125(1)(a) agreement exists and no s 126 order is made within time, the spouse-pool is divided "
         "equally between the surviving spouses."},
        {"s 123 + s 125(1)(c)", "Multiple spouses, no issue \u2014 equal shares", succession("123"),
         "Spouses take the whole estate in equal shares under s 123, by the default mechanism in s 125(1)(c)."},
        {"s 124 + s 125(1)(c)", "Multiple spouses with non-shared issue \u2014 equal shares", succession("124"),
         "Spouses share the spouse-pool equally per s 125(1)(c); the issue take the residue half per s 127."},
        {"s 126", "Court order on multi-spouse distribution", succession("126"),
         "Either spouse may apply within the time fixed by s 125(2) for a court order determining how the spouse-pool "
         "is to be divided. Out of scope for v1."},
        {"s 127", "Distribution among issue (per stirpes)", succession("127"),
         "Issue take in equal shares per stirpes through any number of generations. A predeceased child's share passes "
         "to that child's descendants."},
        {"s 128", "Parents take", succession("128"),
         "Where there is no surviving spouse or issue, the intestate's surviving parents take in equal shares. If only "
         "one parent survives, that parent takes the whole estate."},
        {"s 129", "Siblings (and their descendants) take", succession("129"),
         "Where no spouse, issue, or parent survives, the intestate's siblings take in equal shares. A predeceased "
         "sibling's share passes to that sibling's children per stirpes."},
        {"s 130", "Grandparents take", succession("130"),
         "Where no closer relatives survive, the intestate's surviving grandparents take in equal shares."},
        {"s 131", "Aunts and uncles take", succession("131"),
         "Where no closer relatives survive, the intestate's aunts and uncles take in equal shares. A predeceased aunt "
         "or uncle's share passes to their surviving children (first cousins of the intestate) per stirpes."},
        {"s 131(2)", "Aunt or uncle takes whole branch share", succession("131"),
         "A surviving aunt or uncle takes their whole branch share outright; cousins only substitute if the aunt or "
         "uncle has predeceased."},
        {"s 131(3)", "First cousins substitute", succession("131"),
         "Where an aunt or uncle predeceased the intestate, that branch's share is divided equally among the surviving "
         "first cousins of the intestate. Substitution does not run past first cousins."},
        {"s 132", "One person, multiple capacities", succession("132"),
         "If the same person would take in more than one capacity (for example a cousin who also stands in a parental "
         "line), each capacity is taken into account and summed; the person is not collapsed into a single share."},
        {"s 133", "Indigenous distribution scheme", succession("133"),
         "On application by the personal representative or an interested person, the Court may order that the "
         "intestate estate of an Aboriginal or Torres Strait Islander person be distributed in accordance with the "
         "laws, customs, traditions and practices of the community to which the intestate belonged."},
        {"s 133(4)", "Distribution suspended pending application", succession("133"),
         "While an application or formal notice of an application under s 133 is on foot, the personal representative "
         "must not distribute the estate. Advisory calculations can still be prepared."},
        {"s 135", "Court order excludes default rules", succession("135"),
         "Where a s 133 order is in force, the default Chapter 4 distribution does not apply. The order controls."},
        {"s 136", "Bona vacantia \u2014 estate passes to State", succession("136"),
         "Where there is no taker under the preceding sections, the net intestate estate passes to the State of New "
         "South Wales as bona vacantia."},
        {"s 137", "Crown may waive bona vacantia", succession("137"),
         "The State may waive the whole or part of its bona vacantia interest in favour of a dependant of the "
         "intestate or another person for whom the intestate might reasonably have been expected to make provision."},
        {"s 138", "Interests of minors vest immediately", succession("138"),
         "The interests of minor beneficiaries vest immediately. They are not contingent on the minor reaching "
         "majority \u2014 the legacy is held in trust but vested in interest."},
        {"s 139", "Disclaimer \u2014 treated as predeceasing", succession("139"),
         "A person who disclaims their entitlement on intestacy is treated for distribution purposes as having "
         "predeceased the intestate. Representation runs through them if they are themselves capable of "
         "representation."},
        {"s 140", "No hotchpot", succession("140"),
         "Property given by the intestate during their lifetime to a person who would take on intestacy is not brought "
         "into account against that person's share. The intestacy share is taken as-is."},
        // Other NSW acts
        {"s 84A", "Statutory legacy interest (PAA 1898)", nsw("act-1898-013#sec.84A"),
         "Interest is paid on the statutory legacy from one year after the date of death until paid, at the prescribed "
         "rate (RBA cash rate target as at 1 January of the relevant year, plus 2.00%)."},
        {"s 21C", "De facto relationship (Interpretation Act 1987)", nsw("act-1987-015#sec.21C"),
         "Defines a de facto relationship as a couple living together; takes into account a range of indicia listed in "
         "the section. Used together with s 105 of the Succession Act to identify a de facto spouse."},
        // Commonwealth acts: a dot, not a hyphen, between division and section
        {"s 302-60", "Lump sum to dependant \u2014 tax free (ITAA 1997)", austlii("itaa1997240", "302.60"),
         "A lump-sum superannuation death benefit paid to a person who is a death benefits dependant of the deceased "
         "is wholly tax-free. The tax-free, taxed, and untaxed components all pass to the dependant without income "
         "tax."},
        {"s 302-145", "Taxed element to non-dependant (ITAA 1997)", austlii("itaa1997240", "302.145"),
         "Where a lump-sum death benefit is paid to a person who is not a death benefits dependant, the taxed element "
         "of the taxable component is included in the recipient's assessable income with a tax offset that caps the "
         "rate at 15%. The Medicare levy applies on top."},
        {"s 302-150", "Untaxed element to non-dependant (ITAA 1997)", austlii("itaa1997240", "302.150"),
         "The untaxed element of the taxable component paid to a non-dependant is taxed at a maximum rate of 30%, plus "
         "Medicare levy. The untaxed element typically arises from untaxed-source funds (CSS / PSS), insurance "
         "proceeds added by the fund, and certain pre-1 July 1983 amounts."},
        {"s 302-195", "Death benefits dependant \u2014 definition (ITAA 1997)", austlii("itaa1997240", "302.195"),
         "Defines who is a death benefits dependant for the purposes of taxing superannuation death benefits: the "
         "deceased's spouse or former spouse, a child of the deceased under 18, a person in an interdependency "
         "relationship just before death (SIS Act s 10A), and any other person who was a dependant of the deceased "
         "just before death."},
        {"s 307-210", "Tax-free component (ITAA 1997)", austlii("itaa1997240", "307.210"),
         "The tax-free component of a super benefit is made up of the segments listed in this section (the "
         "contributions segment and the crystallised segment). It is never assessable income, regardless of who "
         "receives it."},
        {"s 302-10", "Death benefit paid via the estate (ITAA 1997)", austlii("itaa1997240", "302.10"),
         "Where the trustee of a super fund pays a death benefit to the deceased's legal personal representative, the "
         "estate is taxed as if it were the recipient, applying the dependant-vs-non-dependant treatment of the "
         "ultimate beneficiary of the estate's portion. This route is used when the recipient is not a SIS "
         "dependant."},
        {"s 10", "Dependant \u2014 SIS Act definition", austlii("sia1993473", "10"),
         "Defines who is a \"dependant\" of a member for the purposes of superannuation law (who the trustee is "
         "permitted to pay a death benefit to). Includes the member's spouse, any child of the member (regardless of "
         "age), any person financially dependent on the member, and any person in an interdependency relationship with "
         "the member."},
        {"s 10A", "Interdependency relationship \u2014 SIS Act", austlii("sia1993473", "10A"),
         "Two persons have an interdependency relationship if they have a close personal relationship, they live "
         "together, one or each of them provides the other with financial support, and one or each of them provides "
         "the other with domestic support and personal care. Cohabitation can be relaxed by the regulations in defined "
         "circumstances (e.g. severe disability)."},
        {"s 6", "Medicare levy rate (Medicare Levy Act 1986)", austlii("mla1986131", "6"),
         "Imposes the Medicare levy at the rate of 2% of an individual's taxable income. Applied on top of the s "
         "302-145 (15%) and s 302-150 (30%) non-dependant super death-benefit rates when the fund pays an individual "
         "directly. Does NOT apply when the LPR (estate) is the recipient under s 302-10 \u2014 the estate is not an "
         "individual."},
    };
    return rows;
}

TEST(StatuteCatalogue, HoldsEveryProvisionInOrderWithItsExactTextsAndLink) {
    const auto& expected = expectedCatalogue();
    const auto& all = StatuteCitations::all();
    // The fixed count fails if an entry is added to or removed from both tables alike. The second
    // assertion keeps the loop indices in range for expected.
    ASSERT_EQ(all.size(), 47u);
    ASSERT_EQ(all.size(), expected.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Each failure is tagged with its 1-based row number and label.
        SCOPED_TRACE("row " + std::to_string(i + 1) + ": " + expected[i].label);
        EXPECT_EQ(all[i].label, expected[i].label);
        EXPECT_EQ(all[i].headnote, expected[i].headnote);
        EXPECT_EQ(all[i].url, expected[i].url);
        EXPECT_EQ(all[i].summary, expected[i].summary);
        // An entry's id is its label.
        EXPECT_EQ(all[i].id(), all[i].label);
    }
}

TEST(StatuteCatalogue, KeepsTheDashesAndQuotesOfItsTexts) {
    // Spelled out byte by byte: an en dash in the range label, em dashes in headnotes and
    // summaries, straight double quotes inside the summary of s 10.
    ASSERT_NE(StatuteCitations::citation("ss 115\xE2\x80\x93"
                                         "121"),
              nullptr);
    EXPECT_EQ(StatuteCitations::citation("s 106")->headnote, "Statutory legacy \xE2\x80\x94 CPI indexation");
    EXPECT_NE(StatuteCitations::citation("s 10")->summary.find("who is a \"dependant\" of a member"),
              std::string::npos);
    // No label may contain the em dash bytes, and no headnote or summary may use a spaced hyphen
    // in place of a dash.
    for (const auto& entry : StatuteCitations::all()) {
        EXPECT_EQ(entry.label.find("\xE2\x80\x94"), std::string::npos) << entry.label;
        EXPECT_EQ(entry.headnote.find(" - "), std::string::npos) << entry.label;
        EXPECT_EQ(entry.summary.find(" - "), std::string::npos) << entry.label;
    }
}

TEST(StatuteCatalogue, LooksUpEveryLabelExactly) {
    for (const auto& entry : StatuteCitations::all()) {
        // Lookup returns a pointer into the catalogue itself, so identity is compared, not just
        // equal text.
        EXPECT_EQ(StatuteCitations::citation(entry.label), &entry) << entry.label;
    }
    // Near misses must all fail: wrong case, surrounding spaces, an uncatalogued section or
    // subsection, a hyphen in place of the range dash, a dot in place of the hyphen, and empty
    // text.
    for (const char* label : {"S 101", "s 101 ", " s 101", "s 105", "s 125(1)", "ss 115-121", "s 302.60", ""}) {
        EXPECT_EQ(StatuteCitations::citation(label), nullptr) << label;
    }
    std::unordered_set<std::string> labels;
    // Labels must be unique. With a duplicate, the exact lookup above could return only one of the
    // two entries.
    for (const auto& entry : StatuteCitations::all()) EXPECT_TRUE(labels.insert(entry.label).second) << entry.label;
}

TEST(StatuteCatalogue, FindsTheFirstEntryLinkedToAnAddress) {
    // Several labels share a section's page; the first in catalogue order answers.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {succession("106"), "s 106"},
        {succession("111"), "s 111"},
        {succession("125"), "s 125"},
        {succession("115"), "ss 115\u2013121"},
        {austlii("itaa1997240", "302.60"), "s 302-60"},
        {austlii("mla1986131", "6"), "s 6"},
    };
    for (const auto& [url, label] : cases) {
        // Several entries share a page. The first in catalogue order wins, so "s 106" answers
        // before "s 106(3)", and "s 111" before "s 111 / s 112".
        const StatuteCitation* found = StatuteCitations::citationForURL(url);
        ASSERT_NE(found, nullptr) << url;
        EXPECT_EQ(found->label, label);
    }
    // Section 105 has no entry of its own, though its label appears inside another entry's
    // summary.
    EXPECT_EQ(StatuteCitations::citationForURL(succession("105")), nullptr);
    EXPECT_EQ(StatuteCitations::citationForURL(""), nullptr);
}

TEST(StatuteCatalogue, FirstUseFromManyThreadsSeesOneTable) {
    // Each test runs in a fresh process, so these threads race to build the table.
    std::vector<const StatuteCitation*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // Each thread writes only its own slot, and every slot is read only after all joins.
        threads.emplace_back([&seen, i] { seen[i] = StatuteCitations::citation("s 302-145"); });
    }
    for (auto& t : threads) t.join();
    ASSERT_NE(seen[0], nullptr);
    EXPECT_EQ(seen[0]->label, "s 302-145");
    // Every thread must get the same address, showing that one table was built and shared.
    for (const auto* found : seen) EXPECT_EQ(found, seen[0]);
}

TEST(StatuteCitationValue, EqualityAndHashCoverAllFourFields) {
    const StatuteCitation base = *StatuteCitations::citation("s 127");
    EXPECT_EQ(base, StatuteCitation(base));
    EXPECT_EQ(std::hash<StatuteCitation>{}(base), std::hash<StatuteCitation>{}(StatuteCitation(base)));
    // A pointer to member picks each string field in turn, so one loop covers all four.
    for (std::string StatuteCitation::*field :
         {&StatuteCitation::label, &StatuteCitation::headnote, &StatuteCitation::summary, &StatuteCitation::url}) {
        StatuteCitation changed = base;
        // Only one field differs from base, so both equality and the hash must take that field
        // into account.
        changed.*field += "x";
        EXPECT_NE(changed, base);
        EXPECT_NE(std::hash<StatuteCitation>{}(changed), std::hash<StatuteCitation>{}(base));
    }
}

TEST(StatuteCitationValue, JsonKeepsTheFieldsInOrderAndReadsBack) {
    const StatuteCitation s10 = *StatuteCitations::citation("s 10");
    const std::string text = json::encode(s10);
    // The encoded object must open with label and then headnote.
    EXPECT_EQ(text.find("{\"label\":\"s 10\",\"headnote\":"), 0u) << text;
    // The JSON puts summary before url, an order different from the CatalogueRow fields above.
    EXPECT_LT(text.find("\"summary\":"), text.find("\"url\":"));
    // Decoding the text must give back an equal entry.
    EXPECT_EQ(json::decode<StatuteCitation>(text), s10);
}

TEST(LegislationLinks, BuildersFormTheActsAddresses) {
    // Builders take the bare section code, with a dot for the income tax act.
    EXPECT_EQ(StatuteCitations::itaa1997("302.60"), austlii("itaa1997240", "302.60"));
    EXPECT_EQ(StatuteCitations::sisAct("10A"), austlii("sia1993473", "10A"));
    EXPECT_EQ(StatuteCitations::medicareLevyAct("6"), austlii("mla1986131", "6"));
    EXPECT_EQ(StatuteCitations::successionAct2006("107"), succession("107"));
    EXPECT_EQ(StatuteCitations::probateAndAdministrationAct1898("84A"), nsw("act-1898-013#sec.84A"));
    EXPECT_EQ(StatuteCitations::interpretationAct1987("21C"), nsw("act-1987-015#sec.21C"));
}

using LegislationLinksDeathTest = ::testing::Test;

TEST_F(LegislationLinksDeathTest, ACodeThatCannotFormALinkStopsTheProgram) {
    // This death-test style runs the test again in a fresh process instead of only forking, which
    // matters because the catalogue test above starts threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A hyphen where the address needs a dot would make a link that leads nowhere.
    for (const char* code : {"302-60", "", "302.", ".60", "s302.60", "302.60.1", "10 A", "10a", "302/60", "10#x"}) {
        // The child process must end with a message matching "Invalid section code".
        EXPECT_DEATH(StatuteCitations::itaa1997(code), "Invalid section code") << code;
    }
    // The Succession Act builder also rejects a subsection in parentheses and a dotted code.
    EXPECT_DEATH(StatuteCitations::successionAct2006("106(3)"), "Invalid section code");
    EXPECT_DEATH(StatuteCitations::successionAct2006("302.60"), "Invalid section code");
}

}  // namespace
}  // namespace corvane
