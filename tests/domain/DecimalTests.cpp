/*
 * Tests the Decimal type: reading and writing text, exact reading, the exponent range, equality
 * and hashing across scales, ordering, the four arithmetic operations, rounding to a scale in each
 * RoundingMode, and conversions from double and to integers. The cases show a value holding at
 * most 38 significant digits, rounded half away from zero when longer, and written without
 * trailing zeros. Most arithmetic checks compare the toString of a result with the toString of an
 * expected value parsed by d, so each check tests both the value and its written form.
 */
#include "domain/Decimal.hpp"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

namespace corvane {
namespace {

// For text the case expects to be valid. A refusal records a failure and returns the default
// Decimal, which equals parsed zero, so the test carries on instead of crashing.
Decimal d(std::string_view text) {
    auto value = Decimal::parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(Decimal{});
}

struct TextCase {
    const char* input;
    const char* written;  // nullptr: the text is refused
};

TEST(DecimalText, ReadsPlainDecimalTextAndWritesItWithoutTrailingZeros) {
    // Only plain digits with an optional leading minus and an optional point between digits are
    // accepted. Signs, spaces, exponents, grouping commas and bare points are refused.
    const TextCase cases[] = {
        {"0", "0"},
        {"0.00", "0"},
        {"-0", "0"},
        {"-0.000", "0"},
        {"1234.50", "1234.5"},
        {"1234.5", "1234.5"},
        {"100", "100"},
        {"100.0", "100"},
        {"000123.4500", "123.45"},
        {"-0.01", "-0.01"},
        {"0.000000000000000000000000000000000000000001", "0.000000000000000000000000000000000000000001"},
        {"12345678901234567890123456789012345678", "12345678901234567890123456789012345678"},
        {"1234567890123456789012345678901234567.8", "1234567890123456789012345678901234567.8"},
        // 39 significant digits: rounded half away from zero to 38.
        {"123456789012345678901234567890123456785", "123456789012345678901234567890123456790"},
        {"-123456789012345678901234567890123456785", "-123456789012345678901234567890123456790"},
        {"123456789012345678901234567890123456784", "123456789012345678901234567890123456780"},
        {"99999999999999999999999999999999999999.5", "100000000000000000000000000000000000000"},
        {"0.123456789012345678901234567890123456785", "0.12345678901234567890123456789012345679"},
        {"", nullptr},
        {"-", nullptr},
        {".5", nullptr},
        {"5.", nullptr},
        {"1.2.3", nullptr},
        {"1,000", nullptr},
        {"1e3", nullptr},
        {" 5", nullptr},
        {"5 ", nullptr},
        {"--5", nullptr},
        {"+5", nullptr},
        {"abc", nullptr},
        {"\xd9\xa3", nullptr},  // an Arabic-Indic digit
    };
    for (const auto& c : cases) {
        const auto value = Decimal::parse(c.input);
        if (c.written == nullptr) {
            EXPECT_FALSE(value.has_value()) << "'" << c.input << "' was accepted";
        } else {
            ASSERT_TRUE(value.has_value()) << "'" << c.input << "' was refused";
            EXPECT_EQ(value->toString(), c.written) << c.input;
            // Reading the written text back gives the same value, so toString never drops digits
            // that parse keeps.
            EXPECT_EQ(Decimal::parse(value->toString()), value) << "round trip of " << c.input;
        }
    }
}

TEST(DecimalText, ExactReadingRefusesWhatWouldBeRounded) {
    const std::string nines38(38, '9');
    struct Case {
        std::string input;
        const char* written;  // nullptr: no value
    } const cases[] = {
        {nines38, nullptr},  // filled in below: 38 digits are held exactly
        {std::string(44, '9'), nullptr},
        {nines38 + ".5", nullptr},
        {"0.123456789012345678901234567890123456785", nullptr},
        {"1" + std::string(43, '0'), "10000000000000000000000000000000000000000000"},  // zeros are not rounded
        {"1." + std::string(50, '0'), "1"},
        {"12345678901234567890123456789012345678.000", "12345678901234567890123456789012345678"},
        {"-12.5", "-12.5"},
        {"abc", nullptr},
    };
    // Checked apart from the table because its expected text is the input string itself.
    EXPECT_EQ(Decimal::parseExact(nines38)->toString(), nines38);
    for (const auto& c : cases) {
        // This row was checked above.
        if (c.input == nines38) continue;
        const auto value = Decimal::parseExact(c.input);
        if (c.written == nullptr) {
            EXPECT_FALSE(value.has_value()) << "'" << c.input << "' was accepted";
        } else {
            ASSERT_TRUE(value.has_value()) << "'" << c.input << "' was refused";
            EXPECT_EQ(value->toString(), c.written);
            // Where exact reading succeeds, it gives the same value as plain parse.
            EXPECT_EQ(value, Decimal::parse(c.input));
        }
    }
}

TEST(DecimalText, RefusesMagnitudesOutsideTheExponentRange) {
    // 10^127 is accepted and 10^128 refused. 10^-128, written as 127 zeros after the point and
    // then a 1, is accepted, and 10^-129 is refused.
    EXPECT_TRUE(Decimal::parse("1" + std::string(127, '0')).has_value());
    EXPECT_FALSE(Decimal::parse("1" + std::string(128, '0')).has_value());
    EXPECT_TRUE(Decimal::parse("0." + std::string(127, '0') + "1").has_value());
    EXPECT_FALSE(Decimal::parse("0." + std::string(128, '0') + "1").has_value());
    // Zero in any scale is zero.
    EXPECT_EQ(Decimal::parse("0." + std::string(300, '0')), Decimal{});
}

TEST(DecimalEquality, EqualValuesInAnyScaleCompareAndHashAlike) {
    EXPECT_EQ(d("1.5"), d("1.50"));
    EXPECT_EQ(d("100"), d("100.000"));
    EXPECT_EQ(d("0"), d("0.00"));
    // Hashing must agree with equality: values equal in any scale, including zero and negative
    // zero, hash alike.
    EXPECT_EQ(std::hash<Decimal>{}(d("1.5")), std::hash<Decimal>{}(d("1.500")));
    EXPECT_EQ(std::hash<Decimal>{}(d("0")), std::hash<Decimal>{}(d("-0.0")));
    EXPECT_NE(d("1.5"), d("-1.5"));
    std::unordered_set<Decimal> set{d("2.50"), d("2.5"), d("25"), d("0.25"), d("25.0")};
    // Five inputs hold three distinct values: 2.5, 25 and 0.25.
    EXPECT_EQ(set.size(), 3u);
}

TEST(DecimalOrdering, ComparesAcrossScalesAndSigns) {
    const char* ascending[] = {
        "-100000", "-1.5", "-1.25", "-0.001", "0",     "0.0000001", "0.1",
        "0.99",    "1",    "1.001", "10",     "99.99", "100",       "1000000000000000000000000000000000000000"};
    for (std::size_t i = 0; i + 1 < std::size(ascending); ++i) {
        EXPECT_LT(d(ascending[i]), d(ascending[i + 1])) << ascending[i] << " < " << ascending[i + 1];
        EXPECT_GT(d(ascending[i + 1]), d(ascending[i]));
    }
    // The three-way comparison also treats different scales of one value as equal.
    EXPECT_EQ(d("2.50") <=> d("2.5"), std::strong_ordering::equal);
}

struct BinaryCase {
    const char* a;
    const char* b;
    const char* expected;
};

TEST(DecimalArithmetic, AddsAndSubtractsExactlyWithCarriesAndBorrowsAcrossScales) {
    const BinaryCase sums[] = {
        {"0.1", "0.2", "0.3"},
        {"999.99", "0.01", "1000"},
        {"1000", "-0.01", "999.99"},
        {"-5", "5", "0"},
        {"0.005", "-0.01", "-0.005"},
        {"123456.789", "0.000000001", "123456.789000001"},
        {"99999999999999999999999999999999999999", "1", "100000000000000000000000000000000000000"},
        {"1", "0", "1"},
    };
    for (const auto& c : sums) {
        EXPECT_EQ((d(c.a) + d(c.b)).toString(), d(c.expected).toString()) << c.a << " + " << c.b;
        // Each sum is checked with its operands swapped.
        EXPECT_EQ((d(c.b) + d(c.a)), d(c.expected)) << c.b << " + " << c.a;
        // Subtracting b from the expected sum must give back a, so subtraction is checked on the
        // same rows.
        EXPECT_EQ((d(c.expected) - d(c.b)), d(c.a)) << c.expected << " - " << c.b;
    }
    // Past 38 significant digits the sum is rounded (plain).
    const BinaryCase roundedSums[] = {
        {"1", "0.00000000000000000000000000000000000001", "1"},
        {"1", "0.00000000000000000000000000000000000005", "1.0000000000000000000000000000000000001"},
        {"100000000000000000000000000000000000000", "0.4", "100000000000000000000000000000000000000"},
        {"10000000000000000000000000000000000000", "0.5", "10000000000000000000000000000000000001"},
        {"-10000000000000000000000000000000000000", "-0.5", "-10000000000000000000000000000000000001"},
    };
    // Adding 10^-38 to 1 needs 39 significant digits, so the last digit is dropped and the sum is
    // 1. Adding 5 × 10^-38 rounds half up to the 38th digit instead.
    for (const auto& c : roundedSums) {
        EXPECT_EQ((d(c.a) + d(c.b)).toString(), d(c.expected).toString()) << c.a << " + " << c.b;
    }
    // Operands a hundred orders of magnitude apart.
    const Decimal big = d("1" + std::string(100, '0'));
    const Decimal tiny = d("0." + std::string(99, '0') + "1");
    // 10^100 plus 10^-100 lies far beyond 38 digits of precision, so the sum equals big, and tiny
    // minus big equals minus big.
    EXPECT_EQ(big + tiny, big);
    EXPECT_EQ(tiny - big, -big);
}

TEST(DecimalArithmetic, MultipliesExactlyAndRoundsLongProductsTo38Digits) {
    // The square of 38 nines is exactly 10^76 − 2·10^38 + 1. Rounded to 38 digits, the trailing 1
    // is lost, which leaves 37 nines, an 8 and 38 zeros.
    const BinaryCase products[] = {
        {"0.10", "3", "0.3"},
        {"1234.56", "0.10", "123.456"},
        {"-2.5", "4", "-10"},
        {"-0.5", "-0.5", "0.25"},
        {"0", "-123.45", "0"},
        {"350000", "1.6654545454545454545454545454545454545", "582909.09090909090909090909090909090908"},
        {"99999999999999999999999999999999999999", "99999999999999999999999999999999999999",
         "9999999999999999999999999999999999999800000000000000000000000000000000000000"},
        {"12345678901234567890", "12345678901234567890", "152415787532388367501905199875019052100"},
        {"0.00000000000000000001", "0.00000000000000000001", "0.0000000000000000000000000000000000000001"},
    };
    for (const auto& c : products) {
        EXPECT_EQ((d(c.a) * d(c.b)).toString(), d(c.expected).toString()) << c.a << " * " << c.b;
        // Each product is checked with its operands swapped.
        EXPECT_EQ(d(c.b) * d(c.a), d(c.expected)) << c.b << " * " << c.a;
    }
}

TEST(DecimalArithmetic, LongProductsOfMixedScalesAndSignsRoundLikeAReferenceDecimal) {
    // Reference: a 38-digit decimal context rounding half away from zero.
    const BinaryCase products[] = {
        {"-0.000000563951277996445748708", "-1963672603615835045007493264525928100",
         "1107415674375758208780696760525.412455"},
        {"77059649444414258968336949328080722270000000000", "0.000000000000000000000007499",
         "577870311183662528003558.7830112773363"},
        {"7017.9070505314", "39946.8956116965224646300742042", "280343600.36016686779306630543738274104"},
        {"-85749526027739081366707200023557.18", "2547500", "-218446917555665309781686592060011916050"},
        {"51865430531665364640200000000", "-9475.06987080647138389740141953",
         "-491428578166988562962229113672232.49224"},
        {"80502068.370708729651", "-797829379901685.82729479", "-64226915289005661685120.464935482582791"},
        {"-7516113787892993259979604708400700000", "979695.030", "-7363499322913239668625516634184765038500000"},
        {"5788042800.41957946", "-0.2459621328190473199542109", "-1423639352.0391312019889308816473550341"},
        {"0.000000000000000362713092902025", "10696491312960600.769359912531332564431",
         "3.8797574473235817558053986440710564261"},
        {"48.5178463410699384957687", "977741.476122098170160705712545914", "47437910.699782861342465038892381921888"},
        {"623875340001.028781856868656701698467", "204215284.74055831672813864",
         "127404880200922724618.43153463637655698"},
        {"597940578848497591939742424029.9", "12658498556.599241118", "7569029954285821491305447563208707889600"},
        {"-62.41849210378541928822023904699", "66406.24474827149432192049857941301",
         "-4144977.6634620262367163703647314765302"},
        {"-0.0933023512887350", "-866357709689487650.95920522420828", "80833211371152471.127155469409820758078"},
        {"97829859216053000000000", "910852.7610989081704698107479875", "89108597384859342964711956186.815680297"},
        {"-0.01490532691708", "5232040783280111498.22079184141644", "-77985278318285372.727853975162776121886"},
    };
    for (const auto& c : products) {
        EXPECT_EQ((d(c.a) * d(c.b)).toString(), d(c.expected).toString()) << c.a << " * " << c.b;
    }
}

TEST(DecimalArithmetic, DividesTo38SignificantDigits) {
    // 200/3 ends in 7: the 39th digit is a 6, so the 38th digit rounds up away from zero, and the
    // negative quotient mirrors it. 100/3 keeps its 3s because the next digit is a 3.
    const BinaryCase quotients[] = {
        {"90", "2", "45"},
        {"100", "3", "33.333333333333333333333333333333333333"},
        {"200", "3", "66.666666666666666666666666666666666667"},
        {"-200", "3", "-66.666666666666666666666666666666666667"},
        {"1", "-8", "-0.125"},
        {"137.4", "82.5", "1.6654545454545454545454545454545454545"},
        {"1", "7", "0.14285714285714285714285714285714285714"},
        {"0.0001", "10000", "0.00000001"},
        {"10.005", "2", "5.0025"},
        {"1", "12345678901234567890123", "0.000000000000000000000081000000729000006633903057361254495222"},
        {"98765432109876543210987654321098765432", "12345678901234567890123456789012345678",
         "8.0000000729000006633900060368490549359"},
        {"0", "7", "0"},
    };
    for (const auto& c : quotients) {
        EXPECT_EQ((d(c.a) / d(c.b)).toString(), d(c.expected).toString()) << c.a << " / " << c.b;
    }
    // Dividing by the default Decimal, which is zero, throws DivisionByZero.
    EXPECT_THROW(d("1") / Decimal{}, DivisionByZero);
}

TEST(DecimalRounding, RoundsToAScaleInTheNamedMode) {
    struct Case {
        const char* value;
        int scale;
        RoundingMode mode;
        const char* expected;
    };
    // The scale counts digits after the point, and a negative scale rounds to its left: 1250 at
    // scale −2 in plain mode is 12.50 hundreds, which becomes 1300. Bankers mode sends a half to
    // the even digit, so 0.125 gives 0.12 and 0.135 gives 0.14.
    const Case cases[] = {
        {"0.005", 2, RoundingMode::plain, "0.01"},
        {"-0.005", 2, RoundingMode::plain, "-0.01"},
        {"0.0049999", 2, RoundingMode::plain, "0"},
        {"2.125", 2, RoundingMode::plain, "2.13"},
        {"0.0034", 2, RoundingMode::plain, "0"},
        {"240000.005", 2, RoundingMode::plain, "240000.01"},
        {"2000.00005", 2, RoundingMode::plain, "2000"},
        {"12.5", 2, RoundingMode::plain, "12.5"},
        {"12.345", 0, RoundingMode::plain, "12"},
        {"1250", -2, RoundingMode::plain, "1300"},
        {"0.125", 2, RoundingMode::bankers, "0.12"},
        {"0.135", 2, RoundingMode::bankers, "0.14"},
        {"1.239", 2, RoundingMode::down, "1.23"},
        {"-1.239", 2, RoundingMode::down, "-1.23"},
        {"1.231", 2, RoundingMode::up, "1.24"},
        {"0.99999", 2, RoundingMode::plain, "1"},
        {"0.00000000000000000000000000000000000000000000001", 2, RoundingMode::plain, "0"},
        {"0.00000000000000000000000000000000000000000000001", 2, RoundingMode::up, "0.01"},
        {"582909.09090909090909090909090909090908", 2, RoundingMode::plain, "582909.09"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(d(c.value).rounded(c.scale, c.mode).toString(), c.expected) << c.value << " to " << c.scale;
    }
}

TEST(DecimalConversions, TakesTheExactValueOfADouble) {
    // The double's exact binary value is taken, so values such as 1.5 and −2 that are exact in
    // binary compare equal to their decimal text.
    EXPECT_EQ(Decimal::fromDouble(1.5), d("1.5"));
    EXPECT_EQ(Decimal::fromDouble(0.0), Decimal{});
    EXPECT_EQ(Decimal::fromDouble(-2.0), d("-2"));
    // 0.1 is not exact in binary: its exact value, rounded to 38 significant digits.
    EXPECT_EQ(Decimal::fromDouble(0.1)->toString(), "0.10000000000000000555111512312578270212");
    EXPECT_EQ(Decimal::fromDouble(1e20), d("100000000000000000000"));
    // Infinity and NaN give no value. The smallest subnormal, far below the 10^-128 that text
    // accepts, still yields one.
    EXPECT_FALSE(Decimal::fromDouble(std::numeric_limits<double>::infinity()).has_value());
    EXPECT_FALSE(Decimal::fromDouble(std::numeric_limits<double>::quiet_NaN()).has_value());
    EXPECT_TRUE(Decimal::fromDouble(std::numeric_limits<double>::denorm_min()).has_value());

    EXPECT_EQ(d("42").toInt64(), 42);
    EXPECT_EQ(d("4200").toInt64(), 4200);
    EXPECT_EQ(d("-7").toInt64(), -7);
    // toInt64 refuses a value with a fractional part or one beyond the int64 range.
    EXPECT_FALSE(d("4.2").toInt64().has_value());
    EXPECT_FALSE(d("100000000000000000000").toInt64().has_value());
    // A full 38-digit mantissa with a positive exponent: refused without overflowing on the way.
    EXPECT_FALSE(d("4444444444444444444444444444444444444440444444441").toInt64().has_value());
    EXPECT_FALSE(d("-9" + std::string(37, '9') + "00000").toInt64().has_value());
    // Both int64 limits convert exactly, and one past the maximum is refused.
    EXPECT_EQ(d("9223372036854775807").toInt64(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(d("-9223372036854775808").toInt64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_FALSE(d("9223372036854775808").toInt64().has_value());
    EXPECT_DOUBLE_EQ(d("6.35").toDouble(), 6.35);
}

}  // namespace
}  // namespace corvane
