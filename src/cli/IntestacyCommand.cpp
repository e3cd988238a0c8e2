#include "cli/Commands.hpp"

#include "cli/Arguments.hpp"

namespace corvane::cli {

// Stub: replaced by the real command.
int runIntestacy(std::span<const std::string>, std::istream&, std::ostream&, std::ostream& err) {
    err << "corvane intestacy is not available in this build.\n";
    return 1;
}

}  // namespace corvane::cli
