/*
 * Binds a QML form to the personal-effects valuation held by an IntestacyViewModel: reads pass
 * through to the view model, and writes copy its valuation, change one field and store the copy
 * back. shown_ remembers the valuation last shown, so survivorsChanged can tell a change from
 * elsewhere, which rewrites the value text, from the editor's own writes, which set shown_ before
 * storing. The typed value text is kept in valueText_ apart from the stored amount, so text that
 * is no amount stays visible with an error while the stored valuation is left as it was.
 */
#include "ui/PersonalEffectsEditor.hpp"

#include "domain/AmountText.hpp"
#include "domain/Money.hpp"
#include "ui/QuoteViewModel.hpp"

namespace corvane::ui {

namespace {

// No value gives empty text; an amount whose text is 12500 shows as 12,500.
QString amountText(const std::optional<Money>& value) {
    return value ? QuoteViewModel::formatWithGrouping(QString::fromStdString(value->amount.toString())) : QString();
}

}  // namespace

PersonalEffectsEditor::PersonalEffectsEditor(QObject* parent) : QObject(parent) {}

void PersonalEffectsEditor::setViewModel(IntestacyViewModel* viewModel) {
    if (viewModel == viewModel_) return;
    // Drops every connection from the old view model to this editor, so its signals stop arriving
    // here.
    if (viewModel_) disconnect(viewModel_, nullptr, this, nullptr);
    viewModel_ = viewModel;
    if (viewModel) {
        connect(viewModel, &IntestacyViewModel::survivorsChanged, this, &PersonalEffectsEditor::survivorsChanged);
    }
    emit viewModelChanged();
    // Clearing shown_ lets the call below take the new model's effects as a change from elsewhere.
    shown_ = PersonalEffectsValuation{};
    valueText_ = QStringLiteral("-");  // differs from any value's text: written afresh below
    survivorsChanged();
    emit effectsChanged();
}

void PersonalEffectsEditor::survivorsChanged() {
    // The editor's own writes set shown_ beforehand, so they return here and leave what the user
    // typed alone.
    if (!viewModel_ || viewModel_->personalEffects() == shown_) return;
    shown_ = viewModel_->personalEffects();
    const QString text = amountText(shown_.estimatedValue);
    if (text != valueText_) {
        valueText_ = text;
        emit valueTextChanged();
    }
    // A value shown from elsewhere replaces the typed text, so any error about that text no longer
    // applies.
    setValueError({});
    emit effectsChanged();
}

bool PersonalEffectsEditor::included() const {
    return viewModel_ && viewModel_->personalEffects().includedInDistribution;
}

QString PersonalEffectsEditor::description() const {
    if (!viewModel_) return {};
    const auto& description = viewModel_->personalEffects().description;
    return description ? QString::fromStdString(*description) : QString();
}

void PersonalEffectsEditor::store(PersonalEffectsValuation effects) {
    // Unchanged effects cost no signal and no recompute.
    if (!viewModel_ || effects == viewModel_->personalEffects()) return;
    // shown_ is set first, so a survivorsChanged arriving while the view model stores or
    // recomputes finds no change from elsewhere.
    shown_ = effects;
    viewModel_->setPersonalEffects(std::move(effects));
    emit effectsChanged();
    viewModel_->recompute();
}

void PersonalEffectsEditor::setIncluded(bool included) {
    if (!viewModel_) return;
    auto effects = viewModel_->personalEffects();
    effects.includedInDistribution = included;
    store(std::move(effects));
}

void PersonalEffectsEditor::setValueText(const QString& text) {
    if (!viewModel_) return;
    if (text != valueText_) {
        valueText_ = text;
        emit valueTextChanged();
    }
    const std::string typed = text.toStdString();
    // Blank text means no value: the error is cleared and the estimate removed.
    if (isBlankAmountText(typed)) {
        setValueError({});
        auto effects = viewModel_->personalEffects();
        effects.estimatedValue.reset();
        store(std::move(effects));
        return;
    }
    const auto amount = parseAmountText(typed);
    // The stored amount is kept as it was; recompute still runs, after setValueError has flagged
    // the refusal on the view model.
    if (!amount) {
        setValueError(
            QString::fromUtf8(invalidAmountMessage.data(), static_cast<qsizetype>(invalidAmountMessage.size())));
        viewModel_->recompute();
        return;
    }
    setValueError({});
    auto effects = viewModel_->personalEffects();
    effects.estimatedValue = Money{*amount};
    store(std::move(effects));
}

void PersonalEffectsEditor::setDescription(const QString& description) {
    if (!viewModel_) return;
    auto effects = viewModel_->personalEffects();
    if (description.isEmpty()) {
        effects.description.reset();
    } else {
        effects.description = description.toStdString();
    }
    // A description changes no figure, but the form's matter is stored as it stands.
    if (effects == viewModel_->personalEffects()) return;
    // Unlike store, no recompute follows.
    shown_ = effects;
    viewModel_->setPersonalEffects(std::move(effects));
    emit effectsChanged();
}

void PersonalEffectsEditor::setValueError(const QString& error) {
    // The refusal flag under "effects" is written on every call, even when the error text is
    // unchanged.
    if (viewModel_) viewModel_->setAmountRefused(QStringLiteral("effects"), !error.isEmpty());
    if (error == valueError_) return;
    valueError_ = error;
    emit valueErrorChanged();
}

}  // namespace corvane::ui
