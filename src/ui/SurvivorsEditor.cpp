/*
 * Edits the spouses, parents and grandparents held by an intestacy view model on the screen's
 * behalf. Each edit copies the view model's current list or set, changes the copy, writes it back
 * whole and then asks the view model to recompute. The rows and the ancestor map are read fresh
 * from the view model on each call, and rowsChanged follows the view model's survivorsChanged. The
 * registry's people are read for the names list. Without a view model every read is empty and
 * every edit does nothing.
 */
#include "ui/SurvivorsEditor.hpp"

#include <functional>
#include <optional>

namespace corvane::ui {

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// Maps a slot name to its optional in the given parent or grandparent set; an unknown name gives
// null.
std::optional<ParentSurvival>* ancestorSlot(ParentSet& parents, GrandparentSet& grandparents, const QString& slot) {
    if (slot == u"mother") return &parents.mother;
    if (slot == u"father") return &parents.father;
    if (slot == u"paternalGrandfather") return &grandparents.paternalGrandfather;
    if (slot == u"paternalGrandmother") return &grandparents.paternalGrandmother;
    if (slot == u"maternalGrandfather") return &grandparents.maternalGrandfather;
    if (slot == u"maternalGrandmother") return &grandparents.maternalGrandmother;
    return nullptr;
}

// The check box's own label, which becomes the person's name.
QString ancestorLabel(const QString& slot) {
    if (slot == u"mother") return QStringLiteral("Mother");
    if (slot == u"father") return QStringLiteral("Father");
    if (slot == u"paternalGrandfather") return QStringLiteral("Paternal grandfather");
    if (slot == u"paternalGrandmother") return QStringLiteral("Paternal grandmother");
    if (slot == u"maternalGrandfather") return QStringLiteral("Maternal grandfather");
    // Every name other than the first five falls through to the last label; setAncestor calls this
    // only after ancestorSlot has accepted the name.
    return QStringLiteral("Maternal grandmother");
}

}  // namespace

SurvivorsEditor::SurvivorsEditor(QObject* parent) : QObject(parent) {}

void SurvivorsEditor::setViewModel(IntestacyViewModel* viewModel) {
    if (viewModel == viewModel_) return;
    // Drops every connection from the old view model to this editor before taking the new one, so
    // its changes no longer reach the rows.
    if (viewModel_) disconnect(viewModel_, nullptr, this, nullptr);
    viewModel_ = viewModel;
    if (viewModel) {
        connect(viewModel, &IntestacyViewModel::survivorsChanged, this, [this] { emit rowsChanged(); });
    }
    emit viewModelChanged();
    // Both signals go out after any change of view model, since the rows come from it.
    emit rowsChanged();
}

void SurvivorsEditor::setRegistry(PersonRegistry* registry) {
    if (registry == registry_) return;
    if (registry_) disconnect(registry_, nullptr, this, nullptr);
    registry_ = registry;
    // A change of people in the registry is passed on as a change of the names list.
    if (registry) connect(registry, &PersonRegistry::peopleChanged, this, &SurvivorsEditor::registryNamesChanged);
    emit registryChanged();
    emit registryNamesChanged();
}

std::vector<Person> SurvivorsEditor::registryPeople() const {
    return registry_ ? registry_->people() : std::vector<Person>{};
}

void SurvivorsEditor::edited() {
    if (viewModel_) viewModel_->recompute();
}

// Spouses ------------------------------------------------------------------------------------

QVariantList SurvivorsEditor::spouseRows() const {
    QVariantList rows;
    if (!viewModel_) return rows;
    for (const auto& spouse : viewModel_->spouses()) {
        // The label counts from one by position, so removing a spouse renumbers the rows after it.
        const QString person = QStringLiteral("Spouse %1").arg(rows.size() + 1);
        // A spouse with no evidence recorded reads as default evidence, so the check boxes still
        // have values.
        const DeFactoEvidence evidence = spouse.deFactoCircumstances.value_or(DeFactoEvidence{});
        rows.append(QVariantMap{{QStringLiteral("kind"), static_cast<int>(spouse.kind)},
                                {QStringLiteral("deFacto"), spouse.kind == SpouseKind::deFacto},
                                {QStringLiteral("liveTogether"), evidence.liveTogetherAsCouple},
                                {QStringLiteral("twoYearsOrChild"), evidence.twoYearsOrChildShortcutMet},
                                {QStringLiteral("person"), person}});
    }
    return rows;
}

bool SurvivorsEditor::hasSpouses() const {
    return viewModel_ && !viewModel_->spouses().empty();
}

void SurvivorsEditor::addSpouse() {
    if (!viewModel_) return;
    auto spouses = viewModel_->spouses();
    // A new spouse gets a fresh identifier, the married kind, no de facto evidence and qualifying
    // status.
    spouses.push_back(SpouseEntry{PersonID::generate(), SpouseKind::married, std::nullopt, TakerStatus::qualifying});
    viewModel_->setSpouses(std::move(spouses));
    edited();
}

void SurvivorsEditor::removeSpouse(int index) {
    // An index outside the list is ignored before any copy is made.
    if (!viewModel_ || index < 0 || index >= static_cast<int>(viewModel_->spouses().size())) return;
    auto spouses = viewModel_->spouses();
    spouses.erase(spouses.begin() + index);
    viewModel_->setSpouses(std::move(spouses));
    edited();
}

void SurvivorsEditor::editSpouse(int index, const std::function<void(SpouseEntry&)>& edit) {
    if (!viewModel_ || index < 0 || index >= static_cast<int>(viewModel_->spouses().size())) return;
    auto spouses = viewModel_->spouses();
    // The edit works on a copy; the view model sees the change only when the whole list is written
    // back.
    edit(spouses[static_cast<std::size_t>(index)]);
    viewModel_->setSpouses(std::move(spouses));
    edited();
}

void SurvivorsEditor::setSpouseKind(int index, int kind) {
    // kind is a position in allSpouseKinds; any other number is ignored.
    if (kind < 0 || kind >= static_cast<int>(allSpouseKinds.size())) return;
    editSpouse(index, [kind](SpouseEntry& spouse) {
        spouse.kind = allSpouseKinds[static_cast<std::size_t>(kind)];
        // Choosing de facto adds empty evidence when none is held; choosing another kind keeps any
        // evidence already there.
        if (spouse.kind == SpouseKind::deFacto && !spouse.deFactoCircumstances)
            spouse.deFactoCircumstances = DeFactoEvidence{};
    });
}

void SurvivorsEditor::setSpouseLiveTogether(int index, bool met) {
    editSpouse(index, [met](SpouseEntry& spouse) {
        // Evidence is created whatever the spouse's kind, so a tick on a married spouse is stored
        // too.
        if (!spouse.deFactoCircumstances) spouse.deFactoCircumstances = DeFactoEvidence{};
        spouse.deFactoCircumstances->liveTogetherAsCouple = met;
    });
}

void SurvivorsEditor::setSpouseTwoYearsOrChild(int index, bool met) {
    editSpouse(index, [met](SpouseEntry& spouse) {
        if (!spouse.deFactoCircumstances) spouse.deFactoCircumstances = DeFactoEvidence{};
        spouse.deFactoCircumstances->twoYearsOrChildShortcutMet = met;
    });
}

// Parents and grandparents ---------------------------------------------------------------------

QVariantMap SurvivorsEditor::ancestors() const {
    QVariantMap present;
    if (!viewModel_) return present;
    ParentSet parents = viewModel_->parents();
    GrandparentSet grandparents = viewModel_->grandparents();
    for (const QString& slot : {QStringLiteral("mother"), QStringLiteral("father"),
                                QStringLiteral("paternalGrandfather"), QStringLiteral("paternalGrandmother"),
                                QStringLiteral("maternalGrandfather"), QStringLiteral("maternalGrandmother")}) {
        // Each name in this list is one that ancestorSlot knows, so the pointer is not null here.
        present.insert(slot, ancestorSlot(parents, grandparents, slot)->has_value());
    }
    return present;
}

void SurvivorsEditor::setAncestor(const QString& slot, bool present) {
    if (!viewModel_) return;
    ParentSet parents = viewModel_->parents();
    GrandparentSet grandparents = viewModel_->grandparents();
    auto* target = ancestorSlot(parents, grandparents, slot);
    if (!target) return;
    // Ticking makes a new person with a fresh identifier, named by the slot's label, and it
    // replaces any entry already in the slot.
    if (present) {
        *target = ParentSurvival{Person{PersonID::generate(), ancestorLabel(slot).toStdString(), std::nullopt},
                                 TakerStatus::qualifying};
    } else {
        target->reset();
    }
    // Both sets are written back even though only one slot changed, and one recompute follows.
    viewModel_->setParents(std::move(parents));
    viewModel_->setGrandparents(std::move(grandparents));
    edited();
}

QStringList SurvivorsEditor::registryNames() const {
    QStringList names;
    for (const auto& person : registryPeople()) {
        // An empty display name is listed as "Unnamed person", which keeps one entry per registry
        // person, in registry order.
        names << (person.displayName.empty() ? QStringLiteral("Unnamed person") : q(person.displayName));
    }
    return names;
}

}  // namespace corvane::ui
