// The survivors form's edits over the intestacy view model: the parent and grandparent check
// boxes, spouse cards with their de facto evidence, and a recompute after every edit.
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "data/DataBundle.hpp"
#include "ui/IntestacyViewModel.hpp"
#include "ui/PersonRegistry.hpp"
#include "ui/SurvivorsEditor.hpp"

using corvane::instantFromUTCDate;
using corvane::SpouseKind;
using corvane::ui::IntestacyViewModel;
using corvane::ui::PersonRegistry;
using corvane::ui::SurvivorsEditor;

class SurvivorsEditorTests : public QObject {
    Q_OBJECT

private slots:
    void init() {
        IntestacyViewModel::Options options;
        options.bundle = corvane::DataBundle(CORVANE_TEST_BUNDLE_DIR);
        options.clock = [] { return instantFromUTCDate(2025, 9, 1); };
        options.refresh = false;
        vm_ = std::make_unique<IntestacyViewModel>(corvane::IntestacyEngine{}, corvane::SurvivorsValidator{}, options);
        vm_->setDeathDate(instantFromUTCDate(2025, 1, 10));
        vm_->setEstateText("900,000");
        registry_ = std::make_unique<PersonRegistry>();
        editor_ = std::make_unique<SurvivorsEditor>();
        editor_->setViewModel(vm_.get());
        editor_->setRegistry(registry_.get());
    }
    void cleanup() {
        editor_.reset();
        registry_.reset();
        vm_.reset();
    }

    // Ticking "Mother" stores a qualifying mother named "Mother" and recomputes: she takes the
    // estate. Unticking empties the slot again.
    void tickingAndClearingAParent() {
        QSignalSpy recomputes(vm_.get(), &IntestacyViewModel::recomputed);
        editor_->setAncestor("mother", true);
        QCOMPARE(recomputes.count(), 1);
        QVERIFY(vm_->parents().mother);
        QCOMPARE(vm_->parents().mother->person.displayName, std::string("Mother"));
        QVERIFY(vm_->parents().mother->status == corvane::TakerStatus::qualifying);
        QVERIFY(editor_->ancestors().value("mother").toBool());
        QVERIFY(!editor_->ancestors().value("father").toBool());
        const auto* d = vm_->result()->computedDistribution();
        QVERIFY(d);
        QCOMPARE(d->entitlements.size(), std::size_t(1));
        QVERIFY(d->entitlements[0].person.id == vm_->parents().mother->person.id);

        editor_->setAncestor("maternalGrandmother", true);
        QCOMPARE(vm_->grandparents().maternalGrandmother->person.displayName, std::string("Maternal grandmother"));
        editor_->setAncestor("mother", false);
        QVERIFY(!vm_->parents().mother);
        QCOMPARE(recomputes.count(), 3);
        QCOMPARE(vm_->result()->computedDistribution()->entitlements[0].displayLabel, std::string("Grandparent"));
    }

    // The fallback classes are hidden behind a spouse, not cleared: they come back as they were.
    void aSpouseHidesTheFallbackClassesWithoutClearingThem() {
        editor_->setAncestor("father", true);
        QVERIFY(!editor_->hasSpouses());
        editor_->addSpouse();
        QVERIFY(editor_->hasSpouses());
        editor_->removeSpouse(0);
        QVERIFY(!editor_->hasSpouses());
        QVERIFY(editor_->ancestors().value("father").toBool());
    }

    // A de facto spouse gets an empty evidence record; the validator's errors follow the boxes.
    void aDeFactoSpouseCard() {
        editor_->addSpouse();
        QCOMPARE(vm_->spouses()[0].kind, SpouseKind::married);
        QVERIFY(vm_->validationMessages().isEmpty());
        editor_->setSpouseKind(0, 1);
        QCOMPARE(vm_->spouses()[0].kind, SpouseKind::deFacto);
        QVERIFY(vm_->spouses()[0].deFactoCircumstances == corvane::DeFactoEvidence{});
        QVERIFY(editor_->spouseRows()[0].toMap().value("deFacto").toBool());
        QCOMPARE(vm_->validationMessages(),
                 (QStringList{"De facto spouse must satisfy s 21C 'live together as a couple'.",
                              "De facto spouse must meet s 105 (2 years or shared child)."}));
        QVERIFY(!vm_->hasResult());
        editor_->setSpouseLiveTogether(0, true);
        editor_->setSpouseTwoYearsOrChild(0, true);
        QVERIFY(vm_->validationMessages().isEmpty());
        QVERIFY(vm_->hasResult());
        // Back to married keeps the evidence, which is then not read.
        editor_->setSpouseKind(0, 0);
        QVERIFY(vm_->spouses()[0].deFactoCircumstances->liveTogetherAsCouple);
    }

private:
    std::unique_ptr<IntestacyViewModel> vm_;
    std::unique_ptr<PersonRegistry> registry_;
    std::unique_ptr<SurvivorsEditor> editor_;
};

QTEST_GUILESS_MAIN(SurvivorsEditorTests)
#include "SurvivorsEditorTests.moc"
