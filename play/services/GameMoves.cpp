/*
 * Applies digit, notes and undo moves to the CurGame of GameManager. A digit or notes move first
 * passes Playable, then hands the cell's old state to MgrMemento, and only then changes the model
 * or CurSaveData, so the undo step holds what was there before. Digits end in AfterChange, which
 * stores the game and reacts to a win or a loss; notes and undo store it directly. Undo does not
 * go through Playable, so it also works on a lost board.
 */
#include "play/services/GameMoves.h"

#include "play/model/Operate.h"
#include "play/model/SudokuGame.h"
#include "play/services/GameManager.h"
#include "play/services/MgrMemento.h"
#include "play/services/MgrSaveGame.h"
#include "runtime/log/Log.h"

namespace sudoku {
namespace {

// Null means the move must be refused: no game, an index off the board, a finished game or a given
// cell.
SudokuGame* Playable(int index) {
    SudokuGame* game = GameManager::Instance().CurGame.get();
    if (!game) {
        runtime::logError("no game to play a move on");
        return nullptr;
    }
    if (index < 0 || index >= game->CellCount()) {
        runtime::logError("no cell {} on this board", index);
        return nullptr;
    }
    if (game->GameState == GameStateType::End_Win || game->GameState == GameStateType::End_Lose) return nullptr;
    if (game->GetFlag(index) == QusFlag::PreFilled) return nullptr;
    return game;
}

// A cell without a saved entry is described by the model's digit and no notes, so the undo step
// still has a full state to restore.
UnitBlockRecord CellRecord(const SudokuGame& game, int index) {
    if (const UnitBlockRecord* entry = game.CurSaveData.GetEntry(index)) return *entry;
    return UnitBlockRecord(index, game.GetNum(index), "");
}

// The save comes before the win is handled because FinishWonGame closes the game. Callers should
// not touch the game afterwards.
void AfterChange(SudokuGame& game) {
    MgrSaveGame::Instance().SaveGame();
    if (game.GameState == GameStateType::End_Win) {
        GameManager::Instance().FinishWonGame();
    } else if (game.GameState == GameStateType::End_Lose) {
        MgrSaveGame::Instance().RecordGameState(game, SaveState::UnComplete_Fail);
    }
}

}  // namespace

std::string GameMoves::NotesOf(int index) {
    const SudokuGame* game = GameManager::Instance().CurGame.get();
    if (!game) return {};
    const UnitBlockRecord* entry = game->CurSaveData.GetEntry(index);
    return entry ? entry->no : std::string();
}

bool GameMoves::PlaceNumber(int index, int num) {
    SudokuGame* game = Playable(index);
    if (!game || num < 0 || num > game->Size()) return false;
    // The same digit still counts as a change while the cell holds notes: 0 on an empty cell with
    // notes erases them.
    if (game->GetNum(index) == num && NotesOf(index).empty()) return false;
    // Reads the selected cell before SetCurIndex moves it, so that Undo can select it again.
    Operate op(game->CurIndex());
    op.AddUnit(CellRecord(*game, index));
    MgrMemento::Instance().Record(op);
    int code = -1;
    game->SetCurIndex(index);
    game->SetNum(index, num, code);
    game->CurSaveData.PutEntry(UnitBlockRecord(index, num, ""));
    // Clearing a cell, or a code left at -1, adds nothing to the record. Cell 40 with code 2 is
    // recorded as 402.
    if (num != 0 && code >= 0) {
        game->CompleteInfo.RecordFill(index * 10 + code);
        MgrSaveGame::Instance().SaveAnalyse();
    }
    AfterChange(*game);
    return true;
}

bool GameMoves::SetNotes(int index, const std::string& notes) {
    SudokuGame* game = Playable(index);
    if (!game || game->GetNum(index) != 0 || NotesOf(index) == notes) return false;
    Operate op(game->CurIndex());
    op.AddUnit(CellRecord(*game, index));
    MgrMemento::Instance().Record(op);
    game->SetCurIndex(index);
    game->CurSaveData.PutEntry(UnitBlockRecord(index, 0, notes));
    MgrSaveGame::Instance().SaveGame();
    return true;
}

bool GameMoves::Undo() {
    SudokuGame* game = GameManager::Instance().CurGame.get();
    if (!game || game->GameState == GameStateType::End_Win) return false;
    auto op = MgrMemento::Instance().Pop();
    if (!op) return false;
    // Restored digits are not new mistakes.
    game->CountMistake = false;
    for (const UnitBlockRecord& unit : op->unitList) {
        if (unit.i < 0 || unit.i >= game->CellCount()) continue;
        const int before = game->GetNum(unit.i);
        // Counts a right digit that the undo takes away: with 5 on the board, 5 as the answer and
        // 0 in the step, undo_right grows by one.
        if (before != 0 && before == game->GetAns(unit.i) && unit.n != before) game->CompleteInfo.undo_right += 1;
        int code = -1;
        game->SetNum(unit.i, unit.n, code);
        game->CurSaveData.PutEntry(unit);
    }
    game->CountMistake = true;
    game->SetCurIndex(op->curI);
    MgrSaveGame::Instance().SaveGame();
    MgrSaveGame::Instance().SaveAnalyse();
    return true;
}

}  // namespace sudoku
