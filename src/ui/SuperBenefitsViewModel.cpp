/*
 * Holds the super screen's form and works out its outcome. The setters store a value and notify
 * only on a change. editAmount, selectRoute and selectRecipient store a value and then call
 * recompute. recompute parses the three amount texts and updates the per-field errors, then either
 * refuses the route and recipient pair, leaves no result, or asks the calculator for a result at
 * the clock's time. The outcome sits in result_ and outOfScopeMessage_, each notified only when it
 * differs, and present turns a result into the texts and flags the results view reads.
 */
#include "ui/SuperBenefitsViewModel.hpp"

#include "domain/Decimal.hpp"
#include "domain/Money.hpp"
#include "super/PaymentScope.hpp"
#include "super/SuperTexts.hpp"
#include "ui/QuoteViewModel.hpp"

namespace corvane::ui {

namespace {

// The length is passed because a string_view need not end in a null character.
QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Captions are shown in capitals.
QString caption(std::string_view text) {
    return q(text).toUpper();
}

// The same figures and texts, whenever they were worked out.
bool showsTheSame(const SuperTaxResult& a, const SuperTaxResult& b) {
    // Compares a copy of a that carries b's calculation time, so two results worked out at
    // different moments count as the same when every other member is equal.
    SuperTaxResult aAtB = a;
    aAtB.calculatedAt = b.calculatedAt;
    return aAtB == b;
}

}  // namespace

// Uses a default-built calculator and the system clock.
SuperBenefitsViewModel::SuperBenefitsViewModel(QObject* parent)
    : SuperBenefitsViewModel(SuperBenefitsCalculator{}, QuoteViewModel::systemClock, parent) {}

// The clock is called once for each calculation that a recompute reaches.
SuperBenefitsViewModel::SuperBenefitsViewModel(SuperBenefitsCalculator calculator, Clock clock, QObject* parent)
    : QObject(parent), calculator_(calculator), clock_(std::move(clock)) {}

QString SuperBenefitsViewModel::text(Field field) const {
    switch (field) {
        case TaxFree: return taxFreeText_;
        case Taxed: return taxedElementText_;
        case Untaxed: return untaxedElementText_;
    }
    // Reached only for a value outside Field, which gets an empty text.
    return {};
}

// An unchanged text returns early, so no change signal goes out for it.
void SuperBenefitsViewModel::setText(Field field, const QString& text) {
    switch (field) {
        case TaxFree:
            if (text == taxFreeText_) return;
            taxFreeText_ = text;
            emit taxFreeTextChanged();
            return;
        case Taxed:
            if (text == taxedElementText_) return;
            taxedElementText_ = text;
            emit taxedElementTextChanged();
            return;
        case Untaxed:
            if (text == untaxedElementText_) return;
            untaxedElementText_ = text;
            emit untaxedElementTextChanged();
            return;
    }
}

void SuperBenefitsViewModel::setTaxFreeText(const QString& text) {
    setText(TaxFree, text);
}
void SuperBenefitsViewModel::setTaxedElementText(const QString& text) {
    setText(Taxed, text);
}
void SuperBenefitsViewModel::setUntaxedElementText(const QString& text) {
    setText(Untaxed, text);
}

void SuperBenefitsViewModel::setRoute(PaymentRoute route) {
    if (route == route_) return;
    route_ = route;
    emit routeChanged();
}

QString SuperBenefitsViewModel::routeName() const {
    return q(rawValue(route_));
}

void SuperBenefitsViewModel::setRouteName(const QString& name) {
    // An unknown raw value gives no route, so the current route stays and no signal goes out.
    if (const auto route = paymentRouteFromRawValue(name.toStdString())) setRoute(*route);
}

void SuperBenefitsViewModel::setRecipient(RecipientClassification recipient) {
    if (recipient == recipient_) return;
    recipient_ = recipient;
    emit recipientChanged();
}

QString SuperBenefitsViewModel::recipientName() const {
    return q(rawValue(recipient_));
}

void SuperBenefitsViewModel::setRecipientName(const QString& name) {
    if (const auto recipient = recipientClassificationFromRawValue(name.toStdString())) setRecipient(*recipient);
}

void SuperBenefitsViewModel::setMatterReference(const QString& reference) {
    if (reference == matterReference_) return;
    matterReference_ = reference;
    emit matterReferenceChanged();
}

QList<SuperChoice> SuperBenefitsViewModel::routeChoices() {
    QList<SuperChoice> choices;
    // The picker shows the routes in the order of allPaymentRoutes.
    for (PaymentRoute route : allPaymentRoutes) choices.append({q(rawValue(route)), q(displayLabel(route))});
    return choices;
}

QList<SuperChoice> SuperBenefitsViewModel::recipientChoices() {
    QList<SuperChoice> choices;
    for (RecipientClassification recipient : allRecipientClassifications) {
        choices.append({q(rawValue(recipient)), q(displayLabel(recipient))});
    }
    return choices;
}

QString SuperBenefitsViewModel::routeDescription() const {
    return q(SuperTexts::routeDescription(route_));
}

QString SuperBenefitsViewModel::recipientCaption() const {
    return caption(SuperTexts::recipientCaption(route_));
}

QString SuperBenefitsViewModel::title() {
    return q(SuperTexts::title);
}

QStringList SuperBenefitsViewModel::componentLabels() {
    return {q(SuperTexts::taxFreeComponentLabel), q(SuperTexts::taxedElementLabel), q(SuperTexts::untaxedElementLabel)};
}

QString SuperBenefitsViewModel::subtitle() {
    return q(SuperTexts::subtitle);
}

QString SuperBenefitsViewModel::refusalHeadline() {
    return q(SuperTexts::refusalHeadline);
}

QString SuperBenefitsViewModel::scopeNote() {
    return q(SuperTexts::scopeNote);
}

QString SuperBenefitsViewModel::recipientExplanation() const {
    return q(explanation(recipient_));
}

void SuperBenefitsViewModel::recompute() {
    // The outcome is worked out first and stored once, so that a recompute that ends where it
    // started notifies nobody.
    const auto finish = [this](std::optional<SuperTaxResult> result, std::optional<QString> message) {
        // The message is set before the result, and each setter notifies only on a change;
        // recomputed goes out either way.
        setOutOfScopeMessage(std::move(message));
        setResult(std::move(result));
        emit recomputed();
    };

    // Each field says whether its text is an amount, whatever the outcome.
    std::optional<Money> amounts[3];
    const Field fields[3] = {TaxFree, Taxed, Untaxed};
    bool amountsChanged = false;
    for (int i = 0; i < 3; ++i) {
        amounts[i] = parser_.parse(text(fields[i]).toStdString());
        const QString error = amounts[i] ? QString() : q(invalidAmountMessage);
        // Only errors that differ from the stored ones count, and at most one amountErrorsChanged
        // is sent for all three fields.
        if (error != amountErrors_[i]) {
            amountErrors_[i] = error;
            amountsChanged = true;
        }
    }
    if (amountsChanged) emit amountErrorsChanged();

    // The refusal is checked before the amounts, so a refused route and recipient pair shows its
    // message even while an amount is missing or unreadable.
    if (const auto refusal = corvane::outOfScopeMessage(recipient_, route_)) {
        return finish(std::nullopt, q(*refusal));
    }
    for (const auto& amount : amounts) {
        // Any amount that did not parse leaves neither a result nor a message.
        if (!amount) return finish(std::nullopt, std::nullopt);
    }
    // A benefit whose three components are all zero is treated like an empty form: no result and
    // no message.
    if (amounts[0]->amount.isZero() && amounts[1]->amount.isZero() && amounts[2]->amount.isZero()) {
        return finish(std::nullopt, std::nullopt);
    }

    // The components go in Field order: tax-free, taxed, untaxed.
    const SuperDeathBenefit benefit{{*amounts[0], *amounts[1], *amounts[2]}, recipient_, route_};
    finish(calculator_.calculate(benefit, clock_()), std::nullopt);
}

// The recursion ends only when grouping returns its input. A second pass over an already grouped
// text depends on that. Each stored text sends its own change signal, so the screen sees the typed
// text first and then the grouped one.
void SuperBenefitsViewModel::editAmount(Field field, const QString& text) {
    setText(field, text);
    const QString grouped = QuoteViewModel::formatWithGrouping(text);
    if (grouped != text) {
        editAmount(field, grouped);
    } else {
        recompute();
    }
}

void SuperBenefitsViewModel::selectRoute(const QString& name) {
    // setRouteName ignores an unknown name, but the recompute still runs.
    setRouteName(name);
    recompute();
}

void SuperBenefitsViewModel::selectRecipient(const QString& name) {
    setRecipientName(name);
    recompute();
}

void SuperBenefitsViewModel::setResult(std::optional<SuperTaxResult> result) {
    // When there is no result before or after, there is nothing to store or notify.
    if (!result && !result_) return;
    // A result that shows the same figures is kept quietly: only its time of calculation differs.
    const bool changed = !result || !result_ || !showsTheSame(*result, *result_);
    // The new result is stored even when its figures are unchanged, so result_ carries the latest
    // calculation time.
    result_ = std::move(result);
    if (changed) emit resultChanged();
}

void SuperBenefitsViewModel::setOutOfScopeMessage(std::optional<QString> message) {
    // std::optional treats a missing message as different from an empty one, so clearing a message
    // notifies.
    if (message == outOfScopeMessage_) return;
    outOfScopeMessage_ = std::move(message);
    emit outOfScopeMessageChanged();
}

SuperResultView SuperBenefitsViewModel::resultPresentation() const {
    // With no result the view is default-built: empty texts, false flags and no component rows.
    return result_ ? present(*result_) : SuperResultView();
}

SuperResultView SuperBenefitsViewModel::present(const SuperTaxResult& result) {
    SuperResultView view;
    view.recipientCaption = caption(SuperTexts::recipientCaption(result.route));
    view.recipientLabel = q(displayLabel(result.recipient));
    view.viaEstate = result.route == PaymentRoute::viaEstate;
    view.routeTitle = q(SuperTexts::routeTitle);
    view.routeShortLabel = q(shortLabel(result.route));
    view.showsSISStatus = SuperTexts::showsSISStatus(result.route);
    view.sisTitle = q(SuperTexts::sisTitle);
    view.isSISDependant = result.isSISDependant;
    view.sisVerdict = q(SuperTexts::sisVerdict(result.isSISDependant));
    view.taxTitle = q(SuperTexts::taxTitle);
    view.isTaxDependant = result.isTaxDependant;
    view.taxVerdict = q(SuperTexts::taxVerdict(result.isTaxDependant));
    view.breakdownCaption = caption(SuperTexts::componentBreakdownCaption);
    // There is one row per component the calculator gave, in its order; a row is flagged taxed
    // only when its tax is above zero.
    for (const SuperComponentTax& row : result.componentTaxes) {
        view.components.append({q(row.componentLabel), q(row.gross.formattedAUD()),
                                q(SuperTexts::rateCaption(row.ratePct)), q(row.sectionCite), q(row.tax.formattedAUD()),
                                row.tax.amount.signum() > 0});
    }
    view.totalBenefitLabel = q(SuperTexts::totalBenefitLabel);
    view.totalBenefit = q(result.totalBenefit.formattedAUD());
    view.totalTaxLabel = q(SuperTexts::totalTaxLabel);
    view.totalTax = q(result.totalTax.formattedAUD());
    // The total uses the same above-zero test as the rows.
    view.isTaxed = result.totalTax.amount.signum() > 0;
    view.netToBeneficiaryLabel = q(SuperTexts::netToBeneficiaryLabel);
    view.netToBeneficiary = q(result.netToBeneficiary.formattedAUD());
    view.explanationCaption = caption(SuperTexts::explanationCaption);
    view.explanation = q(result.explanation);
    return view;
}

}  // namespace corvane::ui
