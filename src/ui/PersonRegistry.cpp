#include "ui/PersonRegistry.hpp"

#include <QVariantMap>

#include <algorithm>

namespace corvane::ui {

namespace {

void collectUsed(const std::vector<IssueLine>& lines, std::vector<PersonID>& used) {
    for (const auto& line : lines) {
        if (const auto* alive = std::get_if<IssueLine::Alive>(&line.value)) {
            used.push_back(alive->id);
        } else if (const auto* posthumous = std::get_if<IssueLine::Posthumous>(&line.value)) {
            used.push_back(posthumous->id);
        } else if (const auto* predeceased = std::get_if<IssueLine::Predeceased>(&line.value)) {
            used.push_back(predeceased->originalID);
            collectUsed(predeceased->descendants, used);
        }
    }
}

PersonID firstUnused(const std::vector<Person>& registry, const std::vector<PersonID>& used) {
    for (const auto& person : registry) {
        if (std::find(used.begin(), used.end(), person.id) == used.end()) return person.id;
    }
    return PersonID::generate();
}

}  // namespace

PersonID registryPickOrFresh(const std::vector<Person>& registry, const std::vector<IssueLine>& lines) {
    std::vector<PersonID> used;
    collectUsed(lines, used);
    return firstUnused(registry, used);
}

PersonID registryPickOrFresh(const std::vector<Person>& registry, const std::vector<AuntUncleLine>& lines) {
    std::vector<PersonID> used;
    for (const auto& line : lines) {
        used.push_back(line.person.id);
        for (const auto& cousin : line.firstCousins) used.push_back(cousin.person.id);
    }
    return firstUnused(registry, used);
}

PersonRegistry::PersonRegistry(QObject* parent) : QObject(parent) {}

QVariantList PersonRegistry::peopleList() const {
    QVariantList list;
    for (const auto& person : people_) {
        list.append(QVariantMap{{QStringLiteral("id"), QString::fromStdString(person.id.raw.toString())},
                                {QStringLiteral("displayName"), QString::fromStdString(person.displayName)}});
    }
    return list;
}

QString PersonRegistry::countText() const {
    return QString::number(count()) + QStringLiteral(" registered ") +
           (count() == 1 ? QStringLiteral("person") : QStringLiteral("people"));
}

QString PersonRegistry::nameOf(const PersonID& id) const {
    for (const auto& person : people_) {
        if (person.id == id) return QString::fromStdString(person.displayName);
    }
    return {};
}

void PersonRegistry::addPerson() {
    people_.push_back(Person{PersonID::generate(), {}, std::nullopt});
    emit peopleChanged();
}

void PersonRegistry::removePerson(int index) {
    if (index < 0 || index >= count()) return;
    people_.erase(people_.begin() + index);
    emit peopleChanged();
}

void PersonRegistry::setDisplayName(int index, const QString& name) {
    if (index < 0 || index >= count()) return;
    const std::string text = name.toStdString();
    if (people_[static_cast<std::size_t>(index)].displayName == text) return;
    people_[static_cast<std::size_t>(index)].displayName = text;
    emit peopleChanged();
}

}  // namespace corvane::ui
