/*
 * Checks SurvivorsValidator::validate and the fixed text of every ValidationError. Each case
 * starts from the default family(), applies its change and compares the whole list of errors,
 * order included, so the order of the checks matters as much as which checks fire. The case with
 * every check at once gives that order, from the future death down to the unknown parent. The
 * message test pins each error's text through both message() and what().
 */
#include "intestacy/SurvivorsValidator.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "IntestacyTestSupport.hpp"

namespace corvane {
namespace {

using namespace testing;
using E = ValidationError;

// The first two evidence fields come from the arguments; the third is left empty.
DeFactoEvidence evidence(bool together, bool twoYears) {
    return DeFactoEvidence{together, twoYears, std::nullopt};
}

// A de facto spouse entry whose status defaults to ok.
SpouseEntry deFacto(int n, std::optional<DeFactoEvidence> e, TakerStatus status = ok) {
    return SpouseEntry{pid(n), SpouseKind::deFacto, std::move(e), status};
}

struct ValidationCase {
    const char* name;
    // Changes a fresh default family into the case's input.
    std::function<void(Survivors&)> change;
    std::vector<ValidationError> expected;
};

TEST(SurvivorsValidator, ReportsEveryProblemInItsFixedOrder) {
    const Instant now = at("2025-06-30T00:00:00Z");
    const ValidationCase cases[] = {
        {"a valid input", [](Survivors& s) { s.spouses = {spouse(1)}; }, {}},
        {"an empty family is valid", [](Survivors&) {}, {}},
        {"no estate and a death tomorrow",
         [](Survivors& s) {
             // A zero estate counts as not provided, as a negative one does in the next case.
             s.netIntestateEstate = money("0.00");
             // One day after 'now'.
             s.deathDate = at("2025-07-01T00:00:00Z");
         },
         {E::deathDateInFuture(), E::netIntestateEstateNotProvided()}},
        {"a negative estate",
         [](Survivors& s) { s.netIntestateEstate = money("-1"); },
         {E::netIntestateEstateNotProvided()}},
        {"a death at this very instant passes", [](Survivors& s) { s.deathDate = at("2025-06-30T00:00:00Z"); }, {}},
        {"two qualifying spouses without the s 125(2) confirmation",
         [](Survivors& s) {
             // Two qualifying spouses need multipleSpousePreconditionsMet before they pass.
             s.spouses = {spouse(1), spouse(2)};
         },
         {E::multipleSpouseNoticeOrTimeConditionsNotMet()}},
        {"two qualifying spouses with it",
         [](Survivors& s) {
             s.spouses = {spouse(1), spouse(2)};
             s.multipleSpousePreconditionsMet = true;
         },
         {}},
        {"two spouses of whom one failed the 30-day test",
         [](Survivors& s) {
             // A spouse who failed the 30-day test does not count, so only one spouse qualifies
             // and no confirmation is needed.
             s.spouses = {spouse(1), spouse(2, under30Days)};
         },
         {}},
        {"a de facto spouse with no evidence",
         [](Survivors& s) { s.spouses = {deFacto(1, std::nullopt)}; },
         {E::deFactoSpouseMissingLiveTogetherEvidence()}},
        {"a de facto spouse with both flags clear",
         [](Survivors& s) { s.spouses = {deFacto(1, evidence(false, false))}; },
         {E::deFactoSpouseMissingLiveTogetherEvidence(), E::spouseDoesNotSatisfyS105()}},
        {"lived together for under two years without a child",
         [](Survivors& s) { s.spouses = {deFacto(1, evidence(true, false))}; },
         {E::spouseDoesNotSatisfyS105()}},
        {"a de facto spouse who disclaimed is still checked",
         [](Survivors& s) { s.spouses = {deFacto(1, evidence(false, true), disclaimed)}; },
         {E::deFactoSpouseMissingLiveTogetherEvidence()}},
        {"evidence on a married spouse is not read",
         [](Survivors& s) {
             // Evidence on a married spouse is ignored. For de facto spouses the cases above show
             // the first flag drives the s 21C error, the second the s 105 error, and no evidence
             // at all gives only the s 21C error, even for a spouse who disclaimed.
             s.spouses = {SpouseEntry{pid(1), SpouseKind::married, evidence(false, false), ok}};
         },
         {}},
        {"two alive aunts with cousins",
         [](Survivors& s) {
             // Each living aunt or uncle with cousins gives its own error; livingAunt(3), who has
             // none, adds no error.
             s.auntsUncles = {AuntUncleLine{person(1), true, ok, {cousin(2)}}, livingAunt(3),
                              AuntUncleLine{person(4), true, ok, {cousin(5)}}};
         },
         {E::auntUncleAliveButCousinsPopulated(), E::auntUncleAliveButCousinsPopulated()}},
        {"an offset with no spouse at all",
         [](Survivors& s) {
             // Two offsets with no spouse still give a single error.
             s.interjurisdictionalOffsets = {{"Victoria", money("10"), false}, {"Tasmania", money("5"), true}};
         },
         {E::interjurisdictionalOffsetWithoutSpouse()}},
        {"an offset with one non-qualifying spouse",
         [](Survivors& s) {
             s.interjurisdictionalOffsets = {{"Victoria", money("10"), false}};
             // A disclaiming spouse still counts as a spouse for the offset check.
             s.spouses = {spouse(1, disclaimed)};
         },
         {}},
        {"a negative payment, even renounced, would raise the legacy",
         [](Survivors& s) {
             s.spouses = {spouse(1)};
             // Each negative amount gives its own error, whatever its flag; a zero payment passes.
             s.interjurisdictionalOffsets = {{"Victoria", money("-10"), false},
                                             {"Tasmania", money("0"), false},
                                             {"Queensland", money("-0.01"), true}};
         },
         {E::interjurisdictionalOffsetNegativePayment(), E::interjurisdictionalOffsetNegativePayment()}},
        {"a negative payment with no spouse: both errors",
         [](Survivors& s) {
             // The no-spouse error comes before the negative-payment error.
             s.interjurisdictionalOffsets = {{"Victoria", money("-10"), false}};
         },
         {E::interjurisdictionalOffsetWithoutSpouse(), E::interjurisdictionalOffsetNegativePayment()}},
        {"a grandchild three levels down naming an unknown spouse",
         [](Survivors& s) {
             s.spouses = {spouse(1)};
             // The unknown spouse is found three levels down inside predeceased lines; the top
             // line names spouse 1, who is listed.
             s.issue = {predeceased(2, {predeceased(3, {alive(4, ofSpouse(99))})}, ofSpouse(1))};
         },
         {E::issueLineReferencesUnknownOtherParent()}},
        {"one error per offending line, depth first",
         [](Survivors& s) {
             // Three errors: spouse 99 on the top line and 98 and 97 on its children; the
             // stillborn line and the other-parent child add none.
             s.issue = {predeceased(2, {alive(4, ofSpouse(98)), posthumous(5, ofSpouse(97))}, ofSpouse(99)),
                        IssueLine::stillborn(), alive(6, ofOther())};
         },
         {E::issueLineReferencesUnknownOtherParent(), E::issueLineReferencesUnknownOtherParent(),
          E::issueLineReferencesUnknownOtherParent()}},
        {"the same reference in a sibling line is not checked",
         [](Survivors& s) { s.siblings = {alive(4, ofSpouse(99))}; },
         {}},
        {"a reference to a spouse who does not qualify is known",
         [](Survivors& s) {
             // A spouse who failed the 30-day test is still a known other parent.
             s.spouses = {spouse(1, under30Days)};
             s.issue = {alive(2, ofSpouse(1))};
         },
         {}},
        {"every check at once, in order",
         [](Survivors& s) {
             s.deathDate = at("2026-01-01T00:00:00Z");
             s.netIntestateEstate = money("0");
             // The de facto spouse who fails both evidence checks still counts toward two spouses,
             // so the multi-spouse error fires too.
             s.spouses = {deFacto(1, evidence(false, false)), spouse(2)};
             s.auntsUncles = {AuntUncleLine{person(3), true, ok, {cousin(4)}}};
             // Spouse 6 is not listed.
             s.issue = {alive(5, ofSpouse(6))};
         },
         {E::deathDateInFuture(), E::netIntestateEstateNotProvided(), E::multipleSpouseNoticeOrTimeConditionsNotMet(),
          E::deFactoSpouseMissingLiveTogetherEvidence(), E::spouseDoesNotSatisfyS105(),
          E::auntUncleAliveButCousinsPopulated(), E::issueLineReferencesUnknownOtherParent()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Survivors s = family();
        c.change(s);
        // On failure the actual error list is printed as JSON.
        EXPECT_EQ(SurvivorsValidator{}.validate(s, now), c.expected) << toJSON(SurvivorsValidator{}.validate(s, now));
    }
}

TEST(ValidationErrorMessages, AreTheFixedTextsOfEachCase) {
    const std::pair<ValidationError, const char*> cases[] = {
        {E::netIntestateEstateNotProvided(), "Provide a net intestate estate amount."},
        {E::deathDateInFuture(), "Date of death is in the future."},
        {E::spouseDoesNotSatisfyS105(), "De facto spouse must meet s 105 (2 years or shared child)."},
        {E::deFactoSpouseMissingLiveTogetherEvidence(),
         "De facto spouse must satisfy s 21C 'live together as a couple'."},
        {E::multipleSpouseNoticeOrTimeConditionsNotMet(), "Multi-spouse s 125(2) preconditions not confirmed."},
        {E::adoptedChildMissingAdoptingParent(),
         "Adopted child missing adopting-parent normalisation (ss 109 / 109A)."},
        {E::survivalFactUnknown(pid(1)), "Survival status uncertain \u2014 record commorientes context."},
        {E::issueLineReferencesUnknownOtherParent(), "An issue line references a spouse that isn't listed."},
        {E::auntUncleAliveButCousinsPopulated(),
         "An aunt/uncle is marked alive but has cousins listed; cousins only substitute for predeceased aunts/uncles "
         "(s 131)."},
        {E::auntUncleNotAliveButNoCousinsAndNoOtherTaker(), "A predeceased aunt/uncle has no surviving first cousins."},
        {E::commorientesPairReferencesUnknownPerson(pid(2)), "A commorientes pair references an unknown person."},
        {E::interjurisdictionalOffsetWithoutSpouse(),
         "s 106(3) interjurisdictional offsets only apply when there is a spouse."},
        {E::interjurisdictionalOffsetNegativePayment(),
         "An s 106(3) interjurisdictional offset cannot be a negative payment."},
        {E::multipleErrors({E::deathDateInFuture()}), "Multiple validation errors."},
    };
    // Errors that carry a person id have texts that leave it out, and multipleErrors has one fixed
    // text whatever it wraps.
    for (const auto& [error, text] : cases) {
        EXPECT_EQ(message(error), text) << error.caseName();
        // what() gives the same text, so the error can be caught as a std::exception.
        EXPECT_STREQ(error.what(), text);
    }
    // Thrown and caught like any error.
    try {
        throw E::deathDateInFuture();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Date of death is in the future.");
    }
}

}  // namespace
}  // namespace corvane
