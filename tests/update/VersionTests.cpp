/*
 * Tests Version: parse accepts only two or three plain decimal parts, comparison is numeric part
 * by part, text() reproduces the input, and the build's own version string parses.
 */
#include <gtest/gtest.h>

#include "update/Version.hpp"

namespace corvane {
namespace {

TEST(ReleaseNumber, ReadsTwoOrThreeNumericPartsAndNothingElse) {
    struct Row {
        const char* text;
        std::optional<Version> expected;
    };
    // A missing third part becomes 0. Leading zeros, signs, whitespace, prefixes, suffixes and
    // empty parts are rejected. Nine digits is the largest accepted part.
    const Row rows[] = {
        {"1.2.3", Version{1, 2, 3}},
        {"0.1.0", Version{0, 1, 0}},
        {"1.2", Version{1, 2, 0}},
        {"10.20.300", Version{10, 20, 300}},
        {"999999999.0.0", Version{999999999, 0, 0}},
        {"1", std::nullopt},
        {"1.2.3.4", std::nullopt},
        {"1..3", std::nullopt},
        {"1.2.", std::nullopt},
        {".1.2", std::nullopt},
        {"v1.2.3", std::nullopt},
        {"1.2.3-beta", std::nullopt},
        {"1.2.3+build", std::nullopt},
        {" 1.2.3", std::nullopt},
        {"1.2.3\n", std::nullopt},
        {"-1.2.3", std::nullopt},
        {"01.2.3", std::nullopt},
        {"1.02", std::nullopt},
        {"1000000000.0.0", std::nullopt},  // ten digits: refused rather than wrapped
        {"", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Version::parse(row.text), row.expected);
    }
}

TEST(ReleaseNumber, ComparesPartByPartAsNumbers) {
    // Dereferences the parse result, so it is only used with valid input.
    const auto v = [](const char* text) { return *Version::parse(text); };
    // 1.10 beats 1.9, which shows the parts compare as numbers, not as text.
    EXPECT_GT(v("1.10.0"), v("1.9.0"));
    EXPECT_GT(v("1.2.10"), v("1.2.9"));
    EXPECT_GT(v("2.0.0"), v("1.99.99"));
    // "0.1" equals 0.1.0, so 0.1.1 is greater.
    EXPECT_GT(v("0.1.1"), v("0.1"));
    EXPECT_EQ(v("1.2"), v("1.2.0"));
    EXPECT_EQ(v("1.10.0").text(), "1.10.0");
}

TEST(ReleaseNumber, TheBuildsOwnVersionIsAReleaseNumber) {
    const auto parsed = Version::parse(applicationVersionText());
    // The ASSERT stops the test, showing the text, before the parsed value is dereferenced.
    ASSERT_TRUE(parsed.has_value()) << applicationVersionText();
    EXPECT_EQ(applicationVersion(), *parsed);
}

}  // namespace
}  // namespace corvane
