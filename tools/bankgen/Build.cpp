/*
 * Makes a whole puzzle bank from a seed and writes it under a configuration folder. The options
 * are parsed first and the bank is built entirely in memory; only then is the old Game folder
 * cleared, so a wrong option or a run stopped while building leaves the earlier files in place.
 * The numbered puzzle files are written before the two tables, and a report per group follows. The
 * exit code is 0 when everything was written, 1 when a file operation failed and 2 for bad
 * options.
 */
#include <chrono>
#include <cstdlib>
#include <fmt/format.h>
#include <iostream>
#include <thread>

#include "engine/puzzle/BankCheck.h"
#include "engine/puzzle/BankMaker.h"
#include "runtime/io/Files.h"
#include "tools/bankgen/Subcommand.h"
#include "tools/bankgen/BankFolder.h"

namespace sudoku::bankgen {

namespace {

// strtoll reports an overflow only through errno, which therefore has to be cleared first. The end
// pointer must reach the terminator, so "12x" is refused; empty text would pass that test, hence
// the separate check.
bool ParseNumber(const std::string& text, long long& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && end && *end == '\0' && !text.empty();
}

constexpr const char* kUsage =
    "usage: bankgen build --seed S --out CONFIGS_FOLDER [--threads T] [--per-shape K] [--attempts A]\n"
    "  Makes the whole bank: CONFIGS_FOLDER/Game/<n>.json and the tables in CONFIGS_FOLDER/Local/.\n"
    "  The same seed gives the same bytes on any number of threads (default: all cores).\n"
    "  --per-shape K   at most K puzzles per layout and hole count (small banks for tests)\n"
    "  --attempts A    candidates tried per wanted puzzle before a shape gives up (default 4000)\n";

// Gives back the exit code for bad options, so that callers can return its result directly.
int Usage() {
    std::cerr << kUsage;
    return 2;
}

}  // namespace

int RunBuild(std::span<char* const> argv) {
    const std::vector<std::string> args(argv.begin(), argv.end());
    BankOptions options;
    // hardware_concurrency may give 0 when the number of cores is unknown, so at least one thread
    // is used.
    options.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::string out;
    bool haveSeed = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        long long value = 0;
        // An option that stands last has no value; it then falls through to the branch for unknown
        // or incomplete options.
        const bool hasValue = i + 1 < args.size();
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (a == "--out" && hasValue) {
            out = args[++i];
        } else if ((a == "--seed" || a == "--threads" || a == "--per-shape" || a == "--attempts") && hasValue) {
            // The increment steps over the value, so the loop does not take it for an option, and
            // args[i] in the message below is the value that was refused.
            if (!ParseNumber(args[++i], value) || value < 0) {
                std::cerr << "bankgen build: " << a << " needs a non-negative number, got " << args[i] << "\n";
                return 2;
            }
            if (a == "--seed") {
                options.seed = static_cast<std::uint64_t>(value);
                haveSeed = true;
            } else if (a == "--threads") {
                // Zero passes the check above and becomes one thread; --attempts 0 likewise
                // becomes one attempt.
                options.threads = std::max(1, static_cast<int>(value));
            } else if (a == "--per-shape") {
                options.perShapeLimit = static_cast<int>(value);
            } else {
                options.attemptsPerPuzzle = std::max<long long>(1, value);
            }
        } else {
            std::cerr << "bankgen build: unknown or incomplete option " << a << "\n";
            return Usage();
        }
    }
    // Zero is a valid seed, so a flag and not the value tells whether one was given.
    if (out.empty() || !haveSeed) return Usage();

    options.progress = [](const std::string& line) { std::cout << line << std::endl; };
    const auto started = std::chrono::steady_clock::now();
    std::cout << fmt::format("building the bank with seed {} on {} threads", options.seed, options.threads) << std::endl;
    // The function that makes graders is handed over, not a finished grader, so BuildBank can
    // create graders itself.
    const Bank bank = BuildBank(StandardBankPlan(), options, MakeTechniqueGrader);
    // Taken before any file is written, so the total printed at the end covers the building alone.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    // Replace the whole bank: stale files of an earlier, larger bank would be unreachable noise.
    const std::filesystem::path configs(out);
    if (auto r = runtime::files::remove(GameFolder(configs)); !r) {
        std::cerr << "bankgen build: cannot clear " << GameFolder(configs) << ": " << r.error() << "\n";
        return 1;
    }
    // Both tables lie in the same folder, so the parent of one path serves for both.
    for (const auto& folder : {GameFolder(configs), PrefixTablePath(configs).parent_path()}) {
        if (auto r = runtime::files::createFolders(folder); !r) {
            std::cerr << "bankgen build: cannot create " << folder << ": " << r.error() << "\n";
            return 1;
        }
    }
    const BankTexts texts = RenderBank(bank, options.seed);
    // The position in the list is the file number: entry 0 becomes 0.json. The check command reads
    // the files back by the same numbering.
    for (std::size_t i = 0; i < texts.files.size(); ++i) {
        if (auto r = runtime::files::writeText(PuzzlePath(configs, static_cast<int>(i)), *texts.files[i]); !r) {
            std::cerr << "bankgen build: " << r.error() << "\n";
            return 1;
        }
    }
    for (auto [path, text] : {std::pair{PrefixTablePath(configs), &texts.prefixTable},
                              std::pair{IdTablePath(configs), &texts.idTable}}) {
        if (auto r = runtime::files::writeText(path, *text); !r) {
            std::cerr << "bankgen build: " << r.error() << "\n";
            return 1;
        }
    }

    std::cout << "\ngroup   made / wanted   candidates   dig-rejected   grade-rejected   seconds\n";
    int made = 0, wanted = 0;
    for (const auto& r : bank.reports) {
        // A group that made 8 of 10 wanted puzzles is marked SHORT, but the bank is still written
        // and the exit code stays 0.
        std::cout << fmt::format("{:>5}  {:>5} / {:<6}  {:>10}   {:>12}   {:>14}   {:>7.1f}{}\n", r.prefix, r.made,
                                 r.wanted, r.candidates, r.rejectedDig, r.rejectedGrade, r.seconds,
                                 r.made < r.wanted ? "   SHORT" : "");
        made += r.made;
        wanted += r.wanted;
    }
    std::cout << fmt::format("total {} / {} puzzles in {} files, {:.1f} s\n", made, wanted, texts.files.size(), seconds);
    return 0;
}

}  // namespace sudoku::bankgen
