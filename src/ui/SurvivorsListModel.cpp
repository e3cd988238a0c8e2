/*
 * The common part of the survivors lists. An edit goes through the subclass's edit(), is stored by
 * storePart() inside commit(), and the view model then recomputes. Each survivorsChanged from the
 * view model then either resets the model or only refreshes dependent texts. The committing_ flag
 * is true only while storePart() runs, so a survivorsChanged raised then is ignored. One raised by
 * recompute() finds partChanged() false, because the copy is the part, and reaches only
 * othersChanged().
 */
#include "ui/SurvivorsListModel.hpp"

namespace corvane::ui {

SurvivorsListModel::SurvivorsListModel(QObject* parent) : QAbstractListModel(parent) {
    // count is derived from rowCount, so every insert, removal or reset must also announce
    // countChanged to QML.
    connect(this, &QAbstractItemModel::rowsInserted, this, &SurvivorsListModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &SurvivorsListModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &SurvivorsListModel::countChanged);
}

void SurvivorsListModel::setViewModel(IntestacyViewModel* viewModel) {
    if (viewModel == viewModel_) return;
    // The old view model's signals are cut before the swap, so they never reach a model that shows
    // another view model's part.
    disconnect(survivorsConnection_);
    disconnect(namesConnection_);
    beginResetModel();
    viewModel_ = viewModel;
    // The copy is taken inside the reset so views read it at endResetModel. With no view model,
    // rowCount gives 0.
    if (viewModel) takePart();
    endResetModel();
    if (viewModel) {
        survivorsConnection_ =
            connect(viewModel, &IntestacyViewModel::survivorsChanged, this, &SurvivorsListModel::survivorsChanged);
        // A registry change never resets the model: rows keep their data and only their
        // name-dependent texts are refreshed.
        namesConnection_ = connect(viewModel->personRegistry(), &PersonRegistry::peopleChanged, this,
                                   &SurvivorsListModel::othersChanged);
    }
    emit viewModelChanged();
}

int SurvivorsListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !viewModel_ ? 0 : rows();
}

bool SurvivorsListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // checkIndex rejects a row outside rowCount and any child index.
    if (!viewModel_ || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return false;
    }
    // An edit that changes nothing neither stores nor recomputes.
    if (!edit(index.row(), role, value)) return false;
    commit();
    rowsEdited(index.row(), index.row());
    return true;
}

bool SurvivorsListModel::setValue(int row, const QString& role, const QVariant& value) {
    const QByteArray name = role.toUtf8();
    const auto names = roleNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        // A row past the end gives an invalid index, which setData rejects, so both an unknown
        // role name and a missing row return false.
        if (it.value() == name) return setData(index(row), value, it.key());
    }
    return false;
}

void SurvivorsListModel::commit() {
    committing_ = true;
    storePart();
    committing_ = false;
    viewModel_->recompute();
}

void SurvivorsListModel::rowsEdited(int first, int last) {
    // An empty range (first > last) emits nothing.
    if (first <= last) emit dataChanged(index(first), index(last));
}

void SurvivorsListModel::survivorsChanged() {
    if (committing_) return;
    if (!partChanged()) {
        othersChanged();
        return;
    }
    beginResetModel();
    takePart();
    endResetModel();
}

}  // namespace corvane::ui
