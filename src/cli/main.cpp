/*
 * Passes the arguments, without the program name, to the command runner and turns its status into
 * the exit code.
 */
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/Commands.hpp"

int main(int argc, char** argv) {
    try {
        std::ios::sync_with_stdio(false);
        const std::vector<std::string> args(argv + 1, argv + argc);
        const int status = corvane::cli::run(args, std::cin, std::cout, std::cerr);
        // Flushing first lets a failed write to standard output turn into exit status 1.
        std::cout.flush();
        if (!std::cout) {
            std::cerr << "Unable to write the result to standard output.\n";
            return 1;
        }
        return status;
    } catch (...) {
        std::cerr << "Unexpected error.\n";
        return 1;
    }
}
