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

// The edits of the survivors form's spouse, parent and grandparent sections, over the intestacy
// view model: each edit stores its change in the view model and then recomputes, so the form's
// QML only shows rows and forwards clicks. The lines of descent and the aunts and uncles have
// models of their own (LinesModel, AuntsUnclesModel).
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
    // The registry people as the "…from registry" menus list them.
    Q_PROPERTY(QStringList registryNames READ registryNames NOTIFY registryNamesChanged)

public:
    explicit SurvivorsEditor(QObject* parent = nullptr);

    IntestacyViewModel* viewModel() const { return viewModel_; }
    void setViewModel(IntestacyViewModel* viewModel);
    PersonRegistry* registry() const { return registry_; }
    void setRegistry(PersonRegistry* registry);

    QVariantList spouseRows() const;
    bool hasSpouses() const;
    QVariantMap ancestors() const;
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

signals:
    void viewModelChanged();
    void registryChanged();
    void rowsChanged();
    void registryNamesChanged();

private:
    std::vector<Person> registryPeople() const;
    void edited();
    // Applies `edit` to the spouse at `index` (when there is one) and recomputes.
    void editSpouse(int index, const std::function<void(SpouseEntry&)>& edit);

    QPointer<IntestacyViewModel> viewModel_;
    QPointer<PersonRegistry> registry_;
};

}  // namespace corvane::ui
