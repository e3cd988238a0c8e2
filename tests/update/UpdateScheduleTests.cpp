/*
 * Tests the once-a-day rule for automatic update checks. One overload of isAutomaticCheckDue takes
 * the last check time, the current time and the on/off switch directly. The other overloads, like
 * the other UpdateSchedule calls, read and write these values through a PreferenceStore backed by
 * a JSON file. The tests cover persistence across stores, keeping unrelated settings, and treating
 * wrongly typed values or an unparsable file as unset.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "data/FileIO.hpp"
#include "support/TestSupport.hpp"
#include "update/UpdateSchedule.hpp"

namespace corvane {
namespace {

using namespace std::chrono_literals;
using testing::ScopedEnvironmentVariable;
using testing::TemporaryFolder;

// A fixed UTC reference time, so every row and offset below is independent of the real clock.
const Instant noon = instantFromUTCDate(2026, 3, 2) + 12h;

TEST(AutomaticUpdateCheck, IsDueAtMostOnceADayAndNeverWhenTurnedOff) {
    struct Row {
        const char* name;
        std::optional<Instant> lastCheck;
        bool enabled;
        bool due;
    };
    // The rows pin the boundary: exactly 24h earlier is due, while 23h59m earlier is not. A
    // recorded time one hour ahead of now is not due, but one two days ahead is.
    const Row rows[] = {
        {"never checked", std::nullopt, true, true},
        {"never checked, turned off", std::nullopt, false, false},
        {"a minute short of a day", noon - 24h + 1min, true, false},
        {"a day ago", noon - 24h, true, true},
        {"a week ago, turned off", noon - 168h, false, false},
        {"an hour ahead (clock set back)", noon + 1h, true, false},
        {"two days ahead", noon + 48h, true, true},
    };
    for (const Row& row : rows) {
        // SCOPED_TRACE labels any failure with the row name.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(UpdateSchedule::isAutomaticCheckDue(row.lastCheck, noon, row.enabled), row.due);
    }
}

TEST(AutomaticUpdateCheck, SwitchAndTimeLiveInThePreferenceFileBesideOtherSettings) {
    TemporaryFolder home;
    // Redirecting the config root makes standard() resolve inside the temporary folder; the ASSERT
    // stops the test before any write if it does not.
    ScopedEnvironmentVariable config("XDG_CONFIG_HOME", home.path().string());
    const PreferenceStore store = PreferenceStore::standard();
    ASSERT_EQ(store.file(), home.path() / "CorvaneCalculator" / "preferences.json");

    // Nothing stored yet: on, and due.
    EXPECT_TRUE(UpdateSchedule::automaticChecksEnabled(store));
    EXPECT_EQ(UpdateSchedule::lastCheck(store), std::nullopt);
    EXPECT_TRUE(UpdateSchedule::isAutomaticCheckDue(store, noon));

    // An unrelated key is stored first so the reread below can show that the schedule writes keep
    // it.
    store.setInstant("au.com.corvane.calculator.dataLastRefreshAt", noon - 1h);
    UpdateSchedule::recordCheck(store, noon);
    UpdateSchedule::setAutomaticChecksEnabled(store, false);

    // A fresh store on the same file reads back both, and the other setting is kept.
    const PreferenceStore reread = PreferenceStore::standard();
    EXPECT_FALSE(UpdateSchedule::automaticChecksEnabled(reread));
    EXPECT_EQ(UpdateSchedule::lastCheck(reread), noon);
    EXPECT_EQ(reread.instant("au.com.corvane.calculator.dataLastRefreshAt"), noon - 1h);
    // When turned off, the check is not due even 48h after the last check.
    EXPECT_FALSE(UpdateSchedule::isAutomaticCheckDue(reread, noon + 48h));
    // The raw text fixes the exact key names and the UTC timestamp format.
    const std::string text = readWholeFile(store.file());
    EXPECT_NE(text.find(R"("au.com.corvane.calculator.automaticUpdateCheck": false)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("au.com.corvane.calculator.lastUpdateCheckAt": "2026-03-02T12:00:00Z")"), std::string::npos)
        << text;

    // Turning the switch back on keeps the recorded time, so the 24h boundary still applies.
    UpdateSchedule::setAutomaticChecksEnabled(store, true);
    EXPECT_FALSE(UpdateSchedule::isAutomaticCheckDue(store, noon + 23h));
    EXPECT_TRUE(UpdateSchedule::isAutomaticCheckDue(store, noon + 24h));
}

TEST(AutomaticUpdateCheck, ForeignStoredValuesCountAsUnset) {
    TemporaryFolder home;
    // Values of the wrong JSON type: a string where a boolean is expected and a number where a
    // timestamp is expected.
    home.write("preferences.json", R"({"au.com.corvane.calculator.automaticUpdateCheck": "no",
        "au.com.corvane.calculator.lastUpdateCheckAt": 1767225600})");
    const PreferenceStore store(home.path() / "preferences.json");
    EXPECT_TRUE(UpdateSchedule::automaticChecksEnabled(store));
    EXPECT_EQ(UpdateSchedule::lastCheck(store), std::nullopt);
    EXPECT_TRUE(UpdateSchedule::isAutomaticCheckDue(store, noon));

    // An unparsable file also reads as unset, and writing the switch over it still works.
    home.write("preferences.json", "not json");
    EXPECT_TRUE(UpdateSchedule::automaticChecksEnabled(store));
    UpdateSchedule::setAutomaticChecksEnabled(store, false);
    EXPECT_FALSE(UpdateSchedule::automaticChecksEnabled(store));
}

}  // namespace
}  // namespace corvane
