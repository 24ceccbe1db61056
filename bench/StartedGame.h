#pragma once
// A headless game at 540 x 960 started the way a returning player starts it: a fresh data folder
// that holds only the privacy and ad consents and a finished tutorial, so the loading page goes
// straight to the start-up queue and start-up ends on the main page. Shared by the benchmarks
// that need a started game; every class-wide state of the shell is put back around each run.
#include <filesystem>
#include <memory>
#include <string>

#include "garden/GardenStartup.h"
#include "platform/MgrUMP.h"
#include "play/debug/ObjectUtil.h"
#include "play/start/MgrGuide.h"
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
#include "ui/framework/AppEvents.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIEnvironment.h"
#include "ui/framework/UIManager.h"
#include "ui/pages/PageLoading.h"
#include "ui/pages/PageMain.h"

namespace sudoku::bench {

inline void ResetShell() {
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

// An empty data folder holding only the player's consents: a new player's first start after
// the agreement, which opens the guide game. `tutorialDone` puts the tutorial behind them too.
inline void FreshConsentedFolder(const std::filesystem::path& root, bool tutorialDone = false) {
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    runtime::KeyValueStore seed(runtime::KeyValueStore::fileIn(root));
    seed.setInt(PrivacyConsent::Key_Privacy, 1);
    seed.setInt(platform::MgrUMP::Key_Consent, 1);
    if (!tutorialDone) return;
    for (const char* key : {MgrGuide::GUIDE_SELECTED_KEY, MgrGuide::GUIDE_PASS_STEP1_KEY, MgrGuide::GUIDE_PASS_STEP2_KEY})
        seed.setInt(key, 1);
}

// An empty data folder with the player's consents and the tutorial behind them.
inline void FreshReturningPlayerFolder(const std::filesystem::path& root) { FreshConsentedFolder(root, true); }

// The main page on top and taking touches: the loading page gone, no input block, no pop-up.
inline bool MainPageInteractive() {
    if (!Main::Inited() || !UIManager::Exists()) return false;
    UIManager& ui = UIManager::Instance();
    auto* main = ui.FindPanel<PageMain>();
    return main && ui.GetTopPage() == main && !ui.FindPanel<PageLoading>() && !MgrInput::block() && !ui.GetTopPop();
}

// Runs frames until `done` holds or `limit` frames have passed; returns the frames run.
template <class Done>
int FramesUntil(runtime::Host& host, runtime::SdlPresenter& presenter, Done done, int limit = 2000) {
    int n = 0;
    for (; !done() && n < limit; ++n) {
        host.engine().step();
        presenter.present(host.engine());
    }
    return n;
}

struct StartedGame {
    std::filesystem::path root;
    std::unique_ptr<runtime::SdlPresenter> presenter;
    std::unique_ptr<runtime::Host> host;
    int startFrames = 0;

    // `folderName` keeps the benchmarks' folders apart under the temporary folder.
    // `presenterToUse` lets a benchmark keep one offscreen picture over many starts.
    explicit StartedGame(const std::string& folderName, runtime::SdlPresenter* presenterToUse = nullptr)
        : root(std::filesystem::temp_directory_path() / folderName) {
        if (!presenterToUse) presenter = runtime::SdlPresenter::create(true);
        presenter_ = presenterToUse ? presenterToUse : presenter.get();
        runtime::log::setQuiet(true);
        runtime::Clock::setTestTime(runtime::Clock::fromUtc(2026, 6, 15, 9, 0, 0));
        runtime::Screen::setSize(540, 960);
        FreshReturningPlayerFolder(root);
        ResetShell();
    }
    ~StartedGame() {
        ResetShell();
        if (host) host->setPresenter(nullptr);
        host.reset();
        std::filesystem::remove_all(root);
        runtime::Clock::useSystemTime();
    }
    StartedGame(const StartedGame&) = delete;
    StartedGame& operator=(const StartedGame&) = delete;

    // From the program's first object to the first interactive main page; the frames it took.
    int start() {
        runtime::CommandLine options;
        options.headless = true;
        options.dataDir = root.string();
        host = std::make_unique<runtime::Host>(options, runtime::Settings());
        host->setPresenter(presenter_);
        Main::Create(host->engine());
        startFrames = FramesUntil(*host, *presenter_, MainPageInteractive);
        return startFrames;
    }
    void frame() {
        host->engine().step();
        presenter_->present(host->engine());
    }
    template <class Done>
    int framesUntil(Done done, int limit = 2000) {
        return FramesUntil(*host, *presenter_, done, limit);
    }
    runtime::SdlPresenter& picture() { return *presenter_; }

private:
    runtime::SdlPresenter* presenter_ = nullptr;
};

}  // namespace sudoku::bench
