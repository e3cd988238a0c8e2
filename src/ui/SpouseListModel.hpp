#pragma once

#include <QtQml/qqmlregistration.h>
#include <QStringList>

#include <vector>

#include "domain/People.hpp"
#include "ui/SurvivorsListModel.hpp"

namespace corvane::ui {

// The spouses and de facto partners of the survivors form, one row per entry in order. A spouse
// is named in the matter's people (the view model's person registry) under the entry's id.
class SpouseListModel : public corvane::ui::SurvivorsListModel {
    Q_OBJECT
    QML_ELEMENT

    // The kinds as the form offers them, in the order of `kind`.
    Q_PROPERTY(QStringList kindChoices READ kindChoices CONSTANT)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,  // the person's identifier (UUID text)
        NameRole,                   // the name given in the matter's people; empty for none
        PersonRole,                 // who the row is, for a screen reader: the name, else "Spouse 2"
        KindRole,                   // position in kindChoices
        DeFactoRole,                // the kind is de facto: the evidence matters
        LiveTogetherRole,
        TwoYearsOrChildRole,
        CircumstancesNotesRole,
        SurvivedRole,  // survived the intestate by 30 days
        DisclaimedRole,
    };
    Q_ENUM(Role)

    explicit SpouseListModel(QObject* parent = nullptr);

    // "Married", "De facto", "Registered", "Interstate registered".
    static QString kindText(SpouseKind kind);
    static QStringList kindChoices();

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // A name is stored in the matter's people, not in the spouses: it changes no figure.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // A married spouse who survived and did not disclaim, a new person.
    Q_INVOKABLE void add();
    Q_INVOKABLE void remove(int row);

protected:
    int rows() const override { return static_cast<int>(spouses_.size()); }
    bool partChanged() const override;
    void takePart() override;
    bool edit(int row, int role, const QVariant& value) override;
    void storePart() override;
    void othersChanged() override;

private:
    QString nameAt(int row) const;

    std::vector<SpouseEntry> spouses_;
    // The names the rows were last shown with, to tell which rows a change of names touches.
    std::vector<QString> shownNames_;
};

}  // namespace corvane::ui
