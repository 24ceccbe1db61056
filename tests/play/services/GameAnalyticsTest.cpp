// The parameter sets of the game's analytics events, as the analytics hub receives them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analytics/AnalyticsLogger.h"
#include "analytics/AttributionEvents.h"
#include "play/services/GameAnalytics.h"

namespace sudoku {
namespace {

// One received event. The defaulted comparison covers the name and each parameter in order, so
// swapped parameters fail.
struct Sent {
    std::string name;
    std::vector<EventParam> params;
    bool operator==(const Sent&) const = default;
};

struct GameAnalyticsTest : ::testing::Test {
    std::vector<Sent> sent;
    GameAnalyticsTest() {
        // Clears listeners left by others first, so that only this recorder hears the events.
        EventListenerHub::Reset();
        EventListenerHub::Instance().Listener +=
            [this](const std::string& name, const std::vector<EventParam>& params) { sent.push_back({name, params}); };
    }
    ~GameAnalyticsTest() override {
        // The listener holds a pointer to this fixture, so it must be dropped before the fixture
        // is gone. The token map is emptied too, or a token set by one test would change how many
        // events another test's guide answer sends.
        EventListenerHub::Reset();
        AttributionEvents::SetMap({});
    }
};

using P = std::vector<EventParam>;
EventParam I(const char* n, std::int64_t v) { return EventParam(n, v); }
EventParam S(const char* n, const char* v) { return EventParam(n, std::string(v)); }

TEST_F(GameAnalyticsTest, EachKindOfEventCarriesItsParametersInOrder) {
    struct Case {
        const char* what;
        std::function<void()> log;
        std::vector<Sent> expected;
    };
    // An empty expected list means that nothing may be sent. The daily task's date goes out as
    // JSON text with unpadded numbers, so minute 5 is written as 5 and not 05.
    const Case cases[] = {
        {"plain", [] { GameAnalytics::LogEvent("G_C_AC"); }, {{"G_C_AC", {}}}},
        {"date", [] { GameAnalytics::LogDateEvent("CH_P", 2026, 12, 30); },
         {{"CH_P", P{I("year", 2026), I("month", 12), I("day", 30)}}}},
        {"month", [] { GameAnalytics::LogMonthEvent("CH_CS_2", 2026, 2); }, {{"CH_CS_2", P{I("year", 2026), I("month", 2)}}}},
        {"activity, with the name the analytics side knows", [] { GameAnalytics::LogActivityEvent("EV_CS_1", 1); },
         {{"EV_CS_1", P{I("acitID", 1)}}}},
        {"type", [] { GameAnalytics::LogTypeEvent("C_R_CO", 7); }, {{"C_R_CO", P{I("type", 7)}}}},
        {"rating", [] { GameAnalytics::LogRateStars(4); }, {{"C_R_O", P{I("star", 4)}}}},
        {"guide answer without an attribution token: the question event only", [] { GameAnalytics::LogGuideAnswer(3); },
         {{"B_Q", P{I("type", 3)}}}},
        {"daily task", [] { GameAnalytics::LogDailyTask(MyDateDtime{2026, 12, 30, 9, 5, 1}, std::string(R"({"id":3})")); },
         {{"DT_L_C", P{S("time", R"({"y":2026,"mo":12,"d":30,"h":9,"mi":5,"s":1})"), S("task", R"({"id":3})")}}}},
        {"daily task without its task: nothing", [] { GameAnalytics::LogDailyTask(MyDateDtime{}, std::nullopt); }, {}},
        {"daily task without a date: nothing", [] { GameAnalytics::LogDailyTask(std::nullopt, std::string("{}")); }, {}},
        {"game event without a game: nothing", [] { GameAnalytics::LogGameEvent("P_C", nullptr); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share the one recorder, so each starts with it empty.
        sent.clear();
        c.log();
        EXPECT_EQ(sent, c.expected);
    }
}

TEST_F(GameAnalyticsTest, AGuideAnswerWithATokenAlsoSendsItsValueEvent) {
    // The token is stored under BC_ followed by the answer's number, so answer 2 finds this entry
    // while answer 3 in the test above has none.
    AttributionEvents::SetMap({{"BC_2", "tok2"}});
    GameAnalytics::LogGuideAnswer(2);
    // Stops the test here on a wrong count, since the next lines index both entries.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], (Sent{"B_Q", P{I("type", 2)}}));
    // The value event comes after the question event, and only its name is compared.
    EXPECT_EQ(sent[1].name, "BC_2");
}

}  // namespace
}  // namespace sudoku
