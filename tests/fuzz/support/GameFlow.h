#pragma once
// A stored game taken up as the game does after a start: the saved game, its play record and
// its undo history put under their keys, read back by the save and undo managers, made into
// the current game, and played on (digits, notes, undo until the history is empty).
#include <string>
#include <string_view>

#include "play/model/SudokuGame.h"
#include "play/services/GameManager.h"
#include "play/services/GameMoves.h"
#include "play/services/MgrMemento.h"
#include "play/services/MgrSaveGame.h"
#include "runtime/store/KeyValueStore.h"
#include "tests/fuzz/support/FuzzInput.h"
#include "ui/framework/PuzzleGamePool.h"

namespace fuzz {

inline void InitGameFlow() {
    HeadlessHost();
    sudoku::PuzzleGamePool::InitPools();
    sudoku::MgrSaveGame::Instance().UseNormalKeys();
    sudoku::MgrMemento::Instance().UseNormalKey();
}

inline void PlayStoredGame(std::string_view saveText, std::string_view infoText, std::string_view undoText) {
    runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    if (!store) return;
    store->setString(sudoku::MgrSaveGame::SAVEDATA_KEY, std::string(saveText));
    store->setString(sudoku::MgrSaveGame::SAVE_ANALYSE_KEY, std::string(infoText));
    store->setString(sudoku::MgrMemento::Memento_Key, std::string(undoText));
    sudoku::GameManager& manager = sudoku::GameManager::Instance();
    if (auto loaded = sudoku::MgrSaveGame::Instance().LoadCurrent()) {
        manager.CurGame = sudoku::MgrSaveGame::Instance().CreateGame(std::move(loaded->save), std::move(loaded->info));
    }
    sudoku::MgrMemento::Instance().Load();
    if (sudoku::SudokuGame* game = manager.CurGame.get()) {
        const int cells = game->CellCount();
        const int cur = game->CurIndex();
        (void)sudoku::GameMoves::PlaceNumber(cur, 1);
        (void)sudoku::GameMoves::SetNotes((cur + 1) % cells, "12");
        (void)sudoku::GameMoves::NotesOf(cur);
        for (int i = 0; i < 64 && sudoku::GameMoves::Undo(); ++i) {
        }
        game->RecheckAll();
        (void)game->CorrectPart();
        (void)game->SaveDataJson();
        (void)game->CompleteInfoJson();
        sudoku::PuzzleGamePool::ReturnGame(manager.CurGame);
        manager.CurGame.reset();
    }
    sudoku::MgrMemento::Instance().Clear();
}

}  // namespace fuzz
