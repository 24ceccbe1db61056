#pragma once
// A bankgen subcommand: its name on the command line, a line of help, and its entry point,
// which gets the arguments after the subcommand's name and returns the exit code.
#include <span>
#include <string_view>

namespace sudoku::bankgen {

using SubcommandMain = int (*)(std::span<char* const> args);

struct Subcommand {
    std::string_view name;
    std::string_view summary;
    SubcommandMain run;
};

}  // namespace sudoku::bankgen
