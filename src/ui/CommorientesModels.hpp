#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QStringList>

#include <vector>

#include "domain/PersonID.hpp"
#include "domain/Survivors.hpp"
#include "domain/SurvivorsDocument.hpp"
#include "ui/SurvivorsListModel.hpp"

namespace corvane::ui {

// Someone of the matter as the commorientes lists offer them.
struct MatterPerson {
    PersonID id;
    // The name and the place ("Ann (Spouse 1)"), or the place alone for someone not named
    // ("Child 2, descendant 1", "Mother").
    QString label;

    friend bool operator==(const MatterPerson&, const MatterPerson&) = default;
};

// Everyone the survivors record, once each, in the order of the form: spouses, issue, parents,
// siblings, grandparents, aunts and uncles with their children. Stillborn lines are nobody.
// Names come from the records and the document's people.
std::vector<MatterPerson> matterPeople(const SurvivorsDocument& document);

// The two lists of the commorientes context over the people of the matter. Someone a list holds
// who is not (or no longer) among the people recorded is offered as well, so that nothing read
// from a matter is lost from view; the validator says what is wrong with them.
class CommorientesListModel : public corvane::ui::SurvivorsListModel {
    Q_OBJECT
    QML_ANONYMOUS

    // The people that can be picked, by label; a row's person is a position here.
    Q_PROPERTY(QStringList candidates READ candidates NOTIFY candidatesChanged)

public:
    explicit CommorientesListModel(QObject* parent = nullptr);

    QStringList candidates() const;

signals:
    void candidatesChanged();

protected:
    bool partChanged() const override;
    void takePart() override;
    void othersChanged() override;

    // The ids the list holds, for the people offered.
    virtual std::vector<PersonID> listed() const = 0;
    // Takes the list from the context.
    virtual void takeList(const CommorientesContext& context) = 0;
    // The context with the list stored in it.
    virtual CommorientesContext withList(CommorientesContext context) const = 0;
    void storePart() override;

    int candidateOf(const PersonID& id) const;
    QString labelOf(const PersonID& id) const;
    const std::vector<MatterPerson>& people() const { return candidates_; }
    // The candidate at `position`, if there is one.
    const MatterPerson* candidateAt(int position) const;

private:
    std::vector<MatterPerson> offered() const;

    std::vector<MatterPerson> candidates_;
};

// The people not known to have survived the intestate: the engine treats them as not surviving.
class UncertainSurvivorListModel : public corvane::ui::CommorientesListModel {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        PersonRole,     // the person's label
        CandidateRole,  // the person's position in candidates
    };
    Q_ENUM(Role)

    explicit UncertainSurvivorListModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Adds the candidate at `candidate`, unless the list holds them already.
    Q_INVOKABLE void add(int candidate);
    Q_INVOKABLE void remove(int row);

protected:
    int rows() const override { return static_cast<int>(ids_.size()); }
    std::vector<PersonID> listed() const override { return ids_; }
    void takeList(const CommorientesContext& context) override { ids_ = context.uncertainSurvivors; }
    CommorientesContext withList(CommorientesContext context) const override;
    bool edit(int row, int role, const QVariant& value) override;

private:
    std::vector<PersonID> ids_;
};

// Pairs of people whose order of death is uncertain, each with a note for the report: they are
// reported as warnings and change no share.
class UncertainPairListModel : public corvane::ui::CommorientesListModel {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Role {
        PersonARole = Qt::UserRole + 1,  // position in candidates
        PersonBRole,
        NoteRole,
        PersonRole,  // the pair, for a screen reader: "Ann and Mother"
    };
    Q_ENUM(Role)

    explicit UncertainPairListModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A pair of the first two people of the matter, to be changed in place; nothing while the
    // matter records fewer than two people.
    Q_INVOKABLE void add();
    Q_INVOKABLE void remove(int row);

protected:
    int rows() const override { return static_cast<int>(pairs_.size()); }
    std::vector<PersonID> listed() const override;
    void takeList(const CommorientesContext& context) override { pairs_ = context.uncertainOrderPairs; }
    CommorientesContext withList(CommorientesContext context) const override;
    bool edit(int row, int role, const QVariant& value) override;

private:
    std::vector<CommorientesPair> pairs_;
};

}  // namespace corvane::ui
