// The garden scene in a started game at 540 x 960 (agreement stored, fresh data folder, the
// garden open with some sunshine): entering it from the home page up to the moment it takes
// touches (its frames and CPU), and a frame of the garden resting on screen.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "garden/GardenStartup.h"
#include "garden/MgrGardenModel.h"
#include "garden/MgrGardenScene.h"
#include "platform/MgrUMP.h"
#include "play/debug/ObjectUtil.h"
#include "runtime/app/Host.h"
#include "runtime/core/Engine.h"
#include "runtime/log/Log.h"
#include "runtime/render/SdlPresenter.h"
#include "runtime/screen/Screen.h"
#include "runtime/store/KeyValueStore.h"
#include "runtime/time/Clock.h"
#include "shell/LandedServices.h"
#include "shell/LocalNotifier.h"
#include "shell/LoginTracker.h"
#include "shell/Main.h"
#include "shell/PrivacyConsent.h"
#include "shell/SdkBootstrap.h"
#include "shell/ShellAnalytics.h"
#include "shell/StartupSteps.h"
#include "storage/MgrStatistics.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIEnvironment.h"
#include "ui/framework/UIManager.h"
#include "ui/pages/PageLoading.h"
#include "ui/pages/PageMain.h"

namespace {

using namespace sudoku;

void resetShell() {
    SingletonBase::DestroyAll();
    ResetGardenData();
    AppEvents::ClearAll();
    PrivacyConsent::Reset();
    LoginTracker::Reset();
    LocalNotifier::Reset();
    CtrNotification::Reset();
    platform::MgrUMP::Reset();
    SdkBootstrap::ResetStatics();
    ShellAnalytics::Reset();
    StartupSteps::Clear();
    ResetAttributionSdkStart();
    UIEnvironment::Reset();
    UIManager::BlockEscapeKey = true;
    MgrInput::ResetBlock();
    ObjectUtil::ForgetAll();
}

struct GardenRun {
    std::filesystem::path root = std::filesystem::temp_directory_path() / "sudoku-bench-garden";
    std::unique_ptr<runtime::SdlPresenter> presenter = runtime::SdlPresenter::create(true);
    std::unique_ptr<runtime::Host> host;

    GardenRun() {
        runtime::log::setQuiet(true);
        runtime::Clock::setTestTime(runtime::Clock::fromUtc(2026, 6, 15, 9, 0, 0));
        runtime::Screen::setSize(540, 960);
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        {
            runtime::KeyValueStore seed(runtime::KeyValueStore::fileIn(root));
            seed.setInt(PrivacyConsent::Key_Privacy, 1);
            seed.setInt(platform::MgrUMP::Key_Consent, 1);
        }
        runtime::CommandLine options;
        options.headless = true;
        options.dataDir = root.string();
        resetShell();
        host = std::make_unique<runtime::Host>(options, runtime::Settings());
        host->setPresenter(presenter.get());
        Main::Create(host->engine());
        for (int n = 0; !homeIdle() && n < 2000; ++n) frame();
        // The garden opened by five wins, with sunshine to spend.
        MgrStatisticsCantReset::Instance().GetTotal().winCount = 8;
        MgrGardenModel::Instance().SetSunshine(3);
        for (int n = 0; n < 120; ++n) frame();
    }
    ~GardenRun() {
        resetShell();
        host->setPresenter(nullptr);
        host.reset();
        std::filesystem::remove_all(root);
        runtime::Clock::useSystemTime();
    }
    static bool homeIdle() {
        if (!Main::Inited() || !UIManager::Exists()) return false;
        UIManager& ui = UIManager::Instance();
        auto* main = ui.FindPanel<PageMain>();
        return main && ui.GetTopPage() == main && !ui.FindPanel<PageLoading>() && !MgrInput::block() && !ui.GetTopPop();
    }
    static bool gardenIdle() { return MgrGardenScene::Instance().showing && !MgrInput::block(); }
    void frame() {
        host->engine().step();
        presenter->present(host->engine());
    }
    int enter() {
        MgrGardenScene::Instance().EnterGarden();
        int n = 0;
        for (; !gardenIdle() && n < 2000; ++n) frame();
        return n;
    }
    void leave() {
        MgrGardenScene::Instance().LeaveGarden();
        for (int n = 0; (MgrInput::block() || !homeIdle()) && n < 2000; ++n) frame();
        for (int n = 0; n < 60; ++n) frame();
    }
};

// From the tap on the garden button until the garden takes touches: the cover comes in, the
// panel and the garden's scenery are built, the cover goes out.
void BM_EnterGarden(benchmark::State& state) {
    GardenRun run;
    long frames = 0, rounds = 0;
    for (auto _ : state) {
        frames += run.enter();
        ++rounds;
        state.PauseTiming();
        run.leave();
        state.ResumeTiming();
    }
    state.counters["frames"] = rounds ? static_cast<double>(frames) / static_cast<double>(rounds) : 0.0;
}
BENCHMARK(BM_EnterGarden)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(5);

// A frame of the garden resting on screen (its idle plants' skeletons keep still).
void BM_GardenIdleFrame(benchmark::State& state) {
    GardenRun run;
    run.enter();
    for (int n = 0; n < 120; ++n) run.frame();
    for (auto _ : state) run.frame();
}
BENCHMARK(BM_GardenIdleFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
