/*
 * A two-level tree model: aunts and uncles are the top rows and their first cousins are their
 * children. It is backed by lines_, a working copy of the view model's lines, and by root_, a
 * parallel tree of LinesModelNode whose nodes are the internal pointers of this model's indices.
 * Every edit, insertion and removal changes lines_ and the node tree together inside the matching
 * begin and end calls, then store() writes the whole list back and recomputes. survivorsChanged
 * reloads only when the view model's lines differ from the copy, so a change that matches it does
 * not reset the view.
 */
#include "ui/AuntsUnclesModel.hpp"

namespace corvane::ui {

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

AuntsUnclesModel::AuntsUnclesModel(QObject* parent) : QAbstractItemModel(parent) {}

AuntsUnclesModel::~AuntsUnclesModel() = default;

// The old source's connections go before the new ones are made; the reload and both signals happen
// even when the new view model is null.
void AuntsUnclesModel::setViewModel(IntestacyViewModel* viewModel) {
    if (viewModel == viewModel_) return;
    if (viewModel_) {
        disconnect(viewModel_, nullptr, this, nullptr);
        disconnect(viewModel_->personRegistry(), nullptr, this, nullptr);
    }
    viewModel_ = viewModel;
    if (viewModel) {
        connect(viewModel, &IntestacyViewModel::survivorsChanged, this, &AuntsUnclesModel::viewModelChangedLines);
        connect(viewModel->personRegistry(), &PersonRegistry::peopleChanged, this,
                &AuntsUnclesModel::registryNamesChanged);
    }
    reload();
    emit viewModelChanged();
    emit registryNamesChanged();
}

QStringList AuntsUnclesModel::registryNames() const {
    QStringList names;
    if (!viewModel_) return names;
    for (const auto& person : viewModel_->personRegistry()->people()) {
        // Blank names read as "Unnamed person", so entry i of this list is registry person i, the
        // index addAuntUncleFromRegistry and addCousinFromRegistry expect.
        names << (person.displayName.empty() ? QStringLiteral("Unnamed person") : q(person.displayName));
    }
    return names;
}

void AuntsUnclesModel::reload() {
    beginResetModel();
    lines_ = viewModel_ ? viewModel_->auntsUncles() : std::vector<AuntUncleLine>{};
    // Clearing the nodes frees every index's internal pointer, which is why this happens inside
    // the reset; the rebuilt tree has one node per line and one child per cousin.
    root_.children.clear();
    for (const auto& line : lines_) {
        LinesModelNode* auntUncle = root_.append();
        for (std::size_t i = 0; i < line.firstCousins.size(); ++i) auntUncle->append();
    }
    endResetModel();
}

void AuntsUnclesModel::viewModelChangedLines() {
    // Only connected while viewModel_ is set, and disconnected before it changes.
    if (viewModel_->auntsUncles() != lines_) reload();
}

void AuntsUnclesModel::store() {
    if (!viewModel_) return;
    viewModel_->setAuntsUncles(lines_);
    // The recompute follows every store, so results track each edit.
    viewModel_->recompute();
}

// Rows and their places ------------------------------------------------------------------------

LinesModelNode* AuntsUnclesModel::nodeOf(const QModelIndex& index) const {
    // An invalid index stands for the root; the cast lets const lookups hand out the non-const
    // node that createIndex stores.
    if (!index.isValid()) return const_cast<LinesModelNode*>(&root_);
    return static_cast<LinesModelNode*>(index.internalPointer());
}

QModelIndex AuntsUnclesModel::index(int row, int column, const QModelIndex& parent) const {
    // Only column 0 exists, and parents belonging to another model are refused.
    if (column != 0 || row < 0 || (parent.isValid() && parent.model() != this)) return {};
    LinesModelNode* node = nodeOf(parent);
    if (row >= static_cast<int>(node->children.size())) return {};
    // The child node is the index's internal pointer; it stays valid until that node is erased or
    // the tree is rebuilt.
    return createIndex(row, 0, node->children[static_cast<std::size_t>(row)].get());
}

QModelIndex AuntsUnclesModel::parent(const QModelIndex& child) const {
    if (!child.isValid()) return {};
    LinesModelNode* owner = nodeOf(child)->parent;
    // Top-level rows hang from the root and so have an invalid parent.
    if (!owner || owner == &root_) return {};
    return createIndex(owner->row(), 0, owner);
}

int AuntsUnclesModel::rowCount(const QModelIndex& parent) const {
    // Per Qt convention, items beyond column 0 have no children.
    if (parent.column() > 0) return 0;
    return static_cast<int>(nodeOf(parent)->children.size());
}

int AuntsUnclesModel::columnCount(const QModelIndex& /*parent*/) const {
    return 1;
}

const AuntUncleLine* AuntsUnclesModel::auntUncleOf(const QModelIndex& index) const {
    // Forwards to the non-const lookup, which only finds and does not change anything.
    return const_cast<AuntsUnclesModel*>(this)->auntUncleOf(index);
}

AuntUncleLine* AuntsUnclesModel::auntUncleOf(const QModelIndex& index) {
    // Only top-level indices of this model qualify, and their row is checked against lines_.
    if (!index.isValid() || index.model() != this || index.parent().isValid()) return nullptr;
    const auto row = static_cast<std::size_t>(index.row());
    return row < lines_.size() ? &lines_[row] : nullptr;
}

const CousinTaker* AuntsUnclesModel::cousinOf(const QModelIndex& index) const {
    return const_cast<AuntsUnclesModel*>(this)->cousinOf(index);
}

CousinTaker* AuntsUnclesModel::cousinOf(const QModelIndex& index) {
    if (!index.isValid() || index.model() != this) return nullptr;
    // A top-level index has an invalid parent, so it yields null here rather than being taken for
    // a cousin.
    AuntUncleLine* owner = auntUncleOf(index.parent());
    if (!owner) return nullptr;
    const auto row = static_cast<std::size_t>(index.row());
    return row < owner->firstCousins.size() ? &owner->firstCousins[row] : nullptr;
}

Person* AuntsUnclesModel::personOf(const QModelIndex& index) {
    // Top-level rows are tried first, then cousins.
    if (auto* line = auntUncleOf(index)) return &line->person;
    if (auto* cousin = cousinOf(index)) return &cousin->person;
    return nullptr;
}

TakerStatus* AuntsUnclesModel::statusOf(const QModelIndex& index) {
    if (auto* line = auntUncleOf(index)) return &line->status;
    if (auto* cousin = cousinOf(index)) return &cousin->status;
    return nullptr;
}

QHash<int, QByteArray> AuntsUnclesModel::roleNames() const {
    return {{NameRole, "name"},
            {IsCousinRole, "isCousin"},
            {AliveRole, "alive"},
            {CanChangeAliveRole, "canChangeAlive"},
            {SurvivedThirtyDaysRole, "survivedThirtyDays"},
            {DisclaimedRole, "disclaimed"},
            {HasStatusRole, "hasStatus"},
            {LabelRole, "label"},
            {PersonRole, "person"},
            {IdRole, "id"},
            {CousinCountRole, "cousinCount"}};
}

Qt::ItemFlags AuntsUnclesModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Every row claims to be editable, but setData still refuses alive on cousins and on aunts or
    // uncles with cousins.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant AuntsUnclesModel::data(const QModelIndex& index, int role) const {
    const AuntUncleLine* line = auntUncleOf(index);
    const CousinTaker* cousin = line ? nullptr : cousinOf(index);
    if (!line && !cousin) return {};
    const Person& person = line ? line->person : cousin->person;
    const TakerStatus& status = line ? line->status : cousin->status;
    switch (role) {
        case Qt::DisplayRole:
        case NameRole: return q(person.displayName);
        case IsCousinRole: return cousin != nullptr;
        // Cousins always read as alive.
        case AliveRole: return line ? line->alive : true;
        // Only an aunt or uncle with no cousins may change between alive and predeceased, since
        // cousins hang only on predeceased lines.
        case CanChangeAliveRole: return line && line->firstCousins.empty();
        case SurvivedThirtyDaysRole: return status.survivedThirtyDays;
        case DisclaimedRole: return status.disclaimed;
        // Cousins and living aunts and uncles carry a status; a predeceased aunt or uncle has
        // none.
        case HasStatusRole: return cousin || line->alive;
        case LabelRole:
            return cousin        ? QStringLiteral("First cousin")
                   : line->alive ? QStringLiteral("Aunt/Uncle")
                                 : QStringLiteral("Predeceased aunt/uncle");
        case PersonRole:
            if (!person.displayName.empty()) return q(person.displayName);
            if (line) return QStringLiteral("Aunt/Uncle %1").arg(index.row() + 1);
            // An unnamed second cousin under the unnamed first aunt or uncle reads "Cousin 2 of
            // Aunt/Uncle 1", asking the parent row for its own name.
            return QStringLiteral("Cousin %1 of %2")
                .arg(index.row() + 1)
                .arg(data(index.parent(), PersonRole).toString());
        case IdRole: return q(person.id.raw.toString());
        case CousinCountRole: return line ? static_cast<int>(line->firstCousins.size()) : 0;
        default: return {};
    }
}

void AuntsUnclesModel::announceCousins(const QModelIndex& auntUncle) {
    const int count = rowCount(auntUncle);
    // Cousins' fallback names contain their parent's name, so they are refreshed whenever it
    // changes.
    if (count > 0) emit dataChanged(index(0, 0, auntUncle), index(count - 1, 0, auntUncle), {PersonRole});
}

bool AuntsUnclesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    Person* person = personOf(index);
    if (!person) return false;
    switch (role) {
        case Qt::EditRole:
        case NameRole: {
            const std::string name = value.toString().toStdString();
            // The same name succeeds with no signal and no store.
            if (person->displayName == name) return true;
            person->displayName = name;
            emit dataChanged(index, index, {NameRole, PersonRole});
            // Renaming an aunt or uncle changes the fallback names of their unnamed cousins.
            if (!index.parent().isValid()) announceCousins(index);
            store();
            return true;
        }
        case AliveRole: {
            AuntUncleLine* line = auntUncleOf(index);
            if (!line) return false;
            if (line->alive == value.toBool()) return true;
            // Refusing while cousins exist keeps cousins only under predeceased lines.
            if (!line->firstCousins.empty()) return false;
            line->alive = value.toBool();
            break;
        }
        case SurvivedThirtyDaysRole:
        case DisclaimedRole: {
            TakerStatus* status = statusOf(index);
            // The status exists here, because personOf found a row for the same index.
            bool& fact = role == SurvivedThirtyDaysRole ? status->survivedThirtyDays : status->disclaimed;
            if (fact == value.toBool()) return true;
            fact = value.toBool();
            break;
        }
        default: return false;
    }
    // Every role of the row may have changed.
    emit dataChanged(index, index);
    store();
    return true;
}

// Adding and removing --------------------------------------------------------------------------

QModelIndex AuntsUnclesModel::appendAuntUncle(Person person, bool alive) {
    if (!viewModel_) return {};
    const int row = static_cast<int>(lines_.size());
    beginInsertRows({}, row, row);
    // A new line has qualifying status and no cousins.
    lines_.push_back(AuntUncleLine{std::move(person), alive, TakerStatus::qualifying, {}});
    root_.append();
    endInsertRows();
    store();
    return index(row, 0);
}

QModelIndex AuntsUnclesModel::addAuntUncle(bool alive) {
    // A new person has a fresh ID and no name until the user gives one.
    return appendAuntUncle(Person{PersonID::generate(), {}, std::nullopt}, alive);
}

QModelIndex AuntsUnclesModel::addAuntUncleFromRegistry(bool alive, int registryIndex) {
    if (!viewModel_) return {};
    const auto& people = viewModel_->personRegistry()->people();
    if (registryIndex < 0 || registryIndex >= static_cast<int>(people.size())) return {};
    // The registry person is copied in, keeping the registry's ID.
    return appendAuntUncle(people[static_cast<std::size_t>(registryIndex)], alive);
}

QModelIndex AuntsUnclesModel::appendCousin(const QModelIndex& auntUncle, Person person) {
    AuntUncleLine* line = auntUncleOf(auntUncle);
    // Cousins take only in the place of an aunt or uncle who died first.
    if (!line || line->alive) return {};
    const int row = static_cast<int>(line->firstCousins.size());
    beginInsertRows(auntUncle, row, row);
    line->firstCousins.push_back(CousinTaker{std::move(person), TakerStatus::qualifying});
    // The cousin's node goes under the aunt or uncle's node, matching the new entry in
    // firstCousins.
    nodeOf(auntUncle)->append();
    endInsertRows();
    // Gaining a cousin changes the parent row's count and locks its alive flag.
    emit dataChanged(auntUncle, auntUncle, {CanChangeAliveRole, CousinCountRole});
    store();
    return index(row, 0, auntUncle);
}

QModelIndex AuntsUnclesModel::addCousin(const QModelIndex& auntUncle) {
    return appendCousin(auntUncle, Person{PersonID::generate(), {}, std::nullopt});
}

QModelIndex AuntsUnclesModel::addCousinFromRegistry(const QModelIndex& auntUncle, int registryIndex) {
    if (!viewModel_) return {};
    const auto& people = viewModel_->personRegistry()->people();
    if (registryIndex < 0 || registryIndex >= static_cast<int>(people.size())) return {};
    return appendCousin(auntUncle, people[static_cast<std::size_t>(registryIndex)]);
}

// An index that is neither a row nor a cousin of this model changes nothing and stores nothing.
void AuntsUnclesModel::remove(const QModelIndex& index) {
    const int row = index.row();
    if (auntUncleOf(index)) {
        beginRemoveRows({}, row, row);
        lines_.erase(lines_.begin() + row);
        // Erasing the node also drops the child nodes of its cousins.
        root_.children.erase(root_.children.begin() + row);
        endRemoveRows();
        // The ones after it are known by their place until named, and their cousins by them.
        for (int after = row; after < rowCount(); ++after) {
            const QModelIndex moved = this->index(after, 0);
            emit dataChanged(moved, moved, {PersonRole});
            announceCousins(moved);
        }
    } else if (cousinOf(index)) {
        const QModelIndex owner = index.parent();
        auto& cousins = auntUncleOf(owner)->firstCousins;
        beginRemoveRows(owner, row, row);
        cousins.erase(cousins.begin() + row);
        auto& nodes = nodeOf(owner)->children;
        nodes.erase(nodes.begin() + row);
        endRemoveRows();
        const int count = rowCount(owner);
        // Later cousins' numbers shift: removing cousin 1 of 3 makes the others read "Cousin 1"
        // and "Cousin 2".
        if (row < count) emit dataChanged(this->index(row, 0, owner), this->index(count - 1, 0, owner), {PersonRole});
        // Losing a cousin changes the parent's count and may free its alive flag.
        emit dataChanged(owner, owner, {CanChangeAliveRole, CousinCountRole});
    } else {
        return;
    }
    store();
}

}  // namespace corvane::ui
