#pragma once

// Runs the corvane tool in-process, as the shell would, and keeps what it wrote.

#include <sstream>
#include <string>
#include <vector>

#include "cli/Commands.hpp"

namespace corvane::testing {

struct CliOutcome {
    int status;
    std::string out;
    std::string err;
};

inline CliOutcome runCorvane(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::run(args, in, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace corvane::testing
