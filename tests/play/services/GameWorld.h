#pragma once
// A small world for game-flow tests: a headless engine, a key/value store on a file in a
// temporary folder (committed at frame end), the game pools, and a tiny bank of puzzles whose
// answers follow a shifted-row pattern. close() and open() again act as a restart of the
// process on the same data folder.
#include <fmt/format.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/puzzle/PuzzleId.h"
#include "play/model/SudokuGame.h"
#include "play/services/GameLinks.h"
#include "play/services/GameManager.h"
#include "play/services/MgrPuzzleStore.h"
#include "runtime/core/Engine.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/TempDir.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/PuzzleGamePool.h"
#include "ui/framework/SingletonBase.h"

namespace sudoku::testworld {

// A complete board of side n with boxes of boxRows x boxCols.
inline std::string Answer(int n, int boxRows, int boxCols) {
    std::string text;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const int shift = r * boxCols + r / boxRows;
            const int v = (shift + c) % n + 1;
            text += v <= 9 ? static_cast<char>('0' + v) : static_cast<char>('A' + v - 10);
        }
    return text;
}

// The answer with the first `holes` cells empty.
inline std::string Givens(const std::string& answer, int holes) {
    std::string q = answer;
    for (int i = 0; i < holes; ++i) q[static_cast<std::size_t>(i)] = '0';
    return q;
}

struct BankPuzzle {
    int file;
    int prefix;
    int holes;
    SudokuType type;
};

inline int IdOf(const BankPuzzle& p) { return MakePuzzleId(p.prefix, 0, DigPattern::Random); }

class GameWorld {
public:
    static constexpr int kHoles = 6;
    // File numbers by purpose.
    // In ascending id order, as the id table needs.
    static inline const std::vector<BankPuzzle> kBank = {
        {0, 11100, 81, SudokuType::Nine},     {1, 12100, kHoles, SudokuType::Nine}, {2, 13101, kHoles, SudokuType::Nine},
        {3, 13201, kHoles, SudokuType::Nine}, {4, 14100, kHoles, SudokuType::Nine}, {5, 14200, kHoles, SudokuType::Nine},
        {6, 15101, kHoles, SudokuType::Nine}, {7, 23101, 4, SudokuType::Six},       {8, 33101, 10, SudokuType::Sixteen},
    };

    GameWorld() : bank_(Reader(this)) {
        std::string prefixes, ids;
        for (const auto& p : kBank) {
            prefixes += fmt::format("{}|{}|{}\n", p.prefix, p.file, p.file);
            ids += fmt::format("{}|{}\n", IdOf(p), p.file);
        }
        bank_.SetDataFolder("bank");
        bank_.LoadTables(ids, prefixes);
        Open();
    }
    ~GameWorld() { Close(); }

    void Open() {
        engine = std::make_unique<runtime::Engine>();
        engine->time().setFixedStep(1.0 / 60.0);
        store = std::make_unique<runtime::KeyValueStore>(runtime::KeyValueStore::fileIn(dir.path()));
        store->attachTo(*engine);
        PuzzleGamePool::InitPools();
        GameManager::Instance().SetPuzzleStore(&bank_);
        GameManager::Instance().SetSeed(20261230);
        // A play page that shows every game at once.
        GameLinks::ShowInPlayPage = [this](SudokuGame&, std::function<void()> onShown) {
            ++gamesShown;
            if (onShown) onShown();
        };
    }

    // Ends the "process": frame committed, managers, pools and listeners gone.
    void Close() {
        if (!engine) return;
        engine->step();
        SingletonBase::DestroyAll();
        PuzzleGamePool::Clear();
        AppEvents::ClearAll();
        GameLinks::Reset();
        SudokuGame::OnRowComplete.clear();
        SudokuGame::OnColComplete.clear();
        SudokuGame::OnSquareComplete.clear();
        SudokuGame::OnRCSComplete.clear();
        store->detach();
        store.reset();
        engine.reset();
    }

    void Restart() {
        Close();
        Open();
    }

    // The frame ends and the store commits.
    void Frame() { engine->step(); }

    std::string Text(const std::string& key) const { return store->getString(key, "<absent>"); }

    static std::string AnswerOf(SudokuType type) {
        switch (type) {
            case SudokuType::Six: return Answer(6, 2, 3);
            case SudokuType::Sixteen: return Answer(16, 4, 4);
            default: return Answer(9, 3, 3);
        }
    }

    const MgrPuzzleStore& Bank() const { return bank_; }

    testsupport::TempDir dir;
    int gamesShown = 0;
    std::unique_ptr<runtime::Engine> engine;
    std::unique_ptr<runtime::KeyValueStore> store;

    // Loads answer in a later "frame" while set, as a reader over the web would.
    bool deferLoads = false;
    std::vector<std::function<void()>> pendingLoads;
    void RunPendingLoads() {
        auto loads = std::move(pendingLoads);
        pendingLoads.clear();
        for (auto& load : loads) load();
    }

private:
    static MgrPuzzleStore::FileReader Reader(GameWorld* world) {
        std::map<std::string, std::string> files;
        for (const auto& p : kBank) {
            const std::string a = AnswerOf(p.type);
            files[fmt::format("bank/Configs/Game/{}.json", p.file)] =
                fmt::format(R"({{"q":"{}","a":"{}","i":{},"s":12}})", Givens(a, p.holes), a, IdOf(p));
        }
        return [files, world](const std::string& address, MgrPuzzleStore::FileDone done) {
            auto it = files.find(address);
            std::optional<std::string> text = it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
            if (world->deferLoads) world->pendingLoads.push_back([done, text] { done(text); });
            else done(text);
        };
    }
    MgrPuzzleStore bank_;
};

}  // namespace sudoku::testworld
