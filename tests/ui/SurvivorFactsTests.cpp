// The facts of the survivors form beyond the lines of descent, as item models and editors over
// the intestacy view model: each fact set as the form sets it reaches the matter and the engine,
// an edit tells the view about its own row only, and a matter opened or a new matter starts the
// lists afresh.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <filesystem>
#include <functional>
#include <memory>

#include "data/DataBundle.hpp"
#include "data/FileIO.hpp"
#include "domain/PersonNames.hpp"
#include "domain/json/Json.hpp"
#include "ui/AncestorListModel.hpp"
#include "ui/CommorientesModels.hpp"
#include "ui/IntestacyViewModel.hpp"
#include "ui/OffsetListModel.hpp"
#include "ui/PersonalEffectsEditor.hpp"
#include "ui/SpouseListModel.hpp"

namespace fs = std::filesystem;
using corvane::instantFromUTCDate;
using corvane::Money;
using corvane::SpouseKind;
using corvane::Survivors;
using corvane::SurvivorsDocument;
using corvane::ui::AncestorListModel;
using corvane::ui::IntestacyViewModel;
using corvane::ui::OffsetListModel;
using corvane::ui::PersonalEffectsEditor;
using corvane::ui::SpouseListModel;
using corvane::ui::UncertainPairListModel;
using corvane::ui::UncertainSurvivorListModel;

namespace {

Money money(const char* text) {
    // The parse result is dereferenced directly. This helper is only given literal amounts written
    // in these tests.
    return Money{*corvane::Decimal::parse(text)};
}

// What the spouse takes in a computed distribution; none when the spouse takes nothing.
std::optional<Money> spouseTakes(const IntestacyViewModel& vm) {
    // There are no figures when the view model has no result, or when the result is not a computed
    // distribution.
    if (!vm.result() || !vm.result()->computedDistribution()) return std::nullopt;
    for (const auto& e : vm.result()->computedDistribution()->entitlements) {
        // The entitlements are matched against the first spouse's id. Without any spouse, or if
        // the spouse has no entitlement, the answer is none.
        if (!vm.spouses().empty() && e.person.id == vm.spouses().front().id) return e.amount;
    }
    return std::nullopt;
}

}  // namespace

class SurvivorFactsTests : public QObject {
    Q_OBJECT

private slots:
    // init runs before every test slot, so each test gets a fresh view model and models and none
    // can see another's edits.
    void init() {
        IntestacyViewModel::Options options;
        options.bundle = corvane::DataBundle(CORVANE_TEST_BUNDLE_DIR);
        // A fixed clock and a set death date and estate make the results repeatable, and give the
        // engine enough to compute from the start.
        options.clock = [] { return instantFromUTCDate(2025, 9, 1); };
        options.refresh = false;
        vm_ = std::make_unique<IntestacyViewModel>(corvane::IntestacyEngine{}, corvane::SurvivorsValidator{}, options);
        vm_->setDeathDate(instantFromUTCDate(2025, 1, 10));
        vm_->setEstateText("900,000");
        spouses_ = std::make_unique<SpouseListModel>();
        parents_ = std::make_unique<AncestorListModel>();
        grandparents_ = std::make_unique<AncestorListModel>();
        // The generation is set before the view model is attached, so the model fills its rows as
        // grandparent places.
        grandparents_->setGeneration(AncestorListModel::Generation::Grandparents);
        offsets_ = std::make_unique<OffsetListModel>();
        uncertain_ = std::make_unique<UncertainSurvivorListModel>();
        pairs_ = std::make_unique<UncertainPairListModel>();
        effects_ = std::make_unique<PersonalEffectsEditor>();
        // Each list model gets a QAbstractItemModelTester before setViewModel. The model's
        // structural rules are then checked from the first population on, and failures reported
        // through QtTest.
        for (corvane::ui::SurvivorsListModel* model : models()) {
            testers_.push_back(std::make_unique<QAbstractItemModelTester>(
                model, QAbstractItemModelTester::FailureReportingMode::QtTest));
            model->setViewModel(vm_.get());
        }
        // The personal effects editor is not a list model, so it is attached without a tester.
        effects_->setViewModel(vm_.get());
    }
    // Destruction order matters. Testers go first because they watch the models, and the models go
    // before vm_ because they hold a pointer to it.
    void cleanup() {
        testers_.clear();
        effects_.reset();
        pairs_.reset();
        uncertain_.reset();
        offsets_.reset();
        grandparents_.reset();
        parents_.reset();
        spouses_.reset();
        vm_.reset();
    }

    // Each fact, set through its model or editor as the form sets it, is in the matter the view
    // model gives (the survivors a matter file holds and the engine computes).
    void eachFactReachesTheMatter() {
        // Each case pairs a form edit with a check on the document the view model gives. The fact
        // string names the case when QVERIFY2 fails.
        struct Case {
            const char* fact;
            std::function<void()> set;
            std::function<bool(const SurvivorsDocument&)> holds;
        };
        const auto spouse = [](const SurvivorsDocument& d) { return d.survivors.spouses.at(0); };
        // Cases run in order and build on each other. The kind is set to de facto before the
        // circumstance boxes, whose checks dereference deFactoCircumstances. A payment row is
        // added before its amount, and parents are ticked before the uncertain survivor and pair
        // pick them.
        const std::vector<Case> cases{
            {"spouse's name", [&] { QVERIFY(spouses_->setValue(0, "name", "Alex Citizen")); },
             [&](const SurvivorsDocument& d) {
                 return corvane::PersonNames::of(d).nameOf(spouse(d).id) == std::optional<std::string>("Alex Citizen");
             }},
            {"spouse's kind", [&] { spouses_->setValue(0, "kind", 1); },
             [&](const SurvivorsDocument& d) {
                 return spouse(d).kind == SpouseKind::deFacto && spouse(d).deFactoCircumstances.has_value();
             }},
            {"living together", [&] { spouses_->setValue(0, "liveTogether", true); },
             [&](const SurvivorsDocument& d) { return spouse(d).deFactoCircumstances->liveTogetherAsCouple; }},
            {"two years or a child", [&] { spouses_->setValue(0, "twoYearsOrChild", true); },
             [&](const SurvivorsDocument& d) { return spouse(d).deFactoCircumstances->twoYearsOrChildShortcutMet; }},
            {"circumstances", [&] { spouses_->setValue(0, "circumstancesNotes", "Shared lease since 2019"); },
             [&](const SurvivorsDocument& d) {
                 return spouse(d).deFactoCircumstances->circumstancesNotes ==
                        std::optional<std::string>("Shared lease since 2019");
             }},
            {"spouse did not survive 30 days", [&] { spouses_->setValue(0, "survived", false); },
             [&](const SurvivorsDocument& d) { return !spouse(d).status.survivedThirtyDays; }},
            {"spouse disclaimed", [&] { spouses_->setValue(0, "disclaimed", true); },
             [&](const SurvivorsDocument& d) { return spouse(d).status.disclaimed; }},
            {"mother recorded and named",
             [&] {
                 parents_->setValue(0, "present", true);
                 parents_->setValue(0, "name", "Joan Citizen");
             },
             [](const SurvivorsDocument& d) {
                 return d.survivors.parents.mother && d.survivors.parents.mother->person.displayName == "Joan Citizen";
             }},
            {"father did not survive 30 days",
             [&] {
                 parents_->setValue(1, "present", true);
                 parents_->setValue(1, "survived", false);
             },
             [](const SurvivorsDocument& d) {
                 // A parent ticked without a name is stored under the default name "Father".
                 return d.survivors.parents.father && d.survivors.parents.father->person.displayName == "Father" &&
                        !d.survivors.parents.father->status.survivedThirtyDays;
             }},
            {"maternal grandmother disclaimed",
             [&] {
                 grandparents_->setValue(3, "present", true);
                 grandparents_->setValue(3, "disclaimed", true);
             },
             [](const SurvivorsDocument& d) {
                 return d.survivors.grandparents.maternalGrandmother &&
                        d.survivors.grandparents.maternalGrandmother->status.disclaimed;
             }},
            {"effects not counted", [&] { effects_->setIncluded(false); },
             [](const SurvivorsDocument& d) { return !d.survivors.personalEffects.includedInDistribution; }},
            {"effects' value", [&] { effects_->setValueText("$25,000.50"); },
             [](const SurvivorsDocument& d) {
                 return d.survivors.personalEffects.estimatedValue == std::optional<Money>(money("25000.50"));
             }},
            {"effects' description", [&] { effects_->setDescription("Furniture and the car"); },
             [](const SurvivorsDocument& d) {
                 return d.survivors.personalEffects.description == std::optional<std::string>("Furniture and the car");
             }},
            {"a payment's jurisdiction",
             [&] {
                 offsets_->add();
                 offsets_->setValue(0, "jurisdiction", "Victoria");
             },
             [](const SurvivorsDocument& d) {
                 return d.survivors.interjurisdictionalOffsets.size() == 1 &&
                        d.survivors.interjurisdictionalOffsets[0].jurisdiction == "Victoria";
             }},
            {"a payment's amount", [&] { offsets_->setValue(0, "amountText", "12,500"); },
             [](const SurvivorsDocument& d) {
                 return d.survivors.interjurisdictionalOffsets[0].amountPaid == money("12500");
             }},
            {"a payment renounced", [&] { offsets_->setValue(0, "renounced", true); },
             [](const SurvivorsDocument& d) { return d.survivors.interjurisdictionalOffsets[0].renounced; }},
            {"an uncertain survivor", [&] { uncertain_->add(1); },
             [](const SurvivorsDocument& d) {
                 // add(1) picks the entry of the uncertain survivor choices that the check expects
                 // to be the mother.
                 return d.survivors.commorientes.uncertainSurvivors ==
                        std::vector<corvane::PersonID>{d.survivors.parents.mother->person.id};
             }},
            {"a pair with its note",
             [&] {
                 pairs_->add();
                 pairs_->setValue(0, "personB", 2);
                 pairs_->setValue(0, "note", "Same accident");
             },
             [](const SurvivorsDocument& d) {
                 const auto& p = d.survivors.commorientes.uncertainOrderPairs;
                 // A new pair starts with personA as the first spouse. Choice 2 for personB is the
                 // father, as the check shows.
                 return p.size() == 1 && p[0].personA == d.survivors.spouses[0].id &&
                        p[0].personB == d.survivors.parents.father->person.id &&
                        p[0].noteForPDF == std::optional<std::string>("Same accident");
             }},
            {"the uncertain survivors kept by a pair's edit", [] {},
             [](const SurvivorsDocument& d) { return d.survivors.commorientes.uncertainSurvivors.size() == 1; }},
        };
        // One spouse row must exist before the first case edits row 0.
        spouses_->add();
        for (const auto& c : cases) {
            c.set();
            // The document is read right after each edit, so every fact must reach the matter as
            // soon as it is set, with no recompute step between.
            QVERIFY2(c.holds(vm_->document()), c.fact);
        }
    }

    // The figures follow the facts: the personal effects go to the spouse first and the other
    // jurisdiction's payment comes off the statutory legacy unless renounced. The family of the
    // documented example, with each change made on the form, gets what the engine gives that
    // family with the same change made in the document.
    void effectsAndPaymentsChangeTheFigures() {
        auto document = corvane::json::decode<SurvivorsDocument>(
            corvane::readWholeFile(fs::path(CORVANE_EXAMPLES_DIR) / "spouse-and-child-of-another-relationship.json"));
        // Loading the example fills the editors. The effects' stored 25000 comes back grouped as
        // "25,000".
        vm_->loadDocument(document);
        QCOMPARE(effects_->valueText(), QString("25,000"));
        // The expected figure comes from running the engine directly on the test's own copy of the
        // document. It uses the same data pack and the fixed instant for both times, and is
        // compared as formatted AUD.
        const auto expected = [&] {
            const auto now = instantFromUTCDate(2025, 9, 1);
            const auto result = corvane::IntestacyEngine{}.distribute(document.survivors, *vm_->dataPack(), now, now);
            return result.computedDistribution()->entitlements.front().amount;
        };
        const auto asFiled = spouseTakes(*vm_);
        QCOMPARE(asFiled->formattedAUD(), expected().formattedAUD());

        effects_->setValueText("45,000");
        // Every form edit is mirrored on the copy, so expected() always describes the same family
        // as the form.
        document.survivors.personalEffects.estimatedValue = money("45000");
        QCOMPARE(spouseTakes(*vm_)->formattedAUD(), expected().formattedAUD());
        // More effects value means the spouse takes more, since the effects go to the spouse
        // first.
        QVERIFY(spouseTakes(*vm_)->amount > asFiled->amount);

        offsets_->add();
        offsets_->setValue(0, "jurisdiction", "Queensland");
        offsets_->setValue(0, "amountText", "30,000");
        document.survivors.interjurisdictionalOffsets = {{"Queensland", money("30000"), false}};
        QCOMPARE(spouseTakes(*vm_)->formattedAUD(), expected().formattedAUD());
        // The amount is kept so the renounced payment can be compared against it below.
        const auto lessPaid = *spouseTakes(*vm_);

        offsets_->setValue(0, "renounced", true);
        document.survivors.interjurisdictionalOffsets[0].renounced = true;
        QCOMPARE(spouseTakes(*vm_)->formattedAUD(), expected().formattedAUD());
        QVERIFY(spouseTakes(*vm_)->amount > lessPaid.amount);

        effects_->setIncluded(false);
        document.survivors.personalEffects.includedInDistribution = false;
        QCOMPARE(spouseTakes(*vm_)->formattedAUD(), expected().formattedAUD());

        spouses_->setValue(0, "disclaimed", true);
        // A disclaiming spouse takes nothing, so no entitlement matches the first spouse's id.
        QVERIFY(!spouseTakes(*vm_).has_value());
    }

    // An amount is read as the estate's is; anything else says so and leaves the amount there.
    void amountsThatAreNoAmountSaySo() {
        spouses_->add();
        effects_->setValueText("1,000");
        // Text that is not an amount keeps the last good amount, 1000, in the matter. It shows the
        // typed text and the error, and withholds the result.
        effects_->setValueText("1,000x");
        QCOMPARE(effects_->valueError(), QString("Enter a valid dollar amount (e.g. 1234567.89)"));
        QCOMPARE(vm_->personalEffects().estimatedValue, std::optional<Money>(money("1000")));
        QCOMPARE(effects_->valueText(), QString("1,000x"));
        // No figures while a field shows text that is not an amount: they would be worked from
        // the last amount, not the one shown.
        QVERIFY(!vm_->hasResult());
        // An emptied field removes the estimated value entirely, rather than setting it to zero,
        // and lets the result come back.
        effects_->setValueText("");
        QVERIFY(effects_->valueError().isEmpty());
        QVERIFY(!vm_->personalEffects().estimatedValue.has_value());
        QVERIFY(vm_->hasResult());

        offsets_->add();
        offsets_->setValue(0, "amountText", "500");
        offsets_->setValue(0, "amountText", "-500");
        // The index stays valid through the edits below, because row 0 is never removed.
        const QModelIndex row = offsets_->index(0);
        QCOMPARE(row.data(OffsetListModel::AmountErrorRole).toString(),
                 QString("Enter a valid dollar amount (e.g. 1234567.89)"));
        QCOMPARE(vm_->interjurisdictionalOffsets()[0].amountPaid, money("500"));
        QVERIFY(!vm_->hasResult());
        // Adding and removing a second payment leaves row 0's rejected text in force, so the
        // result stays withheld.
        offsets_->add();
        offsets_->remove(1);
        QVERIFY(!vm_->hasResult());
        // Unlike the effects, an emptied payment amount is stored as zero, not as none.
        offsets_->setValue(0, "amountText", "");
        QVERIFY(vm_->hasResult());
        QVERIFY(row.data(OffsetListModel::AmountErrorRole).toString().isEmpty());
        QCOMPARE(vm_->interjurisdictionalOffsets()[0].amountPaid, Money::zero);
    }

    // Editing a row tells the view about that row only (its delegates, and the focus in them,
    // stay); a name given elsewhere reaches the rows it names.
    void anEditChangesItsOwnRowOnly() {
        // There are three spouse rows, so an edit to the middle row could wrongly reach the rows
        // on either side.
        for (int i = 0; i < 3; ++i) spouses_->add();
        QSignalSpy changed(spouses_.get(), &QAbstractItemModel::dataChanged);
        QSignalSpy reset(spouses_.get(), &QAbstractItemModel::modelReset);
        const struct {
            const char* role;
            QVariant value;
        } edits[]{{"disclaimed", true}, {"kind", 1}, {"circumstancesNotes", "Since 2015"}, {"name", "Sam"}};
        for (const auto& e : edits) {
            changed.clear();
            spouses_->setValue(1, e.role, e.value);
            QVERIFY2(!changed.isEmpty(), e.role);
            for (const auto& signal : changed) {
                // Both the top-left and bottom-right indices of every dataChanged must be row 1.
                // No wider range and no reset is allowed, so delegates and their focus survive.
                QCOMPARE(signal.at(0).toModelIndex().row(), 1);
                QCOMPARE(signal.at(1).toModelIndex().row(), 1);
            }
        }
        QCOMPARE(reset.count(), 0);
        QCOMPARE(spouses_->index(1).data(SpouseListModel::PersonRole).toString(), QString("Sam"));
        // An unnamed spouse is labelled by its place, "Spouse 3".
        QCOMPARE(spouses_->index(2).data(SpouseListModel::PersonRole).toString(), QString("Spouse 3"));

        changed.clear();
        parents_->setValue(0, "present", true);
        parents_->setValue(0, "name", "Joan");
        QVERIFY2(changed.isEmpty(), "a parent's edit changes no spouse row");

        // Removing the first row renumbers the unnamed spouse from "Spouse 3" to "Spouse 2", still
        // without a model reset.
        spouses_->remove(0);
        QCOMPARE(spouses_->index(0).data(SpouseListModel::PersonRole).toString(), QString("Sam"));
        QCOMPARE(spouses_->index(1).data(SpouseListModel::PersonRole).toString(), QString("Spouse 2"));
        QCOMPARE(reset.count(), 0);
    }

    // A matter opened or a new matter replaces the lists; the models show them as they are.
    void aMatterOpenedOrANewMatterStartsTheListsAfresh() {
        const auto document = corvane::json::decode<SurvivorsDocument>(
            corvane::readWholeFile(fs::path(CORVANE_TEST_FIXTURES_DIR) / "forms" / "every-fact.json"));
        // Loading a matter replaces every list, so one reset per load is expected rather than
        // row-by-row signals.
        QSignalSpy reset(spouses_.get(), &QAbstractItemModel::modelReset);
        vm_->loadDocument(document);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(spouses_->rowCount(), 2);
        QCOMPARE(spouses_->index(0).data(SpouseListModel::NameRole).toString(), QString("Alex Citizen"));
        // Kind 1 is "De facto", matching the order of kindChoices.
        QCOMPARE(spouses_->index(1).data(SpouseListModel::KindRole).toInt(), 1);
        QCOMPARE(spouses_->index(1).data(SpouseListModel::CircumstancesNotesRole).toString(),
                 QString("Separate homes since 2021"));
        QVERIFY(spouses_->index(1).data(SpouseListModel::DisclaimedRole).toBool());
        QCOMPARE(offsets_->rowCount(), 1);
        QCOMPARE(offsets_->index(0).data(OffsetListModel::AmountTextRole).toString(), QString("20,000"));
        QCOMPARE(effects_->valueText(), QString("15,000"));
        QCOMPARE(effects_->description(), QString("Furniture"));
        QVERIFY(!effects_->included());
        QCOMPARE(parents_->index(0).data(AncestorListModel::NameRole).toString(), QString("Joan Citizen"));
        QVERIFY(!parents_->index(1).data(AncestorListModel::PresentRole).toBool());
        QCOMPARE(grandparents_->index(1).data(AncestorListModel::PersonRole).toString(), QString("Nan"));
        QCOMPARE(uncertain_->rowCount(), 1);
        QCOMPARE(uncertain_->index(0).data(UncertainSurvivorListModel::PersonRole).toString(),
                 QString("Joan Citizen (Mother)"));
        QCOMPARE(pairs_->rowCount(), 1);
        // The pair's other person matches nobody in the matter, so the label says so and shows a
        // shortened id instead of a name.
        QCOMPARE(pairs_->index(0).data(UncertainPairListModel::PersonRole).toString(),
                 QString("Alex Citizen (Spouse 1) and Not in this matter (7a0c1f9e…)"));
        QCOMPARE(pairs_->index(0).data(UncertainPairListModel::NoteRole).toString(), QString("Car accident"));
        // The document comes back from the form as it went in.
        QVERIFY(vm_->document().survivors == document.survivors);

        // clear starts a new matter: a second reset, empty lists, no parents, and the effects back
        // to included with no value.
        vm_->clear();
        QCOMPARE(reset.count(), 2);
        QCOMPARE(spouses_->rowCount(), 0);
        QCOMPARE(offsets_->rowCount(), 0);
        QCOMPARE(uncertain_->rowCount(), 0);
        QCOMPARE(pairs_->rowCount(), 0);
        QVERIFY(!parents_->index(0).data(AncestorListModel::PresentRole).toBool());
        QVERIFY(effects_->valueText().isEmpty());
        QVERIFY(effects_->included());
    }

    // Ticking "Mother" stores a qualifying mother named "Mother" and recomputes: she takes the
    // estate. Unticking empties the place again, and the grandparents take.
    void tickingAndClearingAParent() {
        QSignalSpy recomputes(vm_.get(), &IntestacyViewModel::recomputed);
        // Each tick recomputes once. A ticked place holds a qualifying person named after the
        // place.
        parents_->setValue(0, "present", true);
        QCOMPARE(recomputes.count(), 1);
        QVERIFY(vm_->parents().mother);
        QCOMPARE(vm_->parents().mother->person.displayName, std::string("Mother"));
        QVERIFY(vm_->parents().mother->status == corvane::TakerStatus::qualifying);
        QVERIFY(!vm_->parents().father);
        const auto* d = vm_->result()->computedDistribution();
        QVERIFY(d);
        // With only a mother, she is the sole taker of the estate.
        QCOMPARE(d->entitlements.size(), std::size_t(1));
        QVERIFY(d->entitlements[0].person.id == vm_->parents().mother->person.id);

        // Ticking the grandmother and then unticking the mother makes two more recomputes, three
        // in all. The grandparent then takes.
        grandparents_->setValue(3, "present", true);
        QCOMPARE(vm_->grandparents().maternalGrandmother->person.displayName, std::string("Maternal grandmother"));
        parents_->setValue(0, "present", false);
        QVERIFY(!vm_->parents().mother);
        QCOMPARE(recomputes.count(), 3);
        QCOMPARE(vm_->result()->computedDistribution()->entitlements[0].displayLabel, std::string("Grandparent"));
    }

    // A de facto partner gets an empty evidence record; the validator's errors follow the boxes.
    // Back to married keeps the evidence, which is then not read.
    void aDeFactoPartnersEvidence() {
        spouses_->add();
        // A new spouse is married and has no validation messages.
        QCOMPARE(vm_->spouses()[0].kind, SpouseKind::married);
        QVERIFY(vm_->validationMessages().isEmpty());
        // Switching to de facto creates an empty evidence record. Both unticked tests are
        // reported, and the result is withheld while any validation message stands.
        spouses_->setValue(0, "kind", 1);
        QVERIFY(vm_->spouses()[0].deFactoCircumstances == corvane::DeFactoEvidence{});
        QVERIFY(spouses_->index(0).data(SpouseListModel::DeFactoRole).toBool());
        QCOMPARE(vm_->validationMessages(),
                 (QStringList{"De facto spouse must satisfy s 21C 'live together as a couple'.",
                              "De facto spouse must meet s 105 (2 years or shared child)."}));
        QVERIFY(!vm_->hasResult());
        spouses_->setValue(0, "liveTogether", true);
        spouses_->setValue(0, "twoYearsOrChild", true);
        QVERIFY(vm_->validationMessages().isEmpty());
        QVERIFY(vm_->hasResult());
        // Returning to married leaves the evidence record as it was, with the box still ticked.
        spouses_->setValue(0, "kind", 0);
        QVERIFY(vm_->spouses()[0].deFactoCircumstances->liveTogetherAsCouple);
        QCOMPARE(SpouseListModel::kindChoices(),
                 (QStringList{"Married", "De facto", "Registered", "Interstate registered"}));
    }

    // A place cleared and ticked again gives back whoever was there, name and facts.
    void aParentClearedAndTickedAgainComesBack() {
        // The father is ticked, named and marked as disclaimed. The copy is kept to compare
        // against after the place is cleared and ticked again.
        parents_->setValue(1, "present", true);
        parents_->setValue(1, "name", "Ray Citizen");
        parents_->setValue(1, "disclaimed", true);
        const auto father = *vm_->parents().father;
        parents_->setValue(1, "present", false);
        QVERIFY(!vm_->parents().father.has_value());
        // Ticking again restores the same record, name and disclaimer included, not a fresh
        // "Father".
        parents_->setValue(1, "present", true);
        QVERIFY(vm_->parents().father == father);
        // Facts of a place nobody holds are not stored.
        QVERIFY(!parents_->setValue(0, "name", "Nobody"));
        QVERIFY(!vm_->parents().mother.has_value());
    }

private:
    // These are the six list models sharing the SurvivorsListModel base that init attaches and
    // tests. The effects editor is handled apart.
    std::vector<corvane::ui::SurvivorsListModel*> models() {
        return {spouses_.get(), parents_.get(), grandparents_.get(), offsets_.get(), uncertain_.get(), pairs_.get()};
    }

    // The view model outlives every model and editor that points to it, as the order in cleanup
    // ensures.
    std::unique_ptr<IntestacyViewModel> vm_;
    std::unique_ptr<SpouseListModel> spouses_;
    std::unique_ptr<AncestorListModel> parents_;
    std::unique_ptr<AncestorListModel> grandparents_;
    std::unique_ptr<OffsetListModel> offsets_;
    std::unique_ptr<UncertainSurvivorListModel> uncertain_;
    std::unique_ptr<UncertainPairListModel> pairs_;
    std::unique_ptr<PersonalEffectsEditor> effects_;
    // The testers are kept for the whole test, so every change the models signal is checked as it
    // happens.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers_;
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, with init and cleanup around each
// one.
QTEST_GUILESS_MAIN(SurvivorFactsTests)
#include "SurvivorFactsTests.moc"
