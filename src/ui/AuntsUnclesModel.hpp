#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractItemModel>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <vector>

#include "domain/People.hpp"
#include "ui/IntestacyViewModel.hpp"
#include "ui/LinesModelNode.hpp"

namespace corvane::ui {

// Aunts and uncles as rows, each predeceased one's first cousins beneath it. Edits work as in
// LinesModel: stored in the view model with a recompute, the rows changed in place. Names here
// are the survivors' own (the aunt's or cousin's Person record), as the document keeps them.
class AuntsUnclesModel : public QAbstractItemModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(corvane::ui::IntestacyViewModel* viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    // The registry people as the "…from registry" menus list them.
    Q_PROPERTY(QStringList registryNames READ registryNames NOTIFY registryNamesChanged)

public:
    enum Role {
        NameRole = Qt::UserRole + 1,  // settable
        IsCousinRole,
        AliveRole,               // an aunt or uncle alive at the death; settable while there are no cousins
        CanChangeAliveRole,      // an aunt or uncle without cousins
        SurvivedThirtyDaysRole,  // settable (a living aunt or uncle, a cousin)
        DisclaimedRole,          // settable (a living aunt or uncle, a cousin)
        HasStatusRole,           // the survival facts count: a cousin, or an aunt or uncle alive
        LabelRole,               // "Aunt/Uncle", "Predeceased aunt/uncle", "First cousin"
        PersonRole,              // the name, else "Aunt/Uncle 2", "Cousin 1 of Pat"
        IdRole,
        CousinCountRole,
    };
    Q_ENUM(Role)

    explicit AuntsUnclesModel(QObject* parent = nullptr);
    ~AuntsUnclesModel() override;

    IntestacyViewModel* viewModel() const { return viewModel_; }
    void setViewModel(IntestacyViewModel* viewModel);
    QStringList registryNames() const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QModelIndex addAuntUncle(bool alive);
    Q_INVOKABLE QModelIndex addAuntUncleFromRegistry(bool alive, int registryIndex);
    // A new first cousin under the predeceased aunt or uncle at `auntUncle`.
    Q_INVOKABLE QModelIndex addCousin(const QModelIndex& auntUncle);
    Q_INVOKABLE QModelIndex addCousinFromRegistry(const QModelIndex& auntUncle, int registryIndex);
    // Removes an aunt or uncle (with their cousins) or a cousin.
    Q_INVOKABLE void remove(const QModelIndex& index);

signals:
    void viewModelChanged();
    void registryNamesChanged();

private:
    void reload();
    void viewModelChangedLines();
    LinesModelNode* nodeOf(const QModelIndex& index) const;
    AuntUncleLine* auntUncleOf(const QModelIndex& index);
    const AuntUncleLine* auntUncleOf(const QModelIndex& index) const;
    CousinTaker* cousinOf(const QModelIndex& index);
    const CousinTaker* cousinOf(const QModelIndex& index) const;
    Person* personOf(const QModelIndex& index);
    TakerStatus* statusOf(const QModelIndex& index);
    QModelIndex appendAuntUncle(Person person, bool alive);
    QModelIndex appendCousin(const QModelIndex& auntUncle, Person person);
    void store();
    // dataChanged for the person role of the cousins of the aunt or uncle at `auntUncle`.
    void announceCousins(const QModelIndex& auntUncle);

    QPointer<IntestacyViewModel> viewModel_;
    std::vector<AuntUncleLine> lines_;
    LinesModelNode root_;
};

}  // namespace corvane::ui
