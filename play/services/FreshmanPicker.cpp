/*
 * Picks a puzzle file index for one of a new player's first games and records it as used in the
 * same call. The record under the difficulty's key drives the choice: empty means no pick yet, a
 * single number is excluded from the next draw, and a joined pair ends the offers. Storage and the
 * first-game switch are reached through the injected services, and an empty result sends the
 * caller on to an ordinary puzzle.
 */
#include "play/services/FreshmanPicker.h"

#include <charconv>
#include <vector>

#include "engine/puzzle/BoardText.h"
#include "engine/puzzle/PuzzleId.h"
#include "play/services/MgrPuzzleStore.h"
#include "runtime/log/Log.h"

namespace sudoku {

namespace {

std::uint64_t EntropySeed() {
    std::random_device device;
    // One call of the device yields 32 bits, so two are joined to fill the 64-bit seed.
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

FreshmanPicker::FreshmanPicker(const MgrPuzzleStore& store, Services services)
    : FreshmanPicker(store, std::move(services), EntropySeed()) {}

FreshmanPicker::FreshmanPicker(const MgrPuzzleStore& store, Services services, std::uint64_t seed)
    : store_(store), services_(std::move(services)), random_(seed) {}

std::string FreshmanPicker::UsedFreshmanKey(Difficulty difficulty) {
    return "NEW_COUNT_KEY_BASE" + DifficultyName(difficulty);
}

std::optional<std::int32_t> FreshmanPicker::PickFreshmanPuzzle(Difficulty difficulty) {
    if (!services_.allowsFreshman || !services_.allowsFreshman()) return std::nullopt;
    if (difficulty == Difficulty::Medium || difficulty == Difficulty::Hard) return std::nullopt;

    const std::string key = UsedFreshmanKey(difficulty);
    const std::string used = services_.readText ? services_.readText(key) : std::string();
    // A separator means two indexes are already stored, as in "12|40", and the allowance is spent.
    if (used.find('|') != std::string::npos) return std::nullopt;
    std::optional<std::int32_t> usedIndex;
    if (!used.empty()) {
        std::int32_t value = 0;
        auto [end, ec] = std::from_chars(used.data(), used.data() + used.size(), value);
        if (ec != std::errc() || end != used.data() + used.size()) {
            // An unreadable record cannot tell which puzzle was handed out; give no more.
            runtime::logError("first-game record under {} is unreadable: {}", key, used);
            return std::nullopt;
        }
        usedIndex = value;
    }

    const std::int32_t prefix = MakePrefix(SudokuType::Nine, PuzzleSource::Freshman, difficulty, 0);
    auto range = store_.Prefix_RangeDic.find(prefix);
    if (range == store_.Prefix_RangeDic.end()) return std::nullopt;

    std::vector<std::int32_t> candidates;
    // EndID is inclusive: a range of 10 to 13 with 12 already used leaves 10, 11 and 13.
    for (std::int32_t i = range->second.StartID; i <= range->second.EndID; ++i) {
        if (!usedIndex || i != *usedIndex) candidates.push_back(i);
    }
    // Checked before the draw, since size() - 1 of an empty list would wrap to a huge upper bound.
    if (candidates.empty()) return std::nullopt;
    std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
    const std::int32_t chosen = candidates[pick(random_)];

    const std::string stored = used.empty() ? std::to_string(chosen) : used + "|" + std::to_string(chosen);
    if (services_.writeText) services_.writeText(key, stored);
    return chosen;
}

}  // namespace sudoku
