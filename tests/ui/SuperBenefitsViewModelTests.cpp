// The super tool's view model: the start state, the refusal of a direct payment to a person who
// is not a SIS dependant, the amount rule, grouping while typing, the result as the screen shows
// it, and notifications only on real changes.
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "domain/Instant.hpp"
#include "ui/AppSession.hpp"
#include "ui/SuperBenefitsViewModel.hpp"

using corvane::Instant;
using corvane::PaymentRoute;
using corvane::RecipientClassification;
using corvane::ui::SuperBenefitsViewModel;
using corvane::ui::SuperChoice;
using corvane::ui::SuperComponentRow;
using corvane::ui::SuperResultView;

// A breakdown row as a failed comparison prints it.
namespace corvane::ui {
// QTest finds this overload by argument-dependent lookup when a QCOMPARE of two rows fails. It
// prints the six fields joined with " | ", with the taxed flag spelled as a word. The buffer comes
// from QTest::toString, so the test framework frees it as it frees its own.
char* toString(const SuperComponentRow& row) {
    return QTest::toString(QStringList{row.componentLabel, row.gross, row.rateCaption, row.sectionCite, row.tax,
                                       row.isTaxed ? "taxed" : "untaxed"}
                               .join(" | "));
}
}  // namespace corvane::ui

namespace {

const QString otherNonDependantRefusal = QString::fromUtf8(
    "Other non-dependant is not a SIS dependant under SIS Act 1993 s 10. The fund cannot pay this person directly "
    "\u2014 switch the route to \"Fund pays the estate (LPR)\" above and pick this person as the ultimate beneficiary "
    "instead.");

// A clock that moves on by a second at every reading, so that two results worked out from the
// same form are never equal in their time of calculation.
std::unique_ptr<SuperBenefitsViewModel> makeViewModel() {
    // The instant is held in a shared_ptr so that the lambda copied into the view model mutates
    // one value across calls. The first reading is therefore one second after the start instant,
    // the next two seconds after, and so on.
    auto tick = std::make_shared<Instant>(corvane::instantFromUTCDate(2025, 9, 1));
    return std::make_unique<SuperBenefitsViewModel>(corvane::SuperBenefitsCalculator{}, [tick] {
        *tick += std::chrono::seconds(1);
        return *tick;
    });
}

// Types `text` into a field one character at a time, as the screen hands each edit over.
void typeInto(SuperBenefitsViewModel& vm, SuperBenefitsViewModel::Field field, const QString& text) {
    // Each edit passes the field's current text, as grouped after the previous key, plus one
    // character. After "1234" the field reads "1,234", the next key sends "1,2345", and grouping
    // turns that into "12,345".
    for (QChar c : text) vm.editAmount(field, vm.text(field) + c);
}

// QList::value returns a default-constructed row for an index past the end. A missing component
// therefore compares as an empty row instead of failing out of range.
SuperComponentRow row(const SuperBenefitsViewModel& vm, int index) {
    return vm.resultPresentation().components.value(index);
}

}  // namespace

class SuperBenefitsViewModelTests : public QObject {
    Q_OBJECT

private slots:
    void startsEmptyWithNothingToShow() {
        auto vm = makeViewModel();
        QCOMPARE(vm->taxFreeText(), QString());
        QCOMPARE(vm->taxedElementText(), QString());
        QCOMPARE(vm->untaxedElementText(), QString());
        // The form opens on a direct payment to a spouse, which is a SIS dependant, so no refusal
        // is pending at the start.
        QCOMPARE(vm->route(), PaymentRoute::directToBeneficiary);
        QCOMPARE(vm->recipient(), RecipientClassification::spouse);
        QCOMPARE(vm->recipientCaption(), "RECIPIENT");
        QVERIFY(vm->recipientExplanation().startsWith(QString::fromUtf8("Spouse \u2014 SIS dependant (s 10 SIS Act)")));

        // Empty fields are three zeros, and zero benefit gives no result (and no message).
        QSignalSpy results(vm.get(), &SuperBenefitsViewModel::resultChanged);
        QSignalSpy messages(vm.get(), &SuperBenefitsViewModel::outOfScopeMessageChanged);
        // All three fields are empty and count as zero. A zero total gives no result, and because
        // the state matches the start, neither resultChanged nor outOfScopeMessageChanged may
        // fire.
        vm->recompute();
        QVERIFY(!vm->hasResult());
        QVERIFY(!vm->isOutOfScope());
        // Without a result the presentation is the default-constructed view, so every text in it
        // is empty.
        QCOMPARE(vm->resultPresentation(), SuperResultView());
        QCOMPARE(results.count(), 0);
        QCOMPARE(messages.count(), 0);

        // Both "0.00" and "0,000" are accepted amounts equal to zero, so the benefit stays zero
        // and still gives no result.
        vm->editAmount(SuperBenefitsViewModel::Taxed, "0.00");
        vm->editAmount(SuperBenefitsViewModel::Untaxed, "0,000");
        QVERIFY(!vm->hasResult());
    }

    void directPaymentToANonDependantIsRefusedWhateverTheAmounts_data() {
        QTest::addColumn<QString>("taxFree");
        QTest::addColumn<QString>("taxed");
        // The refusal must not depend on the amounts. The rows cover an empty form, a real
        // benefit, and fields that are not amounts at all.
        QTest::newRow("nothing typed") << ""
                                       << "";
        QTest::newRow("a real benefit") << "10000"
                                        << "100000";
        QTest::newRow("a malformed amount") << "12a"
                                            << "-5";
    }
    void directPaymentToANonDependantIsRefusedWhateverTheAmounts() {
        QFETCH(QString, taxFree);
        QFETCH(QString, taxed);
        auto vm = makeViewModel();
        vm->editAmount(SuperBenefitsViewModel::TaxFree, taxFree);
        vm->editAmount(SuperBenefitsViewModel::Taxed, taxed);
        // Recipients are chosen by the string name of the enum case, as the picker hands it over.
        vm->selectRecipient("otherNonDependant");
        QVERIFY(!vm->hasResult());
        QCOMPARE(vm->outOfScopeMessage(), otherNonDependantRefusal);
    }

    void everySISDependantMayBePaidDirectly() {
        auto vm = makeViewModel();
        vm->editAmount(SuperBenefitsViewModel::Taxed, "1000");
        // One view model is reused across the four dependant kinds, so each selection must
        // recompute on its own. QVERIFY2 names the failing recipient.
        for (const char* recipient :
             {"spouse", "childUnder18", "otherDeathBenefitsDependant", "adultIndependentChild"}) {
            vm->selectRecipient(recipient);
            QVERIFY2(vm->hasResult(), recipient);
            QVERIFY2(!vm->isOutOfScope(), recipient);
            QCOMPARE(vm->resultPresentation().sisVerdict, "Fund may pay");
        }
    }

    void switchingTheRefusedCaseToTheEstateShowsAResultWithOnlyTheTaxPill() {
        auto vm = makeViewModel();
        vm->editAmount(SuperBenefitsViewModel::TaxFree, "10000");
        vm->editAmount(SuperBenefitsViewModel::Taxed, "100000");
        vm->editAmount(SuperBenefitsViewModel::Untaxed, "50000");
        vm->selectRecipient("otherNonDependant");
        QVERIFY(vm->isOutOfScope());

        // The spy counts routeChanged, which carries the caption change from "RECIPIENT" to
        // "ULTIMATE BENEFICIARY". Exactly one emission is expected per route switch.
        QSignalSpy captions(vm.get(), &SuperBenefitsViewModel::routeChanged);
        vm->selectRoute("viaEstate");
        QCOMPARE(captions.count(), 1);
        QVERIFY(!vm->isOutOfScope());
        QCOMPARE(vm->outOfScopeMessage(), QString());
        QVERIFY(vm->hasResult());
        QCOMPARE(vm->recipientCaption(), "ULTIMATE BENEFICIARY");
        QVERIFY(vm->routeDescription().startsWith("The trustee pays the deceased's legal personal representative"));

        const SuperResultView result = vm->resultPresentation();
        QCOMPARE(result.recipientCaption, "ULTIMATE BENEFICIARY");
        QCOMPARE(result.recipientLabel, "Other non-dependant");
        QCOMPARE(result.routeShortLabel, "Via estate (s 302-10)");
        QCOMPARE(result.viaEstate, true);
        QCOMPARE(result.showsSISStatus, false);
        QCOMPARE(result.taxVerdict, "Concessional rates apply");
        // No Medicare levy when the estate is paid: the bare caps.
        QCOMPARE(row(*vm, 1).rateCaption, "Tax @ 15%");
        QCOMPARE(row(*vm, 2).rateCaption, "Tax @ 30%");
        QCOMPARE(result.totalTax, "$30,000.00");
        QCOMPARE(result.netToBeneficiary, "$130,000.00");
        QVERIFY(result.explanation.contains("The ultimate beneficiary (Other non-dependant) is NOT"));

        // And back: the refusal returns and the result goes.
        vm->selectRoute("directToBeneficiary");
        QVERIFY(!vm->hasResult());
        QCOMPARE(vm->outOfScopeMessage(), otherNonDependantRefusal);
    }

    void typingGroupsTheFieldBeforeTheOneRecomputeOfEachKey() {
        auto vm = makeViewModel();
        // What the field held at each recompute.
        QStringList recomputedOn;
        // vm is passed as the context object, so the connection ends with the view model. The
        // lambda records the field text at each recompute, which shows that grouping is done
        // before the figures are worked.
        connect(vm.get(), &SuperBenefitsViewModel::recomputed, vm.get(),
                [&] { recomputedOn << vm->taxedElementText(); });

        typeInto(*vm, SuperBenefitsViewModel::Taxed, "1234567");
        QCOMPARE(vm->taxedElementText(), "1,234,567");
        QCOMPARE(recomputedOn, (QStringList{"1", "12", "123", "1,234", "12,345", "123,456", "1,234,567"}));
        QCOMPARE(vm->resultPresentation().totalBenefit, "$1,234,567.00");

        recomputedOn.clear();
        // A fractional part is kept as typed: "1234.5" groups to "1,234.5" and is not padded to
        // cents.
        vm->editAmount(SuperBenefitsViewModel::Taxed, "1234.5");
        QCOMPARE(vm->taxedElementText(), "1,234.5");
        QCOMPARE(recomputedOn, QStringList{"1,234.5"});

        // A letter: left as typed, the result goes, and no message is shown.
        QVERIFY(vm->hasResult());
        // Text that is not an amount is left ungrouped and clears the result. It is not a refusal,
        // so isOutOfScope stays false.
        vm->editAmount(SuperBenefitsViewModel::Taxed, "12a4");
        QCOMPARE(vm->taxedElementText(), "12a4");
        QVERIFY(!vm->hasResult());
        QVERIFY(!vm->isOutOfScope());

        // The other fields group the same way.
        vm->editAmount(SuperBenefitsViewModel::TaxFree, "0012000");
        QCOMPARE(vm->taxFreeText(), "12,000");
        vm->editAmount(SuperBenefitsViewModel::Untaxed, "9999.99");
        QCOMPARE(vm->untaxedElementText(), "9,999.99");
    }

    void amountRule_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("benefit");  // the total benefit with 1 in the other field; empty: no result
        // The Tax-free field holds 1, so each expected total is the typed amount plus one dollar.
        // For example, 1,234.56 + 1 = $1,235.56, and 0.125 + 1 = 1.125 shows as $1.13.
        QTest::newRow("grouped with cents") << "1,234.56"
                                            << "$1,235.56";
        QTest::newRow("blank is zero") << " \t"
                                       << "$1.00";
        QTest::newRow("spaces around") << " 25 "
                                       << "$26.00";
        QTest::newRow("more than two decimals") << "0.125"
                                                << "$1.13";
        // Rows with an empty benefit are texts the amount rule rejects. They give no result and
        // show the field error.
        QTest::newRow("minus sign") << "-5"
                                    << "";
        QTest::newRow("leading dollar sign") << " $ 5"
                                             << "$6.00";
        QTest::newRow("dollar sign after") << "5$"
                                           << "";
        QTest::newRow("letters") << "12a"
                                 << "";
        QTest::newRow("two points among groups") << "1,234.5.6"
                                                 << "";
        // 41 significant digits: rounded to what an amount holds, this would be 1,000.
        QTest::newRow("more digits than an amount holds") << "1000." + QString(36, u'0') + "1"
                                                          << "";
        QTest::newRow("plus sign") << "+5"
                                   << "";
        QTest::newRow("trailing point") << "5."
                                        << "";
        QTest::newRow("leading point") << ".5"
                                       << "";
        QTest::newRow("two points") << "1.2.3"
                                    << "";
        QTest::newRow("space inside") << "1 000"
                                      << "";
        QTest::newRow("exponent") << "1e3"
                                  << "";
    }
    void amountRule() {
        QFETCH(QString, text);
        QFETCH(QString, benefit);
        auto vm = makeViewModel();
        // A tax-free dollar keeps the total above zero. Without it, an accepted zero such as the
        // blank row would give no result and look like a rejection.
        vm->editAmount(SuperBenefitsViewModel::TaxFree, "1");
        vm->editAmount(SuperBenefitsViewModel::Untaxed, text);
        QCOMPARE(vm->hasResult(), !benefit.isEmpty());
        // When there is no result the presentation is the default one, so its totalBenefit is the
        // empty string the data gives for rejected rows.
        QCOMPARE(vm->resultPresentation().totalBenefit, benefit);
        QVERIFY(!vm->isOutOfScope());
        // Text that is not an amount says so under its own field, and only there.
        QCOMPARE(vm->untaxedElementError(),
                 benefit.isEmpty() ? QString("Enter a valid dollar amount (e.g. 1234567.89)") : QString());
        QCOMPARE(vm->taxFreeError(), QString());
        QCOMPARE(vm->taxedElementError(), QString());
    }

    void aTypoIsShownUnderItsFieldUntilItIsMended() {
        auto vm = makeViewModel();
        QSignalSpy errors(vm.get(), &SuperBenefitsViewModel::amountErrorsChanged);
        // Typing "12a" sends "1", "12", then "12a". Only the third is not an amount, so
        // amountErrorsChanged fires once.
        typeInto(*vm, SuperBenefitsViewModel::Taxed, "12a");
        QCOMPARE(vm->taxedElementError(), "Enter a valid dollar amount (e.g. 1234567.89)");
        QCOMPARE(errors.count(), 1);  // from "12a" on; "1" and "12" were amounts
        vm->editAmount(SuperBenefitsViewModel::TaxFree, "5");
        QCOMPARE(errors.count(), 1);  // another field's edit leaves the message as it is
        // The refusal does not hide the typo, nor the typo the refusal.
        vm->selectRecipient("otherNonDependant");
        QVERIFY(vm->isOutOfScope());
        QCOMPARE(vm->taxedElementError(), "Enter a valid dollar amount (e.g. 1234567.89)");
        // The estate route lifts the refusal, but the typo alone still withholds the result.
        vm->selectRoute("viaEstate");
        QVERIFY(!vm->hasResult());
        // Mending the field clears the error, which is the second emission. Emptying it afterwards
        // leaves it clear and emits nothing more, so the count stays at 2.
        vm->editAmount(SuperBenefitsViewModel::Taxed, "12");
        QCOMPARE(vm->taxedElementError(), QString());
        QVERIFY(vm->hasResult());
        vm->editAmount(SuperBenefitsViewModel::Taxed, "");  // an emptied field is no typo
        QCOMPARE(vm->taxedElementError(), QString());
        QCOMPARE(errors.count(), 2);
    }

    void taxedElementToAnAdultIndependentChildIsTaxedAtSeventeenPerCent() {
        auto vm = makeViewModel();
        vm->selectRecipient("adultIndependentChild");
        // The recipient is chosen before typing, so each keystroke recomputes for an adult
        // independent child.
        typeInto(*vm, SuperBenefitsViewModel::Taxed, "100000");
        QCOMPARE(vm->taxedElementText(), "100,000");

        const SuperResultView result = vm->resultPresentation();
        QCOMPARE(result.recipientCaption, "RECIPIENT");
        QCOMPARE(result.recipientLabel, "Adult independent child");
        QCOMPARE(result.routeShortLabel, "Direct payment");
        QCOMPARE(result.showsSISStatus, true);
        QCOMPARE(result.sisVerdict, "Fund may pay");
        // An adult independent child is a SIS dependant but not a tax dependant, which is why the
        // taxed element bears tax on a direct payment.
        QCOMPARE(result.isTaxDependant, false);

        // Components come in a fixed order: tax-free at 0, taxed element at 1, untaxed element at
        // 2. Here 100,000 at 17% gives 17,000, leaving 83,000 net.
        QCOMPARE(row(*vm, 1), (SuperComponentRow{"Taxable component (taxed element)", "$100,000.00", "Tax @ 17%",
                                                 "s 302-145", "$17,000.00", true}));
        QCOMPARE(row(*vm, 0),
                 (SuperComponentRow{"Tax-free component", "$0.00", "Tax-free", "s 307-210", "$0.00", false}));

        QCOMPARE(result.totalTax, "$17,000.00");
        QCOMPARE(result.isTaxed, true);
        QCOMPARE(result.netToBeneficiary, "$83,000.00");
        QVERIFY(result.explanation.startsWith("Adult independent child IS a SIS dependant"));
    }

    void dependantsPayNoTaxOnEitherRoute() {
        auto vm = makeViewModel();
        // The default recipient is a spouse. The loop checks that the untaxed element passes in
        // full on each route, with the 50,000 net equal to the gross.
        vm->editAmount(SuperBenefitsViewModel::Untaxed, "50000");
        for (const char* route : {"directToBeneficiary", "viaEstate"}) {
            vm->selectRoute(route);
            const SuperResultView result = vm->resultPresentation();
            QCOMPARE(result.taxVerdict, "Tax-free");
            QCOMPARE(result.isTaxed, false);
            QCOMPARE(row(*vm, 2).rateCaption, "Tax-free");
            QCOMPARE(row(*vm, 2).sectionCite, "s 302-60");
            QCOMPARE(result.netToBeneficiary, "$50,000.00");
        }
    }

    void ratesThatAreNotWholeKeepUpToTwoDecimals() {
        corvane::SuperTaxResult result;
        // present is static and works on a hand-built result, so only the rates matter here.
        // Decimal::of(125, -1) is 12.5, (17, 0) is 17, and (33333, -3) is 33.333, shown to two
        // places as 33.33.
        result.componentTaxes = {{"a", {}, corvane::Decimal::of(125, -1), {}, {}, "s 302-145"},
                                 {"b", {}, corvane::Decimal::of(17, 0), {}, {}, "s 302-145"},
                                 {"c", {}, corvane::Decimal::of(33333, -3), {}, {}, "s 302-150"}};
        const QList<SuperComponentRow> rows = SuperBenefitsViewModel::present(result).components;
        QCOMPARE(rows.value(0).rateCaption, "Tax @ 12.5%");
        QCOMPARE(rows.value(1).rateCaption, "Tax @ 17%");
        QCOMPARE(rows.value(2).rateCaption, "Tax @ 33.33%");
    }

    void notifiesOnlyOnARealChange() {
        auto vm = makeViewModel();
        QSignalSpy results(vm.get(), &SuperBenefitsViewModel::resultChanged);
        QSignalSpy messages(vm.get(), &SuperBenefitsViewModel::outOfScopeMessageChanged);
        QSignalSpy routes(vm.get(), &SuperBenefitsViewModel::routeChanged);
        QSignalSpy recipients(vm.get(), &SuperBenefitsViewModel::recipientChanged);
        QSignalSpy texts(vm.get(), &SuperBenefitsViewModel::taxedElementTextChanged);

        vm->editAmount(SuperBenefitsViewModel::Taxed, "5000");
        QCOMPARE(results.count(), 1);
        // One edit sets the text twice: first as typed, "5000", then grouped, "5,000".
        QCOMPARE(texts.count(), 2);  // as typed, then grouped

        // The same form again (later, by the clock): same figures, nothing to redraw.
        vm->recompute();
        // Re-sending the grouped text, re-selecting the current route and recipient, and naming an
        // unknown route must each emit nothing.
        vm->editAmount(SuperBenefitsViewModel::Taxed, "5,000");  // grouping gives the same text back
        vm->selectRoute("directToBeneficiary");
        vm->selectRecipient("spouse");
        vm->selectRoute("nonsense");  // not a route: ignored
        QCOMPARE(results.count(), 1);
        QCOMPARE(texts.count(), 2);
        QCOMPARE(routes.count(), 0);
        QCOMPARE(recipients.count(), 0);
        QCOMPARE(messages.count(), 0);

        // A different recipient with the same (tax-free) figures is still a different result.
        vm->selectRecipient("childUnder18");
        QCOMPARE(recipients.count(), 1);
        QCOMPARE(results.count(), 2);

        // The refusal is set once and cleared once.
        vm->selectRecipient("otherNonDependant");
        vm->recompute();
        QCOMPARE(messages.count(), 1);
        QCOMPARE(results.count(), 3);
        // The estate route clears the message and brings a result back, one signal each. The
        // recompute after it again emits nothing.
        vm->selectRoute("viaEstate");
        vm->recompute();
        QCOMPARE(messages.count(), 2);
        QCOMPARE(results.count(), 4);
    }

    void settersStoreWithoutRecomputing() {
        auto vm = makeViewModel();
        QSignalSpy recomputes(vm.get(), &SuperBenefitsViewModel::recomputed);
        // Setters store raw values and do not recompute. The view model stays without a result
        // until recompute is called.
        vm->setTaxedElementText("1234");
        vm->setRecipient(RecipientClassification::otherNonDependant);
        vm->setRouteName("viaEstate");
        vm->setMatterReference("Estate of J. Citizen");
        QCOMPARE(recomputes.count(), 0);
        // The setter keeps "1234" ungrouped. Only editAmount, the screen's edit path, applies
        // grouping.
        QCOMPARE(vm->taxedElementText(), "1234");  // grouping is the screen's edit, not the setter's
        QVERIFY(!vm->hasResult());

        vm->recompute();
        QVERIFY(vm->hasResult());
        QCOMPARE(vm->matterReference(), "Estate of J. Citizen");
    }

    void pickersOfferEveryCaseInOrder() {
        // The pickers are static lists, and their order is the order shown. The route picker puts
        // the direct route at 0 and the estate at 1.
        const QList<SuperChoice> routes = SuperBenefitsViewModel::routeChoices();
        QCOMPARE(routes.size(), 2);
        QCOMPARE(routes[0].value, "directToBeneficiary");
        QCOMPARE(routes[0].label, "Fund pays beneficiary directly");
        QCOMPARE(routes[1].label, "Fund pays the estate (LPR)");
        const QList<SuperChoice> recipients = SuperBenefitsViewModel::recipientChoices();
        // The recipient list holds five kinds: the four SIS dependants and, last,
        // otherNonDependant.
        QCOMPARE(recipients.size(), 5);
        QCOMPARE(recipients[0].label, "Surviving spouse");
        QCOMPARE(recipients[4].value, "otherNonDependant");
    }

    // The window's view model runs on the session's clock (the app's --now), as the other tools do.
    void theSessionsViewModelRunsOnTheSessionClock() {
        corvane::ui::AppSession session;
        // A fixed "now" replaces the running clock for every view model the session creates.
        session.setFixedNow("2024-02-29T13:00:00Z");
        // The argument is nullptr. The returned pointer goes into a unique_ptr so the test deletes
        // the view model itself.
        const std::unique_ptr<SuperBenefitsViewModel> vm(session.createSuperBenefitsViewModel(nullptr));
        vm->editAmount(SuperBenefitsViewModel::Taxed, "5000");
        QVERIFY(vm->result().has_value());
        // The calculation time equals the fixed instant exactly, with no tick as in makeViewModel,
        // which shows the session clock was used.
        QCOMPARE(corvane::formatISO8601(vm->result()->calculatedAt), std::string("2024-02-29T13:00:00Z"));
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(SuperBenefitsViewModelTests)
#include "SuperBenefitsViewModelTests.moc"
