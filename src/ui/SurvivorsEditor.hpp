#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <vector>

#include "domain/People.hpp"
#include "ui/IntestacyViewModel.hpp"
#include "ui/PersonRegistry.hpp"

namespace corvane::ui {

// The edits of the survivors form, section by section, over the intestacy view model: each edit
// stores its change in the view model and then recomputes, so the form's QML only shows rows and
// forwards clicks. A new line is a new person with an identifier of its own; a line is someone
// from the form's person registry only when the user picks them there ("…from registry"), which
// is how one person is entered in several capacities.
//
// The issue and sibling trees are shown as flat row lists in reading order; a line is addressed
// by its path, the positions from the top list down joined by "/" ("2/0" is the first descendant
// of the third line).
class SurvivorsEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(corvane::ui::IntestacyViewModel* viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(corvane::ui::PersonRegistry* registry READ registry WRITE setRegistry NOTIFY registryChanged)

    // {kind: position in married, de facto, registered, interstate registered; deFacto;
    //  liveTogether; twoYearsOrChild; person: "Spouse 1"...}, one per spouse.
    Q_PROPERTY(QVariantList spouseRows READ spouseRows NOTIFY rowsChanged)
    Q_PROPERTY(bool hasSpouses READ hasSpouses NOTIFY rowsChanged)
    // Whether each parent and grandparent slot holds someone, by slot name ("mother", ...).
    Q_PROPERTY(QVariantMap ancestors READ ancestors NOTIFY rowsChanged)
    // Rows of the two trees: {type: "line" | "descendants" | "add", path, depth, person} and, for
    // a line, {lineKind: "alive" | "predeceased" | "stillborn" | "posthumous", label: what the
    // line is ("Alive child", "Grandchild", "Predeceased sibling"…), id: the person's identifier,
    // survived, showOtherParent: whether the other parent matters (the intestate's own children),
    // otherParent: position in otherParentOptions, -1 for none, problem: the validator's message
    // when the other parent is a spouse no longer recorded}. A line's person says who it is, for a
    // screen reader ("Child 2", "Child 2, descendant 1", "Sibling 1"). "add" rows close each list
    // (path and person: the list's owner, "" for the top; addAlive and addPredeceased: the texts
    // of its two add buttons).
    Q_PROPERTY(QVariantList issueRows READ issueRows NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList siblingRows READ siblingRows NOTIFY rowsChanged)
    // The other-parent picker's options, for the spouses recorded now.
    Q_PROPERTY(QStringList otherParentOptions READ otherParentOptions NOTIFY rowsChanged)
    // {alive, name, cousins: [{name}]}, one per aunt or uncle. Storing a name does not make these
    // rows afresh (the control the user goes to from the name field stays where it is): the
    // names to read come from auntUnclePeople and cousinPeople.
    Q_PROPERTY(QVariantList auntUncleRows READ auntUncleRows NOTIFY rowsChanged)
    // Who each aunt or uncle is, for a screen reader: the name, or for someone not yet named
    // their place ("Aunt/Uncle 2"); cousinPeople likewise per aunt or uncle ("Cousin 1 of Pat").
    Q_PROPERTY(QStringList auntUnclePeople READ auntUnclePeople NOTIFY namesChanged)
    Q_PROPERTY(QVariantList cousinPeople READ cousinPeople NOTIFY namesChanged)
    // The registry people as the "Add cousin from registry…" menu lists them.
    Q_PROPERTY(QStringList registryNames READ registryNames NOTIFY registryNamesChanged)

public:
    enum class Tree { Issue, Siblings };
    Q_ENUM(Tree)

    explicit SurvivorsEditor(QObject* parent = nullptr);

    IntestacyViewModel* viewModel() const { return viewModel_; }
    void setViewModel(IntestacyViewModel* viewModel);
    PersonRegistry* registry() const { return registry_; }
    void setRegistry(PersonRegistry* registry);

    QVariantList spouseRows() const;
    bool hasSpouses() const;
    QVariantMap ancestors() const;
    QVariantList issueRows() const;
    QVariantList siblingRows() const;
    QStringList otherParentOptions() const;
    QVariantList auntUncleRows() const;
    QStringList auntUnclePeople() const;
    QVariantList cousinPeople() const;
    QStringList registryNames() const;
    // The registered name of the person with this identifier (UUID text); empty for someone
    // not in the registry or not named there.
    Q_INVOKABLE QString registeredName(const QString& id) const;

    // Spouses.
    Q_INVOKABLE void addSpouse();
    Q_INVOKABLE void removeSpouse(int index);
    Q_INVOKABLE void setSpouseKind(int index, int kind);
    Q_INVOKABLE void setSpouseLiveTogether(int index, bool met);
    Q_INVOKABLE void setSpouseTwoYearsOrChild(int index, bool met);

    // Parents and grandparents: "mother", "father", "paternalGrandfather", "paternalGrandmother",
    // "maternalGrandfather", "maternalGrandmother".
    Q_INVOKABLE void setAncestor(const QString& slot, bool present);

    // Issue and siblings.
    // A new person; the other parent is the first spouse for a child of the intestate, else
    // another partner.
    Q_INVOKABLE void addLine(corvane::ui::SurvivorsEditor::Tree tree, const QString& ownerPath, bool alive);
    // The registry person at `registryIndex` as a new line.
    Q_INVOKABLE void addLineFromRegistry(corvane::ui::SurvivorsEditor::Tree tree, const QString& ownerPath, bool alive,
                                         int registryIndex);
    Q_INVOKABLE void removeLine(corvane::ui::SurvivorsEditor::Tree tree, const QString& path);
    Q_INVOKABLE void setSurvivedThirtyDays(corvane::ui::SurvivorsEditor::Tree tree, const QString& path, bool survived);
    Q_INVOKABLE void setOtherParent(corvane::ui::SurvivorsEditor::Tree tree, const QString& path, int option);

    // Aunts, uncles and first cousins.
    Q_INVOKABLE void addAuntUncle(bool alive);
    Q_INVOKABLE void addAuntUncleFromRegistry(bool alive, int registryIndex);
    Q_INVOKABLE void removeAuntUncle(int index);
    Q_INVOKABLE void setAuntUncleName(int index, const QString& name);
    Q_INVOKABLE void addCousin(int auntUncle);
    Q_INVOKABLE void addCousinFromRegistry(int auntUncle, int registryIndex);
    Q_INVOKABLE void removeCousin(int auntUncle, int cousin);
    Q_INVOKABLE void setCousinName(int auntUncle, int cousin, const QString& name);

    // The other parent of a new child of the intestate: shared with the first spouse when there
    // is one.
    static OtherParentRef defaultOtherParent(const std::vector<SpouseEntry>& spouses);
    // The picker's options and what each stands for.
    static QStringList otherParentOptions(const std::vector<SpouseEntry>& spouses);
    static std::vector<OtherParentRef> otherParentChoices(const std::vector<SpouseEntry>& spouses);

signals:
    void viewModelChanged();
    void registryChanged();
    void rowsChanged();
    void namesChanged();
    void registryNamesChanged();

private:
    std::vector<IssueLine> lines(Tree tree) const;
    void storeLines(Tree tree, std::vector<IssueLine> lines);
    QVariantList treeRows(Tree tree, const std::vector<IssueLine>& lines, const QString& firstLevel) const;
    std::vector<Person> registryPeople() const;
    void edited();
    void appendLine(Tree tree, const QString& ownerPath, bool alive, const PersonID& id);
    void appendAuntUncle(Person person, bool alive);
    // Stores aunts and uncles whose names alone have changed: the rows stay, the names change.
    void storeNames(std::vector<AuntUncleLine> lines);
    // Applies `edit` to the spouse at `index` (when there is one) and recomputes.
    void editSpouse(int index, const std::function<void(SpouseEntry&)>& edit);

    QPointer<IntestacyViewModel> viewModel_;
    QPointer<PersonRegistry> registry_;
    bool namesOnly_ = false;
};

}  // namespace corvane::ui
