// The survivors form's edits over the intestacy view model: new lines as new people and registry
// people only where picked, the other parent of a new child, the parent and grandparent check boxes, spouse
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

    // A new row is a new person, even while registry people are unused; a registry person takes a
    // row only when picked there, and the row goes by their name.
    void newRowsAreNewPeopleAndRegistryPeopleOnlyWhenPicked() {
        registry_->addPerson();
        registry_->setDisplayName(0, "Pat");
        const auto pat = registry_->people()[0].id;
        editor_->addLine(Tree::Issue, "", false);
        editor_->addLine(Tree::Issue, "0", true);
        editor_->addLine(Tree::Siblings, "", true);
        editor_->addAuntUncle(true);
        editor_->addAuntUncle(false);
        editor_->addCousin(1);
        const auto& predeceased = std::get<IssueLine::Predeceased>(vm_->issue()[0].value);
        const std::vector<corvane::PersonID> fresh{
            predeceased.originalID,          alive(predeceased.descendants[0]).id,
            alive(vm_->siblings()[0]).id,    vm_->auntsUncles()[0].person.id,
            vm_->auntsUncles()[1].person.id, vm_->auntsUncles()[1].firstCousins[0].person.id};
        for (const auto& id : fresh) QVERIFY(id != pat);
        QCOMPARE(vm_->auntsUncles()[0].person.displayName, std::string());

        editor_->addLineFromRegistry(Tree::Issue, "0", true, 0);
        QVERIFY(alive(std::get<IssueLine::Predeceased>(vm_->issue()[0].value).descendants[1]).id == pat);
        QCOMPARE(editor_->issueRows()[3].toMap().value("person").toString(), QString("Pat"));
        QCOMPARE(editor_->registeredName(editor_->issueRows()[3].toMap().value("id").toString()), QString("Pat"));
        QCOMPARE(editor_->registeredName(editor_->issueRows()[2].toMap().value("id").toString()), QString());
        editor_->addAuntUncleFromRegistry(false, 0);
        QVERIFY(vm_->auntsUncles()[2].person.id == pat);
        QCOMPARE(editor_->auntUnclePeople()[2], QString("Pat"));
        editor_->addLineFromRegistry(Tree::Issue, "", true, 3);  // no such person: nothing happens
        QCOMPARE(vm_->issue().size(), std::size_t(1));
    }

    // Pat is registered, then Uncle Bob (living) and Aunt May (predeceased) are added and Pat is
    // picked as Aunt May's child: Uncle Bob and Pat share the estate. (New rows once took the first
    // unused registry person, which made Uncle Bob into Pat and paid Pat the whole estate.)
    void aRegisteredCousinAndANewUncleAreTwoPeople() {
        registry_->addPerson();
        registry_->setDisplayName(0, "Pat");
        editor_->addAuntUncle(true);
        editor_->setAuntUncleName(0, "Uncle Bob");
        editor_->addAuntUncle(false);
        editor_->setAuntUncleName(1, "Aunt May");
        editor_->addCousinFromRegistry(1, 0);
        QVERIFY(vm_->validationMessages().isEmpty());
        const auto* d = vm_->result()->computedDistribution();
        QVERIFY(d);
        QCOMPARE(d->entitlements.size(), std::size_t(2));
        QCOMPARE(d->entitlements[0].person.displayName, std::string("Uncle Bob"));
        QCOMPARE(d->entitlements[0].amount.formattedAUD(), std::string("$450,000.00"));
        QVERIFY(d->entitlements[1].person.id == registry_->people()[0].id);
        QCOMPARE(d->entitlements[1].person.displayName, std::string("Pat"));
        QCOMPARE(d->entitlements[1].amount.formattedAUD(), std::string("$450,000.00"));
    }

    // Storing a name leaves the aunts' and uncles' rows in place (the control the user moves to
    // from the name field stays to take the click); the names read out follow it.
    void aNameStoredLeavesTheRowsInPlace() {
        editor_->addAuntUncle(false);
        editor_->addCousin(0);
        QSignalSpy rows(editor_.get(), &SurvivorsEditor::rowsChanged);
        QSignalSpy names(editor_.get(), &SurvivorsEditor::namesChanged);
        QSignalSpy recomputes(vm_.get(), &IntestacyViewModel::recomputed);
        QCOMPARE(editor_->cousinPeople()[0].toStringList(), QStringList{"Cousin 1 of Aunt/Uncle 1"});
        editor_->setAuntUncleName(0, "May");
        editor_->setCousinName(0, 0, "Sam");
        QCOMPARE(rows.count(), 0);
        QCOMPARE(names.count(), 2);
        QCOMPARE(recomputes.count(), 2);
        QCOMPARE(editor_->auntUnclePeople(), QStringList{"May"});
        QCOMPARE(editor_->cousinPeople()[0].toStringList(), QStringList{"Sam"});
        editor_->addCousin(0);
        QCOMPARE(rows.count(), 1);
        QCOMPARE(editor_->cousinPeople()[0].toStringList(), (QStringList{"Sam", "Cousin 2 of May"}));
    }

    // What each line is called, by its list and depth, and where the other parent is asked: only
    // for the intestate's own children. A grandchild or a sibling has another partner as the
    // other parent, whatever spouse is recorded.
    void linesAreNamedForTheirPlace() {
        editor_->addSpouse();
        editor_->addLine(Tree::Issue, "", false);
        editor_->addLine(Tree::Issue, "0", false);
        editor_->addLine(Tree::Issue, "0/0", true);
        editor_->addLine(Tree::Issue, "0", true);
        editor_->removeSpouse(0);
        editor_->addLine(Tree::Siblings, "", true);
        editor_->addLine(Tree::Siblings, "", false);
        editor_->addLine(Tree::Siblings, "1", true);
        QStringList shape;
        const auto describe = [&shape](const QVariantList& rows) {
            for (const auto& row : rows) {
                const auto m = row.toMap();
                if (m.value("type") == "line")
                    shape << m.value("label").toString() +
                                 (m.value("showOtherParent").toBool() ? " (other parent)" : "");
                if (m.value("type") == "add")
                    shape << m.value("addAlive").toString() + " | " + m.value("addPredeceased").toString();
            }
        };
        describe(editor_->issueRows());
        describe(editor_->siblingRows());
        QCOMPARE(shape,
                 (QStringList{
                     "Predeceased line (other parent)", "Predeceased grandchild", "Descendant",
                     "Add alive child | Add predeceased line", "Grandchild", "Add alive child | Add predeceased line",
                     "Add alive child | Add predeceased line", "Living sibling", "Predeceased sibling", "Nephew/niece",
                     "Add alive child | Add predeceased line", "Add living sibling | Add predeceased sibling"}));
        const auto& child = std::get<IssueLine::Predeceased>(vm_->issue()[0].value);
        QVERIFY(std::get<IssueLine::Predeceased>(child.descendants[0].value).otherParent == OtherParentRef::other());
        QVERIFY(alive(child.descendants[1]).otherParent == OtherParentRef::other());
    }

    // A child of a spouse who is then removed carries the validator's message on its own row; the
    // other rows carry none.
    void aLineWhoseOtherParentIsGoneSaysSoOnItsRow() {
        editor_->addSpouse();
        editor_->addLine(Tree::Issue, "", true);
        editor_->addLine(Tree::Issue, "", true);
        editor_->setOtherParent(Tree::Issue, "1", 1);
        QCOMPARE(editor_->issueRows()[0].toMap().value("problem").toString(), QString());
        editor_->removeSpouse(0);
        const QString message("An issue line references a spouse that isn't listed.");
        QCOMPARE(editor_->issueRows()[0].toMap().value("problem").toString(), message);
        QCOMPARE(editor_->issueRows()[1].toMap().value("problem").toString(), QString());
        QCOMPARE(vm_->validationMessages(), QStringList{message});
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

        editor_->addAuntUncle(false);
        editor_->addCousin(0);
        editor_->addCousinFromRegistry(0, 0);
        // Someone not yet named is told by their place.
        QCOMPARE(editor_->auntUnclePeople()[0], QString("Aunt/Uncle 1"));
        QCOMPARE(editor_->cousinPeople()[0].toStringList()[0], QString("Cousin 1 of Aunt/Uncle 1"));
        QCOMPARE(vm_->auntsUncles()[0].firstCousins[1].person.displayName, std::string("Robin"));
        editor_->setCousinName(0, 0, "Sam");
        editor_->setAuntUncleName(0, "Pat");
        const QVariantMap row = editor_->auntUncleRows()[0].toMap();
        QCOMPARE(row.value("name").toString(), QString("Pat"));
        QCOMPARE(row.value("cousins").toList()[0].toMap().value("name").toString(), QString("Sam"));
        QCOMPARE(editor_->auntUnclePeople()[0], QString("Pat"));
        QCOMPARE(editor_->cousinPeople()[0].toStringList()[1], QString("Robin"));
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
