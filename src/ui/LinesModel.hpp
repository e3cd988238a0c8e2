#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractItemModel>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <string>
#include <unordered_map>
#include <vector>

#include "domain/People.hpp"
#include "ui/IntestacyViewModel.hpp"
#include "ui/LinesModelNode.hpp"

namespace corvane::ui {

// Lines of descent as a tree of rows: the intestate's children or brothers and sisters at the
// top, each predeceased line's descendants beneath it. Every edit changes the view model's lines
// and recomputes; the rows change with it in place (an edit changes that row's data, an add or a
// removal inserts or removes that row), so the controls of the other rows stay as they are. A
// change made elsewhere (a new matter, a matter opened) shows as a fresh set of rows.
//
// A line's name is the name of its person in the view model's person registry, by the line's
// identifier: naming a line registers its person.
class LinesModel : public QAbstractItemModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(corvane::ui::IntestacyViewModel* viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(Tree tree READ tree WRITE setTree NOTIFY treeChanged)
    // What a line can be, in the order of Kind.
    Q_PROPERTY(QStringList kindChoices READ kindChoices CONSTANT)
    // The other-parent picker's options, for the spouses recorded now: one per spouse, then
    // "Other".
    Q_PROPERTY(QStringList otherParentOptions READ otherParentOptions NOTIFY otherParentOptionsChanged)
    // The registry people as the "…from registry" menus list them.
    Q_PROPERTY(QStringList registryNames READ registryNames NOTIFY registryNamesChanged)
    // The texts of the add buttons: "Add alive child" and "Add predeceased line", or for siblings
    // "Add living sibling" and "Add predeceased sibling". Beneath a line, the first pair.
    Q_PROPERTY(QString addAliveText READ addAliveText NOTIFY treeChanged)
    Q_PROPERTY(QString addPredeceasedText READ addPredeceasedText NOTIFY treeChanged)

public:
    enum class Tree { Issue, Siblings };
    Q_ENUM(Tree)
    enum class Kind { Alive, Predeceased, Stillborn, Posthumous };
    Q_ENUM(Kind)

    enum Role {
        NameRole = Qt::UserRole + 1,  // the registered name; settable (not for a stillborn line)
        HasPersonRole,                // the line stands for a person (all but a stillborn line)
        KindRole,                     // Kind as an int; settable where the line allows it
        CanChangeKindRole,            // false for a predeceased line with descendants
        LabelRole,                    // "Alive child", "Grandchild", "Predeceased sibling"…
        PersonRole,                   // who the row is, for a screen reader: the name, else "Child 2"
        IdRole,                       // the person's identifier (UUID text); empty when stillborn
        HasStatusRole,                // the line has survival and disclaimer facts (alive, posthumous)
        SurvivedThirtyDaysRole,       // settable
        DisclaimedRole,               // settable
        ShowOtherParentRole,          // the other parent matters: the intestate's own children
        OtherParentRole,              // position in otherParentOptions, -1 for none; settable
        OtherParentLabelRole,         // the description of an "Other" parent; settable
        ProblemRole,                  // the line's own problem: a spouse no longer recorded
        DepthRole,                    // 0 for the top list
        DescendantCountRole,
    };
    Q_ENUM(Role)

    explicit LinesModel(QObject* parent = nullptr);
    ~LinesModel() override;

    IntestacyViewModel* viewModel() const { return viewModel_; }
    void setViewModel(IntestacyViewModel* viewModel);
    Tree tree() const { return tree_; }
    void setTree(Tree tree);
    static QStringList kindChoices();
    QStringList otherParentOptions() const;
    QStringList registryNames() const;
    QString addAliveText() const;
    QString addPredeceasedText() const;

    // The other parent of a new child of the intestate: shared with the first spouse when there
    // is one.
    static OtherParentRef defaultOtherParent(const std::vector<SpouseEntry>& spouses);
    // The other-parent picker's options and what each stands for.
    static QStringList otherParentOptions(const std::vector<SpouseEntry>& spouses);
    static std::vector<OtherParentRef> otherParentChoices(const std::vector<SpouseEntry>& spouses);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A new person as a new line under `owner` (a predeceased line; the top list when invalid);
    // the other parent is the first spouse for a child of the intestate, else another partner.
    // The new row's index, invalid when `owner` holds no descendants.
    Q_INVOKABLE QModelIndex addLine(const QModelIndex& owner, bool alive);
    // The registry person at `registryIndex` as a new line.
    Q_INVOKABLE QModelIndex addLineFromRegistry(const QModelIndex& owner, bool alive, int registryIndex);
    Q_INVOKABLE void removeLine(const QModelIndex& index);

signals:
    void viewModelChanged();
    void treeChanged();
    void otherParentOptionsChanged();
    void registryNamesChanged();

private:
    const std::vector<IssueLine>& storedLines() const;
    void reload();
    void viewModelLinesChanged();
    void registryChanged();
    LinesModelNode* nodeOf(const QModelIndex& index) const;
    QModelIndex indexOf(LinesModelNode* node) const;
    IssueLine* lineOf(const QModelIndex& index);
    const IssueLine* lineOf(const QModelIndex& index) const;
    std::vector<IssueLine>* listUnder(const QModelIndex& owner);
    // Stores the lines in the view model and recomputes.
    void store();
    // dataChanged for `roles` of every row from `first` on under `parent`, and of their
    // descendants.
    void announce(const QModelIndex& parent, int first, const QList<int>& roles);
    // Announces the name of each row (with its descendants' places) whose person is in `renamed`.
    void announceNames(const QModelIndex& parent, const std::unordered_map<PersonID, std::string>& renamed);
    std::unordered_map<PersonID, std::string> registeredNames() const;
    QModelIndex appendLine(const QModelIndex& owner, bool alive, const PersonID& id);
    bool setKind(const QModelIndex& index, Kind kind);

    QPointer<IntestacyViewModel> viewModel_;
    Tree tree_ = Tree::Issue;
    // The lines as the rows show them, equal to the view model's except while an edit is stored.
    std::vector<IssueLine> lines_;
    std::vector<SpouseEntry> spouses_;
    LinesModelNode root_;
    // The registered names as last seen, to announce the rows whose names have changed.
    std::unordered_map<PersonID, std::string> names_;
};

}  // namespace corvane::ui
