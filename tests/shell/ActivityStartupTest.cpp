// The game's own activities at start-up: with the built-in table an activity runs over the set
// date; an activity puzzle won through the game manager uncovers its piece at once, stays won
// after a restart, and the game-end event carries the activity and the obtained pictures.
#include <gtest/gtest.h>

#include "daily/MgrActiSave.h"
#include "daily/MgrActivity.h"
#include "platform/MgrUMP.h"
#include "platform/sdk/SdkLog.h"
#include "play/model/SudokuGame.h"
#include "play/services/GameManager.h"
#include "runtime/time/Clock.h"
#include "shell/PrivacyConsent.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/TempDir.h"

namespace sudoku::shelltest {
namespace {

using runtime::Clock;

struct ActivityStartup : ::testing::Test {
    std::unique_ptr<GameRun> run;
    void TearDown() override {
        run.reset();
        Clock::useSystemTime();
        Clock::useSystemZone();
    }
    // Starts on the real clock (start-up waits on time passing), then sets the date and lets
    // the manager select again, as it does whenever an activity ends.
    void Start(runtime::DateTime at, const std::filesystem::path& previous = {}) {
        Clock::useSystemTime();
        run = std::make_unique<GameRun>(previous);
        run->store->setInt(PrivacyConsent::Key_Privacy, 1);
        run->store->setInt(platform::MgrUMP::Key_Consent, 1);
        run->start();
        ASSERT_TRUE(run->d->waitUntil([] { return Main::Inited(); }, 10.0, "started"));
        Clock::setUtcOffset(std::chrono::minutes(0));
        Clock::setTestTime(Clock::fromLocal(at.year, at.month, at.day, at.hour, at.minute, at.second));
        MgrActivity::Instance().Refresh();
    }
    static runtime::DateTime At(int y, int mo, int d) {
        runtime::DateTime t;
        t.year = y;
        t.month = mo;
        t.day = d;
        t.hour = 12;
        return t;
    }
};

TEST_F(ActivityStartup, BuiltInActivityRunsAndAWonPuzzleStaysWonAcrossARestart) {
    Start(At(2027, 1, 2));
    ASSERT_EQ(MgrActivity::Instance().Acti1State(), ActiState::Open);
    const int acti = MgrActivity::Instance().ActiID();
    EXPECT_GT(acti, 0);
    ASSERT_TRUE(MgrActivity::Instance().GetCurJson().has_value());
    EXPECT_EQ(MgrActivity::Instance().GetCurJson()->ImageCount(), 4);

    GameManager::Instance().StartActivityGame(3, {15101});
    ASSERT_TRUE(run->d->waitUntil([] { return GameManager::Instance().CurGame != nullptr; }, 10.0, "a game"));
    GameManager::Instance().FinishWonGame();
    EXPECT_TRUE(IsComplete(MgrActiSave::Instance().GetState(3)));
    EXPECT_EQ(MgrActiSave::Instance().GetRestCount(0), 15);

    const auto dir = run->h.persistentDir();
    run->store->save();
    const testsupport::TempDir kept("acti-startup-keep");
    const std::filesystem::path keep = kept / "data";
    std::filesystem::copy(dir, keep, std::filesystem::copy_options::recursive);
    run.reset();
    Start(At(2027, 1, 2), keep);
    EXPECT_EQ(MgrActivity::Instance().ActiID(), acti);
    EXPECT_TRUE(IsComplete(MgrActiSave::Instance().GetState(3)));

    // The rest of the first group won: its picture is obtained, and the next game's end
    // reports the obtained picture count.
    for (int i = 0; i < 16; ++i) MgrActiSave::Instance().SetPuzzleState(i, SaveState::Complete);
    ASSERT_EQ(MgrActiSave::Instance().GetObtainedCount(), 1);
    GameManager::Instance().StartActivityGame(20, {15101});
    ASSERT_TRUE(run->d->waitUntil([] { return GameManager::Instance().CurGame != nullptr; }, 10.0, "a second game"));
    GameManager::Instance().FinishWonGame();
    std::string puz;
    for (const auto& line : platform::SdkLog::Read())
        if (line.at("sdk") == "analytics" && line.value("name", "") == "G_DC_W")
            for (const auto& p : line.at("parameters"))
                if (p.at("name") == "puz") puz = p.at("value").get<std::string>();
    EXPECT_EQ(puz, "1");
}

TEST_F(ActivityStartup, TheNextBuiltInActivityIsUpComingBetweenTheTwo) {
    Start(At(2027, 1, 22));
    EXPECT_EQ(MgrActivity::Instance().Acti1State(), ActiState::UpComing);
    EXPECT_EQ(MgrActivity::FormatTimeSpan(MgrActivity::Instance().GetTimeToStart()), "2d 12h");
}

}  // namespace
}  // namespace sudoku::shelltest
