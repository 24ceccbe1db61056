#pragma once
// Shared helpers of the solver tests: a live board for the hint solver, full candidate
// notes, and puzzles made by the brute-force solver.
#include "engine/puzzle/BoardText.h"
#include "engine/puzzle/SudokuJson.h"
#include "engine/puzzle/TextScrambler.h"
#include "engine/solver/BoardGeometry.h"
#include "engine/solver/BruteForceSolver.h"
#include "engine/solver/HintSolver.h"
#include "engine/solver/SlotSet.h"

#include "runtime/io/Files.h"

#include <array>
#include <filesystem>
#include <random>
#include <vector>

namespace sudoku::testing {

// A 9x9 game as the hint solver sees it: shown digits, answer, givens and one note set per cell.
struct LiveBoard : HintBoardSource {
    std::array<int, 81> shown{};
    std::array<int, 81> answer{};
    std::array<bool, 81> given{};
    std::array<DigitSet, 81> notes;

    int ShownDigit(int cell) const override { return shown[cell]; }
    int AnswerDigit(int cell) const override { return answer[cell]; }
    bool IsGiven(int cell) const override { return given[cell]; }

    std::array<DigitSet*, 81> NotePointers() {
        std::array<DigitSet*, 81> out{};
        for (int k = 0; k < 81; ++k) out[k] = &notes[k];
        return out;
    }

    // Binds the hint solver to this board and its notes; false when it refuses them.
    bool BindTo(HintSolver& hints) {
        auto ptrs = NotePointers();
        return hints.BindBoard(*this, ptrs);
    }

    static bool Peers(int a, int b) {
        const int ra = a / 9, ca = a % 9, rb = b / 9, cb = b % 9;
        return ra == rb || ca == cb || (ra / 3 == rb / 3 && ca / 3 == cb / 3);
    }

    // Every empty cell gets the digits no peer shows, ascending; filled cells get none.
    void FillAllNotes() {
        for (int k = 0; k < 81; ++k) {
            notes[k].Clear();
            if (shown[k] != 0) continue;
            for (int d = 1; d <= 9; ++d) {
                bool seen = false;
                for (int p = 0; p < 81 && !seen; ++p) seen = p != k && shown[p] == d && Peers(k, p);
                if (!seen) notes[k].Add(d);
            }
        }
    }

    // Places a digit as the player would: peers lose it from their notes.
    void Place(int cell, int digit) {
        shown[cell] = digit;
        notes[cell].Clear();
        for (int p = 0; p < 81; ++p)
            if (p != cell && Peers(p, cell)) notes[p].Remove(digit);
    }

    static LiveBoard FromPuzzle(const std::vector<int>& givens, const std::vector<int>& solution) {
        LiveBoard b;
        for (int k = 0; k < 81; ++k) {
            b.shown[k] = givens[k];
            b.answer[k] = solution[k];
            b.given[k] = givens[k] != 0;
        }
        b.FillAllNotes();
        return b;
    }
};

// A full grid valid for any box shape: cell (r, c) holds ((r % R) * C + r / R + c) % N + 1.
inline std::vector<int> PatternGrid(BoardGeometry g) {
    std::vector<int> cells(g.N * g.N);
    for (int r = 0; r < g.N; ++r)
        for (int c = 0; c < g.N; ++c)
            cells[r * g.N + c] = ((r % g.ROW_SQUARE) * g.COL_SQUARE + r / g.ROW_SQUARE + c) % g.N + 1;
    return cells;
}

struct Puzzle {
    std::vector<int> givens;
    std::vector<int> solution;
};

// A unique-solution puzzle: a random full grid with cells emptied while the solution stays
// unique, up to maxHoles.
inline Puzzle MakePuzzle(BruteForceSolver& brute, std::mt19937_64& rng, int maxHoles) {
    Puzzle p;
    p.solution = brute.RandomFullGrid(rng);
    p.givens = brute.DigHoles(p.solution, rng, maxHoles);
    return p;
}

// Every puzzle of the shipped bank, in file order (files that do not read are left out).
inline std::vector<Puzzle> ShippedBank() {
    std::vector<Puzzle> out;
    const std::filesystem::path game = std::filesystem::path(SUDOKU_RESOURCE_DIR) / "Configs" / "Game";
    for (int i = 0;; ++i) {
        auto text = runtime::files::readText(game / (std::to_string(i) + ".json"));
        if (!text) break;
        auto record = SudokuJson::FromJsonText(TextScrambler::Unscramble(text.value()));
        if (!record) continue;
        Puzzle p;
        if (DecodeBoardText(record->q, p.givens) && DecodeBoardText(record->a, p.solution)) out.push_back(std::move(p));
    }
    return out;
}

}  // namespace sudoku::testing
