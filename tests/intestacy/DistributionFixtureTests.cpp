// Whole matters on disk: each folder under fixtures/intestacy holds a survivors.json and the
// expected.json of what the validator and the engine make of it, on the shipped reference data,
// with the clock at 30 June 2025 and the calendar of Sydney. A mismatch prints the actual JSON.
// CORVANE_UPDATE_FIXTURES=1 rewrites the expected files (review the diff before committing).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "IntestacyTestSupport.hpp"
#include "data/DataBundle.hpp"
#include "data/FileIO.hpp"
#include "intestacy/IntestacyDataPack.hpp"
#include "intestacy/IntestacyEngine.hpp"
#include "intestacy/SurvivorsValidator.hpp"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using namespace testing;

const fs::path fixturesDir = fs::path(CORVANE_TEST_FIXTURES_DIR) / "intestacy";

std::vector<std::string> fixtureNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fixturesDir)) {
        if (entry.is_directory()) names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// What the validator and the engine make of one matter.
struct Outcome {
    std::vector<ValidationError> validationErrors;
    std::optional<DistributionResult> result;

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

Outcome outcomeOf(const Survivors& survivors, const IntestacyDataPack& data) {
    const Instant now = at("2025-06-30T00:00:00Z");
    Outcome out{SurvivorsValidator{}.validate(survivors, now), std::nullopt};
    if (out.validationErrors.empty()) {
        out.result = IntestacyEngine{}.distribute(survivors, data, now, now, TimeZone::sydney());
    }
    return out;
}

// {"validationErrors": [...]} or {"result": <DistributionResult>}.
std::string toJSON(const Outcome& outcome) {
    json::Writer w(true);
    w.beginObject();
    if (outcome.result) {
        w.field("result", *outcome.result);
    } else {
        w.field("validationErrors", outcome.validationErrors);
    }
    w.endObject();
    return w.take() + "\n";
}

Outcome readOutcome(const std::string& text) {
    const json::Document document = json::Document::parse(text);
    const auto o = json::Node(document.root(), nullptr, json::DateRule::iso8601).object();
    Outcome out;
    if (o.has("result")) {
        out.result = o.field<DistributionResult>("result");
    } else {
        out.validationErrors = o.field<std::vector<ValidationError>>("validationErrors");
    }
    return out;
}

class DistributionFixture : public ::testing::TestWithParam<std::string> {};

TEST_P(DistributionFixture, MatchesItsExpectedOutcome) {
    static const IntestacyDataPack data = IntestacyDataPack::bundled(DataBundle(CORVANE_TEST_BUNDLE_DIR));
    const fs::path dir = fixturesDir / GetParam();
    const Survivors survivors = json::decode<Survivors>(readWholeFile(dir / "survivors.json"));
    const Outcome actual = outcomeOf(survivors, data);

    const fs::path expectedFile = dir / "expected.json";
    if (std::getenv("CORVANE_UPDATE_FIXTURES") != nullptr) writeFileAtomically(expectedFile, toJSON(actual));
    ASSERT_TRUE(fs::exists(expectedFile)) << "no expected.json; actual:\n" << toJSON(actual);
    EXPECT_EQ(readOutcome(readWholeFile(expectedFile)), actual) << "actual:\n" << toJSON(actual);
}

INSTANTIATE_TEST_SUITE_P(Intestacy, DistributionFixture, ::testing::ValuesIn(fixtureNames()), [](const auto& row) {
    std::string name = row.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

}  // namespace
}  // namespace corvane
