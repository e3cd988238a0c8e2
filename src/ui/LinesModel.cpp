/*
 * Presents one of the view model's two lists of lines (the intestate's issue or siblings) as a Qt
 * item tree, and writes edits back. reload copies the lines, spouses and registry names out of the
 * view model and builds a LinesModelNode tree that mirrors each predeceased line's descendants;
 * index, parent and lineOf then walk that node tree and follow the same positions through the
 * copied lines. Every edit changes the copy, tells views through dataChanged or row insertion and
 * removal, and then calls store, which hands the whole list back to the view model and recomputes.
 * Signals from the view model and its registry are compared with the cached copies, so only a real
 * difference in the lines causes a reset; other changes only announce the affected rows. The node
 * tree and lines_ must stay in step, or lineOf returns null.
 */
#include "ui/LinesModel.hpp"

#include "intestacy/ValidationError.hpp"

namespace corvane::ui {

namespace {

// Qt's fromStdString reads the bytes as UTF-8.
QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// The person a line stands for; a predeceased line gives its originalID. Any other alternative,
// such as a stillborn line, gives null, which HasPersonRole and name editing treat as "no person".
const PersonID* lineID(const IssueLine& line) {
    if (const auto* alive = std::get_if<IssueLine::Alive>(&line.value)) return &alive->id;
    if (const auto* predeceased = std::get_if<IssueLine::Predeceased>(&line.value)) return &predeceased->originalID;
    if (const auto* posthumous = std::get_if<IssueLine::Posthumous>(&line.value)) return &posthumous->id;
    return nullptr;
}

// Only alive and posthumous lines carry survival and disclaimer facts; every other kind gives
// null, so the status roles read false and refuse edits.
TakerStatus* statusOf(IssueLine& line) {
    if (auto* alive = std::get_if<IssueLine::Alive>(&line.value)) return &alive->status;
    if (auto* posthumous = std::get_if<IssueLine::Posthumous>(&line.value)) return &posthumous->status;
    return nullptr;
}

// Reuses the mutable overload; the result is returned as const, so nothing is written through it.
const TakerStatus* statusOf(const IssueLine& line) {
    return statusOf(const_cast<IssueLine&>(line));
}

// Casts away the const of otherParent() so setData can assign through it; the line itself is
// mutable here.
OtherParentRef* otherParentOf(IssueLine& line) {
    return const_cast<OtherParentRef*>(line.otherParent());
}

// The variant's alternative order must match Kind (Alive, Predeceased, Stillborn, Posthumous), or
// KindRole and setKind misreport kinds.
LinesModel::Kind kindOf(const IssueLine& line) {
    return static_cast<LinesModel::Kind>(line.value.index());
}

// One child node per line, in the same order, and grandchildren only under predeceased lines. For
// example, [Alive, Predeceased{d1, d2}] gives the root two children, the second with two of its
// own. Clearing first lets reload rebuild from nothing.
void build(LinesModelNode& node, const std::vector<IssueLine>& lines) {
    node.children.clear();
    for (const auto& line : lines) {
        LinesModelNode* child = node.append();
        if (const auto* predeceased = std::get_if<IssueLine::Predeceased>(&line.value)) {
            build(*child, predeceased->descendants);
        }
    }
}

// What a line is, by its place: the intestate's children and their descendants, or the
// intestate's brothers and sisters and theirs.
QString lineLabel(LinesModel::Tree tree, int depth, const IssueLine& line) {
    // Posthumous and stillborn lines keep one label at every depth; only alive and predeceased
    // lines depend on the tree and depth.
    if (std::holds_alternative<IssueLine::Posthumous>(line.value)) return QStringLiteral("Posthumous (s 107(1)(b))");
    if (std::holds_alternative<IssueLine::Stillborn>(line.value)) return QStringLiteral("Stillborn (recorded)");
    const bool predeceased = std::holds_alternative<IssueLine::Predeceased>(line.value);
    if (tree == LinesModel::Tree::Issue) {
        if (depth == 0) return predeceased ? QStringLiteral("Predeceased line") : QStringLiteral("Alive child");
        if (depth == 1) return predeceased ? QStringLiteral("Predeceased grandchild") : QStringLiteral("Grandchild");
    } else {
        if (depth == 0) return predeceased ? QStringLiteral("Predeceased sibling") : QStringLiteral("Living sibling");
        if (depth == 1)
            return predeceased ? QStringLiteral("Predeceased nephew/niece") : QStringLiteral("Nephew/niece");
    }
    // Depth 2 and deeper, in either tree.
    return predeceased ? QStringLiteral("Predeceased descendant") : QStringLiteral("Descendant");
}

}  // namespace

LinesModel::LinesModel(QObject* parent) : QAbstractItemModel(parent) {}

LinesModel::~LinesModel() = default;

// Disconnects the old view model and its registry before replacing the pointer, because the
// registry is reached through viewModel_. Setting null still reloads, which leaves the tree empty.
void LinesModel::setViewModel(IntestacyViewModel* viewModel) {
    if (viewModel == viewModel_) return;
    if (viewModel_) {
        disconnect(viewModel_, nullptr, this, nullptr);
        disconnect(viewModel_->personRegistry(), nullptr, this, nullptr);
    }
    viewModel_ = viewModel;
    if (viewModel) {
        connect(viewModel, &IntestacyViewModel::survivorsChanged, this, &LinesModel::viewModelLinesChanged);
        connect(viewModel->personRegistry(), &PersonRegistry::peopleChanged, this, &LinesModel::registryChanged);
    }
    // Resets rows before the notifications, so bindings that react to them read the new lists.
    reload();
    emit viewModelChanged();
    emit otherParentOptionsChanged();
    emit registryNamesChanged();
}

void LinesModel::setTree(Tree tree) {
    if (tree == tree_) return;
    tree_ = tree;
    reload();
    emit treeChanged();
}

const std::vector<IssueLine>& LinesModel::storedLines() const {
    // Lets a reference be returned when there is no view model.
    static const std::vector<IssueLine> none;
    if (!viewModel_) return none;
    return tree_ == Tree::Issue ? viewModel_->issue() : viewModel_->siblings();
}

// A full reset: views drop any expanded or edited state, which is why edits go through row-level
// signals instead.
void LinesModel::reload() {
    beginResetModel();
    // A copy; edits change it, and store pushes it back.
    lines_ = storedLines();
    spouses_ = viewModel_ ? viewModel_->spouses() : std::vector<SpouseEntry>{};
    build(root_, lines_);
    names_ = registeredNames();
    endResetModel();
}

void LinesModel::viewModelLinesChanged() {
    // If this model's own store is what raised the signal, the copy already equals the stored
    // lines and no reset happens.
    if (storedLines() != lines_) {
        reload();
        emit otherParentOptionsChanged();
        return;
    }
    // The lines are unchanged but the spouses differ, so each row's option index and problem may
    // have moved.
    if (viewModel_->spouses() != spouses_) {
        // Which option each line's other parent is, and whether it names a spouse still recorded.
        spouses_ = viewModel_->spouses();
        emit otherParentOptionsChanged();
        // An invalid parent with first 0 covers every row at every depth.
        announce({}, 0, {OtherParentRole, ProblemRole});
    }
}

// A snapshot of id to display name; emplace keeps the first entry if an id repeats.
std::unordered_map<PersonID, std::string> LinesModel::registeredNames() const {
    std::unordered_map<PersonID, std::string> names;
    if (!viewModel_) return names;
    for (const auto& person : viewModel_->personRegistry()->people()) names.emplace(person.id, person.displayName);
    return names;
}

// Diffs the new names against names_: new or changed ids keep their new name, and ids gone from
// the registry map to an empty string. For example, names_ {A:"Ann"} against {A:"Anne", B:"Bo"}
// gives renamed {A, B}.
void LinesModel::registryChanged() {
    emit registryNamesChanged();
    std::unordered_map<PersonID, std::string> names = registeredNames();
    std::unordered_map<PersonID, std::string> renamed;
    for (const auto& [id, name] : names) {
        const auto before = names_.find(id);
        if (before == names_.end() || before->second != name) renamed.emplace(id, name);
    }
    for (const auto& [id, name] : names_) {
        if (!names.contains(id)) renamed.emplace(id, std::string());
    }
    names_ = std::move(names);
    if (!renamed.empty()) announceNames({}, renamed);
}

// A matching row gets Name and Person updates, and every row beneath it gets Person, because their
// "…, descendant n" text is built from the owner's. Rows that do not match are searched further
// down.
void LinesModel::announceNames(const QModelIndex& parent, const std::unordered_map<PersonID, std::string>& renamed) {
    for (int row = 0; row < rowCount(parent); ++row) {
        const QModelIndex at = index(row, 0, parent);
        const IssueLine* line = lineOf(at);
        const PersonID* id = line ? lineID(*line) : nullptr;
        if (id && renamed.contains(*id)) {
            emit dataChanged(at, at, {NameRole, PersonRole});
            announce(at, 0, {PersonRole});
        } else {
            announceNames(at, renamed);
        }
    }
}

// Positions match Kind's values, so a picker's index can be set as KindRole.
QStringList LinesModel::kindChoices() {
    return {QStringLiteral("Alive"), QStringLiteral("Predeceased"), QStringLiteral("Stillborn"),
            QStringLiteral("Posthumous")};
}

QStringList LinesModel::otherParentOptions() const {
    // Uses the cached spouses_, the same list data() measures OtherParentRole against, so the
    // indexes agree.
    return LinesModel::otherParentOptions(spouses_);
}

QStringList LinesModel::registryNames() const {
    QStringList names;
    if (!viewModel_) return names;
    for (const auto& person : viewModel_->personRegistry()->people()) {
        // Unnamed people still get an entry, so menu positions stay equal to registry indexes for
        // addLineFromRegistry.
        names << (person.displayName.empty() ? QStringLiteral("Unnamed person") : q(person.displayName));
    }
    return names;
}

QString LinesModel::addAliveText() const {
    return tree_ == Tree::Siblings ? QStringLiteral("Add living sibling") : QStringLiteral("Add alive child");
}

QString LinesModel::addPredeceasedText() const {
    return tree_ == Tree::Siblings ? QStringLiteral("Add predeceased sibling") : QStringLiteral("Add predeceased line");
}

OtherParentRef LinesModel::defaultOtherParent(const std::vector<SpouseEntry>& spouses) {
    return spouses.empty() ? OtherParentRef::other() : OtherParentRef::survivingSpouse(spouses.front().id);
}

// One entry per spouse, labelled plainly when there is exactly one, then "Other" last. Two spouses
// give ["Shared with spouse #1", "Shared with spouse #2", "Other / earlier partner"]; none gives
// only "Other".
QStringList LinesModel::otherParentOptions(const std::vector<SpouseEntry>& spouses) {
    QStringList options;
    if (spouses.size() == 1) {
        options << QStringLiteral("Shared with surviving spouse");
    } else {
        for (std::size_t i = 0; i < spouses.size(); ++i) options << QStringLiteral("Shared with spouse #%1").arg(i + 1);
    }
    options << QStringLiteral("Other / earlier partner");
    return options;
}

// Same order as otherParentOptions, so position i means the same choice in both.
std::vector<OtherParentRef> LinesModel::otherParentChoices(const std::vector<SpouseEntry>& spouses) {
    std::vector<OtherParentRef> choices;
    for (const auto& spouse : spouses) choices.push_back(OtherParentRef::survivingSpouse(spouse.id));
    choices.push_back(OtherParentRef::other());
    return choices;
}

// Rows and their places ------------------------------------------------------------------------

LinesModelNode* LinesModel::nodeOf(const QModelIndex& index) const {
    // An invalid index means the top list. The cast is needed because this is a const method
    // returning the mutable root.
    if (!index.isValid()) return const_cast<LinesModelNode*>(&root_);
    return static_cast<LinesModelNode*>(index.internalPointer());
}

QModelIndex LinesModel::indexOf(LinesModelNode* node) const {
    // Null and the root map to the invalid index, which Qt uses for the top level.
    if (!node || node == &root_) return {};
    return createIndex(node->row(), 0, node);
}

QModelIndex LinesModel::index(int row, int column, const QModelIndex& parent) const {
    // A single column only; indexes from another model are refused.
    if (column != 0 || row < 0 || (parent.isValid() && parent.model() != this)) return {};
    LinesModelNode* node = nodeOf(parent);
    if (row >= static_cast<int>(node->children.size())) return {};
    // The internal pointer is the node itself, so indexes are only good until the node tree
    // changes.
    return createIndex(row, 0, node->children[static_cast<std::size_t>(row)].get());
}

QModelIndex LinesModel::parent(const QModelIndex& child) const {
    if (!child.isValid()) return {};
    return indexOf(nodeOf(child)->parent);
}

int LinesModel::rowCount(const QModelIndex& parent) const {
    // By Qt convention, only column 0 has children.
    if (parent.column() > 0) return 0;
    return static_cast<int>(nodeOf(parent)->children.size());
}

int LinesModel::columnCount(const QModelIndex& /*parent*/) const {
    return 1;
}

const IssueLine* LinesModel::lineOf(const QModelIndex& index) const {
    return const_cast<LinesModel*>(this)->lineOf(index);
}

// Follows the node's path of positions from the top. For example, [1, 0] needs lines_[1] to be
// predeceased and then takes its descendants[0]. Any step that leaves range or passes a
// non-predeceased line gives null.
IssueLine* LinesModel::lineOf(const QModelIndex& index) {
    if (!index.isValid() || index.model() != this) return nullptr;
    std::vector<IssueLine>* list = &lines_;
    IssueLine* line = nullptr;
    for (const std::size_t position : nodeOf(index)->path()) {
        if (!list || position >= list->size()) return nullptr;
        line = &(*list)[position];
        auto* predeceased = std::get_if<IssueLine::Predeceased>(&line->value);
        list = predeceased ? &predeceased->descendants : nullptr;
    }
    return line;
}

// The vector that holds owner's rows. A non-predeceased owner gives null, so nothing can be added
// beneath it.
std::vector<IssueLine>* LinesModel::listUnder(const QModelIndex& owner) {
    if (!owner.isValid()) return &lines_;
    IssueLine* line = lineOf(owner);
    auto* predeceased = line ? std::get_if<IssueLine::Predeceased>(&line->value) : nullptr;
    return predeceased ? &predeceased->descendants : nullptr;
}

QHash<int, QByteArray> LinesModel::roleNames() const {
    return {{NameRole, "name"},
            {HasPersonRole, "hasPerson"},
            {KindRole, "kind"},
            {CanChangeKindRole, "canChangeKind"},
            {LabelRole, "label"},
            {PersonRole, "person"},
            {IdRole, "id"},
            {HasStatusRole, "hasStatus"},
            {SurvivedThirtyDaysRole, "survivedThirtyDays"},
            {DisclaimedRole, "disclaimed"},
            {ShowOtherParentRole, "showOtherParent"},
            {OtherParentRole, "otherParent"},
            {OtherParentLabelRole, "otherParentLabel"},
            {ProblemRole, "problem"},
            {DepthRole, "depth"},
            {DescendantCountRole, "descendantCount"}};
}

Qt::ItemFlags LinesModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Every valid row is editable; setData decides which roles actually take a value.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

// Reading --------------------------------------------------------------------------------------

QVariant LinesModel::data(const QModelIndex& index, int role) const {
    const IssueLine* line = lineOf(index);
    if (!line) return {};
    const PersonID* id = lineID(*line);
    const int depth = nodeOf(index)->depth();
    // Looked up lazily, because most roles don't need the registry.
    const auto name = [&] { return id && viewModel_ ? viewModel_->personRegistry()->nameOf(*id) : QString(); };
    const TakerStatus* status = statusOf(*line);
    const OtherParentRef* ref = line->otherParent();
    // The picker position for this line's other parent: "Other" is the last position, a spouse is
    // its place in spouses_, and -1 means no other parent or an unknown spouse. With spouses [s1,
    // s2], spouse(s2) gives 1 and Other gives 2.
    const auto option = [&] {
        if (!ref) return -1;
        const auto choices = LinesModel::otherParentChoices(spouses_);
        if (ref->isOther()) return static_cast<int>(choices.size()) - 1;
        // Stops before the last choice, which is "Other".
        for (std::size_t i = 0; i + 1 < choices.size(); ++i) {
            if (choices[i] == *ref) return static_cast<int>(i);
        }
        return -1;  // a spouse no longer recorded
    };
    switch (role) {
        case Qt::DisplayRole:
        case NameRole: return name();
        case HasPersonRole: return id != nullptr;
        case KindRole: return static_cast<int>(kindOf(*line));
        case CanChangeKindRole: {
            const auto* predeceased = std::get_if<IssueLine::Predeceased>(&line->value);
            // Changing the kind of a predeceased line would drop its descendants, so it is refused
            // while any exist.
            return !predeceased || predeceased->descendants.empty();
        }
        case LabelRole: return lineLabel(tree_, depth, *line);
        case PersonRole: {
            // Without a name, the text comes from the row's place, built recursively through its
            // owners: the second descendant of an unnamed first child reads "Child 1, descendant
            // 2".
            const QString named = name();
            if (!named.isEmpty()) return named;
            const QModelIndex owner = index.parent();
            if (!owner.isValid()) {
                return QStringLiteral("%1 %2")
                    .arg(tree_ == Tree::Issue ? QStringLiteral("Child") : QStringLiteral("Sibling"))
                    .arg(index.row() + 1);
            }
            return QStringLiteral("%1, descendant %2").arg(data(owner, PersonRole).toString()).arg(index.row() + 1);
        }
        case IdRole: return id ? q(id->raw.toString()) : QString();
        case HasStatusRole: return status != nullptr;
        case SurvivedThirtyDaysRole: return status ? status->survivedThirtyDays : false;
        case DisclaimedRole: return status ? status->disclaimed : false;
        case ShowOtherParentRole: return tree_ == Tree::Issue && depth == 0 && ref != nullptr;
        case OtherParentRole: return option();
        case OtherParentLabelRole: {
            const auto* other = ref ? std::get_if<OtherParentRef::Other>(&ref->value) : nullptr;
            return other && other->label ? q(*other->label) : QString();
        }
        case ProblemRole: {
            // A problem only when an other parent exists but matches no current choice, that is,
            // it names a spouse missing from spouses_.
            if (!ref || option() >= 0) return QString();
            const std::string_view text = message(ValidationError::issueLineReferencesUnknownOtherParent());
            return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        }
        case DepthRole: return depth;
        // Direct children only, not every generation.
        case DescendantCountRole: return rowCount(index);
        default: return {};
    }
}

// Editing --------------------------------------------------------------------------------------

void LinesModel::store() {
    // The whole list is written at once; recompute runs after the view model holds it.
    if (!viewModel_) return;
    if (tree_ == Tree::Issue) {
        viewModel_->setIssue(lines_);
    } else {
        viewModel_->setSiblings(lines_);
    }
    viewModel_->recompute();
}

// One dataChanged range per level, then the same for each row's children. A first at or past the
// row count stops the recursion.
void LinesModel::announce(const QModelIndex& parent, int first, const QList<int>& roles) {
    const int count = rowCount(parent);
    if (first >= count) return;
    emit dataChanged(index(first, 0, parent), index(count - 1, 0, parent), roles);
    for (int row = first; row < count; ++row) announce(index(row, 0, parent), 0, roles);
}

bool LinesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    IssueLine* line = lineOf(index);
    if (!line || !viewModel_) return false;
    switch (role) {
        case Qt::EditRole:
        case NameRole: {
            const PersonID* id = lineID(*line);
            if (!id) return false;
            const std::string name = value.toString().toStdString();
            // An unchanged name succeeds without touching the registry.
            if (viewModel_->personRegistry()->nameOf(*id).toStdString() == name) return true;
            // The registry's change announces this row, and any other row of the same person.
            viewModel_->personRegistry()->setName(*id, name);
            return true;
        }
        case KindRole: return setKind(index, static_cast<Kind>(value.toInt()));
        case SurvivedThirtyDaysRole:
        case DisclaimedRole: {
            TakerStatus* status = statusOf(*line);
            if (!status) return false;
            // A reference, so the assignment below writes into the line inside lines_.
            bool& fact = role == SurvivedThirtyDaysRole ? status->survivedThirtyDays : status->disclaimed;
            if (fact == value.toBool()) return true;
            fact = value.toBool();
            break;
        }
        case OtherParentRole: {
            OtherParentRef* ref = otherParentOf(*line);
            const auto choices = LinesModel::otherParentChoices(spouses_);
            const int option = value.toInt();
            // Also fails for lines without an other parent, such as stillborn ones.
            if (!ref || option < 0 || option >= static_cast<int>(choices.size())) return false;
            // Choosing "Other" again keeps the description given.
            if (ref->isOther() && choices[static_cast<std::size_t>(option)].isOther()) return true;
            *ref = choices[static_cast<std::size_t>(option)];
            break;
        }
        case OtherParentLabelRole: {
            OtherParentRef* ref = otherParentOf(*line);
            auto* other = ref ? std::get_if<OtherParentRef::Other>(&ref->value) : nullptr;
            if (!other) return false;
            const std::string label = value.toString().toStdString();
            // Empty text clears the label, so "" and no label count as the same.
            std::optional<std::string> next = label.empty() ? std::nullopt : std::optional(label);
            if (other->label == next) return true;
            other->label = std::move(next);
            break;
        }
        default: return false;
    }
    // No role list, so views refresh every role of the row; the name case returned earlier and
    // does not store.
    emit dataChanged(index, index);
    store();
    return true;
}

bool LinesModel::setKind(const QModelIndex& index, Kind kind) {
    IssueLine* line = lineOf(index);
    // Rejects integers outside Kind's range that reach here from KindRole.
    if (!line || kind < Kind::Alive || kind > Kind::Posthumous) return false;
    if (kindOf(*line) == kind) return true;
    // Because of this check, a line with descendants never changes shape, so the node tree needs
    // no change.
    if (!data(index, CanChangeKindRole).toBool()) return false;
    // The person, the other parent and the survival facts stay where the new kind has them.
    const PersonID id = lineID(*line) ? *lineID(*line) : PersonID::generate();
    // When the line had no other parent, the default follows appendLine: the first spouse for a
    // top-level issue line, else "Other". For example, stillborn to alive at the top of the issue
    // tree with spouses [s1] gives spouse(s1) and a qualifying status.
    const OtherParentRef otherParent = line->otherParent() ? *line->otherParent()
                                       : tree_ == Tree::Issue && !index.parent().isValid()
                                           ? LinesModel::defaultOtherParent(spouses_)
                                           : OtherParentRef::other();
    const TakerStatus status = statusOf(*line) ? *statusOf(*line) : TakerStatus::qualifying;
    switch (kind) {
        case Kind::Alive: *line = IssueLine::alive(id, otherParent, status); break;
        // A line that becomes predeceased starts with no descendants.
        case Kind::Predeceased: *line = IssueLine::predeceased(id, otherParent, {}); break;
        // Stillborn drops the id, the other parent and the status.
        case Kind::Stillborn: *line = IssueLine::stillborn(); break;
        case Kind::Posthumous: *line = IssueLine::posthumous(id, otherParent, status); break;
    }
    emit dataChanged(index, index);
    store();
    return true;
}

QModelIndex LinesModel::appendLine(const QModelIndex& owner, bool alive, const PersonID& id) {
    if (!viewModel_) return {};
    // Null when owner is not a predeceased line.
    std::vector<IssueLine>* list = listUnder(owner);
    if (!list) return {};
    // Only the intestate's own children decide between the spouse's branches: every other line
    // has another partner as its other parent.
    const OtherParentRef otherParent =
        tree_ == Tree::Issue && !owner.isValid() ? LinesModel::defaultOtherParent(spouses_) : OtherParentRef::other();
    // The new row is the current size, the end of the list.
    const int row = static_cast<int>(list->size());
    beginInsertRows(owner, row, row);
    list->push_back(alive ? IssueLine::alive(id, otherParent, TakerStatus::qualifying)
                          : IssueLine::predeceased(id, otherParent, {}));
    // Appends to the vector and the node tree between begin and end, so views see both agree.
    nodeOf(owner)->append();
    endInsertRows();
    // The owner's descendant count changed and, now that it has a descendant, so may its kind
    // lock.
    if (owner.isValid()) emit dataChanged(owner, owner, {CanChangeKindRole, DescendantCountRole});
    store();
    return index(row, 0, owner);
}

QModelIndex LinesModel::addLine(const QModelIndex& owner, bool alive) {
    return appendLine(owner, alive, PersonID::generate());
}

QModelIndex LinesModel::addLineFromRegistry(const QModelIndex& owner, bool alive, int registryIndex) {
    if (!viewModel_) return {};
    const auto& people = viewModel_->personRegistry()->people();
    if (registryIndex < 0 || registryIndex >= static_cast<int>(people.size())) return {};
    // Reuses the registry person's id, so one person can stand on several lines and share one
    // name.
    return appendLine(owner, alive, people[static_cast<std::size_t>(registryIndex)].id);
}

void LinesModel::removeLine(const QModelIndex& index) {
    // Also refuses an index from another model, or one that is out of step.
    if (!lineOf(index)) return;
    const QModelIndex owner = index.parent();
    std::vector<IssueLine>* list = listUnder(owner);
    if (!list) return;
    const int row = index.row();
    beginRemoveRows(owner, row, row);
    // The line and its node are erased at the same row, keeping lines_ and the node tree in step.
    // Descendants in the erased line go with it.
    list->erase(list->begin() + row);
    auto& siblings = nodeOf(owner)->children;
    siblings.erase(siblings.begin() + row);
    endRemoveRows();
    // The rows after it are known by their place until named.
    announce(owner, row, {PersonRole});
    // The owner may have lost its last descendant, unlocking its kind.
    if (owner.isValid()) emit dataChanged(owner, owner, {CanChangeKindRole, DescendantCountRole});
    store();
}

}  // namespace corvane::ui
