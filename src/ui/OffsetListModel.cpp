/*
 * A list model of the spouse's interjurisdictional payments that keeps its own copy of the view
 * model's offsets, with the amount as typed and any refusal message for each row. offsets_ and
 * typed_ always have the same length, one entry per row. takePart copies from the view model and
 * rebuilds the typed texts, edit changes only the local copy, storePart writes the copy back and
 * partChanged tells whether the view model differs from it. add and remove change rows and then
 * call commit; every change to a typed amount reports to the view model whether any row is
 * refused.
 */
#include "ui/OffsetListModel.hpp"

#include <algorithm>

#include "domain/AmountText.hpp"
#include "ui/QuoteViewModel.hpp"

namespace corvane::ui {

namespace {

QString amountText(const Money& amount) {
    // Amount digits are grouped for display, as in "12,500".
    return QuoteViewModel::formatWithGrouping(QString::fromStdString(amount.amount.toString()));
}

}  // namespace

OffsetListModel::OffsetListModel(QObject* parent) : SurvivorsListModel(parent) {}

QHash<int, QByteArray> OffsetListModel::roleNames() const {
    return {{JurisdictionRole, "jurisdiction"},
            {AmountTextRole, "amountText"},
            {AmountErrorRole, "amountError"},
            {RenouncedRole, "renounced"},
            {PersonRole, "person"}};
}

QVariant OffsetListModel::data(const QModelIndex& index, int role) const {
    // Only valid top-level indices are read; a child or invalid index gives an empty QVariant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const auto at = static_cast<std::size_t>(index.row());
    const InterjurisdictionalOffset& offset = offsets_[at];
    switch (role) {
        case JurisdictionRole: return QString::fromStdString(offset.jurisdiction);
        // The typed text is shown rather than amountPaid, so refused text stays visible while the
        // stored amount keeps its previous value.
        case AmountTextRole: return typed_[at].text;
        case AmountErrorRole: return typed_[at].error;
        case RenouncedRole: return offset.renounced;
        case Qt::DisplayRole:
        case PersonRole: {
            const QString jurisdiction = QString::fromStdString(offset.jurisdiction).trimmed();
            // A jurisdiction that is blank after trimming gives a numbered label from row + 1: row
            // 1 shows "Payment 2".
            return jurisdiction.isEmpty() ? tr("Payment %1").arg(index.row() + 1) : jurisdiction;
        }
        default: return {};
    }
}

bool OffsetListModel::partChanged() const {
    return viewModel() && viewModel()->interjurisdictionalOffsets() != offsets_;
}

void OffsetListModel::takePart() {
    // Without a form the list is empty; typed_ is rebuilt from the stored amounts, which clears
    // every earlier error.
    offsets_ = viewModel() ? viewModel()->interjurisdictionalOffsets() : std::vector<InterjurisdictionalOffset>{};
    typed_.clear();
    for (const auto& offset : offsets_) typed_.push_back({amountText(offset.amountPaid), {}});
    // Reporting after the rebuild withdraws a refusal left from before.
    reportRefused();
}

void OffsetListModel::reportRefused() {
    if (!viewModel()) return;
    const bool refused = std::any_of(typed_.begin(), typed_.end(), [](const Typed& t) { return !t.error.isEmpty(); });
    viewModel()->setAmountRefused(QStringLiteral("offsets"), refused);
}

void OffsetListModel::storePart() {
    viewModel()->setInterjurisdictionalOffsets(offsets_);
}

bool OffsetListModel::edit(int row, int role, const QVariant& value) {
    const auto at = static_cast<std::size_t>(row);
    InterjurisdictionalOffset& offset = offsets_[at];
    switch (role) {
        case JurisdictionRole: {
            const std::string jurisdiction = value.toString().toStdString();
            // An unchanged value returns false; a change returns true.
            if (jurisdiction == offset.jurisdiction) return false;
            offset.jurisdiction = jurisdiction;
            return true;
        }
        case RenouncedRole:
            if (value.toBool() == offset.renounced) return false;
            offset.renounced = value.toBool();
            return true;
        case AmountTextRole: {
            Typed& typed = typed_[at];
            typed.text = value.toString();
            const std::string text = typed.text.toStdString();
            // An emptied field is a payment of nothing, as a new row is.
            const auto amount =
                isBlankAmountText(text) ? std::optional<Decimal>(Money::zero.amount) : parseAmountText(text);
            // Refused text keeps the previous amountPaid but still returns true, since the text
            // and the error changed.
            if (!amount) {
                typed.error =
                    QString::fromUtf8(invalidAmountMessage.data(), static_cast<qsizetype>(invalidAmountMessage.size()));
                reportRefused();
                return true;
            }
            typed.error.clear();
            offset.amountPaid = Money{*amount};
            reportRefused();
            return true;
        }
        default: return false;
    }
}

void OffsetListModel::add() {
    if (!viewModel()) return;
    const int row = rows();
    beginInsertRows({}, row, row);
    // A new row has an empty jurisdiction, zero paid and is not renounced; its typed entry is
    // empty, so the field shows blank rather than a formatted zero.
    offsets_.push_back(InterjurisdictionalOffset{{}, Money::zero, false});
    typed_.push_back({});
    endInsertRows();
    commit();
}

void OffsetListModel::remove(int row) {
    // Out-of-range rows and a missing form are ignored.
    if (!viewModel() || row < 0 || row >= rows()) return;
    beginRemoveRows({}, row, row);
    offsets_.erase(offsets_.begin() + row);
    typed_.erase(typed_.begin() + row);
    endRemoveRows();
    // Removing the only refused row withdraws the refusal.
    reportRefused();
    commit();
    // Rows after the removed one move up, so their numbered labels change: removing row 0 of three
    // makes the remaining rows "Payment 1" and "Payment 2".
    if (row < rows()) emit dataChanged(index(row), index(rows() - 1), {PersonRole, Qt::DisplayRole});
}

}  // namespace corvane::ui
