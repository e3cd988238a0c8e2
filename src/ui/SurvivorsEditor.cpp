#include "ui/SurvivorsEditor.hpp"

#include <functional>
#include <optional>

namespace corvane::ui {

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

std::optional<std::vector<int>> parsePath(const QString& path) {
    std::vector<int> positions;
    if (path.isEmpty()) return positions;
    for (const QString& part : path.split(u'/')) {
        bool ok = false;
        const int position = part.toInt(&ok);
        if (!ok || position < 0) return std::nullopt;
        positions.push_back(position);
    }
    return positions;
}

// The list that holds the line at `path` (the top list for a one-step path), or null when the
// path leads nowhere. `position` receives the line's place in that list.
std::vector<IssueLine>* containingList(std::vector<IssueLine>& top, const std::vector<int>& path,
                                       std::size_t& position) {
    if (path.empty()) return nullptr;
    std::vector<IssueLine>* list = &top;
    for (std::size_t step = 0; step + 1 < path.size(); ++step) {
        const auto at = static_cast<std::size_t>(path[step]);
        if (at >= list->size()) return nullptr;
        auto* predeceased = std::get_if<IssueLine::Predeceased>(&(*list)[at].value);
        if (!predeceased) return nullptr;
        list = &predeceased->descendants;
    }
    position = static_cast<std::size_t>(path.back());
    return position < list->size() ? list : nullptr;
}

IssueLine* lineAt(std::vector<IssueLine>& top, const QString& path) {
    const auto positions = parsePath(path);
    if (!positions) return nullptr;
    std::size_t position = 0;
    auto* list = containingList(top, *positions, position);
    return list ? &(*list)[position] : nullptr;
}

// The list of the line at `ownerPath` (a predeceased line's descendants), or the top list.
std::vector<IssueLine>* ownedList(std::vector<IssueLine>& top, const QString& ownerPath) {
    if (ownerPath.isEmpty()) return &top;
    IssueLine* owner = lineAt(top, ownerPath);
    if (!owner) return nullptr;
    auto* predeceased = std::get_if<IssueLine::Predeceased>(&owner->value);
    return predeceased ? &predeceased->descendants : nullptr;
}

OtherParentRef* otherParentOf(IssueLine& line) {
    if (auto* alive = std::get_if<IssueLine::Alive>(&line.value)) return &alive->otherParent;
    if (auto* predeceased = std::get_if<IssueLine::Predeceased>(&line.value)) return &predeceased->otherParent;
    if (auto* posthumous = std::get_if<IssueLine::Posthumous>(&line.value)) return &posthumous->otherParent;
    return nullptr;
}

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
    return QStringLiteral("Maternal grandmother");
}

}  // namespace

SurvivorsEditor::SurvivorsEditor(QObject* parent) : QObject(parent) {}

void SurvivorsEditor::setViewModel(IntestacyViewModel* viewModel) {
    if (viewModel == viewModel_) return;
    if (viewModel_) disconnect(viewModel_, nullptr, this, nullptr);
    viewModel_ = viewModel;
    if (viewModel) {
        connect(viewModel, &IntestacyViewModel::survivorsChanged, this, [this] {
            if (!namesOnly_) emit rowsChanged();
            emit namesChanged();
        });
    }
    emit viewModelChanged();
    emit rowsChanged();
    emit namesChanged();
}

void SurvivorsEditor::setRegistry(PersonRegistry* registry) {
    if (registry == registry_) return;
    if (registry_) disconnect(registry_, nullptr, this, nullptr);
    registry_ = registry;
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
        const QString person = QStringLiteral("Spouse %1").arg(rows.size() + 1);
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
    spouses.push_back(SpouseEntry{PersonID::generate(), SpouseKind::married, std::nullopt, TakerStatus::qualifying});
    viewModel_->setSpouses(std::move(spouses));
    edited();
}

void SurvivorsEditor::removeSpouse(int index) {
    if (!viewModel_ || index < 0 || index >= static_cast<int>(viewModel_->spouses().size())) return;
    auto spouses = viewModel_->spouses();
    spouses.erase(spouses.begin() + index);
    viewModel_->setSpouses(std::move(spouses));
    edited();
}

void SurvivorsEditor::editSpouse(int index, const std::function<void(SpouseEntry&)>& edit) {
    if (!viewModel_ || index < 0 || index >= static_cast<int>(viewModel_->spouses().size())) return;
    auto spouses = viewModel_->spouses();
    edit(spouses[static_cast<std::size_t>(index)]);
    viewModel_->setSpouses(std::move(spouses));
    edited();
}

void SurvivorsEditor::setSpouseKind(int index, int kind) {
    if (kind < 0 || kind >= static_cast<int>(allSpouseKinds.size())) return;
    editSpouse(index, [kind](SpouseEntry& spouse) {
        spouse.kind = allSpouseKinds[static_cast<std::size_t>(kind)];
        if (spouse.kind == SpouseKind::deFacto && !spouse.deFactoCircumstances)
            spouse.deFactoCircumstances = DeFactoEvidence{};
    });
}

void SurvivorsEditor::setSpouseLiveTogether(int index, bool met) {
    editSpouse(index, [met](SpouseEntry& spouse) {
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
    if (present) {
        *target = ParentSurvival{Person{PersonID::generate(), ancestorLabel(slot).toStdString(), std::nullopt},
                                 TakerStatus::qualifying};
    } else {
        target->reset();
    }
    viewModel_->setParents(std::move(parents));
    viewModel_->setGrandparents(std::move(grandparents));
    edited();
}

// Issue and siblings ---------------------------------------------------------------------------

OtherParentRef SurvivorsEditor::defaultOtherParent(const std::vector<SpouseEntry>& spouses) {
    return spouses.empty() ? OtherParentRef::other() : OtherParentRef::survivingSpouse(spouses.front().id);
}

QStringList SurvivorsEditor::otherParentOptions(const std::vector<SpouseEntry>& spouses) {
    QStringList options;
    if (spouses.size() == 1) {
        options << QStringLiteral("Shared with surviving spouse");
    } else {
        for (std::size_t i = 0; i < spouses.size(); ++i) options << QStringLiteral("Shared with spouse #%1").arg(i + 1);
    }
    options << QStringLiteral("Other / earlier partner");
    return options;
}

std::vector<OtherParentRef> SurvivorsEditor::otherParentChoices(const std::vector<SpouseEntry>& spouses) {
    std::vector<OtherParentRef> choices;
    for (const auto& spouse : spouses) choices.push_back(OtherParentRef::survivingSpouse(spouse.id));
    choices.push_back(OtherParentRef::other());
    return choices;
}

QStringList SurvivorsEditor::otherParentOptions() const {
    return otherParentOptions(viewModel_ ? viewModel_->spouses() : std::vector<SpouseEntry>{});
}

std::vector<IssueLine> SurvivorsEditor::lines(Tree tree) const {
    if (!viewModel_) return {};
    return tree == Tree::Issue ? viewModel_->issue() : viewModel_->siblings();
}

void SurvivorsEditor::storeLines(Tree tree, std::vector<IssueLine> lines) {
    if (tree == Tree::Issue) {
        viewModel_->setIssue(std::move(lines));
    } else {
        viewModel_->setSiblings(std::move(lines));
    }
    edited();
}

namespace {

// What a line is, by its place: the intestate's children and their descendants, or the
// intestate's brothers and sisters and theirs.
QString lineLabel(SurvivorsEditor::Tree tree, int depth, bool predeceased) {
    if (tree == SurvivorsEditor::Tree::Issue) {
        if (depth == 0) return predeceased ? QStringLiteral("Predeceased line") : QStringLiteral("Alive child");
        if (depth == 1) return predeceased ? QStringLiteral("Predeceased grandchild") : QStringLiteral("Grandchild");
    } else {
        if (depth == 0) return predeceased ? QStringLiteral("Predeceased sibling") : QStringLiteral("Living sibling");
        if (depth == 1)
            return predeceased ? QStringLiteral("Predeceased nephew/niece") : QStringLiteral("Nephew/niece");
    }
    return predeceased ? QStringLiteral("Predeceased descendant") : QStringLiteral("Descendant");
}

const PersonID* lineID(const IssueLine& line) {
    if (const auto* alive = std::get_if<IssueLine::Alive>(&line.value)) return &alive->id;
    if (const auto* predeceased = std::get_if<IssueLine::Predeceased>(&line.value)) return &predeceased->originalID;
    if (const auto* posthumous = std::get_if<IssueLine::Posthumous>(&line.value)) return &posthumous->id;
    return nullptr;
}

}  // namespace

QVariantList SurvivorsEditor::treeRows(Tree tree, const std::vector<IssueLine>& top, const QString& firstLevel) const {
    const std::vector<SpouseEntry> spouses = viewModel_ ? viewModel_->spouses() : std::vector<SpouseEntry>{};
    const auto choices = otherParentChoices(spouses);
    const auto optionOf = [&choices](const OtherParentRef& ref) {
        if (ref.isOther()) return static_cast<int>(choices.size()) - 1;
        for (std::size_t i = 0; i + 1 < choices.size(); ++i) {
            if (choices[i] == ref) return static_cast<int>(i);
        }
        return -1;  // a spouse no longer recorded
    };
    const std::string_view unknownSpouse = message(ValidationError::issueLineReferencesUnknownOtherParent());
    const auto people = registryPeople();
    const auto registeredName = [&people](const PersonID* id) {
        for (const auto& person : people) {
            if (id && person.id == *id) return q(person.displayName);
        }
        return QString();
    };

    QVariantList rows;
    const std::function<void(const std::vector<IssueLine>&, const QString&, const QString&, int)> walk =
        [&](const std::vector<IssueLine>& list, const QString& owner, const QString& ownerPerson, int depth) {
            for (std::size_t i = 0; i < list.size(); ++i) {
                const QString path = owner.isEmpty() ? QString::number(i) : owner + u'/' + QString::number(i);
                const IssueLine& line = list[i];
                const QString name = registeredName(lineID(line));
                const QString person = !name.isEmpty() ? name
                                       : ownerPerson.isEmpty()
                                           ? QStringLiteral("%1 %2").arg(firstLevel).arg(i + 1)
                                           : QStringLiteral("%1, descendant %2").arg(ownerPerson).arg(i + 1);
                QVariantMap row{{QStringLiteral("type"), QStringLiteral("line")},
                                {QStringLiteral("path"), path},
                                {QStringLiteral("depth"), depth},
                                {QStringLiteral("person"), person},
                                {QStringLiteral("id"), lineID(line) ? q(lineID(line)->raw.toString()) : QString()}};
                if (const auto* alive = std::get_if<IssueLine::Alive>(&line.value)) {
                    row.insert(QStringLiteral("lineKind"), QStringLiteral("alive"));
                    row.insert(QStringLiteral("survived"), alive->status.survivedThirtyDays);
                } else if (std::holds_alternative<IssueLine::Predeceased>(line.value)) {
                    row.insert(QStringLiteral("lineKind"), QStringLiteral("predeceased"));
                } else if (std::holds_alternative<IssueLine::Posthumous>(line.value)) {
                    row.insert(QStringLiteral("lineKind"), QStringLiteral("posthumous"));
                } else {
                    row.insert(QStringLiteral("lineKind"), QStringLiteral("stillborn"));
                }
                if (std::holds_alternative<IssueLine::Alive>(line.value) ||
                    std::holds_alternative<IssueLine::Predeceased>(line.value)) {
                    row.insert(QStringLiteral("label"),
                               lineLabel(tree, depth, std::holds_alternative<IssueLine::Predeceased>(line.value)));
                }
                const OtherParentRef* ref = line.otherParent();
                const int option = ref ? optionOf(*ref) : -1;
                row.insert(QStringLiteral("otherParent"), option);
                row.insert(QStringLiteral("showOtherParent"), tree == Tree::Issue && depth == 0 && ref != nullptr);
                row.insert(QStringLiteral("problem"),
                           ref && option < 0
                               ? QString::fromUtf8(unknownSpouse.data(), static_cast<qsizetype>(unknownSpouse.size()))
                               : QString());
                rows.append(row);
                if (const auto* predeceased = std::get_if<IssueLine::Predeceased>(&line.value)) {
                    rows.append(QVariantMap{{QStringLiteral("type"), QStringLiteral("descendants")},
                                            {QStringLiteral("path"), path},
                                            {QStringLiteral("depth"), depth + 1},
                                            {QStringLiteral("person"), person}});
                    walk(predeceased->descendants, path, person, depth + 1);
                }
            }
            const bool siblings = tree == Tree::Siblings && depth == 0;
            rows.append(
                QVariantMap{{QStringLiteral("type"), QStringLiteral("add")},
                            {QStringLiteral("path"), owner},
                            {QStringLiteral("depth"), depth},
                            {QStringLiteral("person"), ownerPerson},
                            {QStringLiteral("addAlive"),
                             siblings ? QStringLiteral("Add living sibling") : QStringLiteral("Add alive child")},
                            {QStringLiteral("addPredeceased"), siblings ? QStringLiteral("Add predeceased sibling")
                                                                        : QStringLiteral("Add predeceased line")}});
        };
    walk(top, QString(), QString(), 0);
    return rows;
}

QVariantList SurvivorsEditor::issueRows() const {
    return treeRows(Tree::Issue, lines(Tree::Issue), QStringLiteral("Child"));
}
QVariantList SurvivorsEditor::siblingRows() const {
    return treeRows(Tree::Siblings, lines(Tree::Siblings), QStringLiteral("Sibling"));
}

void SurvivorsEditor::appendLine(Tree tree, const QString& ownerPath, bool alive, const PersonID& id) {
    if (!viewModel_) return;
    auto top = lines(tree);
    auto* list = ownedList(top, ownerPath);
    if (!list) return;
    // Only the intestate's own children decide between the spouse's branches: every other line
    // has another partner as its other parent.
    const OtherParentRef otherParent = tree == Tree::Issue && ownerPath.isEmpty()
                                           ? defaultOtherParent(viewModel_->spouses())
                                           : OtherParentRef::other();
    list->push_back(alive ? IssueLine::alive(id, otherParent, TakerStatus::qualifying)
                          : IssueLine::predeceased(id, otherParent, {}));
    storeLines(tree, std::move(top));
}

void SurvivorsEditor::addLine(Tree tree, const QString& ownerPath, bool alive) {
    appendLine(tree, ownerPath, alive, PersonID::generate());
}

void SurvivorsEditor::addLineFromRegistry(Tree tree, const QString& ownerPath, bool alive, int registryIndex) {
    const auto people = registryPeople();
    if (registryIndex < 0 || registryIndex >= static_cast<int>(people.size())) return;
    appendLine(tree, ownerPath, alive, people[static_cast<std::size_t>(registryIndex)].id);
}

void SurvivorsEditor::removeLine(Tree tree, const QString& path) {
    if (!viewModel_) return;
    auto top = lines(tree);
    const auto positions = parsePath(path);
    if (!positions) return;
    std::size_t position = 0;
    auto* list = containingList(top, *positions, position);
    if (!list) return;
    list->erase(list->begin() + static_cast<std::ptrdiff_t>(position));
    storeLines(tree, std::move(top));
}

void SurvivorsEditor::setSurvivedThirtyDays(Tree tree, const QString& path, bool survived) {
    if (!viewModel_) return;
    auto top = lines(tree);
    IssueLine* line = lineAt(top, path);
    if (!line) return;
    if (auto* alive = std::get_if<IssueLine::Alive>(&line->value)) {
        alive->status.survivedThirtyDays = survived;
    } else if (auto* posthumous = std::get_if<IssueLine::Posthumous>(&line->value)) {
        posthumous->status.survivedThirtyDays = survived;
    } else {
        return;
    }
    storeLines(tree, std::move(top));
}

void SurvivorsEditor::setOtherParent(Tree tree, const QString& path, int option) {
    if (!viewModel_) return;
    const auto choices = otherParentChoices(viewModel_->spouses());
    if (option < 0 || option >= static_cast<int>(choices.size())) return;
    auto top = lines(tree);
    IssueLine* line = lineAt(top, path);
    OtherParentRef* ref = line ? otherParentOf(*line) : nullptr;
    if (!ref) return;
    *ref = choices[static_cast<std::size_t>(option)];
    storeLines(tree, std::move(top));
}

// Aunts, uncles and first cousins --------------------------------------------------------------

QVariantList SurvivorsEditor::auntUncleRows() const {
    QVariantList rows;
    if (!viewModel_) return rows;
    for (const auto& line : viewModel_->auntsUncles()) {
        QVariantList cousins;
        for (const auto& cousin : line.firstCousins) {
            cousins.append(QVariantMap{{QStringLiteral("name"), q(cousin.person.displayName)}});
        }
        rows.append(QVariantMap{{QStringLiteral("alive"), line.alive},
                                {QStringLiteral("name"), q(line.person.displayName)},
                                {QStringLiteral("cousins"), cousins}});
    }
    return rows;
}

QStringList SurvivorsEditor::auntUnclePeople() const {
    QStringList people;
    if (!viewModel_) return people;
    for (const auto& line : viewModel_->auntsUncles()) {
        people << (line.person.displayName.empty() ? QStringLiteral("Aunt/Uncle %1").arg(people.size() + 1)
                                                   : q(line.person.displayName));
    }
    return people;
}

QVariantList SurvivorsEditor::cousinPeople() const {
    QVariantList all;
    if (!viewModel_) return all;
    const QStringList owners = auntUnclePeople();
    for (std::size_t i = 0; i < viewModel_->auntsUncles().size(); ++i) {
        QStringList cousins;
        for (const auto& cousin : viewModel_->auntsUncles()[i].firstCousins) {
            cousins << (cousin.person.displayName.empty()
                            ? QStringLiteral("Cousin %1 of %2").arg(cousins.size() + 1).arg(owners[static_cast<int>(i)])
                            : q(cousin.person.displayName));
        }
        all.append(cousins);
    }
    return all;
}

QStringList SurvivorsEditor::registryNames() const {
    QStringList names;
    for (const auto& person : registryPeople()) {
        names << (person.displayName.empty() ? QStringLiteral("Unnamed person") : q(person.displayName));
    }
    return names;
}

QString SurvivorsEditor::registeredName(const QString& id) const {
    for (const auto& person : registryPeople()) {
        if (q(person.id.raw.toString()) == id) return q(person.displayName);
    }
    return {};
}

void SurvivorsEditor::appendAuntUncle(Person person, bool alive) {
    if (!viewModel_) return;
    auto lines = viewModel_->auntsUncles();
    lines.push_back(AuntUncleLine{std::move(person), alive, TakerStatus::qualifying, {}});
    viewModel_->setAuntsUncles(std::move(lines));
    edited();
}

void SurvivorsEditor::addAuntUncle(bool alive) {
    appendAuntUncle(Person{PersonID::generate(), {}, std::nullopt}, alive);
}

void SurvivorsEditor::addAuntUncleFromRegistry(bool alive, int registryIndex) {
    const auto people = registryPeople();
    if (registryIndex < 0 || registryIndex >= static_cast<int>(people.size())) return;
    appendAuntUncle(people[static_cast<std::size_t>(registryIndex)], alive);
}

void SurvivorsEditor::storeNames(std::vector<AuntUncleLine> lines) {
    namesOnly_ = true;
    viewModel_->setAuntsUncles(std::move(lines));
    namesOnly_ = false;
    edited();
}

void SurvivorsEditor::removeAuntUncle(int index) {
    if (!viewModel_ || index < 0 || index >= static_cast<int>(viewModel_->auntsUncles().size())) return;
    auto lines = viewModel_->auntsUncles();
    lines.erase(lines.begin() + index);
    viewModel_->setAuntsUncles(std::move(lines));
    edited();
}

void SurvivorsEditor::setAuntUncleName(int index, const QString& name) {
    if (!viewModel_ || index < 0 || index >= static_cast<int>(viewModel_->auntsUncles().size())) return;
    auto lines = viewModel_->auntsUncles();
    auto& person = lines[static_cast<std::size_t>(index)].person;
    if (person.displayName == name.toStdString()) return;
    person.displayName = name.toStdString();
    storeNames(std::move(lines));
}

void SurvivorsEditor::addCousin(int auntUncle) {
    if (!viewModel_ || auntUncle < 0 || auntUncle >= static_cast<int>(viewModel_->auntsUncles().size())) return;
    auto lines = viewModel_->auntsUncles();
    lines[static_cast<std::size_t>(auntUncle)].firstCousins.push_back(
        CousinTaker{Person{PersonID::generate(), {}, std::nullopt}, TakerStatus::qualifying});
    viewModel_->setAuntsUncles(std::move(lines));
    edited();
}

void SurvivorsEditor::addCousinFromRegistry(int auntUncle, int registryIndex) {
    const auto people = registryPeople();
    if (!viewModel_ || auntUncle < 0 || auntUncle >= static_cast<int>(viewModel_->auntsUncles().size())) return;
    if (registryIndex < 0 || registryIndex >= static_cast<int>(people.size())) return;
    auto lines = viewModel_->auntsUncles();
    lines[static_cast<std::size_t>(auntUncle)].firstCousins.push_back(
        CousinTaker{people[static_cast<std::size_t>(registryIndex)], TakerStatus::qualifying});
    viewModel_->setAuntsUncles(std::move(lines));
    edited();
}

void SurvivorsEditor::removeCousin(int auntUncle, int cousin) {
    if (!viewModel_ || auntUncle < 0 || auntUncle >= static_cast<int>(viewModel_->auntsUncles().size())) return;
    auto lines = viewModel_->auntsUncles();
    auto& cousins = lines[static_cast<std::size_t>(auntUncle)].firstCousins;
    if (cousin < 0 || cousin >= static_cast<int>(cousins.size())) return;
    cousins.erase(cousins.begin() + cousin);
    viewModel_->setAuntsUncles(std::move(lines));
    edited();
}

void SurvivorsEditor::setCousinName(int auntUncle, int cousin, const QString& name) {
    if (!viewModel_ || auntUncle < 0 || auntUncle >= static_cast<int>(viewModel_->auntsUncles().size())) return;
    auto lines = viewModel_->auntsUncles();
    auto& cousins = lines[static_cast<std::size_t>(auntUncle)].firstCousins;
    if (cousin < 0 || cousin >= static_cast<int>(cousins.size())) return;
    auto& person = cousins[static_cast<std::size_t>(cousin)].person;
    if (person.displayName == name.toStdString()) return;
    person.displayName = name.toStdString();
    storeNames(std::move(lines));
}

}  // namespace corvane::ui
