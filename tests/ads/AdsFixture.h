/*
 * Runs the game for ad tests in two phases. Constructing AdRun stores the consent answers, sets
 * the ad timings and hooks the event listener; start() then boots the game and steps it until the
 * rewarded-video service is up and the loading page is gone. Between the two a test can put its
 * own ad rules in place, so that start-up already sees them. Logged events gather in one vector,
 * which named() filters by event name and Logged::text() reads by parameter.
 */
#pragma once
// A later run of the game (privacy agreed, consent answered) whose ad mediation fills fast,
// with every analytics event the game logs kept for the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdPlaces.h"
#include "ads/MgrAdCutscene.h"
#include "ads/MgrAdRevenue.h"
#include "ads/MgrAdRules.h"
#include "ads/MgrAdSdk.h"
#include "ads/MgrBanner.h"
#include "ads/MgrInterstitial.h"
#include "ads/MgrRewardedVideo.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/SdkLog.h"
#include "tests/shell/ShellFixture.h"

namespace sudoku::adstest {

struct Logged {
    std::string name;
    std::vector<EventParam> params;
    std::string text(const std::string& param) const {
        for (const auto& p : params)
            if (p.Name == param)
                if (const auto* s = std::get_if<std::string>(&p.Value)) return *s;
        return "<none>";
    }
};

// Returned by value, so a test can change one setting, such as turning fill off, before passing it
// to AdRun.
inline platform::AdMediationConfig FastAds() {
    platform::AdMediationConfig c;
    c.rewarded.loadSeconds = c.interstitial.loadSeconds = c.banner.loadSeconds = 0.2;
    c.rewardedSeconds = 4.0;
    c.interstitialSeconds = 2.0;
    c.bidSeconds = 0.1;
    return c;
}

struct AdRun {
    std::unique_ptr<shelltest::GameRun> run;
    std::vector<Logged> events;

    explicit AdRun(platform::AdMediationConfig config = FastAds(), int consent = 1,
                   const std::filesystem::path& previous = {}) {
        run = std::make_unique<shelltest::GameRun>(previous);
        run->store->setInt(PrivacyConsent::Key_Privacy, 1);
        // A negative consent leaves the key unwritten, which gives a run where the question has no
        // stored answer.
        if (consent >= 0) run->store->setInt(platform::MgrUMP::Key_Consent, consent);
        platform::AdMediationSdk::Configure(config);
        // The listener captures this, so an AdRun has to stay at the address where it was built.
        EventListenerHub::Instance().Listener.add(
            [this](const std::string& name, const std::vector<EventParam>& params) { events.push_back({name, params}); });
    }
    testsupport::Driver& d() { return *run->d; }
    // A failed ASSERT leaves only start(), not the calling test.
    void start() {
        run->start();
        ASSERT_TRUE(d().waitUntil([] { return Main::Inited() && MgrRewardedVideo::Exists() && MgrRewardedVideo::Instance().inited; },
                                  10.0, "ad formats started"));
        // The loading page hands over (and asks its cold-start place) before the test goes on.
        ASSERT_TRUE(d().waitUntil([this] { return d().find("UIRoot/CanvasPage/PageLoading") == nullptr; }, 10.0,
                                  "the loading page gone"));
        d().step(2);
    }
    std::vector<Logged> named(const std::string& name) const {
        std::vector<Logged> out;
        for (const auto& e : events)
            if (e.name == name) out.push_back(e);
        return out;
    }
    static std::filesystem::path shots() {
        auto dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "ads";
        std::filesystem::create_directories(dir);
        return dir;
    }
    void shootThemes(const std::string& name) {
        const std::pair<ThemeId, const char*> themes[] = {{ThemeId::Day, "Day"}, {ThemeId::Night, "Night"}, {ThemeId::Eye, "Eye"}};
        for (const auto& [theme, label] : themes) {
            UIManager::Instance().ChangeThemeAll(theme);
            d().step(1);
            d().screenshot(shots() / (name + "_" + label + ".png"));
        }
        UIManager::Instance().ChangeThemeAll(ThemeId::Day);
    }
};

}  // namespace sudoku::adstest
