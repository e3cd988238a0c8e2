#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <vector>

#include "domain/People.hpp"

namespace corvane::ui {

// The people the user names once and then places in several roles (an issue line, a first
// cousin): reusing one person's identifier is how the input says that one person takes in
// several capacities. The registry belongs to the survivors form, not to the survivors; its
// edits change no result.
class PersonRegistry : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // One entry per person, in order: {"id": UUID text, "displayName": name}.
    Q_PROPERTY(QVariantList people READ peopleList NOTIFY peopleChanged)
    Q_PROPERTY(int count READ count NOTIFY peopleChanged)
    // "1 registered person", "0 registered people".
    Q_PROPERTY(QString countText READ countText NOTIFY peopleChanged)

public:
    explicit PersonRegistry(QObject* parent = nullptr);

    const std::vector<Person>& people() const { return people_; }
    QVariantList peopleList() const;
    int count() const { return static_cast<int>(people_.size()); }
    QString countText() const;

    // The registered name of `id`; empty when the person is not registered or has no name.
    QString nameOf(const PersonID& id) const;

    // The registered name of the person with this identifier (UUID text); empty when unknown.
    Q_INVOKABLE QString nameOfId(const QString& id) const;
    // Names the person `id`: the entry's name changes, or a new entry is made for someone not yet
    // registered (a line, a spouse). How a row's name field names the person it stands for.
    void setName(const PersonID& id, const std::string& name);
    Q_INVOKABLE void setNameOfId(const QString& id, const QString& name);
    // Replaces every entry (a matter opened); emits once.
    void setPeople(std::vector<Person> people);

    // Appends a person with a fresh identifier and no name.
    Q_INVOKABLE void addPerson();
    Q_INVOKABLE void removePerson(int index);
    Q_INVOKABLE void setDisplayName(int index, const QString& name);

signals:
    void peopleChanged();

private:
    std::vector<Person> people_;
};

}  // namespace corvane::ui
