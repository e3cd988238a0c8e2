/*
 * Keeps an ordered list of people, each an identifier and a display name, and shows it to QML as a
 * list of maps, a count and a count text. Edits come either by identifier (setName, setNameOfId),
 * where an unknown identifier appends a new entry, or by row index (addPerson, removePerson,
 * setDisplayName). Each mutator returns early when nothing would change and emits peopleChanged
 * once when it does, so bindings re-read only after a real edit.
 */
#include "ui/PersonRegistry.hpp"

#include <QVariantMap>

#include <algorithm>

namespace corvane::ui {

PersonRegistry::PersonRegistry(QObject* parent) : QObject(parent) {}

// Builds a fresh list on every read, in the vector's order.
QVariantList PersonRegistry::peopleList() const {
    QVariantList list;
    for (const auto& person : people_) {
        list.append(QVariantMap{{QStringLiteral("id"), QString::fromStdString(person.id.raw.toString())},
                                {QStringLiteral("displayName"), QString::fromStdString(person.displayName)}});
    }
    return list;
}

QString PersonRegistry::countText() const {
    // Only a count of exactly 1 takes the singular; 2 gives "2 registered people".
    return QString::number(count()) + QStringLiteral(" registered ") +
           (count() == 1 ? QStringLiteral("person") : QStringLiteral("people"));
}

QString PersonRegistry::nameOf(const PersonID& id) const {
    // Linear search; if identifiers repeat, the first matching entry's name is returned.
    for (const auto& person : people_) {
        if (person.id == id) return QString::fromStdString(person.displayName);
    }
    return {};
}

QString PersonRegistry::nameOfId(const QString& id) const {
    // Text that does not parse as an identifier gives an empty name, the same answer as for an
    // unknown person.
    const auto person = PersonID::fromString(id.toStdString());
    return person ? nameOf(*person) : QString();
}

void PersonRegistry::setName(const PersonID& id, const std::string& name) {
    const auto entry = std::find_if(people_.begin(), people_.end(), [&](const Person& p) { return p.id == id; });
    // Three outcomes: an unknown id appends an entry, the same name returns without a signal, and
    // any other name renames in place.
    if (entry == people_.end()) {
        people_.push_back(Person{id, name, std::nullopt});
    } else if (entry->displayName == name) {
        return;
    } else {
        entry->displayName = name;
    }
    emit peopleChanged();
}

void PersonRegistry::setNameOfId(const QString& id, const QString& name) {
    const auto person = PersonID::fromString(id.toStdString());
    // Identifier text that does not parse is dropped: no entry is made and nothing is emitted.
    if (person) setName(*person, name.toStdString());
}

void PersonRegistry::setPeople(std::vector<Person> people) {
    // Comparing the whole vectors keeps a reload of identical people from emitting.
    if (people == people_) return;
    people_ = std::move(people);
    emit peopleChanged();
}

void PersonRegistry::addPerson() {
    // Always emits, since an append always changes the list; the new person's name reads as empty.
    people_.push_back(Person{PersonID::generate(), {}, std::nullopt});
    emit peopleChanged();
}

void PersonRegistry::removePerson(int index) {
    // Negative or too-large indices are ignored without a signal.
    if (index < 0 || index >= count()) return;
    people_.erase(people_.begin() + index);
    emit peopleChanged();
}

void PersonRegistry::setDisplayName(int index, const QString& name) {
    if (index < 0 || index >= count()) return;
    const std::string text = name.toStdString();
    // Writing back the name already held emits nothing.
    if (people_[static_cast<std::size_t>(index)].displayName == text) return;
    people_[static_cast<std::size_t>(index)].displayName = text;
    emit peopleChanged();
}

}  // namespace corvane::ui
