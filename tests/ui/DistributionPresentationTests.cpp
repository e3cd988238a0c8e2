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

namespace {

Money dollars(std::int64_t whole) {
    return Money{Decimal::fromInteger(whole)};
}

// One person who takes as issue and as a first cousin (s 132), and no notes or legacy.
Distribution mergedTaker(const PersonID& id) {
    const auto death = instantFromUTCDate(2024, 5, 1);
    Entitlement merged{Person{id, "Issue", std::nullopt},
                       "Issue + First cousin",
                       {EntitlementCapacity{"Per stirpes share", dollars(60000), "s 127"},
                        EntitlementCapacity{"First cousin share", dollars(40000), "s 131(3)"}},
                       dollars(100000)};
    return Distribution{dollars(100000), death, {merged}, {}, {}, death, ScheduleRefs::placeholder(death)};
}

QVariantMap distributionOf(const QVariantMap& view) {
    return view.value("distribution").toMap();
}

}  // namespace

class DistributionPresentationTests : public QObject {
    Q_OBJECT

private slots:
    // One block for the merged taker with a row per capacity, each with its own citation; no
    // notes, yet the audit line with the placeholder values.
    void aMergedTakerWithoutNotesOrLegacy() {
        const QVariantMap view =
            Presentation::result(DistributionResult::computed(mergedTaker(PersonID::generate())), nullptr);
        QCOMPARE(view.value("kind").toString(), QString("computed"));
        const QVariantMap d = distributionOf(view);
        QCOMPARE(d.value("netEstate").toString(), QString("$100,000.00"));
        const QVariantList entitlements = d.value("entitlements").toList();
        QCOMPARE(entitlements.size(), 1);
        const QVariantMap block = entitlements.front().toMap();
        QCOMPARE(block.value("label").toString(), QString("Issue + First cousin"));
        QCOMPARE(block.value("amount").toString(), QString("$100,000.00"));
        QCOMPARE(block.value("name").toString(), QString());
        const QVariantList rows = block.value("capacities").toList();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].toMap().value("label").toString(), QString("Per stirpes share"));
        QCOMPARE(rows[0].toMap().value("amount").toString(), QString("$60,000.00"));
        const QVariantMap firstCite = rows[0].toMap().value("cite").toMap();
        QCOMPARE(firstCite.value("label").toString(), QString("s 127"));
        QVERIFY(firstCite.value("url").toString().endsWith("#sec.127"));
        QVERIFY(!firstCite.value("headnote").toString().isEmpty());
        QCOMPARE(rows[1].toMap().value("cite").toMap().value("label").toString(), QString("s 131(3)"));
        QVERIFY(rows[1].toMap().value("cite").toMap().value("url").toString().endsWith("#sec.131"));

        QVERIFY(d.value("notes").toList().isEmpty());
        QCOMPARE(d.value("audit").toString(), QString::fromUtf8("CPI n/a; RBA cash rate 0% → interest 0% (from 0)"));
    }

    void notesInOrderWithTheirCitations() {
        Distribution d = mergedTaker(PersonID::generate());
        d.infoNotes = {DistributionNote::s115to121SpousePreferentialAcquisition(),
                       DistributionNote::s106_3InterjurisdictionalOffsetApplied("Victoria", dollars(25000))};
        const QVariantList notes = Presentation::distribution(d, nullptr).value("notes").toList();
        QCOMPARE(notes.size(), 2);
        QCOMPARE(notes[0].toMap().value("cite").toMap().value("label").toString(), QString::fromUtf8("ss 115–121"));
        QVERIFY(notes[0].toMap().value("cite").toMap().value("url").toString().endsWith("#sec.115"));
        QCOMPARE(notes[0].toMap().value("text").toString(), QString("Spouse may elect to acquire estate property."));
        QCOMPARE(notes[1].toMap().value("text").toString(),
                 QString("Legacy reduced by Victoria payment of $25,000.00."));
    }

    void aPauseWithAndWithoutAProvisionalDistribution() {
        const auto reason = corvane::PauseReason::s133_4IndigenousApplicationPending;
        const QVariantMap bare = Presentation::result(DistributionResult::paused(reason, std::nullopt), nullptr);
        QCOMPARE(bare.value("kind").toString(), QString("paused"));
        QCOMPARE(bare.value("headline").toString(), QString("Final distribution suspended"));
        QCOMPARE(bare.value("summary").toString(),
                 QString::fromUtf8("s 133(4) — an application or notice of application under Chapter 4 Part 4.4 is "
                                   "pending. Personal representative must not distribute."));
        QVERIFY(!bare.contains("provisional"));
        QVERIFY(!bare.contains("distribution"));

        const QVariantMap withProvisional =
            Presentation::result(DistributionResult::paused(reason, mergedTaker(PersonID::generate())), nullptr);
        QCOMPARE(withProvisional.value("provisional").toMap().value("netEstate").toString(), QString("$100,000.00"));
    }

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
    void refusalsShowTheirSummaryAndNoAmounts() {
        QFETCH(int, reason);
        QFETCH(QString, summary);
        const QVariantMap view =
            Presentation::result(DistributionResult::refused(static_cast<corvane::RefusalReason>(reason)), nullptr);
        QCOMPARE(view.value("kind").toString(), QString("refused"));
        QCOMPARE(view.value("headline").toString(), QString("Calculator out of scope"));
        QCOMPARE(view.value("summary").toString(), summary);
        QVERIFY(!view.contains("distribution"));
        QVERIFY(!view.contains("provisional"));
    }

    // A taker named in the registry is shown with the name; the label stays the engine's.
    void registeredNamesBesideTheLabels() {
        corvane::ui::PersonRegistry registry;
        registry.addPerson();
        registry.setDisplayName(0, "  Alex Citizen ");
        const Distribution d = mergedTaker(registry.people().front().id);
        const QVariantMap block =
            Presentation::distribution(d, &registry).value("entitlements").toList().front().toMap();
        QCOMPARE(block.value("label").toString(), QString("Issue + First cousin"));
        QCOMPARE(block.value("name").toString(), QString("Alex Citizen"));
    }

    // A taker the registry does not know is named as the survivors name them (an aunt named in
    // her row), as corvane and the report name them; the registry's name comes first.
    void survivorsNamesForTakersTheRegistryDoesNotKnow() {
        const PersonID aunt = PersonID::generate();
        corvane::PersonNames names;
        names.add(aunt, "Uncle Bob");
        const Distribution d = mergedTaker(aunt);
        const auto nameShown = [&](const corvane::ui::PersonRegistry* registry) {
            return Presentation::result(DistributionResult::computed(d), registry, std::nullopt, {}, names)
                .value("distribution")
                .toMap()
                .value("entitlements")
                .toList()
                .front()
                .toMap()
                .value("name")
                .toString();
        };
        QCOMPARE(nameShown(nullptr), QString("Uncle Bob"));
        corvane::ui::PersonRegistry registry;
        registry.addPerson();
        registry.setDisplayName(0, "Robert Citizen");
        const Distribution registered = mergedTaker(registry.people().front().id);
        names.add(registry.people().front().id, "Bob");
        const QVariantMap block = Presentation::distribution(registered, &registry, std::nullopt, names)
                                      .value("entitlements")
                                      .toList()
                                      .front()
                                      .toMap();
        QCOMPARE(block.value("name").toString(), QString("Robert Citizen"));
    }

    void aLabelOutsideTheCatalogueIsPlainText() {
        const QVariantMap cite = Presentation::citation("s 999");
        QCOMPARE(cite.value("label").toString(), QString("s 999"));
        QVERIFY(cite.value("url").toString().isEmpty());
    }
};

QTEST_GUILESS_MAIN(DistributionPresentationTests)
#include "DistributionPresentationTests.moc"
