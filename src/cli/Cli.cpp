#include <exception>
#include <istream>
#include <string_view>

#include "cli/Arguments.hpp"
#include "cli/Commands.hpp"

#ifndef CORVANE_VERSION
#define CORVANE_VERSION "0.0.0"
#endif

namespace corvane::cli {

namespace {

constexpr std::string_view usage =
    "Usage:\n"
    "  corvane quote VALUE [--no-gst] [--matter TEXT] [--now INSTANT] [--bundle DIR] [--pdf FILE] [--json]\n"
    "  corvane intestacy [FILE|-] [--now INSTANT] [--as-of INSTANT] [--bundle DIR] [--pdf FILE] [--json]\n"
    "  corvane intestacy --jsonl [FILE|-] [--now INSTANT] [--as-of INSTANT] [--bundle DIR]\n"
    "  corvane super [--tax-free A] [--taxed B] [--untaxed C] --recipient CASE --route CASE [--now INSTANT] [--json]\n"
    "  corvane data status [--bundle DIR] [--json]\n"
    "  corvane data refresh [--force]\n"
    "  corvane cite [TEXT] [--json]\n"
    "  corvane --help | --version\n"
    "\n"
    "Probate cost estimates, NSW intestacy distributions and super death benefit tax, from the\n"
    "command line. INSTANT is an ISO 8601 date-time with Z or an offset (2025-03-01T10:30:00+11:00)\n"
    "or a date (2025-03-01, midnight UTC). Results go to standard output, messages to standard error.\n"
    "Exit status: 0 a result was printed; 1 the input was refused or no result could be produced;\n"
    "2 a usage error or an input that cannot be read.\n";

}  // namespace

int run(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err) {
    try {
        if (args.empty()) {
            err << usage;
            return 2;
        }
        const std::string_view command = args[0];
        const auto rest = args.subspan(1);
        if (command == "--help" || command == "-h" || command == "help") {
            out << usage;
            return 0;
        }
        if (command == "--version") {
            out << "corvane " << CORVANE_VERSION << '\n';
            return 0;
        }
        for (const std::string& arg : rest) {
            if (arg == "--help") {
                out << usage;
                return 0;
            }
        }
        if (command == "quote") return runQuote(rest, out, err);
        if (command == "super") return runSuper(rest, out, err);
        if (command == "intestacy") return runIntestacy(rest, in, out, err);
        if (command == "data") return runData(rest, out, err);
        if (command == "cite") return runCite(rest, out, err);
        err << "Unknown command '" << command << "'.\n" << usage;
        return 2;
    } catch (const ExitError& error) {
        if (error.pointsToHelp()) {
            err << error.what() << "\nRun 'corvane --help' for usage.\n";
        } else {
            err << error.what() << '\n';
        }
        return error.status();
    } catch (const std::exception& error) {
        err << "Unexpected error: " << error.what() << '\n';
        return 1;
    }
}

}  // namespace corvane::cli
