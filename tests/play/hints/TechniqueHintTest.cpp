// Technique hints on real positions of bank games, one per technique the hint solver
// offers: the panel's title and English explanation, what the board marks, and what closing
// the panel changes. Each position is given as its givens, the player's digits, the answer and
// the notes of every cell (digits in note order, cells joined by '.').
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "HintWorld.h"
#include "TechniqueCases.h"
#include "play/services/GameMoves.h"
#include "storage/SaveData.h"

namespace sudoku {
namespace {

using hinttest::HintWorld;
using hinttest::TechniqueCase;
using hinttest::Cases;
using hinttest::Expand;
using hinttest::ParseNotes;

// Sets the position up as a player would have left it.
void SetUpPosition(HintWorld& world, const TechniqueCase& c) {
    world.Start(c.givens, c.answer);
    for (int k = 0; k < 81; ++k) {
        if (c.player[k] == '0') continue;
        ASSERT_TRUE(world.board->PlaceDigit(k, c.player[k] - '0')) << c.name << " cell " << k;
    }
    const auto notes = ParseNotes(c.notes);
    ASSERT_EQ(notes.size(), 81u) << c.name;
    std::vector<std::pair<int, std::vector<int>>> all;
    for (int k = 0; k < 81; ++k)
        if (!notes[static_cast<std::size_t>(k)].empty()) all.emplace_back(k, notes[static_cast<std::size_t>(k)]);
    if (!all.empty()) world.board->ReplaceNotes(all);
    world.spent = 0;
}

std::vector<int> NotesOf(HintBoard& board, int cell) {
    std::vector<int> v;
    board.Notes(cell).ForEach([&](int d) { v.push_back(d); });
    return v;
}

bool Peers(int a, int b) {
    return a != b && (a / 9 == b / 9 || a % 9 == b % 9 || (a / 27 == b / 27 && a % 9 / 3 == b % 9 / 3));
}

TEST(TechniqueHints, EachTechniqueIsExplainedMarkedAndAppliedExactly) {
    for (const TechniqueCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        HintWorld world;
        SetUpPosition(world, c);
        if (::testing::Test::HasFatalFailure()) return;
        HintBoard& board = *world.board;
        std::vector<int> digitsBefore(81);
        std::vector<std::vector<int>> notesBefore(81);
        for (int k = 0; k < 81; ++k) {
            digitsBefore[static_cast<std::size_t>(k)] = board.Digit(k);
            notesBefore[static_cast<std::size_t>(k)] = NotesOf(board, k);
        }

        const HintDisplay d = world.flow->OnHintBtnClick();
        ASSERT_EQ(d.kind, HintKind::Technique);
        EXPECT_EQ(d.methodID, c.methodID);
        EXPECT_EQ(d.title, c.title);
        // Every sentence ends in one blank, so the whole text does too.
        EXPECT_EQ(d.text, Expand(c.text) + " ");
        EXPECT_EQ(d.frames, c.frames);
        EXPECT_EQ(d.masks, c.masks);
        EXPECT_EQ(d.fillCell, c.fillCell);
        EXPECT_EQ(d.fillDigit, c.fillDigit);
        EXPECT_EQ(d.blinkAnswer, c.blink);
        EXPECT_EQ(d.highlightNote, c.highlightNote);
        ASSERT_EQ(d.references.size(), c.references.size());
        for (std::size_t i = 0; i < c.references.size(); ++i) {
            EXPECT_EQ(d.references[i].digit, c.references[i].digit);
            EXPECT_EQ(d.references[i].cell, c.references[i].cell);
            EXPECT_EQ(board.Digit(d.references[i].cell), c.references[i].digit) << "a reference shows its digit";
            EXPECT_EQ(static_cast<int>(d.references[i].covered.size()), c.references[i].covered);
        }
        EXPECT_EQ(d.refNotes, c.refNotes);
        EXPECT_EQ(d.removeNotes, c.removeNotes);
        EXPECT_EQ(d.refNumberCells, c.refNumberCells);
        EXPECT_TRUE(world.flow->Showing());
        EXPECT_EQ(world.spent, 1) << "a technique hint is paid when shown";

        // Another press while the panel is up changes nothing.
        world.flow->OnHintBtnClick();
        EXPECT_EQ(world.spent, 1);

        ASSERT_TRUE(world.flow->EndHintDisplay());
        EXPECT_FALSE(world.flow->Showing());
        EXPECT_FALSE(world.flow->EndHintDisplay()) << "the step is applied once";

        for (int k = 0; k < 81; ++k) {
            const auto u = static_cast<std::size_t>(k);
            std::vector<int> expected = notesBefore[u];
            int digit = digitsBefore[u];
            if (k == c.fillCell) {
                digit = c.fillDigit;
                expected.clear();
            } else if (c.fillCell >= 0 && Peers(k, c.fillCell)) {
                std::erase(expected, c.fillDigit);  // the placed digit leaves its peers' notes
            }
            if (auto it = c.removeNotes.find(k); it != c.removeNotes.end())
                std::erase_if(expected, [&](int n) { return std::find(it->second.begin(), it->second.end(), n) != it->second.end(); });
            EXPECT_EQ(board.Digit(k), digit) << "cell " << k;
            EXPECT_EQ(NotesOf(board, k), expected) << "cell " << k;
            // Still consistent with the answer.
            if (board.Digit(k) != 0) {
                EXPECT_EQ(board.Digit(k), board.Answer(k)) << "cell " << k;
            } else if (!notesBefore[u].empty()) {
                EXPECT_TRUE(board.Notes(k).Contains(board.Answer(k))) << "cell " << k;
            }
        }
        if (c.fillCell >= 0) {
            EXPECT_FALSE(board.IsGiven(c.fillCell)) << "a placement hint enters the player's own digit";
            EXPECT_EQ(world.game->GetFlag(c.fillCell), QusFlag::Right);
        }
        EXPECT_EQ(world.game->Mistakes(), 0);

        // The saved game holds the hint's change at once.
        world.engine->step();
        const auto saved = SaveData::FromJsonText(world.store->getString("SAVEDATA_KEY", ""));
        ASSERT_TRUE(saved);
        for (int k = 0; k < 81; ++k) {
            if (board.IsGiven(k)) continue;
            const UnitBlockRecord* entry = saved->GetEntry(k);
            std::string notes;
            for (int n : NotesOf(board, k)) notes += static_cast<char>('0' + n);
            EXPECT_EQ(entry ? entry->n : 0, board.Digit(k)) << "saved cell " << k;
            EXPECT_EQ(entry ? entry->no : std::string(), notes) << "saved cell " << k;
        }

        // One undo takes the whole step back.
        ASSERT_TRUE(GameMoves::Undo());
        world.board->Reload();
        for (int k = 0; k < 81; ++k) {
            EXPECT_EQ(board.Digit(k), digitsBefore[static_cast<std::size_t>(k)]) << "undone cell " << k;
            EXPECT_EQ(NotesOf(board, k), notesBefore[static_cast<std::size_t>(k)]) << "undone cell " << k;
        }
    }
}

}  // namespace
}  // namespace sudoku
