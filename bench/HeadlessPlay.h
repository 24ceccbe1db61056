// The set-up the play benchmarks share: a headless program at a fixed time with an empty data
// folder, the game's managers ticked by the engine, the main page opened with the play page
// prepared, and bank games picked evenly across every 9x9 group.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/puzzle/PuzzleTables.h"
#include "play/page/PageCorePlay.h"
#include "play/services/MgrConfList.h"
#include "play/services/MgrSaveGame.h"
#include "play/services/MgrSetting.h"
#include "runtime/app/Host.h"
#include "runtime/core/Engine.h"
#include "runtime/input/InputEvent.h"
#include "runtime/log/Log.h"
#include "runtime/render/SdlPresenter.h"
#include "runtime/screen/Screen.h"
#include "runtime/template/Templates.h"
#include "runtime/time/Clock.h"
#include "ui/framework/PuzzleGamePool.h"
#include "ui/framework/SingletonBase.h"
#include "ui/framework/UIEnvironment.h"
#include "ui/framework/UIManager.h"
#include "ui/pages/PageMain.h"
#include "ui/theme/GameComponents.h"

namespace sudoku::bench {

// Quiet log, the clock held at 15 June 2026 09:00 UTC, a 540x960 screen, and an empty folder
// of this name in the temporary directory, which is returned.
inline std::filesystem::path PrepareHeadless(const char* folder) {
    runtime::log::setQuiet(true);
    runtime::Clock::setTestTime(runtime::Clock::fromUtc(2026, 6, 15, 9, 0, 0));
    runtime::Screen::setSize(540, 960);
    const auto dataDir = std::filesystem::temp_directory_path() / folder;
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    return dataDir;
}

// A headless program keeping its data in dataDir.
inline std::unique_ptr<runtime::Host> MakeHeadlessHost(const std::filesystem::path& dataDir) {
    runtime::CommandLine options;
    options.headless = true;
    options.dataDir = dataDir.string();
    return std::make_unique<runtime::Host>(options, runtime::Settings());
}

// The clock back to the system's and the data folder gone.
inline void EndHeadless(const std::filesystem::path& dataDir) {
    runtime::Clock::useSystemTime();
    std::filesystem::remove_all(dataDir);
}

// The game's components known to the templates and its managers ticked before the update and
// after the late update of every frame.
inline void HookGameManagers(runtime::Engine& engine) {
    RegisterGameComponents();
    engine.addFrameHook(runtime::FramePhase::BeforeUpdate, "managers", [] { SingletonBase::TickAll(); });
    engine.addFrameHook(runtime::FramePhase::AfterLateUpdate, "managers-late", [] { SingletonBase::LateTickAll(); });
}

// The UI root made, the game pools filled and the settings read and bound to the interface.
inline void StartUiAndSettings(runtime::Engine& engine) {
    runtime::Templates::main().instantiate("UI/UIRoot", engine.scene());
    UIEnvironment::Reset();
    PuzzleGamePool::InitPools();
    MgrSetting::Instance().Init(nullptr);
    MgrSetting::Instance().BindToInterface();
}

// The saved games read and the config list loaded, running frames (up to 300) until it is.
template <typename Frame>
void LoadSavesAndConfigs(Frame&& frame) {
    MgrSaveGame::Instance().Init(nullptr);
    MgrConfList::Instance().Init(nullptr);
    for (int i = 0; i < 300 && !MgrConfList::Instance().inited; ++i) frame();
}

// The main page opened with the play page registered and prepared.
inline UIManager& OpenMainWithPlayPage() {
    UIManager& ui = UIManager::Instance();
    ui.SetMainPage<PageMain>();
    PageCorePlay::Register();
    ui.PrepareAtInit<PageCorePlay>();
    ui.Init(nullptr);
    ui.OpenUI<PageMain>();
    return ui;
}

// total bank boards of the 9x9 groups, shared out evenly over the groups and spread evenly
// within each.
inline std::vector<int> BoardsOfEveryGroup(int total) {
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

// Headless frames timed apart: the engine's frame (input, update, layout) and the drawing
// (meshes, pixels), in seconds so far.
struct TimedFrames {
    double engineSeconds = 0.0, drawSeconds = 0.0;

    void timeFrame(runtime::SdlPresenter& presenter, runtime::Engine& engine) {
        using clock = std::chrono::steady_clock;
        const auto t0 = clock::now();
        presenter.pollEvents(runtime::InputQueue::main());
        engine.step(1.0 / 60.0);
        const auto t1 = clock::now();
        presenter.present(engine);
        const auto t2 = clock::now();
        engineSeconds += std::chrono::duration<double>(t1 - t0).count();
        drawSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    // The split of the frames measured since engineFrom and drawFrom (copies taken before
    // them), in ms a frame.
    void reportSplit(benchmark::State& state, double engineFrom, double drawFrom) const {
        const auto perFrame = [&](double s) { return benchmark::Counter(s * 1e3, benchmark::Counter::kAvgIterations); };
        state.counters["engine_ms"] = perFrame(engineSeconds - engineFrom);
        state.counters["draw_ms"] = perFrame(drawSeconds - drawFrom);
    }
};

// The value at fraction p (0 to 1) of the way through v once sorted; 0 for none.
inline double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

}  // namespace sudoku::bench
