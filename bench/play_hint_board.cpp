// The time from a press of the play page's hint button to the hint panel being shown over the
// board: the page's notes read, the hint search, the panel's texts and the board's marks (frames,
// masks, tints, note colours, routines started). Measured on every press while bank games of
// every 9x9 group are won on the page by the hint button and OK alone; closing is not timed.
// p50 and p99 over all presses that showed the panel, and over fill hints apart.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "HeadlessPlay.h"
#include "engine/puzzle/PuzzleTables.h"
#include "play/board/CtrBlock.h"
#include "play/hints/BoardHints.h"
#include "play/hints/HintFlow.h"
#include "play/page/PageCorePlay.h"
#include "play/services/GameManager.h"
#include "play/services/MgrConfList.h"
#include "play/services/MgrPuzzleStore.h"
#include "play/services/MgrSaveGame.h"
#include "play/services/MgrSetting.h"
#include "play/tools/MgrToolCount.h"
#include "runtime/app/Host.h"
#include "runtime/core/Engine.h"
#include "runtime/log/Log.h"
#include "runtime/screen/Screen.h"
#include "runtime/store/KeyValueStore.h"
#include "runtime/template/Templates.h"
#include "runtime/time/Clock.h"
#include "ui/framework/PuzzleGamePool.h"
#include "ui/framework/SingletonBase.h"
#include "ui/framework/UIEnvironment.h"
#include "ui/framework/UIManager.h"
#include "ui/pages/PageMain.h"
#include "ui/theme/GameComponents.h"

namespace {

using namespace sudoku;

void BM_HintPressToPanelOnThePage(benchmark::State& state) {
    const auto dataDir = bench::PrepareHeadless("sudoku-bench-hint-board");
    auto host = bench::MakeHeadlessHost(dataDir);
    runtime::Engine& engine = host->engine();
    host->closeStore();  // the store file serves one store at a time: this one
    auto store = std::make_unique<runtime::KeyValueStore>(runtime::KeyValueStore::fileIn(dataDir));
    store->attachTo(engine);
    bench::HookGameManagers(engine);
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) engine.step(1.0 / 60.0);
    };
    bench::StartUiAndSettings(engine);
    MgrSetting::Instance().MistakeLimit(true);
    MgrSetting::Instance().Hint(true);
    bench::LoadSavesAndConfigs([&] { frames(1); });
    UIManager& ui = bench::OpenMainWithPlayPage();
    GameManager::Instance().StartBankGame(SudokuType::Nine, Difficulty::Medium, -1);
    frames(120);
    PageCorePlay* page = ui.FindPanel<PageCorePlay>();
    CtrBoardHint* hint = page ? CtrBoardHint::For(*page) : nullptr;
    if (!hint) {
        state.SkipWithError("no play page with its hint panel");
        return;
    }
    MgrPuzzleStore bank;
    bank.SetDataFolder(SUDOKU_RESOURCE_DIR);
    std::vector<double> panel, fill;
    int wins = 0;
    const int games = static_cast<int>(state.range(0));
    for (auto _ : state) {
        panel.clear();
        fill.clear();
        wins = 0;
        for (int file : bench::BoardsOfEveryGroup(games)) {
            SudokuJson puzzle;
            bank.ReadPuzzleByIndex(file, [&](SudokuJson p) { puzzle = std::move(p); });
            auto game = PuzzleGamePool::TakeGame(SudokuType::Nine);
            game->NewGame(puzzle.i, puzzle.q, puzzle.a, SudokuGame::DEFAULT_LIVES, Difficulty::Hard, PuzzleSource::Ordinary, 0);
            GameManager::Instance().SetCurrentGame(game);
            page->StartGameInCorePlay(game);
            frames(90);
            for (int press = 0; press < 400 && game->GameState == GameStateType::Playing; ++press) {
                MgrToolCount::Instance().UniversalHintCount(100);
                const auto t0 = std::chrono::steady_clock::now();
                hint->OnHintBtnClick();
                const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
                if (hint->Showing()) {
                    panel.push_back(us);
                    frames(2);
                    hint->EndHintDisplay();
                } else {
                    fill.push_back(us);
                    if (hint->Flow().Display().fillCell < 0)
                        for (int k = 0; k < 81; ++k)
                            if (page->Cell(k)->Num() != game->GetAns(k)) {
                                page->Cell(k)->OnClickNoAni();
                                break;
                            }
                }
                frames(1);
            }
            wins += game->GameState == GameStateType::End_Win;
            frames(90);
        }
    }
    state.counters["games"] = games;
    state.counters["wins"] = wins;
    state.counters["panel_presses"] = static_cast<double>(panel.size());
    state.counters["panel_p50_us"] = bench::Percentile(panel, 0.50);
    state.counters["panel_p99_us"] = bench::Percentile(panel, 0.99);
    state.counters["fill_p50_us"] = bench::Percentile(fill, 0.50);
    state.counters["fill_p99_us"] = bench::Percentile(fill, 0.99);
    SingletonBase::DestroyAll();
    store->detach();
    host.reset();
    bench::EndHeadless(dataDir);
}
BENCHMARK(BM_HintPressToPanelOnThePage)->ArgName("games")->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
