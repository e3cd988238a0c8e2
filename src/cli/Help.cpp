/*
 * Holds the help texts of the tool as compile-time string views: a general page and one page per
 * subcommand, looked up by name through a fixed table. The dispatcher prints the general page for
 * no arguments, an unknown command or a bare "help". It prints a command's page for "help COMMAND"
 * or for --help or -h after a command. A name with no page yields nothing, and the caller falls
 * back to the general page. Pages are written out exactly as they are, so every line break and
 * continuation indent is laid out by hand here and each page ends with a newline.
 */
#include "cli/Help.hpp"

#include <array>
#include <utility>

namespace corvane::cli {

namespace {

// The exit statuses listed here are the ones ExitError and run produce: 0 for a printed result, 1
// for refused input, 2 for usage errors and unreadable input. The command list has to stay in step
// with the dispatch in run and with the pages table below. The three data actions share the single
// "data" page.
constexpr std::string_view general =
    "Usage: corvane COMMAND [OPTIONS]\n"
    "\n"
    "Probate cost estimates, NSW intestacy distributions and super death benefit tax, from the\n"
    "command line.\n"
    "\n"
    "Commands:\n"
    "  quote VALUE        the maximum solicitor's fee, GST and filing fee for an estate value\n"
    "  intestacy [FILE]   who takes what under Chapter 4 of the Succession Act 2006 (NSW)\n"
    "  super              the tax on a lump-sum super death benefit (Div 302 ITAA 1997)\n"
    "  data status        which CPI and cash-rate files are in use, and how current they are\n"
    "  data refresh       fetch newer editions of those files\n"
    "  data import        bring those files up to date from the RBA's CSV tables G1 and F1\n"
    "  cite [TEXT]        the statute citation catalogue, or the sections named in TEXT\n"
    "\n"
    "Run 'corvane COMMAND --help' for a command's options and an example; 'corvane --version'\n"
    "for the version.\n"
    "\n"
    "INSTANT is an ISO 8601 date-time with Z or an offset (2025-03-01T10:30:00+11:00) or a date\n"
    "(2025-03-01, midnight UTC). Results go to standard output; messages and warnings to standard\n"
    "error. Exit status: 0 a result was printed; 1 the input was refused or no result could be\n"
    "produced; 2 a usage error or an input that cannot be read.\n";

// The option names listed must match the specs runQuote passes to Arguments::parse, because the
// parser turns any other option into a usage error that points back to this page.
constexpr std::string_view quote =
    "Usage: corvane quote VALUE [--no-gst] [--matter TEXT] [--now INSTANT] [--bundle DIR]\n"
    "                     [--pdf FILE] [--json]\n"
    "\n"
    "Prices an estate value on the fee scales in force on the day (Sydney time): the maximum\n"
    "professional fee, GST on it, the Supreme Court filing fee and the total. VALUE is typed as a\n"
    "user would: '$1,234,567.89', 1234567.89; at most two decimals.\n"
    "\n"
    "  --no-gst         leave GST out\n"
    "  --matter TEXT    the matter reference, shown on the estimate and its PDF\n"
    "  --now INSTANT    price as at this moment instead of now\n"
    "  --bundle DIR     read the fee scales from DIR instead of the shipped data\n"
    "  --pdf FILE       also save the A4 estimate as FILE (replaced atomically; a device, pipe,\n"
    "                   folder or read-only file is refused)\n"
    "  --json           print the quote record instead of the text\n"
    "\n"
    "A warning on standard error says when the filing fee may have been revised since the shipped\n"
    "scale (the Court revises it every 1 July).\n"
    "\n"
    "Example:\n"
    "  corvane quote '$1,234,567.89' --matter 'Estate of J. Citizen' --pdf estimate.pdf\n";

// The --jsonl usage line lists fewer options than the single-document form.
constexpr std::string_view intestacy =
    "Usage: corvane intestacy [FILE|-] [--as-of INSTANT] [--now INSTANT] [--bundle DIR]\n"
    "                         [--matter TEXT] [--pdf FILE] [--tree FILE|-] [--json]\n"
    "       corvane intestacy --jsonl [FILE|-] [--as-of INSTANT] [--now INSTANT] [--bundle DIR]\n"
    "\n"
    "Reads a survivors document (JSON; standard input when FILE is '-' or absent), checks it and\n"
    "prints the distribution under Chapter 4 of the Succession Act 2006 (NSW): each taker's amount\n"
    "with its sections, the make-up of a spouse's share, the statutory notes and the CPI and\n"
    "interest figures behind a statutory legacy. People are named from the records that carry\n"
    "names and from the document's \"people\" list.\n"
    "\n"
    "  --as-of INSTANT  the valuation date to which legacy interest runs (default: now)\n"
    "  --now INSTANT    the clock: the day the document is checked against and recorded\n"
    "  --bundle DIR     read the data files from DIR instead of the shipped data\n"
    "  --matter TEXT    the matter reference on the report (instead of the document's own)\n"
    "  --pdf FILE       also save the A4 report of a computed distribution as FILE, with the\n"
    "                   family tree on a page of its own\n"
    "  --tree FILE      also save the family tree of a computed distribution as SVG; with '-',\n"
    "                   the SVG alone goes to standard output\n"
    "  --json           print the result record instead of the text\n"
    "  --jsonl          one document per input line, one JSON line out per line, in order\n"
    "\n"
    "Warnings on standard error: a death before 1 March 2010, a valuation date before the death,\n"
    "and a CPI series that may lack a newer quarter for the death.\n"
    "\n"
    "The survivors format: docs/survivors-format.md, and the JSON Schema survivors.schema.json\n"
    "beside the data files (share/corvane/CorvaneCore_CorvaneData.bundle when installed).\n"
    "\n"
    "Example:\n"
    "  corvane intestacy examples/spouse-and-child-of-another-relationship.json --as-of 2025-06-30\n";

// The recipient and route cases are given in the spellings the option values must take, such as
// adultIndependentChild.
constexpr std::string_view super =
    "Usage: corvane super [--tax-free A] [--taxed B] [--untaxed C] --recipient CASE --route CASE\n"
    "                     [--now INSTANT] [--json]\n"
    "\n"
    "The tax on a lump-sum superannuation death benefit and the net amount. Amounts default to 0.\n"
    "\n"
    "  --tax-free A      the tax-free component\n"
    "  --taxed B         the taxed element of the taxable component\n"
    "  --untaxed C       the untaxed element of the taxable component\n"
    "  --recipient CASE  spouse, childUnder18, otherDeathBenefitsDependant,\n"
    "                    adultIndependentChild or otherNonDependant\n"
    "  --route CASE      directToBeneficiary or viaEstate\n"
    "  --now INSTANT     the day of the calculation\n"
    "  --json            print the result record instead of the text\n"
    "\n"
    "Example:\n"
    "  corvane super --tax-free 10000 --taxed 100000 --untaxed 50000 \\\n"
    "      --recipient adultIndependentChild --route directToBeneficiary\n";

// One page covers all three data actions, because commandHelp is keyed by the first word only:
// "corvane data status --help" prints this page. refresh lists only --force, matching runRefresh,
// which rejects --bundle with a pointer back here.
constexpr std::string_view data =
    "Usage: corvane data status [--bundle DIR] [--json]\n"
    "       corvane data refresh [--force]\n"
    "       corvane data import TABLE.csv... [--released QUARTER=DATE[,...]] [--out DIR] [--bundle DIR]\n"
    "\n"
    "status   which CPI and cash-rate files the intestacy tool uses (a refreshed copy when it is\n"
    "         at least as new as the shipped one), how current each is, and the last refresh\n"
    "refresh  fetch newer editions over HTTPS, at most once in 7 days unless --force\n"
    "import   bring the CPI and cash-rate files up to date from the Reserve Bank's statistical\n"
    "         tables as it publishes them in CSV: G1 \"Consumer Price Inflation\" (series GCPIAG)\n"
    "         and F1 \"Interest Rates and Yields - Money Market\" (series FIRMMCRTD)\n"
    "\n"
    "An import keeps every figure already in a file and adds what the table has beyond it: CPI\n"
    "quarters converted to the file's reference base (their ratio to the December 2005 quarter\n"
    "equal to the table's), and for each new year the cash rate target in force on 1 January,\n"
    "the day the decision that set it was published, and the interest rate 2 points above. A\n"
    "table that disagrees with the file, lacks its series or has an unreadable cell is refused\n"
    "with the row and column at fault, and nothing is written. The files are written, as the next\n"
    "edition of the ones in use, into the data cache (where a refresh writes them), or with\n"
    "--out into DIR, starting then from the shipped files.\n"
    "\n"
    "  --released Q=DATE  the ABS release day of a new quarter (2026-Q3=2026-10-28); without it\n"
    "                     the table's publication date is used and marked unconfirmed\n"
    "  --out DIR          write the files into DIR instead of the data cache\n"
    "\n"
    "The endpoint's base address can be set with CORVANE_DATA_ENDPOINT.\n"
    "\n"
    "Example:\n"
    "  corvane data status\n"
    "  corvane data import g1-data.csv f1-data.csv --released 2026-Q3=2026-10-28\n";

constexpr std::string_view cite =
    "Usage: corvane cite [TEXT] [--json]\n"
    "\n"
    "Without TEXT, the whole statute citation catalogue. With TEXT, each section label in it\n"
    "(\"s 113\", \"ss 115\u2013121\", \"s 302-145\") with its headnote, summary and link.\n"
    "\n"
    "  --json  print the entries as JSON\n"
    "\n"
    "Example:\n"
    "  corvane cite 's 113 and s 127'\n";

// The array size must equal the number of entries. A subcommand with no entry here gets the
// general page for --help, and a plain "corvane --help" pointer on option errors.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> pages{{
    {"quote", quote},
    {"intestacy", intestacy},
    {"super", super},
    {"data", data},
    {"cite", cite},
}};

}  // namespace

std::string_view generalHelp() {
    return general;
}

std::optional<std::string_view> commandHelp(std::string_view command) {
    // This is a linear, exact and case-sensitive match over the table, so "Quote" finds nothing.
    for (const auto& [name, text] : pages) {
        if (name == command) return text;
    }
    return std::nullopt;
}

}  // namespace corvane::cli
