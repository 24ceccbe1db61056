#pragma once
// Verifies a puzzle bank as the game will read it: every file unscrambles and parses, its
// board type matches its length and its id, the answer is a valid full grid that agrees with
// the givens, the givens have exactly one solution, the tables agree with the files, and
// every puzzle still satisfies its group's definition.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/puzzle/BankMaker.h"

namespace sudoku {

struct BankTexts {
    std::string prefixTable;
    std::string idTable;
    std::vector<std::optional<std::string>> files;  // by index; none for a file that could not be read
};

struct BankCheckResult {
    std::vector<std::string> errors;
    int filesChecked = 0;
    bool ok() const { return errors.empty(); }
};

// The texts of a made bank, as the builder writes them.
BankTexts RenderBank(const Bank& bank, std::uint64_t seed);

// Without a grader the definitions are checked for everything but the grade.
BankCheckResult CheckBank(const BankTexts& texts, const PuzzleGrader& grader);

}  // namespace sudoku
