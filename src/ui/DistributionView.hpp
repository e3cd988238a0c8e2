#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace corvane::ui {

// An intestacy outcome as the results view shows it: every text and amount ready to display, so
// the view only lays them out. The wording comes from DistributionTexts.

// A section label with its catalogue entry; headnote, summary and url are empty for a label the
// citation catalogue does not hold.
struct DistributionCitation {
    Q_GADGET
    QML_VALUE_TYPE(distributionCitation)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString headnote MEMBER headnote CONSTANT)
    Q_PROPERTY(QString summary MEMBER summary CONSTANT)
    Q_PROPERTY(QString url MEMBER url CONSTANT)

public:
    QString label;
    QString headnote;
    QString summary;
    QString url;

    friend bool operator==(const DistributionCitation&, const DistributionCitation&) = default;
};

// One capacity in which a person takes, with the section it rests on.
struct CapacityView {
    Q_GADGET
    QML_VALUE_TYPE(capacityView)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString amount MEMBER amount CONSTANT)
    Q_PROPERTY(corvane::ui::DistributionCitation cite MEMBER cite CONSTANT)

public:
    QString label;
    QString amount;
    DistributionCitation cite;

    friend bool operator==(const CapacityView&, const CapacityView&) = default;
};

// One line of the working of the spouse's share.
struct SpouseShareLineView {
    Q_GADGET
    QML_VALUE_TYPE(spouseShareLineView)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString amount MEMBER amount CONSTANT)
    Q_PROPERTY(QString detail MEMBER detail CONSTANT)

public:
    QString label;
    QString amount;
    QString detail;

    friend bool operator==(const SpouseShareLineView&, const SpouseShareLineView&) = default;
};

// The working of the spouse's share, under the spouse's entry.
struct SpouseShareView {
    Q_GADGET
    QML_VALUE_TYPE(spouseShareView)
    Q_PROPERTY(QString caption MEMBER caption CONSTANT)
    Q_PROPERTY(QList<corvane::ui::SpouseShareLineView> lines MEMBER lines CONSTANT)

public:
    QString caption;
    QList<SpouseShareLineView> lines;

    friend bool operator==(const SpouseShareView&, const SpouseShareView&) = default;
};

// One person's entitlement: the engine's label, the person's name (empty when none is known),
// the amount and the capacities; the spouse's entry carries the working of the share.
struct EntitlementView {
    Q_GADGET
    QML_VALUE_TYPE(entitlementView)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString amount MEMBER amount CONSTANT)
    Q_PROPERTY(QList<corvane::ui::CapacityView> capacities MEMBER capacities CONSTANT)
    Q_PROPERTY(bool hasSpouseShare MEMBER hasSpouseShare CONSTANT)
    Q_PROPERTY(corvane::ui::SpouseShareView spouseShare MEMBER spouseShare CONSTANT)

public:
    QString label;
    QString name;
    QString amount;
    QList<CapacityView> capacities;
    bool hasSpouseShare = false;
    SpouseShareView spouseShare;

    friend bool operator==(const EntitlementView&, const EntitlementView&) = default;
};

// A note that goes with the distribution, with its section.
struct NoteView {
    Q_GADGET
    QML_VALUE_TYPE(noteView)
    Q_PROPERTY(corvane::ui::DistributionCitation cite MEMBER cite CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)

public:
    DistributionCitation cite;
    QString text;

    friend bool operator==(const NoteView&, const NoteView&) = default;
};

// A distribution: the net estate, who takes what, the notes and the line that says which
// figures it was worked from.
struct DistributionView {
    Q_GADGET
    QML_VALUE_TYPE(distributionView)
    Q_PROPERTY(QString netEstate MEMBER netEstate CONSTANT)
    Q_PROPERTY(QList<corvane::ui::EntitlementView> entitlements MEMBER entitlements CONSTANT)
    Q_PROPERTY(QList<corvane::ui::NoteView> notes MEMBER notes CONSTANT)
    Q_PROPERTY(QString audit MEMBER audit CONSTANT)

public:
    QString netEstate;
    QList<EntitlementView> entitlements;
    QList<NoteView> notes;
    QString audit;

    friend bool operator==(const DistributionView&, const DistributionView&) = default;
};

// The outcome: `kind` is "computed" (with its distribution), "paused" (with a headline, a
// summary and, when there is one, the provisional distribution) or "refused" (with a headline
// and a summary); empty when there is no outcome. `warnings` are what the figures do not show.
struct DistributionResultView {
    Q_GADGET
    QML_VALUE_TYPE(distributionResultView)
    Q_PROPERTY(QString kind MEMBER kind CONSTANT)
    Q_PROPERTY(QString headline MEMBER headline CONSTANT)
    Q_PROPERTY(QString summary MEMBER summary CONSTANT)
    Q_PROPERTY(corvane::ui::DistributionView distribution MEMBER distribution CONSTANT)
    Q_PROPERTY(bool hasProvisional MEMBER hasProvisional CONSTANT)
    Q_PROPERTY(corvane::ui::DistributionView provisional MEMBER provisional CONSTANT)
    Q_PROPERTY(QStringList warnings MEMBER warnings CONSTANT)

public:
    QString kind;
    QString headline;
    QString summary;
    DistributionView distribution;
    bool hasProvisional = false;
    DistributionView provisional;
    QStringList warnings;

    friend bool operator==(const DistributionResultView&, const DistributionResultView&) = default;
};

}  // namespace corvane::ui
