/*
 * Checks that the packaged tables and puzzle files agree with each other and with what the game
 * asks of them. Each test starts with a store that has loaded both tables, then reads real files
 * through it. The callbacks run inside the load call here, so the results are checked right after
 * it.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/puzzle/PuzzleId.h"
#include "play/services/MgrPuzzleStore.h"
#include "runtime/io/Files.h"

namespace sudoku {
namespace {

// The bank the game ships, read the way the game reads it.
class ShippedBank : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string configs = std::string(SUDOKU_RESOURCE_DIR) + "/Configs/Local/";
        auto ids = runtime::files::readText(configs + "idTable.json");
        auto prefixes = runtime::files::readText(configs + "prefixTable.json");
        // A fatal failure in SetUp skips the test body, so no test runs on tables that could not
        // be read.
        ASSERT_TRUE(ids && prefixes) << ids.error() << prefixes.error();
        store.SetDataFolder(SUDOKU_RESOURCE_DIR);
        store.LoadTables(ids.value(), prefixes.value());
    }
    MgrPuzzleStore store;
};

TEST_F(ShippedBank, EveryFileLoadsByIndexAndMatchesTheTables) {
    ASSERT_FALSE(store.Prefix_RangeDic.empty());
    int loaded = 0;
    for (const auto& [prefix, range] : store.Prefix_RangeDic) {
        // The last index belongs to the range, hence the comparison with <=.
        for (std::int32_t index = range.StartID; index <= range.EndID; ++index) {
            std::optional<PuzzleGameSetup> game;
            store.LoadPuzzle(index, static_cast<Difficulty>(DifficultyOfPrefix(prefix)), PuzzleSource::Ordinary,
                             [&](PuzzleGameSetup g) { game = std::move(g); });
            ASSERT_TRUE(game) << "file " << index;
            // The id inside the file has to fit its group's prefix, and both lookups have to lead
            // from index to id and back. A file in the wrong place breaks at least one of these.
            ASSERT_EQ(PrefixOfId(game->id), prefix) << "file " << index;
            ASSERT_EQ(store.IndexToId(index), game->id) << "file " << index;
            ASSERT_EQ(store.IdToIndex(game->id), index) << "file " << index;
            ASSERT_EQ(static_cast<int>(game->type), TypeOfId(game->id)) << "file " << index;
            ASSERT_EQ(game->question.size(), game->answer.size()) << "file " << index;
            ++loaded;
        }
    }
    // The loop only visits what the tables list, so a shortened table would pass unnoticed without
    // this lower bound.
    EXPECT_GT(loaded, 8000);
}

TEST_F(ShippedBank, HoldsTheGroupsTheGameAsksFor) {
    struct Case {
        std::int32_t prefix;
        int atLeast;
    };
    const Case cases[] = {{11100, 1},   {12100, 20},  {12400, 20},  {13101, 300}, {13304, 300},
                          {13401, 600}, {13404, 300}, {14100, 270}, {14200, 810}, {15101, 630},
                          {15401, 180}, {23101, 200}, {33101, 200}};
    for (const auto& c : cases) {
        auto it = store.Prefix_RangeDic.find(c.prefix);
        // Stops before the next line would read through an end iterator.
        ASSERT_NE(it, store.Prefix_RangeDic.end()) << c.prefix;
        EXPECT_GE(it->second.Count(), c.atLeast) << c.prefix;
    }
    EXPECT_EQ(store.Prefix_RangeDic.at(11100).StartID, 0) << "the tutorial is file 0";
}

TEST_F(ShippedBank, TutorialAnswersAgreeWithTheGuidedSteps) {
    std::optional<GuidePuzzleSetup> guide;
    store.LoadGuidePuzzle([&](GuidePuzzleSetup g) { guide = std::move(g); }, false);
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->game.question, std::string(81, '0'));
    EXPECT_EQ(guide->game.type, SudokuType::Nine);
    // Row 5 cell 5 takes 5, column 5 cell 4 takes 8, box 5 cell 3 takes 7 (counted from 1),
    // and the tutorial's givens leave those cells for the player.
    struct Step {
        // Counted from 0, unlike the comment above. Cell 5 of row 5 is 4 * 9 + 4 = 40 in the
        // answer string, and cell 3 of box 5 is row 3, column 5, so 3 * 9 + 5 = 32.
        int row, column;
        char digit;
    };
    for (const Step s : {Step{4, 4, '5'}, Step{3, 4, '8'}, Step{3, 5, '7'}}) {
        const auto cell = static_cast<std::size_t>(s.row * 9 + s.column);
        EXPECT_EQ(guide->game.answer[cell], s.digit);
        EXPECT_EQ(guide->preQus[cell], '0');
    }
}

}  // namespace
}  // namespace sudoku
