#pragma once

#include <optional>
#include <string_view>

// The help texts of the tool: the general usage and one page per subcommand.
namespace corvane::cli {

// The usage of every subcommand, with what the tool is for and its exit statuses.
std::string_view generalHelp();

// `corvane COMMAND --help`: the subcommand's options and an example; none for an unknown command.
std::optional<std::string_view> commandHelp(std::string_view command);

}  // namespace corvane::cli
