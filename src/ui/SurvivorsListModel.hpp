#pragma once

#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QHash>
#include <QPointer>
#include <QVariant>

#include "ui/IntestacyViewModel.hpp"

namespace corvane::ui {

// Tells QML's tools what an item model is: the Qt 6.4 type descriptions name it as the base of
// QAbstractListModel without describing it, so the properties of a model here would go unseen.
struct AbstractItemModelForeign {
    Q_GADGET
    QML_FOREIGN(QAbstractItemModel)
    QML_ANONYMOUS
};

// A list of the survivors form as an item model over one part of the intestacy view model's
// survivors. An edit made through the model stores the part and recomputes, and tells the view
// about the rows it changed only; a change of the part from elsewhere (a new matter, a matter
// opened) resets the model. Rows are set from QML by role name: `setValue(row, "disclaimed",
// true)`.
class SurvivorsListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(corvane::ui::IntestacyViewModel* viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit SurvivorsListModel(QObject* parent = nullptr);

    IntestacyViewModel* viewModel() const { return viewModel_; }
    void setViewModel(IntestacyViewModel* viewModel);
    int count() const { return rowCount(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // setData by the role's name; false for a row or role that is not there.
    Q_INVOKABLE bool setValue(int row, const QString& role, const QVariant& value);

signals:
    void viewModelChanged();
    void countChanged();

protected:
    // The number of rows of the copy the model shows.
    virtual int rows() const = 0;
    // Whether the view model's part differs from the copy.
    virtual bool partChanged() const = 0;
    // Takes the view model's part as the copy.
    virtual void takePart() = 0;
    // Applies an edit to the copy's row; false when nothing changed.
    virtual bool edit(int row, int role, const QVariant& value) = 0;
    // Stores the copy in the view model.
    virtual void storePart() = 0;
    // After a change elsewhere in the survivors that left the part as it was, and after the
    // matter's names changed: rows whose texts depend on those (names, who is who) are told here.
    virtual void othersChanged() {}

    // Stores the copy, recomputes and keeps the model as it is (the copy is the part).
    void commit();
    // Rows [first, last] changed in every role.
    void rowsEdited(int first, int last);

private:
    void survivorsChanged();

    QPointer<IntestacyViewModel> viewModel_;
    bool committing_ = false;
    QMetaObject::Connection survivorsConnection_;
    QMetaObject::Connection namesConnection_;
};

}  // namespace corvane::ui
