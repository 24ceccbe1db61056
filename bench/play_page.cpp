// Frame cost of the play page, for a 9x9 and a 16x16 board: the frame in which the player puts
// a digit into a cell (the game model, the undo record, the saved game written through the
// key/value store at the end of the frame, the highlighting of the board, the meshes that
// changed and the offscreen drawing), and an idle frame with the clock running. The digit frames
// alternate a placed digit and its undo, so the board stays the same from pair to pair; and the
// whole page drawn again.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "HeadlessPlay.h"
#include "play/board/CtrBlock.h"
#include "play/page/PageCorePlay.h"
#include "play/services/GameManager.h"
#include "play/services/MgrConfList.h"
#include "play/services/MgrSaveGame.h"
#include "play/services/MgrSetting.h"
#include "runtime/app/Host.h"
#include "runtime/core/Engine.h"
#include "runtime/input/InputEvent.h"
#include "runtime/log/Log.h"
#include "runtime/render/SdlPresenter.h"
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

struct PlayBench : bench::TimedFrames {
    std::filesystem::path dataDir;
    std::unique_ptr<runtime::SdlPresenter> presenter;
    std::unique_ptr<runtime::Host> host;
    std::unique_ptr<runtime::KeyValueStore> store;
    PageCorePlay* page = nullptr;

    explicit PlayBench(SudokuType type) {
        dataDir = bench::PrepareHeadless("sudoku-bench-play");
        host = bench::MakeHeadlessHost(dataDir);
        presenter = runtime::SdlPresenter::create(true);
        host->setPresenter(presenter.get());
        runtime::Engine& engine = host->engine();
        host->closeStore();  // the store file serves one store at a time: this one
        store = std::make_unique<runtime::KeyValueStore>(runtime::KeyValueStore::fileIn(dataDir));
        store->attachTo(engine);
        // A player who has seen the 16-digit pad's minute-long swipe demonstration once.
        store->setInt(PageCorePlay::SWIPE_HINT_KEY, 1);
        bench::HookGameManagers(engine);
        bench::StartUiAndSettings(engine);
        bench::LoadSavesAndConfigs([this] { frame(); });
        UIManager& ui = bench::OpenMainWithPlayPage();
        if (type == SudokuType::Nine) GameManager::Instance().StartBankGame(type, Difficulty::Medium, -1);
        else GameManager::Instance().StartSixteenGame();
        page = ui.FindPanel<PageCorePlay>();
        for (int i = 0; i < 120; ++i) frame();
        // Until the page has settled (the pad's pages stop sliding): at most one frame in 30
        // draws, the clock's second.
        for (int i = 0, drawn = 0; i < 1200; ++i) {
            frame();
            drawn += presenter->lastFrameDrew() ? 1 : 0;
            if (i % 30 == 29) {
                if (drawn <= 1) break;
                drawn = 0;
            }
        }
    }
    ~PlayBench() {
        SingletonBase::DestroyAll();
        store->detach();
        host->setPresenter(nullptr);
        host.reset();
        presenter.reset();
        bench::EndHeadless(dataDir);
    }
    void frame() { timeFrame(*presenter, host->engine()); }
    void report(benchmark::State& state, double engineFrom, double drawFrom) const {
        reportSplit(state, engineFrom, drawFrom);
        state.counters["drawCalls"] = presenter->renderer().drawCalls();
    }
};

SudokuType TypeOf(const benchmark::State& state) { return state.range(0) == 16 ? SudokuType::Sixteen : SudokuType::Nine; }

void BM_PlayPageDigitEntryFrame(benchmark::State& state) {
    PlayBench bench(TypeOf(state));
    if (!bench.page || !bench.page->CurGame) {
        state.SkipWithError("no game on the play page");
        return;
    }
    SudokuGame& game = *bench.page->CurGame;
    int cell = 0;
    while (cell < game.CellCount() && game.GetFlag(cell) != QusFlag::None) ++cell;
    CtrBlock* block = bench.page->Cell(cell);
    const double engineFrom = bench.engineSeconds, drawFrom = bench.drawSeconds;
    bool place = true;
    for (auto _ : state) {
        if (place) {
            block->Tap();
            block->FillNum(game.GetAns(cell), false);
        } else {
            bench.page->OnUndoBtnClick();
        }
        place = !place;
        bench.frame();
        benchmark::DoNotOptimize(bench.presenter->renderer().triangles());
    }
    bench.report(state, engineFrom, drawFrom);
}
BENCHMARK(BM_PlayPageDigitEntryFrame)->ArgName("side")->Arg(9)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_PlayPageIdleFrameClockRunning(benchmark::State& state) {
    PlayBench bench(TypeOf(state));
    const double engineFrom = bench.engineSeconds, drawFrom = bench.drawSeconds;
    for (auto _ : state) {
        bench.frame();
        benchmark::DoNotOptimize(bench.presenter->renderer().triangles());
    }
    bench.report(state, engineFrom, drawFrom);
    if (bench.page && bench.page->CurGame) state.counters["clock_s"] = bench.page->CurGame->Time().ToSeconds();
}
BENCHMARK(BM_PlayPageIdleFrameClockRunning)->ArgName("side")->Arg(9)->Arg(16)->Unit(benchmark::kMillisecond);

// The whole play page drawn again although nothing changed (what every changed frame cost
// before frames were drawn in part).
void BM_PlayPageFullRedraw(benchmark::State& state) {
    PlayBench bench(TypeOf(state));
    const double engineFrom = bench.engineSeconds, drawFrom = bench.drawSeconds;
    for (auto _ : state) {
        bench.presenter->redrawWhole();
        bench.frame();
        benchmark::DoNotOptimize(bench.presenter->renderer().triangles());
    }
    bench.report(state, engineFrom, drawFrom);
}
BENCHMARK(BM_PlayPageFullRedraw)->ArgName("side")->Arg(9)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace
