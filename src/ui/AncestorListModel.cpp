/*
 * Presents one generation of ancestors as a fixed list of places, backed by slots_, a working copy
 * of the view model's parents or grandparents. takePart copies the view model's set into slots_,
 * padded to the number of places, and edit changes one slot and reports whether it moved.
 * storePart writes the whole copy back as a ParentSet or GrandparentSet. cleared_ keeps whoever
 * the user removed from a place, so ticking it again brings them back. setGeneration resets the
 * model and takes the part afresh, since the row count changes between two and four.
 */
#include "ui/AncestorListModel.hpp"

#include <array>
#include <string_view>

namespace corvane::ui {

namespace {

struct Place {
    const char* slot;
    const char* label;
};

// Row i of the model is entry i of these tables, and storePart writes slots_[i] into the i-th
// member of the set.
constexpr std::array<Place, 2> parentPlaces{{{"mother", "Mother"}, {"father", "Father"}}};
constexpr std::array<Place, 4> grandparentPlaces{{{"paternalGrandfather", "Paternal grandfather"},
                                                  {"paternalGrandmother", "Paternal grandmother"},
                                                  {"maternalGrandfather", "Maternal grandfather"},
                                                  {"maternalGrandmother", "Maternal grandmother"}}};

// `row` must be below the chosen table's size; nothing here checks it.
const Place& placeAt(AncestorListModel::Generation generation, int row) {
    return generation == AncestorListModel::Generation::Parents ? parentPlaces[static_cast<std::size_t>(row)]
                                                                : grandparentPlaces[static_cast<std::size_t>(row)];
}

}  // namespace

AncestorListModel::AncestorListModel(QObject* parent) : SurvivorsListModel(parent) {}

void AncestorListModel::setGeneration(Generation generation) {
    // Choosing the current generation again neither resets the model nor signals.
    if (generation == generation_) return;
    // The reset brackets takePart because slots_ changes size, for example from two rows to four.
    beginResetModel();
    generation_ = generation;
    takePart();
    endResetModel();
    emit generationChanged();
}

QHash<int, QByteArray> AncestorListModel::roleNames() const {
    return {{SlotRole, "slot"},     {LabelRole, "label"},       {PresentRole, "present"},      {NameRole, "name"},
            {PersonRole, "person"}, {SurvivedRole, "survived"}, {DisclaimedRole, "disclaimed"}};
}

std::vector<std::optional<ParentSurvival>> AncestorListModel::part() const {
    // With no view model the part is empty, and takePart pads it to all-empty places.
    if (!viewModel()) return {};
    if (generation_ == Generation::Parents) {
        const ParentSet& parents = viewModel()->parents();
        return {parents.mother, parents.father};
    }
    std::vector<std::optional<ParentSurvival>> part;
    // Each place is copied out of the slot that orderedSlots points to, in that order.
    for (const auto* slot : viewModel()->grandparents().orderedSlots()) part.push_back(*slot);
    return part;
}

QVariant AncestorListModel::data(const QModelIndex& index, int role) const {
    // Invalid indices and indices with a parent yield no data.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const Place& place = placeAt(generation_, index.row());
    const auto& slot = slots_[static_cast<std::size_t>(index.row())];
    const QString label = tr(place.label);
    const QString name = slot ? QString::fromStdString(slot->person.displayName) : QString();
    // An empty place reports the qualifying status, so its survived and disclaimed roles read as
    // that default.
    const TakerStatus status = slot ? slot->status : TakerStatus::qualifying;
    switch (role) {
        case SlotRole: return QString::fromLatin1(place.slot);
        case LabelRole: return label;
        case PresentRole: return slot.has_value();
        case NameRole: return name;
        case Qt::DisplayRole:
        // A blank or all-space name falls back to the place: a name of "  " in row 0 reads as
        // "Mother".
        case PersonRole: return name.trimmed().isEmpty() ? label : name.trimmed();
        case SurvivedRole: return status.survivedThirtyDays;
        case DisclaimedRole: return status.disclaimed;
        default: return {};
    }
}

bool AncestorListModel::partChanged() const {
    // True when the view model's people differ from the working copy.
    return part() != slots_;
}

void AncestorListModel::takePart() {
    slots_ = part();
    const std::size_t places = generation_ == Generation::Parents ? parentPlaces.size() : grandparentPlaces.size();
    // Pads with empty places, or cuts extras, to the place count: an empty part for parents
    // becomes two empty slots.
    slots_.resize(places);
    // Every take forgets what was cleared, so a place cleared before a retake comes back as a new
    // person.
    cleared_.assign(places, std::nullopt);
}

void AncestorListModel::storePart() {
    if (generation_ == Generation::Parents) {
        // Slots 0 and 1 go back in the same order that part reads them, mother then father.
        viewModel()->setParents(ParentSet{slots_[0], slots_[1]});
    } else {
        viewModel()->setGrandparents(GrandparentSet{slots_[0], slots_[1], slots_[2], slots_[3]});
    }
}

bool AncestorListModel::edit(int row, int role, const QVariant& value) {
    const auto at = static_cast<std::size_t>(row);
    // `row` is not checked against slots_.
    auto& slot = slots_[at];
    const auto before = slot;
    if (role == PresentRole) {
        if (value.toBool() && !slot) {
            // Ticking an empty place restores whoever was cleared from it, or else records a new
            // person with a fresh ID, named after the translated place, with qualifying status.
            slot = cleared_[at]
                       ? cleared_[at]
                       : ParentSurvival{Person{PersonID::generate(), tr(placeAt(generation_, row).label).toStdString(),
                                               std::nullopt},
                                        TakerStatus::qualifying};
        } else if (!value.toBool() && slot) {
            // Keep the person so that ticking the place again gives them back.
            cleared_[at] = slot;
            slot.reset();
        }
        // Ticking a place that is already filled, or clearing an empty one, returns false.
        return slot != before;
    }
    // The other facts are of someone recorded in the place.
    if (!slot) return false;
    switch (role) {
        case NameRole: slot->person.displayName = value.toString().toStdString(); break;
        case SurvivedRole: slot->status.survivedThirtyDays = value.toBool(); break;
        case DisclaimedRole: slot->status.disclaimed = value.toBool(); break;
        default: return false;
    }
    // Setting a fact to the value it already has returns false.
    return slot != before;
}

}  // namespace corvane::ui
