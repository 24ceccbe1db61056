// Cold start: from the program's first object to the first interactive main page, headless
// with offscreen rendering, on a device where the player agreed before (the loading page goes
// straight to the start-up queue). Each round starts from a fresh data folder.
// Then frames on that main page at 540 x 960: one where nothing moves, and one drawn whole.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/MgrUMP.h"
#include "play/debug/ObjectUtil.h"
#include "runtime/app/Host.h"
#include "runtime/render/SdlPresenter.h"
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

bool mainPageInteractive() {
    if (!Main::Inited() || !UIManager::Exists()) return false;
    UIManager& ui = UIManager::Instance();
    auto* main = ui.FindPanel<PageMain>();
    return main && ui.GetTopPage() == main && !ui.FindPanel<PageLoading>() && !MgrInput::block();
}

// An empty data folder holding only the player's privacy and ad consents.
void FreshConsentedFolder(const std::filesystem::path& root) {
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    {
        runtime::KeyValueStore seed(runtime::KeyValueStore::fileIn(root));
        seed.setInt(PrivacyConsent::Key_Privacy, 1);
        seed.setInt(platform::MgrUMP::Key_Consent, 1);
    }
}

void BM_ColdStartToMainPage(benchmark::State& state) {
    const auto root = std::filesystem::temp_directory_path() / "sudoku-bench-startup";
    auto presenter = runtime::SdlPresenter::create(true);
    runtime::Clock::setTestTime(runtime::Clock::fromUtc(2026, 6, 15, 9, 0, 0));
    long frames = 0, rounds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FreshConsentedFolder(root);
        runtime::CommandLine options;
        options.headless = true;
        options.dataDir = root.string();
        resetShell();
        state.ResumeTiming();

        runtime::Host host(options, runtime::Settings());
        host.setPresenter(presenter.get());
        Main::Create(host.engine());
        int n = 0;
        while (!mainPageInteractive() && n < 2000) {
            host.engine().step();
            presenter->present(host.engine());
            ++n;
        }
        frames += n;
        ++rounds;

        state.PauseTiming();
        resetShell();
        host.setPresenter(nullptr);
        state.ResumeTiming();
    }
    state.counters["frames"] = rounds ? static_cast<double>(frames) / static_cast<double>(rounds) : 0.0;
    // At 60 frames a second on a device, the frames stand for this much start-up time.
    state.counters["frames_s_at_60fps"] = rounds ? static_cast<double>(frames) / static_cast<double>(rounds) / 60.0 : 0.0;
    std::filesystem::remove_all(root);
    runtime::Clock::useSystemTime();
}
BENCHMARK(BM_ColdStartToMainPage)->Unit(benchmark::kMillisecond)->Iterations(10);

// A started game resting on its main page (agreement stored, fresh data folder).
struct MainPageRun {
    std::filesystem::path root = std::filesystem::temp_directory_path() / "sudoku-bench-mainpage";
    std::unique_ptr<runtime::SdlPresenter> presenter = runtime::SdlPresenter::create(true);
    std::unique_ptr<runtime::Host> host;

    MainPageRun() {
        runtime::Clock::setTestTime(runtime::Clock::fromUtc(2026, 6, 15, 9, 0, 0));
        FreshConsentedFolder(root);
        runtime::CommandLine options;
        options.headless = true;
        options.dataDir = root.string();
        resetShell();
        host = std::make_unique<runtime::Host>(options, runtime::Settings());
        host->setPresenter(presenter.get());
        Main::Create(host->engine());
        for (int n = 0; !mainPageInteractive() && n < 2000; ++n) frame();
        for (int n = 0; n < 120; ++n) frame();  // entrance animations end
    }
    ~MainPageRun() {
        resetShell();
        host->setPresenter(nullptr);
        host.reset();
        std::filesystem::remove_all(root);
        runtime::Clock::useSystemTime();
    }
    void frame() {
        host->engine().step();
        presenter->present(host->engine());
    }
};

void BM_MainPageIdleFrame(benchmark::State& state) {
    MainPageRun run;
    for (auto _ : state) run.frame();
}
BENCHMARK(BM_MainPageIdleFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The same frame drawn whole, as after a resize or when the window was uncovered.
void BM_MainPageFullRedraw(benchmark::State& state) {
    MainPageRun run;
    for (auto _ : state) {
        run.presenter->redrawWhole();
        run.frame();
    }
}
BENCHMARK(BM_MainPageFullRedraw)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
