#include "ui/PersonRegistry.hpp"

#include <QVariantMap>

#include <algorithm>

namespace corvane::ui {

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
