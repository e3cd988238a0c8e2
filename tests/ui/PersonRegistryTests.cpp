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
};

QTEST_GUILESS_MAIN(PersonRegistryTests)
#include "PersonRegistryTests.moc"
