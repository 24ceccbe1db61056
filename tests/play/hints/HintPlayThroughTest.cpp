// Bank puzzles of every 9x9 group played to the end by pressing the hint button and closing
// each hint, nothing else: every game must be won without a mistake, and no hint may show a
// step that is not true of the answer.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "HintWorld.h"
#include "engine/puzzle/PuzzleTables.h"
#include "play/services/MgrPuzzleStore.h"
#include "runtime/log/Log.h"

namespace sudoku {
namespace {

using hinttest::HintWorld;

#if defined(__SANITIZE_ADDRESS__)
constexpr int kGames = 50;
#else
constexpr int kGames = 200;
#endif

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// File indexes spread evenly over every 9x9 group of the bank.
std::vector<int> SpreadOverGroups(int total) {
    const auto table = ParsePrefixTable(ReadText(std::string(SUDOKU_RESOURCE_DIR) + "/Configs/Local/prefixTable.json"));
    std::vector<std::pair<int, IndexRange>> groups;
    for (const auto& [prefix, range] : table)
        if (prefix / 10000 == 1) groups.emplace_back(prefix, range);
    std::vector<int> picks;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const auto& range = groups[g].second;
        const int want = static_cast<int>((total * (g + 1)) / groups.size() - (total * g) / groups.size());
        const int span = range.Count();
        for (int i = 0; i < want; ++i) picks.push_back(range.StartID + (span * i) / std::max(want, 1));
    }
    return picks;
}

TEST(HintPlayThrough, EveryBankGameIsWonByHintsAloneWithoutAMistake) {
    runtime::log::setQuiet(true);
    const std::vector<int> files = SpreadOverGroups(kGames);
    ASSERT_GE(files.size(), static_cast<std::size_t>(kGames));
    MgrPuzzleStore bank;
    bank.SetDataFolder(SUDOKU_RESOURCE_DIR);
    std::map<int, int> seen;
    int smartNotes = 0, fills = 0;
    for (int file : files) {
        SudokuJson puzzle;
        bool read = false;
        bank.ReadPuzzleByIndex(file, [&](SudokuJson p) {
            puzzle = std::move(p);
            read = true;
        });
        ASSERT_TRUE(read) << "file " << file;
        ASSERT_EQ(puzzle.q.size(), 81u) << "file " << file;
        HintWorld world;
        world.Start(puzzle.q, puzzle.a, puzzle.i);
        auto game = world.game;
        HintFlow& flow = *world.flow;
        ModelHintBoard& board = *world.board;
        int presses = 0;
        while (game->GameState != GameStateType::End_Win && presses < 400) {
            ++presses;
            const HintDisplay& d = flow.OnHintBtnClick();
            if (d.kind == HintKind::Fill) {
                ++fills;
                if (d.fillCell >= 0) continue;
                // Nothing selected that can take a digit: the player taps the first empty cell.
                int empty = -1;
                for (int k = 0; k < 81 && empty < 0; ++k)
                    if (board.Digit(k) != board.Answer(k)) empty = k;
                ASSERT_GE(empty, 0);
                board.Select(empty);
                continue;
            }
            ASSERT_TRUE(d.kind == HintKind::Technique || d.kind == HintKind::SmartNotes) << "file " << file;
            // The board has 2 frames and 6 masks for one hint.
            EXPECT_LE(d.frames.size(), 2u) << "file " << file << " id " << d.methodID;
            EXPECT_LE(d.masks.size(), 6u) << "file " << file << " id " << d.methodID;
            if (d.kind == HintKind::SmartNotes) ++smartNotes;
            else ++seen[d.methodID];
            // What the display says must be true of the answer.
            if (d.fillCell >= 0) {
                ASSERT_EQ(d.fillDigit, board.Answer(d.fillCell)) << "file " << file << " id " << d.methodID;
            }
            for (const auto& [cell, digits] : d.removeNotes) {
                if (d.kind != HintKind::Technique) break;
                for (int digit : digits)
                    ASSERT_NE(digit, board.Answer(cell)) << "file " << file << " id " << d.methodID << " cell " << cell;
            }
            const std::string before = hinttest::DigitsText(board) + hinttest::NotesText(board);
            ASSERT_TRUE(flow.EndHintDisplay());
            ASSERT_NE(before, hinttest::DigitsText(board) + hinttest::NotesText(board))
                << "file " << file << ": the hint " << d.methodID << " changed nothing";
        }
        EXPECT_EQ(game->GameState, GameStateType::End_Win) << "file " << file << " after " << presses << " presses";
        EXPECT_EQ(game->Mistakes(), 0) << "file " << file;
    }
    std::string histogram;
    for (const auto& [id, count] : seen) histogram += " " + std::to_string(id) + ":" + std::to_string(count);
    std::printf("techniques shown:%s; notes repairs %d; fill hints %d\n", histogram.c_str(), smartNotes, fills);
}

}  // namespace
}  // namespace sudoku
