#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>

#include <vector>

#include "domain/Survivors.hpp"
#include "ui/SurvivorsListModel.hpp"

namespace corvane::ui {

// What the spouse was paid under the law of other jurisdictions (s 106(3)), one row per payment:
// the jurisdiction as the note names it, the amount paid and whether it was renounced. The
// amount is typed as the estate is; text that is no amount says so in its row and leaves the
// amount that was there.
class OffsetListModel : public corvane::ui::SurvivorsListModel {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Role {
        JurisdictionRole = Qt::UserRole + 1,
        AmountTextRole,   // the amount as typed, or as stored ("12,500")
        AmountErrorRole,  // why the text typed is no amount; empty when it is one
        RenouncedRole,
        PersonRole,  // which payment the row is, for a screen reader: the jurisdiction, else "Payment 2"
    };
    Q_ENUM(Role)

    explicit OffsetListModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A payment of nothing yet, from a jurisdiction still to be named.
    Q_INVOKABLE void add();
    Q_INVOKABLE void remove(int row);

protected:
    int rows() const override { return static_cast<int>(offsets_.size()); }
    bool partChanged() const override;
    void takePart() override;
    bool edit(int row, int role, const QVariant& value) override;
    void storePart() override;

private:
    // Tells the view model whether any row's typed amount is refused (no outcome while one is).
    void reportRefused();
    struct Typed {
        QString text;
        QString error;
    };

    std::vector<InterjurisdictionalOffset> offsets_;
    std::vector<Typed> typed_;
};

}  // namespace corvane::ui
