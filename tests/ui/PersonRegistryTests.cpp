// The person registry of the survivors form: its count line and its edits.
#include <QSignalSpy>
#include <QTest>

#include "ui/PersonRegistry.hpp"

using corvane::PersonID;
using corvane::ui::PersonRegistry;

class PersonRegistryTests : public QObject {
    Q_OBJECT

private slots:
    void theCountLineSaysPersonForOneAndPeopleOtherwise() {
        PersonRegistry registry;
        QSignalSpy changed(&registry, &PersonRegistry::peopleChanged);
        QCOMPARE(registry.countText(), QString("0 registered people"));
        registry.addPerson();
        QCOMPARE(registry.countText(), QString("1 registered person"));
        registry.addPerson();
        QCOMPARE(registry.countText(), QString("2 registered people"));
        QCOMPARE(changed.count(), 2);
    }

    // A new person has a fresh id and no name; names are looked up by id; a removal closes up.
    void editingThePeople() {
        PersonRegistry registry;
        registry.addPerson();
        registry.addPerson();
        QVERIFY(registry.people()[0].id != registry.people()[1].id);
        QCOMPARE(registry.people()[0].displayName, std::string());
        registry.setDisplayName(1, "Ben");
        const PersonID ben = registry.people()[1].id;
        QCOMPARE(registry.nameOf(ben), QString("Ben"));
        QCOMPARE(registry.nameOf(PersonID::generate()), QString());
        registry.removePerson(0);
        QCOMPARE(registry.count(), 1);
        QVERIFY(registry.people()[0].id == ben);
        QCOMPARE(registry.peopleList().front().toMap().value("displayName").toString(), QString("Ben"));
        registry.removePerson(5);  // out of range: nothing happens
        QCOMPARE(registry.count(), 1);
    }

    // A row's name field names the person it stands for: a new entry for someone not yet
    // registered, the same entry afterwards; text that is not an id changes nothing.
    void namingByIdAddsOnceThenRenames() {
        PersonRegistry registry;
        QSignalSpy changed(&registry, &PersonRegistry::peopleChanged);
        const PersonID child = PersonID::generate();
        const QString id = QString::fromStdString(child.raw.toString());
        registry.setNameOfId(id, "Sam");
        registry.setNameOfId(id, "Sam Citizen");
        registry.setNameOfId(id, "Sam Citizen");
        registry.setNameOfId("not an id", "Nobody");
        QCOMPARE(registry.count(), 1);
        QCOMPARE(registry.nameOfId(id), QString("Sam Citizen"));
        QCOMPARE(changed.count(), 2);
    }
};

QTEST_GUILESS_MAIN(PersonRegistryTests)
#include "PersonRegistryTests.moc"
