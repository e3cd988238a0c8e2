// An intestacy outcome made ready for the results view: which blocks a computed, paused or
// refused result has, the texts and amounts in them, the citations behind every section label,
// and the names beside the engine's labels (the registry's, else the survivors').
#include <QTest>

#include "domain/Distribution.hpp"
#include "intestacy/DistributionResult.hpp"
#include "ui/DistributionPresentation.hpp"
#include "ui/PersonRegistry.hpp"

using corvane::Decimal;
using corvane::Distribution;
using corvane::DistributionNote;
using corvane::DistributionResult;
using corvane::Entitlement;
using corvane::EntitlementCapacity;
using corvane::instantFromUTCDate;
using corvane::Money;
using corvane::Person;
using corvane::PersonID;
using corvane::ScheduleRefs;
namespace Presentation = corvane::ui::DistributionPresentation;
using corvane::ui::CapacityView;
using corvane::ui::DistributionCitation;
using corvane::ui::DistributionResultView;
using corvane::ui::DistributionView;
using corvane::ui::EntitlementView;
using corvane::ui::NoteView;

namespace {

// Whole dollars, e.g. dollars(60000), which the views format as "$60,000.00".
Money dollars(std::int64_t whole) {
    return Money{Decimal::fromInteger(whole)};
}

// One person who takes as issue and as a first cousin (s 132), and no notes or legacy.
Distribution mergedTaker(const PersonID& id) {
    // One instant serves as the death date and as the date given to ScheduleRefs::placeholder,
    // whose values produce the audit line checked below.
    const auto death = instantFromUTCDate(2024, 5, 1);
    // The two capacities, 60,000 and 40,000, sum to the 100,000 entitlement, which equals the net
    // estate.
    Entitlement merged{Person{id, "Issue", std::nullopt},
                       "Issue + First cousin",
                       {EntitlementCapacity{"Per stirpes share", dollars(60000), "s 127"},
                        EntitlementCapacity{"First cousin share", dollars(40000), "s 131(3)"}},
                       dollars(100000)};
    return Distribution{dollars(100000), death, {merged}, {}, {}, death, ScheduleRefs::placeholder(death)};
}

}  // namespace

class DistributionPresentationTests : public QObject {
    Q_OBJECT

private slots:
    // One block for the merged taker with a row per capacity, each with its own citation; no
    // notes, yet the audit line with the placeholder values.
    void aMergedTakerWithoutNotesOrLegacy() {
        // A null registry means no names are known, so the block's name stays empty.
        const DistributionResultView view =
            Presentation::result(DistributionResult::computed(mergedTaker(PersonID::generate())), nullptr);
        QCOMPARE(view.kind, QString("computed"));
        const DistributionView& d = view.distribution;
        QCOMPARE(d.netEstate, QString("$100,000.00"));
        QCOMPARE(d.entitlements.size(), 1);
        const EntitlementView& block = d.entitlements.front();
        QCOMPARE(block.label, QString("Issue + First cousin"));
        QCOMPARE(block.amount, QString("$100,000.00"));
        QCOMPARE(block.name, QString());
        QVERIFY(!block.hasSpouseShare);
        const QList<CapacityView>& rows = block.capacities;
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].label, QString("Per stirpes share"));
        QCOMPARE(rows[0].amount, QString("$60,000.00"));
        const DistributionCitation& firstCite = rows[0].cite;
        QCOMPARE(firstCite.label, QString("s 127"));
        // The anchor uses the section number alone: "s 131(3)" links to "#sec.131" and drops the
        // subsection.
        QVERIFY(firstCite.url.endsWith("#sec.127"));
        QVERIFY(!firstCite.headnote.isEmpty());
        QCOMPARE(rows[1].cite.label, QString("s 131(3)"));
        QVERIFY(rows[1].cite.url.endsWith("#sec.131"));

        QVERIFY(d.notes.isEmpty());
        QCOMPARE(d.audit, QString::fromUtf8("CPI n/a; RBA cash rate 0% → interest 0% (from 0)"));
    }

    void notesInOrderWithTheirCitations() {
        Distribution d = mergedTaker(PersonID::generate());
        d.infoNotes = {DistributionNote::s115to121SpousePreferentialAcquisition(),
                       DistributionNote::s106_3InterjurisdictionalOffsetApplied("Victoria", dollars(25000))};
        // Notes keep the order of infoNotes.
        const QList<NoteView> notes = Presentation::distribution(d, nullptr).notes;
        QCOMPARE(notes.size(), 2);
        // A range label links to its first section, here 115.
        QCOMPARE(notes[0].cite.label, QString::fromUtf8("ss 115–121"));
        QVERIFY(notes[0].cite.url.endsWith("#sec.115"));
        QCOMPARE(notes[0].text, QString("Spouse may elect to acquire estate property."));
        // The offset note puts the jurisdiction and the formatted amount into its text.
        QCOMPARE(notes[1].text, QString("Legacy reduced by Victoria payment of $25,000.00."));
    }

    void aPauseWithAndWithoutAProvisionalDistribution() {
        const auto reason = corvane::PauseReason::s133_4IndigenousApplicationPending;
        // Without a provisional distribution, both views stay default-constructed and
        // hasProvisional is false.
        const DistributionResultView bare =
            Presentation::result(DistributionResult::paused(reason, std::nullopt), nullptr);
        QCOMPARE(bare.kind, QString("paused"));
        QCOMPARE(bare.headline, QString("Final distribution suspended"));
        QCOMPARE(bare.summary,
                 QString::fromUtf8("s 133(4) — an application or notice of application under Chapter 4 Part 4.4 is "
                                   "pending. Personal representative must not distribute."));
        QVERIFY(!bare.hasProvisional);
        QCOMPARE(bare.provisional, DistributionView());
        QCOMPARE(bare.distribution, DistributionView());

        // A provisional distribution appears under provisional and not under distribution.
        const DistributionResultView withProvisional =
            Presentation::result(DistributionResult::paused(reason, mergedTaker(PersonID::generate())), nullptr);
        QVERIFY(withProvisional.hasProvisional);
        QCOMPARE(withProvisional.provisional.netEstate, QString("$100,000.00"));
    }

    // The reason is stored as int for the data column and cast back to RefusalReason in the test.
    void refusalsShowTheirSummaryAndNoAmounts_data() {
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("summary");
        using R = corvane::RefusalReason;
        QTest::newRow("data unavailable") << int(R::statutoryLegacyDataUnavailable)
                                          << "Statutory legacy or interest data unavailable for this death date.";
        QTest::newRow("court order") << int(R::s135CourtOrderControls)
                                     << QString::fromUtf8(
                                            "s 135 — court order controls distribution; consult the order.");
        QTest::newRow("partial intestacy")
            << int(R::partialIntestacyUnsupportedInV1)
            << QString::fromUtf8(
                   "Partial intestacy — unsupported in v1. Combine the will's distribution with this "
                   "estimate manually.");
    }
    // Every refusal shares one headline; only the summary depends on the reason, and no
    // distribution view is filled.
    void refusalsShowTheirSummaryAndNoAmounts() {
        QFETCH(int, reason);
        QFETCH(QString, summary);
        const DistributionResultView view =
            Presentation::result(DistributionResult::refused(static_cast<corvane::RefusalReason>(reason)), nullptr);
        QCOMPARE(view.kind, QString("refused"));
        QCOMPARE(view.headline, QString("Calculator out of scope"));
        QCOMPARE(view.summary, summary);
        QCOMPARE(view.distribution, DistributionView());
        QVERIFY(!view.hasProvisional);
    }

    // A taker named in the registry is shown with the name; the label stays the engine's.
    void registeredNamesBesideTheLabels() {
        corvane::ui::PersonRegistry registry;
        registry.addPerson();
        // Spaces around the name are trimmed in the shown name.
        registry.setDisplayName(0, "  Alex Citizen ");
        const Distribution d = mergedTaker(registry.people().front().id);
        const EntitlementView block = Presentation::distribution(d, &registry).entitlements.front();
        QCOMPARE(block.label, QString("Issue + First cousin"));
        QCOMPARE(block.name, QString("Alex Citizen"));
    }

    // A taker the registry does not know is named as the survivors name them (an aunt named in
    // her row), as corvane and the report name them; the registry's name comes first.
    void survivorsNamesForTakersTheRegistryDoesNotKnow() {
        const PersonID aunt = PersonID::generate();
        corvane::PersonNames names;
        names.add(aunt, "Uncle Bob");
        const Distribution d = mergedTaker(aunt);
        const auto nameShown = [&](const corvane::ui::PersonRegistry* registry) {
            // With a null registry, the survivors' names are the only source for the block's name.
            return Presentation::result(DistributionResult::computed(d), registry, std::nullopt, {}, names)
                .distribution.entitlements.front()
                .name;
        };
        QCOMPARE(nameShown(nullptr), QString("Uncle Bob"));
        corvane::ui::PersonRegistry registry;
        registry.addPerson();
        registry.setDisplayName(0, "Robert Citizen");
        const Distribution registered = mergedTaker(registry.people().front().id);
        // The registered person also gets a survivors' name, so the check below shows that the
        // registry's name takes precedence.
        names.add(registry.people().front().id, "Bob");
        const EntitlementView block =
            Presentation::distribution(registered, &registry, std::nullopt, names).entitlements.front();
        QCOMPARE(block.name, QString("Robert Citizen"));
    }

    void aLabelOutsideTheCatalogueIsPlainText() {
        // A label with no catalogue entry keeps its text and gets an empty URL, so the view shows
        // it without a link.
        const DistributionCitation cite = Presentation::citation("s 999");
        QCOMPARE(cite.label, QString("s 999"));
        QVERIFY(cite.url.isEmpty());
    }
};

// The presentation code needs no GUI, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(DistributionPresentationTests)
#include "DistributionPresentationTests.moc"
