// The intestacy tool's view model: what recompute() publishes for each kind of input, the PDF of
// a computed distribution, and the reference data: loaded at creation, refreshed in the
// background from a real HTTP server on 127.0.0.1 into a throw-away data cache, loaded again
// afterwards, with a view model that may be gone by then.
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "data/DataBundle.hpp"
#include "data/DataCachePaths.hpp"
#include "data/FileIO.hpp"
#include "domain/Calendar.hpp"
#include "domain/json/Json.hpp"
#include "intestacy/LegacyInterestRateProvider.hpp"
#include "pdf/PdfTextLayer.hpp"
#include "refresh/TempHome.hpp"
#include "refresh/TestServer.hpp"
#include "support/TestSupport.hpp"
#include "ui/BackgroundRefresh.hpp"
#include "ui/DataSourcesViewModel.hpp"
#include "ui/IntestacyViewModel.hpp"

using corvane::DataBundle;
using corvane::Instant;
using corvane::instantFromUTCDate;
using corvane::IssueLine;
using corvane::OtherParentRef;
using corvane::PersonID;
using corvane::SpouseEntry;
using corvane::SpouseKind;
using corvane::TakerStatus;
using corvane::ui::BackgroundRefresh;
using corvane::ui::DistributionResultView;
using corvane::ui::EntitlementView;
using corvane::ui::IntestacyViewModel;
namespace fs = std::filesystem;

namespace {

const Instant september2025 = instantFromUTCDate(2025, 9, 1);
const fs::path shippedDir = CORVANE_TEST_BUNDLE_DIR;

std::string shipped(const std::string& name) {
    return corvane::readWholeFile(shippedDir / name);
}

// The shipped cash-rate table as a later edition whose rate for 2007 is one point higher.
std::string newerRateTable() {
    std::string text = shipped("nsw.rba-cash-rate.json");
    const auto replace = [&text](const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        if (at == std::string::npos) throw std::runtime_error("the shipped table has no " + from);
        text.replace(at, from.size(), to);
    };
    replace("\"dataVersion\": 1", "\"dataVersion\": 2");
    replace("\"interestRatePct\": \"8.25\"", "\"interestRatePct\": \"9.25\"");
    return text;
}

IntestacyViewModel::Options options(bool refresh = true, std::optional<DataBundle> bundle = DataBundle(shippedDir)) {
    IntestacyViewModel::Options o;
    o.bundle = std::move(bundle);
    o.clock = [] { return september2025; };
    o.refresh = refresh;
    return o;
}

// A spouse and a child of another relationship: the spouse's share rests on the statutory
// legacy, its indexation and the interest table.
void enterSpouseAndChildOfAnother(IntestacyViewModel& vm) {
    const PersonID spouse = PersonID::generate();
    vm.setSpouses({SpouseEntry{spouse, SpouseKind::married, std::nullopt, TakerStatus::qualifying}});
    vm.setIssue({IssueLine::alive(PersonID::generate(), OtherParentRef::other())});
    vm.setDeathDate(instantFromUTCDate(2006, 3, 15));
    vm.setEstateText("1,000,000");
}

const corvane::Distribution& computed(const IntestacyViewModel& vm) {
    static const corvane::Distribution none{};
    if (!vm.result() || !vm.result()->computedDistribution()) {
        QTest::qFail("no computed distribution", __FILE__, __LINE__);
        return none;
    }
    return *vm.result()->computedDistribution();
}

// Waits for the refresh of a view model to be followed up.
bool waitForRefresh(QSignalSpy& finished) {
    return finished.count() > 0 || finished.wait(20000);
}

}  // namespace

class IntestacyViewModelTests : public QObject {
    Q_OBJECT

private slots:
    void init() {
        home_ = std::make_unique<corvane::testing::TempHome>();
        server_ = std::make_unique<corvane::testing::TestServer>();
        home_->set("CORVANE_DATA_ENDPOINT", server_->base());
    }
    void cleanup() {
        QTRY_COMPARE_WITH_TIMEOUT(BackgroundRefresh::pending(), 0, 20000);
        server_.reset();
        home_.reset();
    }

    // The result is there at once on the shipped data, and is computed again on the newer
    // table once the refresh has stored it.
    void resultAtOnceThenAgainOnTheRefreshedData() {
        server_->serve("/data/nsw.cpi-quarterly.json", 404, "");
        server_->handle("/data/nsw.rba-cash-rate.json",
                        [body = newerRateTable()](const httplib::Request&, httplib::Response& r) {
                            r.status = 200;
                            r.set_content(body, "application/json");
                        });
        server_->releaseStalls();

        IntestacyViewModel vm(corvane::IntestacyEngine{}, corvane::SurvivorsValidator{}, options());
        QSignalSpy finished(&vm, &IntestacyViewModel::refreshFinished);
        QVERIFY(vm.dataPackLoaded());
        enterSpouseAndChildOfAnother(vm);
        QCOMPARE(computed(vm).scheduleRefs.interestRatePct.toString(), std::string("8.25"));
        const corvane::Money before = computed(vm).entitlements.front().amount;

        QVERIFY(waitForRefresh(finished));
        QCOMPARE(server_->hits("/data/nsw.rba-cash-rate.json"), 1);
        QVERIFY(fs::exists(corvane::DataCachePaths::cachedRBAFile()));
        QCOMPARE(computed(vm).scheduleRefs.interestRatePct.toString(), std::string("9.25"));
        QVERIFY(computed(vm).entitlements.front().amount != before);
    }

    // A table imported in the Data Sources view is followed by the open result: here the shipped
    // data lacks the interest year the result needs until the F1 table brings it.
    void anImportRecomputesTheOpenResult() {
        const fs::path bundle = home_->root() / "bundle";
        fs::create_directories(bundle);
        for (const auto& e : fs::directory_iterator(shippedDir)) fs::copy(e.path(), bundle / e.path().filename());
        auto rates = corvane::LegacyInterestRateProvider::bundled(DataBundle(shippedDir));
        std::erase_if(rates.entries, [](const corvane::RBACashRateEntry& e) { return e.year >= 2007; });
        corvane::writeFileAtomically(bundle / "nsw.rba-cash-rate.json", corvane::json::encode(rates, true));

        IntestacyViewModel vm(corvane::IntestacyEngine{}, corvane::SurvivorsValidator{},
                              options(false, DataBundle(bundle)));
        enterSpouseAndChildOfAnother(vm);
        QVERIFY(vm.result().has_value());
        QVERIFY(vm.result()->computedDistribution() == nullptr);

        corvane::ui::DataSourcesViewModel sources;
        sources.setBundleDirectory(QString::fromStdString(bundle.string()));
        const fs::path table =
            fs::path(CORVANE_TEST_FIXTURES_DIR) / "rba" / "f1-cash-rate-target-changes-2003-2026.csv";
        sources.importTable(QUrl::fromLocalFile(QString::fromStdString(table.string())));
        QVERIFY2(!sources.failed(), qPrintable(sources.message()));
        QCOMPARE(computed(vm).scheduleRefs.interestRatePct.toString(), std::string("8.25"));
    }

    // A download that has a newer edition number but would not load as a rate table is not
    // stored, so the good cached copy stays in use.
    void aDamagedDownloadNeverReplacesAGoodCachedFile() {
        fs::create_directories(corvane::DataCachePaths::cacheDirectory());
        const std::string good = newerRateTable();
        { std::ofstream(corvane::DataCachePaths::cachedRBAFile(), std::ios::binary) << good; }
        server_->serve("/data/nsw.cpi-quarterly.json", 404, "");
        server_->serve("/data/nsw.rba-cash-rate.json", 200, R"({"dataVersion": 9, "entries": "none"})");

        IntestacyViewModel vm(corvane::IntestacyEngine{}, corvane::SurvivorsValidator{}, options());
        QSignalSpy finished(&vm, &IntestacyViewModel::refreshFinished);
        enterSpouseAndChildOfAnother(vm);
        QVERIFY(waitForRefresh(finished));
        QCOMPARE(server_->hits("/data/nsw.rba-cash-rate.json"), 1);
        QCOMPARE(corvane::readWholeFile(corvane::DataCachePaths::cachedRBAFile()), good);
        QCOMPARE(computed(vm).scheduleRefs.interestRatePct.toString(), std::string("9.25"));
    }

    // Without shipped data nothing is computed and nothing is reported, before and after the
    // refresh.
    void noDataPackMeansNoResultAndNoErrors() {
        corvane::testing::TemporaryFolder emptyBundle;
        IntestacyViewModel vm(corvane::IntestacyEngine{}, corvane::SurvivorsValidator{},
                              options(true, DataBundle(emptyBundle.path())));
        QSignalSpy finished(&vm, &IntestacyViewModel::refreshFinished);
        QVERIFY(!vm.dataPackLoaded());
        enterSpouseAndChildOfAnother(vm);
        QVERIFY(!vm.hasResult());
        QVERIFY(vm.validationErrors().empty());
        QVERIFY(waitForRefresh(finished));
        vm.recompute();
        QVERIFY(!vm.hasResult());
        QVERIFY(vm.validationErrors().empty());
    }

    void estateTexts_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("netEstate");  // empty: no result
        QTest::addColumn<bool>("typo");          // the message under the field
        QTest::newRow("zero") << "0"
                              << "" << false;
        QTest::newRow("empty") << ""
                               << "" << false;
        QTest::newRow("blank") << " ,"
                               << "" << false;
        QTest::newRow("grouped") << "1,250,000"
                                 << "1250000" << false;
        QTest::newRow("cents") << "1250000.50"
                               << "1250000.5" << false;
        QTest::newRow("read exactly") << "1250000.125"
                                      << "1250000.125" << false;
        QTest::newRow("dollar sign and spaces") << " $500 "
                                                << "500" << false;
        QTest::newRow("negative") << "-5"
                                  << "" << true;
        QTest::newRow("letters") << "abc"
                                 << "" << true;
        QTest::newRow("letter after digits") << "12a"
                                             << "" << true;
        QTest::newRow("two points among groups") << "1,234.5.6"
                                                 << "" << true;
        // 41 significant digits: rounded to what an amount holds, this was priced as $1,000.
        QTest::newRow("more digits than an amount holds") << "1000." + QString(36, u'0') + "1"
                                                          << "" << true;
    }
    void estateTexts() {
        QFETCH(QString, typed);
        QFETCH(QString, netEstate);
        QFETCH(bool, typo);
        IntestacyViewModel vm(corvane::IntestacyEngine{}, corvane::SurvivorsValidator{}, options(false));
        vm.setParents({corvane::ParentSurvival{{PersonID::generate(), "Mother", std::nullopt}, TakerStatus::qualifying},
                       std::nullopt});
        vm.setDeathDate(instantFromUTCDate(2025, 1, 10));
        vm.setEstateText("1");  // a result to clear
        QVERIFY(vm.hasResult());
        QSignalSpy errorChanges(&vm, &IntestacyViewModel::estateErrorChanged);
        vm.setEstateText(typed);
        vm.recompute();
        QVERIFY(vm.validationErrors().empty());
        if (netEstate.isEmpty()) {
            QVERIFY(!vm.hasResult());
        } else {
            QCOMPARE(QString::fromStdString(computed(vm).netIntestateEstate.amount.toString()), netEstate);
        }
        QCOMPARE(vm.estateError(), typo ? QString("Enter a valid dollar amount (e.g. 1234567.89)") : QString());
        QCOMPARE(errorChanges.count(), typo ? 1 : 0);

        vm.setEstateText("");  // clearing the field clears the message
        QCOMPARE(vm.estateError(), QString());
    }

    void aFutureDeathDateGivesTheValidatorsErrorAndNoResult() {
        IntestacyViewModel vm(corvane::IntestacyEngine{}, corvane::SurvivorsValidator{}, options(false));
        vm.setDeathDate(september2025 + std::chrono::hours(24));
        vm.setEstateText("500000");
        QVERIFY(!vm.hasResult());
        QCOMPARE(vm.validationErrors().size(), std::size_t(1));
        QVERIFY(vm.validationErrors().front() == corvane::ValidationError::deathDateInFuture());
        QCOMPARE(vm.validationMessages(), QStringList{"Date of death is in the future."});

        vm.setDeathDate(september2025);  // the same moment as now passes
        vm.recompute();
        QVERIFY(vm.hasResult());
        QVERIFY(vm.validationMessages().isEmpty());
    }

    // A day picked (or typed) is the start of that day in Sydney, not that day at the hour the
    // form was opened: at any hour of the clock, the family of the documented example, entered
    // through the form with its day of death, gets the figures of that document computed as of
    // the same moment. The form opens on the start of today.
    void aDayOfDeathIsTheStartOfThatDayInSydneyAtAnyHour() {
        const auto document = corvane::json::decode<corvane::Survivors>(
            corvane::readWholeFile(fs::path(CORVANE_EXAMPLES_DIR) / "spouse-and-child-of-another-relationship.json"));
        for (const Instant clock : {september2025 + std::chrono::hours(1),
                                    september2025 + std::chrono::hours(9) + std::chrono::minutes(30)}) {
            auto o = options(false);
            o.clock = [clock] { return clock; };
            IntestacyViewModel vm(corvane::IntestacyEngine{}, corvane::SurvivorsValidator{}, o);
            QVERIFY(vm.deathDate() == corvane::TimeZone::sydney().startOfDay(clock));
            QCOMPARE(vm.today(), QDate(2025, 9, 1));

            const bool typed = clock > september2025 + std::chrono::hours(5);
            if (typed) {
                QVERIFY(!vm.enterDeathDay("31/06/2023"));
                QCOMPARE(vm.deathDayTextError(), QString("Enter the date as 15/06/2023, 15 Jun 2023 or 2023-06-15."));
                QVERIFY(vm.enterDeathDay("15 Jun 2023"));
                QVERIFY(vm.deathDayTextError().isEmpty());
            } else {
                vm.setDeathDay(QDate(2023, 6, 15));
            }
            QCOMPARE(vm.deathDay(), QDate(2023, 6, 15));
            QVERIFY(vm.deathDate() == document.deathDate);
            vm.setPersonalEffects(document.personalEffects);
            vm.setSpouses(document.spouses);
            vm.setIssue(document.issue);
            vm.setEstateText("1,850,000");

            const auto expected = corvane::IntestacyEngine{}.distribute(document, *vm.dataPack(), clock, clock);
            QVERIFY(expected.computedDistribution());
            QCOMPARE(computed(vm).entitlements.size(), expected.computedDistribution()->entitlements.size());
            for (std::size_t i = 0; i < computed(vm).entitlements.size(); ++i) {
                QCOMPARE(computed(vm).entitlements[i].amount.formattedAUD(),
                         expected.computedDistribution()->entitlements[i].amount.formattedAUD());
            }
        }
    }

    // The results view gets the working of the spouse's share under the spouse's entry, ending
    // with the share itself, and the warnings the figures do not show: a death before Chapter 4
    // commenced is computed but flagged; a recent death is not.
    void theSpouseShareWorkingAndTheWarningsGoWithTheResult() {
        IntestacyViewModel vm(corvane::IntestacyEngine{}, corvane::SurvivorsValidator{}, options(false));
        enterSpouseAndChildOfAnother(vm);  // died 15 March 2006
        DistributionResultView view = vm.resultView();
        QStringList warnings = view.warnings;
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings.front().contains("before 1 March 2010"));

        const auto checkWorking = [&](const DistributionResultView& result) {
            int spouses = 0;
            for (const EntitlementView& e : result.distribution.entitlements) {
                // Only the spouse's entry has the working.
                QCOMPARE(e.hasSpouseShare, e.label == "Surviving spouse");
                if (!e.hasSpouseShare) continue;
                ++spouses;
                QVERIFY(!e.spouseShare.caption.isEmpty());
                QVERIFY(e.spouseShare.lines.size() >= 3);
                QCOMPARE(e.spouseShare.lines.back().amount, e.amount);
            }
            QCOMPARE(spouses, 1);
        };
        checkWorking(view);

        QSignalSpy viewChanged(&vm, &IntestacyViewModel::resultViewChanged);
        vm.setDeathDate(instantFromUTCDate(2024, 6, 15));
        vm.recompute();
        QCOMPARE(viewChanged.count(), 1);
        view = vm.resultView();
        QVERIFY(view.warnings.isEmpty());
        checkWorking(view);
    }

    void pdfOnlyForAComputedDistribution() {
        IntestacyViewModel vm(corvane::IntestacyEngine{}, corvane::SurvivorsValidator{}, options(false));
        QVERIFY(!vm.renderPDF());
        enterSpouseAndChildOfAnother(vm);
        vm.setMatterReference("CITIZEN-2024-001");
        const auto pdf = vm.renderPDF();
        QVERIFY(pdf);
        // The figures with the matter and the spouse's working, then the family on its own page.
        const corvane::testing::PdfFile file("distribution.pdf", *pdf);
        QVERIFY(file.info().find("Pages:           2\n") != std::string::npos);
        const std::string text = file.text();
        const auto pageBreak = text.find('\f');
        QVERIFY(pageBreak != std::string::npos);
        for (const char* figure :
             {"Matter: CITIZEN-2024-001", "Surviving spouse", "How the spouse", "Statutory notes"}) {
            QVERIFY2(text.find(figure) < pageBreak, figure);
        }
        for (const char* box : {"Family tree", "Intestate", "Spouse", "Child"}) {
            QVERIFY2(text.find(box, pageBreak) != std::string::npos, box);
        }

        vm.setIndigenousDistributionIndex(1);  // application pending
        QCOMPARE(vm.resultKind(), QString("paused"));
        QVERIFY(!vm.renderPDF());
        vm.setIndigenousDistributionIndex(2);  // order in force
        QCOMPARE(vm.resultKind(), QString("refused"));
        QVERIFY(!vm.renderPDF());
    }

    // The exported document is the distribution on the form now, not one drawn before an edit.
    void theExportedPdfFollowsEveryEdit() {
        IntestacyViewModel vm(corvane::IntestacyEngine{}, corvane::SurvivorsValidator{}, options(false));
        vm.setEstateText("250000");  // nobody recorded: the State takes it all
        QVERIFY(vm.canExport());
        const corvane::testing::PdfFile first("first.pdf", vm.exportPdf().toStdString());
        QVERIFY2(first.text().find("$250,000.00") != std::string::npos, first.text().c_str());

        vm.setEstateText("300000");
        const corvane::testing::PdfFile second("second.pdf", vm.exportPdf().toStdString());
        QVERIFY2(second.text().find("$300,000.00") != std::string::npos, second.text().c_str());
        QVERIFY(second.text().find("$250,000.00") == std::string::npos);

        vm.setParents({corvane::ParentSurvival{{PersonID::generate(), "Mother", std::nullopt}, TakerStatus::qualifying},
                       std::nullopt});
        vm.recompute();
        const corvane::testing::PdfFile third("third.pdf", vm.exportPdf().toStdString());
        QVERIFY2(third.text().find("Parent") != std::string::npos, third.text().c_str());
        QVERIFY(third.text() != second.text());

        vm.setEstateText("300000.");
        QVERIFY(!vm.canExport());
        QVERIFY(vm.exportPdf().isEmpty());
    }

    // A new matter empties the form and the outcome but keeps the reference data.
    void clearStartsANewMatter() {
        IntestacyViewModel vm(corvane::IntestacyEngine{}, corvane::SurvivorsValidator{}, options(false));
        enterSpouseAndChildOfAnother(vm);
        vm.setMatterReference("Estate of A. Citizen");
        vm.setIndigenousDistributionIndex(1);
        QVERIFY(vm.hasResult());
        QSignalSpy estate(&vm, &IntestacyViewModel::estateTextChanged);
        QSignalSpy survivors(&vm, &IntestacyViewModel::survivorsChanged);
        QSignalSpy result(&vm, &IntestacyViewModel::resultChanged);

        vm.clear();
        QCOMPARE(vm.estateText(), QString());
        QCOMPARE(vm.matterReference(), QString());
        QVERIFY(vm.spouses().empty());
        QVERIFY(vm.issue().empty());
        QCOMPARE(vm.indigenousDistributionIndex(), 0);
        QCOMPARE(vm.deathDate(), corvane::TimeZone::sydney().startOfDay(september2025));  // the start of today
        QVERIFY(!vm.hasResult());
        QVERIFY(vm.validationMessages().isEmpty());
        QCOMPARE(estate.count(), 1);
        QCOMPARE(survivors.count(), 1);
        QCOMPARE(result.count(), 1);
        QVERIFY(vm.dataPackLoaded());

        vm.setEstateText("100");
        QCOMPARE(vm.resultKind(), QString("computed"));
    }

    // The tab is switched away while the download is still under way: the view model goes, the
    // refresh finishes on its own and its follow-up is dropped.
    void aViewModelDiscardedWhileTheRefreshRuns() {
        server_->serveAfterRelease("/data/nsw.cpi-quarterly.json", 404);
        server_->serveAfterRelease("/data/nsw.rba-cash-rate.json", 404);
        auto vm =
            std::make_unique<IntestacyViewModel>(corvane::IntestacyEngine{}, corvane::SurvivorsValidator{}, options());
        QVERIFY(server_->waitForHits("/data/nsw.cpi-quarterly.json", 1, std::chrono::seconds(10)));
        QCOMPARE(BackgroundRefresh::pending(), 1);
        vm.reset();
        server_->releaseStalls();
        QTRY_COMPARE_WITH_TIMEOUT(BackgroundRefresh::pending(), 0, 20000);

        // A new view model after the refresh finds the interval not yet elapsed.
        IntestacyViewModel again(corvane::IntestacyEngine{}, corvane::SurvivorsValidator{}, options());
        QSignalSpy finished(&again, &IntestacyViewModel::refreshFinished);
        QVERIFY(waitForRefresh(finished));
        QCOMPARE(server_->hits("/data/nsw.cpi-quarterly.json"), 1);
    }

    // An endpoint that may not be used starts no refresh; the shipped data still serve.
    void aRefusedEndpointStartsNoRefresh() {
        home_->set("CORVANE_DATA_ENDPOINT", "http://example.com");
        IntestacyViewModel vm(corvane::IntestacyEngine{}, corvane::SurvivorsValidator{}, options());
        QCOMPARE(BackgroundRefresh::pending(), 0);
        enterSpouseAndChildOfAnother(vm);
        QVERIFY(vm.hasResult());
    }

private:
    std::unique_ptr<corvane::testing::TempHome> home_;
    std::unique_ptr<corvane::testing::TestServer> server_;
};

QTEST_GUILESS_MAIN(IntestacyViewModelTests)
#include "IntestacyViewModelTests.moc"
