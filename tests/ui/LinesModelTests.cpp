// The line editors' models: lines of descent (children and their descendants, brothers and
// sisters and theirs) and aunts, uncles and first cousins, as tree models over the intestacy view
// model. Each edit reaches the survivors and recomputes; the rows change in place (an edit
// announces its own row, an add or a removal inserts or removes that row), and only a change made
// elsewhere (a matter opened, a new matter) resets them.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

#include "data/DataBundle.hpp"
#include "domain/PersonNames.hpp"
#include "intestacy/DistributionTexts.hpp"
#include "pdf/PdfTextLayer.hpp"
#include "ui/AuntsUnclesModel.hpp"
#include "ui/IntestacyViewModel.hpp"
#include "ui/LinesModel.hpp"

using corvane::instantFromUTCDate;
using corvane::IssueLine;
using corvane::OtherParentRef;
using corvane::PersonID;
using corvane::Survivors;
using corvane::TakerStatus;
using corvane::ui::AuntsUnclesModel;
using corvane::ui::IntestacyViewModel;
using corvane::ui::LinesModel;
using Kind = LinesModel::Kind;

namespace {

// Reads the living alternative of a line; std::get throws std::bad_variant_access when the line
// holds another kind, so the tests call it only on lines they have just made alive.
const IssueLine::Alive& alive(const IssueLine& line) {
    return std::get<IssueLine::Alive>(line.value);
}
// Reads the predeceased alternative, used to reach a line's originalID and its descendants after
// addLine was called with false.
const IssueLine::Predeceased& predeceased(const IssueLine& line) {
    return std::get<IssueLine::Predeceased>(line.value);
}

// Every signal a model can send about its rows, counted.
struct RowSignals {
    // Each spy starts recording when it is built, so signals sent during a test's setup are not
    // counted. A spy entry is the signal's argument list: for dataChanged [0] is the top-left
    // index and [1] the bottom-right, for rowsInserted and rowsRemoved [0] is the parent and [1]
    // the first row.
    explicit RowSignals(QAbstractItemModel* model)
        : changed(model, &QAbstractItemModel::dataChanged),
          inserted(model, &QAbstractItemModel::rowsInserted),
          removed(model, &QAbstractItemModel::rowsRemoved),
          reset(model, &QAbstractItemModel::modelReset),
          layout(model, &QAbstractItemModel::layoutChanged) {}
    QSignalSpy changed, inserted, removed, reset, layout;
    // Empties every recording while keeping the spies connected, so the counts that follow measure
    // only the next step of a test.
    void clear() {
        for (QSignalSpy* spy : {&changed, &inserted, &removed, &reset, &layout}) spy->clear();
    }
};

}  // namespace

// Each test gets a fresh view model and three fresh models from init, all released again in
// cleanup.
class LinesModelTests : public QObject {
    Q_OBJECT

private slots:
    // The clock is fixed and refresh is off, so results repeat and no network is used; the death
    // date and the estate of 900,000 make every test start with a computed result.
    void init() {
        IntestacyViewModel::Options options;
        options.bundle = corvane::DataBundle(CORVANE_TEST_BUNDLE_DIR);
        options.clock = [] { return instantFromUTCDate(2025, 9, 1); };
        options.refresh = false;
        vm_ = std::make_unique<IntestacyViewModel>(corvane::IntestacyEngine{}, corvane::SurvivorsValidator{}, options);
        vm_->setDeathDate(instantFromUTCDate(2025, 1, 10));
        vm_->setEstateText("900,000");
        // No tree is set on this model; the labels checked later ("Child 1") show it edits the
        // children's lines.
        issue_ = std::make_unique<LinesModel>();
        issue_->setViewModel(vm_.get());
        siblings_ = std::make_unique<LinesModel>();
        siblings_->setTree(LinesModel::Tree::Siblings);
        siblings_->setViewModel(vm_.get());
        aunts_ = std::make_unique<AuntsUnclesModel>();
        aunts_->setViewModel(vm_.get());
        // With QtTest reporting, each tester checks its model's indexes, parents and row counts on
        // every signal and fails the running test on a mismatch, so every edit below also checks
        // the model's consistency.
        for (QAbstractItemModel* model :
             std::initializer_list<QAbstractItemModel*>{issue_.get(), siblings_.get(), aunts_.get()}) {
            testers_.push_back(std::make_unique<QAbstractItemModelTester>(
                model, QAbstractItemModelTester::FailureReportingMode::QtTest));
        }
    }
    // The testers watch the models and the models were handed the raw view model pointer, so each
    // is released before the object it points at.
    void cleanup() {
        testers_.clear();
        aunts_.reset();
        siblings_.reset();
        issue_.reset();
        vm_.reset();
    }

    // A new row is a new person; a registry person takes a row only when picked there, and the row
    // then goes by their name.
    void newRowsAreNewPeopleAndRegistryPeopleOnlyWhenPicked() {
        // Registry person 0 is named but placed in no line yet.
        auto* registry = vm_->personRegistry();
        registry->addPerson();
        registry->setDisplayName(0, "Pat");
        const PersonID pat = registry->people()[0].id;
        // An empty parent index means a top-level row; false makes a predeceased line, under which
        // the next call adds a living descendant.
        const QModelIndex line = issue_->addLine({}, false);
        issue_->addLine(line, true);
        siblings_->addLine({}, true);
        aunts_->addAuntUncle(true);
        const QModelIndex aunt = aunts_->addAuntUncle(false);
        aunts_->addCousin(aunt);
        // Every person made by a plain add must have a fresh ID, never the registry person's.
        const std::vector<PersonID> fresh{predeceased(vm_->issue()[0]).originalID,
                                          alive(predeceased(vm_->issue()[0]).descendants[0]).id,
                                          alive(vm_->siblings()[0]).id,
                                          vm_->auntsUncles()[0].person.id,
                                          vm_->auntsUncles()[1].person.id,
                                          vm_->auntsUncles()[1].firstCousins[0].person.id};
        for (const auto& id : fresh) QVERIFY(id != pat);

        // The line already has one descendant, so the picked person lands at descendants[1]; the
        // row shows the registry name both as its name and as its person.
        const QModelIndex picked = issue_->addLineFromRegistry(line, true, 0);
        QVERIFY(alive(predeceased(vm_->issue()[0]).descendants[1]).id == pat);
        QCOMPARE(picked.data(LinesModel::NameRole).toString(), QString("Pat"));
        QCOMPARE(picked.data(LinesModel::PersonRole).toString(), QString("Pat"));
        // The predeceased aunt already has one cousin, so the picked one is firstCousins[1].
        const QModelIndex cousin = aunts_->addCousinFromRegistry(aunt, 0);
        QVERIFY(vm_->auntsUncles()[1].firstCousins[1].person.id == pat);
        QCOMPARE(cousin.data(AuntsUnclesModel::NameRole).toString(), QString("Pat"));
        // No such registry person, or a living line (which has no descendants): nothing happens.
        QVERIFY(!issue_->addLineFromRegistry({}, true, 3).isValid());
        // The registry holds one person, so index 3 yields an invalid index; a living line takes
        // no descendants; aunt 0 was added living, so she takes no cousins.
        QVERIFY(!issue_->addLine(picked, true).isValid());
        QVERIFY(!aunts_->addCousin(aunts_->index(0, 0)).isValid());
        QCOMPARE(vm_->issue().size(), std::size_t(1));
        QCOMPARE(vm_->auntsUncles()[0].firstCousins.size(), std::size_t(0));
    }

    // Each fact a row shows can be set there and lands in its field of the survivors.
    void eachFactReachesTheSurvivors() {
        // With one spouse recorded, the other-parent picker offers spouse #1 at 0 and "Other" at
        // 1, so the value 1 in the table below means "Other" while a new child defaults to the
        // spouse.
        vm_->personRegistry()->addPerson();
        const auto spouse = PersonID::generate();
        vm_->setSpouses(
            {corvane::SpouseEntry{spouse, corvane::SpouseKind::married, std::nullopt, TakerStatus::qualifying}});
        // The row is made by a factory so that each case gets a fresh row after the lists are
        // emptied.
        struct Fact {
            const char* name;
            QAbstractItemModel* model;
            std::function<QModelIndex()> row;  // made for the case
            int role;
            QVariant value;
            std::function<bool(const Survivors&)> stored;
        };
        const auto child = [this] { return issue_->addLine({}, true); };
        const auto line = [this] { return issue_->addLine({}, false); };
        const auto sibling = [this] { return siblings_->addLine({}, true); };
        const auto aunt = [this] { return aunts_->addAuntUncle(true); };
        const auto cousin = [this] { return aunts_->addCousin(aunts_->addAuntUncle(false)); };
        // Line names are kept in the person registry and read through nameOf, while aunts and
        // cousins carry their name in displayName.
        const auto& vm = *vm_;
        const auto nameOf = [&vm](const PersonID& id) { return vm.personRegistry()->nameOf(id).toStdString(); };
        const std::vector<Fact> facts{
            {"a child's name", issue_.get(), child, LinesModel::NameRole, "Sam Citizen",
             [&](const Survivors& s) { return nameOf(alive(s.issue[0]).id) == "Sam Citizen"; }},
            {"a predeceased line's name", issue_.get(), line, LinesModel::NameRole, "Lee",
             [&](const Survivors& s) { return nameOf(predeceased(s.issue[0]).originalID) == "Lee"; }},
            {"a child's survival", issue_.get(), child, LinesModel::SurvivedThirtyDaysRole, false,
             [](const Survivors& s) { return !alive(s.issue[0]).status.survivedThirtyDays; }},
            {"a child's disclaimer", issue_.get(), child, LinesModel::DisclaimedRole, true,
             [](const Survivors& s) { return alive(s.issue[0]).status.disclaimed; }},
            {"a child's other parent", issue_.get(), child, LinesModel::OtherParentRole, 1,
             [](const Survivors& s) { return alive(s.issue[0]).otherParent == OtherParentRef::other(); }},
            {"a posthumous child", issue_.get(), child, LinesModel::KindRole, int(Kind::Posthumous),
             [](const Survivors& s) { return std::holds_alternative<IssueLine::Posthumous>(s.issue[0].value); }},
            {"a stillborn child", issue_.get(), child, LinesModel::KindRole, int(Kind::Stillborn),
             [](const Survivors& s) { return s.issue[0] == IssueLine::stillborn(); }},
            {"a child who died first", issue_.get(), child, LinesModel::KindRole, int(Kind::Predeceased),
             [](const Survivors& s) { return std::holds_alternative<IssueLine::Predeceased>(s.issue[0].value); }},
            {"a sibling's disclaimer", siblings_.get(), sibling, LinesModel::DisclaimedRole, true,
             [](const Survivors& s) { return alive(s.siblings[0]).status.disclaimed; }},
            {"a sibling's name", siblings_.get(), sibling, LinesModel::NameRole, "Jo",
             [&](const Survivors& s) { return nameOf(alive(s.siblings[0]).id) == "Jo"; }},
            {"an aunt's name", aunts_.get(), aunt, AuntsUnclesModel::NameRole, "May",
             [](const Survivors& s) { return s.auntsUncles[0].person.displayName == "May"; }},
            {"an aunt's survival", aunts_.get(), aunt, AuntsUnclesModel::SurvivedThirtyDaysRole, false,
             [](const Survivors& s) { return !s.auntsUncles[0].status.survivedThirtyDays; }},
            {"an aunt's disclaimer", aunts_.get(), aunt, AuntsUnclesModel::DisclaimedRole, true,
             [](const Survivors& s) { return s.auntsUncles[0].status.disclaimed; }},
            {"an aunt who died first", aunts_.get(), aunt, AuntsUnclesModel::AliveRole, false,
             [](const Survivors& s) { return !s.auntsUncles[0].alive; }},
            {"a cousin's name", aunts_.get(), cousin, AuntsUnclesModel::NameRole, "Sam",
             [](const Survivors& s) { return s.auntsUncles[0].firstCousins[0].person.displayName == "Sam"; }},
            {"a cousin's survival", aunts_.get(), cousin, AuntsUnclesModel::SurvivedThirtyDaysRole, false,
             [](const Survivors& s) { return !s.auntsUncles[0].firstCousins[0].status.survivedThirtyDays; }},
            {"a cousin's disclaimer", aunts_.get(), cousin, AuntsUnclesModel::DisclaimedRole, true,
             [](const Survivors& s) { return s.auntsUncles[0].firstCousins[0].status.disclaimed; }},
        };
        // Emptying all three lists first puts each case's row at index 0, which is where every
        // stored check looks.
        for (const Fact& fact : facts) {
            vm_->setIssue({});
            vm_->setSiblings({});
            vm_->setAuntsUncles({});
            const QModelIndex row = fact.row();
            QVERIFY2(row.isValid(), fact.name);
            // The spy is created after the row is added, so only the recompute caused by setData
            // is counted.
            QSignalSpy recomputes(vm_.get(), &IntestacyViewModel::recomputed);
            QVERIFY2(fact.model->setData(row, fact.value, fact.role), fact.name);
            QVERIFY2(fact.stored(vm_->document().survivors), fact.name);
            // A line's name is the registry's, which changes no figure.
            const bool lineName = fact.model != aunts_.get() && fact.role == LinesModel::NameRole;
            // A line's name changes only the registry, so it must cause no recompute; every other
            // fact must cause exactly one.
            QVERIFY2(recomputes.count() == (lineName ? 0 : 1), fact.name);
            // Apart from the kind, each value must read back unchanged from the row through the
            // role it was set with.
            if (fact.role != LinesModel::KindRole) QVERIFY2(row.data(fact.role) == fact.value, fact.name);
        }
    }

    // The description of an "Other" parent is kept when "Other" is picked again, and a line's
    // kind changes in place keeping the person, the other parent and the survival facts.
    void aLineChangesKindKeepingWhatItCan() {
        // The person's ID is kept to show it survives every change of kind below.
        const QModelIndex row = issue_->addLine({}, true);
        const PersonID id = alive(vm_->issue()[0]).id;
        // With no spouse the only option is "Other / earlier partner" at 0, so setting 0 picks
        // "Other" again and must keep the typed description.
        QVERIFY(issue_->setData(row, "Former partner", LinesModel::OtherParentLabelRole));
        QVERIFY(issue_->setData(row, 0, LinesModel::OtherParentRole));  // "Other", chosen again
        QVERIFY(alive(vm_->issue()[0]).otherParent == OtherParentRef::other("Former partner"));
        QVERIFY(issue_->setData(row, true, LinesModel::DisclaimedRole));
        // Switching to posthumous keeps the ID, the disclaimer and the described other parent, and
        // relabels the row with its section.
        QVERIFY(issue_->setData(row, int(Kind::Posthumous), LinesModel::KindRole));
        const auto& posthumous = std::get<IssueLine::Posthumous>(vm_->issue()[0].value);
        QVERIFY(posthumous.id == id);
        QVERIFY(posthumous.status.disclaimed);
        QVERIFY(posthumous.otherParent == OtherParentRef::other("Former partner"));
        QCOMPARE(row.data(LinesModel::LabelRole).toString(), QString("Posthumous (s 107(1)(b))"));

        // A predeceased line with descendants keeps its kind: changing it would lose them.
        QVERIFY(issue_->setData(row, int(Kind::Predeceased), LinesModel::KindRole));
        // Once the predeceased line has a descendant, its kind is locked: the role reports it and
        // setData refuses, leaving the descendant and the originalID unchanged.
        issue_->addLine(row, true);
        QVERIFY(!row.data(LinesModel::CanChangeKindRole).toBool());
        QVERIFY(!issue_->setData(row, int(Kind::Alive), LinesModel::KindRole));
        QCOMPARE(predeceased(vm_->issue()[0]).descendants.size(), std::size_t(1));
        QVERIFY(predeceased(vm_->issue()[0]).originalID == id);
        // The descendant is the line's row 0; after it goes, the kind can change again and the
        // living line keeps the same ID.
        issue_->removeLine(issue_->index(0, 0, row));
        QVERIFY(row.data(LinesModel::CanChangeKindRole).toBool());
        QVERIFY(issue_->setData(row, int(Kind::Alive), LinesModel::KindRole));
        QVERIFY(alive(vm_->issue()[0]).id == id);
    }

    // An edit announces its own row and no other; adds and removals insert and remove rows; the
    // other trees stay silent. Nothing resets.
    void anEditChangesItsOwnRowOnly() {
        // Setup adds a living child, a predeceased line with a grandchild, a sibling and a
        // predeceased aunt with a cousin; the spies come after, so only the edits below are
        // counted.
        issue_->addLine({}, true);
        const QModelIndex line = issue_->addLine({}, false);
        const QModelIndex grandchild = issue_->addLine(line, true);
        siblings_->addLine({}, true);
        const QModelIndex aunt = aunts_->addAuntUncle(false);
        aunts_->addCousin(aunt);
        RowSignals issue(issue_.get()), siblings(siblings_.get()), aunts(aunts_.get());

        // Three edits, two on the grandchild and one on the first child's kind, must give three
        // dataChanged signals, each covering one index only.
        QVERIFY(issue_->setData(grandchild, false, LinesModel::SurvivedThirtyDaysRole));
        QVERIFY(issue_->setData(grandchild, "Robin", LinesModel::NameRole));
        QVERIFY(issue_->setData(issue_->index(0, 0), int(Kind::Posthumous), LinesModel::KindRole));
        QCOMPARE(issue.changed.count(), 3);
        for (const auto& call : issue.changed) {
            QCOMPARE(call[0].toModelIndex(), call[1].toModelIndex());
        }
        QCOMPARE(issue.changed[0][0].toModelIndex(), grandchild);
        QCOMPARE(issue.changed[1][0].toModelIndex(), grandchild);
        QCOMPARE(issue.changed[2][0].toModelIndex(), issue_->index(0, 0));
        // An edit must not insert, remove, reset or re-lay rows, nor touch the other trees.
        QCOMPARE(issue.reset.count() + issue.inserted.count() + issue.removed.count() + issue.layout.count(), 0);
        QCOMPARE(siblings.reset.count() + siblings.inserted.count() + siblings.removed.count(), 0);
        QCOMPARE(aunts.changed.count() + aunts.reset.count(), 0);

        issue.clear();
        // The line already holds the grandchild at row 0, so the new descendant is inserted at row
        // 1 under it.
        const QPersistentModelIndex second = issue_->addLine(line, false);
        QCOMPARE(issue.inserted.count(), 1);
        QCOMPARE(issue.inserted[0][0].toModelIndex(), line);
        QCOMPARE(issue.inserted[0][1].toInt(), 1);
        // Removing row 0 under the line moves the new descendant up to row 0; the persistent index
        // follows, and its place label is built from its new position under the second top-level
        // line.
        issue_->removeLine(grandchild);
        QCOMPARE(issue.removed.count(), 1);
        QCOMPARE(issue.removed[0][0].toModelIndex(), line);
        QCOMPARE(issue.removed[0][1].toInt(), 0);
        // The row that moved up is known by its new place.
        QCOMPARE(second.row(), 0);
        QCOMPARE(second.data(LinesModel::PersonRole).toString(), QString("Child 2, descendant 1"));
        QCOMPARE(issue.reset.count(), 0);

        // One person in two lines (s 132): naming either names both, and no other row.
        vm_->personRegistry()->addPerson();
        // The same registry index picked in both trees puts one person in a child's line and a
        // sibling's line.
        const QModelIndex first = issue_->addLineFromRegistry({}, true, 1);
        const QModelIndex again = siblings_->addLineFromRegistry({}, true, 1);
        issue.clear();
        siblings.clear();
        // Naming the person through the children's tree sends exactly one dataChanged in each
        // tree, for that person's row only.
        QVERIFY(issue_->setData(first, "Pat", LinesModel::NameRole));
        QCOMPARE(issue.changed.count(), 1);
        QCOMPARE(issue.changed[0][0].toModelIndex(), first);
        QCOMPARE(siblings.changed.count(), 1);
        QCOMPARE(siblings.changed[0][0].toModelIndex(), again);
        QCOMPARE(again.data(LinesModel::NameRole).toString(), QString("Pat"));
        siblings.clear();

        // Editing a cousin announces only the cousin's row, and removing it removes that one row
        // without a reset, while the sibling tree stays silent.
        QVERIFY(aunts_->setData(aunts_->index(0, 0, aunt), "Sam", AuntsUnclesModel::NameRole));
        QCOMPARE(aunts.changed.count(), 1);
        QCOMPARE(aunts.changed[0][0].toModelIndex(), aunts_->index(0, 0, aunt));
        aunts_->remove(aunts_->index(0, 0, aunt));
        QCOMPARE(aunts.removed.count(), 1);
        QCOMPARE(aunts.reset.count(), 0);
        QCOMPARE(siblings.reset.count() + siblings.changed.count(), 0);
    }

    // A matter opened, or a new one, shows afresh in every tree.
    void aChangeFromElsewhereResetsTheRows() {
        issue_->addLine({}, true);
        aunts_->addAuntUncle(true);
        RowSignals issue(issue_.get()), aunts(aunts_.get());
        // The document is a copy of the current one with only the issue replaced, so the aunts'
        // tree sees the same list and is not reset.
        auto document = vm_->document();
        document.survivors.issue = {IssueLine::stillborn(),
                                    IssueLine::predeceased(PersonID::generate(), OtherParentRef::other(), {})};
        vm_->loadDocument(document);
        QCOMPARE(issue.reset.count(), 1);
        QCOMPARE(aunts.reset.count(), 0);
        QCOMPARE(issue_->rowCount(), 2);
        // A stillborn line has no person, and its label says it is only recorded.
        QVERIFY(!issue_->index(0, 0).data(LinesModel::HasPersonRole).toBool());
        QCOMPARE(issue_->index(0, 0).data(LinesModel::LabelRole).toString(), QString("Stillborn (recorded)"));
        vm_->clear();
        QCOMPARE(issue_->rowCount(), 0);
        QCOMPARE(aunts_->rowCount(), 0);
        QCOMPARE(aunts.reset.count(), 1);
    }

    // What each line is called, by its list and depth, and where the other parent is asked: only
    // for the intestate's own children. A grandchild or a sibling has another partner as the
    // other parent, whatever spouse is recorded.
    void linesAreNamedForTheirPlace() {
        // A spouse is recorded to show it never becomes the other parent of a grandchild or a
        // sibling.
        vm_->setSpouses({corvane::SpouseEntry{PersonID::generate(), corvane::SpouseKind::married, std::nullopt,
                                              TakerStatus::qualifying}});
        // Shape: a predeceased top line holding a predeceased grandchild (with a living
        // descendant) and a living grandchild; then a living sibling and a predeceased sibling
        // with a living child.
        const QModelIndex top = issue_->addLine({}, false);
        const QModelIndex grandchild = issue_->addLine(top, false);
        const QModelIndex great = issue_->addLine(grandchild, true);
        const QModelIndex second = issue_->addLine(top, true);
        const QModelIndex sibling = siblings_->addLine({}, true);
        const QModelIndex predeceasedSibling = siblings_->addLine({}, false);
        const QModelIndex nephew = siblings_->addLine(predeceasedSibling, true);
        const auto describe = [](const QModelIndex& row) {
            return row.data(LinesModel::LabelRole).toString() + " | " + row.data(LinesModel::PersonRole).toString() +
                   (row.data(LinesModel::ShowOtherParentRole).toBool() ? " | other parent" : "");
        };
        QStringList shape;
        for (const auto& row : {top, grandchild, great, second, sibling, predeceasedSibling, nephew}) {
            shape << describe(row);
        }
        // Labels follow list and depth, place names are the path of row positions (the third row
        // is the first descendant of the first descendant of child 1), and only the top-level
        // child asks for the other parent.
        QCOMPARE(shape, (QStringList{"Predeceased line | Child 1 | other parent",
                                     "Predeceased grandchild | Child 1, descendant 1",
                                     "Descendant | Child 1, descendant 1, descendant 1",
                                     "Grandchild | Child 1, descendant 2", "Living sibling | Sibling 1",
                                     "Predeceased sibling | Sibling 2", "Nephew/niece | Sibling 2, descendant 1"}));
        QCOMPARE(issue_->addAliveText(), QString("Add alive child"));
        QCOMPARE(siblings_->addPredeceasedText(), QString("Add predeceased sibling"));
        const auto& child = predeceased(vm_->issue()[0]);
        QVERIFY(predeceased(child.descendants[0]).otherParent == OtherParentRef::other());
        QVERIFY(alive(child.descendants[1]).otherParent == OtherParentRef::other());
        QVERIFY(alive(vm_->siblings()[0]).otherParent == OtherParentRef::other());
        // A named line names its descendants' places too.
        QVERIFY(issue_->setData(top, "Lee", LinesModel::NameRole));
        QCOMPARE(great.data(LinesModel::PersonRole).toString(), QString("Lee, descendant 1, descendant 1"));
    }

    // The other parent of a new child is the first spouse; the picker's options follow the
    // spouses; a child of a spouse then removed says so on its own row, announced without a reset.
    void theOtherParent() {
        // With no spouse a new child's other parent is "Other", the only option offered.
        issue_->addLine({}, true);
        QVERIFY(alive(vm_->issue()[0]).otherParent == OtherParentRef::other());
        QCOMPARE(issue_->otherParentOptions(), QStringList{"Other / earlier partner"});
        const auto spouse = [] {
            return corvane::SpouseEntry{PersonID::generate(), corvane::SpouseKind::married, std::nullopt,
                                        TakerStatus::qualifying};
        };
        // With two spouses the options are spouse #1 at 0, spouse #2 at 1 and "Other" at 2: the
        // first child keeps "Other" (2) and a new child defaults to spouse #1 (0).
        vm_->setSpouses({spouse(), spouse()});
        QCOMPARE(issue_->otherParentOptions(),
                 (QStringList{"Shared with spouse #1", "Shared with spouse #2", "Other / earlier partner"}));
        const QModelIndex second = issue_->addLine({}, true);
        QVERIFY(alive(vm_->issue()[1]).otherParent == OtherParentRef::survivingSpouse(vm_->spouses()[0].id));
        QCOMPARE(issue_->index(0, 0).data(LinesModel::OtherParentRole).toInt(), 2);
        QCOMPARE(second.data(LinesModel::OtherParentRole).toInt(), 0);
        // Choosing 1 points the first child at the second spouse's ID.
        QVERIFY(issue_->setData(issue_->index(0, 0), 1, LinesModel::OtherParentRole));
        QVERIFY(alive(vm_->issue()[0]).otherParent == OtherParentRef::survivingSpouse(vm_->spouses()[1].id));

        // Removing the second spouse leaves the first child pointing at no listed spouse; the rows
        // must be announced as changed, never reset.
        RowSignals rows(issue_.get());
        auto spouses = vm_->spouses();
        spouses.erase(spouses.begin() + 1);
        vm_->setSpouses(spouses);
        vm_->recompute();
        QCOMPARE(rows.reset.count(), 0);
        QVERIFY(rows.changed.count() >= 1);
        const QString message("An issue line references a spouse that isn't listed.");
        // No option matches the missing spouse, so the picker reads -1 and the row shows the
        // validator's message, which is also the only validation message; the other child has no
        // problem.
        QCOMPARE(issue_->index(0, 0).data(LinesModel::OtherParentRole).toInt(), -1);
        QCOMPARE(issue_->index(0, 0).data(LinesModel::ProblemRole).toString(), message);
        QCOMPARE(second.data(LinesModel::ProblemRole).toString(), QString());
        QCOMPARE(vm_->validationMessages(), QStringList{message});
    }

    // A child named on the form is named in the matter's people, the results and the report as
    // the command line names them.
    void aNamedChildIsNamedInTheResults() {
        // Naming the line adds one entry to the document's people with the line's ID, and that
        // name then appears in the taker heading, the result view and the PDF report.
        const QModelIndex child = issue_->addLine({}, true);
        QVERIFY(issue_->setData(child, "Sam Citizen", LinesModel::NameRole));
        const auto document = vm_->document();
        QCOMPARE(document.people.size(), std::size_t(1));
        QVERIFY(document.people[0].id == alive(document.survivors.issue[0]).id);
        QCOMPARE(document.people[0].displayName, std::string("Sam Citizen"));
        const auto* distribution = vm_->result()->computedDistribution();
        QVERIFY(distribution);
        QCOMPARE(
            corvane::DistributionTexts::takerHeading(distribution->entitlements[0], corvane::PersonNames::of(document)),
            std::string("Issue \u2014 Sam Citizen"));
        QCOMPARE(vm_->resultView().distribution.entitlements.value(0).name, QString("Sam Citizen"));
        const corvane::testing::PdfFile report("named-child", *vm_->renderPDF());
        QVERIFY(report.text().find("Issue \u2014 Sam Citizen") != std::string::npos);
    }

    // Pat is registered, then Uncle Bob (living) and Aunt May (predeceased) are added and Pat is
    // picked as Aunt May's child: Uncle Bob and Pat share the estate.
    void aRegisteredCousinAndANewUncleAreTwoPeople() {
        vm_->personRegistry()->addPerson();
        vm_->personRegistry()->setDisplayName(0, "Pat");
        // The aunts' model offers the registry's names for picking.
        QCOMPARE(aunts_->registryNames(), QStringList{"Pat"});
        QVERIFY(aunts_->setData(aunts_->addAuntUncle(true), "Uncle Bob", AuntsUnclesModel::NameRole));
        const QPersistentModelIndex may = aunts_->addAuntUncle(false);
        QVERIFY(aunts_->setData(may, "Aunt May", AuntsUnclesModel::NameRole));
        // A cousin added as new takes a place name built from the aunt's name; it is then removed
        // and the registry person picked in its place.
        QCOMPARE(aunts_->addCousin(may).data(AuntsUnclesModel::PersonRole).toString(), QString("Cousin 1 of Aunt May"));
        aunts_->remove(aunts_->index(0, 0, may));
        aunts_->addCousinFromRegistry(may, 0);
        // A predeceased aunt with a cousin cannot be made living, just as a predeceased issue line
        // with descendants keeps its kind.
        QVERIFY(!may.data(AuntsUnclesModel::CanChangeAliveRole).toBool());
        QVERIFY(!aunts_->setData(may, true, AuntsUnclesModel::AliveRole));
        QVERIFY(vm_->validationMessages().isEmpty());
        // Two takers share the estate: the living uncle, and the picked cousin in the predeceased
        // aunt's place; 900,000 split in two gives $450,000.00 each.
        const auto* d = vm_->result()->computedDistribution();
        QVERIFY(d);
        QCOMPARE(d->entitlements.size(), std::size_t(2));
        QCOMPARE(d->entitlements[0].person.displayName, std::string("Uncle Bob"));
        QCOMPARE(d->entitlements[0].amount.formattedAUD(), std::string("$450,000.00"));
        QVERIFY(d->entitlements[1].person.id == vm_->personRegistry()->people()[0].id);
        QCOMPARE(d->entitlements[1].amount.formattedAUD(), std::string("$450,000.00"));
        // Removing the uncle moves the aunt up to row 0; the persistent index follows, and her
        // cousin row shows the registry name.
        aunts_->remove(aunts_->index(0, 0));
        QCOMPARE(may.row(), 0);
        QCOMPARE(vm_->auntsUncles().size(), std::size_t(1));
        QCOMPARE(aunts_->index(0, 0, may).data(AuntsUnclesModel::PersonRole).toString(), QString("Pat"));
    }

private:
    // The view model the three models are attached to; released last in cleanup.
    std::unique_ptr<IntestacyViewModel> vm_;
    std::unique_ptr<LinesModel> issue_;
    std::unique_ptr<LinesModel> siblings_;
    std::unique_ptr<AuntsUnclesModel> aunts_;
    // One tester per model, made in init and cleared first in cleanup.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers_;
};

// A QCoreApplication is enough, since these models and the view model are used without a window.
QTEST_GUILESS_MAIN(LinesModelTests)
#include "LinesModelTests.moc"
