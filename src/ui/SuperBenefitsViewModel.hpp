#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "domain/Instant.hpp"
#include "super/PaymentRoute.hpp"
#include "super/RecipientClassification.hpp"
#include "super/SuperAmountParser.hpp"
#include "super/SuperBenefitsCalculator.hpp"
#include "super/SuperTaxResult.hpp"
#include "ui/SuperResultView.hpp"

namespace corvane::ui {

// The super tool's state: the three benefit components as typed, the payment route and the
// recipient class, and the outcome worked out from them (a tax result, the refusal of a direct
// payment the fund may not make, or nothing yet). The screen makes one each time it is shown.
//
// The setters only store and notify; the screen asks for a recompute through editAmount(),
// selectRoute() and selectRecipient(), which is where typed amounts are grouped.
class SuperBenefitsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString taxFreeText READ taxFreeText WRITE setTaxFreeText NOTIFY taxFreeTextChanged)
    Q_PROPERTY(QString taxedElementText READ taxedElementText WRITE setTaxedElementText NOTIFY taxedElementTextChanged)
    Q_PROPERTY(
        QString untaxedElementText READ untaxedElementText WRITE setUntaxedElementText NOTIFY untaxedElementTextChanged)
    // The route and the recipient class by their raw values ("viaEstate", "adultIndependentChild").
    Q_PROPERTY(QString route READ routeName WRITE setRouteName NOTIFY routeChanged)
    Q_PROPERTY(QString recipient READ recipientName WRITE setRecipientName NOTIFY recipientChanged)
    // Kept with the form; the screen does not show it.
    Q_PROPERTY(QString matterReference READ matterReference WRITE setMatterReference NOTIFY matterReferenceChanged)

    // The pickers' choices in order, each a raw value and its display label.
    Q_PROPERTY(QList<corvane::ui::SuperChoice> routeChoices READ routeChoices CONSTANT)
    Q_PROPERTY(QList<corvane::ui::SuperChoice> recipientChoices READ recipientChoices CONSTANT)
    // What the chosen route means, under the route picker.
    Q_PROPERTY(QString routeDescription READ routeDescription NOTIFY routeChanged)
    // "ULTIMATE BENEFICIARY" when the estate is paid, otherwise "RECIPIENT".
    Q_PROPERTY(QString recipientCaption READ recipientCaption NOTIFY routeChanged)
    // The chosen class's explanation, with section labels the screen turns into badges.
    Q_PROPERTY(QString recipientExplanation READ recipientExplanation NOTIFY recipientChanged)

    // The outcome: the result as the results view shows it, or the message for a direct payment
    // the fund may not make; empty when absent.
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY resultChanged)
    Q_PROPERTY(corvane::ui::SuperResultView result READ resultPresentation NOTIFY resultChanged)
    Q_PROPERTY(QString outOfScopeMessage READ outOfScopeMessage NOTIFY outOfScopeMessageChanged)
    // The message under each amount field: set when its text is not a dollar amount, empty when
    // it is one or the field is empty.
    Q_PROPERTY(QString taxFreeError READ taxFreeError NOTIFY amountErrorsChanged)
    Q_PROPERTY(QString taxedElementError READ taxedElementError NOTIFY amountErrorsChanged)
    Q_PROPERTY(QString untaxedElementError READ untaxedElementError NOTIFY amountErrorsChanged)

    // The screen's own texts.
    Q_PROPERTY(QString title READ title CONSTANT)
    // The amount fields' captions, in the order of Field.
    Q_PROPERTY(QStringList componentLabels READ componentLabels CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
    Q_PROPERTY(QString refusalHeadline READ refusalHeadline CONSTANT)
    Q_PROPERTY(QString scopeNote READ scopeNote CONSTANT)

public:
    using Clock = std::function<Instant()>;

    // The amount fields, in the screen's focus order.
    enum Field { TaxFree, Taxed, Untaxed };
    Q_ENUM(Field)

    explicit SuperBenefitsViewModel(QObject* parent = nullptr);
    SuperBenefitsViewModel(SuperBenefitsCalculator calculator, Clock clock, QObject* parent = nullptr);

    QString taxFreeText() const { return taxFreeText_; }
    void setTaxFreeText(const QString& text);
    QString taxedElementText() const { return taxedElementText_; }
    void setTaxedElementText(const QString& text);
    QString untaxedElementText() const { return untaxedElementText_; }
    void setUntaxedElementText(const QString& text);
    QString text(Field field) const;

    PaymentRoute route() const { return route_; }
    void setRoute(PaymentRoute route);
    QString routeName() const;
    // A name that is not a route's raw value is ignored.
    void setRouteName(const QString& name);

    RecipientClassification recipient() const { return recipient_; }
    void setRecipient(RecipientClassification recipient);
    QString recipientName() const;
    // A name that is not a class's raw value is ignored.
    void setRecipientName(const QString& name);

    QString matterReference() const { return matterReference_; }
    void setMatterReference(const QString& reference);

    static QList<SuperChoice> routeChoices();
    static QList<SuperChoice> recipientChoices();
    QString routeDescription() const;
    QString recipientCaption() const;
    QString recipientExplanation() const;

    const std::optional<SuperTaxResult>& result() const { return result_; }
    bool hasResult() const { return result_.has_value(); }
    SuperResultView resultPresentation() const;
    QString outOfScopeMessage() const { return outOfScopeMessage_.value_or(QString()); }
    bool isOutOfScope() const { return outOfScopeMessage_.has_value(); }
    QString amountError(Field field) const { return amountErrors_[field]; }
    QString taxFreeError() const { return amountErrors_[TaxFree]; }
    QString taxedElementError() const { return amountErrors_[Taxed]; }
    QString untaxedElementError() const { return amountErrors_[Untaxed]; }

    static QString title();
    static QStringList componentLabels();
    static QString subtitle();
    static QString refusalHeadline();
    static QString scopeNote();

    // Brings the result and the out-of-scope message in line with the form.
    Q_INVOKABLE void recompute();

    // A field's text after an edit: stored, then grouped in threes ("1234567" becomes
    // "1,234,567"). When grouping changes the text the grouped text is stored in its turn, and
    // only a text that grouping leaves alone is recomputed, so an edit costs one recompute.
    Q_INVOKABLE void editAmount(corvane::ui::SuperBenefitsViewModel::Field field, const QString& text);
    // A choice of the route or recipient picker (by raw value), followed by a recompute.
    Q_INVOKABLE void selectRoute(const QString& name);
    Q_INVOKABLE void selectRecipient(const QString& name);

    // A result as the results view reads it.
    static SuperResultView present(const SuperTaxResult& result);

signals:
    void taxFreeTextChanged();
    void taxedElementTextChanged();
    void untaxedElementTextChanged();
    void routeChanged();
    void recipientChanged();
    void matterReferenceChanged();
    void resultChanged();
    void outOfScopeMessageChanged();
    void amountErrorsChanged();
    // After every recompute, whether or not anything changed.
    void recomputed();

private:
    void setText(Field field, const QString& text);
    void setResult(std::optional<SuperTaxResult> result);
    void setOutOfScopeMessage(std::optional<QString> message);

    QString taxFreeText_;
    QString taxedElementText_;
    QString untaxedElementText_;
    PaymentRoute route_ = PaymentRoute::directToBeneficiary;
    RecipientClassification recipient_ = RecipientClassification::spouse;
    QString matterReference_;
    std::optional<SuperTaxResult> result_;
    std::optional<QString> outOfScopeMessage_;
    QString amountErrors_[3];

    SuperBenefitsCalculator calculator_;
    SuperAmountParser parser_;
    Clock clock_;
};

}  // namespace corvane::ui
