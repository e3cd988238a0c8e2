// "Check for Updates…" and the automatic check, against a feed served on 127.0.0.1.
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "refresh/TestServer.hpp"
#include "support/TestSupport.hpp"
#include "ui/UpdateChecker.hpp"
#include "update/UpdateCheck.hpp"
#include "update/UpdateSchedule.hpp"

using corvane::PreferenceStore;
using corvane::testing::ScopedEnvironmentVariable;
using corvane::testing::TemporaryFolder;
using corvane::testing::TestServer;
using corvane::ui::UpdateChecker;
namespace UpdateSchedule = corvane::UpdateSchedule;

namespace {

const std::string current(corvane::applicationVersionText());

std::string feed(const std::string& version) {
    return R"({"version": ")" + version + R"(", "url": "https://corvane.example/download", "notes": "Faster PDFs."})";
}

// A checker with a preference file of its own, reading the feed at `feedUrl`.
struct Fixture {
    TemporaryFolder folder;
    ScopedEnvironmentVariable feedVariable;
    UpdateChecker checker;
    QSignalSpy finished{&checker, &UpdateChecker::finished};

    explicit Fixture(const std::string& feedUrl) : feedVariable("CORVANE_UPDATE_FEED", feedUrl) {
        checker.setPreferenceFile(QString::fromStdString((folder.path() / "preferences.json").string()));
    }
    PreferenceStore store() const { return PreferenceStore(folder.path() / "preferences.json"); }
};

}  // namespace

class UpdateCheckerTests : public QObject {
    Q_OBJECT

private slots:
    void requestedCheckSaysWhatItFound_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<UpdateChecker::Status>("status");
        QTest::addColumn<QString>("messageStart");
        QTest::newRow("newer") << "newer" << UpdateChecker::Status::UpdateAvailable << "Version 99.0.0 is available";
        QTest::newRow("same") << "same" << UpdateChecker::Status::UpToDate << "Corvane Calculator is up to date";
        QTest::newRow("older") << "older" << UpdateChecker::Status::UpToDate << "Corvane Calculator is up to date";
        QTest::newRow("malformed") << "malformed" << UpdateChecker::Status::CouldNotCheck
                                   << "Couldn't check for updates";
        QTest::newRow("oversize") << "oversize" << UpdateChecker::Status::CouldNotCheck << "Couldn't check for updates";
        QTest::newRow("unreachable") << "unreachable" << UpdateChecker::Status::CouldNotCheck
                                     << "Couldn't check for updates";
    }
    void requestedCheckSaysWhatItFound() {
        QFETCH(QString, answer);
        QFETCH(UpdateChecker::Status, status);
        QFETCH(QString, messageStart);

        std::string url;
        std::unique_ptr<TestServer> server;
        if (answer == "unreachable") {
            TestServer gone;  // a port that was just free: nothing listens there any more
            url = gone.url("/feed.json");
        } else {
            server = std::make_unique<TestServer>();
            url = server->url("/feed.json");
            if (answer == "newer") server->serve("/feed.json", 200, feed("99.0.0"));
            if (answer == "same") server->serve("/feed.json", 200, feed(current));
            if (answer == "older") server->serve("/feed.json", 200, feed("0.0.1"));
            if (answer == "malformed") server->serve("/feed.json", 200, R"({"version": "one point two"})");
            if (answer == "oversize") server->serve("/feed.json", 200, std::string(64 * 1024 + 1, ' '));
        }

        Fixture f(url);
        f.checker.checkNow();
        QVERIFY(f.checker.checking());
        QVERIFY(f.checker.message().startsWith("Checking"));
        QTRY_COMPARE_WITH_TIMEOUT(f.finished.count(), 1, 20000);
        QCOMPARE(f.finished.first().first().toBool(), true);
        QCOMPARE(f.checker.status(), status);
        QVERIFY2(f.checker.message().startsWith(messageStart), qPrintable(f.checker.message()));
        if (status == UpdateChecker::Status::UpdateAvailable) {
            QCOMPARE(f.checker.releasePage(), QUrl("https://corvane.example/download"));
            QCOMPARE(f.checker.notes(), "Faster PDFs.");
        } else {
            QVERIFY(f.checker.releasePage().isEmpty());
        }
        QVERIFY(UpdateSchedule::lastCheck(f.store()).has_value());
    }

    void automaticCheckRunsOnceADayAndSpeaksOnlyOfAnUpdate() {
        TestServer server;
        server.serve("/feed.json", 200, feed(current));
        Fixture f(server.url("/feed.json"));

        f.checker.checkIfDue();  // never checked: due; up to date: quiet
        QTRY_VERIFY_WITH_TIMEOUT(UpdateSchedule::lastCheck(f.store()).has_value(), 20000);
        QCOMPARE(server.hits("/feed.json"), 1);
        QTest::qWait(100);
        QCOMPARE(f.finished.count(), 0);
        QCOMPARE(f.checker.status(), UpdateChecker::Status::Idle);

        server.serve("/feed.json", 200, feed("99.0.0"));
        f.checker.checkIfDue();  // checked a moment ago: not due
        QTest::qWait(300);
        QCOMPARE(server.hits("/feed.json"), 1);

        UpdateSchedule::recordCheck(f.store(), UpdateSchedule::lastCheck(f.store()).value() - std::chrono::hours(25));
        f.checker.checkIfDue();
        QTRY_COMPARE_WITH_TIMEOUT(f.finished.count(), 1, 20000);
        QCOMPARE(f.finished.first().first().toBool(), false);
        QCOMPARE(f.checker.status(), UpdateChecker::Status::UpdateAvailable);
    }

    void automaticChecksCanBeSwitchedOff() {
        TestServer server;
        server.serve("/feed.json", 200, feed("99.0.0"));
        Fixture f(server.url("/feed.json"));
        QSignalSpy switched(&f.checker, &UpdateChecker::automaticChecksChanged);
        QVERIFY(f.checker.automaticChecks());

        f.checker.setAutomaticChecks(false);
        QVERIFY(!f.checker.automaticChecks());
        QVERIFY(!UpdateSchedule::automaticChecksEnabled(f.store()));
        QCOMPARE(switched.count(), 1);
        f.checker.setAutomaticChecks(false);
        QCOMPARE(switched.count(), 1);

        f.checker.checkIfDue();
        QTest::qWait(300);
        QCOMPARE(server.hits("/feed.json"), 0);
        QCOMPARE(f.finished.count(), 0);

        f.checker.checkNow();  // the menu item still checks
        QTRY_COMPARE_WITH_TIMEOUT(f.finished.count(), 1, 20000);
        QCOMPARE(f.checker.status(), UpdateChecker::Status::UpdateAvailable);
    }

    // The daily check is stalled on the network when the user asks: the user-interface thread
    // answers at once, and the user hears the outcome of the check already under way.
    void checkNowDuringAStalledAutomaticCheckDoesNotWait() {
        TestServer server;
        server.serveAfterRelease("/feed.json", 200);
        Fixture f(server.url("/feed.json"));
        f.checker.checkIfDue();
        QVERIFY(server.waitForHits("/feed.json", 1, std::chrono::seconds(10)));
        QCOMPARE(f.checker.status(), UpdateChecker::Status::Idle);

        // Should the user-interface thread wait for the worker, this releases the feed after a
        // few seconds and the checks below see it released.
        std::atomic<bool> released = false;
        std::jthread watchdog([&](std::stop_token stop) {
            for (int i = 0; i < 50 && !stop.stop_requested(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            released = true;
            server.releaseStalls();
        });
        f.checker.checkNow();
        QVERIFY2(!released, "checkNow() waited for the stalled check");
        QVERIFY(f.checker.checking());
        QVERIFY(f.checker.message().startsWith("Checking"));
        f.checker.checkNow();  // pressed again: still nothing to wait for
        QVERIFY(!released);

        watchdog.request_stop();
        watchdog.join();
        QTRY_COMPARE_WITH_TIMEOUT(f.finished.count(), 1, 20000);
        QCOMPARE(f.finished.first().first().toBool(), true);                 // announced, as the user asked
        QCOMPARE(f.checker.status(), UpdateChecker::Status::CouldNotCheck);  // the stalled feed's empty answer
        QCOMPARE(server.hits("/feed.json"), 1);
    }

    // The user asks while an automatic check finds it is not due: the check is still made.
    void checkNowWhileAnAutomaticCheckIsNotDue() {
        TestServer server;
        server.serve("/feed.json", 200, feed("99.0.0"));
        Fixture f(server.url("/feed.json"));
        UpdateSchedule::recordCheck(
            f.store(), std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now()));
        f.checker.checkIfDue();
        f.checker.checkNow();
        QTRY_COMPARE_WITH_TIMEOUT(f.finished.count(), 1, 20000);
        QCOMPARE(f.finished.first().first().toBool(), true);
        QCOMPARE(f.checker.status(), UpdateChecker::Status::UpdateAvailable);
        QCOMPARE(server.hits("/feed.json"), 1);
    }

    void closingDuringACheckAbandonsIt() {
        TestServer server;
        server.serveAfterRelease("/feed.json");
        {
            Fixture f(server.url("/feed.json"));
            f.checker.checkNow();
            QVERIFY(server.waitForHits("/feed.json", 1, std::chrono::seconds(10)));
        }  // the checker goes while the server stalls: it must not wait for the 15 s timeout
        server.releaseStalls();
    }
};

QTEST_GUILESS_MAIN(UpdateCheckerTests)
#include "UpdateCheckerTests.moc"
