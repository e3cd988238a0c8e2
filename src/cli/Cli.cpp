/*
 * Dispatches the whole command line. It handles the top-level help and version requests, serves a
 * subcommand's help page whenever --help or -h appears anywhere after it, and otherwise hands the
 * remaining arguments to the matching run function. Every ExitError thrown below becomes its
 * message on standard error and its status, and any other std::exception becomes status 1, so
 * subcommands report failure by throwing.
 */
#include <exception>
#include <istream>
#include <string_view>

#include "cli/Arguments.hpp"
#include "cli/Commands.hpp"
#include "cli/Help.hpp"
#include "update/Version.hpp"

namespace corvane::cli {

namespace {}  // namespace

int run(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err) {
    // The subcommand, for the help page a usage error points to.
    std::string_view command;
    try {
        if (args.empty()) {
            err << generalHelp();
            return 2;
        }
        command = args[0];
        const auto rest = args.subspan(1);
        if (command == "--help" || command == "-h" || command == "help") {
            // "corvane help quote" is "corvane quote --help".
            const auto page = rest.empty() ? std::nullopt : commandHelp(rest[0]);
            out << page.value_or(generalHelp());
            return 0;
        }
        if (command == "--version") {
            out << "corvane " << applicationVersionText() << '\n';
            return 0;
        }
        // This is checked before dispatch, so help wins over any other options, even malformed
        // ones, and also over a positional that is literally "-h".
        for (const std::string& arg : rest) {
            if (arg == "--help" || arg == "-h") {
                out << commandHelp(command).value_or(generalHelp());
                return 0;
            }
        }
        if (command == "quote") return runQuote(rest, out, err);
        if (command == "super") return runSuper(rest, out, err);
        if (command == "intestacy") return runIntestacy(rest, in, out, err);
        if (command == "data") return runData(rest, out, err);
        if (command == "cite") return runCite(rest, out, err);
        err << "Unknown command '" << command << "'.\n" << generalHelp();
        return 2;
    } catch (const ExitError& error) {
        if (error.pointsToHelp()) {
            // The command is named only when it has a help page ("Run 'corvane data --help'");
            // otherwise the pointer is to plain "corvane --help".
            err << error.what() << "\nRun 'corvane "
                << (commandHelp(command).has_value() ? std::string(command) + " " : "") << "--help' for usage.\n";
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
