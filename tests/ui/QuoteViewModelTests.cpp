// The probate tool's view model: grouping while typing, one recompute per edit, the messages,
// the schedules of the day, and notifications only on real changes.
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>

#include "data/DataBundle.hpp"
#include "pdf/PdfTextLayer.hpp"
#include "support/TestSupport.hpp"
#include "ui/AppSession.hpp"
#include "ui/QuoteViewModel.hpp"

using corvane::BundledScheduleLoader;
using corvane::DataBundle;
using corvane::FeeScheduleRegistry;
using corvane::Instant;
using corvane::instantFromUTCDate;
using corvane::ui::QuoteViewModel;

namespace {

// A fixed clock reading of 1 September 2025 (UTC) serves as "now", so every quote and schedule
// lookup is reproducible.
const Instant september2025 = instantFromUTCDate(2025, 9, 1);

// Each call opens the data directory set by the build, so every view model gets a bundle of its
// own.
DataBundle shippedBundle() {
    return DataBundle(CORVANE_TEST_BUNDLE_DIR);
}

// With no registry given, the view model loads its schedules from the bundle, which throws when
// the files are missing or malformed. The clock lambda captures `now` by value, so every recompute
// sees the same instant; notifiesOnlyRealChanges relies on that to get an equal quote.
std::unique_ptr<QuoteViewModel> makeViewModel(std::optional<FeeScheduleRegistry> registry = std::nullopt,
                                              Instant now = september2025) {
    return std::make_unique<QuoteViewModel>(corvane::EstateValueParser{}, std::move(registry), corvane::QuoteBuilder{},
                                            corvane::QuotePDFRenderer{}, shippedBundle(), [now] { return now; });
}

// Types `text` one character at a time, as the estate field hands each edit to the view model.
void typeInto(QuoteViewModel& vm, const QString& text) {
    // Each character is appended to the text as it stands after the last edit, which is already
    // grouped. For example, typing "1234" passes through "1", "12" and "123", then "123"+"4",
    // which becomes "1,234".
    for (QChar c : text) vm.setEstateValueText(vm.estateValueText() + c);
}

}  // namespace

class QuoteViewModelTests : public QObject {
    Q_OBJECT

private slots:
    // Rows that are only ASCII digits, commas and at most a leading run of digits before a point
    // are regrouped. Commas are dropped and groups of three are counted from the right of the
    // whole-dollar part, so "1,2,3,4" becomes "1234" and then "1,234". Anything else comes back
    // unchanged, and only commas gives "".
    void groupingOfTypedText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("grouped");
        QTest::newRow("whole dollars") << "1234567"
                                       << "1,234,567";
        QTest::newRow("cents kept as typed") << "1234567.8"
                                             << "1,234,567.8";
        QTest::newRow("leading zeros dropped") << "0012"
                                               << "12";
        QTest::newRow("zero") << "000"
                              << "0";
        QTest::newRow("misplaced commas regrouped") << "1,2,3,4"
                                                    << "1,234";
        QTest::newRow("everything after the first point kept") << "1234..5.6"
                                                               << "1,234..5.6";
        QTest::newRow("trailing point kept") << "1234."
                                             << "1,234.";
        QTest::newRow("dollar sign left as typed") << "$1234"
                                                   << "$1234";
        QTest::newRow("letters left as typed") << "12a"
                                               << "12a";
        QTest::newRow("no whole dollars left as typed") << ".5"
                                                        << ".5";
        QTest::newRow("spaces left as typed") << " 1234"
                                              << " 1234";
        QTest::newRow("other digits left as typed") << QString::fromUtf8("١٢٣٤") << QString::fromUtf8("١٢٣٤");
        QTest::newRow("only commas") << ",,"
                                     << "";
        QTest::newRow("empty") << ""
                               << "";
        // A 39-digit whole-dollar part comes back ungrouped while 38 digits are grouped, so
        // grouping stops once the digits exceed what the exact decimal holds.
        QTest::newRow("more digits than an exact decimal holds") << "123456789012345678901234567890123456789"
                                                                 << "123456789012345678901234567890123456789";
        QTest::newRow("38 digits grouped") << "12345678901234567890123456789012345678"
                                           << "12,345,678,901,234,567,890,123,456,789,012,345,678";
    }
    // formatWithGrouping is static, so the rows need no view model or schedules.
    void groupingOfTypedText() {
        QFETCH(QString, typed);
        QFETCH(QString, grouped);
        QCOMPARE(QuoteViewModel::formatWithGrouping(typed), grouped);
    }

    // After each key the text is regrouped, a quote exists, no message shows and exactly one more
    // `recomputed` signal has fired, so regrouping the stored text must not trigger a second
    // pricing.
    void typingGroupsAndPricesAfterEveryKeyWithOneRecompute() {
        auto vm = makeViewModel();
        QSignalSpy recomputes(vm.get(), &QuoteViewModel::recomputed);
        const QStringList expected{"1", "12", "123", "1,234"};
        for (int i = 0; i < expected.size(); ++i) {
            typeInto(*vm, QString::number(i + 1));
            QCOMPARE(vm->estateValueText(), expected[i]);
            QVERIFY2(vm->hasQuote(), qPrintable(expected[i]));
            QCOMPARE(vm->validationError(), QString());
            QCOMPARE(recomputes.count(), i + 1);
        }

        // Setting and clearing a matter reference and then pasting the whole value must give a
        // quote equal to the typed one. Typing and pasting are therefore the same, and the cleared
        // reference leaves no trace.
        auto plain = makeViewModel();
        plain->setMatterReference("x");
        plain->setMatterReference("");
        plain->setEstateValueText("1234");
        QCOMPARE(plain->estateValueText(), "1,234");
        QVERIFY(vm->quote() == plain->quote());
        QCOMPARE(vm->quote()->input.grossValue.formattedAUD(), "$1,234.00");
    }

    // A trailing point is kept and grouped in the field but does not parse: there is no quote and
    // the message shows.
    void invalidTextShowsTheMessageUntilItIsValidAgain() {
        auto vm = makeViewModel();
        typeInto(*vm, "1234.");
        QCOMPARE(vm->estateValueText(), "1,234.");
        QVERIFY(!vm->hasQuote());
        QCOMPARE(vm->validationError(), "Enter a valid dollar amount (e.g. 1234567.89)");

        typeInto(*vm, "5");
        QCOMPARE(vm->estateValueText(), "1,234.5");
        QVERIFY(vm->hasQuote());
        QCOMPARE(vm->validationError(), QString());

        // With three decimal places, "1,234.567" is invalid again and the earlier quote is
        // withdrawn.
        typeInto(*vm, "67");
        QCOMPARE(vm->validationError(), "Enter a valid dollar amount (e.g. 1234567.89)");
        QVERIFY(!vm->hasQuote());
        vm->setEstateValueText("1,234.56");  // the 7 deleted
        QVERIFY(vm->hasQuote());
        QCOMPARE(vm->validationError(), QString());

        vm->setEstateValueText("12a");
        QCOMPARE(vm->validationError(), "Enter a valid dollar amount (e.g. 1234567.89)");
        // Empty and whitespace-only text both mean "no value": no quote, and no message either.
        vm->setEstateValueText("");
        QVERIFY(!vm->hasQuote());
        QCOMPARE(vm->validationError(), QString());
        vm->setEstateValueText(" \t\n");  // blank is empty: no message either
        QVERIFY(!vm->hasQuote());
        QCOMPARE(vm->validationError(), QString());
    }

    void gstSwitchRemovesTheGSTFromTheQuoteAndItsPdf() {
        auto vm = makeViewModel();
        vm->setEstateValueText("1234567.89");
        QVERIFY(vm->quoteIncludesGST());
        const auto withGST = *vm->quote();
        // A view model built without a clock argument also starts with GST included, so the
        // default holds for both constructors.
        QVERIFY(QuoteViewModel(corvane::EstateValueParser{}, std::nullopt, corvane::QuoteBuilder{},
                               corvane::QuotePDFRenderer{}, shippedBundle())
                    .includeGST());

        vm->setIncludeGST(false);
        QVERIFY(!vm->quoteIncludesGST());
        // Turning GST off lowers the total by exactly the professional fee's GST and nothing else.
        QCOMPARE(vm->quote()->total, withGST.total - withGST.professionalFeeGST);
        // This checks that the GST was above zero, so the equality above is not met trivially.
        QVERIFY(withGST.professionalFeeGST.amount.signum() > 0);

        const auto pdfWithout = vm->exportPdf();
        // The exported bytes are written to a named file and their text is extracted, so the check
        // reads the PDF's own text rather than the quote object.
        const corvane::testing::PdfFile without("without-gst.pdf",
                                                std::string_view(pdfWithout.data(), pdfWithout.size()));
        QVERIFY(!QString::fromStdString(without.text()).contains("GST (10%)"));
        vm->setIncludeGST(true);
        const auto pdfWith = vm->exportPdf();
        const corvane::testing::PdfFile with("with-gst.pdf", std::string_view(pdfWith.data(), pdfWith.size()));
        QVERIFY(QString::fromStdString(with.text()).contains("GST (10%)"));
    }

    void matterReferenceIsCarriedAsTypedIntoTheNextQuoteAndPdf() {
        auto vm = makeViewModel();
        vm->setEstateValueText("850000");
        QVERIFY(!vm->quote()->input.matterReference);

        vm->setMatterReference("Estate of J. Citizen");
        QCOMPARE(vm->quote()->input.matterReference, std::optional<std::string>("Estate of J. Citizen"));
        const auto pdf = vm->exportPdf();
        const corvane::testing::PdfFile file("matter.pdf", std::string_view(pdf.data(), pdf.size()));
        QVERIFY(QString::fromStdString(file.text()).contains("Estate of J. Citizen"));

        // Unlike the file name, the matter reference is not trimmed: spaces are stored as typed,
        // and only an empty string means no reference.
        vm->setMatterReference("   ");  // kept, not trimmed
        QCOMPARE(vm->quote()->input.matterReference, std::optional<std::string>("   "));
        vm->setMatterReference("");
        QVERIFY(!vm->quote()->input.matterReference);
    }

    void quotePricesOnTheSchedulesOfTheDay() {
        auto vm = makeViewModel();
        vm->setEstateValueText("1000000");
        // Both the application date and the calculation time come from the injected clock, not the
        // system time.
        QCOMPARE(vm->quote()->input.applicationDate, september2025);
        QCOMPARE(vm->quote()->calculatedAt, september2025);
        QCOMPARE(vm->quote()->citations.professionalSchedule.id, "nsw.professional.2025");

        // Schedules that only take effect tomorrow: nothing is in force today.
        const Instant today = september2025;
        // The copied default registry has every professional schedule moved one day ahead. Nothing
        // is in force today, so the view model gives the reinstall message instead of a quote, and
        // clearing the text clears that message.
        FeeScheduleRegistry future = FeeScheduleRegistry::defaultRegistry(BundledScheduleLoader(shippedBundle()));
        for (auto& s : future.professionalSchedules) s.effectiveFrom = today + std::chrono::days(1);
        auto early = makeViewModel(future, today);
        early->setEstateValueText("1000000");
        QVERIFY(!early->hasQuote());
        QCOMPARE(early->validationError(), "Fee tables unavailable. Please reinstall the app.");
        early->setEstateValueText("");
        QCOMPARE(early->validationError(), QString());
    }

    // The card behind the professional scale names the instrument the schedule in use comes from,
    // as its title and link do; a schedule from another instrument changes all three together.
    void sourceCardsAgreeWithTheScheduleInUse() {
        auto vm = makeViewModel();
        // There is no source summary until a quote exists, because the card follows the schedule
        // actually used.
        QCOMPARE(vm->professionalSourceSummary(), QString());  // no quote, no card
        vm->setEstateValueText("1000000");
        const QString title = vm->professionalSourceCitation();
        QVERIFY(title.contains("Regulation 2015 (NSW)"));
        QVERIFY(vm->professionalSourceUrl().contains("2015"));
        // The summary must repeat the citation shown as the title, and must not name the later
        // instrument.
        QVERIFY2(vm->professionalSourceSummary().contains(title), qPrintable(vm->professionalSourceSummary()));
        QVERIFY(!vm->professionalSourceSummary().contains("2025"));

        FeeScheduleRegistry other = FeeScheduleRegistry::defaultRegistry(BundledScheduleLoader(shippedBundle()));
        // Rewriting every professional schedule's citation changes the summary with it, showing
        // that the summary reads the schedule in use rather than fixed text.
        for (auto& s : other.professionalSchedules) {
            s.sourceCitation = "Legal Profession Uniform Law Application Regulation 2025 (NSW), Sch 3";
        }
        auto later = makeViewModel(other);
        later->setEstateValueText("1000000");
        QVERIFY(later->professionalSourceSummary().contains("Regulation 2025 (NSW), Sch 3"));
        QVERIFY(!later->professionalSourceSummary().contains("2015"));
    }

    // The shipped filing fee took effect on 1 July 2025; from 1 July 2026 the Court may have
    // revised it, and the quote says so beside its figures.
    void aFilingFeeThatMayHaveBeenRevisedIsAWarning() {
        // At 29 June 2026 there are no warnings either before or after pricing; by 1 August 2026
        // exactly one warning names the fee's start date. With the text cleared and no quote, the
        // warnings are empty again.
        auto before = makeViewModel(std::nullopt, instantFromUTCDate(2026, 6, 29));
        QVERIFY(before->warnings().isEmpty());
        before->setEstateValueText("850000");
        QVERIFY(before->hasQuote());
        QVERIFY(before->warnings().isEmpty());

        auto after = makeViewModel(std::nullopt, instantFromUTCDate(2026, 8, 1));
        after->setEstateValueText("850000");
        const QStringList warnings = after->warnings();
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings.front().contains("in force from 1 July 2025"));
        QVERIFY(warnings.front().contains("check the current fee before relying on it"));
        after->setEstateValueText("");
        QVERIFY(after->warnings().isEmpty());
    }

    void notifiesOnlyRealChanges() {
        auto vm = makeViewModel();
        QSignalSpy text(vm.get(), &QuoteViewModel::estateValueTextChanged);
        QSignalSpy quote(vm.get(), &QuoteViewModel::quoteChanged);
        QSignalSpy message(vm.get(), &QuoteViewModel::validationErrorChanged);
        QSignalSpy gst(vm.get(), &QuoteViewModel::includeGSTChanged);
        QSignalSpy matter(vm.get(), &QuoteViewModel::matterReferenceChanged);

        // The setter first stores the raw "1234" and then its grouped form, so the text signal
        // fires twice but the quote signal fires once.
        vm->setEstateValueText("1234");  // stored, then grouped: two changes of the text
        QCOMPARE(text.count(), 2);
        QCOMPARE(quote.count(), 1);
        QCOMPARE(message.count(), 0);

        // These calls repeat values already held: the grouped text, GST on, no reference, and a
        // recompute that gives an equal quote under the fixed clock. None of them may emit a
        // signal.
        vm->setEstateValueText("1,234");
        vm->setIncludeGST(true);
        vm->setMatterReference("");
        vm->recompute();  // same input, same clock: the same quote
        QCOMPARE(text.count(), 2);
        QCOMPARE(quote.count(), 1);
        QCOMPARE(gst.count(), 0);
        QCOMPARE(matter.count(), 0);
        QCOMPARE(message.count(), 0);

        // Invalid text emits the message once and changes the quote to none. A second invalid edit
        // with the same message emits nothing more.
        vm->setEstateValueText("1,234.");
        QCOMPARE(message.count(), 1);
        QCOMPARE(quote.count(), 2);
        vm->setEstateValueText("1,234..");  // still the same message
        QCOMPARE(message.count(), 1);
        QCOMPARE(quote.count(), 2);
    }

    // A fresh view model prices nothing until an edit, but its constructor loads the schedules at
    // once and throws LoadError for an empty folder or malformed JSON.
    void constructionLoadsTheSchedulesOrFails() {
        auto vm = makeViewModel();
        QVERIFY(!vm->hasQuote());  // nothing is computed before an edit
        QCOMPARE(vm->estateValueText(), QString());
        QVERIFY(vm->includeGST());

        const corvane::testing::TemporaryFolder empty;
        QVERIFY_THROWS_EXCEPTION(BundledScheduleLoader::LoadError,
                                 QuoteViewModel(corvane::EstateValueParser{}, std::nullopt, corvane::QuoteBuilder{},
                                                corvane::QuotePDFRenderer{}, DataBundle(empty.path())));
        empty.write("nsw.professional.2025.json", "{ not json");
        QVERIFY_THROWS_EXCEPTION(BundledScheduleLoader::LoadError,
                                 QuoteViewModel(corvane::EstateValueParser{}, std::nullopt, corvane::QuoteBuilder{},
                                                corvane::QuotePDFRenderer{}, DataBundle(empty.path())));

        // The window's session shows its unavailable state for it, and says why in the log.
        corvane::ui::AppSession session;
        session.setBundleDirectory(QString::fromStdString(empty.path().string()));
        // The expected warning is registered before the call that logs it, so QtTest lets it pass
        // without failing the test.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^The fee schedules could not be loaded: .*nsw\\.professional"));
        QObject owner;
        // The session catches the load failure and returns no view model instead of throwing,
        // leaving the owner with no child.
        QCOMPARE(session.createQuoteViewModel(&owner), nullptr);
    }

    void pdfExistsOnlyWithAQuote() {
        auto vm = makeViewModel();
        // Without a quote, renderPDF throws, while exportPdf only returns empty bytes; canExport
        // reports the same state.
        QVERIFY_THROWS_EXCEPTION(QuoteViewModel::PDFExportError, vm->renderPDF());
        QVERIFY(vm->exportPdf().isEmpty());
        QVERIFY(!vm->canExport());

        vm->setEstateValueText("500000");
        QVERIFY(vm->canExport());
        QVERIFY(vm->exportPdf().startsWith("%PDF-"));
        QVERIFY(vm->renderPDF().starts_with("%PDF-"));

        // Invalid text withdraws the quote, so export is disabled again and an earlier quote's PDF
        // cannot be saved.
        vm->setEstateValueText("500000.");
        QVERIFY(!vm->canExport());
    }
};

// The main function uses a core application without a GUI, since the view model is tested without
// any screen.
QTEST_GUILESS_MAIN(QuoteViewModelTests)
#include "QuoteViewModelTests.moc"
