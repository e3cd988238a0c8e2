#pragma once

#include <ostream>
#include <span>
#include <string>

namespace corvane::cli {

// Each subcommand takes the arguments after its name, writes its result to `out` and its
// messages to `err`, and returns the exit status (or throws ExitError).
int runQuote(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int runSuper(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int runIntestacy(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err);
int runData(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int runCite(std::span<const std::string> args, std::ostream& out, std::ostream& err);

// The whole tool: `args` excludes the program name.
int run(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace corvane::cli
