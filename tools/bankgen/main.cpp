// bankgen: offline tools that author and check the puzzle bank.
#include "tools/bankgen/Subcommand.h"

#include <cstdio>
#include <string>

namespace sudoku::bankgen {

// Each subcommand lives in its own file next to this one.
int RunGrade(std::span<char* const> args);
int RunBuild(std::span<char* const> args);
int RunCheck(std::span<char* const> args);

// Both the dispatch in main and the help text walk this table, so a subcommand becomes reachable
// and listed once it has a row here.
constexpr Subcommand kSubcommands[] = {
    {"grade", "grade puzzles read from standard input, one JSON line per puzzle", RunGrade},
    {"build", "make the whole puzzle bank from a seed: --seed S --out CONFIGS_FOLDER", RunBuild},
    {"check", "verify a puzzle bank: CONFIGS_FOLDER [--no-grade]", RunCheck},
};

int Usage(std::FILE* out) {
    std::fprintf(out, "usage: bankgen <subcommand> [options]\n\nsubcommands:\n");
    // A string view need not end in a NUL, so the precision argument passes each length; names are
    // padded to 8 columns.
    for (const Subcommand& s : kSubcommands)
        std::fprintf(out, "  %-8.*s %.*s\n", static_cast<int>(s.name.size()), s.name.data(), static_cast<int>(s.summary.size()),
                     s.summary.data());
    std::fprintf(out, "\n'bankgen <subcommand> --help' describes its options.\n");
    // Help that was asked for is a success; the same text on stderr follows a usage mistake and
    // exits with 2.
    return out == stdout ? 0 : 2;
}

}  // namespace sudoku::bankgen

int main(int argc, char** argv) {
    using namespace sudoku::bankgen;
    if (argc < 2) return Usage(stderr);
    const std::string name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") return Usage(stdout);
    // The span skips the program and subcommand names: for 'bankgen check configs --no-grade' argc
    // is 4 and run gets 2 arguments.
    for (const Subcommand& s : kSubcommands)
        if (s.name == name) return s.run(std::span<char* const>(argv + 2, static_cast<std::size_t>(argc - 2)));
    std::fprintf(stderr, "bankgen: unknown subcommand '%s'\n", name.c_str());
    return Usage(stderr);
}
