// The person registry of the survivors form and the choice of an identifier for a new line:
// registry people first, in order, each once per editor, then fresh identifiers.
#include <QSignalSpy>
#include <QTest>

#include <vector>

#include "ui/PersonRegistry.hpp"

using corvane::AuntUncleLine;
using corvane::CousinTaker;
using corvane::IssueLine;
using corvane::OtherParentRef;
using corvane::Person;
using corvane::PersonID;
using corvane::TakerStatus;
using corvane::ui::PersonRegistry;
using corvane::ui::registryPickOrFresh;

namespace {

Person person(const char* name) {
    return Person{PersonID::generate(), name, std::nullopt};
}

bool isIn(const PersonID& id, const std::vector<Person>& people) {
    for (const auto& p : people) {
        if (p.id == id) return true;
    }
    return false;
}

}  // namespace

class PersonRegistryTests : public QObject {
    Q_OBJECT

private slots:
    // Each new line takes the next registry person not yet in the editor, then a fresh id.
    void issueLinesTakeRegistryPeopleInOrderThenFreshOnes() {
        const std::vector<Person> registry{person("Ann"), person("Ben")};
        std::vector<IssueLine> lines;
        for (int i = 0; i < 3; ++i) {
            lines.push_back(IssueLine::alive(registryPickOrFresh(registry, lines), OtherParentRef::other()));
        }
        QVERIFY(std::get<IssueLine::Alive>(lines[0].value).id == registry[0].id);
        QVERIFY(std::get<IssueLine::Alive>(lines[1].value).id == registry[1].id);
        const PersonID third = std::get<IssueLine::Alive>(lines[2].value).id;
        QVERIFY(!isIn(third, registry));
        QVERIFY(registryPickOrFresh(registry, lines) != third);  // fresh every time
    }

    // Identifiers in use are found at any depth and under every kind of line that has one.
    void usedIdentifiersAreFoundInEveryKindOfLineAndAtAnyDepth() {
        const std::vector<Person> registry{person("Ann"), person("Ben"), person("Cat"), person("Dan")};
        const std::vector<IssueLine> lines{
            IssueLine::stillborn(),
            IssueLine::posthumous(registry[2].id, OtherParentRef::other()),
            IssueLine::predeceased(
                registry[0].id, OtherParentRef::other(),
                {IssueLine::predeceased(PersonID::generate(), OtherParentRef::other(),
                                        {IssueLine::alive(registry[1].id, OtherParentRef::other())})}),
        };
        QVERIFY(registryPickOrFresh(registry, lines) == registry[3].id);
        QVERIFY(registryPickOrFresh({}, lines) != registry[3].id);
    }

    // In the aunts and uncles editor both the aunts and uncles and their cousins count as used.
    void auntsAndCousinsBothCountAsUsed() {
        const std::vector<Person> registry{person("Ann"), person("Ben"), person("Cat")};
        std::vector<AuntUncleLine> lines{AuntUncleLine{
            registry[0], false, TakerStatus::qualifying, {CousinTaker{registry[1], TakerStatus::qualifying}}}};
        QVERIFY(registryPickOrFresh(registry, lines) == registry[2].id);
        lines.front().firstCousins.push_back(CousinTaker{registry[2], TakerStatus::qualifying});
        QVERIFY(!isIn(registryPickOrFresh(registry, lines), registry));
    }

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
