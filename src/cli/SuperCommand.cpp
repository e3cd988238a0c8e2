/*
 * Runs the super subcommand. It reads the required --recipient and --route cases, refuses any pair
 * the scope check rejects, and parses the three component amounts. The SuperBenefitsCalculator
 * result is printed as text or JSON. A missing or unknown case is a usage error that lists the
 * allowed raw values; an out-of-scope pair or an invalid amount gives status 1.
 */
#include <ostream>
#include <string>

#include "cli/Arguments.hpp"
#include "cli/CommandInputs.hpp"
#include "cli/Commands.hpp"
#include "cli/TextLayout.hpp"
#include "domain/json/Json.hpp"
#include "super/PaymentScope.hpp"
#include "super/SuperAmountParser.hpp"
#include "super/SuperBenefitsCalculator.hpp"
#include "super/SuperTexts.hpp"

namespace corvane::cli {

namespace {

// The list of allowed values is built from every entry of `all` before anything is checked, so
// both the missing and the unknown message carry it. fromRaw must return something that can be
// tested for emptiness and dereferenced.
template <class Enum, std::size_t N, class FromRaw>
Enum caseOption(const Arguments& args, std::string_view name, const std::array<Enum, N>& all, FromRaw fromRaw) {
    const auto text = args.value(name);
    std::string expected;
    // The first value gets no prefix and each later one gets ", "; with entries a and b the list
    // reads "a, b".
    for (Enum e : all) expected += (expected.empty() ? "" : ", ") + std::string(rawValue(e));
    if (!text) throw usageError("Missing --" + std::string(name) + " CASE (one of: " + expected + ").");
    const auto value = fromRaw(*text);
    if (!value) throw usageError("Unknown --" + std::string(name) + " '" + *text + "' (one of: " + expected + ").");
    return *value;
}

std::string rateText(const SuperComponentTax& row) {
    return SuperTexts::rateCaption(row.ratePct) + " (" + row.sectionCite + ")";
}

// Turns a string_view into a std::string so the printing code can join pieces with "+".
std::string text(std::string_view t) {
    return std::string(t);
}

void printResult(std::ostream& out, const SuperTaxResult& r) {
    printLine(out, SuperTexts::title);
    printLine(out, SuperTexts::subtitle);
    printLine(out, text(SuperTexts::recipientCaption(r.route)) + ": " + text(displayLabel(r.recipient)));
    printLine(out, text(SuperTexts::routeTitle) + ": " + text(shortLabel(r.route)));
    // The SIS line appears only for routes that showsSISStatus accepts, while the tax-dependant
    // verdict is always printed.
    if (SuperTexts::showsSISStatus(r.route)) {
        printLine(out, text(SuperTexts::sisTitle) + " (s 10): " + text(SuperTexts::sisVerdict(r.isSISDependant)));
    }
    printLine(out, text(SuperTexts::taxTitle) + " (s 302-195): " + text(SuperTexts::taxVerdict(r.isTaxDependant)));
    printLine(out, "");
    printLine(out, SuperTexts::componentBreakdownCaption);
    // Each component takes two lines: its gross amount, then its rate and section with the tax.
    for (const auto& row : r.componentTaxes) {
        printLine(out, lineItem("  " + row.componentLabel, row.gross.formattedAUD()));
        printLine(out, lineItem("    " + rateText(row), row.tax.formattedAUD()));
    }
    printLine(out, "");
    printLine(out, lineItem(SuperTexts::totalBenefitLabel, r.totalBenefit.formattedAUD()));
    printLine(out, lineItem(SuperTexts::totalTaxLabel, r.totalTax.formattedAUD()));
    printLine(out, lineItem(SuperTexts::netToBeneficiaryLabel, r.netToBeneficiary.formattedAUD()));
    printLine(out, "");
    printLine(out, SuperTexts::explanationCaption);
    printLine(out, wrapText(r.explanation));
}

}  // namespace

int runSuper(std::span<const std::string> args, std::ostream& out, std::ostream&) {
    const Arguments parsed = Arguments::parse(args,
                                              {{"tax-free", true},
                                               {"taxed", true},
                                               {"untaxed", true},
                                               {"recipient", true},
                                               {"route", true},
                                               {"now", true},
                                               {"bundle", true},
                                               {"json", false}},
                                              0);
    // The recipient is read before the route, so when both are missing only the recipient is
    // reported.
    const auto recipient =
        caseOption(parsed, "recipient", allRecipientClassifications, recipientClassificationFromRawValue);
    const auto route = caseOption(parsed, "route", allPaymentRoutes, paymentRouteFromRawValue);
    const Instant now = nowFrom(parsed);

    // The scope check comes before the amounts are parsed, so an out-of-scope pair fails even when
    // the amounts are invalid.
    if (auto refusal = outOfScopeMessage(recipient, route)) {
        // The message speaks of the screen's controls; say what that means here.
        throw ExitError(1, *refusal + "\nOn the command line: --route viaEstate --recipient " +
                               std::string(rawValue(recipient)) + ".");
    }
    const SuperAmountParser parser;
    std::optional<Money> amounts[3];
    const char* names[3] = {"tax-free", "taxed", "untaxed"};
    for (int i = 0; i < 3; ++i) {
        // An absent option is parsed as an empty string. Any failure stops with the same message,
        // whichever of the three amounts caused it.
        amounts[i] = parser.parse(parsed.value(names[i]).value_or(""));
        if (!amounts[i]) throw ExitError(1, std::string(invalidAmountMessage));
    }
    // The amounts are taken in the order of `names`: tax-free, taxed, untaxed.
    const SuperDeathBenefit benefit{{*amounts[0], *amounts[1], *amounts[2]}, recipient, route};
    const SuperTaxResult result = SuperBenefitsCalculator{}.calculate(benefit, now);
    if (parsed.flag("json")) {
        out << json::encode(result, true) << '\n';
    } else {
        printResult(out, result);
    }
    return 0;
}

}  // namespace corvane::cli
