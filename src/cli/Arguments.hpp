#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::cli {

// Ends the command with an exit status and a message for standard error.
//   1: the input was read but refused, or the result could not be produced.
//   2: a usage error, or an input that cannot be read or decoded.
class ExitError : public std::runtime_error {
public:
    ExitError(int status, const std::string& message, bool pointsToHelp = false)
        : std::runtime_error(message), status_(status), pointsToHelp_(pointsToHelp) {}
    int status() const { return status_; }
    // The command line itself is malformed (an unknown option, a missing option value): the
    // message is followed by a pointer to --help.
    bool pointsToHelp() const { return pointsToHelp_; }

private:
    int status_;
    bool pointsToHelp_;
};

inline ExitError usageError(const std::string& message) {
    return ExitError(2, message);
}

// A usage error in the options themselves, answered with a pointer to --help.
inline ExitError optionError(const std::string& message) {
    return ExitError(2, message, true);
}

struct OptionSpec {
    std::string_view name;  // without the leading "--"
    bool takesValue = false;
};

// The options and positional arguments after a subcommand. Options come in any order as
// "--name value" or "--name=value"; "-" and anything starting with "-" and a digit ("-5") is a
// positional value; "--" ends the options; an unknown option, and an option given twice, is a
// usage error.
class Arguments {
public:
    static Arguments parse(std::span<const std::string> args, std::initializer_list<OptionSpec> options,
                           std::size_t maxPositionals);

    bool flag(std::string_view name) const { return values_.count(std::string(name)) > 0; }
    std::optional<std::string> value(std::string_view name) const;
    const std::vector<std::string>& positionals() const { return positionals_; }

private:
    std::map<std::string, std::string, std::less<>> values_;
    std::vector<std::string> positionals_;
};

}  // namespace corvane::cli
