#include <gtest/gtest.h>

#include "play/services/GameLinks.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/Text.h"
#include "storage/ui/CtrPageStatistics.h"
#include "storage/ui/CtrStaContent.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/StoreFixture.h"
#include "ui/framework/SingletonBase.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {
namespace {

struct StatisticsTab : testsupport::StoreFixture {
    testsupport::ErrorLog errors;
    StatisticsTab() {
        MgrStatistics::Instance().Init(nullptr);
    }
    ~StatisticsTab() override {
        CtrStaContent::OpenResetPop = nullptr;
        GameLinks::Reset();
        SingletonBase::DestroyAll();
    }
    static std::vector<std::string> Values(const CtrPageStatistics& page, int panel) {
        std::vector<std::string> out;
        runtime::GameObject* root = page.Panel(panel)->gameObject();
        for (int i = 0; i < 6; ++i)
            out.push_back(root->find("Item" + std::to_string(i) + "/DataTxt")->getComponent<runtime::Text>()->text());
        return out;
    }
    static GameCompleteInfo Hard(bool won, int seconds) {
        GameCompleteInfo info = GameCompleteInfo::Create(1, SudokuType::Nine, PuzzleSource::Ordinary, Difficulty::Hard, {});
        info.success = won;
        info.time = seconds;
        return info;
    }
};

TEST_F(StatisticsTab, PanelsShowTheirRecordsAndFollowChanges) {
    CtrPageStatistics* page = CtrPageStatistics::Create(engine.scene());
    ASSERT_TRUE(page) << (errors.lines().empty() ? "" : errors.lines().back());
    page->InitUI();
    ASSERT_TRUE(page->Panel(5));
    const std::vector<std::string> empty = {"0", "0.00 %", "00:00", "00:00", "0.00 %", "0.00 %"};
    for (int panel = 0; panel < 6; ++panel) EXPECT_EQ(Values(*page, panel), empty) << panel;
    EXPECT_EQ(page->Panel(3)->StaType, StatisticType::Or_Hard);

    MgrStatistics::Instance().AddRecord(Hard(true, 3725), GameResult::Win);
    EXPECT_EQ(Values(*page, 3), (std::vector<std::string>{"1", "100.00 %", "01:02:05", "01:02:05", "100.00 %", "100.00 %"}));
    MgrStatistics::Instance().AddRecord(Hard(false, 10), GameResult::Lose_Mistake);
    EXPECT_EQ(Values(*page, 3)[1], "50.00 %");
    EXPECT_EQ(Values(*page, 2), empty) << "other panels keep their records";
}

TEST_F(StatisticsTab, TheResetButtonReportsAndResetsItsKind) {
    CtrPageStatistics* page = CtrPageStatistics::Create(engine.scene());
    ASSERT_TRUE(page);
    page->InitUI();
    MgrStatistics::Instance().AddRecord(Hard(true, 100), GameResult::Win);
    std::vector<std::pair<std::string, GameLinks::Params>> events;
    GameLinks::LogEvent = [&](const std::string& n, const GameLinks::Params& p) { events.emplace_back(n, p); };
    std::vector<StatisticType> asked;
    CtrStaContent::OpenResetPop = [&](StatisticType t) { asked.push_back(t); };
    page->Panel(3)->OnResetClick();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, "C_S_R");
    EXPECT_EQ(events[0].second, (GameLinks::Params{{"type", "4"}}));
    EXPECT_EQ(asked, std::vector<StatisticType>{StatisticType::Or_Hard});
    EXPECT_EQ(Values(*page, 3)[0], "1") << "the pop-up asks first";
    CtrStaContent::OpenResetPop = nullptr;
    page->Panel(3)->OnResetClick();
    EXPECT_EQ(Values(*page, 3)[0], "0");
}

TEST_F(StatisticsTab, ThemeOnlyAfterInitialisation) {
    CtrPageStatistics* page = CtrPageStatistics::Create(engine.scene());
    ASSERT_TRUE(page);
    auto* title = page->gameObject()->find("Top/Title")->getComponent<runtime::Text>();
    const auto before = title->color();
    page->SetTheme(ThemeId::Night);
    EXPECT_EQ(title->color(), before);
    page->InitUI();
    page->SetTheme(ThemeId::Night);
    EXPECT_EQ(title->color(), ThemeColors::Get(ThemeColors::Table().pageTitle, ThemeId::Night));
}

TEST_F(StatisticsTab, PercentagesAndTimes) {
    struct Case {
        float fraction;
        const char* text;
    };
    const Case cases[] = {{0.0f, "0.00 %"}, {0.5f, "50.00 %"}, {1.0f, "100.00 %"}, {1.5f, "100.00 %"}, {0.12345f, "12.35 %"}};
    for (const Case& c : cases) EXPECT_EQ(CtrStaContent::ChangeFloatToPercentage(c.fraction), c.text);
    EXPECT_EQ(errors.lines().size(), 1u);
    Statistics s;
    s.bestTime = 999999.0f;
    s.avgTime = 59.9f;
    const auto rows = CtrStaContent::RowTexts(s);
    EXPECT_EQ(rows[2], "00:00");
    EXPECT_EQ(rows[3], "00:59");
}

TEST_F(StatisticsTab, ATabGoneBeforeTheStatisticsIsNotCalled) {
    CtrPageStatistics* page = CtrPageStatistics::Create(engine.scene());
    ASSERT_TRUE(page);
    page->InitUI();
    page->gameObject()->destroyImmediate();
    MgrStatistics::Instance().AddRecord(Hard(true, 100), GameResult::Win);
    EXPECT_TRUE(MgrStatistics::Instance().OnHardStatisticChanged.empty());
}

}  // namespace
}  // namespace sudoku
