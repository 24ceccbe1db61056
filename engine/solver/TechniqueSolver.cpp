#include "engine/solver/TechniqueSolver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace sudoku {

TechniqueSolver::TechniqueSolver() {
    Allocate(geometry_.N);
}

TechniqueSolver& TechniqueSolver::Shared() {
    // The game reads a grade's figures, never its solution lines.
    static TechniqueSolver solver;
    static const bool linesOff = (solver.SetKeepSolutionLines(false), true);
    (void)linesOff;
    return solver;
}

void TechniqueSolver::SetGeometry(int n, int rowSquare, int colSquare) {
    if (n < 1 || n > 16 || rowSquare < 1 || colSquare < 1 || rowSquare * colSquare != n) {
        throw SolverError("board shape " + std::to_string(n) + " = " + std::to_string(rowSquare) + " x " +
                          std::to_string(colSquare) + " is not supported");
    }
    const BoardGeometry shape{n, rowSquare, colSquare};
    // The cell tables depend on the shape only.
    if (shape != geometry_) {
        geometry_ = shape;
        BuildUnitCells();
    }
    Allocate(n);
}

void TechniqueSolver::Allocate(int n) {
    // Every container starts as if newly made, so a grading never depends on the last one.
    ClearUnits();
    for (int k = 0; k < n * n; ++k) {
        baseNotesSet[k] = 0;
        ownNotes[k].Clear();
        prefilledFlag[k] = 0;
    }
    AllNotesChanged();
    toFillSet.Clear();
    U_SET.Clear();
    for (int d = 1; d <= n; ++d) U_SET.Add(d);
}

void TechniqueSolver::TraceIndent(int depth) const {
    if (!SHOW_RECORD) return;
    for (int i = 0; i < 2 * depth; ++i) std::fputc('-', stdout);
}

void TechniqueSolver::ResetState() {
    const int n = N();
    restCount = n * n;
    numCountDic.Clear();
    for (int k = 0; k < n * n; ++k) prefilledFlag[k] = 0;
    for (int d = 1; d <= n; ++d) numCountDic.Add(d, n);
    ResetUnits();
}

void TechniqueSolver::LoadPuzzle(std::span<int> grid) {
    const int n = N();
    if (static_cast<int>(grid.size()) != n * n) throw SolverError("board has " + std::to_string(grid.size()) + " cells");
    sudoku = grid.data();
    ResetState();
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const int k = CellIndex(r, c);
            const int d = grid[k];
            if (d != 0) {
                if (d < 0 || d > n) throw SolverError("digit " + std::to_string(d) + " out of range");
                prefilledFlag[k] = 1;
                MarkPlaced(r, c, d);
                ClearCellNotes(r, c);
                --restCount;
            } else {
                toFillSet.Add(k);
            }
        }
    }
}

namespace {

// Cells that hold a single candidate, or a digit with one place in some unit, as a bit per
// cell. kN is the board side when known when compiling (0: read n at run time), so the usual
// 9x9 board runs without loop counters; box cells come from the unit lists.
template <int kN>
void SingleCells(const DigitSet* notes, int runN, const std::array<std::uint8_t, 16>* boxCells, std::uint64_t* single) {
    const int n = kN > 0 ? kN : runN;
    auto mark = [&](int k) { single[k >> 6] |= 1ull << (k & 63); };
    auto mask = [&](int k) { return notes[k].Mask(); };
    // A unit holds a hidden single when exactly one digit has one place in it.
    auto oneDigitOnce = [](std::uint32_t once, std::uint32_t twice) {
        const std::uint32_t hidden = once & ~twice;
        return hidden != 0 && (hidden & (hidden - 1)) == 0 ? hidden : 0u;
    };
    // Rows one by one, columns side by side (the inner loop runs along a row), and the cells
    // with one candidate on the way.
    std::uint32_t colOnce[16] = {}, colTwice[16] = {};
    for (int r = 0; r < n; ++r) {
        std::uint32_t once = 0, twice = 0;
#pragma GCC unroll 16
        for (int c = 0; c < n; ++c) {
            const std::uint32_t m = mask(r * n + c);
            if (m != 0 && (m & (m - 1)) == 0) mark(r * n + c);
            twice |= once & m;
            once |= m;
            colTwice[c] |= colOnce[c] & m;
            colOnce[c] |= m;
        }
        if (const std::uint32_t hidden = oneDigitOnce(once, twice)) {
            int c = 0;
            while ((mask(r * n + c) & hidden) == 0) ++c;
            mark(r * n + c);
        }
    }
    for (int c = 0; c < n; ++c) {
        if (const std::uint32_t hidden = oneDigitOnce(colOnce[c], colTwice[c])) {
            int r = 0;
            while ((mask(r * n + c) & hidden) == 0) ++r;
            mark(r * n + c);
        }
    }
    for (int u = 0; u < n; ++u) {
        const std::uint8_t* unit = boxCells[u].data();
        std::uint32_t once = 0, twice = 0;
#pragma GCC unroll 16
        for (int i = 0; i < n; ++i) {
            const std::uint32_t m = mask(unit[i]);
            twice |= once & m;
            once |= m;
        }
        if (const std::uint32_t hidden = oneDigitOnce(once, twice)) {
            int i = 0;
            while ((mask(unit[i]) & hidden) == 0) ++i;
            mark(unit[i]);
        }
    }
}

// SingleCells for the 9x9 board, from a compact copy of the candidate masks and without
// branches where a cell is or is not single: the same cells.
[[maybe_unused]] void SingleCellsNine(const DigitSet* notes, std::uint64_t* single) {
    std::uint32_t m[81];
    std::uint64_t bits[2] = {0, 0};
#pragma GCC unroll 81
    for (int k = 0; k < 81; ++k) {
        m[k] = notes[k].Mask();
        bits[k >> 6] |= static_cast<std::uint64_t>(m[k] != 0 && (m[k] & (m[k] - 1)) == 0) << (k & 63);
    }
    auto mark = [&](int k) { bits[k >> 6] |= 1ull << (k & 63); };
    auto oneDigitOnce = [](std::uint32_t once, std::uint32_t twice) {
        const std::uint32_t hidden = once & ~twice;
        return hidden != 0 && (hidden & (hidden - 1)) == 0 ? hidden : 0u;
    };
    std::uint32_t colOnce[9] = {}, colTwice[9] = {};
    for (int r = 0; r < 9; ++r) {
        std::uint32_t once = 0, twice = 0;
#pragma GCC unroll 9
        for (int c = 0; c < 9; ++c) {
            const std::uint32_t x = m[r * 9 + c];
            twice |= once & x;
            once |= x;
            colTwice[c] |= colOnce[c] & x;
            colOnce[c] |= x;
        }
        if (const std::uint32_t hidden = oneDigitOnce(once, twice)) {
            int c = 0;
            while ((m[r * 9 + c] & hidden) == 0) ++c;
            mark(r * 9 + c);
        }
    }
    for (int c = 0; c < 9; ++c) {
        if (const std::uint32_t hidden = oneDigitOnce(colOnce[c], colTwice[c])) {
            int r = 0;
            while ((m[r * 9 + c] & hidden) == 0) ++r;
            mark(r * 9 + c);
        }
    }
    for (int u = 0; u < 9; ++u) {
        std::uint32_t once = 0, twice = 0;
#pragma GCC unroll 9
        for (int i = 0; i < 9; ++i) {
            const std::uint32_t x = m[kNineBoxCells[u][i]];
            twice |= once & x;
            once |= x;
        }
        if (const std::uint32_t hidden = oneDigitOnce(once, twice)) {
            int i = 0;
            while ((m[kNineBoxCells[u][i]] & hidden) == 0) ++i;
            mark(kNineBoxCells[u][i]);
        }
    }
    single[0] |= bits[0];
    single[1] |= bits[1];
}

#if defined(__SSE2__)
// Lanes (16 bits each) holding exactly one bit: all ones, others zero.
inline __m128i OneBitLanes(__m128i x) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i lower = _mm_and_si128(x, _mm_add_epi16(x, _mm_set1_epi16(-1)));
    return _mm_andnot_si128(_mm_cmpeq_epi16(x, zero), _mm_cmpeq_epi16(lower, zero));
}

// SingleCellsNine with eight units or cells at a time, from the candidate masks in the
// three layouts of kNineLayoutPlaces: the same cells.
void SingleCellsNineSse2(const std::array<std::array<std::uint16_t, 96>, 3>& masks, std::uint64_t* single) {
    const std::uint16_t* cells = masks[0].data();
    std::uint64_t bits[2] = {0, 0};
    // Cells with one candidate, sixteen at a time.
    for (int w = 0; w < 6; ++w) {
        const __m128i lo = OneBitLanes(_mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + 16 * w)));
        const __m128i hi = OneBitLanes(_mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + 16 * w + 8)));
        const auto sixteen = static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_packs_epi16(lo, hi))));
        bits[(16 * w) >> 6] |= sixteen << ((16 * w) & 63);
    }
    auto mark = [&](int k) { bits[k >> 6] |= 1ull << (k & 63); };
    // Units 0..7 in one vector and 1..8 in another: the digits seen once and not twice.
    const std::uint16_t* layouts[3] = {masks[0].data(), masks[1].data(), masks[2].data()};
    for (int kind = 0; kind < 3; ++kind) {
        const std::uint16_t* at = layouts[kind];
        __m128i onceA = _mm_setzero_si128(), twiceA = onceA, onceB = onceA, twiceB = onceA;
#pragma GCC unroll 9
        for (int j = 0; j < 9; ++j) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 9 * j));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 9 * j + 1));
            twiceA = _mm_or_si128(twiceA, _mm_and_si128(onceA, a));
            onceA = _mm_or_si128(onceA, a);
            twiceB = _mm_or_si128(twiceB, _mm_and_si128(onceB, b));
            onceB = _mm_or_si128(onceB, b);
        }
        const __m128i hiddenA = _mm_andnot_si128(twiceA, onceA), hiddenB = _mm_andnot_si128(twiceB, onceB);
        // A unit holds a hidden single when exactly one digit has one place in it; unit 8
        // is the second vector's last lane.
        const auto one = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(OneBitLanes(hiddenA), OneBitLanes(hiddenB))));
        const std::uint32_t units = (one & 0xffu) | ((one >> 7) & 0x100u);
        if (units == 0) continue;
        // Which cell of each unit holds its once-only digit (for the units above, one does).
        const __m128i zero = _mm_setzero_si128();
        __m128i placeA = zero, placeB = zero;
#pragma GCC unroll 9
        for (int j = 0; j < 9; ++j) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 9 * j));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 9 * j + 1));
            const __m128i index = _mm_set1_epi16(static_cast<short>(j));
            placeA = _mm_or_si128(placeA, _mm_andnot_si128(_mm_cmpeq_epi16(_mm_and_si128(a, hiddenA), zero), index));
            placeB = _mm_or_si128(placeB, _mm_andnot_si128(_mm_cmpeq_epi16(_mm_and_si128(b, hiddenB), zero), index));
        }
        alignas(16) std::uint16_t place[16];
        _mm_store_si128(reinterpret_cast<__m128i*>(place), placeA);
        _mm_store_si128(reinterpret_cast<__m128i*>(place + 8), placeB);
        place[8] = place[15];
        // Back from the layout to the board: cell j of unit u.
        for (std::uint32_t x = units; x != 0; x &= x - 1) {
            const int u = std::countr_zero(x), j = place[u];
            mark(kind == 0 ? 9 * j + u : kind == 1 ? 9 * u + j : kNineBoxCells[u][j]);
        }
    }
    single[0] |= bits[0];
    single[1] |= bits[1];
}
#endif

// Bits set in x, without the processor's own count (not in the base instruction set).
constexpr int BitCount(std::uint32_t x) {
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0f0f0f0fu;
    return static_cast<int>((x * 0x01010101u) >> 24);
}

}  // namespace

std::pair<int, int> TechniqueSolver::CountSingles() {
    // Placed cells have no candidates, so every cell and whole units can be read through
    // fixed lists; only which cells are singles matters here, not the order they are found in.
    const int n = N(), cells = n * n;
    std::uint64_t single[kMaxCells / 64] = {};
#if defined(__SSE2__)
    if (keepNineMasks_) {
        // Candidates changed from outside (tests) are read afresh.
        if (notesEditedOutside_) AllNotesChanged();
        SingleCellsNineSse2(nineMasks_, single);
    }
#else
    if (n == 9 && ROW_SQUARE() == 3) SingleCellsNine(ownNotes.data(), single);
#endif
    else SingleCells<0>(ownNotes.data(), n, unitCells_[2].data(), single);
    int count = 0;
    std::uint32_t digits = 0;
    for (int w = 0; w < (cells + 63) / 64; ++w) {
        for (std::uint64_t b = single[w]; b != 0; b &= b - 1) {
            ++count;
            digits |= 1u << answer[w * 64 + std::countr_zero(b)];
        }
    }
    return {count, BitCount(digits)};
}

bool TechniqueSolver::ApplyNextTechnique(int from, int to, PuzzleEvaluation& evaluation) {
    const int digitsLeft = numCountDic.Count();
    if (to < from) return false;
    const int holes = toFillSet.Count();
    from = std::max(from, 1);
    to = std::min(to, static_cast<int>(kTechniqueSequence.size()));
    // A failed technique changes no contents, so the singles before the successful one are
    // those at the start of the pass.
    std::pair<int, int> singles{-1, -1};
    for (int p = from; p <= to; ++p) {
        if (singles.first < 0) singles = CountSingles();
        const int id = kTechniqueSequence[p - 1];
        const int count = RunTechnique(id);
        if (count > 0) {
            maxMethodSeq = std::max(maxMethodSeq, p);
            evaluation.RecordStep(id, count, singles.first, holes, digitsLeft, singles.second);
            return true;
        }
    }
    return false;
}

PuzzleEvaluation TechniqueSolver::BeginEvaluation(std::span<int> grid, std::span<const int> answerGrid, bool showRecord) {
    const int cells = N() * N();
    if (static_cast<int>(answerGrid.size()) != cells) throw SolverError("answer has " + std::to_string(answerGrid.size()) + " cells");
    for (int d : answerGrid)
        if (d < 1 || d > N()) throw SolverError("answer digit " + std::to_string(d) + " out of range");
    maxMethodSeq = 0;
    SHOW_RECORD = showRecord;
    answer = answerGrid.data();
    LoadPuzzle(grid);
    PuzzleEvaluation evaluation(N(), toFillSet.Count());
    SolutionInfo.clear();
    if (keepLines_) SolutionInfo.reserve(static_cast<std::size_t>(cells));
    return evaluation;
}

void TechniqueSolver::FinishEvaluation(PuzzleEvaluation& evaluation) {
    evaluation.SetSuccess(restCount == 0);
    const int cells = N() * N();
    const int stillEmpty = static_cast<int>(std::count(sudoku, sudoku + cells, 0));
    evaluation.SetCanSolveCount(evaluation.GetHoleCount() - stillEmpty);
    // The lines move over rather than being copied one by one.
    if (evaluation.GetSolutionInfo().empty()) evaluation.SetSolutionInfo(std::move(SolutionInfo));
    else evaluation.AppendSolutionInfo(SolutionInfo);
    SolutionInfo.clear();
}

PuzzleEvaluation TechniqueSolver::Evaluate(std::span<int> grid, std::span<const int> answerGrid, bool showRecord,
                                           int from, int to) {
    PuzzleEvaluation evaluation = BeginEvaluation(grid, answerGrid, showRecord);
    while (ApplyNextTechnique(NextStartPosition(from), to, evaluation)) {
    }
    FinishEvaluation(evaluation);
    return evaluation;
}

}  // namespace sudoku
