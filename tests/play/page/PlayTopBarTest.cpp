// The play page's top bar and layout as the player meets them: the coin bar with its "+" that
// opens the store, and the board, tools and pad placed for every window shape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/AnalyticsLogger.h"
#include "store/MgrProp.h"
#include "store/PopStore.h"
#include "tests/play/page/PlayFixture.h"

namespace sudoku::testplay {
namespace {

struct TopBar : PlayFixture {
    struct Logged {
        std::string name;
        std::vector<EventParam> params;
    };
    std::vector<Logged> events;
    TopBar() {
        EventListenerHub::Instance().Listener.add(
            [this](const std::string& name, const std::vector<EventParam>& params) { events.push_back({name, params}); });
    }
    ~TopBar() override { EventListenerHub::Reset(); }
    std::vector<Logged> Named(const std::string& name) const {
        std::vector<Logged> out;
        for (const Logged& e : events)
            if (e.name == name) out.push_back(e);
        return out;
    }
    static std::string Bar() { return std::string(Page) + "/Top/PlayerCoinAdd"; }
};

TEST_F(TopBar, TheCoinBarShowsTheBalanceAndItsPlusOpensTheStoreNamingTheGameSource) {
    MgrProp::Instance().GetItem(PropType::Coin).Add(340);
    struct Case {
        const char* what;
        std::function<void()> start;
        std::int64_t source;
    };
    GameManager& flow = GameManager::Instance();
    const Case cases[] = {
        {"ordinary", [&] { flow.StartBankGame(SudokuType::Nine, Difficulty::Easy, -1); }, 3},
        {"daily", [&] { flow.StartDailyGame(2026, 3, 7); }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.start();
        ASSERT_TRUE(d().waitUntil([&] { return PageUp() && static_cast<std::int64_t>(game().SourceID()) == c.source; }, 5.0, "game"));
        ASSERT_TRUE(d().isActive(Bar()));
        EXPECT_EQ(d().text(Bar() + "/Count"), std::to_string(MgrProp::Instance().GetCoin()));
        events.clear();
        // The player's finger on the "+" (the whole bar takes the tap).
        const auto plus = d().screenCentre(Bar() + "/Add");
        ASSERT_TRUE(plus);
        d().tapAt(*plus);
        h().stepSeconds(0.6);
        const auto taps = Named("CL_CB_GA");
        ASSERT_EQ(taps.size(), 1u);
        EXPECT_EQ(taps[0].params, (std::vector<EventParam>{{"SourceID", c.source}}));
        EXPECT_TRUE(Named("CL_CB_HO").empty());
        ASSERT_NE(dynamic_cast<PopStore*>(UIManager::Instance().GetTopPop()), nullptr);
        UIManager::Instance().ClosePop<PopStore>();
        ASSERT_TRUE(d().waitUntil([] { return UIManager::Instance().GetTopPop() == nullptr; }, 3.0, "store closed"));
    }
    // The balance follows a purchase made while the game is on screen.
    MgrProp::Instance().GetItem(PropType::Coin).Spend(100);
    h().step(2);
    EXPECT_EQ(d().text(Bar() + "/Count"), std::to_string(MgrProp::Instance().GetCoin()));
}

}  // namespace
}  // namespace sudoku::testplay
