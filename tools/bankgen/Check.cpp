/*
 * Reads a bank back from disk into the same BankTexts form that the build command writes out, and
 * lets CheckBank judge it. Both tables must be readable before the puzzle files are looked at. The
 * exit code is 0 for a bank without problems, 1 for problems or unreadable input and 2 for bad
 * arguments.
 */
#include <fmt/format.h>
#include <iostream>

#include "engine/puzzle/BankCheck.h"
#include "engine/puzzle/BankMaker.h"
#include "runtime/io/Files.h"
#include "tools/bankgen/Subcommand.h"
#include "tools/bankgen/BankFolder.h"

namespace sudoku::bankgen {

int RunCheck(std::span<char* const> argv) {
    const std::vector<std::string> args(argv.begin(), argv.end());
    std::string folder;
    bool grade = true;
    for (const auto& a : args) {
        if (a == "--help" || a == "-h") {
            std::cout << "usage: bankgen check CONFIGS_FOLDER [--no-grade]\n"
                         "  Verifies CONFIGS_FOLDER/Game/<n>.json against the tables in CONFIGS_FOLDER/Local/ and\n"
                         "  the group definitions; --no-grade skips grading each puzzle again.\n";
            return 0;
        }
        if (a == "--no-grade") grade = false;
        else if (folder.empty() && !a.starts_with("--")) folder = a;
        else {
            std::cerr << "usage: bankgen check CONFIGS_FOLDER [--no-grade]\n";
            return 2;
        }
    }
    if (folder.empty()) {
        std::cerr << "usage: bankgen check CONFIGS_FOLDER [--no-grade]\n";
        return 2;
    }
    const std::filesystem::path configs(folder);
    BankTexts texts;
    auto prefix = runtime::files::readText(PrefixTablePath(configs));
    auto ids = runtime::files::readText(IdTablePath(configs));
    if (!prefix || !ids) {
        std::cerr << "bankgen check: cannot read the tables: " << prefix.error() << ids.error() << "\n";
        return 1;
    }
    texts.prefixTable = prefix.value();
    texts.idTable = ids.value();

    // Files are numbered from 0 without gaps; the highest number present bounds the bank.
    auto names = runtime::files::list(GameFolder(configs));
    if (!names) {
        std::cerr << "bankgen check: " << names.error() << "\n";
        return 1;
    }
    // Stays at -1 when no numbered file is found, so the reading loop below does not run at all.
    int highest = -1;
    for (const auto& name : names.value()) {
        if (!name.ends_with(".json")) continue;
        try {
            std::size_t used = 0;
            const int n = std::stoi(name, &used);
            // The digits plus the five characters of ".json" must make up the whole name:
            // "12.json" has 2 + 5 = 7 and counts, "12a.json" has 8 characters and is ignored.
            // Names without a leading number, or with one too large for an int, make stoi throw
            // and are skipped.
            if (used + 5 == name.size() && n >= 0) highest = std::max(highest, n);
        } catch (const std::exception&) {
        }
    }
    for (int i = 0; i <= highest; ++i) {
        auto text = runtime::files::readText(PuzzlePath(configs, i));
        // A gap keeps its place as an empty entry, so later files stay at their own index: with 0,
        // 1 and 3 present, entry 2 is empty.
        texts.files.push_back(text ? std::optional<std::string>(text.value()) : std::nullopt);
    }

    const auto result = CheckBank(texts, grade ? MakeTechniqueGrader() : PuzzleGrader{});
    // At most 50 problems are listed; with 53 the last line says "... and 3 more", while the
    // summary still gives the full number.
    const std::size_t shown = std::min<std::size_t>(result.errors.size(), 50);
    for (std::size_t i = 0; i < shown; ++i) std::cerr << result.errors[i] << "\n";
    if (result.errors.size() > shown) std::cerr << "... and " << result.errors.size() - shown << " more\n";
    std::cout << fmt::format("bank {}: {} files checked, {} problems{}\n", folder, result.filesChecked,
                             result.errors.size(), grade ? "" : " (grades not checked)");
    return result.ok() ? 0 : 1;
}

}  // namespace sudoku::bankgen
