// The two data files behind the statutory legacy: what they accept, what they refuse and with
// which message, and that a decoded value encodes back to text that reads the same.

#include <gtest/gtest.h>

#include <string>

#include "ReferenceDataTestSupport.hpp"
#include "domain/json/Json.hpp"
#include "intestacy/CPIIndexStore.hpp"
#include "intestacy/LegacyInterestRateProvider.hpp"

namespace corvane {
namespace {

using testing::cpiFile;
using testing::day;
using testing::dec;
using testing::ratesFile;

// Decodes under DateRule::fullDate, the rule for these files: dates must be plain YYYY-MM-DD. A
// time part is refused.
CPIIndexStore decodeCPI(std::string_view text) {
    return json::decode<CPIIndexStore>(text, json::DateRule::fullDate);
}

LegacyInterestRateProvider decodeRates(std::string_view text) {
    return json::decode<LegacyInterestRateProvider>(text, json::DateRule::fullDate);
}

// Replaces only the first occurrence. If the pattern is absent, it records a non-fatal failure and
// returns the text unchanged, so a mistyped pattern shows up instead of the good file being tested
// again.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(CPIFileFormat, ReadsEveryFieldExactly) {
    // The extra entry brings the count to four. Its 30-significant-digit value must come back
    // digit for digit. Its note goes into convertedFromBase, and the unknown "note" key is
    // skipped.
    const auto store = decodeCPI(
        cpiFile(7,
                R"({"quarter": "2024-Q2", "value": "144.397389213328753005839917554", "publishedOn": "2024-07-31",
            "convertedFromBase": "converted from the old base", "note": "unknown keys are ignored"})",
                R"({"directionText": "Use the index of the direction", "effectiveFrom": "2030-01-01"})"));

    EXPECT_EQ(store.dataVersion, 7);
    EXPECT_EQ(store.referenceBase, (CPIReferenceBase{"2011-12", dec("100")}));
    ASSERT_EQ(store.entries.size(), 4u);
    EXPECT_EQ(store.entries[0], (CPIIndexEntry{"2005-Q4", dec("83.8"), day(2006, 1, 25), std::nullopt}));
    EXPECT_EQ(store.entries[3], (CPIIndexEntry{"2024-Q2", dec("144.397389213328753005839917554"), day(2024, 7, 31),
                                               "converted from the old base"}));
    ASSERT_EQ(store.substitutions.size(), 1u);
    EXPECT_EQ(store.substitutions[0], (CPISubstitution{"Use the index of the direction", day(2030, 1, 1)}));
}

TEST(CPIFileFormat, DataVersionAbsentOrNullIsZero) {
    const std::string withVersion = cpiFile(3);
    // The removed pattern includes the trailing comma so the remaining JSON stays valid. An absent
    // dataVersion and an explicit null both read as 0.
    EXPECT_EQ(decodeCPI(replaced(withVersion, "\"dataVersion\": 3,", "")).dataVersion, 0);
    EXPECT_EQ(decodeCPI(replaced(withVersion, "\"dataVersion\": 3,", "\"dataVersion\": null,")).dataVersion, 0);
}

// An empty path names the top-level object.
struct BadFileCase {
    const char* name;
    std::string text;
    json::DecodingError::Kind kind;
    const char* path;
    const char* description;  // exact, or nullptr to check only path and kind
};

TEST(CPIFileFormat, RefusesTheWholeFileWithThePathAndMessage) {
    using Kind = json::DecodingError::Kind;
    // Each case alters one spot in a good file. The quoted 137.4 and the date 2024-04-24 belong to
    // 2024-Q1, entries[2]. The quoted 100.0 occurs only in referenceBase.
    const std::string good = cpiFile(1);
    const BadFileCase cases[] = {
        {"value not a number", replaced(good, "\"137.4\"", "\"abc\""), Kind::dataCorrupted, "entries[2].value",
         "Invalid decimal string: 'abc'"},
        {"decimal comma", replaced(good, "\"137.4\"", "\"137,4\""), Kind::dataCorrupted, "entries[2].value",
         "Invalid decimal string: '137,4'"},
        {"empty decimal", replaced(good, "\"137.4\"", "\"\""), Kind::dataCorrupted, "entries[2].value",
         "Invalid decimal string: ''"},
        {"exponent", replaced(good, "\"137.4\"", "\"1.374e2\""), Kind::dataCorrupted, "entries[2].value",
         "Invalid decimal string: '1.374e2'"},
        {"spaces around a decimal", replaced(good, "\"137.4\"", "\" 137.4\""), Kind::dataCorrupted, "entries[2].value",
         "Invalid decimal string: ' 137.4'"},
        {"reference base decimal", replaced(good, "\"100.0\"", "\"one hundred\""), Kind::dataCorrupted,
         "referenceBase.value", "Invalid decimal string: 'one hundred'"},
        {"value as a JSON number", replaced(good, "\"137.4\"", "12.3"), Kind::typeMismatch, "entries[2].value",
         nullptr},
        {"date with a time", replaced(good, "\"2024-04-24\"", "\"2024-04-24T00:00:00Z\""), Kind::dataCorrupted,
         "entries[2].publishedOn", "Expected ISO-8601 full-date, got '2024-04-24T00:00:00Z'"},
        {"day-first date", replaced(good, "\"2024-04-24\"", "\"24/04/2024\""), Kind::dataCorrupted,
         "entries[2].publishedOn", "Expected ISO-8601 full-date, got '24/04/2024'"},
        {"impossible date", replaced(good, "\"2024-04-24\"", "\"2024-02-30\""), Kind::dataCorrupted,
         "entries[2].publishedOn", "Expected ISO-8601 full-date, got '2024-02-30'"},
        {"substitution date", cpiFile(1, "", R"({"directionText": "x", "effectiveFrom": "2030-1-1"})"),
         Kind::dataCorrupted, "substitutions[0].effectiveFrom", "Expected ISO-8601 full-date, got '2030-1-1'"},
        {"missing substitutions", replaced(good, ", \"substitutions\": []", ""), Kind::keyNotFound, "",
         "No value associated with key \"substitutions\"."},
        {"missing publishedOn", replaced(good, ", \"publishedOn\": \"2024-04-24\"", ""), Kind::keyNotFound,
         "entries[2]", "No value associated with key \"publishedOn\"."},
        {"dataVersion not an integer", replaced(good, "\"dataVersion\": 1", "\"dataVersion\": 1.5"),
         Kind::dataCorrupted, "dataVersion", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            decodeCPI(c.text);
            ADD_FAILURE() << "decoded";
        } catch (const json::DecodingError& e) {
            EXPECT_EQ(e.kind(), c.kind) << e.what();
            EXPECT_EQ(e.codingPath(), c.path) << e.what();
            if (c.description != nullptr) {
                EXPECT_EQ(e.description(), c.description);
            }
        }
    }
}

TEST(CPIFileFormat, RefusesTextThatIsNotJSON) {
    // Empty text, an unclosed object, a top-level array, a broken array and a bare null all fail
    // to decode.
    for (const char* text : {"", "{", "[]", "{\"entries\": [}", "null"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(decodeCPI(text), json::DecodingError);
    }
}

TEST(CPIFileFormat, EncodedStoreReadsBackUnderTheFileRules) {
    // 138.80 is written back as "138.8", in a string. The encoder writes compact JSON with no
    // spaces, and decoding that text must give back an equal store.
    const auto store = decodeCPI(cpiFile(
        2, R"({"quarter": "2024-Q2", "value": "138.80", "publishedOn": "2024-07-31", "convertedFromBase": "note"})",
        R"({"directionText": "direction", "effectiveFrom": "2030-01-01"})"));
    const std::string text = json::encode(store);
    EXPECT_NE(text.find(R"("value":"138.8")"), std::string::npos) << text;  // plain decimal text, in a string
    EXPECT_NE(text.find(R"("publishedOn":"2024-07-31")"), std::string::npos) << text;
    EXPECT_EQ(decodeCPI(text), store);
}

TEST(CPIFileFormat, EntriesEncodeWithTheirOwnKeys) {
    const CPIIndexEntry entry{"2024-Q1", dec("137.40"), day(2024, 4, 24), std::nullopt};
    // Keys come out in a fixed order. An entry with no convertedFromBase has no key for it at all,
    // and 100.0 is written as "100".
    EXPECT_EQ(json::encode(entry), R"({"quarter":"2024-Q1","value":"137.4","publishedOn":"2024-04-24"})");
    EXPECT_EQ(json::encode(CPIReferenceBase{"2011-12", dec("100.0")}), R"({"quarter":"2011-12","value":"100"})");
    EXPECT_EQ(json::encode(CPISubstitution{"d", day(2030, 1, 1)}),
              R"({"directionText":"d","effectiveFrom":"2030-01-01"})");
}

TEST(RateFileFormat, ReadsEveryFieldExactly) {
    // Unknown keys such as "comment" are skipped.
    const auto provider = decodeRates(R"({"dataVersion": 4, "entries": [
        {"year": 2024, "cashRatePctBeforeJan1": "4.35", "rbaPublicationDate": "2023-11-07", "interestRatePct": "6.35",
         "comment": "ignored"}]})");
    EXPECT_EQ(provider.dataVersion, 4);
    ASSERT_EQ(provider.entries.size(), 1u);
    const auto& entry = provider.entries[0];
    // Decimal::of(635, -2) is 635 × 10⁻² = 6.35, and the parsed string must equal it and print
    // back as "6.35".
    EXPECT_EQ(entry, (RBACashRateEntry{2024, dec("4.35"), day(2023, 11, 7), Decimal::of(635, -2)}));
    EXPECT_EQ(entry.interestRatePct.toString(), "6.35");
    // cashRatePct returns a reference to the stored cashRatePctBeforeJan1, not a copy.
    EXPECT_EQ(&entry.cashRatePct(), &entry.cashRatePctBeforeJan1);
}

TEST(RateFileFormat, RefusesTheWholeFileWithThePathAndMessage) {
    using Kind = json::DecodingError::Kind;
    // The good file holds 2023 at index 0 and 2024 at index 1. The first "6.35" and "4.35" belong
    // to entries[0], and "year": 2024 belongs to entries[1].
    const std::string good = ratesFile(1, {2023, 2024});
    const BadFileCase cases[] = {
        {"interest rate as a JSON number", replaced(good, "\"6.35\"", "6.35"), Kind::typeMismatch,
         "entries[0].interestRatePct", nullptr},
        {"bad cash rate", replaced(good, "\"4.35\"", "\"4.35%\""), Kind::dataCorrupted,
         "entries[0].cashRatePctBeforeJan1", "Invalid decimal string: '4.35%'"},
        {"bad publication date", replaced(good, "\"2023-11-07\"", "\"7 Nov 2023\""), Kind::dataCorrupted,
         "entries[0].rbaPublicationDate", "Expected ISO-8601 full-date, got '7 Nov 2023'"},
        {"year as a string", replaced(good, "\"year\": 2024", "\"year\": \"2024\""), Kind::typeMismatch,
         "entries[1].year", nullptr},
        {"year too large for an integer", replaced(good, "\"year\": 2024", "\"year\": 99999999999"),
         Kind::dataCorrupted, "entries[1].year", nullptr},
        {"missing interest rate", replaced(good, ", \"interestRatePct\": \"6.35\"", ""), Kind::keyNotFound,
         "entries[0]", "No value associated with key \"interestRatePct\"."},
        {"missing entries", "{\"dataVersion\": 1}", Kind::keyNotFound, "", "No value associated with key \"entries\"."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            decodeRates(c.text);
            ADD_FAILURE() << "decoded";
        } catch (const json::DecodingError& e) {
            EXPECT_EQ(e.kind(), c.kind) << e.what();
            EXPECT_EQ(e.codingPath(), c.path) << e.what();
            if (c.description != nullptr) {
                EXPECT_EQ(e.description(), c.description);
            }
        }
    }
}

TEST(RateFileFormat, EncodedTableReadsBack) {
    // Version 0 survives the round trip. The interest rate is still encoded as a string.
    const auto provider = decodeRates(ratesFile(0, {2023, 2024}));
    EXPECT_EQ(provider.dataVersion, 0);
    const std::string text = json::encode(provider);
    EXPECT_NE(text.find(R"("interestRatePct":"6.35")"), std::string::npos) << text;
    EXPECT_EQ(decodeRates(text), provider);
}

}  // namespace
}  // namespace corvane
