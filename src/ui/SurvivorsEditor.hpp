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
// forwards clicks. New lines take their identifiers from the form's person registry (the first
// registry person not yet used in that editor, else a fresh one).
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
    // a line, {lineKind: "alive" | "predeceased" | "stillborn" | "posthumous", survived,
    // otherParent: position in otherParentOptions, -1 for none}. A line's person says who it is,
    // for a screen reader ("Child 2", "Child 2, descendant 1", "Sibling 1"). "add" rows close each
    // list (path and person: the list's owner, "" for the top).
    Q_PROPERTY(QVariantList issueRows READ issueRows NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList siblingRows READ siblingRows NOTIFY rowsChanged)
    // The other-parent picker's options, for the spouses recorded now.
    Q_PROPERTY(QStringList otherParentOptions READ otherParentOptions NOTIFY rowsChanged)
    // {alive, name, person, cousins: [{name, person}]}, one per aunt or uncle; person is the name,
    // or for someone not yet named their place ("Aunt/Uncle 2", "Cousin 1 of Pat").
    Q_PROPERTY(QVariantList auntUncleRows READ auntUncleRows NOTIFY rowsChanged)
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
    QStringList registryNames() const;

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
    Q_INVOKABLE void addLine(corvane::ui::SurvivorsEditor::Tree tree, const QString& ownerPath, bool alive);
    Q_INVOKABLE void removeLine(corvane::ui::SurvivorsEditor::Tree tree, const QString& path);
    Q_INVOKABLE void setSurvivedThirtyDays(corvane::ui::SurvivorsEditor::Tree tree, const QString& path, bool survived);
    Q_INVOKABLE void setOtherParent(corvane::ui::SurvivorsEditor::Tree tree, const QString& path, int option);

    // Aunts, uncles and first cousins.
    Q_INVOKABLE void addAuntUncle(bool alive);
    Q_INVOKABLE void removeAuntUncle(int index);
    Q_INVOKABLE void setAuntUncleName(int index, const QString& name);
    Q_INVOKABLE void addCousin(int auntUncle);
    Q_INVOKABLE void addCousinFromRegistry(int auntUncle, int registryIndex);
    Q_INVOKABLE void removeCousin(int auntUncle, int cousin);
    Q_INVOKABLE void setCousinName(int auntUncle, int cousin, const QString& name);

    // The other parent of a new line: shared with the first spouse when there is one.
    static OtherParentRef defaultOtherParent(const std::vector<SpouseEntry>& spouses);
    // The picker's options and what each stands for.
    static QStringList otherParentOptions(const std::vector<SpouseEntry>& spouses);
    static std::vector<OtherParentRef> otherParentChoices(const std::vector<SpouseEntry>& spouses);

signals:
    void viewModelChanged();
    void registryChanged();
    void rowsChanged();
    void registryNamesChanged();

private:
    std::vector<IssueLine> lines(Tree tree) const;
    void storeLines(Tree tree, std::vector<IssueLine> lines);
    QVariantList treeRows(const std::vector<IssueLine>& lines, const QString& firstLevel) const;
    std::vector<Person> registryPeople() const;
    void edited();
    // Applies `edit` to the spouse at `index` (when there is one) and recomputes.
    void editSpouse(int index, const std::function<void(SpouseEntry&)>& edit);

    QPointer<IntestacyViewModel> viewModel_;
    QPointer<PersonRegistry> registry_;
};

}  // namespace corvane::ui
