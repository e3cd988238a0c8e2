/*
 * Runs the corvane program end to end through testing::runCorvane and checks its exit status,
 * standard output and standard error for the quote and super commands, for usage errors and for
 * the help pages. Most runs pass --now to fix the clock and --bundle to read the test data folder.
 * Each test then decodes the --json output into Quote or SuperTaxResult, or searches the text
 * output for expected lines. Status 0 is success, 1 a refused input or unavailable data, and 2 a
 * usage error.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "domain/Quote.hpp"
#include "domain/json/Json.hpp"
#include "super/SuperTaxResult.hpp"
#include "support/CliRunner.hpp"

namespace corvane {
namespace {

using testing::CliOutcome;

// Wrapper so each test reads like a shell command line; standard input is empty unless a test
// passes some.
CliOutcome corvane(const std::vector<std::string>& args, const std::string& input = "") {
    return testing::runCorvane(args, input);
}

// Added to most runs so the schedules come from the test bundle folder set at build time, not from
// the folders the program would search for itself.
const std::string bundle = std::string("--bundle=") + CORVANE_TEST_BUNDLE_DIR;

TEST(CorvaneQuote, PricesTheExampleEstateOnTheShippedScales) {
    // The amount may carry a dollar sign and thousands separators. --now fixes the calculation
    // instant, so calculatedAt and the choice of schedule do not depend on the real clock.
    const auto r = corvane({"quote", "$1,234,567.89", "--now", "2025-09-01T00:00:00Z", "--json", bundle});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto quote = json::decode<Quote>(r.out);
    EXPECT_EQ(quote.professionalFee.amount.toString(), "5859.38");  // 5,470 + 1.66 x 234.56789
    // GST is 10% of the professional fee rounded to cents: 5859.38 x 0.1 = 585.938, which gives
    // 585.94.
    EXPECT_EQ(quote.professionalFeeGST.amount.toString(), "585.94");
    EXPECT_EQ(quote.filingFee.amount.toString(), "2555");
    // The total is the sum of the three lines: 5859.38 + 585.94 + 2555 = 9000.32.
    EXPECT_EQ(quote.total.amount.toString(), "9000.32");
    EXPECT_EQ(quote.calculatedAt, instantFromUTCDate(2025, 9, 1));
    // No --matter was given, so the reference is absent rather than an empty string.
    EXPECT_FALSE(quote.input.matterReference.has_value());
    EXPECT_EQ(quote.citations.filingSchedule.id, "nsw.filing.2025");
}

TEST(CorvaneQuote, TextOutputShowsTheFeeLinesInDollars) {
    // Options take their value either after an equals sign or as the next argument, and --now also
    // accepts a bare date.
    const auto r = corvane({"quote", "500500", "--no-gst", "--matter=Estate of A. Smith", "--now=2025-09-01", bundle});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Matter reference: Estate of A. Smith"), std::string::npos);
    EXPECT_NE(r.out.find("$3,236.74"), std::string::npos) << r.out;  // 1,670 + 4.47 x 350.5
    // With --no-gst the GST line is left out of the text altogether.
    EXPECT_EQ(r.out.find("GST (10%)"), std::string::npos);
    // The filing fee line for this value, printed with separators and cents.
    EXPECT_NE(r.out.find("$1,918.00"), std::string::npos);
    EXPECT_NE(r.out.find("Total"), std::string::npos);
}

// From the first 1 July after the shipped filing fee took effect (Sydney time) every quote says
// the fee may have changed, on standard error; the figures and the JSON record are unchanged.
TEST(CorvaneQuote, WarnsThatTheFilingFeeMayHaveChangedFromTheNextFirstOfJuly) {
    // The expected text is the whole of standard error, including its line breaks.
    const std::string warning =
        "Warning: The filing fee shown is the one in force from 1 July 2025. The\nSupreme Court revises its fees "
        "every 1 July, so the fee may have changed:\ncheck the current fee before relying on it.\n";
    struct Case {
        const char* now;
        bool warns;
    } const cases[] = {{"2026-06-30T13:59:59Z", false}, {"2026-06-30T14:00:00Z", true}, {"2027-03-01", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        const auto text = corvane({"quote", "1000000", "--now", c.now, bundle});
        EXPECT_EQ(text.status, 0);
        EXPECT_EQ(text.err, c.warns ? warning : "");
        const auto withJSON = corvane({"quote", "1000000", "--now", c.now, "--json", bundle});
        // The warning is the same whether or not --json is used.
        EXPECT_EQ(withJSON.err, text.err);
        // The decoded filing fee matches a run well before the warning period, so the warning
        // changes no figure.
        EXPECT_EQ(
            json::decode<Quote>(withJSON.out).filingFee,
            json::decode<Quote>(corvane({"quote", "1000000", "--now", "2025-09-01", "--json", bundle}).out).filingFee);
    }
}

TEST(CorvaneQuote, RefusesWhatIsNotADollarAmount) {
    // 44 nines would otherwise be priced as 10^44.
    for (const char* value : {"12.", "1 000", "-5", "abc", "", "99999999999999999999999999999999999999999999"}) {
        const auto r = corvane({"quote", value, "--now", "2025-09-01", bundle});
        EXPECT_EQ(r.status, 1) << value;
        EXPECT_EQ(r.out, "");
        // Every refusal gives status 1, nothing on standard output and the same one-line message.
        EXPECT_EQ(r.err, "Enter a valid dollar amount (e.g. 1234567.89)\n") << value;
    }
}

TEST(CorvaneQuote, NoScheduleInForceAndMissingDataAreReported) {
    // The shipped schedules start at midnight on 1 July 2025 in Sydney, which is 14:00 UTC on 30
    // June. One second earlier no schedule is in force, and this is reported as unavailable data.
    const auto early = corvane({"quote", "1000", "--now", "2025-06-30T13:59:59Z", bundle});
    EXPECT_EQ(early.status, 1);
    EXPECT_EQ(early.err, "Fee tables unavailable. Please reinstall the app.\n");
    // A bundle folder that does not exist must be named in the error text.
    const auto missing = corvane({"quote", "1000", "--bundle", "/nonexistent/folder"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("/nonexistent/folder"), std::string::npos);
}

TEST(CorvaneCommandLine, UsageErrorsExitWithStatusTwo) {
    // The cases cover no arguments, an unknown command, a missing value, an unknown option and an
    // extra positional value. They also cover an option without its value, an unreadable --now, a
    // missing or unknown recipient, a value given to a flag, and repeated or conflicting options.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"quote"},
        {"quote", "100", "--unknown"},
        {"quote", "100", "200"},
        {"quote", "100", "--matter"},
        {"quote", "100", "--now", "tomorrow"},
        {"super", "--route", "viaEstate"},
        {"super", "--recipient", "friend", "--route", "viaEstate"},
        {"super", "--recipient", "spouse", "--route", "viaEstate", "--json=yes"},
        // An option given twice would silently lose one of its values.
        {"quote", "100", "--pdf", "a.pdf", "--pdf", "b.pdf"},
        {"quote", "100", "--json", "--json"},
        {"super", "--recipient", "spouse", "--route", "viaEstate", "--route=directToBeneficiary"},
        {"intestacy", "--jsonl", "--json"},
    };
    for (const auto& args : cases) {
        const auto r = corvane(args);
        // args[0] labels the failing case; the empty case is guarded so it is not indexed.
        EXPECT_EQ(r.status, 2) << (args.empty() ? "(none)" : args[0]) << " " << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(r.err.empty());
    }
    // --version takes no command and still succeeds.
    EXPECT_EQ(corvane({"--version"}).status, 0);
    // A usage error points to the help of its own command.
    EXPECT_NE(corvane({"quote", "1", "--pdf", "a", "--pdf", "b"}).err.find("Run 'corvane quote --help' for usage."),
              std::string::npos);
}

// The general help lists every command; each command's help shows its own options and an example.
TEST(CorvaneCommandLine, HelpForEachCommand) {
    const auto general = corvane({"--help"});
    EXPECT_EQ(general.status, 0);
    struct Page {
        const char* command;
        std::vector<const char*> texts;
    } const pages[] = {
        {"quote", {"Usage: corvane quote VALUE", "--no-gst", "--matter TEXT", "--pdf FILE", "Example:"}},
        {"intestacy",
         {"Usage: corvane intestacy [FILE|-]", "--as-of INSTANT", "--jsonl", "docs/survivors-format.md",
          "survivors.schema.json", "Example:"}},
        {"super", {"Usage: corvane super", "--recipient CASE", "otherNonDependant", "viaEstate", "Example:"}},
        {"data", {"Usage: corvane data status", "corvane data refresh [--force]", "Example:"}},
        {"cite", {"Usage: corvane cite [TEXT]", "Example:"}},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.command);
        // The general help lists each command on its own line, indented by two spaces.
        EXPECT_NE(general.out.find(std::string("\n  ") + page.command), std::string::npos) << general.out;
        for (const auto& asked :
             std::vector<std::vector<std::string>>{{page.command, "--help"}, {"help", page.command}}) {
            const auto r = corvane(asked);
            EXPECT_EQ(r.status, 0);
            for (const char* text : page.texts) EXPECT_NE(r.out.find(text), std::string::npos) << text << "\n" << r.out;
            // Only its own usage.
            for (const auto& other : pages) {
                // Pages are compared by address to skip the current one. The first text of every
                // other page is its usage line, which must not appear here.
                if (&other == &page) continue;
                EXPECT_EQ(r.out.find(other.texts[0]), std::string::npos) << other.command;
            }
        }
    }
}

TEST(CorvaneSuper, PrintsTheWorkedExampleRows) {
    // Tax-free 10,000, taxed 100,000 and untaxed 50,000 make a benefit of 160,000 paid straight to
    // an adult independent child.
    const auto r = corvane({"super", "--tax-free", "10000", "--taxed", "100000", "--untaxed", "50000", "--recipient",
                            "adultIndependentChild", "--route", "directToBeneficiary", "--json", "--now",
                            "2025-09-01T10:00:00+10:00"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto result = json::decode<SuperTaxResult>(r.out);
    ASSERT_EQ(result.componentTaxes.size(), 3u);
    // Index 1 is the taxed component at 17%: 100000 x 0.17 = 17000.
    EXPECT_EQ(result.componentTaxes[1].ratePct, Decimal::fromInteger(17));
    EXPECT_EQ(result.componentTaxes[1].tax.amount.toString(), "17000");
    EXPECT_EQ(result.componentTaxes[2].ratePct, Decimal::fromInteger(32));
    // Index 2 is the untaxed component at 32%: 50000 x 0.32 = 16000. Together with 17000 that
    // makes 33000, and 160000 - 33000 leaves 127000 net.
    EXPECT_EQ(result.totalTax.amount.toString(), "33000");
    EXPECT_EQ(result.netToBeneficiary.amount.toString(), "127000");
    // 10:00 at +10:00 is midnight UTC on 1 September, so the offset in --now is applied.
    EXPECT_EQ(result.calculatedAt, instantFromUTCDate(2025, 9, 1));
}

TEST(CorvaneSuper, RefusesADirectPaymentToANonDependantBeforeReadingAmounts) {
    // The taxed amount is invalid, yet the route refusal is the error given, so recipient and
    // route are checked before any amount is parsed.
    const auto r =
        corvane({"super", "--taxed", "abc", "--recipient", "otherNonDependant", "--route", "directToBeneficiary"});
    EXPECT_EQ(r.status, 1);
    // rfind with start position 0 returning 0 is a starts-with test.
    EXPECT_EQ(r.err.rfind("Other non-dependant is not a SIS dependant under SIS Act 1993 s 10. The fund cannot pay "
                          "this person directly",
                          0),
              0u);
    // The refusal ends with the command-line options that would work instead.
    EXPECT_NE(r.err.find("\nOn the command line: --route viaEstate --recipient otherNonDependant.\n"),
              std::string::npos)
        << r.err;
    // Through the estate, as the message says, the same person is priced; the route is cited once.
    const auto via = corvane({"super", "--taxed", "1000", "--recipient", "otherNonDependant", "--route", "viaEstate"});
    EXPECT_EQ(via.status, 0) << via.err;
    EXPECT_NE(via.out.find("\nRoute: Via estate (s 302-10)\n"), std::string::npos) << via.out;
    // A negative component amount gets the same message as a bad quote value.
    const auto bad = corvane({"super", "--taxed", "-5", "--recipient", "spouse", "--route", "viaEstate"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.err, "Enter a valid dollar amount (e.g. 1234567.89)\n");
    // With no amounts given, every component counts as zero; the run still succeeds with a zero
    // benefit.
    const auto zero = corvane({"super", "--recipient", "spouse", "--route", "viaEstate", "--json"});
    EXPECT_EQ(zero.status, 0);
    EXPECT_EQ(json::decode<SuperTaxResult>(zero.out).totalBenefit, Money::zero);
}

}  // namespace
}  // namespace corvane
