/*
 * Tests for money values, JSON coding and dates. Money must decode from plain decimal strings
 * only, compare and hash by value whatever its scale, and format as Australian dollars. Decoding
 * errors must report a kind, a message and the path of the failing value. The writer must escape
 * every control character. Numbers and dates must round-trip exactly, within the calendar limits
 * the written form can hold. Schedule and quote documents must read back equal to what was
 * encoded.
 */
#include <gtest/gtest.h>

#include "domain/Money.hpp"
#include "domain/Quote.hpp"
#include "domain/Schedules.hpp"
#include "domain/json/Json.hpp"

namespace corvane {
namespace {

// Every caller passes text that parses, so the optional from Decimal::parse is dereferenced
// directly.
Money money(std::string_view text) {
    return Money{*Decimal::parse(text)};
}

// Returns "(decoded)" when decoding succeeds, so an accepted input fails the message comparison
// without aborting the loop over the other inputs.
std::string decodingMessage(std::string_view jsonText) {
    try {
        json::decode<Money>(jsonText);
    } catch (const json::DecodingError& error) {
        return error.description();
    }
    return "(decoded)";
}

TEST(MoneyJson, DecodesOnlyPlainDecimalStringsAndNamesTheOffendingText) {
    // Trailing zeros are dropped: "1234.50" equals 1234.5 and is encoded back as "1234.5", not as
    // the text it was read from.
    EXPECT_EQ(json::decode<Money>(R"("1234.50")"), money("1234.5"));
    EXPECT_EQ(json::encode(json::decode<Money>(R"("1234.50")")), R"("1234.5")");
    EXPECT_EQ(json::decode<Money>(R"("-0.01")"), money("-0.01"));
    EXPECT_EQ(json::encode(money("0")), R"("0")");
    EXPECT_EQ(json::encode(money("-12.5")), R"("-12.5")");

    // The refused forms are a leading plus, a bare trailing or leading point, a thousands
    // separator, an exponent, surrounding spaces, an empty string, a doubled sign and non-ASCII
    // digits.
    const char* refused[] = {"+5", "5.", ".5", "1,000", "1e3", " 5", "", "5 ", "--1", "١٢"};
    for (const char* text : refused) {
        std::string document = "\"";
        document.append(text).append("\"");
        // The message quotes the raw text that was inside the JSON string, and the streamed text
        // labels which case failed.
        EXPECT_EQ(decodingMessage(document), "Money: '" + std::string(text) + "' is not a valid decimal") << text;
    }
}

// A JSON number where a string is due is reported as a type mismatch, not as corrupted data like
// the refused strings above.
TEST(MoneyJson, ANumberInPlaceOfTheStringIsATypeMismatch) {
    try {
        json::decode<Money>("12.5");
        FAIL() << "decoded a number";
    } catch (const json::DecodingError& error) {
        EXPECT_EQ(error.kind(), json::DecodingError::Kind::typeMismatch);
        EXPECT_EQ(error.description(), "Expected a string but found a number instead.");
    }
}

// Decimal arithmetic is exact, so 0.1 + 0.2 is exactly 0.3, unlike binary floating point. Equality
// and hashing ignore scale, so 1.5 and 1.50 agree on both.
TEST(Money, ArithmeticIsExactAndEqualAmountsHashAlike) {
    EXPECT_EQ(money("0.10") * 3, money("0.30"));
    // Multiplying by a Decimal keeps every digit: 123.456 is not rounded to cents.
    EXPECT_EQ(money("1234.56") * *Decimal::parse("0.10"), money("123.456"));
    EXPECT_EQ(money("0.1") + money("0.2"), money("0.3"));
    EXPECT_EQ(money("1.5"), money("1.50"));
    EXPECT_EQ(std::hash<Money>{}(money("1.5")), std::hash<Money>{}(money("1.50")));
}

// Formatting always shows two decimals with comma grouping, and puts the minus sign before the
// dollar sign.
TEST(Money, FormatsAsAustralianDollars) {
    EXPECT_EQ(money("1234567.89").formattedAUD(), "$1,234,567.89");
    EXPECT_EQ(money("0").formattedAUD(), "$0.00");
    EXPECT_EQ(money("12.5").formattedAUD(), "$12.50");
    EXPECT_EQ(money("-1234.5").formattedAUD(), "-$1,234.50");
    // The half cent rounds up, so 2.005 shows as $2.01.
    EXPECT_EQ(money("2.005").formattedAUD(), "$2.01");
}

// A decoding failure names the JSON path of the failing value.
TEST(JsonDecoding, ErrorsCarryThePathOfTheFailingValue) {
    // A null message means only the kind is checked, as for the truncated document, whose message
    // text is not pinned down.
    struct Case {
        const char* document;
        json::DecodingError::Kind kind;
        const char* message;
    };
    // what() prefixes the failing key's path, as in "marginalRatePerUnit: ". A missing key is
    // reported on the enclosing top-level object, so its message has no prefix.
    const Case cases[] = {
        {R"({"lowerBound": "0", "baseFee": "1", "marginalRatePerUnit": "x"})", json::DecodingError::Kind::dataCorrupted,
         "marginalRatePerUnit: Money: 'x' is not a valid decimal"},
        {R"({"lowerBound": "0", "baseFee": "1"})", json::DecodingError::Kind::keyNotFound,
         "No value associated with key \"marginalRatePerUnit\"."},
        {R"({"lowerBound": null, "baseFee": "1", "marginalRatePerUnit": "1"})",
         json::DecodingError::Kind::valueNotFound, "lowerBound: Expected a value but found null instead."},
        {R"(["not an object"])", json::DecodingError::Kind::typeMismatch,
         "Expected an object but found an array instead."},
        {R"({"lowerBound": "0", )", json::DecodingError::Kind::dataCorrupted, nullptr},
    };
    for (const auto& c : cases) {
        try {
            json::decode<ProgressiveBracket>(c.document);
            // ADD_FAILURE rather than FAIL, so a case that decodes does not stop the remaining
            // cases from running.
            ADD_FAILURE() << "decoded " << c.document;
        } catch (const json::DecodingError& error) {
            EXPECT_EQ(error.kind(), c.kind) << c.document;
            if (c.message != nullptr) {
                EXPECT_EQ(std::string(error.what()), c.message) << c.document;
            }
        }
    }
}

// The second bracket has an unparseable fee, so the path must join keys with dots and give
// zero-based array positions in brackets.
TEST(JsonDecoding, NestedPathsNameKeysAndPositions) {
    const char* schedule = R"({"id": "x", "jurisdiction": "NSW", "title": "t", "sourceCitation": "c",
        "sourceUrl": "https://example.org/a", "effectiveFrom": "2025-07-01", "gstExempt": true,
        "upperBoundsInclusive": false,
        "brackets": [{"lowerBound": "0", "fee": "1"}, {"lowerBound": "10", "fee": "1,0"}]})";
    try {
        // effectiveFrom is a full date, which is the form DateRule::fullDate demands.
        json::decode<SteppedSchedule>(schedule, json::DateRule::fullDate);
        FAIL();
    } catch (const json::DecodingError& error) {
        // codingPath carries the path apart from description, which holds only the value's own
        // message.
        EXPECT_EQ(error.codingPath(), "brackets[1].fee");
        EXPECT_EQ(error.description(), "Money: '1,0' is not a valid decimal");
    }
}

// An absent optional and an explicit null decode alike, and the unknown "note" key is skipped
// along with its nested array and object.
TEST(JsonDecoding, OptionalFieldsMayBeMissingOrNullAndUnknownKeysAreIgnored) {
    const auto missing = json::decode<ProgressiveBracket>(
        R"({"lowerBound": "0", "baseFee": "1", "marginalRatePerUnit": "2", "note": [1, {"x": null}]})");
    const auto null = json::decode<ProgressiveBracket>(
        R"({"lowerBound": "0", "upperBound": null, "baseFee": "1", "marginalRatePerUnit": "2"})");
    EXPECT_FALSE(missing.upperBound.has_value());
    EXPECT_EQ(missing, null);
    // Encoding omits an absent optional instead of writing null, and the compact form has no
    // spaces.
    EXPECT_EQ(json::encode(null), R"({"lowerBound":"0","baseFee":"1","marginalRatePerUnit":"2"})");
}

// A hundred thousand nested arrays must be refused with a message naming the 200-level limit,
// while exactly 200 levels still parse.
TEST(JsonDecoding, RefusesDeepNestingWithoutRecursingIntoIt) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    try {
        json::Document::parse(deep);
        FAIL();
    } catch (const json::DecodingError& error) {
        EXPECT_NE(std::string(error.what()).find("200 levels"), std::string::npos) << error.what();
    }
    EXPECT_NO_THROW(json::Document::parse(std::string(200, '[') + std::string(200, ']')));
}

// Every string the writer puts out, keys included, is valid JSON whatever it holds: no raw
// control character may reach a JSON line or a terminal.
TEST(JsonWriter, EscapesEveryControlCharacterInKeysAndValues) {
    std::string every;
    // Covers every control character from 1 to 0x1f; a NUL is left out of the string.
    for (int c = 1; c < 0x20; ++c) every += static_cast<char>(c);
    every += "\"\\ plain text long enough for a vectorised scan \x1a\x1b\x1f end";
    // Both the compact and the pretty writer must escape alike.
    for (const bool pretty : {false, true}) {
        json::Writer w(pretty);
        w.beginObject();
        w.field(every, every);
        // The key and the value are terminal escape sequences, which must never reach output raw.
        w.field("\x1b[2J", std::string("\x1b]0;title\x07"));
        w.endObject();
        const std::string out = w.take();
        for (const char c : out) {
            // Pretty mode's own line breaks are layout, not string content.
            if (pretty && c == '\n') continue;
            EXPECT_GE(static_cast<unsigned char>(c), 0x20) << out;
        }
        EXPECT_NE(out.find(R"(\u001b[2J)"), std::string::npos) << out;
        EXPECT_NE(out.find(R"(\b\t\n\u000b\f\r)"), std::string::npos) << out;
        // It reads back as what was written.
        const json::Document doc = json::Document::parse(out);
        ASSERT_EQ(doc.root().size, 2u);
        EXPECT_EQ(doc.root().members[0].key, every);
        // textView yields the unescaped text, so a match proves the escapes decode back to the
        // original bytes.
        EXPECT_EQ(doc.root().members[0].value.textView(), every);
        EXPECT_EQ(doc.root().members[1].value.textView(), "\x1b]0;title\x07");
    }
}

// Decimals are read from the number's own text, never through a double.
TEST(JsonNumbers, ExactDecimalsAreReadAndWrittenAsTheirOwnText) {
    EXPECT_EQ(json::decode<Decimal>("4.35"), *Decimal::parse("4.35"));
    EXPECT_EQ(json::encode(*Decimal::parse("4.35")), "4.35");
    // Exponent forms are normalised: 1.5e2 reads as 150 and -2E-3 as -0.002.
    EXPECT_EQ(json::decode<Decimal>("1.5e2"), Decimal::fromInteger(150));
    EXPECT_EQ(json::decode<Decimal>("-2E-3"), *Decimal::parse("-0.002"));
    // Twenty-three decimal places survive both ways, far beyond what a double holds.
    EXPECT_EQ(json::encode(json::decode<Decimal>("0.30000000000000000000001")), "0.30000000000000000000001");
    EXPECT_EQ(json::decode<std::int64_t>("42"), 42);
    // An integer field accepts 4.0 because its value is whole, but refuses 4.5 and the string "4".
    EXPECT_EQ(json::decode<std::int64_t>("4.0"), 4);
    EXPECT_THROW(json::decode<std::int64_t>("4.5"), json::DecodingError);
    EXPECT_THROW(json::decode<std::int64_t>("\"4\""), json::DecodingError);
}

TEST(JsonDates, WritesUTCWithMillisecondsOnlyWhenNeededAndReadsOffsetsAndFullDates) {
    EXPECT_EQ(json::encode(instantFromUTCDate(2025, 3, 1)), R"("2025-03-01T00:00:00Z")");
    // Milliseconds are written as three digits, .500, and only when the instant has any.
    EXPECT_EQ(json::encode(instantFromUTCDate(2025, 3, 1) + std::chrono::milliseconds(1500)),
              R"("2025-03-01T00:00:01.500Z")");
    // The +11:00 offset is subtracted: 10:30 on 1 March at that offset is 23:30 UTC on 28
    // February.
    EXPECT_EQ(json::decode<Instant>(R"("2025-03-01T10:30:00+11:00")"),
              instantFromUTCDate(2025, 2, 28) + std::chrono::hours(23) + std::chrono::minutes(30));
    EXPECT_EQ(json::decode<Instant>(R"("2025-03-01")"), instantFromUTCDate(2025, 3, 1));
    // Digits beyond milliseconds are cut, not rounded: .1239 reads as 123 ms.
    EXPECT_EQ(json::decode<Instant>(R"("2025-03-01T00:00:00.1239Z")"),
              instantFromUTCDate(2025, 3, 1) + std::chrono::milliseconds(123));
    // The ends of the written form's calendar hold, and an offset may not carry past them: what
    // is read must be written back readably.
    for (const char* edge : {"9999-12-31T23:59:59.999Z", "0000-01-01T00:00:00Z", "9999-12-31T23:59:59+01:00"}) {
        // Each edge must parse and survive a format-then-parse round trip unchanged.
        const auto instant = parseISO8601(edge);
        ASSERT_TRUE(instant.has_value()) << edge;
        EXPECT_EQ(parseISO8601(formatISO8601(*instant)), instant) << edge;
    }
    // Refused are an impossible day, hour 24, a time with no offset, unpadded fields and a word.
    // Also refused are two offsets that move the instant past year 9999 or before year 0000.
    for (const char* bad : {R"("2025-02-30")", R"("2025-03-01T24:00:00Z")", R"("2025-03-01T10:30:00")", R"("2025-3-1")",
                            R"("yesterday")", R"("9999-12-31T23:59:59-23:59")", R"("0000-01-01T00:00:00+00:01")"}) {
        EXPECT_THROW(json::decode<Instant>(bad), json::DecodingError) << bad;
    }
    // The data files' rule: a full date only, with the exact message.
    try {
        // The full-date rule refuses a date-time even when it is otherwise valid.
        json::decode<Instant>(R"("2025-07-01T00:00:00Z")", json::DateRule::fullDate);
        FAIL();
    } catch (const json::DecodingError& error) {
        EXPECT_EQ(error.description(), "Expected ISO-8601 full-date, got '2025-07-01T00:00:00Z'");
    }
}

TEST(ScheduleJson, BracketsWithoutUpperBoundAndStrictKeys) {
    const std::string base = R"("id": "p", "jurisdiction": "NSW", "title": "t", "sourceCitation": "c",
        "sourceUrl": "https://example.org/s", "effectiveFrom": "2025-07-01", "unitSize": "1000",
        "brackets": [{"lowerBound": "0", "baseFee": "1", "marginalRatePerUnit": "2"}])";
    // The base lacks upperBoundsInclusive, so decoding fails on the missing key.
    EXPECT_THROW(json::decode<ProgressiveSchedule>("{" + base + "}", json::DateRule::fullDate), json::DecodingError);
    const auto schedule = json::decode<ProgressiveSchedule>(
        "{" + base + R"(, "upperBoundsInclusive": true, "extra": 1})", json::DateRule::fullDate);
    EXPECT_EQ(schedule.brackets.size(), 1u);
    // The encoded form reads back under the default date rule, which accepts what encode writes.
    EXPECT_EQ(json::decode<ProgressiveSchedule>(json::encode(schedule)), schedule);
    // Jurisdiction codes are case-sensitive.
    EXPECT_THROW(json::decode<Jurisdiction>(R"("nsw")"), json::DecodingError);
    EXPECT_EQ(json::decode<Jurisdiction>(R"("NSW")"), Jurisdiction::nsw);
}

TEST(QuoteJson, RoundTripsAndCalculatedAtTakesPartInEquality) {
    Quote quote;
    quote.input =
        EstateInput{money("1000"), std::string("M-1"), true, instantFromUTCDate(2025, 9, 1), Jurisdiction::nsw};
    quote.professionalFee = money("573.33");
    quote.total = money("573.33");
    quote.citations.professionalSchedule = {"p", "t", "c", "https://example.org/p", instantFromUTCDate(2015, 7, 1)};
    quote.citations.filingSchedule = {"f", "t", "c", "https://example.org/f", instantFromUTCDate(2025, 7, 1)};
    quote.calculatedAt = instantFromUTCDate(2025, 9, 1) + std::chrono::milliseconds(250);
    EXPECT_EQ(json::decode<Quote>(json::encode(quote, true)), quote);
    Quote later = quote;
    // One second's difference in calculatedAt must change both equality and, for these values, the
    // hash.
    later.calculatedAt += std::chrono::seconds(1);
    EXPECT_NE(later, quote);
    EXPECT_NE(std::hash<Quote>{}(later), std::hash<Quote>{}(quote));
}

}  // namespace
}  // namespace corvane
