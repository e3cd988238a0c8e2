/*
 * Lists everyone recorded in a survivors document and lets two QML list models pick from those
 * people. matterPeople walks the record in form order through Gathering, which keeps the first
 * place found for each id. CommorientesListModel keeps candidates_, which is the matterPeople
 * result followed by a placeholder for each id its list holds that is not among them. Rows refer
 * to a person by their position in candidates_. takePart reads the list from the view model's
 * commorientes context, and storePart writes it back through withList. The subclasses hold the
 * actual list (plain ids, or pairs) and supply listed, takeList, withList and edit.
 */
#include "ui/CommorientesModels.hpp"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "domain/PersonNames.hpp"
#include "domain/SurvivorsDocument.hpp"

namespace corvane::ui {

namespace {

// Collects MatterPerson entries, each id once; because a repeated id is ignored, the first place
// it is added under decides its label.
class Gathering {
public:
    explicit Gathering(const SurvivorsDocument& document) : names_(PersonNames::of(document)) {}

    void add(const PersonID& id, const QString& place) {
        // insert reports false for an id already seen, so someone recorded as both a spouse and a
        // sibling stays "Spouse 1".
        if (!seen_.insert(id).second) return;
        const auto name = names_.nameOf(id);
        const QString named = name ? QString::fromStdString(*name) : QString();
        QString label = place;
        // A name "Ann" at place "Spouse 1" gives "Ann (Spouse 1)". An unnamed person, or one whose
        // name equals the place, gets the place alone.
        if (!named.isEmpty() && named != place) label = QStringLiteral("%1 (%2)").arg(named, place);
        people_.push_back({id, label});
    }

    // The lines in order, each head by its place and its descendants under it.
    void addLines(const std::vector<IssueLine>& lines, const QString& owner, const QString& word) {
        int position = 0;
        for (const auto& line : lines) {
            // Stillborn lines take no number, so the lines [Alive, Stillborn, Alive] give "Child
            // 1" and "Child 2".
            if (std::holds_alternative<IssueLine::Stillborn>(line.value)) continue;
            ++position;
            // Top-level lines use the word and position. Nested lines extend the owner's place, so
            // the second descendant of "Child 2" is "Child 2, descendant 2", and its first
            // descendant is "Child 2, descendant 2, descendant 1".
            const QString place = owner.isEmpty() ? QStringLiteral("%1 %2").arg(word).arg(position)
                                                  : QStringLiteral("%1, descendant %2").arg(owner).arg(position);
            if (const auto* alive = std::get_if<IssueLine::Alive>(&line.value)) add(alive->id, place);
            if (const auto* posthumous = std::get_if<IssueLine::Posthumous>(&line.value)) add(posthumous->id, place);
            if (const auto* predeceased = std::get_if<IssueLine::Predeceased>(&line.value)) {
                // The predeceased head is added before the recursion, so a head always precedes
                // its descendants in the list.
                add(predeceased->originalID, place);
                addLines(predeceased->descendants, place, word);
            }
        }
    }

    // Moves the list out, leaving the gathering empty; it is called once, after all adds.
    std::vector<MatterPerson> take() { return std::move(people_); }

private:
    PersonNames names_;
    std::unordered_set<PersonID> seen_;
    std::vector<MatterPerson> people_;
};

}  // namespace

// The order of the calls here matters, because the first place an id is added under is the one it
// keeps.
std::vector<MatterPerson> matterPeople(const SurvivorsDocument& document) {
    const Survivors& survivors = document.survivors;
    Gathering gathering(document);
    int position = 0;
    for (const auto& spouse : survivors.spouses) {
        gathering.add(spouse.id, QObject::tr("Spouse %1").arg(++position));
    }
    gathering.addLines(survivors.issue, {}, QObject::tr("Child"));
    if (survivors.parents.mother) gathering.add(survivors.parents.mother->person.id, QObject::tr("Mother"));
    if (survivors.parents.father) gathering.add(survivors.parents.father->person.id, QObject::tr("Father"));
    gathering.addLines(survivors.siblings, {}, QObject::tr("Sibling"));
    const auto& grandparents = survivors.grandparents;
    // Pairs each optional grandparent slot with its label, so that one loop covers all four slots.
    const std::array<std::pair<const std::optional<ParentSurvival>*, QString>, 4> places{
        {{&grandparents.paternalGrandfather, QObject::tr("Paternal grandfather")},
         {&grandparents.paternalGrandmother, QObject::tr("Paternal grandmother")},
         {&grandparents.maternalGrandfather, QObject::tr("Maternal grandfather")},
         {&grandparents.maternalGrandmother, QObject::tr("Maternal grandmother")}}};
    for (const auto& [slot, place] : places) {
        if (*slot) gathering.add((*slot)->person.id, place);
    }
    // Reset so that aunts and uncles are numbered from 1, separately from the spouses.
    position = 0;
    for (const auto& line : survivors.auntsUncles) {
        const QString place = QObject::tr("Aunt/Uncle %1").arg(++position);
        gathering.add(line.person.id, place);
        int cousin = 0;
        for (const auto& taker : line.firstCousins) {
            // Cousins are labelled by their aunt's or uncle's place rather than by a name, for
            // example "Cousin 1 of Aunt/Uncle 2".
            gathering.add(taker.person.id, QObject::tr("Cousin %1 of %2").arg(++cousin).arg(place));
        }
    }
    return gathering.take();
}

// The shared part ------------------------------------------------------------------------------

CommorientesListModel::CommorientesListModel(QObject* parent) : SurvivorsListModel(parent) {}

QStringList CommorientesListModel::candidates() const {
    QStringList labels;
    for (const auto& person : candidates_) labels.append(person.label);
    return labels;
}

// Empty without a view model. Any listed id missing from the matter is appended, labelled with its
// registry name or, if it has none, with the first 8 characters of the id. A placeholder joins
// people before the next check, so an id listed twice gets only one placeholder.
std::vector<MatterPerson> CommorientesListModel::offered() const {
    if (!viewModel()) return {};
    auto people = matterPeople(viewModel()->document());
    for (const auto& id : listed()) {
        const bool known = std::any_of(people.begin(), people.end(), [&](const auto& p) { return p.id == id; });
        if (known) continue;
        const QString shortId = QString::fromStdString(id.raw.toString()).left(8);
        const QString name = viewModel()->personRegistry()->nameOf(id);
        people.push_back({id, name.isEmpty() ? tr("Not in this matter (%1…)").arg(shortId)
                                             : tr("%1 (not in this matter)").arg(name)});
    }
    return people;
}

// Returns the id's position in candidates_, which is what the person roles return and the edits
// take; returns -1 if the id is absent.
int CommorientesListModel::candidateOf(const PersonID& id) const {
    for (std::size_t at = 0; at < candidates_.size(); ++at) {
        if (candidates_[at].id == id) return static_cast<int>(at);
    }
    return -1;
}

QString CommorientesListModel::labelOf(const PersonID& id) const {
    const int at = candidateOf(id);
    return at < 0 ? QString() : candidates_[static_cast<std::size_t>(at)].label;
}

// Returns null for a negative or out-of-range position, so an edit or add with such a position is
// refused.
const MatterPerson* CommorientesListModel::candidateAt(int position) const {
    if (position < 0 || position >= static_cast<int>(candidates_.size())) return nullptr;
    return &candidates_[static_cast<std::size_t>(position)];
}

// Rebuilds the context with this model's list and compares it with the stored one; the result is
// true only when the lists differ.
bool CommorientesListModel::partChanged() const {
    if (!viewModel()) return false;
    auto shown = withList(viewModel()->commorientes());
    return shown != viewModel()->commorientes();
}

// The list is loaded before candidates_ is rebuilt, because offered() reads listed() to add
// placeholders for the held ids.
void CommorientesListModel::takePart() {
    if (viewModel()) {
        takeList(viewModel()->commorientes());
    } else {
        takeList({});
    }
    candidates_ = offered();
    emit candidatesChanged();
}

void CommorientesListModel::storePart() {
    // Only this model's list is replaced in the context. othersChanged then adds or drops
    // placeholders for the ids just stored.
    viewModel()->setCommorientes(withList(viewModel()->commorientes()));
    othersChanged();
}

// Emits nothing when the candidates are unchanged. Otherwise every row is announced as changed,
// since positions and labels may have shifted.
void CommorientesListModel::othersChanged() {
    auto people = offered();
    if (people == candidates_) return;
    candidates_ = std::move(people);
    emit candidatesChanged();
    if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1));
}

// Uncertain survivors --------------------------------------------------------------------------

UncertainSurvivorListModel::UncertainSurvivorListModel(QObject* parent) : CommorientesListModel(parent) {}

QHash<int, QByteArray> UncertainSurvivorListModel::roleNames() const {
    return {{IdRole, "id"}, {PersonRole, "person"}, {CandidateRole, "candidate"}};
}

QVariant UncertainSurvivorListModel::data(const QModelIndex& index, int role) const {
    // Accepts only valid indexes of this flat, top-level list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const PersonID& id = ids_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case IdRole: return QString::fromStdString(id.raw.toString());
        case Qt::DisplayRole:
        case PersonRole: return labelOf(id);
        case CandidateRole: return candidateOf(id);
        default: return {};
    }
}

// The context is taken by value, and only its uncertainSurvivors field is replaced.
CommorientesContext UncertainSurvivorListModel::withList(CommorientesContext context) const {
    context.uncertainSurvivors = ids_;
    return context;
}

// Only the candidate can be edited. Picking someone the list already holds is refused, and that
// includes picking the row's current person again, which therefore counts as no change.
bool UncertainSurvivorListModel::edit(int row, int role, const QVariant& value) {
    if (role != CandidateRole) return false;
    const MatterPerson* person = candidateAt(value.toInt());
    if (!person || std::find(ids_.begin(), ids_.end(), person->id) != ids_.end()) return false;
    ids_[static_cast<std::size_t>(row)] = person->id;
    return true;
}

void UncertainSurvivorListModel::add(int candidate) {
    const MatterPerson* person = candidateAt(candidate);
    // Does nothing without a view model, for a position outside the candidates, or for someone
    // already listed.
    if (!viewModel() || !person || std::find(ids_.begin(), ids_.end(), person->id) != ids_.end()) return;
    const int row = rows();
    // The row is announced around the push_back before commit is called.
    beginInsertRows({}, row, row);
    ids_.push_back(person->id);
    endInsertRows();
    commit();
}

void UncertainSurvivorListModel::remove(int row) {
    // Rows outside the list are ignored.
    if (!viewModel() || row < 0 || row >= rows()) return;
    beginRemoveRows({}, row, row);
    ids_.erase(ids_.begin() + row);
    endRemoveRows();
    commit();
}

// Uncertain order pairs ------------------------------------------------------------------------

UncertainPairListModel::UncertainPairListModel(QObject* parent) : CommorientesListModel(parent) {}

QHash<int, QByteArray> UncertainPairListModel::roleNames() const {
    return {{PersonARole, "personA"}, {PersonBRole, "personB"}, {NoteRole, "note"}, {PersonRole, "person"}};
}

// Returns both ids of each pair, in order, for the placeholder check in offered.
std::vector<PersonID> UncertainPairListModel::listed() const {
    std::vector<PersonID> ids;
    for (const auto& pair : pairs_) {
        ids.push_back(pair.personA);
        ids.push_back(pair.personB);
    }
    return ids;
}

QVariant UncertainPairListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const CommorientesPair& pair = pairs_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case PersonARole: return candidateOf(pair.personA);
        case PersonBRole: return candidateOf(pair.personB);
        // An absent note reads as an empty string; edit turns an empty string back into an absent
        // note.
        case NoteRole: return pair.noteForPDF ? QString::fromStdString(*pair.noteForPDF) : QString();
        case Qt::DisplayRole:
        case PersonRole: return tr("%1 and %2").arg(labelOf(pair.personA), labelOf(pair.personB));
        default: return {};
    }
}

CommorientesContext UncertainPairListModel::withList(CommorientesContext context) const {
    context.uncertainOrderPairs = pairs_;
    return context;
}

bool UncertainPairListModel::edit(int row, int role, const QVariant& value) {
    CommorientesPair& pair = pairs_[static_cast<std::size_t>(row)];
    // The copy taken here lets the method report whether the edit changed anything, so picking the
    // same person again returns false.
    const CommorientesPair before = pair;
    switch (role) {
        case PersonARole:
        case PersonBRole: {
            const MatterPerson* person = candidateAt(value.toInt());
            if (!person) return false;
            (role == PersonARole ? pair.personA : pair.personB) = person->id;
            break;
        }
        case NoteRole:
            // An empty string clears the note rather than storing an empty one.
            if (value.toString().isEmpty()) {
                pair.noteForPDF.reset();
            } else {
                pair.noteForPDF = value.toString().toStdString();
            }
            break;
        default: return false;
    }
    return pair != before;
}

void UncertainPairListModel::add() {
    // Needs at least two candidates. The new pair takes candidate positions 0 and 1 and has no
    // note.
    if (!viewModel() || people().size() < 2) return;
    const int row = rows();
    beginInsertRows({}, row, row);
    pairs_.push_back(CommorientesPair{people()[0].id, people()[1].id, std::nullopt});
    endInsertRows();
    commit();
}

void UncertainPairListModel::remove(int row) {
    // Rows outside the list are ignored.
    if (!viewModel() || row < 0 || row >= rows()) return;
    beginRemoveRows({}, row, row);
    pairs_.erase(pairs_.begin() + row);
    endRemoveRows();
    commit();
}

}  // namespace corvane::ui
