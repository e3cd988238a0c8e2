// The survivors form's edits over the intestacy view model: identifiers for new lines from the
// registry, the other parent of a new child, the parent and grandparent check boxes, spouse
// cards with their de facto evidence, the issue tree by path, aunts, uncles and cousins, and a
// recompute after every edit.
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "data/DataBundle.hpp"
#include "ui/IntestacyViewModel.hpp"
#include "ui/PersonRegistry.hpp"
#include "ui/SurvivorsEditor.hpp"

using corvane::instantFromUTCDate;
using corvane::IssueLine;
using corvane::OtherParentRef;
using corvane::SpouseKind;
using corvane::ui::IntestacyViewModel;
using corvane::ui::PersonRegistry;
using corvane::ui::SurvivorsEditor;
using Tree = corvane::ui::SurvivorsEditor::Tree;

namespace {

const IssueLine::Alive& alive(const IssueLine& line) {
    return std::get<IssueLine::Alive>(line.value);
}

}  // namespace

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

    // Two children while two registry people are unused take those people in order; a third
    // gets a fresh identifier. A descendant line counts in the same editor.
    void newChildrenTakeRegistryPeopleInOrderThenFreshOnes() {
        registry_->addPerson();
        registry_->addPerson();
        editor_->addLine(Tree::Issue, "", false);  // a predeceased child: the first person
        editor_->addLine(Tree::Issue, "0", true);  // a grandchild under it: the second
        editor_->addLine(Tree::Issue, "", true);   // fresh
        const auto& issue = vm_->issue();
        QCOMPARE(issue.size(), std::size_t(2));
        const auto& predeceased = std::get<IssueLine::Predeceased>(issue[0].value);
        QVERIFY(predeceased.originalID == registry_->people()[0].id);
        QVERIFY(alive(predeceased.descendants.at(0)).id == registry_->people()[1].id);
        const auto third = alive(issue[1]).id;
        QVERIFY(third != registry_->people()[0].id && third != registry_->people()[1].id);
        QVERIFY(alive(issue[1]).status == corvane::TakerStatus::qualifying);
        // Siblings are another editor: the registry starts over there.
        editor_->addLine(Tree::Siblings, "", true);
        QVERIFY(alive(vm_->siblings().at(0)).id == registry_->people()[0].id);
    }

    void theOtherParentOfANewChild() {
        editor_->addLine(Tree::Issue, "", true);
        QVERIFY(alive(vm_->issue()[0]).otherParent == OtherParentRef::other());
        QCOMPARE(editor_->otherParentOptions(), QStringList{"Other / earlier partner"});

        editor_->addSpouse();
        QCOMPARE(editor_->otherParentOptions(),
                 (QStringList{"Shared with surviving spouse", "Other / earlier partner"}));
        editor_->addSpouse();
        editor_->addLine(Tree::Issue, "", true);
        QVERIFY(alive(vm_->issue()[1]).otherParent == OtherParentRef::survivingSpouse(vm_->spouses()[0].id));
        QCOMPARE(editor_->otherParentOptions(),
                 (QStringList{"Shared with spouse #1", "Shared with spouse #2", "Other / earlier partner"}));

        // The picker shows and sets the choice by position.
        const QVariantList rows = editor_->issueRows();
        QCOMPARE(rows[0].toMap().value("otherParent").toInt(), 2);
        QCOMPARE(rows[1].toMap().value("otherParent").toInt(), 0);
        editor_->setOtherParent(Tree::Issue, "0", 1);
        QVERIFY(alive(vm_->issue()[0]).otherParent == OtherParentRef::survivingSpouse(vm_->spouses()[1].id));
        // A child of a spouse who is then removed points at nobody the picker offers.
        editor_->removeSpouse(1);
        QCOMPARE(editor_->issueRows()[0].toMap().value("otherParent").toInt(), -1);
        QCOMPARE(vm_->validationMessages(), QStringList{"An issue line references a spouse that isn't listed."});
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

    // The issue tree as rows: each predeceased line is followed by its descendants' caption,
    // its descendants and their add buttons; the top list ends with its own add buttons.
    void theIssueTreeAsRows() {
        editor_->addLine(Tree::Issue, "", true);
        editor_->addLine(Tree::Issue, "", false);
        editor_->addLine(Tree::Issue, "1", false);
        editor_->addLine(Tree::Issue, "1/0", true);
        QStringList shape;
        for (const auto& row : editor_->issueRows()) {
            const auto m = row.toMap();
            shape << m.value("type").toString() + ":" + m.value("path").toString() + ":" + m.value("depth").toString() +
                         ":" + m.value("lineKind").toString();
        }
        QCOMPARE(shape,
                 (QStringList{"line:0:0:alive", "line:1:0:predeceased", "descendants:1:1:", "line:1/0:1:predeceased",
                              "descendants:1/0:2:", "line:1/0/0:2:alive", "add:1/0:2:", "add:1:1:", "add::0:"}));
        // Each line says who it is, so that its controls can be told apart by a screen reader.
        QCOMPARE(editor_->issueRows()[3].toMap().value("person").toString(), QString("Child 2, descendant 1"));
        QCOMPARE(editor_->issueRows()[5].toMap().value("person").toString(),
                 QString("Child 2, descendant 1, descendant 1"));
        editor_->addLine(Tree::Siblings, "", true);
        QCOMPARE(editor_->siblingRows()[0].toMap().value("person").toString(), QString("Sibling 1"));

        editor_->setSurvivedThirtyDays(Tree::Issue, "1/0/0", false);
        QVERIFY(!editor_->issueRows()[5].toMap().value("survived").toBool());
        editor_->removeLine(Tree::Issue, "1/0");
        QCOMPARE(editor_->issueRows().size(), 5);
        editor_->removeLine(Tree::Issue, "7");     // no such line: nothing happens
        editor_->addLine(Tree::Issue, "0", true);  // a living line has no descendants
        QCOMPARE(vm_->issue().size(), std::size_t(2));
    }

    void auntsUnclesAndCousins() {
        registry_->addPerson();
        registry_->setDisplayName(0, "Robin");
        registry_->addPerson();
        QCOMPARE(editor_->registryNames(), (QStringList{"Robin", "Unnamed person"}));

        editor_->addAuntUncle(false);  // takes Robin's id, with no name of its own
        QVERIFY(vm_->auntsUncles()[0].person.id == registry_->people()[0].id);
        QCOMPARE(vm_->auntsUncles()[0].person.displayName, std::string());
        editor_->addCousin(0);  // the second registry person
        QVERIFY(vm_->auntsUncles()[0].firstCousins[0].person.id == registry_->people()[1].id);
        editor_->addCousinFromRegistry(0, 0);
        // Someone not yet named is told by their place.
        QCOMPARE(editor_->auntUncleRows()[0].toMap().value("person").toString(), QString("Aunt/Uncle 1"));
        QCOMPARE(editor_->auntUncleRows()[0].toMap().value("cousins").toList()[0].toMap().value("person").toString(),
                 QString("Cousin 1 of Aunt/Uncle 1"));
        QCOMPARE(vm_->auntsUncles()[0].firstCousins[1].person.displayName, std::string("Robin"));
        editor_->setCousinName(0, 0, "Sam");
        editor_->setAuntUncleName(0, "Pat");
        const QVariantMap row = editor_->auntUncleRows()[0].toMap();
        QCOMPARE(row.value("name").toString(), QString("Pat"));
        QCOMPARE(row.value("cousins").toList()[0].toMap().value("name").toString(), QString("Sam"));
        QCOMPARE(row.value("person").toString(), QString("Pat"));
        QCOMPARE(row.value("cousins").toList()[1].toMap().value("person").toString(), QString("Robin"));
        QCOMPARE(vm_->result()->computedDistribution()->entitlements.size(), std::size_t(2));

        editor_->addAuntUncle(true);
        editor_->removeCousin(0, 0);
        editor_->removeAuntUncle(0);
        QCOMPARE(vm_->auntsUncles().size(), std::size_t(1));
        QVERIFY(vm_->auntsUncles()[0].alive);
    }

private:
    std::unique_ptr<IntestacyViewModel> vm_;
    std::unique_ptr<PersonRegistry> registry_;
    std::unique_ptr<SurvivorsEditor> editor_;
};

QTEST_GUILESS_MAIN(SurvivorsEditorTests)
#include "SurvivorsEditorTests.moc"
