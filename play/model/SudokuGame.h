#pragma once
// The model of the game being played: the answer, the board, a flag per cell, the cells still
// missing per row, column, box and digit, lives and mistakes, the state of the game, and the
// two records it reads and writes through (the saved game and the play-statistics record).
// It knows no views; pages and cells call it and it answers through results and events.
// One object per board type lives in a pool and serves game after game.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/puzzle/GameCompleteInfo.h"
#include "engine/puzzle/PuzzleEvaluation.h"
#include "engine/puzzle/PuzzleTypes.h"
#include "engine/puzzle/SudokuDefine.h"
#include "play/model/SudokuTime.h"
#include "runtime/event/MulticastEvent.h"
#include "storage/ReusePool.h"
#include "storage/SaveData.h"

namespace sudoku {

enum class QusFlag : std::int32_t { PreFilled = 0, None = 1, Right = 2, Wrong = 3 };
enum class GameStateType : std::int32_t { None = 0, Playing = 1, End_Win = 2, End_Lose = 3 };

// The current board shape, handed to the technique solver.
struct BoardShape {
    static int N() { return n_; }
    static int ROW_SQUARE() { return rowSquare_; }
    static int COL_SQUARE() { return colSquare_; }
    static void SetShape(int n, int rowSquare, int colSquare);

private:
    static inline int n_ = 9, rowSquare_ = 3, colSquare_ = 3;
};

class SudokuGame : public IPoolItem {
public:
    static constexpr std::int32_t DEFAULT_LIVES = 3;
    static constexpr std::int32_t GUIDE_LIVES = 99999;

    // Shared by every model: a row, column or box has just become complete.
    static inline runtime::MulticastEvent<int> OnRowComplete;
    static inline runtime::MulticastEvent<int> OnColComplete;
    static inline runtime::MulticastEvent<int> OnSquareComplete;
    // A cell became right while cells are still missing (row, col, done row, col, box or -1).
    static inline runtime::MulticastEvent<int, int, int, int, int> OnRCSComplete;
    // Of this object: (mistakes, lives left) whenever the mistakes are set.
    runtime::MulticastEvent<int, int> OnMistakesChanged;

    explicit SudokuGame(SudokuType type);
    ~SudokuGame() override;
    SudokuGame(const SudokuGame&) = delete;
    SudokuGame& operator=(const SudokuGame&) = delete;

    void NewGame(std::int32_t id, std::string_view qus, std::string_view ans, std::int32_t lives, Difficulty diff,
                 PuzzleSource source, float score);
    // False (logged) when the save does not fit this board type; nothing changes then.
    bool LoadFromSave(const SaveData& save, const GameCompleteInfo& info);
    void RestartGame();
    void Revive();
    void SetGameState(GameStateType state) { GameState = state; }

    // The player's number into a cell (0 clears); code gets the check's outcome.
    void SetNum(int index, int num, int& code);
    // The answer into a cell as a given (hints, fill tools).
    void FillAnswer(int index);
    bool CheckNum(int row, int col, int num, int& code) const;
    bool CheckNum(int index, int num, int& code) const;
    bool CheckNum(int index, int num) const {
        int code = -1;
        return CheckNum(index, num, code);
    }
    // The current numbers of a cell's peers: its box row by row, then its row outside the box,
    // then its column outside the box.
    std::vector<int> GetPeerNums(int row, int col, const std::function<bool(int, int)>& filter = nullptr) const;
    void RecheckAll(const std::function<void(int, QusFlag)>& callback = nullptr);

    // Grades the correct part of the board (givens and right digits) by the solving techniques.
    void Analyse(const std::function<void(const PuzzleEvaluation&)>& callback);
    // 9x9 only: fills every cell that singles lead to, as revealed answers. True when the board
    // is complete afterwards.
    bool SolveBySimpleSolver();
    // The board with every digit that is not the cell's answer taken out.
    std::vector<int> CorrectPart() const;

    void ListenHintCount(bool on);
    // Closes the play-statistics record with this game's mistakes, time and the moment now.
    void FinishRecord(bool success);
    std::string SaveDataJson() const { return CurSaveData.ToJsonText(); }
    std::string CompleteInfoJson() const { return CompleteInfo.ToJsonText(); }

    // Reads a grid text into a grid (row-major). A text of the wrong length is logged and fills
    // the cells it covers (false); a character that is no digit of the board empties the whole
    // grid (false), since it cannot be read as a board at all.
    bool ParseGrid(std::vector<int>& grid, std::string_view text) const;

    void OnOutPool() override { OnMistakesChanged.clear(); }
    void OnBackToPool() override {}

    // Accessors.
    std::int32_t Id() const { return CurSaveData.id; }
    int CurIndex() const { return CurSaveData.curI; }
    void SetCurIndex(int index) { CurSaveData.curI = index; }
    SudokuTime& Time() { return CurSaveData.time; }
    const SudokuTime& Time() const { return CurSaveData.time; }
    int Mistakes() const { return CurSaveData.mistakes; }
    void SetMistakes(int value);
    int RestLives() const { return CurSaveData.restLives; }
    SudokuType BoardType() const { return Define->BoardType(); }
    Difficulty DiffID() const { return static_cast<Difficulty>(CurSaveData.diffID); }
    PuzzleSource SourceID() const { return static_cast<PuzzleSource>(CurSaveData.sourceID); }
    int Size() const { return n_; }
    int GetAns(int row, int col) const { return matrix_Ans[Cell(row, col)]; }
    int GetAns(int index) const;
    int GetNum(int row, int col) const { return matrix_Qus[Cell(row, col)]; }
    int GetNum(int index) const { return matrix_Qus[static_cast<std::size_t>(index)]; }
    QusFlag GetFlag(int index) const { return qusFlags[static_cast<std::size_t>(index)]; }
    int GetRestRight(int d) const { return RestRightArr[static_cast<std::size_t>(d - 1)]; }
    int SquareIndexOfCell(int row, int col) const { return (row / boxRows_) * boxRows_ + col / boxCols_; }
    int CellCount() const { return n_ * n_; }

    SaveData CurSaveData;
    GameCompleteInfo CompleteInfo;
    bool CountMistake = true;
    std::vector<int> matrix_Qus;
    std::vector<int> matrix_Ans;
    std::vector<QusFlag> qusFlags;
    std::vector<int> rowRestCount;
    std::vector<int> colRestCount;
    std::vector<int> squareRestCount;
    std::vector<int> RestRightArr;
    int RestCount = 0;
    GameStateType GameState = GameStateType::None;
    const SudokuDefine* Define = nullptr;

private:
    std::size_t Cell(int row, int col) const { return static_cast<std::size_t>(row * n_ + col); }
    void UpdateRest(int row, int col, int oldNum, int ans, int newNum);
    void CheckMistake(int row, int col, int num);
    void RebuildBoardState();
    void OnHintCountChanged(int n) { CurSaveData.hintCount = n; }

    int n_ = 9;
    int boxRows_ = 3;
    int boxCols_ = 3;
    bool listening_ = false;
};

// The board type of a saved answer text: 36, 81 and 256 cells; any other length is logged and
// read as 9x9.
SudokuType TypeOfAnswerLength(std::size_t length);

}  // namespace sudoku
