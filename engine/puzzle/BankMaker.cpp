/*
 * Makes the puzzle bank from a plan of groups and a seed. For every layout and hole count of a
 * group, BuildBank tries numbered candidates on one or more threads; TryCandidate fills a grid,
 * digs holes in whole orbits of cells while the solution stays unique, and has the result graded.
 * Accepted puzzles become records with ids, and both tables follow from the file order. A
 * candidate's random stream depends only on the seed, group, shape and candidate number, so it
 * does not matter which thread takes it. Each worker owns its solver, and threads must not share a
 * grader either.
 */
#include "engine/puzzle/BankMaker.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <fmt/format.h>
#include <random>
#include <thread>

#include "engine/puzzle/DigShape.h"
#include "engine/puzzle/TextScrambler.h"
#include "engine/solver/BruteForceSolver.h"
#include "engine/solver/TechniqueSolver.h"

namespace sudoku {

namespace {

// The SplitMix64 step: it spreads small differences in the input over the whole result, so
// neighbouring inputs give unrelated seeds.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Mixes after each part, so that swapping values between parts matters: prefix 1 with slot 2 is
// not seeded like prefix 2 with slot 1. Changing this changes every bank made from a given seed.
std::uint64_t CandidateSeed(std::uint64_t seed, std::int32_t prefix, int slot, std::int64_t candidate) {
    std::uint64_t h = Mix(seed);
    h = Mix(h ^ static_cast<std::uint64_t>(prefix));
    h = Mix(h ^ static_cast<std::uint64_t>(slot));
    return Mix(h ^ static_cast<std::uint64_t>(candidate));
}

// Below n, drawn the same way on every standard library (the library's distributions are not).
std::uint64_t Below(std::mt19937_64& rng, std::uint64_t n) { return rng() % n; }

// Fisher-Yates from the back, each item swapped with one at or before it. std::shuffle would not
// do, as its result may differ between standard libraries.
template <typename T>
void Shuffle(std::vector<T>& items, std::mt19937_64& rng) {
    for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[Below(rng, i)]);
}

BoardGeometry GeometryOf(SudokuType type) {
    switch (type) {
        case SudokuType::Six: return BoardGeometry::Six();
        case SudokuType::Sixteen: return BoardGeometry::Sixteen();
        default: return BoardGeometry::Nine();
    }
}

// Unit numbers of a cell: row, N + column, 2N + box.
struct UnitsOfCells {
    explicit UnitsOfCells(const BoardGeometry& g) : units(static_cast<std::size_t>(g.CellCount())) {
        for (int cell = 0; cell < g.CellCount(); ++cell) {
            const int r = cell / g.N;
            const int c = cell % g.N;
            // ROW_SQUARE rows make one band of boxes, and a band holds ROW_SQUARE boxes. On a 9 by
            // 9 board cell 40 is row 4, column 4, so its box is 1 * 3 + 1 = 4 and its units are 4,
            // 13 and 22.
            const int box = (r / g.ROW_SQUARE) * g.ROW_SQUARE + c / g.COL_SQUARE;
            units[static_cast<std::size_t>(cell)] = {r, g.N + c, 2 * g.N + box};
        }
    }
    std::vector<std::array<int, 3>> units;
};

enum class Outcome { Accepted, DigFailed, GradeFailed };

// The grids and the score are filled in only for Accepted. DigFailed is the starting value, so the
// early returns in TryCandidate need not set it.
struct Candidate {
    Outcome outcome = Outcome::DigFailed;
    std::vector<int> givens;
    std::vector<int> solution;
    float score = 0;
};

// What one thread needs to try candidates. Each thread must have its own, since the solver and
// grader are used without a lock.
struct Worker {
    Worker(const BoardGeometry& g, PuzzleGrader grader) : solver(g), grade(std::move(grader)), units(g) {}
    BruteForceSolver solver;
    PuzzleGrader grade;
    UnitsOfCells units;
};

// Relabels the digits of a full grid so the fixed cells hold their digits.
bool ApplyFixedAnswers(std::vector<int>& grid, const std::vector<std::pair<int, int>>& fixed, int N) {
    if (fixed.empty()) return true;
    std::vector<int> map(static_cast<std::size_t>(N + 1), 0);
    std::vector<bool> taken(static_cast<std::size_t>(N + 1), false);
    for (auto [cell, digit] : fixed) {
        const int from = grid[static_cast<std::size_t>(cell)];
        auto& to = map[static_cast<std::size_t>(from)];
        if (to == digit) continue;
        // Fails when one old digit would need two new ones, or two old digits the same new one.
        // The tutorial's three cells lie in one box, so their digits differ and this cannot happen
        // for them.
        if (to != 0 || taken[static_cast<std::size_t>(digit)]) return false;
        to = digit;
        taken[static_cast<std::size_t>(digit)] = true;
    }
    // Digits not fixed take the free ones in rising order, which makes the map a permutation and
    // keeps the grid valid. If the grid holds 3, 5 and 1 where the tutorial wants 5, 8 and 7, then
    // 2, 4, 6, 7, 8 and 9 become 1, 2, 3, 4, 6 and 9.
    int spare = 1;
    for (int d = 1; d <= N; ++d) {
        if (map[static_cast<std::size_t>(d)] != 0) continue;
        while (taken[static_cast<std::size_t>(spare)]) ++spare;
        map[static_cast<std::size_t>(d)] = spare;
        taken[static_cast<std::size_t>(spare)] = true;
    }
    for (int& v : grid) v = map[static_cast<std::size_t>(v)];
    return true;
}

// Makes one puzzle or reports why not. A single pass over the orbits is enough: taking more givens
// away can only add solutions and lower the counts, so an orbit refused once would be refused
// later too.
Candidate TryCandidate(const BankGroupPlan& plan, const std::vector<std::vector<int>>& orbits, int holes,
                       std::mt19937_64& rng, Worker& worker) {
    const DiffDefine& d = plan.define;
    const int N = d.N;
    Candidate result;
    std::vector<int> full = worker.solver.RandomFullGrid(rng);
    if (!ApplyFixedAnswers(full, plan.fixedAnswers, N)) return result;

    std::vector<int> grid = full;
    // Every unit starts full with N givens. The two lambdas below keep these counts in step with
    // `grid`, so cells must be dug and put back only through them.
    std::vector<int> givensPerUnit(static_cast<std::size_t>(3 * N), N);
    int remaining = holes;
    auto removeCells = [&](const std::vector<int>& cells) {
        for (int k : cells) {
            grid[static_cast<std::size_t>(k)] = 0;
            for (int u : worker.units.units[static_cast<std::size_t>(k)]) --givensPerUnit[static_cast<std::size_t>(u)];
        }
    };
    auto restoreCells = [&](const std::vector<int>& cells) {
        for (int k : cells) {
            grid[static_cast<std::size_t>(k)] = full[static_cast<std::size_t>(k)];
            for (int u : worker.units.units[static_cast<std::size_t>(k)]) ++givensPerUnit[static_cast<std::size_t>(u)];
        }
    };
    // Only the lower bound is tested while digging, as a count still above the upper bound can
    // come down with later holes; the upper bound is tested at the end.
    auto boundsHold = [&] {
        return std::all_of(givensPerUnit.begin(), givensPerUnit.end(), [&](int n) { return n >= d.rcs_minCount; });
    };

    // Cells that must be empty go first, as whole orbits so the layout keeps its symmetry.
    std::vector<bool> forcedOrbit(orbits.size(), false);
    for (auto [cell, digit] : plan.fixedAnswers) {
        (void)digit;
        for (std::size_t o = 0; o < orbits.size(); ++o) {
            if (forcedOrbit[o]) continue;
            if (std::find(orbits[o].begin(), orbits[o].end(), cell) != orbits[o].end()) {
                forcedOrbit[o] = true;
                removeCells(orbits[o]);
                remaining -= static_cast<int>(orbits[o].size());
            }
        }
    }
    if (remaining < 0 || !boundsHold() || worker.solver.CountSolutions(grid, 2) != 1) return result;

    std::vector<std::size_t> order;
    for (std::size_t o = 0; o < orbits.size(); ++o)
        if (!forcedOrbit[o]) order.push_back(o);
    Shuffle(order, rng);
    // While most of the board is given, one solution is certain enough to check only once the
    // first quarter of the holes is dug; from then on every removal is checked.
    const int uncheckedHoles = holes / 4;
    int dug = holes - remaining;
    for (std::size_t o : order) {
        if (remaining == 0) break;
        const auto& orbit = orbits[o];
        const int size = static_cast<int>(orbit.size());
        if (size > remaining) continue;
        removeCells(orbit);
        if (!boundsHold()) {
            restoreCells(orbit);
            continue;
        }
        if (dug + size > uncheckedHoles && worker.solver.CountSolutions(grid, 2) != 1) {
            restoreCells(orbit);
            continue;
        }
        remaining -= size;
        dug += size;
    }
    if (remaining != 0) return result;
    if (worker.solver.CountSolutions(grid, 2) != 1) return result;
    if (std::any_of(givensPerUnit.begin(), givensPerUnit.end(), [&](int n) { return n > d.rcs_maxCount; }))
        return result;

    // Without a grader there is no grade, so the candidate is refused; CheckBank instead leaves
    // the grade out.
    auto grade = worker.grade ? worker.grade(grid, full, worker.solver.Geometry()) : std::nullopt;
    if (!grade || !d.Accepts(grade->figures)) {
        result.outcome = Outcome::GradeFailed;
        return result;
    }
    result.outcome = Outcome::Accepted;
    result.givens = std::move(grid);
    result.solution = std::move(full);
    result.score = grade->score;
    return result;
}

std::string BoardTextOf(const std::vector<int>& cells) {
    std::string text;
    text.reserve(cells.size());
    // One character a cell: 0 for a hole, then 1 to 9, and letters above that, so 10 is A and 16
    // is G.
    for (int v : cells) text.push_back(v <= 9 ? static_cast<char>('0' + v) : static_cast<char>('A' + v - 10));
    return text;
}

}  // namespace

// The returned function holds its solver by shared pointer, so copies of it share one solver and
// must not run on two threads at once; call this again for each thread.
PuzzleGrader MakeTechniqueGrader() {
    auto solver = std::make_shared<TechniqueSolver>();
    // A grade is its figures and score; the solution lines are never read here.
    solver->SetKeepSolutionLines(false);
    return [solver](std::span<const int> givens, std::span<const int> solution,
                    const BoardGeometry& geometry) -> std::optional<PuzzleGrade> {
        // Fresh containers per puzzle: a reused solver carries state from the puzzle before
        // into the grade, and the bank must not depend on which thread graded what.
        solver->SetGeometry(geometry);
        std::vector<int> board(givens.begin(), givens.end());
        try {
            const int last = geometry.N == 9 ? 22 : 2;
            PuzzleEvaluation e = solver->Evaluate(board, solution, false, 1, last);
            return PuzzleGrade{FiguresOf(e), e.Score()};
        } catch (const std::exception&) {
            // Givens that clash are no puzzle; the caller rejects the candidate.
            return std::nullopt;
        }
    };
}

// Counts the givens of each row, column and box and wants all counts within low to high, both
// included. A board of the wrong length is refused before its cells are indexed.
bool GivensWithinBounds(std::span<const int> givens, const BoardGeometry& g, int low, int high) {
    if (givens.size() != static_cast<std::size_t>(g.CellCount())) return false;
    UnitsOfCells units(g);
    std::vector<int> count(static_cast<std::size_t>(3 * g.N), 0);
    for (int cell = 0; cell < g.CellCount(); ++cell)
        if (givens[static_cast<std::size_t>(cell)] != 0)
            for (int u : units.units[static_cast<std::size_t>(cell)]) ++count[static_cast<std::size_t>(u)];
    return std::all_of(count.begin(), count.end(), [&](int n) { return n >= low && n <= high; });
}

// Pairs of cell index and digit, with cells counted from 0 along the rows: the three are 40, 31
// and 32. ApplyFixedAnswers relabels digits to fit them and TryCandidate digs those cells first.
const std::vector<std::pair<int, int>>& TutorialAnswers() {
    // Row 5 cell 5, column 5 cell 4, box 5 cell 3 (all counted from 1) take 5, 8 and 7.
    static const std::vector<std::pair<int, int>> answers{{4 * 9 + 4, 5}, {3 * 9 + 4, 8}, {3 * 9 + 5, 7}};
    return answers;
}

// Built on first use and kept until the program ends, which is what lets BankDefinitionOf hand out
// pointers into it.
const std::vector<BankGroupPlan>& StandardBankPlan() {
    static const std::vector<BankGroupPlan> plans = [] {
        using S = PuzzleSource;
        using D = Difficulty;
        const auto& random = DiffDefine::dt_arr1();
        std::vector<BankGroupPlan> list;
        list.push_back({DiffDefine(SudokuType::Nine, S::Guide, D::Easy, 0, 1, 1, 8, random, true, 2, 2, 0, 0, {35}, 9, 3),
                        1, TutorialAnswers()});
        // First games: the gentlest puzzles of their difficulty.
        list.push_back({DiffDefine(SudokuType::Nine, S::Freshman, D::Easy, 0, 30, 1, 8, random, true, 2, 2, 0, 0, {31}, 9, 3),
                        4, {}});
        list.push_back({DiffDefine(SudokuType::Nine, S::Freshman, D::Expert, 0, 30, 0, 8, random, true, 14, 22, 0, 0, {53}, 0, 0),
                        4, {}});
        for (const auto& d : DiffDefine::diffDefines_oridinaryList()) list.push_back({d, 1, {}});
        for (const auto& d : DiffDefine::diffDefines_cha_actiList()) list.push_back({d, 1, {}});
        // Other sizes are graded with the two simplest techniques only, so they must yield to them.
        list.push_back({DiffDefine(SudokuType::Six, S::Ordinary, D::Easy, 1, 200, 0, 5, random, true, 1, 2, 0, 0, {18, 20}, 0, 0),
                        1, {}});
        list.push_back({DiffDefine(SudokuType::Sixteen, S::Ordinary, D::Easy, 1, 200, 0, 15, random, true, 1, 2, 0, 0, {100, 120}, 0, 0),
                        1, {}});
        std::stable_sort(list.begin(), list.end(),
                         [](const BankGroupPlan& a, const BankGroupPlan& b) { return a.define.prefix < b.define.prefix; });
        return list;
    }();
    return plans;
}

const DiffDefine* BankDefinitionOf(std::int32_t prefix) {
    for (const auto& plan : StandardBankPlan())
        if (plan.define.prefix == prefix) return &plan.define;
    return nullptr;
}

std::string PuzzleFileText(const SudokuJson& record, std::uint64_t seed, std::int32_t index) {
    // The pair of -1 keeps key draws apart from puzzle draws, whose slots start at 0.
    std::mt19937_64 rng(CandidateSeed(seed, -1, -1, index));
    // Key units from one block of letters: XOR with ASCII stays in that block, so files hold
    // printable text only, and never a "_".
    const std::size_t length = 4 + static_cast<std::size_t>(Below(rng, 5));
    std::u16string key;
    for (std::size_t i = 0; i < length; ++i) key.push_back(static_cast<char16_t>(0x100 + Below(rng, 0x80)));
    return TextScrambler::Scramble(record.ToJsonText(), key);
}

Bank BuildBank(const std::vector<BankGroupPlan>& plansIn, const BankOptions& options, const GraderFactory& graders) {
    std::vector<BankGroupPlan> plans = plansIn;
    std::stable_sort(plans.begin(), plans.end(),
                     [](const BankGroupPlan& a, const BankGroupPlan& b) { return a.define.prefix < b.define.prefix; });
    const int threads = std::max(1, options.threads);
    Bank bank;

    for (const auto& plan : plans) {
        const auto started = std::chrono::steady_clock::now();
        const DiffDefine& d = plan.define;
        const BoardGeometry geometry = GeometryOf(d.type);
        std::vector<Worker> workers;
        workers.reserve(static_cast<std::size_t>(threads));
        for (int t = 0; t < threads; ++t) workers.emplace_back(geometry, graders ? graders() : PuzzleGrader{});

        GroupReport report;
        report.prefix = d.prefix;
        int quota = d.QuotaPerShape();
        if (options.perShapeLimit > 0) quota = std::min(quota, options.perShapeLimit);
        // Runs on across all shapes of the group, so its puzzles are numbered from 0 without gaps,
        // and their ids are built from that number.
        std::int32_t groupIndex = 0;
        const auto firstFile = static_cast<std::int32_t>(bank.files.size());
        // Numbers the shapes, each a layout with a hole count, for seeding. Putting a new shape in
        // the middle shifts the slots after it and so changes their puzzles.
        int slot = 0;

        for (DigPattern pattern : d.dragTypeArr) {
            const auto orbits = OrbitsOf(pattern, d.N);
            for (int holes : d.holeCountArr) {
                // With a quota of 10 and a factor of 4, 40 puzzles are sought and the 10 of lowest
                // score are kept.
                const int want = quota * std::max(1, plan.gentlestFactor);
                report.wanted += quota;
                const std::int64_t budget = std::max<std::int64_t>(1, want * options.attemptsPerPuzzle);
                std::vector<std::pair<std::int64_t, Candidate>> accepted;
                std::int64_t next = 0;
                std::int64_t used = 0;
                std::int64_t digFailed = 0, gradeFailed = 0;
                const std::int64_t batch = std::max<std::int64_t>(64, 16LL * threads);
                while (static_cast<int>(accepted.size()) < want && next < budget) {
                    const std::int64_t count = std::min(batch, budget - next);
                    std::vector<Candidate> results(static_cast<std::size_t>(count));
                    std::atomic<std::int64_t> cursor{0};
                    // Threads draw the next number from the shared counter until the batch is used
                    // up. Each writes only the result with the number it drew, so the vector needs
                    // no lock.
                    auto run = [&](Worker& worker) {
                        for (;;) {
                            const std::int64_t k = cursor.fetch_add(1);
                            if (k >= count) return;
                            std::mt19937_64 rng(CandidateSeed(options.seed, d.prefix, slot, next + k));
                            results[static_cast<std::size_t>(k)] = TryCandidate(plan, orbits, holes, rng, worker);
                        }
                    };
                    std::vector<std::thread> pool;
                    for (int t = 1; t < threads; ++t) pool.emplace_back(run, std::ref(workers[static_cast<std::size_t>(t)]));
                    run(workers[0]);
                    for (auto& th : pool) th.join();
                    // Take results in candidate order so the thread count never shows.
                    for (std::int64_t k = 0; k < count && static_cast<int>(accepted.size()) < want; ++k) {
                        auto& c = results[static_cast<std::size_t>(k)];
                        used = next + k + 1;
                        if (c.outcome == Outcome::Accepted) accepted.emplace_back(next + k, std::move(c));
                        else if (c.outcome == Outcome::DigFailed) ++digFailed;
                        else ++gradeFailed;
                    }
                    next += count;
                }
                if (plan.gentlestFactor > 1) {
                    // Stable, so puzzles of equal score stay in candidate order and the choice is
                    // repeatable.
                    std::stable_sort(accepted.begin(), accepted.end(),
                                     [](const auto& a, const auto& b) { return a.second.score < b.second.score; });
                }
                if (static_cast<int>(accepted.size()) > quota) accepted.resize(static_cast<std::size_t>(quota));
                report.candidates += used;
                report.rejectedDig += digFailed;
                report.rejectedGrade += gradeFailed;
                for (auto& [number, c] : accepted) {
                    (void)number;
                    MadePuzzle made;
                    made.prefix = d.prefix;
                    made.pattern = pattern;
                    made.holes = holes;
                    made.record.q = BoardTextOf(c.givens);
                    made.record.a = BoardTextOf(c.solution);
                    made.record.i = d.PuzzleIdOf(groupIndex++, pattern);
                    made.record.s = static_cast<std::int32_t>(std::lround(c.score));
                    made.record.t = d.type;
                    bank.files.push_back(std::move(made));
                }
                if (options.progress && static_cast<int>(accepted.size()) < quota) {
                    options.progress(fmt::format("group {} layout {} holes {}: only {} of {} after {} candidates",
                                                 d.prefix, static_cast<int>(pattern), holes, accepted.size(), quota,
                                                 used));
                }
                ++slot;
            }
        }
        report.made = groupIndex;
        // Both ends are included: 12 puzzles from file 30 on give 30 to 41. A group with none gets
        // no row, since its range would end before it starts.
        if (report.made > 0) bank.prefixTable[d.prefix] = {firstFile, firstFile + report.made - 1};
        report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (options.progress) {
            options.progress(fmt::format("group {}: {}/{} made, {} candidates ({} rejected digging, {} by grade), {:.1f} s",
                                         d.prefix, report.made, report.wanted, report.candidates, report.rejectedDig,
                                         report.rejectedGrade, report.seconds));
        }
        bank.reports.push_back(report);
    }

    for (std::size_t index = 0; index < bank.files.size(); ++index)
        bank.idTable.push_back({bank.files[index].record.i, static_cast<std::int32_t>(index)});
    // With files 0 to 41 and a last id of 700, the closing row is 701, 42. An empty bank has no
    // last file to take it from.
    if (!bank.files.empty()) {
        // The closing row ends the last block.
        bank.idTable.push_back({bank.files.back().record.i + 1, static_cast<std::int32_t>(bank.files.size())});
    }
    return bank;
}

}  // namespace sudoku
