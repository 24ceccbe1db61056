#pragma once
// A headless game with a real key/value store and the test driver, for start-up and the shell
// services; every class-wide state of the shell is put back afterwards.
#include "garden/GardenStartup.h"
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "analytics/AnalyticsLogger.h"
#include "daily/MgrDailyProgress.h"
#include "net/MgrAnalyticsDot.h"
#include "platform/AndroidPluginUtil.h"
#include "platform/MgrUMP.h"
#include "play/debug/ObjectUtil.h"
#include "platform/sdk/StorePluginSdk.h"
#include "play/popups/CorePlayLinks.h"
#include "play/services/GameManager.h"
#include "runtime/json/Record.h"
#include "runtime/time/Clock.h"
#include "runtime/store/KeyValueStore.h"
#include "shell/AdCounters.h"
#include "shell/DeviceInfo.h"
#include "shell/FirstEventLog.h"
#include "shell/FocusTracker.h"
#include "shell/LandedServices.h"
#include "shell/LocalNotifier.h"
#include "shell/LoginTracker.h"
#include "shell/Main.h"
#include "shell/PrivacyConsent.h"
#include "shell/SdkBootstrap.h"
#include "shell/ShellAnalytics.h"
#include "shell/StartupSteps.h"
#include "tests/support/Driver.h"
#include "tests/support/GameRunParts.h"
#include "tests/support/Harness.h"
#include "ui/animation/RewardToolOffer.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/MgrInput.h"
#include "play/start/MgrGuide.h"
#include "ui/framework/SingletonBase.h"
#include "ui/framework/UIEnvironment.h"
#include "ui/framework/UIManager.h"
#include "ui/pages/PageLoading.h"
#include "ui/pages/PageMain.h"

namespace sudoku::shelltest {

// Today's wins already past the last box, so that no box pop-up covers the result page of
// flows that are about something else.
inline void PassTodaysWinBoxes(runtime::KeyValueStore& store) {
    const runtime::DateTime n = runtime::Clock::localNow();
    ModelDailyProgressData data;
    data.WinCount = 16;
    data.Yesterday = MyDateDtime{n.year, n.month, n.day, n.hour, n.minute, n.second};
    store.setString(MgrDailyProgress::DATA_KEY, runtime::json::toText(data));
}

// Start-up is over and the main page is on top, taking touches: the loading page gone and
// input not blocked.
inline bool MainPageTakesTouches() {
    if (!Main::Inited() || !UIManager::Exists()) return false;
    UIManager& ui = UIManager::Instance();
    PageMain* main = ui.FindPanel<PageMain>();
    return main && ui.GetTopPage() == main && !ui.FindPanel<PageLoading>() && !MgrInput::block();
}

// A file's bytes (pictures compared exactly).
inline std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void ResetShellState() {
    SingletonBase::DestroyAll();
    ResetGardenData();
    AppEvents::ClearAll();
    PrivacyConsent::Reset();
    LoginTracker::Reset();
    LocalNotifier::Reset();
    CtrNotification::Reset();
    platform::MgrUMP::Reset();
    platform::AndroidPluginUtil::Reset();
    SdkBootstrap::ResetStatics();
    ShellAnalytics::Reset();
    StartupSteps::Clear();
    AdOpenedEvents::Clear();
    ResetAttributionSdkStart();
    FocusTracker::ResetFlags();
    FocusTracker::hotInterstitialInterval = nullptr;
    FocusTracker::tryShowInterstitial = nullptr;
    FocusTracker::onADComplete = nullptr;
    DeviceInfo::Reset();
    DeviceInfo::ResetSources();
    FirstEventLog::Reset();
    MgrAnalyticsDot::ResetRun();
    EventListenerHub::Reset();
    testsupport::ResetRewardToolOffer();
    UIEnvironment::Reset();
    UIManager::BlockEscapeKey = true;
    MgrInput::ResetBlock();
    ObjectUtil::ForgetAll();
    platform::StorePlugin::Reset();
}

// One run of the game on a persistent folder; a second run can reuse the first's folder.
struct GameRun {
    testsupport::Harness h;
    std::unique_ptr<runtime::KeyValueStore> store;
    std::unique_ptr<testsupport::Driver> d;

    explicit GameRun(const std::filesystem::path& previous = {}, testsupport::Harness::Options options = {})
        : h(options) {
        ResetShellState();
        store = testsupport::TakeOverDataFolder(h, previous);
        d = std::make_unique<testsupport::Driver>(h);
    }
    ~GameRun() {
        ResetShellState();
        store->save();
        store->detach();
    }
    // Unless a test plays the first start itself, the player is one who has answered the
    // first-game question and done the tutorial, so start-up opens the main page. A data
    // folder that already holds an answer is left as it is.
    bool tutorialDone = true;
    // Unless a test meets the free tool offer itself, its pop-up closes as soon as it is asked
    // for, so the play page stays open to taps.
    bool freeToolOffer = false;
    // Likewise the pop-ups other features put over a won game's result page: the day's win
    // boxes and the rate-us prompt stay away unless a test is about them.
    bool dayWinBoxes = false;
    bool ratePrompt = false;
    std::uint64_t puzzleSeed = 20261230;
    Main* start() {
        if (!dayWinBoxes) PassTodaysWinBoxes(*store);
        if (ratePrompt) AroundGameServices::RateAccepts = nullptr;
        else AroundGameServices::RateAccepts = [](const SudokuGame*) { return false; };
        if (!freeToolOffer)
            RewardToolOffer::openPopup = [](std::function<void()> closed) {
                if (closed) closed();
            };
        if (tutorialDone && !store->hasKey(MgrGuide::GUIDE_SELECTED_KEY))
            for (const char* key : {MgrGuide::GUIDE_SELECTED_KEY, MgrGuide::GUIDE_PASS_STEP1_KEY, MgrGuide::GUIDE_PASS_STEP2_KEY})
                store->setInt(key, 1);
        // The same puzzles on every run, so that a run that fails can be run again as it was.
        GameManager::Instance().SetSeed(puzzleSeed);
        return Main::Create(h.engine());
    }
};

}  // namespace sudoku::shelltest
