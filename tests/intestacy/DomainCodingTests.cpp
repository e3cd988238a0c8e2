// JSON forms of the intestacy vocabulary, the result and the validation errors.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "IntestacyTestSupport.hpp"
#include "domain/Distribution.hpp"
#include "domain/People.hpp"
#include "domain/Survivors.hpp"
#include "domain/json/Json.hpp"
#include "intestacy/DistributionResult.hpp"
#include "intestacy/ValidationError.hpp"

namespace corvane {
namespace {

using namespace testing;

// Encodes the value to JSON text and decodes that text back as the same type, so a test that
// compares the result with the input shows that nothing is lost on the way out and back.
template <class T>
T roundTrip(const T& value) {
    return json::decode<T>(json::encode(value));
}

// A family that uses every field and case of the input.
Survivors everyField() {
    // Starts from the shared family helper with an estate that has cents, then sets every optional
    // field, so both the present and the absent forms of each field are written.
    Survivors s = family("1234567.89");
    // Sets all three members of the personal effects, including an amount with fifty cents.
    s.personalEffects = {true, money("25000.50"), std::string("Car and furniture")};
    // Two offsets with different flags, one of them the smallest amount money can hold, so the
    // round trip must keep the cents exactly.
    s.interjurisdictionalOffsets = {{"Victoria", money("1000"), false}, {"Tasmania", money("0.01"), true}};
    // One spouse carries a de facto evidence record and qualifies, and the other has no evidence
    // and lived under 30 days, so both the filled and the empty evidence forms are encoded.
    s.spouses = {SpouseEntry{pid(1), SpouseKind::deFacto, DeFactoEvidence{true, false, std::string("Since 2019")}, ok},
                 SpouseEntry{pid(2), SpouseKind::interstateRegistered, std::nullopt, under30Days}};
    // The second line nests three predeceased generations down to the living person 7, beside a
    // stillborn line and a posthumous child; the bad-status case below relies on that position,
    // issue[1] and then three levels of descendants[0].
    s.issue = {alive(3, ofSpouse(1)),
               predeceased(4, {predeceased(5, {predeceased(6, {alive(7), IssueLine::stillborn()})}), posthumous(8)},
                           OtherParentRef::other()),
               IssueLine::stillborn()};
    // One parent is recorded with notes and a disclaimed status, and the other slot is empty.
    s.parents = {ParentSurvival{Person{pid(9), "Mum", std::string("Lives in Orange")}, disclaimed}, std::nullopt};
    s.siblings = {alive(10, ofOther())};
    // Two of the four grandparent slots are filled, so the encoding must keep empty slots apart
    // from filled ones.
    s.grandparents = {std::nullopt, parentSurvival(11), std::nullopt, parentSurvival(12)};
    // A living aunt, and a predeceased aunt represented by two cousins, one of whom disclaimed.
    s.auntsUncles = {livingAunt(13), predeceasedAunt(14, {cousin(15), cousin(16, disclaimed)})};
    s.indigenousDistribution = IndigenousDistributionStatus::applicationOrNoticePending;
    // Person 99 appears nowhere else in the family; decoding does not check references, and the
    // round trip still accepts it. The second pair has no note.
    s.commorientes = {{pid(7), pid(99)},
                      {{pid(7), pid(8), std::string("Same accident")}, {pid(1), pid(2), std::nullopt}}};
    // Must stay true: the flag-given-as-a-list case below searches for exactly this key with the
    // value true.
    s.multipleSpousePreconditionsMet = true;
    return s;
}

// A distribution with every field set; its calculation time carries milliseconds, so the round
// trip also checks that sub-second precision survives.
Distribution aDistribution() {
    return Distribution{
        money("100"),
        at("2023-03-15T00:00:00Z"),
        {Entitlement{person(1),
                     "Issue + Issue",
                     {{"Per stirpes share", money("50"), "s 127"}, {"Per stirpes share", money("50"), "s 127"}},
                     money("100")}},
        {DistributionCitation{
            "s 136", std::string("https://legislation.nsw.gov.au/view/html/inforce/current/act-2006-080#sec.136"),
            std::string("Bona vacantia")}},
        {DistributionNote::s138MinorsVestImmediately(), DistributionNote::s140NoHotchpot(),
         DistributionNote::s106_3InterjurisdictionalOffsetApplied("Victoria", money("1000"))},
        at("2025-06-30T09:15:00.123Z"),
        ScheduleRefs{"2024-Q4", dec("138.8"), "Dec 2005 (=83.8, ABS series rebased to 2011-12=100)", at("2025-01-29"),
                     std::string("converted"), std::nullopt, dec("4.35"), at("2023-11-07"), 2024, dec("6.35")}};
}

// The identifier is written as an object under "raw" in lower case, and decoding accepts either
// case and gives an equal identifier.
TEST(PersonIDCoding, IsAnObjectWithTheLowerCaseUUID) {
    const PersonID id = PersonID::fromString("6BA7B810-9DAD-41D1-80B4-00C04FD430C8").value();
    EXPECT_EQ(json::encode(id), R"({"raw":"6ba7b810-9dad-41d1-80b4-00c04fd430c8"})");
    EXPECT_EQ(json::decode<PersonID>(R"({"raw":"6ba7b810-9dad-41d1-80b4-00c04fd430c8"})"), id);
    EXPECT_EQ(json::decode<PersonID>(R"({"raw":"6BA7B810-9DAD-41D1-80B4-00C04FD430C8"})"), id);
}

// Rejects, in order: empty text, one hex digit too few, one too many, no hyphens, a non-hex digit,
// a wrong separator, and braces.
TEST(PersonIDCoding, RefusesWhatIsNotAUUID) {
    for (const char* text : {"", "6ba7b810-9dad-41d1-80b4-00c04fd430c", "6ba7b810-9dad-41d1-80b4-00c04fd430c8a",
                             "6ba7b8109dad41d180b400c04fd430c8", "6ba7b810-9dad-41d1-80b4-00c04fd430cg",
                             "6ba7b810+9dad-41d1-80b4-00c04fd430c8", "{6ba7b810-9dad-41d1-80b4-00c04fd430c}"}) {
        EXPECT_FALSE(UUID::parse(text).has_value()) << text;
    }
    // FAIL leaves the test at once, so the catch block runs only if the decode throws.
    try {
        json::decode<PersonID>(R"({"raw":"not-a-uuid"})");
        FAIL();
    } catch (const json::DecodingError& e) {
        // The path names the "raw" key inside the object, not the object itself.
        EXPECT_EQ(e.codingPath(), "raw");
        EXPECT_EQ(e.description(), "Attempted to decode UUID from invalid UUID string.");
    }
    // A bare string is refused, because only the object form is read.
    EXPECT_THROW(json::decode<PersonID>(R"("6ba7b810-9dad-41d1-80b4-00c04fd430c8")"), json::DecodingError);
}

// A thousand identifiers are enough to catch a generator that repeats or fixes its random bits.
TEST(PersonIDGeneration, GivesFreshVersion4Identifiers) {
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const PersonID id = PersonID::generate();
        const std::string text = id.raw.toString();
        // Index 14 is the first digit of the third group, and index 19 is the first digit of the
        // fourth.
        EXPECT_EQ(text[14], '4') << text;                                          // version 4
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;  // RFC 4122 variant
        EXPECT_TRUE(seen.insert(text).second) << "repeated " << text;
        EXPECT_EQ(roundTrip(id), id);
    }
}

// Re-encoding the decoded value must give the same text, so the encoding is deterministic and can
// be compared as bytes.
TEST(DomainCoding, EveryRecordReadsBackEqualAndWritesTheSameText) {
    const Survivors s = everyField();
    const std::string text = json::encode(s);
    const Survivors back = json::decode<Survivors>(text);
    EXPECT_EQ(back, s);
    // Equal values must hash equally, or they could not be used as keys after a round trip.
    EXPECT_EQ(hashOf(back), hashOf(s));
    EXPECT_EQ(json::encode(back), text);

    const Distribution d = aDistribution();
    EXPECT_EQ(roundTrip(d), d);
    // Covers each result case, with a paused result both with and without its provisional
    // distribution.
    for (const DistributionResult& r :
         {DistributionResult::computed(d),
          DistributionResult::paused(PauseReason::s133_4IndigenousApplicationPending, d),
          DistributionResult::paused(PauseReason::s133_4IndigenousApplicationPending, std::nullopt),
          DistributionResult::refused(RefusalReason::multipleSpouseCourtOrderUnderS126)}) {
        EXPECT_EQ(roundTrip(r), r) << json::encode(r);
    }
    // An error list nested inside another error list must keep its structure, not be flattened.
    const ValidationError nested = ValidationError::multipleErrors(
        {ValidationError::survivalFactUnknown(pid(1)), ValidationError::commorientesPairReferencesUnknownPerson(pid(2)),
         ValidationError::multipleErrors({ValidationError::deathDateInFuture()})});
    EXPECT_EQ(roundTrip(nested), nested);
}

// Each pair puts the text actually written beside the form expected. Empty payloads are written as
// {}, unlabelled payloads go under "_0", and absent optional fields are left out altogether.
TEST(DomainCoding, WritesTheDocumentedForms) {
    const std::pair<std::string, std::string> cases[] = {
        {json::encode(IssueLine::stillborn()), R"({"stillborn":{}})"},
        {json::encode(OtherParentRef::other()), R"({"other":{}})"},
        {json::encode(OtherParentRef::other("Jo")), R"({"other":{"label":"Jo"}})"},
        {json::encode(OtherParentRef::survivingSpouse(pid(1))),
         R"({"survivingSpouse":{"_0":{"raw":"00000000-0000-4000-8000-000000000001"}}})"},
        {json::encode(alive(2, ofOther(), under30Days)),
         R"({"alive":{"id":{"raw":"00000000-0000-4000-8000-000000000002"},"otherParent":{"other":{"label":"Earlier partner"}},"status":{"survivedThirtyDays":false,"disclaimed":false}}})"},
        {json::encode(Person{pid(3), "Al", std::nullopt}),
         R"({"id":{"raw":"00000000-0000-4000-8000-000000000003"},"displayName":"Al"})"},
        {json::encode(SpouseKind::interstateRegistered), R"("interstateRegistered")"},
        {json::encode(IndigenousDistributionStatus::orderInForce), R"("orderInForce")"},
        {json::encode(DistributionNote::s140NoHotchpot()), R"({"s140NoHotchpot":{}})"},
        {json::encode(DistributionNote::s106_3InterjurisdictionalOffsetApplied("WA", money("12.50"))),
         R"({"s106_3InterjurisdictionalOffsetApplied":{"jurisdiction":"WA","amount":"12.5"}})"},
        {json::encode(DistributionCitation{"s 136", std::nullopt, std::nullopt}), R"({"sectionLabel":"s 136"})"},
        {json::encode(DistributionResult::refused(RefusalReason::statutoryLegacyDataUnavailable)),
         R"({"refused":{"reason":{"statutoryLegacyDataUnavailable":{}}}})"},
        {json::encode(DistributionResult::paused(PauseReason::s133_4IndigenousApplicationPending, std::nullopt)),
         R"({"paused":{"reason":{"s133_4IndigenousApplicationPending":{}}}})"},
        {json::encode(ValidationError::survivalFactUnknown(pid(4))),
         R"({"survivalFactUnknown":{"_0":{"raw":"00000000-0000-4000-8000-000000000004"}}})"},
        {json::encode(ValidationError::deathDateInFuture()), R"({"deathDateInFuture":{}})"},
        {json::encode(ScheduleRefs{"2024-Q4", dec("138.80"), "b", at("2025-01-29"), std::nullopt, std::nullopt,
                                   dec("4.35"), at("2023-11-07"), 2024, dec("6.350")}),
         R"({"cpiQuarter":"2024-Q4","cpiIndexValue":138.8,"cpiBaseQuarter":"b","cpiPublicationDate":"2025-01-29T00:00:00Z","rbaCashRatePct":4.35,"rbaPublicationDate":"2023-11-07T00:00:00Z","interestBeginYear":2024,"interestRatePct":6.35})"},
    };
    // Money is written as a string without trailing zeros ("12.50" becomes "12.5"), decimals are
    // written as JSON numbers, and a date is written as a full UTC date-time.
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);

    // The computed case wraps its distribution under "_0"; keys follow declaration order.
    const std::string computed = json::encode(DistributionResult::computed(aDistribution()));
    // A search from position 0 that finds the text at 0 is a prefix check, so only the opening
    // keys and their order are fixed.
    EXPECT_EQ(computed.rfind(R"({"computed":{"_0":{"netIntestateEstate":"100","deathDate":)", 0), 0u) << computed;
}

// An optional field may be absent or null, and keys the type does not know, such as "x", are
// skipped.
TEST(DomainCoding, ReadsOptionalFieldsAbsentOrNullAndIgnoresUnknownKeys) {
    EXPECT_EQ(json::decode<Person>(
                  R"({"id":{"raw":"00000000-0000-4000-8000-000000000003"},"displayName":"Al","notes":null,"x":1})"),
              (Person{pid(3), "Al", std::nullopt}));
    EXPECT_EQ(json::decode<PersonalEffectsValuation>(R"({"includedInDistribution":true})"),
              (PersonalEffectsValuation{true, std::nullopt, std::nullopt}));
    // An empty object leaves every parent slot empty.
    EXPECT_EQ(json::decode<ParentSet>("{}"), ParentSet{});
    EXPECT_EQ(json::decode<SpouseKind>(R"("deFacto")"), SpouseKind::deFacto);
    EXPECT_EQ(json::decode<IndigenousDistributionStatus>(R"("orderInForce")"),
              IndigenousDistributionStatus::orderInForce);
    // A null provisional distribution reads the same as an absent one.
    EXPECT_EQ(json::decode<DistributionResult>(
                  R"({"paused":{"reason":{"s133_4IndigenousApplicationPending":{}},"provisional":null}})"),
              DistributionResult::paused(PauseReason::s133_4IndigenousApplicationPending, std::nullopt));
    // A bare date reads as midnight UTC; 11:00 at +11:00 is that same instant; an exponent is
    // accepted; and 0 and 0.0 both equal a default Decimal.
    EXPECT_EQ(
        json::decode<ScheduleRefs>(
            R"({"cpiQuarter":"n/a","cpiIndexValue":0,"cpiBaseQuarter":"n/a","cpiPublicationDate":"2023-03-15","rbaCashRatePct":4.35e0,"rbaPublicationDate":"2023-03-15T11:00:00+11:00","interestBeginYear":0,"interestRatePct":0.0})"),
        (ScheduleRefs{"n/a", Decimal{}, "n/a", at("2023-03-15T00:00:00Z"), std::nullopt, std::nullopt, dec("4.35"),
                      at("2023-03-15T00:00:00Z"), 0, Decimal{}}));
}

// One bad input, with the kind, the coding path and the opening of the message the decoder must
// report.
struct DecodingCase {
    const char* name;
    std::function<void()> decode;
    json::DecodingError::Kind kind;
    const char* path;
    const char* description;  // the start of the description
};

// Edits good text in place so that each case breaks exactly one thing and everything else stays
// valid.
TEST(DomainCoding, NamesThePathAndTheFaultOfBadInput) {
    using K = json::DecodingError::Kind;
    const std::string good = json::encode(everyField());
    // The text with the first `from` after `anchor` replaced.
    const auto edited = [&good](const std::string& from, const std::string& to, const std::string& anchor = "") {
        std::string text = good;
        // With an empty anchor the search starts at the beginning. With a missing anchor it finds
        // nothing, so the lambda throws.
        const auto at = text.find(from, text.find(anchor));
        // A logic_error is not a DecodingError, so a stale edit escapes the loop's catch and fails
        // the test instead of decoding unedited text.
        if (at == std::string::npos) throw std::logic_error("fixture text not found: " + from);
        return text.replace(at, from.size(), to);
    };
    const DecodingCase cases[] = {
        {"a status without disclaimed", [] { json::decode<TakerStatus>(R"({"survivedThirtyDays":true})"); },
         K::keyNotFound, "", "No value associated with key \"disclaimed\"."},
        {"effects without the inclusion flag", [] { json::decode<PersonalEffectsValuation>("{}"); }, K::keyNotFound, "",
         "No value associated with key \"includedInDistribution\"."},
        {"a spouse kind in the wrong case", [] { json::decode<SpouseKind>(R"("defacto")"); }, K::dataCorrupted, "",
         "Expected one of \"married\", \"deFacto\", \"registered\", \"interstateRegistered\" but found \"defacto\"."},
        {"an unknown indigenous status", [] { json::decode<IndigenousDistributionStatus>(R"("pending")"); },
         K::dataCorrupted, "",
         "Expected one of \"none\", \"applicationOrNoticePending\", \"orderInForce\" but found \"pending\"."},
        {"two note cases at once",
         [] { json::decode<DistributionNote>(R"({"s140NoHotchpot":{},"s138MinorsVestImmediately":{}})"); },
         K::dataCorrupted, "", "Invalid number of keys found, expected one."},
        {"an issue line without a case", [] { json::decode<IssueLine>("{}"); }, K::dataCorrupted, "",
         "Invalid number of keys found, expected one."},
        {"an unknown issue line case", [] { json::decode<IssueLine>(R"({"adopted":{}})"); }, K::dataCorrupted, "",
         "Expected one of the keys \"alive\", \"predeceased\", \"stillborn\", \"posthumous\" but found \"adopted\"."},
        {"an unknown other-parent case", [] { json::decode<OtherParentRef>(R"({"spouse":{}})"); }, K::dataCorrupted, "",
         "Expected one of the keys \"survivingSpouse\", \"other\" but found \"spouse\"."},
        {"an unknown refusal reason",
         [] { json::decode<DistributionResult>(R"({"refused":{"reason":{"tooHard":{}}}})"); }, K::dataCorrupted,
         "refused.reason",
         "Expected one of the keys \"s135CourtOrderControls\", \"multipleSpouseAgreementUnderS125_1_a\", "
         "\"multipleSpouseCourtOrderUnderS126\", \"partialIntestacyUnsupportedInV1\", "
         "\"statutoryLegacyDataUnavailable\" but found \"tooHard\"."},
        {"an enumeration given as text", [] { json::decode<IssueLine>(R"("stillborn")"); }, K::typeMismatch, "",
         "Expected an object but found a string instead."},
        {"a stillborn payload that is not an object", [] { json::decode<IssueLine>(R"({"stillborn":[]})"); },
         K::typeMismatch, "stillborn", "Expected an object but found an array instead."},
        {"a deep line's bad status",
         [&] {
             // The anchor is person 7's id followed by the otherParent key, so the first
             // survivedThirtyDays after it belongs to that deepest living line.
             json::decode<Survivors>(edited(R"("survivedThirtyDays":true)", R"("survivedThirtyDays":"yes")",
                                            "00000000-0000-4000-8000-000000000007\"},\"otherParent"));
         },
         K::typeMismatch,
         "issue[1].predeceased.descendants[0].predeceased.descendants[0].predeceased.descendants[0].alive.status."
         "survivedThirtyDays",
         "Expected a boolean but found a string instead."},
        {"money as a number",
         [&] {
             // Money must arrive as a string, so a number is refused even when its value is valid.
             json::decode<Survivors>(
                 edited(R"("netIntestateEstate":"1234567.89")", R"("netIntestateEstate":1234567.89)"));
         },
         K::typeMismatch, "netIntestateEstate", "Expected a string but found a number instead."},
        {"bad money text",
         [&] { json::decode<Survivors>(edited(R"("amountPaid":"1000")", R"("amountPaid":"1,000")")); },
         K::dataCorrupted, "interjurisdictionalOffsets[0].amountPaid", "Money: '1,000' is not a valid decimal"},
        {"a bad date",
         [&] {
             // A day-first date is neither an ISO 8601 date-time nor a full date.
             json::decode<Survivors>(edited(R"("deathDate":"2023-03-15T00:00:00Z")", R"("deathDate":"15/03/2023")"));
         },
         K::dataCorrupted, "deathDate", "Expected an ISO 8601 date-time or full date, got '15/03/2023'"},
        {"a missing list", [&] { json::decode<Survivors>(edited(R"("siblings":)", R"("sibs":)")); }, K::keyNotFound, "",
         "No value associated with key \"siblings\"."},
        {"a null required field", [&] { json::decode<Survivors>(edited(R"("spouses":[)", R"("spouses":null,"x":[)")); },
         K::valueNotFound, "spouses", "Expected a value but found null instead."},
        {"a list given as an object", [] { json::decode<std::vector<IssueLine>>("{}"); }, K::typeMismatch, "",
         "Expected an array but found an object instead."},
        {"a flag given as a list",
         [&] {
             // The path is the key itself, because the array sits where the boolean belongs.
             json::decode<Survivors>(
                 edited(R"("multipleSpousePreconditionsMet":true)", R"("multipleSpousePreconditionsMet":[])"));
         },
         K::typeMismatch, "multipleSpousePreconditionsMet", "Expected a boolean but found an array instead."},
        {"a year that is not an integer",
         [] {
             // The year check rejects a fractional value rather than truncating it.
             json::decode<ScheduleRefs>(
                 R"({"cpiQuarter":"n/a","cpiIndexValue":0,"cpiBaseQuarter":"n/a","cpiPublicationDate":"2023-03-15","rbaCashRatePct":0,"rbaPublicationDate":"2023-03-15","interestBeginYear":2024.5,"interestRatePct":0})");
         },
         K::dataCorrupted, "interestBeginYear", "The number 2024.5 is not an integer"},
        {"a citation URL that is not absolute",
         [] { json::decode<DistributionCitation>(R"({"sectionLabel":"s 1","url":"legislation/s1"})"); },
         K::dataCorrupted, "url", "Invalid URL string: 'legislation/s1'"},
        {"not JSON at all", [] { json::decode<Survivors>("{\"deathDate\":"); }, K::dataCorrupted, "",
         "The given data was not valid JSON"},
        // An object giving a key twice is ambiguous: which value was meant?
        {"the estate given twice",
         [&] {
             // The copy is inserted ahead of the original key, so both copies have valid values
             // and only the repetition is at fault.
             json::decode<Survivors>(
                 edited(R"("netIntestateEstate":)", R"("netIntestateEstate":"1.00","netIntestateEstate":)"));
         },
         K::dataCorrupted, "netIntestateEstate",
         "The key \"netIntestateEstate\" is given more than once in the same object."},
        {"a key given twice deep in the issue",
         [] {
             // A repeated key is reported even when the second value is valid, and the path runs
             // from the array index down to the repeated key.
             json::decode<std::vector<IssueLine>>(
                 R"([{"stillborn":{}},{"predeceased":{"originalID":{"raw":"00000000-0000-4000-8000-000000000001"},)"
                 R"("otherParent":{"other":{}},"descendants":[{"alive":{"id":{"raw":"00000000-0000-4000-8000-)"
                 R"(000000000002"},"otherParent":{"other":{}},"status":{"survivedThirtyDays":true,)"
                 R"("disclaimed":false,"disclaimed":true}}}]}}])");
         },
         K::dataCorrupted, "[1].predeceased.descendants[0].alive.status.disclaimed",
         "The key \"disclaimed\" is given more than once"},
        // A low surrogate alone would decode to text that is not UTF-8 (and could not be
        // written back as JSON): in a value and in a key.
        {"a lone low surrogate in a date",
         [] { json::decode<Survivors>(R"({"deathDate":"2024-02-0\udeFacto0:00:00+10:00","":false})"); },
         K::dataCorrupted, "", "The given data was not valid JSON: a \\u escape gives half of a surrogate pair alone"},
        {"a lone low surrogate in a key", [] { json::decode<std::vector<IssueLine>>(R"([{"\udc00":{}}])"); },
         K::dataCorrupted, "", "The given data was not valid JSON: a \\u escape gives half of a surrogate pair alone"},
        // Input quoted in a message shows its control characters escaped.
        {"a case name holding an escape character",
         [] { json::decode<std::vector<IssueLine>>(R"([{"\u001balive":{}}])"); }, K::dataCorrupted, "[0]",
         "Expected one of the keys \"alive\", \"predeceased\", \"stillborn\", \"posthumous\" but found "
         "\"\\u001balive\"."},
        {"a raw escape character inside a long string",
         [&] { json::decode<Survivors>(edited(R"("deathDate":")", "\"deathDate\":\"0123456789abcdef\x1b")); },
         K::dataCorrupted, "", "The given data was not valid JSON: the control character \\u001b must be escaped"},
    };
    // SCOPED_TRACE tags any failure with the case name. ADD_FAILURE, unlike FAIL, lets the loop go
    // on to the next case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.decode();
            ADD_FAILURE() << "decoded";
        } catch (const json::DecodingError& e) {
            EXPECT_EQ(e.kind(), c.kind);
            EXPECT_EQ(e.codingPath(), c.path);
            // Only the opening of the message is fixed, so any detail after it may change.
            EXPECT_EQ(e.description().rfind(c.description, 0), 0u) << e.description();
        }
    }
}

// {"issue": [ {"predeceased": {..., "descendants": [ ... {"alive": ...} ]}} ]}, `levels` deep.
std::string nestedSurvivors(int levels) {
    // Each level appends its opening brackets to open and its closing brackets to close, so the
    // two halves always balance.
    std::string open;
    std::string close;
    const std::string other = R"("otherParent":{"other":{}})";
    for (int i = 0; i < levels; ++i) {
        open += R"({"predeceased":{"originalID":{"raw":"00000000-0000-4000-8000-000000000001"},)" + other +
                R"(,"descendants":[)";
        close += "]}}";
    }
    const std::string leaf = R"({"alive":{"id":{"raw":"00000000-0000-4000-8000-000000000002"},)" + other +
                             R"(,"status":{"survivedThirtyDays":true,"disclaimed":false}}})";
    // The family's empty issue list is encoded and then replaced with the generated nesting, which
    // keeps every other field valid.
    Survivors s = family();
    std::string text = json::encode(s);
    const std::string emptyIssue = R"("issue":[])";
    return text.replace(text.find(emptyIssue), emptyIssue.size(), R"("issue":[)" + open + leaf + close + "]");
}

TEST(DomainCoding, RefusesNestingBeyondTheParsersLimitWithoutACrash) {
    // Each generation costs three levels of JSON and the living leaf four more: 64 generations
    // reach exactly 200 levels.
    const Survivors deep = json::decode<Survivors>(nestedSurvivors(64));
    // Walks down through the first descendant of each predeceased line, counting generations,
    // until it reaches the living leaf.
    const IssueLine* line = &deep.issue.at(0);
    int depth = 0;
    while (const auto* p = std::get_if<IssueLine::Predeceased>(&line->value)) {
        line = &p->descendants.at(0);
        ++depth;
    }
    // 64 shows that text at the limit decodes with every generation kept.
    EXPECT_EQ(depth, 64);

    // 65 is one generation past the limit; 100000 checks that very deep text still ends in a
    // DecodingError rather than a crash.
    for (int levels : {65, 1000, 100000}) {
        SCOPED_TRACE(levels);
        try {
            json::decode<Survivors>(nestedSurvivors(levels));
            ADD_FAILURE() << "decoded";
        } catch (const json::DecodingError& e) {
            EXPECT_EQ(e.description(), "The given data nests arrays and objects more than 200 levels deep.");
        }
    }
}

// The UTF-8 byte order mark is skipped when it comes first.
TEST(DomainCoding, ReadsAFileThatBeginsWithAByteOrderMark) {
    const std::string text = json::encode(everyField());
    EXPECT_EQ(json::decode<Survivors>("\xEF\xBB\xBF" + text), everyField());
    // Only at the very start: anywhere else it is not JSON.
    EXPECT_THROW(json::decode<Survivors>(" \xEF\xBB\xBF" + text), json::DecodingError);
}

// withNote appends the note to a computed distribution and leaves any other result unchanged.
TEST(DistributionResultWithNote, AppendsToAComputedDistributionOnly) {
    Distribution d = aDistribution();
    d.infoNotes = {DistributionNote::s138MinorsVestImmediately(), DistributionNote::s140NoHotchpot()};
    const auto noted = DistributionResult::computed(d).withNote(DistributionNote::s107_2EstateWouldHavePassedToState());
    ASSERT_NE(noted.computedDistribution(), nullptr);
    // The new note goes at the end, after the existing notes, which keep their order.
    EXPECT_EQ(noted.computedDistribution()->infoNotes,
              (std::vector<DistributionNote>{DistributionNote::s138MinorsVestImmediately(),
                                             DistributionNote::s140NoHotchpot(),
                                             DistributionNote::s107_2EstateWouldHavePassedToState()}));
    // Adding a note does not restamp the calculation time.
    EXPECT_EQ(noted.computedDistribution()->calculatedAt, d.calculatedAt);

    const auto paused = DistributionResult::paused(PauseReason::s133_4IndigenousApplicationPending, d);
    // A paused result is left alone even when it carries a provisional distribution.
    EXPECT_EQ(paused.withNote(DistributionNote::s107_2EstateWouldHavePassedToState()), paused);
    const auto refused = DistributionResult::refused(RefusalReason::partialIntestacyUnsupportedInV1);
    EXPECT_EQ(refused.withNote(DistributionNote::s140NoHotchpot()), refused);
}

// Equality and hashing compare every member, including order and time.
TEST(DomainValues, CompareAndHashMemberWise) {
    // A person qualifies only when they survived thirty days and did not disclaim; each of the
    // other three combinations fails.
    EXPECT_TRUE(TakerStatus::qualifying.qualifies());
    EXPECT_FALSE((TakerStatus{true, true}).qualifies());
    EXPECT_FALSE((TakerStatus{false, false}).qualifies());
    EXPECT_FALSE((TakerStatus{false, true}).qualifies());

    // Two people with the same identifier but different names are not equal.
    EXPECT_NE(person(1, "Ann"), person(1, "Anne"));
    EXPECT_EQ(PersonID::generate() == PersonID::generate(), false);

    GrandparentSet one;
    one.maternalGrandmother = parentSurvival(4);
    // all() skips empty slots and keeps the filled ones in slot order.
    EXPECT_EQ(one.all(), std::vector<ParentSurvival>{parentSurvival(4)});
    const GrandparentSet all{parentSurvival(1), parentSurvival(2), parentSurvival(3), parentSurvival(4)};
    EXPECT_EQ(all.all(), (std::vector<ParentSurvival>{parentSurvival(1), parentSurvival(2), parentSurvival(3),
                                                      parentSurvival(4)}));

    const EntitlementCapacity a{"A", money("1"), "s 1"};
    const EntitlementCapacity b{"B", money("2"), "s 2"};
    // Capacity order counts, so the same capacities in swapped order make a different entitlement.
    EXPECT_NE((Entitlement{person(1), "X", {a, b}, money("3")}), (Entitlement{person(1), "X", {b, a}, money("3")}));

    Distribution d1 = aDistribution();
    Distribution d2 = d1;
    // A difference of one millisecond is enough to change both equality and the hash.
    d2.calculatedAt += std::chrono::milliseconds(1);
    EXPECT_NE(d1, d2);
    EXPECT_NE(hashOf(d1), hashOf(d2));

    EXPECT_EQ(spouseKindFromRawValue("registered"), SpouseKind::registered);
    // Raw values are matched case-sensitively.
    EXPECT_FALSE(spouseKindFromRawValue("Registered").has_value());
    // The list order matches the order given in the spouse-kind decoding error above.
    EXPECT_EQ(rawValue(allSpouseKinds[1]), "deFacto");
    EXPECT_EQ(rawValue(allIndigenousDistributionStatuses[1]), "applicationOrNoticePending");
}

}  // namespace
}  // namespace corvane
