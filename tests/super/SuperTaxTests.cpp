/*
 * Checks the superannuation death-benefit tax calculation on fixed components: 10,000 tax-free,
 * 100,000 taxed and 50,000 untaxed, 160,000 in all. Each recipient class and payment route is
 * tested, with checks on per-component rates, taxes, section cites, totals and explanation text.
 * It also checks the classification predicates, raw-value parsing, JSON round trips, which
 * recipient and route pairs `outOfScopeMessage` refuses, and the rule table of
 * `SuperAmountParser`.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "domain/json/Json.hpp"
#include "super/PaymentScope.hpp"
#include "super/SuperAmountParser.hpp"
#include "super/SuperBenefitsCalculator.hpp"
#include "support/AmountCases.hpp"

namespace corvane {
namespace {

Money money(std::string_view text) {
    return Money{*Decimal::parse(text)};
}
// A fixed instant, so `calculatedAt` can be compared exactly.
const Instant now = instantFromUTCDate(2025, 9, 1);

struct Row {
    const char* rate;
    const char* tax;
    const char* cite;
};

// Component rows always come in the order tax-free, taxed element, untaxed element. Each row's net
// must equal its gross minus its tax.
void expectRows(const SuperTaxResult& r, const Row (&rows)[3]) {
    ASSERT_EQ(r.componentTaxes.size(), 3u);
    const char* labels[] = {"Tax-free component", "Taxable component (taxed element)",
                            "Taxable component (untaxed element)"};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& row = r.componentTaxes[i];
        EXPECT_EQ(row.componentLabel, labels[i]);
        EXPECT_EQ(row.ratePct, *Decimal::parse(rows[i].rate)) << labels[i];
        EXPECT_EQ(row.tax, money(rows[i].tax)) << labels[i];
        EXPECT_EQ(row.net, row.gross - row.tax);
        EXPECT_EQ(row.sectionCite, rows[i].cite) << labels[i];
    }
}

const SuperBenefitComponents workedComponents{money("10000"), money("100000"), money("50000")};

TEST(SuperBenefitsCalculator, AdultIndependentChildPaidDirectlyPaysCapsPlusLevy) {
    const auto r = SuperBenefitsCalculator{}.calculate(
        {workedComponents, RecipientClassification::adultIndependentChild, PaymentRoute::directToBeneficiary}, now);
    // 100,000 at 17% gives 17,000.00 and 50,000 at 32% gives 16,000.00, so 33,000.00 is taken and
    // 160,000 − 33,000 = 127,000 is left.
    expectRows(r, {{"0", "0", "s 307-210"}, {"17", "17000.00", "s 302-145"}, {"32", "16000.00", "s 302-150"}});
    EXPECT_EQ(r.totalBenefit, money("160000"));
    EXPECT_EQ(r.totalTax, money("33000.00"));
    EXPECT_EQ(r.netToBeneficiary, money("127000.00"));
    EXPECT_TRUE(r.isSISDependant);
    EXPECT_FALSE(r.isTaxDependant);
    EXPECT_EQ(r.calculatedAt, now);
    // `rfind(text, 0) == 0` is a prefix test: the explanation must begin with this sentence.
    EXPECT_EQ(
        r.explanation.rfind("Adult independent child IS a SIS dependant under s 10 SIS Act \u2014 the fund can pay "
                            "them directly \u2014 but is NOT a tax dependant under ITAA 1997 s 302-195. The "
                            "tax-free component is always tax-free;",
                            0),
        0u);
}

TEST(SuperBenefitsCalculator, ViaTheEstateANonDependantPaysTheCapsWithoutLevy) {
    const auto r = SuperBenefitsCalculator{}.calculate(
        {workedComponents, RecipientClassification::otherNonDependant, PaymentRoute::viaEstate}, now);
    // Through the estate the rates are 15% and 30%, giving 15,000 + 15,000 = 30,000. The direct
    // route adds two points to each rate.
    expectRows(r, {{"0", "0", "s 307-210"}, {"15", "15000", "s 302-145"}, {"30", "15000", "s 302-150"}});
    EXPECT_EQ(r.totalTax, money("30000"));
    EXPECT_NE(r.explanation.find("The ultimate beneficiary (Other non-dependant) is NOT a death benefits dependant"),
              std::string::npos);
    EXPECT_NE(r.explanation.find("The Medicare levy does NOT apply"), std::string::npos);
}

TEST(SuperBenefitsCalculator, TaxDependantsPayNothingOnEitherRoute) {
    // Every tax-dependant class is untaxed on every route, so the net equals the full 160,000.
    for (auto route : allPaymentRoutes) {
        for (auto recipient : {RecipientClassification::spouse, RecipientClassification::childUnder18,
                               RecipientClassification::otherDeathBenefitsDependant}) {
            const auto r = SuperBenefitsCalculator{}.calculate({workedComponents, recipient, route}, now);
            expectRows(r, {{"0", "0", "s 307-210"}, {"0", "0", "s 302-60"}, {"0", "0", "s 302-60"}});
            EXPECT_EQ(r.netToBeneficiary, r.totalBenefit);
        }
    }
    const auto direct = SuperBenefitsCalculator{}.calculate(
        {workedComponents, RecipientClassification::spouse, PaymentRoute::directToBeneficiary}, now);
    // The direct-route explanation opens with the dependant statement. The estate-route wording
    // differs and is matched anywhere in the text.
    EXPECT_EQ(direct.explanation.rfind("Surviving spouse is a death benefits dependant under ITAA 1997 s 302-195", 0),
              0u);
    const auto estate = SuperBenefitsCalculator{}.calculate(
        {workedComponents, RecipientClassification::spouse, PaymentRoute::viaEstate}, now);
    EXPECT_NE(
        estate.explanation.find("Because the ultimate beneficiary (Surviving spouse) is a death benefits dependant"),
        std::string::npos);
}

TEST(SuperBenefitsCalculator, RoundsEachTaxToCentsHalfUp) {
    // Only the taxed element is set, and the recipient is a non-dependant paid directly, so a 17%
    // rate applies. For example, 12.50 × 0.17 = 2.125 becomes 2.13, because a half cent rounds up,
    // while 0.02 × 0.17 = 0.0034 becomes 0.
    const auto calc = [](const char* taxed) {
        return SuperBenefitsCalculator{}
            .calculate({{Money::zero, money(taxed), Money::zero},
                        RecipientClassification::otherNonDependant,
                        PaymentRoute::directToBeneficiary},
                       now)
            .componentTaxes[1]
            .tax;
    };
    EXPECT_EQ(calc("12.50"), money("2.13"));  // 2.125
    EXPECT_EQ(calc("0.02"), money("0"));      // 0.0034
    const auto neither = SuperBenefitsCalculator{}.calculate(
        {workedComponents, RecipientClassification::otherNonDependant, PaymentRoute::directToBeneficiary}, now);
    // The calculator still gives a full result for this recipient and route, even though
    // `outOfScopeMessage` refuses the same pair. The scope check is separate from the calculation.
    expectRows(neither, {{"0", "0", "s 307-210"}, {"17", "17000", "s 302-145"}, {"32", "16000", "s 302-150"}});
    EXPECT_EQ(neither.explanation.rfind("Other non-dependant is neither a SIS dependant nor a tax dependant.", 0), 0u);
}

// Zero components must still produce a result, with zero tax and zero net.
TEST(SuperBenefitsCalculator, AllZeroComponentsStillGiveAResult) {
    const auto r = SuperBenefitsCalculator{}.calculate({{Money::zero, Money::zero, Money::zero},
                                                        RecipientClassification::adultIndependentChild,
                                                        PaymentRoute::directToBeneficiary},
                                                       now);
    EXPECT_EQ(r.totalTax, Money::zero);
    EXPECT_EQ(r.netToBeneficiary, Money::zero);
}

TEST(SuperRecords, ClassesRoutesAndJson) {
    EXPECT_TRUE(isSISDependant(RecipientClassification::adultIndependentChild));
    EXPECT_FALSE(isTaxDependant(RecipientClassification::adultIndependentChild));
    EXPECT_FALSE(isSISDependant(RecipientClassification::otherNonDependant));
    EXPECT_FALSE(isDependant(RecipientClassification::otherNonDependant));
    EXPECT_EQ(paymentRouteFromRawValue("viaEstate"), PaymentRoute::viaEstate);
    EXPECT_FALSE(paymentRouteFromRawValue("estate").has_value());
    EXPECT_EQ(recipientClassificationFromRawValue("spouse"), RecipientClassification::spouse);
    // Summing components keeps every cent: 100,000.50 + 20,000 + 0.25 = 120,000.75.
    EXPECT_EQ(SuperBenefitComponents({money("100000.50"), money("20000"), money("0.25")}).total(), money("120000.75"));

    const SuperDeathBenefit benefit{workedComponents, RecipientClassification::childUnder18, PaymentRoute::viaEstate};
    EXPECT_EQ(json::decode<SuperDeathBenefit>(json::encode(benefit)), benefit);
    // The `route` key is missing here, and decoding must throw rather than fill in a default.
    EXPECT_THROW(json::decode<SuperDeathBenefit>(
                     R"({"components": {"taxFreeComponent": "1", "taxedElement": "2", "untaxedElement": "3"},
                         "recipient": "spouse"})"),
                 json::DecodingError);
    const auto result = SuperBenefitsCalculator{}.calculate(benefit, now);
    const std::string text = json::encode(result);
    // For a child under 18 every rate is zero. It must be encoded as a bare number, not as text.
    EXPECT_NE(text.find(R"("ratePct":0,)"), std::string::npos);
    EXPECT_EQ(json::decode<SuperTaxResult>(text), result);
}

// Checks all recipient and route pairs. Exactly one pair, a non-dependant paid directly, yields a
// message.
TEST(PaymentScope, OnlyADirectPaymentToANonSISDependantIsOutOfScope) {
    for (const auto recipient : allRecipientClassifications) {
        for (const auto route : allPaymentRoutes) {
            const auto message = outOfScopeMessage(recipient, route);
            const bool refused =
                recipient == RecipientClassification::otherNonDependant && route == PaymentRoute::directToBeneficiary;
            EXPECT_EQ(message.has_value(), refused) << rawValue(recipient) << " " << rawValue(route);
        }
    }
    EXPECT_EQ(outOfScopeMessage(RecipientClassification::otherNonDependant, PaymentRoute::directToBeneficiary),
              "Other non-dependant is not a SIS dependant under SIS Act 1993 s 10. The fund cannot pay this person "
              "directly \u2014 switch the route to \"Fund pays the estate (LPR)\" above and pick this person as the "
              "ultimate beneficiary instead.");
}

TEST(SuperAmountParser, ReadsTypedComponentAmounts) {
    // Blank text or a lone comma reads as 0. Commas are dropped as group separators, and one
    // leading `$`, optionally followed by spaces, is allowed. Signs, a trailing or doubled `$`,
    // inner spaces, a dot with no digits on one side, exponents, letters and a second dot are all
    // refused. Thirty-eight digits are accepted, while 39 or 41 significant digits are refused.
    const testing::AmountCase cases[] = {
        {"", "0"},
        {"  ", "0"},
        {",", "0"},
        {"1,234,567.5", "1234567.5"},
        {" 12.345 ", "12.345"},  // a component keeps every decimal typed
        {"$500", "500"},
        {" $ 1,000 ", "1000"},
        {std::string(38, '9'), std::string(38, '9')},
        {"-5", std::nullopt},
        {"$-5", std::nullopt},
        {"5$", std::nullopt},
        {"$$5", std::nullopt},
        {"$", std::nullopt},
        {"1 000", std::nullopt},
        {"1.", std::nullopt},
        {".5", std::nullopt},
        {"1e3", std::nullopt},
        {"12a", std::nullopt},
        {"1,234.5.6", std::nullopt},
        // More significant digits than an amount holds: refused, never rounded.
        {std::string(38, '9') + ".5", std::nullopt},
        {"1000." + std::string(36, '0') + "1", std::nullopt},
    };
    testing::expectAmounts([](std::string_view text) { return SuperAmountParser{}.parse(text); }, cases);
}

}  // namespace
}  // namespace corvane
