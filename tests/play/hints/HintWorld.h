#pragma once
// A headless game for the hint tests: engine with fixed frames, a key/value store in a
// temporary folder, the game pools, one current game set up from board texts, the model's
// hint board and the hint flow with a hint count the test controls.
#include <memory>
#include <string>
#include <vector>

#include "engine/puzzle/PuzzleTypes.h"
#include "play/hints/HintFlow.h"
#include "play/hints/ModelHintBoard.h"
#include "play/model/SudokuGame.h"
#include "play/services/GameLinks.h"
#include "play/services/GameManager.h"
#include "play/services/MgrMemento.h"
#include "play/services/MgrSaveGame.h"
#include "play/services/MgrSetting.h"
#include "runtime/core/Engine.h"
#include "runtime/store/KeyValueStore.h"
#include "tests/support/TempDir.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/PuzzleGamePool.h"
#include "ui/framework/SingletonBase.h"

namespace sudoku::hinttest {

inline SudokuType TypeOfSide(int n) {
    return n == 6 ? SudokuType::Six : n == 16 ? SudokuType::Sixteen : SudokuType::Nine;
}

class HintWorld {
public:
    HintWorld() {
        engine = std::make_unique<runtime::Engine>();
        engine->time().setFixedStep(1.0 / 60.0);
        store = std::make_unique<runtime::KeyValueStore>(runtime::KeyValueStore::fileIn(dir.path()));
        store->attachTo(*engine);
        PuzzleGamePool::InitPools();
        MgrSaveGame::Instance().UseNormalKeys();
        MgrMemento::Instance().UseNormalKey();
        MgrSetting::Instance().MistakeLimit(true);
        MgrSetting::Instance().Hint(true);
        MgrSetting::Instance().AutoClearWrongNote(true);
    }
    ~HintWorld() {
        flow.reset();
        board.reset();
        game.reset();
        engine->step();
        SingletonBase::DestroyAll();
        PuzzleGamePool::Clear();
        AppEvents::ClearAll();
        GameLinks::Reset();
        store->detach();
    }

    // A new current game; the flow and board are made afresh for it.
    void Start(const std::string& givens, const std::string& answer, int id = 1) {
        flow.reset();
        board.reset();
        const int n = givens.size() == 36 ? 6 : givens.size() == 256 ? 16 : 9;
        game = PuzzleGamePool::TakeGame(TypeOfSide(n));
        game->NewGame(id, givens, answer, SudokuGame::DEFAULT_LIVES, Difficulty::Hard, PuzzleSource::Ordinary, 0);
        GameManager::Instance().SetCurrentGame(game);
        board = std::make_unique<ModelHintBoard>([this] { ++spent; });
        HintServices services;
        services.canUseHint = [this] { return hintsLeft > 0; };
        services.useHint = [this] { ++spent; };
        services.openPurchase = [this] { ++purchaseOpened; };
        services.countFillHint = [this] { ++fillCounted; };
        flow = std::make_unique<HintFlow>(*board, services);
    }

    testsupport::TempDir dir;
    std::unique_ptr<runtime::Engine> engine;
    std::unique_ptr<runtime::KeyValueStore> store;
    std::shared_ptr<SudokuGame> game;
    std::unique_ptr<ModelHintBoard> board;
    std::unique_ptr<HintFlow> flow;
    int hintsLeft = 1000000;
    int spent = 0;
    int purchaseOpened = 0;
    int fillCounted = 0;
};

// The notes of every cell as text: digits in note order, cells joined by '.'.
inline std::string NotesText(HintBoard& board) {
    std::string out;
    const int cells = board.Size() * board.Size();
    for (int k = 0; k < cells; ++k) {
        if (k) out += '.';
        board.Notes(k).ForEach([&](int d) { out += static_cast<char>(d <= 9 ? '0' + d : 'A' + d - 10); });
    }
    return out;
}

inline std::string DigitsText(HintBoard& board) {
    std::string out;
    for (int k = 0; k < board.Size() * board.Size(); ++k) {
        const int d = board.Digit(k);
        out += static_cast<char>(d <= 9 ? '0' + d : 'A' + d - 10);
    }
    return out;
}

}  // namespace sudoku::hinttest
