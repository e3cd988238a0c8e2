/*
 * Tests the estate-value parser, the bracket evaluator on progressive and stepped fee schedules,
 * and the quote builder's GST and totals. Most tests are tables of inputs with expected money
 * values, compared through Money built from decimal literals.
 */
#include <gtest/gtest.h>

#include "calculator/EstateValueParser.hpp"
#include "calculator/QuoteBuilder.hpp"

namespace corvane {
namespace {

// Dereferences the parse result unchecked, so it is only given literals that parse.
Money money(std::string_view text) {
    return Money{*Decimal::parse(text)};
}

TEST(EstateValueParser, AcceptsTypedDollarAmounts) {
    struct Case {
        const char* text;
        const char* value;  // nullptr: no value
    };
    // Commas and dollar signs are dropped wherever they stand, and surrounding white space is
    // trimmed. Inner spaces, more than two decimals, a bare or trailing point, signs and exponents
    // give no value.
    const Case cases[] = {
        {"$1,234,567.89", "1234567.89"},
        {"1234567.89", "1234567.89"},
        {"  1234567.89  ", "1234567.89"},
        {"1234567.89\n", "1234567.89"},
        {"$ 1,000", "1000"},
        {"1,2,3,4", "1234"},
        {"12.5", "12.5"},
        {"12.50", "12.5"},
        {"0", "0"},
        {"0.00", "0"},
        {"1$2", "12"},
        {"\t$5\r\n", "5"},
        {"1 000", nullptr},
        {"12.505", nullptr},
        {"12.", nullptr},
        {".5", nullptr},
        {"1.2.3", nullptr},
        {"-5", nullptr},
        {"+5", nullptr},
        {"1e5", nullptr},
        {"abc", nullptr},
        {"", nullptr},
        {"   ", nullptr},
        {"$,", nullptr},
        {"\xd9\xa1\xd9\xa2", nullptr},
        {"12\xc2\xa0", "12"},
        // As many digits as a Decimal holds, and one more that would have to be rounded away.
        {"99999999999999999999999999999999999999", "99999999999999999999999999999999999999"},
        {"999999999999999999999999999999999999999", nullptr},
        {"99,999,999,999,999,999,999,999,999,999,999,999,999,999", nullptr},
    };
    const EstateValueParser parser;
    for (const auto& c : cases) {
        const auto value = parser.parse(c.text);
        if (c.value == nullptr) {
            EXPECT_FALSE(value.has_value()) << "'" << c.text << "'";
        } else {
            // ASSERT ends the test here, so the dereference below never reads an empty optional.
            ASSERT_TRUE(value.has_value()) << "'" << c.text << "'";
            EXPECT_EQ(*value, money(c.value)) << "'" << c.text << "'";
        }
    }
}

// Brackets A: 0–100,000 (base 1,000, rate 10), B: 100,000–500,000 (2,000, 5), C: 500,000+ (4,000, 2).
class ProgressiveFee : public ::testing::Test {
protected:
    // unitSize 1000 prices the excess over a bracket's lower bound per thousand. For example,
    // 150,000 in B has excess 50,000, which is 50 units at rate 5, giving 250 plus the base 2,000:
    // 2,250.
    ProgressiveSchedule schedule(bool upperInclusive) const {
        ProgressiveSchedule s;
        s.id = "test";
        s.unitSize = money("1000");
        s.upperBoundsInclusive = upperInclusive;
        s.brackets = {{money("0"), money("100000"), money("1000"), money("10")},
                      {money("100000"), money("500000"), money("2000"), money("5")},
                      {money("500000"), std::nullopt, money("4000"), money("2")}};
        return s;
    }
    BracketEvaluator evaluator;
};

TEST_F(ProgressiveFee, PricesEachBracketProRataAndRoundsToCents) {
    struct Case {
        const char* value;
        const char* fee;
    };
    const Case inclusive[] = {
        {"0", "1000"},         {"100000", "2000"},  // A's upper bound is A's
        {"100000.01", "2000"},                      // B: 2,000.00005 rounds down
        {"100001", "2000.01"},                      // B: 2,000.005 rounds up
        {"150000", "2250"},    {"-5", "1000"},      // negative: A's base, excess clamped
        {"500500", "4001"},    {"12345.678", "1123.45678"},
    };
    for (const auto& c : inclusive) {
        // The table holds unrounded fees, so the expected value is rounded here the same way. For
        // example, 12,345.678 in A gives 12.345678 units × 10 + 1,000 = 1,123.45678, which rounds
        // to 1,123.46.
        const Money expected = Money{Decimal::parse(c.fee)->rounded(2, RoundingMode::plain)};
        EXPECT_EQ(evaluator.evaluate(money(c.value), schedule(true)), expected) << c.value;
    }
    // Exclusive upper bounds put 100,000 in B.
    EXPECT_EQ(evaluator.evaluate(money("100000"), schedule(false)), money("2000"));
    // Just under A's exclusive top: 99,999.99 / 1,000 × 10 = 999.9999, plus 1,000, rounds to
    // 2,000.00.
    EXPECT_EQ(evaluator.evaluate(money("99999.99"), schedule(false)), money("2000"));  // 1,999.9999 in A
}

TEST_F(ProgressiveFee, ValuesNoBracketHoldsArePricedOnTheLastBracket) {
    ProgressiveSchedule closed = schedule(true);
    // With the top bracket closed at 1,000,000, the value 2,000,000 lies in no bracket: (2,000,000
    // − 500,000) / 1,000 × 2 = 3,000, plus the base 4,000.
    closed.brackets.back().upperBound = money("1000000");
    // Above a closed top bracket: excess from the last bracket's lower bound.
    EXPECT_EQ(evaluator.evaluate(money("2000000"), closed), money("7000"));
    // A gap between brackets, below the last bracket's lower bound: its base fee.
    ProgressiveSchedule gapped = schedule(true);
    gapped.brackets[1].upperBound = money("200000");
    gapped.brackets[2].lowerBound = money("300000");
    // 250,000 lies between B's new top, 200,000, and C's new bottom, 300,000. It is below C's
    // lower bound, so the excess is clamped to zero and only C's base of 4,000 is charged.
    EXPECT_EQ(evaluator.evaluate(money("250000"), gapped), money("4000"));
}

TEST(SteppedFee, ReturnsTheBracketFeeUnrounded) {
    SteppedSchedule s;
    s.upperBoundsInclusive = false;
    // Stepped brackets carry one flat fee each, with no rate or unit.
    s.brackets = {{money("0"), money("100000"), money("0")}, {money("100000"), std::nullopt, money("1234.5")}};
    const BracketEvaluator evaluator;
    EXPECT_EQ(evaluator.evaluate(money("99999.99"), s), money("0"));
    // Comparing the text shows the fee keeps one decimal place rather than being padded to cents.
    EXPECT_EQ(evaluator.evaluate(money("100000"), s).amount.toString(), "1234.5");
}

TEST(QuoteBuilder, AddsGSTToTheProfessionalFeeOnly) {
    ProgressiveSchedule professional;
    professional.id = "p";
    professional.unitSize = money("1");
    // Rate 0 makes the professional fee the base 2,000.05, whatever the estate value.
    professional.brackets = {{money("0"), std::nullopt, money("2000.05"), money("0")}};
    SteppedSchedule filing;
    filing.id = "f";
    filing.gstExempt = false;  // never read: the filing fee never attracts GST
    filing.brackets = {{money("0"), std::nullopt, money("921")}};
    const Instant now = instantFromUTCDate(2025, 9, 1);

    EstateInput input{money("200000"), std::nullopt, true, now, Jurisdiction::nsw};
    const Quote withGST = QuoteBuilder{}.build(input, professional, filing, now);
    EXPECT_EQ(withGST.professionalFee, money("2000.05"));
    EXPECT_EQ(withGST.professionalFeeGST, money("200.01"));  // 200.005 rounds up
    EXPECT_EQ(withGST.filingFee, money("921"));
    // 2,000.05 + 200.01 + 921 = 3,121.06: the GST is added once, already rounded.
    EXPECT_EQ(withGST.total, money("3121.06"));
    EXPECT_EQ(withGST.citations.professionalSchedule.id, "p");
    EXPECT_EQ(withGST.citations.filingSchedule.id, "f");
    EXPECT_EQ(withGST.calculatedAt, now);
    EXPECT_EQ(withGST.input, input);

    input.includeGST = false;
    const Quote withoutGST = QuoteBuilder{}.build(input, professional, filing, now);
    EXPECT_EQ(withoutGST.professionalFeeGST, Money::zero);
    // Without GST the total is 2,000.05 + 921 = 2,921.05.
    EXPECT_EQ(withoutGST.total, money("2921.05"));
}

}  // namespace
}  // namespace corvane
