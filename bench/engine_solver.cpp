// Uniqueness checks by the brute-force solver on each of its search paths (plain, SSE2,
// AVX2: the plain path is the solver as it was before the vector paths, so one run shows
// before and after), grading throughput of the technique solver (9x9 mixed easy to expert,
// 6x6, 16x16, the shipped bank's 9x9 puzzles; each by the grader as it was before its
// speed-up, kept in bench/baseline, and by the current one) and the hint solver's time per
// hint on live 9x9 boards, on one core. Pin it to one core for figures that compare:
//   taskset -c 3 build/ci/bench/bench_engine_solver --benchmark_filter='Unique|Grade'
// Puzzles are made deterministically by the brute-force solver from
// fixed seeds or read from the shipped bank.
#include "engine/puzzle/BoardText.h"
#include "engine/puzzle/SudokuJson.h"
#include "engine/puzzle/TextScrambler.h"
#include "engine/solver/BruteForceSolver.h"
#include "runtime/io/Files.h"
#include "engine/solver/HintSolver.h"
#include "engine/solver/TechniqueSolver.h"

#include "bench/baseline/TechniqueSolver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace sudoku;

struct Puzzle {
    std::vector<int> givens;
    std::vector<int> solution;
    int highMethod = 0;
};

int Bucket(const PuzzleEvaluation& e) {
    if (!e.GetSuccess()) return 3;
    const int h = e.GetHighMethodID();
    if (h <= 2) return 0;   // easy: full house and hatching
    if (h <= 11) return 1;  // medium: other singles
    if (h <= 15) return 2;  // hard: locked candidates and subsets
    return 3;               // expert: wings, rectangles, hidden subsets, or beyond the techniques
}

// 50 puzzles in each of four difficulty buckets, interleaved.
const std::vector<Puzzle>& MixedNine() {
    static const std::vector<Puzzle> set = [] {
        BruteForceSolver brute(BoardGeometry::Nine());
        TechniqueSolver solver;
        std::mt19937_64 rng(1234567);
        std::array<std::vector<Puzzle>, 4> buckets;
        for (int attempt = 0; attempt < 20000; ++attempt) {
            Puzzle p;
            p.solution = brute.RandomFullGrid(rng);
            p.givens = brute.DigHoles(p.solution, rng, 36 + attempt % 30);
            std::vector<int> board = p.givens;
            solver.SetGeometry(BoardGeometry::Nine());
            PuzzleEvaluation e = solver.Evaluate(board, p.solution, false, 1, 22);
            p.highMethod = e.GetHighMethodID();
            auto& b = buckets[Bucket(e)];
            if (b.size() < 50) b.push_back(std::move(p));
            if (std::all_of(buckets.begin(), buckets.end(), [](auto& v) { return v.size() >= 50; })) break;
        }
        std::vector<Puzzle> mixed;
        for (std::size_t i = 0; i < 50; ++i)
            for (auto& b : buckets)
                if (i < b.size()) mixed.push_back(b[i]);
        return mixed;
    }();
    return set;
}

std::vector<Puzzle> MakeSet(BoardGeometry g, int count, int holes, std::uint64_t seed);

// The shipped bank's puzzles of one size, in file order.
std::vector<Puzzle> BankPuzzles(std::size_t cells) {
    std::vector<Puzzle> out;
    const std::filesystem::path game = std::filesystem::path(SUDOKU_RESOURCE_DIR) / "Configs" / "Game";
    for (int i = 0;; ++i) {
        auto text = runtime::files::readText(game / (std::to_string(i) + ".json"));
        if (!text) break;
        auto record = SudokuJson::FromJsonText(TextScrambler::Unscramble(text.value()));
        Puzzle p;
        if (!record || record->q.size() != cells) continue;
        if (DecodeBoardText(record->q, p.givens) && DecodeBoardText(record->a, p.solution)) out.push_back(std::move(p));
    }
    return out;
}

// 2,000 of the bank's 9x9 puzzles, 500 of each difficulty bucket taken in file order and
// interleaved (a bucket short of 500 is topped up from the others).
const std::vector<Puzzle>& BankMixedNine() {
    static const std::vector<Puzzle> set = [] {
        std::array<std::vector<Puzzle>, 4> buckets;
        TechniqueSolver solver;
        for (Puzzle& p : BankPuzzles(81)) {
            std::vector<int> board = p.givens;
            solver.SetGeometry(BoardGeometry::Nine());
            PuzzleEvaluation e = solver.Evaluate(board, p.solution, false, 1, 22);
            buckets[Bucket(e)].push_back(std::move(p));
        }
        std::vector<Puzzle> mixed;
        std::array<std::size_t, 4> next{};
        while (mixed.size() < 2000) {
            bool any = false;
            for (int b = 0; b < 4 && mixed.size() < 2000; ++b)
                if (next[b] < buckets[b].size()) mixed.push_back(buckets[b][next[b]++]), any = true;
            if (!any) break;
        }
        return mixed;
    }();
    return set;
}

// Uniqueness checks (stop at two solutions) on one search path.
void BM_UniqueBankNine(benchmark::State& state) {
    const SearchPath path = static_cast<SearchPath>(state.range(0));
    BruteForceSolver brute(BoardGeometry::Nine());
    if (!brute.UsePath(path)) {
        state.SkipWithError("this processor lacks the path");
        return;
    }
    const std::vector<Puzzle>& set = BankMixedNine();
    std::vector<int> solution;
    std::size_t i = 0;
    int unique = 0;
    for (auto _ : state) {
        const Puzzle& p = set[i++ % set.size()];
        unique += brute.CountSolutions(p.givens, 2, &solution) == 1;
        benchmark::DoNotOptimize(solution.data());
    }
    state.counters["puzzles/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["unique%"] = 100.0 * unique / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    state.counters["set"] = static_cast<double>(set.size());
}
BENCHMARK(BM_UniqueBankNine)
    ->ArgName("path(0plain,1sse2,2avx2)")
    ->Arg(static_cast<int>(SearchPath::Plain))
    ->Arg(static_cast<int>(SearchPath::Sse2))
    ->Arg(static_cast<int>(SearchPath::Avx2));

// The same on 6x6 and 16x16 puzzles made by digging.
void BM_UniqueOtherSizes(benchmark::State& state) {
    const SearchPath path = static_cast<SearchPath>(state.range(0));
    const BoardGeometry g = state.range(1) == 6 ? BoardGeometry::Six() : BoardGeometry::Sixteen();
    static const std::vector<Puzzle> six = MakeSet(BoardGeometry::Six(), 200, 24, 66);
    static const std::vector<Puzzle> sixteen = MakeSet(BoardGeometry::Sixteen(), 20, 120, 1616);
    const std::vector<Puzzle>& set = g.N == 6 ? six : sixteen;
    BruteForceSolver brute(g);
    if (!brute.UsePath(path)) {
        state.SkipWithError("this processor lacks the path");
        return;
    }
    std::vector<int> solution;
    std::size_t i = 0;
    for (auto _ : state) {
        const Puzzle& p = set[i++ % set.size()];
        benchmark::DoNotOptimize(brute.CountSolutions(p.givens, 2, &solution));
    }
    state.counters["puzzles/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_UniqueOtherSizes)->ArgNames({"path", "N"})->ArgsProduct({{0, 1, 2}, {6, 16}});

std::vector<Puzzle> MakeSet(BoardGeometry g, int count, int holes, std::uint64_t seed) {
    BruteForceSolver brute(g);
    std::mt19937_64 rng(seed);
    std::vector<Puzzle> out;
    for (int i = 0; i < count; ++i) {
        Puzzle p;
        p.solution = brute.RandomFullGrid(rng);
        p.givens = brute.DigHoles(p.solution, rng, holes);
        out.push_back(std::move(p));
    }
    return out;
}

// Which grader a grading benchmark runs: 0 the one before the speed-up, 1 the current one,
// 2 the current one without solution lines (as the game and `bankgen grade` without
// --records grade: nobody reads the lines there).
enum GraderArg { kBefore = 0, kAfter = 1, kAfterNoLines = 2 };

// Each iteration grades the whole set once, so both graders see the same puzzles.
template <typename Solver>
void GradeLoopWith(benchmark::State& state, const std::vector<Puzzle>& set, BoardGeometry g, int to) {
    Solver solver;
    if constexpr (std::is_same_v<Solver, TechniqueSolver>) solver.SetKeepSolutionLines(state.range(0) != kAfterNoLines);
    std::vector<int> board;
    std::int64_t solved = 0;
    for (auto _ : state) {
        for (const Puzzle& p : set) {
            board = p.givens;
            solver.SetGeometry(g);
            PuzzleEvaluation e = solver.Evaluate(board, p.solution, false, 1, to);
            solved += e.GetSuccess();
            benchmark::DoNotOptimize(e);
        }
    }
    const double graded = static_cast<double>(state.iterations()) * static_cast<double>(set.size());
    state.SetItemsProcessed(static_cast<std::int64_t>(graded));
    state.counters["puzzles/s"] = benchmark::Counter(graded, benchmark::Counter::kIsRate);
    state.counters["solved%"] = 100.0 * static_cast<double>(solved) / std::max(1.0, graded);
    state.counters["set"] = static_cast<double>(set.size());
}

void GradeLoop(benchmark::State& state, const std::vector<Puzzle>& set, BoardGeometry g, int to) {
    if (state.range(0) == kBefore) GradeLoopWith<sudoku::baseline::TechniqueSolver>(state, set, g, to);
    else GradeLoopWith<TechniqueSolver>(state, set, g, to);
}

void BM_GradeNineMixed(benchmark::State& state) {
    GradeLoop(state, MixedNine(), BoardGeometry::Nine(), 22);
}
BENCHMARK(BM_GradeNineMixed)->ArgName("grader(0before,1after,2nolines)")->DenseRange(kBefore, kAfterNoLines);

// Every 9x9 puzzle of the shipped bank, graded as the bank builder grades them.
void BM_GradeBankNine(benchmark::State& state) {
    static const std::vector<Puzzle> set = BankPuzzles(81);
    GradeLoop(state, set, BoardGeometry::Nine(), 22);
}
BENCHMARK(BM_GradeBankNine)->ArgName("grader(0before,1after,2nolines)")->DenseRange(kBefore, kAfterNoLines);

// The 2,000 mixed bank puzzles of the uniqueness benchmark.
void BM_GradeBankMixedNine(benchmark::State& state) {
    GradeLoop(state, BankMixedNine(), BoardGeometry::Nine(), 22);
}
BENCHMARK(BM_GradeBankMixedNine)->ArgName("grader(0before,1after,2nolines)")->DenseRange(kBefore, kAfterNoLines);

void BM_GradeSix(benchmark::State& state) {
    static const std::vector<Puzzle> set = MakeSet(BoardGeometry::Six(), 200, 24, 66);
    GradeLoop(state, set, BoardGeometry::Six(), static_cast<int>(state.range(1)));
}
BENCHMARK(BM_GradeSix)->ArgNames({"grader", "to"})->ArgsProduct({{kBefore, kAfter, kAfterNoLines}, {2, 22}});

void BM_GradeSixteen(benchmark::State& state) {
    static const std::vector<Puzzle> set = MakeSet(BoardGeometry::Sixteen(), 20, 120, 1616);
    GradeLoop(state, set, BoardGeometry::Sixteen(), static_cast<int>(state.range(1)));
}
BENCHMARK(BM_GradeSixteen)->ArgNames({"grader", "to"})->ArgsProduct({{kBefore, kAfter, kAfterNoLines}, {2, 22}});

// A live 9x9 board with full candidate notes, played forward by the hints themselves.
struct Live : HintBoardSource {
    std::array<int, 81> shown{}, answer{};
    std::array<bool, 81> given{};
    std::array<DigitSet, 81> notes;
    int ShownDigit(int k) const override { return shown[k]; }
    int AnswerDigit(int k) const override { return answer[k]; }
    bool IsGiven(int k) const override { return given[k]; }
    static bool Peers(int a, int b) {
        return a / 9 == b / 9 || a % 9 == b % 9 || (a / 27 == b / 27 && a % 9 / 3 == b % 9 / 3);
    }
    void Place(int k, int d) {
        shown[k] = d;
        notes[k].Clear();
        for (int p = 0; p < 81; ++p)
            if (p != k && Peers(p, k)) notes[p].Remove(d);
    }
};

// Board states met while playing the mixed set by hints (placements only advance them).
const std::vector<Live>& LiveStates() {
    static const std::vector<Live> states = [] {
        std::vector<Live> out;
        HintSolver hints;
        for (const Puzzle& p : MixedNine()) {
            Live b;
            for (int k = 0; k < 81; ++k) b.shown[k] = p.givens[k], b.answer[k] = p.solution[k], b.given[k] = p.givens[k] != 0;
            for (int k = 0; k < 81; ++k) {
                if (b.shown[k]) continue;
                for (int d = 1; d <= 9; ++d) {
                    bool seen = false;
                    for (int q = 0; q < 81 && !seen; ++q) seen = q != k && b.shown[q] == d && Live::Peers(k, q);
                    if (!seen) b.notes[k].Add(d);
                }
            }
            for (int step = 0; step < 100; ++step) {
                out.push_back(b);
                std::array<DigitSet*, 81> ptrs{};
                for (int k = 0; k < 81; ++k) ptrs[k] = &b.notes[k];
                hints.BindBoard(b, ptrs);
                std::shared_ptr<HintOperation> h;
                if (!hints.FindHint(1, 8, h) && !hints.FindHint(9, 22, h)) break;
                if (h->methodID <= 11) {
                    auto& f = static_cast<FillHintStep&>(*h);
                    b.Place(f.r * 9 + f.c, f.fillNum);
                } else if (h->methodID == 19) {
                    auto& f = static_cast<BivalueGraveStep&>(*h);
                    b.Place(f.r * 9 + f.c, f.fillNum);
                } else {
                    // An elimination: solve one cell by its answer so the state moves on.
                    for (int k = 0; k < 81; ++k)
                        if (b.shown[k] == 0) {
                            b.Place(k, b.answer[k]);
                            break;
                        }
                }
            }
        }
        return out;
    }();
    return states;
}

// One hint as the player asks for it: the candidate-free techniques first, then the rest.
void BM_HintLiveNine(benchmark::State& state) {
    std::vector<Live> boards = LiveStates();
    std::vector<std::array<DigitSet*, 81>> ptrs(boards.size());
    for (std::size_t i = 0; i < boards.size(); ++i)
        for (int k = 0; k < 81; ++k) ptrs[i][k] = &boards[i].notes[k];
    HintSolver hints;
    std::vector<double> micros;
    micros.reserve(1 << 20);
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t b = i++ % boards.size();
        hints.BindBoard(boards[b], ptrs[b]);
        std::shared_ptr<HintOperation> h;
        const auto t0 = std::chrono::steady_clock::now();
        const bool found = hints.FindHint(1, 8, h) || hints.FindHint(9, 22, h);
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(found);
        micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    std::sort(micros.begin(), micros.end());
    auto pct = [&](double q) { return micros.empty() ? 0.0 : micros[static_cast<std::size_t>(q * (micros.size() - 1))]; };
    state.counters["p50_us"] = pct(0.50);
    state.counters["p99_us"] = pct(0.99);
    state.counters["max_us"] = micros.empty() ? 0.0 : micros.back();
    state.counters["boards"] = static_cast<double>(boards.size());
}
BENCHMARK(BM_HintLiveNine);

}  // namespace
