#include "cli/Commands.hpp"

#include "cli/Arguments.hpp"

namespace corvane::cli {

// Stub: replaced by the real command.
int runData(std::span<const std::string>, std::ostream&, std::ostream& err) {
    err << "corvane data is not available in this build.\n";
    return 1;
}

}  // namespace corvane::cli
