// Matter files in the app: every shipped survivors document opens onto the form and comes back
// off it unchanged; a saved matter gives the app the distribution corvane prints for the file; a
// file that cannot be read leaves the form as it was; the edited mark follows the form's content;
// the recent matters are kept in the settings file, newest first.
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/DataBundle.hpp"
#include "data/FileIO.hpp"
#include "domain/Calendar.hpp"
#include "domain/json/Json.hpp"
#include "intestacy/IntestacyEngine.hpp"
#include "intestacy/SurvivorsFile.hpp"
#include "refresh/TempHome.hpp"
#include "support/CliRunner.hpp"
#include "support/TestSupport.hpp"
#include "ui/IntestacyViewModel.hpp"
#include "ui/MatterFile.hpp"
#include "ui/PersonRegistry.hpp"

using corvane::DataBundle;
using corvane::Instant;
using corvane::SurvivorsDocument;
using corvane::ui::IntestacyViewModel;
using corvane::ui::MatterFile;
namespace fs = std::filesystem;

namespace {

// A fixed instant that the view model's clock returns, so results do not depend on the day the
// tests run; the command-line runs below pass the same date as --now so both sides compute for the
// same moment.
const Instant june2025 = corvane::instantFromUTCDate(2025, 6, 30);
const fs::path fixturesDir = CORVANE_TEST_FIXTURES_DIR;
const fs::path examplesDir = CORVANE_EXAMPLES_DIR;
const std::string bundleDir = CORVANE_TEST_BUNDLE_DIR;

// Gathers every top-level .json example plus the survivors.json path inside each intestacy fixture
// directory, then sorts them because directory_iterator yields entries in no guaranteed order and
// the data rows should come out stable between runs.
std::vector<fs::path> documentFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(examplesDir)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    for (const auto& entry : fs::directory_iterator(fixturesDir / "intestacy")) {
        if (entry.is_directory()) files.push_back(entry.path() / "survivors.json");
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Each test builds its own view model from the test bundle, with the fixed clock and refresh
// turned off, so no state carries from one test to the next.
std::unique_ptr<IntestacyViewModel> newViewModel() {
    IntestacyViewModel::Options o;
    o.bundle = DataBundle(fs::path(bundleDir));
    o.clock = [] { return june2025; };
    o.refresh = false;
    return std::make_unique<IntestacyViewModel>(corvane::IntestacyEngine{}, corvane::SurvivorsValidator{},
                                                std::move(o));
}

// MatterFile takes and returns QUrl values, so test paths go through this helper to become
// local-file URLs.
QUrl url(const fs::path& path) {
    return QUrl::fromLocalFile(QString::fromStdString(path.string()));
}

}  // namespace

class MatterFileTests : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before and cleanup after each test function and each data row, so every
    // run gets a fresh TempHome and drops it afterwards.
    void init() { home_ = std::make_unique<corvane::testing::TempHome>(); }
    void cleanup() { home_.reset(); }

    void everyShippedDocumentComesBackOffTheForm_data() {
        QTest::addColumn<QString>("file");
        for (const auto& file : documentFiles()) {
            // The parent directory is part of the row name because every fixture file is called
            // survivors.json; the directory is what tells the rows apart.
            const std::string name = file.parent_path().filename().string() + "/" + file.filename().string();
            QTest::newRow(name.c_str()) << QString::fromStdString(file.string());
        }
    }
    void everyShippedDocumentComesBackOffTheForm() {
        QFETCH(QString, file);
        SurvivorsDocument document = corvane::readSurvivorsFile(file.toStdString());
        // The reference and the extra person are added before writing, so the round trip also
        // covers fields a shipped document may not carry.
        document.matterReference = "SMITH-2024-017";
        document.people.push_back(corvane::Person{corvane::PersonID::generate(), "Sam Citizen", std::nullopt});
        const fs::path matter = home_->root() / "Smith.corvane";
        corvane::writeSurvivorsFile(matter, document);

        auto vm = newViewModel();
        MatterFile matterFile;
        matterFile.setViewModel(vm.get());
        // open and saveAs return an empty string on success and an error message otherwise, so
        // comparing with QString() both checks success and shows the message on failure.
        QCOMPARE(matterFile.open(url(matter)), QString());
        QVERIFY(vm->document() == document);
        QVERIFY(!matterFile.edited());
        // The title takes the file's stem, so Smith.corvane shows as "Smith".
        QCOMPARE(matterFile.windowTitle(), QStringLiteral("Smith — Corvane Calculator"));

        // Saved again, the file holds the same document.
        const fs::path copy = home_->root() / "copy.corvane";
        // Saving to a second path checks that what the form holds after opening is written back
        // field for field.
        QCOMPARE(matterFile.saveAs(url(copy)), QString());
        QVERIFY(corvane::readSurvivorsFile(copy) == document);
    }

    // What the app shows for a saved matter is what `corvane intestacy` prints for the file.
    void aSavedMatterGivesTheAppAndCorvaneTheSameDistribution() {
        auto vm = newViewModel();
        MatterFile matterFile;
        matterFile.setViewModel(vm.get());
        QCOMPARE(matterFile.open(url(examplesDir / "spouse-and-child-of-another-relationship.json")), QString());
        vm->setEstateText("2,400,000");
        vm->setMatterReference("CITIZEN-2025-004");
        // The result is recomputed after the estate and reference edits so that the one checked
        // below reflects them before the save.
        vm->recompute();
        const fs::path matter = home_->root() / "Citizen.corvane";
        QCOMPARE(matterFile.saveAs(url(matter)), QString());
        QVERIFY(vm->result().has_value() && vm->result()->computedDistribution() != nullptr);

        // The CLI runs on the saved file with the same bundle and date; its --json output must
        // equal the app's result encoded the same way, plus the newline the CLI adds at the end.
        const auto cli = corvane::testing::runCorvane(
            {"intestacy", matter.string(), "--now", "2025-06-30T00:00:00Z", "--json", "--bundle=" + bundleDir});
        QCOMPARE(cli.status, 0);
        QCOMPARE(QString::fromStdString(cli.out),
                 QString::fromStdString(corvane::json::encode(*vm->result(), true) + "\n"));
        // The text output names the matter as the file does.
        const auto text = corvane::testing::runCorvane(
            {"intestacy", matter.string(), "--now", "2025-06-30", "--bundle=" + bundleDir});
        QVERIFY(text.out.find("Matter reference: CITIZEN-2025-004") != std::string::npos);
    }

    void aDamagedFileLeavesTheFormAsItWas_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Three kinds of bad input, all expected to fail at decoding with the same message prefix:
        // JSON cut off mid-key, well-formed JSON of another shape, and bytes that are not JSON at
        // all.
        QTest::newRow("cut short") << "{\"deathDate\": \"2023-06-15\", \"netIntes"
                                   << "Cannot decode the survivors: ";
        QTest::newRow("another program's JSON") << "{\"title\": \"Minutes\"}"
                                                << "Cannot decode the survivors: ";
        QTest::newRow("not JSON") << "PK\x03\x04"
                                  << "Cannot decode the survivors: ";
    }
    void aDamagedFileLeavesTheFormAsItWas() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        auto vm = newViewModel();
        MatterFile matterFile;
        matterFile.setViewModel(vm.get());
        const fs::path good = home_->root() / "Good.corvane";
        // A good matter is opened and then edited without saving, so the failed open below has to
        // keep both the unsaved edit and the edited mark.
        corvane::writeSurvivorsFile(good, corvane::readSurvivorsFile(examplesDir / "cousins.json"));
        QCOMPARE(matterFile.open(url(good)), QString());
        vm->setEstateText("750,000");  // edited, not saved
        const SurvivorsDocument before = vm->document();
        const QString resultBefore = vm->resultKind();

        corvane::testing::TemporaryFolder folder;
        const fs::path damaged = folder.write("Damaged.corvane", text.toStdString());
        // After the failed open, the document, result kind, estate text, edited mark and display
        // name must all still be those of Good.
        const QString error = matterFile.open(url(damaged));
        QVERIFY2(error.startsWith(message), qPrintable(error));
        QVERIFY(vm->document() == before);
        QCOMPARE(vm->resultKind(), resultBefore);
        QCOMPARE(vm->estateText(), QStringLiteral("750,000"));
        QVERIFY(matterFile.edited());
        QCOMPARE(matterFile.displayName(), QStringLiteral("Good"));
    }

    void aMissingFileSaysSoAndLeavesTheRecentList() {
        auto vm = newViewModel();
        MatterFile matterFile;
        matterFile.setViewModel(vm.get());
        const fs::path file = home_->root() / "Gone.corvane";
        corvane::writeSurvivorsFile(file, vm->document());
        QCOMPARE(matterFile.open(url(file)), QString());
        // A successful open adds the file to the recent list, which is why the list holds exactly
        // one entry here.
        QCOMPARE(matterFile.recentFiles().size(), 1);
        fs::remove(file);
        // Once the file is gone, open reports the path with the system's reason and drops that
        // entry from the recent list.
        QCOMPARE(
            matterFile.open(url(file)),
            QStringLiteral("Cannot read %1: No such file or directory").arg(QString::fromStdString(file.string())));
        QVERIFY(matterFile.recentFiles().isEmpty());
    }

    // Edited means "differs from the file": an edit undone by hand is not an edit.
    void theEditedMarkFollowsTheFormsContent() {
        auto vm = newViewModel();
        MatterFile matterFile;
        // The spy is attached before setViewModel so that title changes from the very first
        // binding are counted too.
        QSignalSpy titles(&matterFile, &MatterFile::windowTitleChanged);
        matterFile.setViewModel(vm.get());
        QVERIFY(!matterFile.edited());
        QCOMPARE(matterFile.windowTitle(), QStringLiteral("Untitled — Corvane Calculator"));

        vm->setEstateText("500000");
        QVERIFY(matterFile.edited());
        QCOMPARE(matterFile.windowTitle(), QStringLiteral("• Untitled — Corvane Calculator"));
        // Clearing the text back to empty removes the mark, because the form again equals the
        // untitled starting state.
        vm->setEstateText("");
        QVERIFY(!matterFile.edited());

        // Giving a fresh person ID a name counts as an edit, just as a field change does.
        vm->personRegistry()->setName(corvane::PersonID::generate(), "Alex Citizen");
        QVERIFY(matterFile.edited());
        const fs::path file = home_->root() / "Citizen Estate.corvane";
        QCOMPARE(matterFile.saveAs(url(file)), QString());
        QVERIFY(!matterFile.edited());
        QCOMPARE(matterFile.windowTitle(), QStringLiteral("Citizen Estate — Corvane Calculator"));
        // The mark went on, off and on again and the save renamed the window, so at least four
        // title changes are expected.
        QVERIFY(titles.count() >= 4);

        // A save that fails says why and keeps the mark.
        vm->setMatterReference("CITIZEN-1");
        // The saved file is made read-only for its owner so that the next save fails; the file on
        // disk must still lack the new reference afterwards.
        fs::permissions(file, fs::perms::owner_read);
        const QString error = matterFile.save();
        QVERIFY2(error.startsWith(QStringLiteral("Cannot write ")), qPrintable(error));
        QVERIFY(matterFile.edited());
        QVERIFY(corvane::readSurvivorsFile(file).matterReference == std::nullopt);

        // A new matter: no file, nothing edited.
        vm->clear();
        matterFile.startNew();
        QVERIFY(!matterFile.edited());
        QVERIFY(!matterFile.hasFile());
    }

    void aNameWithoutExtensionIsGivenOne() {
        auto vm = newViewModel();
        MatterFile matterFile;
        matterFile.setViewModel(vm.get());
        // "Jones" has no extension, so the save writes Jones.corvane and file() reports that path,
        // not the one passed in.
        QCOMPARE(matterFile.saveAs(url(home_->root() / "Jones")), QString());
        QVERIFY(fs::exists(home_->root() / "Jones.corvane"));
        QCOMPARE(matterFile.file(), url(home_->root() / "Jones.corvane"));
    }

    // Save As offers the matter's reference as the name, and a survivors document opened as .json
    // is offered back as a matter file beside it.
    void saveAsSuggestsAMatterFile() {
        auto vm = newViewModel();
        MatterFile matterFile;
        matterFile.setViewModel(vm.get());
        // The reference is trimmed and the slash becomes a hyphen, so "  SMITH/2024 " turns into
        // SMITH-2024.corvane; an empty reference falls back to Untitled.
        vm->setMatterReference("  SMITH/2024 ");
        QCOMPARE(matterFile.suggestedFile().fileName(), QStringLiteral("SMITH-2024.corvane"));
        vm->setMatterReference("");
        QCOMPARE(matterFile.suggestedFile().fileName(), QStringLiteral("Untitled.corvane"));
        const fs::path json = home_->root() / "family.json";
        fs::copy_file(examplesDir / "cousins.json", json);
        // A .json document opened from disk is offered back under the same stem in the same
        // folder, but with the .corvane extension.
        QCOMPARE(matterFile.open(url(json)), QString());
        QCOMPARE(matterFile.suggestedFile(), url(home_->root() / "family.corvane"));
    }

    // The last ten, newest first, each once; kept in the settings file given.
    void theRecentMattersAreTheLastTen() {
        auto vm = newViewModel();
        corvane::testing::TemporaryFolder folder;
        const QString settings = QString::fromStdString((folder.path() / "preferences.json").string());
        MatterFile matterFile;
        // The settings file is set before any save, so every recent entry goes to this temporary
        // file.
        matterFile.setPreferenceFile(settings);
        matterFile.setViewModel(vm.get());
        // Twelve saves leave m12 down to m3 in the list, since m1 and m2 fall off past ten
        // entries.
        for (int i = 1; i <= 12; ++i) {
            QCOMPARE(matterFile.saveAs(url(folder.path() / ("m" + std::to_string(i) + ".corvane"))), QString());
        }
        // m5 is already in the list, so opening it moves it to the front without a duplicate and
        // the list stays at ten, ending at m3.
        QCOMPARE(matterFile.open(url(folder.path() / "m5.corvane")), QString());
        QStringList expected{"m5", "m12", "m11", "m10", "m9", "m8", "m7", "m6", "m4", "m3"};
        for (auto& name : expected)
            name = QString::fromStdString((folder.path() / name.toStdString()).string()) + ".corvane";
        QCOMPARE(matterFile.recentFiles(), expected);

        // A second instance reading the same settings file sees the same list, and clearing
        // through it empties what the first instance reports, so the list lives in the file, not
        // in the object.
        MatterFile another;
        another.setPreferenceFile(settings);
        QCOMPARE(another.recentFiles(), expected);
        another.clearRecentFiles();
        QVERIFY(matterFile.recentFiles().isEmpty());
        // Nothing went to the user's own settings.
        QVERIFY(!fs::exists(corvane::PreferenceStore::standardFile()));
    }

private:
    std::unique_ptr<corvane::testing::TempHome> home_;
};

// The tests need no widgets, so QTEST_GUILESS_MAIN runs them under a QCoreApplication.
QTEST_GUILESS_MAIN(MatterFileTests)
#include "MatterFileTests.moc"
