/*
 * Parses a command line against a fixed list of options, keeping positionals in order and option
 * values by name. An argument starting with "--" is looked up in the list, and a flag is stored as
 * an empty string. The first bare "--" makes every later argument positional. An unknown, repeated
 * or malformed option, or a positional beyond maxPositionals, throws.
 */
#include "cli/Arguments.hpp"

namespace corvane::cli {

namespace {

// A lone "-" and negative or decimal numbers such as "-5" or "-.5" are not options, so they pass
// through as positionals.
bool looksLikeOption(const std::string& arg) {
    if (arg.size() < 2 || arg[0] != '-') return false;
    return !(arg[1] >= '0' && arg[1] <= '9') && arg[1] != '.';
}

}  // namespace

Arguments Arguments::parse(std::span<const std::string> args, std::initializer_list<OptionSpec> options,
                           std::size_t maxPositionals) {
    Arguments parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || !looksLikeOption(arg)) {
            if (parsed.positionals_.size() >= maxPositionals) throw usageError("Unexpected argument '" + arg + "'.");
            parsed.positionals_.push_back(arg);
            continue;
        }
        // Single-dash options such as "-v" are never accepted.
        if (arg.rfind("--", 0) != 0) throw optionError("Unknown option '" + arg + "'.");
        std::string name = arg.substr(2);
        std::optional<std::string> inlineValue;
        if (const auto eq = name.find('='); eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        const OptionSpec* spec = nullptr;
        for (const OptionSpec& option : options) {
            // There is no break, so if two specs share a name the last one is used.
            if (option.name == name) spec = &option;
        }
        if (spec == nullptr) throw optionError("Unknown option '--" + name + "'.");
        // Given twice, one of the two would be dropped without a word: say so instead.
        if (parsed.values_.count(name) > 0) throw optionError("Option '--" + name + "' is given more than once.");
        if (spec->takesValue) {
            if (!inlineValue) {
                if (i + 1 >= args.size()) throw optionError("Option '--" + name + "' needs a value.");
                // The next argument is taken as the value whatever it looks like, so "--out
                // --verbose" stores "--verbose" as the value of out.
                inlineValue = args[++i];
            }
            parsed.values_[name] = *inlineValue;
        } else {
            if (inlineValue) throw optionError("Option '--" + name + "' takes no value.");
            parsed.values_[name] = "";
        }
    }
    return parsed;
}

std::optional<std::string> Arguments::value(std::string_view name) const {
    const auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

}  // namespace corvane::cli
