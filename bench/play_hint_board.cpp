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

std::vector<int> BoardsOfEveryGroup(int total) {
    std::ifstream in(std::string(SUDOKU_RESOURCE_DIR) + "/Configs/Local/prefixTable.json");
    std::stringstream s;
    s << in.rdbuf();
    std::vector<IndexRange> groups;
    for (const auto& [prefix, range] : ParsePrefixTable(s.str()))
        if (prefix / 10000 == 1) groups.push_back(range);
    std::vector<int> files;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const int want = static_cast<int>((total * (g + 1)) / groups.size() - (total * g) / groups.size());
        for (int i = 0; i < want; ++i) files.push_back(groups[g].StartID + groups[g].Count() * i / std::max(want, 1));
    }
    return files;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

void BM_HintPressToPanelOnThePage(benchmark::State& state) {
    runtime::log::setQuiet(true);
    runtime::Clock::setTestTime(runtime::Clock::fromUtc(2026, 6, 15, 9, 0, 0));
    runtime::Screen::setSize(540, 960);
    const auto dataDir = std::filesystem::temp_directory_path() / "sudoku-bench-hint-board";
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    runtime::CommandLine options;
    options.headless = true;
    options.dataDir = dataDir.string();
    auto host = std::make_unique<runtime::Host>(options, runtime::Settings());
    runtime::Engine& engine = host->engine();
    auto store = std::make_unique<runtime::KeyValueStore>(runtime::KeyValueStore::fileIn(dataDir));
    store->attachTo(engine);
    RegisterGameComponents();
    engine.addFrameHook(runtime::FramePhase::BeforeUpdate, "managers", [] { SingletonBase::TickAll(); });
    engine.addFrameHook(runtime::FramePhase::AfterLateUpdate, "managers-late", [] { SingletonBase::LateTickAll(); });
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) engine.step(1.0 / 60.0);
    };
    runtime::Templates::main().instantiate("UI/UIRoot", engine.scene());
    UIEnvironment::Reset();
    PuzzleGamePool::InitPools();
    MgrSetting::Instance().Init(nullptr);
    MgrSetting::Instance().BindToInterface();
    MgrSetting::Instance().MistakeLimit(true);
    MgrSetting::Instance().Hint(true);
    MgrSaveGame::Instance().Init(nullptr);
    MgrConfList::Instance().Init(nullptr);
    for (int i = 0; i < 300 && !MgrConfList::Instance().inited; ++i) frames(1);
    UIManager& ui = UIManager::Instance();
    ui.SetMainPage<PageMain>();
    PageCorePlay::Register();
    ui.PrepareAtInit<PageCorePlay>();
    ui.Init(nullptr);
    ui.OpenUI<PageMain>();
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
        for (int file : BoardsOfEveryGroup(games)) {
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
    state.counters["panel_p50_us"] = Percentile(panel, 0.50);
    state.counters["panel_p99_us"] = Percentile(panel, 0.99);
    state.counters["fill_p50_us"] = Percentile(fill, 0.50);
    state.counters["fill_p99_us"] = Percentile(fill, 0.99);
    SingletonBase::DestroyAll();
    store->detach();
    host.reset();
    runtime::Clock::useSystemTime();
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_HintPressToPanelOnThePage)->ArgName("games")->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
