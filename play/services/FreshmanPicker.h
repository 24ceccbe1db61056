#pragma once
// Hands a new player up to two first-game puzzles of Easy and of Expert, never the same one
// twice. The used indexes are kept in the key/value store, "|"-joined.
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "engine/puzzle/PuzzleTypes.h"

namespace sudoku {

class MgrPuzzleStore;

class FreshmanPicker {
public:
    // The seams to the key/value store and to the recommendation's first-game switch.
    struct Services {
        std::function<std::string(const std::string& key)> readText;  // "" when absent
        std::function<void(const std::string& key, const std::string& value)> writeText;
        std::function<bool()> allowsFreshman;
    };

    // Seeded from entropy: a fixed seed would give every new player the same first puzzles.
    FreshmanPicker(const MgrPuzzleStore& store, Services services);
    FreshmanPicker(const MgrPuzzleStore& store, Services services, std::uint64_t seed);

    static std::string UsedFreshmanKey(Difficulty difficulty);
    // The file index of a first-game puzzle for the difficulty, recorded as used; none when the
    // player gets an ordinary puzzle instead.
    std::optional<std::int32_t> PickFreshmanPuzzle(Difficulty difficulty);

private:
    const MgrPuzzleStore& store_;
    Services services_;
    std::mt19937_64 random_;
};

}  // namespace sudoku
