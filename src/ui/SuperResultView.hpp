#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QMetaType>
#include <QString>

namespace corvane::ui {

// One choice of a picker on the super screen: the raw value it stands for and its label.
struct SuperChoice {
    Q_GADGET
    QML_VALUE_TYPE(superChoice)
    Q_PROPERTY(QString value MEMBER value CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)

public:
    QString value;
    QString label;

    friend bool operator==(const SuperChoice&, const SuperChoice&) = default;
};

// One row of the component breakdown: the component, its gross amount, the rate it is taxed at
// ("Tax-free" or "Tax @ 17%") under the section cited, and the tax. Amounts are in dollars and
// cents.
struct SuperComponentRow {
    Q_GADGET
    QML_VALUE_TYPE(superComponentRow)
    Q_PROPERTY(QString componentLabel MEMBER componentLabel CONSTANT)
    Q_PROPERTY(QString gross MEMBER gross CONSTANT)
    Q_PROPERTY(QString rateCaption MEMBER rateCaption CONSTANT)
    Q_PROPERTY(QString sectionCite MEMBER sectionCite CONSTANT)
    Q_PROPERTY(QString tax MEMBER tax CONSTANT)
    // Whether any tax is payable on it.
    Q_PROPERTY(bool isTaxed MEMBER isTaxed CONSTANT)

public:
    QString componentLabel;
    QString gross;
    QString rateCaption;
    QString sectionCite;
    QString tax;
    bool isTaxed = false;

    friend bool operator==(const SuperComponentRow&, const SuperComponentRow&) = default;
};

// A super tax result as the results view shows it: every text in place, amounts in dollars and
// cents, captions in capitals. Empty texts when there is no result.
struct SuperResultView {
    Q_GADGET
    QML_VALUE_TYPE(superResultView)
    Q_PROPERTY(QString recipientCaption MEMBER recipientCaption CONSTANT)
    Q_PROPERTY(QString recipientLabel MEMBER recipientLabel CONSTANT)
    Q_PROPERTY(bool viaEstate MEMBER viaEstate CONSTANT)
    Q_PROPERTY(QString routeTitle MEMBER routeTitle CONSTANT)
    Q_PROPERTY(QString routeShortLabel MEMBER routeShortLabel CONSTANT)
    Q_PROPERTY(bool showsSISStatus MEMBER showsSISStatus CONSTANT)
    Q_PROPERTY(QString sisTitle MEMBER sisTitle CONSTANT)
    Q_PROPERTY(bool isSISDependant MEMBER isSISDependant CONSTANT)
    Q_PROPERTY(QString sisVerdict MEMBER sisVerdict CONSTANT)
    Q_PROPERTY(QString taxTitle MEMBER taxTitle CONSTANT)
    Q_PROPERTY(bool isTaxDependant MEMBER isTaxDependant CONSTANT)
    Q_PROPERTY(QString taxVerdict MEMBER taxVerdict CONSTANT)
    Q_PROPERTY(QString breakdownCaption MEMBER breakdownCaption CONSTANT)
    Q_PROPERTY(QList<corvane::ui::SuperComponentRow> components MEMBER components CONSTANT)
    Q_PROPERTY(QString totalBenefitLabel MEMBER totalBenefitLabel CONSTANT)
    Q_PROPERTY(QString totalBenefit MEMBER totalBenefit CONSTANT)
    Q_PROPERTY(QString totalTaxLabel MEMBER totalTaxLabel CONSTANT)
    Q_PROPERTY(QString totalTax MEMBER totalTax CONSTANT)
    // Whether any tax is payable on the benefit.
    Q_PROPERTY(bool isTaxed MEMBER isTaxed CONSTANT)
    Q_PROPERTY(QString netToBeneficiaryLabel MEMBER netToBeneficiaryLabel CONSTANT)
    Q_PROPERTY(QString netToBeneficiary MEMBER netToBeneficiary CONSTANT)
    Q_PROPERTY(QString explanationCaption MEMBER explanationCaption CONSTANT)
    Q_PROPERTY(QString explanation MEMBER explanation CONSTANT)

public:
    QString recipientCaption;
    QString recipientLabel;
    bool viaEstate = false;
    QString routeTitle;
    QString routeShortLabel;
    bool showsSISStatus = false;
    QString sisTitle;
    bool isSISDependant = false;
    QString sisVerdict;
    QString taxTitle;
    bool isTaxDependant = false;
    QString taxVerdict;
    QString breakdownCaption;
    QList<SuperComponentRow> components;
    QString totalBenefitLabel;
    QString totalBenefit;
    QString totalTaxLabel;
    QString totalTax;
    bool isTaxed = false;
    QString netToBeneficiaryLabel;
    QString netToBeneficiary;
    QString explanationCaption;
    QString explanation;

    friend bool operator==(const SuperResultView&, const SuperResultView&) = default;
};

}  // namespace corvane::ui
