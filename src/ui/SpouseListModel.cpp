/*
 * Presents the view model's spouse entries as list rows for QML, on a SurvivorsListModel base.
 * takePart copies the entries into spouses_, edit changes one row of that copy, storePart writes
 * the copy back, and partChanged tells whether the view model now differs from it. Names are not
 * held in the entries: each row reads its name from the person registry by the spouse's
 * identifier, and shownNames_ keeps what each row last showed so othersChanged signals only rows
 * whose name moved. Name edits go to the registry rather than through edit, and add and remove
 * change the copy and then call commit.
 */
#include "ui/SpouseListModel.hpp"

namespace corvane::ui {

namespace {

// No value shows as empty text.
QString text(const std::optional<std::string>& value) {
    return value ? QString::fromStdString(*value) : QString();
}

// An emptied field is no notes.
std::optional<std::string> notes(const QString& value) {
    if (value.isEmpty()) return std::nullopt;
    return value.toStdString();
}

}  // namespace

SpouseListModel::SpouseListModel(QObject* parent) : SurvivorsListModel(parent) {}

// Labels pass through tr; a value outside the listed cases falls out of the switch as empty text.
QString SpouseListModel::kindText(SpouseKind kind) {
    switch (kind) {
        case SpouseKind::married: return tr("Married");
        case SpouseKind::deFacto: return tr("De facto");
        case SpouseKind::registered: return tr("Registered");
        case SpouseKind::interstateRegistered: return tr("Interstate registered");
    }
    return {};
}

QStringList SpouseListModel::kindChoices() {
    QStringList choices;
    // Choices follow allSpouseKinds order, the same order edit uses to read a KindRole value as an
    // index.
    for (const SpouseKind kind : allSpouseKinds) choices.append(kindText(kind));
    return choices;
}

QHash<int, QByteArray> SpouseListModel::roleNames() const {
    return {{IdRole, "id"},
            {NameRole, "name"},
            {PersonRole, "person"},
            {KindRole, "kind"},
            {DeFactoRole, "deFacto"},
            {LiveTogetherRole, "liveTogether"},
            {TwoYearsOrChildRole, "twoYearsOrChild"},
            {CircumstancesNotesRole, "circumstancesNotes"},
            {SurvivedRole, "survived"},
            {DisclaimedRole, "disclaimed"}};
}

QString SpouseListModel::nameAt(int row) const {
    // Without a view model every name is empty; the row is not range-checked here, so callers pass
    // rows of spouses_.
    return viewModel() ? viewModel()->personRegistry()->nameOf(spouses_[static_cast<std::size_t>(row)].id) : QString();
}

QVariant SpouseListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const SpouseEntry& spouse = spouses_[static_cast<std::size_t>(index.row())];
    // A spouse without de facto evidence reads as default evidence, so the evidence roles still
    // give values.
    const DeFactoEvidence evidence = spouse.deFactoCircumstances.value_or(DeFactoEvidence{});
    switch (role) {
        case IdRole: return QString::fromStdString(spouse.id.raw.toString());
        case NameRole: return nameAt(index.row());
        case Qt::DisplayRole:
        // A blank or whitespace-only name falls back to a numbered label: row 0 shows "Spouse 1".
        case PersonRole: {
            const QString name = nameAt(index.row()).trimmed();
            return name.isEmpty() ? tr("Spouse %1").arg(index.row() + 1) : name;
        }
        case KindRole: return static_cast<int>(spouse.kind);
        case DeFactoRole: return spouse.kind == SpouseKind::deFacto;
        case LiveTogetherRole: return evidence.liveTogetherAsCouple;
        case TwoYearsOrChildRole: return evidence.twoYearsOrChildShortcutMet;
        case CircumstancesNotesRole: return text(evidence.circumstancesNotes);
        case SurvivedRole: return spouse.status.survivedThirtyDays;
        case DisclaimedRole: return spouse.status.disclaimed;
        default: return {};
    }
}

bool SpouseListModel::partChanged() const {
    // Compares entries only; names live in the registry and take no part.
    return viewModel() && viewModel()->spouses() != spouses_;
}

void SpouseListModel::takePart() {
    spouses_ = viewModel() ? viewModel()->spouses() : std::vector<SpouseEntry>{};
    shownNames_.clear();
    // Names are recorded after the copy, so othersChanged starts from what the rows now show.
    for (int row = 0; row < rows(); ++row) shownNames_.push_back(nameAt(row));
}

void SpouseListModel::storePart() {
    viewModel()->setSpouses(spouses_);
}

bool SpouseListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Only NameRole is handled here; every other role goes to the base class.
    if (role != NameRole) return SurvivorsListModel::setData(index, value, role);
    if (!viewModel() || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return false;
    }
    // The results follow the matter's names by themselves; the row hears of it as every row
    // naming that person does.
    viewModel()->personRegistry()->setName(spouses_[static_cast<std::size_t>(index.row())].id,
                                           value.toString().toStdString());
    return true;
}

bool SpouseListModel::edit(int row, int role, const QVariant& value) {
    SpouseEntry& spouse = spouses_[static_cast<std::size_t>(row)];
    // The copy taken before the edit lets the result report whether anything changed.
    const SpouseEntry before = spouse;
    // Creates empty evidence on first use, so setting a de facto flag on a married spouse also
    // gives it evidence.
    const auto evidence = [&spouse]() -> DeFactoEvidence& {
        if (!spouse.deFactoCircumstances) spouse.deFactoCircumstances = DeFactoEvidence{};
        return *spouse.deFactoCircumstances;
    };
    switch (role) {
        case KindRole: {
            const int kind = value.toInt();
            // Out-of-range kinds are refused; choosing de facto makes evidence at once, while
            // other kinds keep any evidence already held.
            if (kind < 0 || kind >= static_cast<int>(allSpouseKinds.size())) return false;
            spouse.kind = allSpouseKinds[static_cast<std::size_t>(kind)];
            if (spouse.kind == SpouseKind::deFacto) evidence();
            break;
        }
        case LiveTogetherRole: evidence().liveTogetherAsCouple = value.toBool(); break;
        case TwoYearsOrChildRole: evidence().twoYearsOrChildShortcutMet = value.toBool(); break;
        case CircumstancesNotesRole: {
            const auto text = notes(value.toString());
            // Evidence that says nothing is not made for a note left empty.
            if (!text && !spouse.deFactoCircumstances) return false;
            evidence().circumstancesNotes = text;
            break;
        }
        case SurvivedRole: spouse.status.survivedThirtyDays = value.toBool(); break;
        case DisclaimedRole: spouse.status.disclaimed = value.toBool(); break;
        default: return false;
    }
    // False when the value equals the one held, such as ticking survived when it is already
    // ticked.
    return spouse != before;
}

void SpouseListModel::othersChanged() {
    for (int row = 0; row < rows(); ++row) {
        const QString name = nameAt(row);
        // Only rows whose registry name differs from the one shown emit, so every row for a
        // renamed identifier updates and the rest stay quiet.
        if (name == shownNames_[static_cast<std::size_t>(row)]) continue;
        shownNames_[static_cast<std::size_t>(row)] = name;
        emit dataChanged(index(row), index(row), {NameRole, PersonRole, Qt::DisplayRole});
    }
}

void SpouseListModel::add() {
    if (!viewModel()) return;
    const int row = rows();
    beginInsertRows({}, row, row);
    // A new spouse gets a fresh identifier, married kind, no evidence and qualifying status; its
    // shown name starts empty, as nameOf gives for an identifier not yet registered.
    spouses_.push_back(SpouseEntry{PersonID::generate(), SpouseKind::married, std::nullopt, TakerStatus::qualifying});
    shownNames_.push_back({});
    endInsertRows();
    commit();
}

void SpouseListModel::remove(int row) {
    if (!viewModel() || row < 0 || row >= rows()) return;
    beginRemoveRows({}, row, row);
    spouses_.erase(spouses_.begin() + row);
    shownNames_.erase(shownNames_.begin() + row);
    endRemoveRows();
    commit();
    // The rows after it are now counted from one place earlier ("Spouse 3" is "Spouse 2").
    if (row < rows()) emit dataChanged(index(row), index(rows() - 1), {PersonRole, Qt::DisplayRole});
}

}  // namespace corvane::ui
