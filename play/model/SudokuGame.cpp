/*
 * Holds one running puzzle: the player's grid, the answer, a flag per cell and counters of what is
 * still to be placed right. NewGame, LoadFromSave and RestartGame set RestCount and both grids,
 * then RebuildBoardState derives flags and unit counters. Moves enter through SetNum or
 * FillAnswer, which judge the digit, let UpdateRest adjust the counters and detect the win, let
 * CheckMistake take lives and detect the loss, and write the grid last. Progress is measured
 * against the answer, even when the settings judge digits by clashes alone.
 */
#include "play/model/SudokuGame.h"

#include <algorithm>

#include "engine/puzzle/BoardText.h"
#include "engine/puzzle/SinglesFiller.h"
#include "engine/solver/SlotSet.h"
#include "engine/solver/TechniqueSolver.h"
#include "play/debug/AppBuildInfo.h"
#include "play/model/GameSettingsLink.h"
#include "play/model/ToolCountLink.h"
#include "runtime/event/Delegate.h"
#include "runtime/log/Log.h"
#include "runtime/time/Clock.h"

namespace sudoku {

// Besides its own fields this sets the geometry of the shared solver, so the last call decides the
// board size for whoever uses that solver next.
void BoardShape::SetShape(int n, int rowSquare, int colSquare) {
    n_ = n;
    rowSquare_ = rowSquare;
    colSquare_ = colSquare;
    TechniqueSolver::Shared().SetGeometry(n, rowSquare, colSquare);
}

// The length is the number of cells: 36 is 6x6, 81 is 9x9 and 256 is 16x16. Other lengths are
// logged and treated as 9x9.
SudokuType TypeOfAnswerLength(std::size_t length) {
    switch (length) {
        case 36: return SudokuType::Six;
        case 81: return SudokuType::Nine;
        case 256: return SudokuType::Sixteen;
        default: runtime::logError("{}", length); return SudokuType::Nine;
    }
}

namespace {

// The table of definitions is built on first use, so no start-up call has to come before the first
// game.
const SudokuDefine* DefineFor(SudokuType type) {
    if (SudokuDefine::sudokuDefineDic().empty()) SudokuDefine::BuildDefines();
    return SudokuDefine::DefineOfType(type);
}

}  // namespace

// A type without a definition falls back to the 9x9 board. The arrays are sized here from the side
// length, and the later loops rely on those sizes.
SudokuGame::SudokuGame(SudokuType type) {
    Define = DefineFor(type);
    if (!Define) Define = DefineFor(SudokuType::Nine);
    n_ = Define->SideLength();
    boxRows_ = Define->BoxRows();
    boxCols_ = Define->BoxColumns();
    const auto cells = static_cast<std::size_t>(n_ * n_);
    matrix_Qus.assign(cells, 0);
    matrix_Ans.assign(cells, 0);
    qusFlags.assign(cells, QusFlag::PreFilled);
    RestRightArr.assign(static_cast<std::size_t>(n_), 0);
    rowRestCount.assign(static_cast<std::size_t>(n_), 0);
    colRestCount.assign(static_cast<std::size_t>(n_), 0);
    squareRestCount.assign(static_cast<std::size_t>(n_), 0);
}

// The hint-count delegate is bound to this object, so it has to be removed before the object goes
// away.
SudokuGame::~SudokuGame() { ListenHintCount(false); }

// The two failures differ: a wrong length returns false but keeps the cells that were read, while
// a bad character returns false with the whole grid emptied. On a 6x6 board a value of 7 is such a
// failure.
bool SudokuGame::ParseGrid(std::vector<int>& grid, std::string_view text) const {
    const auto cells = static_cast<std::size_t>(CellCount());
    grid.assign(cells, 0);
    const bool fits = text.size() == cells;
    // A text of the wrong length still gives the cells it covers; the rest stay empty.
    if (!fits) runtime::logError("grid text of {} characters on a board of {} cells: {}", text.size(), cells, runtime::log::outside(text));
    const std::size_t covered = std::min(cells, text.size());
    for (std::size_t i = 0; i < covered; ++i) {
        const int v = CellValueOf(text[i]);
        if (v < 0 || v > n_) {
            runtime::logError("grid text holds '{}' at {}", text[i], i);
            grid.assign(cells, 0);
            return false;
        }
        grid[i] = v;
    }
    return fits;
}

// Both numbers go out in one event, so restLives should be up to date before this is called.
void SudokuGame::SetMistakes(int value) {
    CurSaveData.mistakes = value;
    OnMistakesChanged.raise(value, CurSaveData.restLives);
}

// Reads the saved answer text, not matrix_Ans; 0 stands for an index outside it.
int SudokuGame::GetAns(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= CurSaveData.preAns.size()) return 0;
    return CellValueOf(CurSaveData.preAns[static_cast<std::size_t>(index)]);
}

void SudokuGame::NewGame(std::int32_t id, std::string_view qus, std::string_view ans, std::int32_t lives,
                         Difficulty diff, PuzzleSource source, float score) {
    RestCount = 0;
    CountMistake = true;
    // The question text is stored twice: the original stays as the restart point, while preQus
    // gains the cells that FillAnswer turns into givens.
    CurSaveData = SaveData(id, std::string(qus), std::string(qus), std::string(ans), lives, 0, 0,
                           static_cast<std::int32_t>(BoardType()), static_cast<std::int32_t>(source),
                           static_cast<std::int32_t>(diff), score, SudokuTime{}, {});
    CurSaveData.RebuildIndex();
    const auto first = qus.find('0');
    CurSaveData.curI = first == std::string_view::npos ? 0 : static_cast<std::int32_t>(first);
    // Counts the cells still to be solved: an 81-cell puzzle with 30 correct givens starts at 51.
    for (std::size_t i = 0; i < qus.size() && i < ans.size(); ++i)
        if (qus[i] != ans[i]) ++RestCount;
    SetMistakes(0);
    CurSaveData.restLives = lives;
    ParseGrid(matrix_Ans, ans);
    ParseGrid(matrix_Qus, qus);
    RebuildBoardState();
    CompleteInfo = GameCompleteInfo::Create(id, BoardType(), source, diff, GameSettingsLink::ForRecord());
    GameState = GameStateType::None;
}

// Everything is parsed into local grids and checked first, so a refused record leaves the running
// game untouched.
bool SudokuGame::LoadFromSave(const SaveData& save, const GameCompleteInfo& info) {
    // A record that does not fit the board would index past it: refuse it whole.
    const auto cells = static_cast<std::size_t>(CellCount());
    std::vector<int> ans, qus;
    const bool fits = save.preAns.size() == cells && save.preQus.size() == cells && save.oriQus.size() == cells &&
                      ParseGrid(ans, save.preAns) && ParseGrid(qus, save.preQus) &&
                      // An answer has a digit in every cell; an empty one would count as solved.
                      std::all_of(ans.begin(), ans.end(), [&](int v) { return v >= 1 && v <= n_; }) &&
                      std::all_of(save.index_UnitBlock_List.begin(), save.index_UnitBlock_List.end(),
                                  [&](const UnitBlockRecord& u) {
                                      return u.i >= 0 && static_cast<std::size_t>(u.i) < cells && u.n >= 0 && u.n <= n_;
                                  });
    if (!fits) {
        runtime::logError("saved game {} does not fit a board of {} cells", save.id, cells);
        return false;
    }
    CurSaveData = save;
    CompleteInfo = info;
    CurSaveData.RebuildIndex();
    CountMistake = true;
    SetMistakes(CurSaveData.mistakes);
    matrix_Ans = std::move(ans);
    matrix_Qus = std::move(qus);
    // Starts from the blanks in preQus and takes off the entries that are right: 50 blanks with 12
    // right digits leave 38. A cell filled by FillAnswer is no longer '0' there, so the test below
    // keeps it from being subtracted twice.
    RestCount = static_cast<int>(std::count(CurSaveData.preQus.begin(), CurSaveData.preQus.end(), '0'));
    for (const UnitBlockRecord& u : CurSaveData.index_UnitBlock_List) {
        const auto i = static_cast<std::size_t>(u.i);
        if (u.n == matrix_Ans[i] && CurSaveData.preQus[i] == '0') --RestCount;
        matrix_Qus[i] = u.n;
    }
    RebuildBoardState();
    GameState = GameStateType::None;
    return true;
}

// Goes back to oriQus instead of preQus, because preQus may hold answers written by FillAnswer.
// Lives depend on the puzzle source, not on the number given to NewGame.
void SudokuGame::RestartGame() {
    CurSaveData.ResetRecord();
    CompleteInfo.ResetCounters(GameSettingsLink::ForRecord());
    RestCount = 0;
    CountMistake = true;
    const std::string& ori = CurSaveData.oriQus;
    const std::string& ans = CurSaveData.preAns;
    const auto first = ori.find('0');
    CurSaveData.curI = first == std::string::npos ? 0 : static_cast<std::int32_t>(first);
    for (std::size_t i = 0; i < ori.size() && i < ans.size(); ++i)
        if (ori[i] != ans[i]) ++RestCount;
    SetMistakes(0);
    CurSaveData.restLives = SourceID() == PuzzleSource::Guide ? GUIDE_LIVES : DEFAULT_LIVES;
    ParseGrid(matrix_Ans, ans);
    ParseGrid(matrix_Qus, ori);
    RebuildBoardState();
    GameState = GameStateType::None;
}

// Gives back one life and takes back one mistake; the life comes first so that the event carries
// the new value. Leaving the lost state is what lets moves be accepted again.
void SudokuGame::Revive() {
    CurSaveData.restLives += 1;
    SetMistakes(CurSaveData.mistakes - 1);
    GameState = GameStateType::Playing;
}

// Needs both grids and preQus in place. RestCount is not touched here, so callers work it out
// themselves.
void SudokuGame::RebuildBoardState() {
    const std::string text = EncodeBoardText(matrix_Qus);
    const std::string& pre = CurSaveData.preQus;
    for (int i = 0; i < CellCount(); ++i) {
        const auto u = static_cast<std::size_t>(i);
        // A cell equal to preQus is either still blank or a given; what differs was entered by the
        // player and is judged again.
        if (u < pre.size() && text[u] == pre[u]) qusFlags[u] = text[u] == '0' ? QusFlag::None : QusFlag::PreFilled;
        else qusFlags[u] = CheckNum(i, matrix_Qus[u]) ? QusFlag::Right : QusFlag::Wrong;
    }
    // The counters start full and drop by one for a right digit: a 9x9 row with four right digits
    // ends at 5. Wrong digits count as still missing.
    std::fill(RestRightArr.begin(), RestRightArr.end(), n_);
    std::fill(rowRestCount.begin(), rowRestCount.end(), n_);
    std::fill(colRestCount.begin(), colRestCount.end(), n_);
    std::fill(squareRestCount.begin(), squareRestCount.end(), n_);
    for (int r = 0; r < n_; ++r) {
        for (int c = 0; c < n_; ++c) {
            const std::size_t i = Cell(r, c);
            if (matrix_Qus[i] == 0 || matrix_Qus[i] != matrix_Ans[i]) continue;
            --RestRightArr[static_cast<std::size_t>(matrix_Ans[i] - 1)];
            --rowRestCount[static_cast<std::size_t>(r)];
            --colRestCount[static_cast<std::size_t>(c)];
            --squareRestCount[static_cast<std::size_t>(SquareIndexOfCell(r, c))];
        }
    }
}

// Collects the box first, then the parts of the row and column outside it, so no peer appears
// twice: on 9x9 that is 8 + 6 + 6 = 20. Empty cells come through as 0 unless the filter drops
// them.
std::vector<int> SudokuGame::GetPeerNums(int row, int col, const std::function<bool(int, int)>& filter) const {
    std::vector<int> peers;
    peers.reserve(static_cast<std::size_t>(3 * n_));
    auto add = [&](int r, int c) {
        const int index = r * n_ + c;
        const int num = matrix_Qus[static_cast<std::size_t>(index)];
        if (!filter || filter(index, num)) peers.push_back(num);
    };
    // Integer division finds the top left cell of the box: with three rows per box, row 7 gives 7
    // / 3 * 3 = 6.
    const int r0 = (row / boxRows_) * boxRows_;
    const int c0 = (col / boxCols_) * boxCols_;
    for (int r = r0; r < r0 + boxRows_; ++r)
        for (int c = c0; c < c0 + boxCols_; ++c)
            if (r != row || c != col) add(r, c);
    for (int c = 0; c < n_; ++c)
        if (c < c0 || c >= c0 + boxCols_) add(row, c);
    for (int r = 0; r < n_; ++r)
        if (r < r0 || r >= r0 + boxRows_) add(r, col);
    return peers;
}

// With answer checking on, code is 2 for the right digit, 1 for a wrong one that clashes with no
// peer and 0 for a wrong one that does. With it off the code stays -1 and a digit passes as long
// as no peer has it, even if it is not the answer.
bool SudokuGame::CheckNum(int row, int col, int num, int& code) const {
    code = -1;
    const std::vector<int> peers = GetPeerNums(row, col, [](int, int) { return true; });
    const bool clash = std::find(peers.begin(), peers.end(), num) != peers.end();
    if (GameSettingsLink::AnsCheck()) {
        const bool right = num == GetAns(row, col);
        code = right ? 2 : (clash ? 0 : 1);
        return right;
    }
    return !clash;
}

bool SudokuGame::CheckNum(int index, int num, int& code) const {
    return CheckNum(index / n_, index % n_, num, code);
}

// A num of 0 clears the cell and leaves code as the caller set it, as does a refused call.
void SudokuGame::SetNum(int index, int num, int& code) {
    if (index < 0 || index >= CellCount() || num < 0 || num > n_) {
        runtime::logError("number {} refused at cell {}", num, index);
        return;
    }
    const auto u = static_cast<std::size_t>(index);
    if (num == 0) qusFlags[u] = QusFlag::None;
    else qusFlags[u] = CheckNum(index, num, code) ? QusFlag::Right : QusFlag::Wrong;
    const int row = index / n_, col = index % n_;
    // UpdateRest compares the replaced digit with the new one, so matrix_Qus must still hold the
    // old one here. The grid is therefore written after the events have been raised.
    UpdateRest(row, col, matrix_Qus[u], matrix_Ans[u], num);
    CheckMistake(row, col, num);
    matrix_Qus[u] = num;
}

// Places the answer as a given, which ModelHintBoard then refuses to overwrite or erase.
void SudokuGame::FillAnswer(int index) {
    if (index < 0 || index >= CellCount()) {
        runtime::logError("no cell {} to fill", index);
        return;
    }
    const auto u = static_cast<std::size_t>(index);
    const int a = matrix_Ans[u];
    qusFlags[u] = QusFlag::PreFilled;
    const int row = index / n_, col = index % n_;
    UpdateRest(row, col, matrix_Qus[u], a, a);
    CheckMistake(row, col, a);
    matrix_Qus[u] = a;
    // Writing the answer into preQus makes RebuildBoardState flag the cell as a given again after
    // a load.
    if (u < CurSaveData.preQus.size() && CurSaveData.preQus[u] == '0') CurSaveData.preQus[u] = CellCharOf(a);
}

// Counters move only when the cell changes between right and not right. Replacing one wrong digit
// by another, or setting the same digit again, changes nothing and raises no event.
void SudokuGame::UpdateRest(int row, int col, int oldNum, int ans, int newNum) {
    const int box = SquareIndexOfCell(row, col);
    const auto r = static_cast<std::size_t>(row), c = static_cast<std::size_t>(col), b = static_cast<std::size_t>(box);
    if (oldNum == ans && newNum != ans) {
        ++RestCount;
        ++RestRightArr[static_cast<std::size_t>(oldNum - 1)];
        ++rowRestCount[r];
        ++colRestCount[c];
        ++squareRestCount[b];
    } else if (oldNum != ans && newNum == ans) {
        --RestCount;
        --RestRightArr[static_cast<std::size_t>(ans - 1)];
        --rowRestCount[r];
        --colRestCount[c];
        --squareRestCount[b];
        // Set before the events below, so their handlers already see the game as won.
        if (RestCount == 0) GameState = GameStateType::End_Win;
        int doneRow = -1, doneCol = -1, doneBox = -1;
        if (rowRestCount[r] == 0) {
            doneRow = row;
            OnRowComplete.raise(row);
        }
        if (colRestCount[c] == 0) {
            doneCol = col;
            OnColComplete.raise(col);
        }
        if (squareRestCount[b] == 0) {
            doneBox = box;
            OnSquareComplete.raise(box);
        }
        // Raised for a newly right digit even if it completes no unit, with -1 for those not
        // completed. The winning digit does not raise it, though the single-unit events above
        // still fire.
        if (RestCount > 0) OnRCSComplete.raise(row, col, doneRow, doneCol, doneBox);
    }
}

// Clearing a cell is free, and with the mistake limit off neither lives nor mistakes change. The
// digit is judged against its peers, so it does not matter that the grid still holds the old one.
void SudokuGame::CheckMistake(int row, int col, int num) {
    if (num == 0 || !CountMistake || !GameSettingsLink::MistakeLimit()) return;
    int code = -1;
    if (CheckNum(row, col, num, code)) return;
    // Lowered before SetMistakes, whose event reports the lives too.
    CurSaveData.restLives -= 1;
    SetMistakes(CurSaveData.mistakes + 1);
    if (CurSaveData.restLives == 0) GameState = GameStateType::End_Lose;
}

// Judges the player's digits afresh, for instance when answer checking was switched or a clashing
// peer has gone. Givens and blanks are skipped, and lives, mistakes and counters stay as they are.
void SudokuGame::RecheckAll(const std::function<void(int, QusFlag)>& callback) {
    for (int i = 0; i < CellCount(); ++i) {
        const auto u = static_cast<std::size_t>(i);
        if (qusFlags[u] != QusFlag::Right && qusFlags[u] != QusFlag::Wrong) continue;
        qusFlags[u] = CheckNum(i, matrix_Qus[u]) ? QusFlag::Right : QusFlag::Wrong;
        if (callback) callback(i, qusFlags[u]);
    }
}

// Repeated calls with the same value do nothing, so the handler is not added twice. Removal uses a
// delegate built from the same object and method.
void SudokuGame::ListenHintCount(bool on) {
    if (on == listening_) return;
    const auto handler = runtime::Delegate<void(int)>::bind(this, &SudokuGame::OnHintCountChanged);
    if (on) ToolCountLink::OnSpecialHintsChanged.add(handler);
    else ToolCountLink::OnSpecialHintsChanged.remove(handler);
    listening_ = on;
}

void SudokuGame::FinishRecord(bool success) {
    const runtime::DateTime now = runtime::Clock::localNow();
    CompleteInfo.Finish(success, Mistakes(), Time().ToSeconds(),
                        MyDateDtime{now.year, now.month, now.day, now.hour, now.minute, now.second},
                        AppBuildInfo::VersionText());
}

// A copy of the grid with the wrong digits blanked, so a solver starts from a position that agrees
// with the answer.
std::vector<int> SudokuGame::CorrectPart() const {
    std::vector<int> grid = matrix_Qus;
    for (std::size_t i = 0; i < grid.size(); ++i)
        if (grid[i] != matrix_Ans[i]) grid[i] = 0;
    return grid;
}

void SudokuGame::Analyse(const std::function<void(const PuzzleEvaluation&)>& callback) {
    std::vector<int> grid = CorrectPart();
    // The shared solver keeps one geometry, which a board of another size may have changed since,
    // so it is set again before use.
    BoardShape::SetShape(n_, boxRows_, boxCols_);
    try {
        // Every technique on a 9x9 board; the others are graded with the first two only.
        const int lastTechnique = BoardType() == SudokuType::Nine ? 22 : 2;
        // If the evaluation throws, the callback is not run, so a caller must not wait for it.
        const PuzzleEvaluation evaluation = TechniqueSolver::Shared().Evaluate(grid, matrix_Ans, false, 1, lastTechnique);
        if (callback) callback(evaluation);
    } catch (const SolverError& e) {
        // Only right digits are loaded, so this means the answer itself is inconsistent.
        runtime::logError("analysis of puzzle {} failed: {}", Id(), e.what());
    }
}

// Returns whether the puzzle is solved afterwards; on other board sizes it just reports the
// present state.
bool SudokuGame::SolveBySimpleSolver() {
    if (BoardType() != SudokuType::Nine) {
        runtime::logError("the singles filler works on 9x9 boards only");
        return RestCount == 0;
    }
    // The static local runs InitFiller once per process, at the first 9x9 call.
    static const bool ready = [] {
        SinglesFiller::InitFiller();
        return true;
    }();
    (void)ready;
    SinglesFiller::Board board{}, solution{};
    const std::vector<int> correct = CorrectPart();
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            board[r][c] = correct[Cell(r, c)];
            solution[r][c] = matrix_Ans[Cell(r, c)];
        }
    SinglesFiller::FillSingles(board, solution);
    // Cells the filler solved go through FillAnswer, so they become givens, replace a wrong digit
    // and can win the game. Cells that already show the digit keep their flag.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (board[r][c] != 0 && board[r][c] != matrix_Qus[Cell(r, c)]) FillAnswer(r * 9 + c);
    return RestCount == 0;
}

}  // namespace sudoku
