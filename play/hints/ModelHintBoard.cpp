/*
 * Turns the hint flow's reads and edits into work on the current SudokuGame, which is looked up
 * through GameManager when needed instead of being kept. Digits, answers and flags come from the
 * game, while the pencil notes live in notes_ and are mirrored as text into CurSaveData. An edit
 * first passes Playable, then copies the old records into an Operate, changes game and notes, and
 * hands the step to MgrMemento before saving. Since notes_ is a copy, Reload has to run again
 * after the current game is replaced.
 */
#include "play/hints/ModelHintBoard.h"

#include "engine/puzzle/BoardText.h"
#include "play/model/Operate.h"
#include "play/model/SudokuGame.h"
#include "play/services/GameManager.h"
#include "play/services/MgrMemento.h"
#include "play/services/MgrSaveGame.h"
#include "play/services/MgrSetting.h"
#include "runtime/log/Log.h"

namespace sudoku {
namespace {

// A borrowed pointer, null when there is no current game, so callers test it first.
SudokuGame* Current() { return GameManager::Instance().CurGame.get(); }

// Returns a copy, so a record put into an undo step keeps its old content when the entry is
// rewritten. A cell without an entry yields its present digit and no notes.
UnitBlockRecord CellRecord(const SudokuGame& game, int index) {
    if (const UnitBlockRecord* entry = game.CurSaveData.GetEntry(index)) return *entry;
    return UnitBlockRecord(index, game.GetNum(index), "");
}

// Letters continue after 9 for the 16x16 board: 'C' gives 'C' - 'A' + 10 = 12. Other characters
// give 0, which Reload drops.
int DigitOfChar(char ch) {
    if (ch >= '1' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'G') return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'g') return ch - 'a' + 10;
    return 0;
}

}  // namespace

ModelHintBoard::ModelHintBoard(std::function<void()> spendHint) : spendHint_(std::move(spendHint)) { Reload(); }

void ModelHintBoard::Reload() {
    // 256 sets are enough for a 16x16 board, and they exist even without a game, so Notes has
    // something to return.
    notes_.assign(256, DigitSet{});
    const SudokuGame* game = Current();
    if (!game) return;
    for (int k = 0; k < game->CellCount(); ++k) {
        const UnitBlockRecord* entry = game->CurSaveData.GetEntry(k);
        if (!entry || game->GetNum(k) != 0) continue;
        for (char ch : entry->no)
            if (const int d = DigitOfChar(ch); d >= 1 && d <= game->Size()) notes_[static_cast<std::size_t>(k)].Add(d);
    }
}

void ModelHintBoard::Select(int cell, bool shown) {
    if (SudokuGame* game = Current(); game && cell >= 0 && cell < game->CellCount()) game->SetCurIndex(cell);
    shown_ = shown;
}

int ModelHintBoard::Size() const {
    const SudokuGame* game = Current();
    return game ? game->Size() : 0;
}
int ModelHintBoard::Digit(int cell) const {
    const SudokuGame* game = Current();
    return game && cell >= 0 && cell < game->CellCount() ? game->GetNum(cell) : 0;
}
int ModelHintBoard::Answer(int cell) const {
    const SudokuGame* game = Current();
    return game && cell >= 0 && cell < game->CellCount() ? game->GetAns(cell) : 0;
}
bool ModelHintBoard::IsGiven(int cell) const {
    const SudokuGame* game = Current();
    return game && cell >= 0 && cell < game->CellCount() && game->GetFlag(cell) == QusFlag::PreFilled;
}
// The reference is live: a caller can change the set directly, but that alone neither updates the
// saved entry nor records an undo step. A bad index gets the spare set, emptied first so that
// earlier writes to it do not show up.
DigitSet& ModelHintBoard::Notes(int cell) {
    if (cell < 0 || cell >= static_cast<int>(notes_.size())) {
        none_.Clear();
        return none_;
    }
    return notes_[static_cast<std::size_t>(cell)];
}
int ModelHintBoard::SelectedCell() const {
    const SudokuGame* game = Current();
    return game ? game->CurIndex() : -1;
}

// The gate for edits: null means the cell must stay as it is, because the game has ended or the
// digit is a given. Just a missing game or a bad index is logged, since the other refusals are
// normal play.
SudokuGame* ModelHintBoard::Playable(int cell) const {
    SudokuGame* game = Current();
    if (!game || cell < 0 || cell >= game->CellCount()) {
        runtime::logError("hint board: no cell {} to change", cell);
        return nullptr;
    }
    if (game->GameState == GameStateType::End_Win || game->GameState == GameStateType::End_Lose) return nullptr;
    if (game->GetFlag(cell) == QusFlag::PreFilled) return nullptr;
    return game;
}

void ModelHintBoard::WriteNotes(SudokuGame& game, int cell) {
    std::string text;
    notes_[static_cast<std::size_t>(cell)].ForEach([&](int d) { text += CellCharOf(d); });
    game.CurSaveData.PutEntry(UnitBlockRecord(cell, game.GetNum(cell), text));
}

// The end states were set inside SetNum or FillAnswer; here they are only acted on, after the game
// has been saved.
void ModelHintBoard::AfterChange(SudokuGame& game) {
    MgrSaveGame::Instance().SaveGame();
    if (game.GameState == GameStateType::End_Win) GameManager::Instance().FinishWonGame();
    else if (game.GameState == GameStateType::End_Lose) MgrSaveGame::Instance().RecordGameState(game, SaveState::UnComplete_Fail);
}

// Shared path of a typed digit and a hinted answer. With asGiven the digit serves just the range
// check, as FillAnswer takes the answer from the game itself.
bool ModelHintBoard::Enter(int cell, int digit, bool asGiven) {
    SudokuGame* game = Playable(cell);
    if (!game || digit < 1 || digit > game->Size()) return false;
    // The old record must be copied before SetNum or FillAnswer runs, or undo would restore the
    // new digit.
    Operate op(cell);
    op.AddUnit(CellRecord(*game, cell));
    game->SetCurIndex(cell);
    int code = -1;
    if (asGiven) game->FillAnswer(cell);
    else game->SetNum(cell, digit, code);
    // Cell and verdict are packed into one number: cell 40 with code 2 is recorded as 402. The
    // code stays -1 when answer checking is off, and then nothing is recorded.
    if (!asGiven && code >= 0) {
        game->CompleteInfo.RecordFill(cell * 10 + code);
        MgrSaveGame::Instance().SaveAnalyse();
    }
    notes_[static_cast<std::size_t>(cell)].Clear();
    game->CurSaveData.PutEntry(UnitBlockRecord(cell, game->GetNum(cell), ""));
    const QusFlag flag = game->GetFlag(cell);
    // The flag is read after the move, so a digit judged wrong leaves the peers' notes alone.
    if (MgrSetting::Instance().AutoClearWrongNote() && (flag == QusFlag::Right || flag == QusFlag::PreFilled)) {
        // The peers lose the digit from their notes, in the same undo step.
        const int n = game->Size(), r = cell / n, c = cell % n, placed = game->GetNum(cell);
        const int box = game->SquareIndexOfCell(r, c);
        for (int k = 0; k < game->CellCount(); ++k) {
            const int kr = k / n, kc = k % n;
            // Skips the cell itself and cells sharing neither row, column nor box with it.
            if (k == cell || (kr != r && kc != c && game->SquareIndexOfCell(kr, kc) != box)) continue;
            if (game->GetNum(k) != 0 || !notes_[static_cast<std::size_t>(k)].Contains(placed)) continue;
            op.AddUnit(CellRecord(*game, k));
            notes_[static_cast<std::size_t>(k)].Remove(placed);
            WriteNotes(*game, k);
        }
    }
    // Recorded once the peers are in, so a single undo brings back the digit and the notes it
    // removed.
    MgrMemento::Instance().Record(op);
    if (asGiven && spendHint_) spendHint_();
    AfterChange(*game);
    return true;
}

bool ModelHintBoard::PlaceDigit(int cell, int digit) { return Enter(cell, digit, false); }

// A cell already showing the answer is refused, so no hint is spent on it.
bool ModelHintBoard::FillAnswerByHint(int cell) {
    SudokuGame* game = Playable(cell);
    if (!game || game->GetNum(cell) == game->GetAns(cell)) return false;
    return Enter(cell, game->GetAns(cell), true);
}

// Empty cells are left alone, so their notes survive and no empty undo step is made.
void ModelHintBoard::EraseCell(int cell) {
    SudokuGame* game = Playable(cell);
    if (!game || game->GetNum(cell) == 0) return;
    Operate op(cell);
    op.AddUnit(CellRecord(*game, cell));
    MgrMemento::Instance().Record(op);
    int code = -1;
    game->SetNum(cell, 0, code);
    notes_[static_cast<std::size_t>(cell)].Clear();
    game->CurSaveData.PutEntry(UnitBlockRecord(cell, 0, ""));
    AfterChange(*game);
}

// Cells that hold a digit or may not change are skipped, while the rest still go through as one
// step.
void ModelHintBoard::ReplaceNotes(const std::vector<std::pair<int, std::vector<int>>>& cells) {
    SudokuGame* game = Current();
    if (!game || game->GameState == GameStateType::End_Win || game->GameState == GameStateType::End_Lose) return;
    Operate op(game->CurIndex());
    for (const auto& [cell, digits] : cells) {
        if (!Playable(cell) || game->GetNum(cell) != 0) continue;
        op.AddUnit(CellRecord(*game, cell));
        DigitSet& set = notes_[static_cast<std::size_t>(cell)];
        set.Clear();
        for (int d : digits)
            if (d >= 1 && d <= game->Size()) set.Add(d);
        WriteNotes(*game, cell);
    }
    // With no cell accepted there is nothing to undo or save.
    if (op.unitList.empty()) return;
    MgrMemento::Instance().Record(op);
    MgrSaveGame::Instance().SaveGame();
}

}  // namespace sudoku
