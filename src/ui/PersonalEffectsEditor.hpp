#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

#include "domain/Survivors.hpp"
#include "ui/IntestacyViewModel.hpp"

namespace corvane::ui {

// The intestate's personal effects on the survivors form: whether they are counted in the net
// estate (and so go to a spouse first), their estimated value and a description. The value is
// typed as the estate is, and read by the same rule: text that is no amount says so under the
// field and leaves the value that was there.
class PersonalEffectsEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(corvane::ui::IntestacyViewModel* viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(bool included READ included WRITE setIncluded NOTIFY effectsChanged)
    Q_PROPERTY(QString valueText READ valueText WRITE setValueText NOTIFY valueTextChanged)
    Q_PROPERTY(QString valueError READ valueError NOTIFY valueErrorChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY effectsChanged)

public:
    explicit PersonalEffectsEditor(QObject* parent = nullptr);

    IntestacyViewModel* viewModel() const { return viewModel_; }
    void setViewModel(IntestacyViewModel* viewModel);

    bool included() const;
    void setIncluded(bool included);
    QString valueText() const { return valueText_; }
    // Stores the amount typed (none for an empty field) and recomputes; text that is no amount
    // sets valueError and stores nothing.
    void setValueText(const QString& text);
    QString valueError() const { return valueError_; }
    QString description() const;
    void setDescription(const QString& description);

signals:
    void viewModelChanged();
    void effectsChanged();
    void valueTextChanged();
    void valueErrorChanged();

private:
    // Shows the view model's effects: a change from elsewhere writes the value's text afresh.
    void survivorsChanged();
    void store(PersonalEffectsValuation effects);
    void setValueError(const QString& error);

    QPointer<IntestacyViewModel> viewModel_;
    // The effects as last shown, to tell a change from elsewhere.
    PersonalEffectsValuation shown_;
    QString valueText_;
    QString valueError_;
};

}  // namespace corvane::ui
