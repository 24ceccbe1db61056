// The screens around a game as a player meets them on a fresh data folder: New Game on the home
// page, the difficulty choice, the pause, game-over and reset pop-ups, the result page. The
// pop-ups open over the play page and their buttons act on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "analytics/AnalyticsLogger.h"
#include "platform/sdk/SdkLog.h"
#ifdef SUDOKU_DEBUG_TOOLS
#include "play/debug/tools/DebugItem.h"
#include "play/debug/tools/UISodokuInfo.h"
#endif
#include "play/board/CtrBlock.h"
#include "play/model/SudokuGame.h"
#include "play/page/PageCorePlay.h"
#include "play/popups/CorePlayLinks.h"
#include "play/popups/PopGameOver.h"
#include "play/popups/PopPause.h"
#include "play/result/PageResult.h"
#include "play/services/GameManager.h"
#include "play/services/MgrSaveGame.h"
#include "play/services/MgrSetting.h"
#include "ads/PopRate.h"
#include "play/start/AroundGame.h"
#include "store/PopFreeGift.h"
#include "store/PopPurchaseTool.h"
#include "store/PopTurnPlate.h"
#include "store/PopVIP.h"
#include "play/start/CtrGuideUI.h"
#include "play/start/MgrGuide.h"
#include "play/start/MgrRecommend.h"
#include "play/start/UIDifficultySelect.h"
#include "play/tools/MgrToolCount.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/GridLayoutGroup.h"
#include "storage/MgrStatistics.h"
#include "store/MgrProp.h"
#include "tests/e2e/AroundGameScreens.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/TempDir.h"
#include "ui/language/BehavApplyLanguage.h"
#include "ui/language/LanguageManager.h"
#include "ui/pages/HomeLinks.h"
#include "ui/pages/PageMain.h"
#include "play/result/ActionQueueManagers.h"
#include "storage/ui/CtrPageStatistics.h"
#include "storage/ui/CtrStaContent.h"
#include "ui/lists/CarouselFigure.h"

namespace sudoku::shelltest {
namespace {

// This path carries no trailing slash, so its users append "/Bottom/...". The three paths below
// end in a slash and take the child path directly.
constexpr const char* Home = "UIRoot/CanvasPage/PageMain/PageHome";
constexpr const char* OverVIP = "UIRoot/CanvasPopup/PopGameOverVIP/";
constexpr const char* Reset = "UIRoot/CanvasPopup/PopReset/";
constexpr const char* PlayPage = "UIRoot/CanvasPage/PageCorePlay/";

// An event flattened to text. Ids, enum numbers and strings all end up in one string map, so every
// comparison in these tests is a comparison of strings.
struct Logged {
    std::string name;
    std::map<std::string, std::string> params;
};

// Tries the integer first, then the string, and takes whatever is left as a double. std::get
// throws if the variant holds some other alternative, so a new value type needs its own branch
// here. A double comes out with six decimals, 1.5 as "1.500000".
std::string valueText(const EventParam& p) {
    if (const auto* i = std::get_if<std::int64_t>(&p.Value)) return std::to_string(*i);
    if (const auto* s = std::get_if<std::string>(&p.Value)) return *s;
    return std::to_string(std::get<double>(p.Value));
}

// Starts the app for each test and waits for the main page, so a test body begins on the home
// screen with no game chosen by it. The helpers below drive the real screens by tapping. They
// return false or null when something does not happen, and the test itself decides whether that is
// fatal.
struct AroundGameFlow : ::testing::Test {
    GameRun run;
    // Events in the order they arrived since start-up. The list grows through a whole test, and
    // only the back key test empties it, so a lookup by name can also find an event from an
    // earlier step.
    std::vector<Logged> events;

    AroundGameFlow() {
        // Both consent keys are written before start(), so the run already finds them in its store
        // when it begins.
        run.store->setInt(PrivacyConsent::Key_Privacy, 1);
        run.store->setInt(platform::MgrUMP::Key_Consent, 1);
        run.start();
        // A fatal ASSERT cannot be used in a constructor because it returns from the function.
        // With EXPECT a start that takes over ten seconds is recorded as a failure, and the test
        // body still runs.
        EXPECT_TRUE(run.d->waitUntil(
            [] {
                auto* main = UIManager::Instance().FindPanel<PageMain>();
                return Main::Inited() && main && UIManager::Instance().GetTopPage() == main && !MgrInput::block();
            },
            10.0, "main page"));
        run.h.stepSeconds(0.5);
        // Attached only after the main page has settled, so events sent during start-up never
        // enter the list. If one event repeats a parameter name, the later value wins.
        EventListenerHub::Instance().Listener += [this](const std::string& name, const std::vector<EventParam>& params) {
            Logged l{name, {}};
            for (const EventParam& p : params) l.params[p.Name] = valueText(p);
            events.push_back(std::move(l));
        };
    }
    // Tests replace these static hooks with lambdas that capture their own locals by reference.
    // Those locals are gone once the body ends, so the hooks are put back here, before the members
    // of the fixture are destroyed.
    ~AroundGameFlow() override {
        AroundGameServices::Reset();
        HomeLinks::Reset();
    }

    testsupport::Driver& d() { return *run.d; }
    UIManager& ui() { return UIManager::Instance(); }
    // A borrowed pointer to the game that GameManager shares, null when there is none. The tests
    // keep an old one only to compare it with the new one, and never read through it after the
    // change.
    SudokuGame* game() { return GameManager::Instance().CurGame.get(); }
    // The difficulty panel's animation is checked apart from the input block, so a wait on this
    // ends only when both are over.
    bool idle() { return !MgrInput::block() && !UIDifficultySelect::UIAniPlaying(); }
    // Lets a fixed time pass whatever happens. It serves where nothing is expected to change or
    // where an animation just has to run out; waitUntil is for a condition that should come true.
    void settle(double s = 0.6) { run.h.stepSeconds(s); }

    // Searches from the newest event backwards. The result points into the vector, so the next
    // event or a clear() can invalidate it: read it at once and do not keep it. Null means no
    // event of that name was recorded.
    const Logged* last(const std::string& name) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    // The event was sent with the current game's identity.
    void expectGameEvent(const std::string& name, const SudokuGame& g) {
        // The fatal check below leaves only this helper, not the calling test. A missing parameter
        // makes at() throw, which fails the test. For diffGroup only the presence is checked here;
        // its value is worked out in the analytics SDK test.
        const Logged* e = last(name);
        ASSERT_NE(e, nullptr) << name;
        EXPECT_EQ(e->params.at("id"), std::to_string(g.Id())) << name;
        EXPECT_EQ(e->params.at("source"), std::to_string(static_cast<int>(g.SourceID()))) << name;
        EXPECT_EQ(e->params.at("type"), std::to_string(static_cast<int>(g.BoardType()))) << name;
        EXPECT_EQ(e->params.at("diff"), std::to_string(static_cast<int>(g.DiffID()))) << name;
        EXPECT_EQ(e->params.count("diffGroup"), 1u) << name;
    }
    // The name is the whole identity of a picture. PopReset_Day and PageResult_Day are each taken
    // by two tests and go to the same path, so a new picture needs a name of its own if both are
    // to be kept.
    void shoot(const std::string& name) {
        const auto dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "aroundgame";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(d().screenshot(dir / (name + ".png")));
    }
    PageCorePlay* playPage() { return ui().FindPanel<PageCorePlay>(); }
    // The play page is on top, settled, with the current game on its board.
    bool playing() {
        // The page's own game is compared with the manager's. A page that is already on top but
        // still holds the previous game therefore does not count as playing.
        PageCorePlay* page = playPage();
        return page && ui().GetTopPage() == page && page->CurGame && page->CurGame.get() == game() && idle();
    }
    // The play page's back button, back to the home page.
    bool backToHome() {
        // Works from the home page, where there is nothing to do, or from the play page, whose
        // back button is tapped. Leaving the page does not end the game, which stays current.
        if (ui().GetTopPage() == ui().FindPanel<PageMain>()) return true;
        if (!d().tap(std::string(PlayPage) + "Top/backBtn")) return false;
        return d().waitUntil([&] { return ui().GetTopPage() == ui().FindPanel<PageMain>() && idle(); }, 2.0, "home");
    }
    // Home New Game (back from a game first), then a choice on the panel; true once the play
    // page shows the new game.
    bool newGameFromHome(const char* button) {
        // The pointer is null for the first game of a test, so the final wait asks both for a game
        // and for a different one. In between, the choice must be the open throwaway panel and
        // must have finished its animation before a button on it is tapped.
        const SudokuGame* before = game();
        if (!backToHome()) return false;
        if (!d().tap(std::string(Home) + "/Bottom/NewGameBtn")) return false;
        if (!d().waitUntil([&] { return ui().GetThrowaway() == ui().FindPanel<UIDifficultySelect>() && idle(); }, 2.0,
                           "difficulty choice"))
            return false;
        if (!d().tap(std::string(Choice) + button)) return false;
        return d().waitUntil([&] { return game() && game() != before && playing(); }, 3.0, "new game");
    }
    // A reference to the live record, so each read sees the latest count. Copy a number into an
    // int before an action if it is to be compared afterwards.
    Statistics& total() { return MgrStatistics::Instance().GetTotal(); }
};

// All six choices run in one process without finishing a game, so each start replaces the game
// before it. The first adds no loss and each of the other five adds one, which makes five after
// the loop.
TEST_F(AroundGameFlow, EachDifficultyChoiceStartsItsGameAndAnAbandonedGameCountsAsALoss) {
    struct Case {
        const char* button;
        SudokuType type;
        Difficulty difficulty;
        const char* event;
    };
    const Case cases[] = {
        {"Easy", SudokuType::Nine, Difficulty::Easy, "O_EA"},     {"Medium", SudokuType::Nine, Difficulty::Medium, "0_ME"},
        {"Hard", SudokuType::Nine, Difficulty::Hard, "O_HA"},     {"Expert", SudokuType::Nine, Difficulty::Expert, "O_EX"},
        {"66", SudokuType::Six, Difficulty::Easy, "O_6"},         {"1616", SudokuType::Sixteen, Difficulty::Easy, "0_16"},
    };
    int played = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Read again in every round, so the check below sees just the change made by this one
        // start.
        const int lossesBefore = total().fail_unCompleteCount;
        ASSERT_TRUE(newGameFromHome(c.button));
        EXPECT_EQ(last("H_NG") != nullptr, true);
        ASSERT_NE(game(), nullptr);
        EXPECT_EQ(game()->BoardType(), c.type);
        EXPECT_EQ(game()->DiffID(), c.difficulty);
        expectGameEvent(c.event, *game());
        // The unfinished game that the new one replaced is a loss, counted once.
        EXPECT_EQ(total().fail_unCompleteCount, lossesBefore + (played > 0 ? 1 : 0));
        // Each replaced game was a loss, yet the stored state must describe the new one, which is
        // unfinished and can be continued.
        EXPECT_EQ(MgrSaveGame::OrdinaryGameState(), static_cast<int>(SaveState::UnComplete_Normal));
        ++played;
    }
    // The panel object still exists after closing. It counts as hidden when it is inactive or when
    // it is shrunk to zero scale, so only active and larger than zero together would be a failure.
    EXPECT_FALSE(ui().FindPanel<UIDifficultySelect>()->panel()->activeInHierarchy() &&
                 ui().FindPanel<UIDifficultySelect>()->panel()->rectTransform().localScale().x > 0);

    // A tap beside the panel closes it: nothing starts, nothing ends.
    const SudokuGame* current = game();
    // Taken before the way home, so the last check covers both steps: neither leaving the play
    // page nor closing the choice may end the running game.
    const int ended = total().endgameCount;
    ASSERT_TRUE(backToHome());
    ASSERT_TRUE(d().tap(std::string(Home) + "/Bottom/NewGameBtn"));
    ASSERT_TRUE(d().waitUntil([&] { return idle(); }, 2.0, "panel shown"));
    // The tap has to land on the mask and not on the panel in front of it. The first try is a
    // fifth of the centre's height. With a centre at y 1000 that is y 200, and if something else
    // lies there the point moves to the other side, y 1800.
    const runtime::Vec2 centre = *d().screenCentre("UIRoot/CanvasThrowaway/Mask");
    runtime::Vec2 beside = {centre.x, centre.y * 0.2f};
    if (d().events().objectAt(beside) != d().find("UIRoot/CanvasThrowaway/Mask")) beside.y = centre.y * 1.8f;
    // Confirms what lies under the point before the tap. Without it, a tap that hit some other
    // object could leave the same end state and pass for the wrong reason.
    ASSERT_EQ(d().events().objectAt(beside), d().find("UIRoot/CanvasThrowaway/Mask"));
    d().tapAt(beside);
    settle();
    EXPECT_EQ(ui().GetThrowaway(), nullptr);
    EXPECT_EQ(game(), current);
    EXPECT_EQ(total().endgameCount, ended);
}

// One game goes through all three buttons in turn: Resume, Restart, New Game. The counts and the
// clock set early on are the base for later checks, so the order of the sections matters.
TEST_F(AroundGameFlow, PausePopUpShowsTheGameAndItsButtonsReachThePlayPage) {
    ASSERT_TRUE(newGameFromHome("Hard"));
    // Mistakes and time are set straight on the game, which gives the pop-up known values to show
    // without playing any moves.
    game()->SetMistakes(1);
    game()->Time().Set(0, 5, 7);
    BasePage* corePlay = ui().GetTopPage();
    ASSERT_EQ(corePlay, playPage());
    // The page's pause button: the clock stops under the pop-up.
    ASSERT_TRUE(d().tap(std::string(PlayPage) + "Top/pauseBtn"));
    settle();
    ASSERT_EQ(ui().GetTopPop(), ui().FindPanel<PopPause>());
    // With the settle above, about 2.6 seconds pass under the pop-up. A clock that still ran would
    // have moved past 307 seconds, the 5:07 set before.
    settle(2.0);
    EXPECT_EQ(game()->Time().ToSeconds(), 5 * 60 + 7);
    EXPECT_EQ(d().text(std::string(Pause) + "Center/InfoBG/DiffItem/DifficultyTxt"), "Hard");
    // The limit shown is the mistakes made plus the lives left. With two lives left after one
    // mistake the text is "1/3".
    EXPECT_EQ(d().text(std::string(Pause) + "Center/InfoBG/MistakeItem/MistakesTxt"),
              "1/" + std::to_string(1 + game()->RestLives()));
    EXPECT_EQ(d().text(std::string(Pause) + "Center/InfoBG/TimeItem/TimeTxt"), "05:07");
    // The component is fetched once and read again after each change of the setting, so the checks
    // show that the spacing of the same grid is changed while the pop-up stays open.
    auto* grid = d().find(std::string(Pause) + "Center/InfoBG")->getComponent<runtime::GridLayoutGroup>();
    EXPECT_TRUE(d().isActive(std::string(Pause) + "Center/InfoBG/MistakeItem"));
    EXPECT_EQ(grid->spacing.x, PopPause::kSpacingWithMistakes);
    // The mistake limit switched off while the pop-up is open hides the row at once.
    MgrSetting::Instance().MistakeLimit(false);
    // No time passes between the setting and this check, so the pop-up has to react inside the
    // setter's call. Moving the update to a later frame would fail here.
    EXPECT_FALSE(d().isActive(std::string(Pause) + "Center/InfoBG/MistakeItem"));
    EXPECT_EQ(grid->spacing.x, PopPause::kSpacingWithoutMistakes);
    MgrSetting::Instance().MistakeLimit(true);
    EXPECT_EQ(grid->spacing.x, PopPause::kSpacingWithMistakes);

    ASSERT_TRUE(d().tap(std::string(Pause) + "Bottom/Resume"));
    settle();
    EXPECT_EQ(ui().GetTopPop(), nullptr);
    expectGameEvent("P_C", *game());
    // The page's clock goes on from where it stood.
    EXPECT_EQ(game()->CompleteInfo.pauseContinue, 1);
    settle(2.0);
    // About 2.6 seconds have passed since the tap on Resume, but the clock may start only after
    // the pop-up has gone. From 307 seconds anything from 308 to 310 is accepted.
    EXPECT_GE(game()->Time().ToSeconds(), 5 * 60 + 8);
    EXPECT_LE(game()->Time().ToSeconds(), 5 * 60 + 10);

    // Restart: the page shows the game from its start again, with the restart in its record.
    const int given = total().fail_unCompleteCount;
    // Opened by a direct call this time, on the page pointer kept from the start, since the pause
    // button itself was covered above.
    AroundGame::OpenPause(*corePlay);
    settle();
    ASSERT_TRUE(d().tap(std::string(Pause) + "Bottom/ReStart"));
    settle();
    EXPECT_EQ(game()->Mistakes(), 0);
    // The restart clears the mistakes and the clock but not this record, which goes on counting
    // what the player did with the game.
    EXPECT_EQ(game()->CompleteInfo.pauseRestart, 1);
    // The clock stood at 308 seconds or more before the restart, so a value below 300 can only
    // come from a clock that was set back.
    EXPECT_LT(game()->Time().ToSeconds(), 5 * 60);
    EXPECT_EQ(playPage()->CurGame.get(), game());
    // A restart is not a loss: the count is the same as before it. The New Game section below then
    // expects exactly one more.
    EXPECT_EQ(total().fail_unCompleteCount, given);
    expectGameEvent("P_R", *game());

    // New Game: the choice closes the pop-up and records the running game as given up.
    AroundGame::OpenPause(*corePlay);
    settle();
    std::vector<bool> banner;
    // Installed after the pop-up has opened, so it records only what the New Game button and the
    // choice do to the banner. The expected result is hidden once, then shown once, in that order.
    AroundGameServices::SetBannerShown = [&](bool shown) { banner.push_back(shown); };
    ASSERT_TRUE(d().tap(std::string(Pause) + "Bottom/NewGame"));
    ASSERT_TRUE(d().waitUntil([&] { return idle(); }, 2.0, "choice"));
    // Checked before a difficulty is chosen, because the event carries the identity of the running
    // game and game() returns another one after the choice.
    expectGameEvent("WR_NG", *game());
    const SudokuGame* before = game();
    ASSERT_TRUE(d().tap(std::string(Choice) + "Easy"));
    ASSERT_TRUE(d().waitUntil([&] { return game() != before && idle(); }, 3.0, "easy game"));
    EXPECT_EQ(ui().GetTopPop(), nullptr);
    EXPECT_EQ(total().fail_unCompleteCount, given + 1);
    EXPECT_EQ(game()->DiffID(), Difficulty::Easy);
    EXPECT_EQ(banner, (std::vector<bool>{false, true}));
}

// A pop-up of the game with its way in; answers: the back key closes it.
struct BackKeyCase {
    // Panels are looked up through a function each time, not stored, because a pop-up may not
    // exist until its case has opened it.
    const char* name;
    std::function<void()> open;
    std::function<BasePop*()> panel;
    std::function<void()> close;
    bool answers = false;
};

// Turns a pop-up type into plain functions, so that one loop can handle them all. T must derive
// from BasePop for the cast, and closing goes through the typed ClosePop<T>.
template <typename T>
BackKeyCase PopCase(const char* name, std::function<void()> open, bool answers = false) {
    return {name, std::move(open), [] { return static_cast<BasePop*>(UIManager::Instance().FindPanel<T>()); },
            [] { UIManager::Instance().ClosePop<T>(); }, answers};
}

// The back key over a pop-up reaches only the store and subscription pop-ups: every other pop-up
// of a game stays on top, untouched, and nothing is sent; the subscription offer still closes.
TEST_F(AroundGameFlow, TheBackKeyLeavesEveryPopUpButTheStoreAndSubscriptionOnTopAndSilent) {
    ASSERT_TRUE(newGameFromHome("Easy"));
    settle(1.0);
    // The page under the pop-ups. It is compared after every case to show that the back key did
    // not reach through the pop-up and leave the game.
    BasePage& page = *ui().GetTopPage();
    const BackKeyCase cases[] = {
        PopCase<PopPause>("pause", [&] { EXPECT_TRUE(d().tap(std::string(PlayPage) + "Top/pauseBtn")); }),
        PopCase<PopGameOver>("game over", [&] { AroundGame::OpenGameOver(page, false); }),
        PopCase<PopReset>("statistics reset", [&] { ui().OpenPop<PopReset>(UIParam(StatisticType::Or_Hard)); }),
        PopCase<PopPurchaseTool>("tool purchase", [&] { ui().OpenPop<PopPurchaseTool>(UIParam(RewardType::Hint)); }),
        PopCase<PopTurnPlate>("wheel", [&] { ui().OpenPop<PopTurnPlate>(); }),
        PopCase<PopFreeGiftTurnPlate>("wheel's free coins", [&] { ui().OpenPop<PopFreeGiftTurnPlate>(); }),
        PopCase<PopFreeGiftStore>("store's free coins", [&] { ui().OpenPop<PopFreeGiftStore>(); }),
        PopCase<PopRate>("rate", [&] { ui().OpenPop<PopRate>(); }),
        PopCase<PopVIP>("subscription", [&] { ui().OpenPop<PopVIP>(); }, true),
    };
    for (const BackKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        // The panel is tested for null first, so that "no panel" and "no pop-up on top" are not
        // taken as a match.
        ASSERT_TRUE(d().waitUntil([&] { return c.panel() && ui().GetTopPop() == c.panel() && idle(); }, 3.0, "opened"));
        settle(0.3);
        // Drops what the opening itself sent, so only events caused by the back key are left for
        // the check.
        events.clear();
        d().pressBack();
        settle(1.0);
        if (c.answers) {
            EXPECT_EQ(ui().GetTopPop(), nullptr);
        } else {
            EXPECT_EQ(ui().GetTopPop(), c.panel());
            EXPECT_TRUE(c.panel()->panel()->activeInHierarchy());
            // The names are collected and compared with an empty list, so a failure prints which
            // events were sent and not just how many.
            std::vector<std::string> sent;
            for (const Logged& e : events) sent.push_back(e.name);
            EXPECT_EQ(sent, std::vector<std::string>{});
            // The pop-ups that ignore the key are closed by code. The subscription offer has
            // already closed itself, and the wait below covers both ways, so the next case starts
            // with no pop-up open.
            c.close();
        }
        ASSERT_TRUE(d().waitUntil([&] { return !ui().GetTopPop() && idle(); }, 3.0, "closed"));
        EXPECT_EQ(ui().GetTopPage(), &page);
    }
}

TEST_F(AroundGameFlow, PauseNewGameOfADailyGameLeavesByTheBackAction) {
    const runtime::DateTime today = runtime::Clock::localNow();
    GameManager::Instance().StartDailyGame(today.year, today.month, today.day);
    // The first game of this run, so there is no earlier one to tell apart. The source is checked
    // as well as the page, which makes sure that the game on the board is the daily one.
    ASSERT_TRUE(d().waitUntil([&] { return game() && game()->SourceID() == PuzzleSource::Daily && playing(); }, 5.0,
                              "daily game"));
    AroundGame::OpenPause(*ui().GetTopPage());
    settle();
    ASSERT_TRUE(d().tap(std::string(Pause) + "Bottom/NewGame"));
    settle();
    // The play page's back action: the page is left for the one below.
    EXPECT_NE(ui().GetTopPage(), playPage());
    // The same button opens the difficulty choice for an ordinary game. For a daily game no choice
    // may appear.
    EXPECT_EQ(ui().GetThrowaway(), nullptr);
    EXPECT_EQ(ui().GetTopPop(), nullptr) << (ui().GetTopPop() ? ui().GetTopPop()->panel()->name() : "");
}

// The game as the play page leaves it on the third mistake: no lives, stored as failed.
void loseOnMistakes(SudokuGame& g) {
    // Mistakes and lives are separate values and both must be set. The loop lowers the lives to
    // zero from whatever is left, and does nothing if none are. The stored state is written too,
    // so the save matches the game in memory.
    g.SetMistakes(3);
    while (g.RestLives() > 0) g.CurSaveData.restLives--;
    MgrSaveGame::Instance().RecordGameState(g, SaveState::UnComplete_Fail);
}

// Buys twice from the same pop-up: first with no coins, where it must stay open and give nothing,
// then with enough, where it must close and let the game go on.
TEST_F(AroundGameFlow, SecondChanceForCoinsOpensTheStoreWhenShortAndContinuesWithOneMoreLife) {
    ASSERT_TRUE(newGameFromHome("Medium"));
    loseOnMistakes(*game());
    int storeOpened = 0;
    // Stands in for the store page and only counts the requests, so the game-over pop-up stays on
    // top for the second try.
    HomeLinks::OpenStore = [&] { ++storeOpened; };
    PropItem& coins = MgrProp::Instance().GetItem(PropType::Coin);
    // Spends the whole balance, so the test does not depend on how many coins a fresh player
    // starts with.
    coins.Spend(coins.itemCount());
    // The flag chooses the pop-up: false opens PopGameOver with its coin and video buttons, true
    // opens PopGameOverVIP with the free second chance.
    AroundGame::OpenGameOver(*ui().GetTopPage(), false);
    settle();
    EXPECT_NE(d().text(std::string(Over) + "Center/NotVIP/Text").find(BehavApplyLanguage::Translate("Second Chance")),
              std::string::npos);
    ASSERT_TRUE(d().tap(std::string(Over) + "Center/NotVIP/PurchaseSecondChance"));
    settle();
    EXPECT_EQ(storeOpened, 1);
    EXPECT_EQ(game()->RestLives(), 0);
    EXPECT_EQ(ui().GetTopPop(), ui().FindPanel<PopGameOver>());
    ASSERT_NE(last("CL_GO_CO"), nullptr);
    EXPECT_EQ(last("CL_GO_CO")->params.at("Current coin"), "0");

    // Fifty more than the price, so the remaining balance of exactly 50 shows that the full price
    // was taken, and taken once.
    coins.Add(PopGameOver::SecondChanceCost() + 50);
    ASSERT_TRUE(d().tap(std::string(Over) + "Center/NotVIP/PurchaseSecondChance"));
    settle();
    EXPECT_EQ(coins.itemCount(), 50);
    EXPECT_EQ(game()->RestLives(), 1);
    // The life given back also takes one mistake away. Three mistakes and no lives become two
    // mistakes and one life, so the limit stays at three and the row reads "2/3".
    EXPECT_EQ(game()->Mistakes(), 2);
    // The information row shows the life given back.
    EXPECT_EQ(d().text(std::string(PlayPage) + "Center/Panel/Infos/mistake"), "Mistakes 2/3");
    EXPECT_EQ(ui().GetTopPop(), nullptr);
    EXPECT_EQ(MgrSaveGame::OrdinaryGameState(), static_cast<int>(SaveState::UnComplete_Normal));
    // The page plays on: its clock runs again.
    const int at = game()->Time().ToSeconds();
    settle(2.0);
    EXPECT_GT(game()->Time().ToSeconds(), at);
}

TEST_F(AroundGameFlow, VideoSecondChanceRevivesOnlyAfterTheWholeVideo) {
    ASSERT_TRUE(newGameFromHome("Easy"));
    loseOnMistakes(*game());
    bool watchToEnd = false;
    std::vector<std::string> placements;
    // Plays the part of the video. Closing is always reported but the reward only when the video
    // was watched to its end, so one hook covers both cases through the flag captured by
    // reference.
    AroundGameServices::PlayRewardVideo = [&](const std::string& placement, std::function<void()> onReward,
                                              std::function<void()> onClose) {
        placements.push_back(placement);
        if (watchToEnd) onReward();
        onClose();
    };
    AroundGame::OpenGameOver(*ui().GetTopPage(), false);
    settle();
    const std::string video = std::string(Over) + "Center/NotVIP/InspireBtnGameOver/SecondChance";
    ASSERT_TRUE(d().tap(video));
    settle();
    // A video closed early gives no life and leaves the pop-up open, which is what allows the
    // second tap on the same button.
    EXPECT_EQ(game()->RestLives(), 0);
    EXPECT_EQ(ui().GetTopPop(), ui().FindPanel<PopGameOver>());
    watchToEnd = true;
    ASSERT_TRUE(d().tap(video));
    settle();
    EXPECT_EQ(game()->RestLives(), 1);
    // One entry for each tap, so the aborted try did start a video as well.
    EXPECT_EQ(placements, (std::vector<std::string>{"VGV", "VGV"}));
    expectGameEvent("WR_S", *game());
    ASSERT_NE(last("CL_GO_RV"), nullptr);
}

// Loses the same game three times and leaves the pop-up by a different button each time: free
// second chance, Restart, New Game.
TEST_F(AroundGameFlow, VipSecondChanceIsFreeAndRestartOrNewGameRecordTheLoss) {
    ASSERT_TRUE(newGameFromHome("Hard"));
    loseOnMistakes(*game());
    const int coinsBefore = MgrProp::Instance().GetCoin();
    AroundGame::OpenGameOver(*ui().GetTopPage(), true);
    settle();
    ASSERT_TRUE(d().tap(std::string(OverVIP) + "Center/VIP/SecondChanceFree"));
    settle();
    EXPECT_EQ(game()->RestLives(), 1);
    EXPECT_EQ(MgrProp::Instance().GetCoin(), coinsBefore);

    // Lost again: Restart counts the loss on mistakes, then starts the same puzzle over.
    loseOnMistakes(*game());
    // The base for both later checks. Restart brings the count to one above it and New Game to two
    // above it, so each loss is counted once.
    const int lost = total().fail_mistakeCount;
    const auto id = game()->Id();
    AroundGame::OpenGameOver(*ui().GetTopPage(), true);
    settle();
    ASSERT_TRUE(d().tap(std::string(OverVIP) + "Bottom/Restart"));
    settle();
    EXPECT_EQ(total().fail_mistakeCount, lost + 1);
    // The id stays the same because a restart plays the same puzzle again. The game pointer may
    // differ, so the id is what gets compared.
    EXPECT_EQ(game()->Id(), id);
    EXPECT_EQ(game()->Mistakes(), 0);
    expectGameEvent("WR_R", *game());
    // A restarted game can be continued, and its loss is not counted a second time.
    EXPECT_EQ(MgrSaveGame::OrdinaryGameState(), static_cast<int>(SaveState::UnComplete_Normal));

    // Lost once more: New Game through the choice records it as lost on mistakes.
    loseOnMistakes(*game());
    AroundGame::OpenGameOver(*ui().GetTopPage(), false);
    settle();
    ASSERT_TRUE(d().tap(std::string(Over) + "Bottom/NewGame"));
    ASSERT_TRUE(d().waitUntil([&] { return idle(); }, 2.0, "choice"));
    // Has to come before the choice: the event belongs to the lost game, and the 6x6 game has
    // another id.
    expectGameEvent("P_NG", *game());
    const SudokuGame* before = game();
    ASSERT_TRUE(d().tap(std::string(Choice) + "66"));
    ASSERT_TRUE(d().waitUntil([&] { return game() != before && idle(); }, 3.0, "6x6 game"));
    EXPECT_EQ(total().fail_mistakeCount, lost + 2);
    EXPECT_EQ(ui().GetTopPop(), nullptr);
}

// Walks from the object up to the root and puts each parent's name in front: "resetBtn", then
// "Panel/resetBtn", then "UIRoot/Panel/resetBtn". A null object gives an empty path.
std::string pathOf(runtime::GameObject* o) {
    std::string path;
    for (; o; o = o->parent()) path = path.empty() ? o->name() : o->name() + "/" + path;
    return path;
}

TEST_F(AroundGameFlow, StatisticsResetAsksFirstAndOnlyConfirmErases) {
    ASSERT_TRUE(newGameFromHome("Easy"));
    // Records a win without filling in the board, so there is something to erase: one win for the
    // ordinary easy games.
    GameManager::Instance().FinishWonGame();
    ASSERT_EQ(MgrStatistics::Instance().GetStatistic(StatisticType::Or_Easy).winCount, 1);
    ASSERT_TRUE(backToHome());
    ASSERT_TRUE(d().tap("UIRoot/CanvasPage/PageMain/HomeTabs/Personal"));
    settle(0.8);
    CtrPageStatistics* page = ui().FindPanel<PageMain>()->ctrPageStatistics();
    ASSERT_NE(page, nullptr);
    // Stays at -1 if none of the six panels shows the easy statistics. The check after the loop
    // then stops the test before the index is used.
    int easy = -1;
    for (int i = 0; i < 6; ++i)
        if (page->Panel(i)->StaType == StatisticType::Or_Easy) easy = i;
    ASSERT_GE(easy, 0);
    // The taps go to a place on the screen, so the easy panel must first be the one the carousel
    // shows. A duration of zero skips the movement.
    page->Carousel()->MoveToPos(easy, 0.0f, false);
    settle(0.5);
    runtime::GameObject* reset = page->Panel(easy)->gameObject()->findChild("resetBtn");
    ASSERT_NE(reset, nullptr);
    // All six panels have the same layout, so the path is built from the button that was found and
    // not written out by hand.
    const std::string resetPath = pathOf(reset);

    ASSERT_TRUE(d().tap(resetPath));
    settle();
    ASSERT_EQ(ui().GetTopPop(), ui().FindPanel<PopReset>());
    shoot("PopReset_Day");
    ASSERT_TRUE(d().tap(std::string(Reset) + "Bottom/Cancel"));
    settle();
    // Cancel comes first, while the win is still there. In the other order there would be nothing
    // left to show that Cancel keeps it.
    EXPECT_EQ(MgrStatistics::Instance().GetStatistic(StatisticType::Or_Easy).winCount, 1);
    ASSERT_NE(last("C_R_CA"), nullptr);
    EXPECT_EQ(last("C_R_CA")->params.at("type"), std::to_string(static_cast<int>(StatisticType::Or_Easy)));

    ASSERT_TRUE(d().tap(resetPath));
    settle();
    ASSERT_TRUE(d().tap(std::string(Reset) + "Bottom/Confirm"));
    settle();
    EXPECT_EQ(ui().GetTopPop(), nullptr);
    EXPECT_EQ(MgrStatistics::Instance().GetStatistic(StatisticType::Or_Easy).winCount, 0);
    // The record that is never reset keeps the win.
    EXPECT_EQ(MgrStatisticsCantReset::Instance().GetStatistic(StatisticType::Or_Easy).winCount, 1);
    ASSERT_NE(last("C_R_CO"), nullptr);
    EXPECT_EQ(last("C_R_CO")->params.at("type"), std::to_string(static_cast<int>(StatisticType::Or_Easy)));
}

TEST_F(AroundGameFlow, AWonGameShowsTheResultWithTimeDifficultyBestTimeAndItsCoins) {
    ASSERT_TRUE(newGameFromHome("Expert"));
    // 4:30 is 270 seconds. As the first win of its kind it is also the best time, so the page
    // shows "04:30" twice and the statistics store 270.
    game()->Time().Set(0, 4, 30);
    // The play page keeps the won game for the result page.
    std::shared_ptr<SudokuGame> won = GameManager::Instance().CurGame;
    GameManager::Instance().FinishWonGame();
    // Read after the win is recorded and before the result page opens, so the ten coins checked
    // below are the ones that come with the page.
    const int coins = MgrProp::Instance().GetCoin();
    AroundGame::OpenResult(won);
    settle(0.3);
    ASSERT_EQ(ui().GetTopPage(), ui().FindPanel<PageResult>());
    EXPECT_EQ(d().text(std::string(Result) + "CenterB/InfoGrid/Time/value"), "04:30");
    EXPECT_EQ(d().text(std::string(Result) + "CenterB/InfoGrid/Difficulty/value"), "Expert");
    EXPECT_EQ(d().text(std::string(Result) + "CenterB/InfoGrid/BestTime/value"), "04:30");
    EXPECT_EQ(d().text(std::string(Result) + "CenterB/InfoGrid/BestTime/content"), "Best Time");
    EXPECT_EQ(d().text(std::string(Result) + "Bottom/newGame/newGameBtn/Text"), "New Game");
    EXPECT_EQ(d().text(std::string(Result) + "CenterB/Reward/Coin/Text"), "+10");
    EXPECT_FALSE(d().isActive(std::string(Result) + "CenterB/WelcomeText"));
    const int offered = ui().FindPanel<PageResult>()->RewardNextGame();
    EXPECT_TRUE(offered == 105 || offered == 120 || offered == 135) << offered;
    // The coins are stored at once; the counter shows them once the coin has landed.
    settle(2.5);
    EXPECT_EQ(MgrProp::Instance().GetCoin(), coins + 10);
    EXPECT_EQ(d().text(std::string(Result) + "Top/PlayerCoinAdd/Count"), std::to_string(coins + 10));
    // The page's queued actions must be finished by now, otherwise they could still run while the
    // next taps are made.
    EXPECT_FALSE(ResultActionQueue::Instance().IsStarted());
    shoot("PageResult_Day");

    // New Game from the result: the choice, then a new game; the statistics show the win.
    ASSERT_TRUE(d().tap(std::string(Result) + "Bottom/newGame/newGameBtn"));
    ASSERT_TRUE(d().waitUntil([&] { return idle(); }, 2.0, "choice"));
    ASSERT_NE(last("WI_NG"), nullptr);
    const SudokuGame* before = game();
    ASSERT_TRUE(d().tap(std::string(Choice) + "Easy"));
    ASSERT_TRUE(d().waitUntil([&] { return game() != before && idle(); }, 3.0, "new game"));
    // Read after the next game has started, to show that the win went to the expert record and
    // that starting an easy game left it alone.
    EXPECT_EQ(MgrStatistics::Instance().GetStatistic(StatisticType::Or_Expert).winCount, 1);
    EXPECT_EQ(MgrStatistics::Instance().GetStatistic(StatisticType::Or_Expert).bestTime, 270.0f);
}

TEST_F(AroundGameFlow, PicturesOfEveryScreenInEachThemeAndTheResultInThreeLanguages) {
    ASSERT_TRUE(newGameFromHome("Medium"));
    // Two mistakes and one life left keep the usual sum of three, so the pictures show a state
    // that a real game can have.
    game()->SetMistakes(2);
    game()->CurSaveData.restLives = 1;
    game()->Time().Set(0, 12, 41);
    std::shared_ptr<SudokuGame> won = GameManager::Instance().CurGame;
    // The statistics already hold a faster win of this kind, as the best time.
    GameCompleteInfo earlier = won->CompleteInfo;
    // A copy of the running game's record turned into a win of 545 seconds, or 9:05. That beats
    // the 12:41 on the clock, so the page has a best time different from the time played. The game
    // itself is never finished here, which keeps Continue working in every round.
    earlier.success = true;
    earlier.time = 545;
    MgrStatistics::Instance().AddRecord(earlier, GameResult::Win);
    struct Theme {
        ThemeId id;
        const char* name;
    };
    // Every round ends with the result page left again, so the next one can go home from the play
    // page or is already there.
    for (Theme t : {Theme{ThemeId::Day, "Day"}, Theme{ThemeId::Night, "Night"}, Theme{ThemeId::Eye, "Eye"}}) {
        SCOPED_TRACE(t.name);
        ui().ChangeThemeAll(t.id);
        settle(0.3);
        ASSERT_TRUE(backToHome());
        ASSERT_TRUE(d().tap(std::string(Home) + "/Bottom/NewGameBtn"));
        ASSERT_TRUE(d().waitUntil([&] { return idle(); }, 2.0, "choice"));
        shoot(std::string("UIDifficultySelect_") + t.name);
        // Continue leads back to the game under the pop-ups.
        ui().HideCurrentThrowaway();
        settle();
        ASSERT_TRUE(d().tap(std::string(Home) + "/Bottom/ContinueBtn"));
        ASSERT_TRUE(d().waitUntil([&] { return playing(); }, 3.0, "game again"));
        settle(1.0);
        BasePage* page = ui().GetTopPage();
        AroundGame::OpenPause(*page);
        settle();
        shoot(std::string("PopPause_") + t.name);
        ui().ClosePop<PopPause>();
        settle();
        AroundGame::OpenGameOver(*page, false);
        settle();
        shoot(std::string("PopGameOver_") + t.name);
        ui().ClosePop<PopGameOver>();
        settle();
        AroundGame::OpenGameOver(*page, true);
        settle();
        shoot(std::string("PopGameOverVIP_") + t.name);
        ui().ClosePop<PopGameOverVIP>();
        settle();
        ui().OpenPop<PopReset>(UIParam(StatisticType::Or_Hard));
        settle();
        shoot(std::string("PopReset_") + t.name);
        ui().ClosePop<PopReset>();
        settle();
        AroundGame::OpenResult(won);
        settle(2.5);
        // Every opening shows the page in place, also after the slide that took it away.
        EXPECT_EQ(d().objectUnder(std::string(Result) + "Bottom/newGame/newGameBtn"),
                  d().find(std::string(Result) + "Bottom/newGame/newGameBtn"));
        shoot(std::string("PageResult_") + t.name);
        // Leaving the result by the back key sends an event with the identity of the game the page
        // was opened with.
        d().pressBack();
        settle();
        ASSERT_NE(ui().GetTopPage(), ui().FindPanel<PageResult>());
        expectGameEvent("WI_H", *won);
    }
    // The loop ends in another theme, so Day is set again and the language pictures are all taken
    // in the same one.
    ui().ChangeThemeAll(ThemeId::Day);
    struct Language {
        int number;
        const char* code;
    };
    for (Language l : {Language{22, "ja"}, Language{30, "ru"}, Language{1, "ar"}}) {
        SCOPED_TRACE(l.code);
        LanguageManager::Instance().SwitchLanguage(l.number, nullptr);
        // The switch may take time to apply, so the wait compares the current code and nothing is
        // opened before it matches.
        ASSERT_TRUE(d().waitUntil([&] { return LanguageManager::Instance().CurrentCode() == l.code; }, 3.0, l.code));
        AroundGame::OpenResult(won);
        settle(2.5);
        // Only checks that the text is no longer the English one, without fixing the translation.
        // The time below must keep the same digits in all three languages.
        EXPECT_NE(d().text(std::string(Result) + "CenterB/InfoGrid/Difficulty/value"), "Medium");
        EXPECT_EQ(d().text(std::string(Result) + "CenterB/InfoGrid/BestTime/value"), "09:05");
        EXPECT_NE(d().text(std::string(Result) + "Bottom/newGame/newGameBtn/Text"), "New Game");
        shoot(std::string("PageResult_") + l.code);
        // Here the pop-up opens over the result page. It is closed before the back key is pressed,
        // because this pop-up ignores that key.
        AroundGame::OpenGameOver(*ui().GetTopPage(), false);
        settle();
        shoot(std::string("PopGameOver_") + l.code);
        ui().ClosePop<PopGameOver>();
        d().pressBack();
        settle();
    }
}

// Every event these screens send, with its parameters, as the analytics SDK received it.
TEST_F(AroundGameFlow, EveryEventOfTheseScreensReachesTheAnalyticsSdkWithItsParameters) {
    PropItem& coins = MgrProp::Instance().GetItem(PropType::Coin);
    AroundGameServices::PlayRewardVideo = [](const std::string&, std::function<void()> onReward,
                                             std::function<void()> onClose) {
        onReward();
        onClose();
    };
    // The screens' own events: no advert comes between a win and its result page here.
    AroundGameServices::ShowInterstitial = [](const std::string&, std::function<void()> done) {
        // The callback may be empty, and calling an empty std::function throws.
        if (done) done();
    };
    // Event name to parameters, filled in along the way. Values are taken while the game they
    // describe is current, which for the New Game buttons means before the next game is chosen.
    std::map<std::string, std::map<std::string, std::string>> expected;
    // Builds what an event about a game must carry. diffGroup is taken from the id for ordinary
    // 9x9 games only: an id of 1234567 gives 123 after the division and then 23. Any other game
    // has 0.
    auto gameParams = [](const SudokuGame& g) {
        const bool grouped = g.BoardType() == SudokuType::Nine && g.SourceID() == PuzzleSource::Ordinary;
        return std::map<std::string, std::string>{
            {"id", std::to_string(g.Id())},
            {"source", std::to_string(static_cast<int>(g.SourceID()))},
            {"type", std::to_string(static_cast<int>(g.BoardType()))},
            {"diff", std::to_string(static_cast<int>(g.DiffID()))},
            {"diffGroup", std::to_string(grouped ? (g.Id() / 10000) % 100 : 0)}};
    };
    // The two lists run in parallel, button and event. Easy comes last on purpose for the next
    // steps: the pause section starts from an easy game and recognises the hard one by its
    // difficulty.
    const char* buttons[] = {"Medium", "Expert", "1616", "Easy"};
    const char* starts[] = {"0_ME", "O_EX", "0_16", "O_EA"};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(newGameFromHome(buttons[i]));
        expected[starts[i]] = gameParams(*game());
    }
    // This event has no parameters, and an empty map is compared like any other.
    expected["H_NG"] = {};
    BasePage* page = ui().GetTopPage();
    // A failed tap leaves only this lambda, not the test. The missing event then shows up in the
    // comparison at the end.
    auto pause = [&](const char* button) {
        AroundGame::OpenPause(*page);
        settle();
        ASSERT_TRUE(d().tap(std::string(Pause) + button));
        settle();
    };
    pause("Bottom/Resume");
    expected["P_C"] = gameParams(*game());
    pause("Bottom/ReStart");
    expected["P_R"] = gameParams(*game());
    expected["WR_NG"] = gameParams(*game());
    pause("Bottom/NewGame");
    ASSERT_TRUE(d().tap(std::string(Choice) + "Hard"));
    ASSERT_TRUE(d().waitUntil([&] { return game()->DiffID() == Difficulty::Hard && idle(); }, 3.0, "hard game"));
    expected["O_HA"] = gameParams(*game());

    loseOnMistakes(*game());
    coins.Add(PopGameOver::SecondChanceCost());
    // The event reports the balance before the price is paid, so it is read here and not after the
    // tap.
    const int balance = coins.itemCount();
    AroundGame::OpenGameOver(*page, false);
    settle();
    ASSERT_TRUE(d().tap(std::string(Over) + "Center/NotVIP/PurchaseSecondChance"));
    settle();
    expected["CL_GO_CO"] = {{"Current coin", std::to_string(balance)}};
    loseOnMistakes(*game());
    AroundGame::OpenGameOver(*page, false);
    settle();
    expected["CL_GO_RV"] = {{"Current coin", std::to_string(coins.itemCount())}};
    // The identity does not change with a second chance or a restart, so these entries may be
    // taken before or after the tap.
    expected["WR_S"] = gameParams(*game());
    ASSERT_TRUE(d().tap(std::string(Over) + "Center/NotVIP/InspireBtnGameOver/SecondChance"));
    settle();
    loseOnMistakes(*game());
    AroundGame::OpenGameOver(*page, false);
    settle();
    expected["WR_R"] = gameParams(*game());
    ASSERT_TRUE(d().tap(std::string(Over) + "Bottom/Restart"));
    settle();
    loseOnMistakes(*game());
    AroundGame::OpenGameOver(*page, false);
    settle();
    expected["P_NG"] = gameParams(*game());
    ASSERT_TRUE(d().tap(std::string(Over) + "Bottom/NewGame"));
    ASSERT_TRUE(d().waitUntil([&] { return idle(); }, 2.0, "choice"));
    ASSERT_TRUE(d().tap(std::string(Choice) + "66"));
    // The game before was 9x9, so the board type alone shows that the new one has arrived.
    ASSERT_TRUE(d().waitUntil([&] { return game()->BoardType() == SudokuType::Six && idle(); }, 3.0, "6x6 game"));
    expected["O_6"] = gameParams(*game());

    std::shared_ptr<SudokuGame> won = GameManager::Instance().CurGame;
    GameManager::Instance().FinishWonGame();
    AroundGame::OpenResult(won);
    settle(2.5);
    expected["WI_H"] = gameParams(*won);
    // The page is left twice in different ways, because each exit sends its own event: first by
    // the back key, then, after opening it again, by the New Game button with the video.
    d().pressBack();
    settle();
    AroundGame::OpenResult(won);
    settle(2.5);
    // The offer is read before the tap, since the event must carry the amount that the page was
    // offering at that moment.
    const int offered = ui().FindPanel<PageResult>()->RewardNextGame();
    expected["CL_WI_PC"] = {{"Add coins' number", std::to_string(offered)}};
    expected["WI_NG"] = gameParams(*won);
    ASSERT_TRUE(d().tap(std::string(Result) + "Bottom/newGame/newGameADBtn"));
    ASSERT_TRUE(d().waitUntil([&] { return ui().GetThrowaway() != nullptr && idle(); }, 3.0, "choice after video"));
    // The choice opened after the video is closed again without choosing, so no further game
    // replaces the one the entries describe.
    ui().HideCurrentThrowaway();
    settle();
    // Cancel and Confirm are tried with different statistics, 6x6 and 16x16, so a mix-up of the
    // two events would show in their type.
    ui().OpenPop<PopReset>(UIParam(StatisticType::Or_6));
    settle();
    ASSERT_TRUE(d().tap(std::string(Reset) + "Bottom/Cancel"));
    settle();
    expected["C_R_CA"] = {{"type", std::to_string(static_cast<int>(StatisticType::Or_6))}};
    ui().OpenPop<PopReset>(UIParam(StatisticType::Or_16));
    settle();
    ASSERT_TRUE(d().tap(std::string(Reset) + "Bottom/Confirm"));
    settle();
    expected["C_R_CO"] = {{"type", std::to_string(static_cast<int>(StatisticType::Or_16))}};

    // The last event of each name in the SDK's log, with its parameters.
    std::map<std::string, std::map<std::string, std::string>> seen;
    // Later lines overwrite earlier ones with the same name. Start events and others sent more
    // than once are therefore compared by their last sending, as in the expected map.
    for (const auto& line : platform::SdkLog::Read()) {
        if (line.value("sdk", std::string()) != "analytics" || line.value("call", std::string()) != "logEvent") continue;
        std::map<std::string, std::string> params;
        if (line.contains("parameters"))
            for (const auto& p : line["parameters"]) {
                const auto& v = p["value"];
                // Strings are taken as they are, because dump() would put quotes around them.
                // Numbers go through dump(), so 5 becomes "5" and matches the text in the expected
                // map.
                params[p.value("name", std::string())] = v.is_string() ? v.get<std::string>() : v.dump();
            }
        seen[line.value("name", std::string())] = params;
    }
    // Checks the listed events only; other events in the log are ignored. A listed event that
    // never arrived stops the test at once with its name in the trace.
    for (const auto& [name, params] : expected) {
        SCOPED_TRACE(name);
        ASSERT_EQ(seen.count(name), 1u);
        EXPECT_EQ(seen[name], params);
    }
}

#ifndef SUDOKU_DEBUG_TOOLS
// Looks for the panel by its usual path and also by name in the whole scene, so it would be found
// under another parent too.
TEST_F(AroundGameFlow, APlayersBuildHasNoCheatPanelOnScreen) {
    EXPECT_EQ(d().find("UIRoot/CanvasCutscenes/BetaMode"), nullptr);
    EXPECT_EQ(run.h.scene().find("BetaMode"), nullptr);
}
#else
TEST_F(AroundGameFlow, TheCheatPanelListsItsItemsAndGamePlayItemsWaitForThePlayPage) {
    const std::string beta = "UIRoot/CanvasCutscenes/BetaMode/";
    ASSERT_NE(d().find("UIRoot/CanvasCutscenes/BetaMode"), nullptr);
    EXPECT_FALSE(d().isActive(beta + "Items"));
    ASSERT_TRUE(d().tap(beta + "BetaBtn"));
    EXPECT_TRUE(d().isActive(beta + "Items"));
    const char* names[] = {"ShowGameID", "Switch Game", "ShowGameConfig", "VAD",        "IAD",       "Fast Pencil",
                           "Auto Fill",  "YiChuiZi",    "Add Hint Count", "Auto Daily", "Auto Acti1", "UnlockGarden", "Add100SunShine",
                           "SudokuInfo"};
    // Each item's label equals its object name, so one list serves for both the paths and the
    // texts.
    for (const char* n : names) EXPECT_EQ(d().text(beta + "Items/" + n + "/Text"), n);

    int fills = 0, hints = 0;
    // Feeds the hook below, so the test decides whether the play page counts as on top, whatever
    // is really shown. The name hides the fixture's playPage() within this test.
    bool playPage = false;
    DebugPlayLinks::IsPlayPageOnTop = [&] { return playPage; };
    DebugPlayLinks::AutoFill = [&] { ++fills; };
    DebugPlayLinks::AddHints = [&](int n) { hints += n; };
    ASSERT_TRUE(newGameFromHome("Easy"));
    ASSERT_TRUE(d().isActive(beta + "Items"));
    // Not on the play page: Auto Fill does nothing and the list stays.
    ASSERT_TRUE(d().tap(beta + "Items/Auto Fill"));
    EXPECT_EQ(fills, 0);
    playPage = true;
    ASSERT_TRUE(d().tap(beta + "Items/Auto Fill"));
    ASSERT_TRUE(d().tap(beta + "Items/Auto Fill"));
    // Two taps, two fills: Auto Fill leaves the list open, so it can be pressed again at once.
    // Fast Pencil closes the list when it has worked.
    EXPECT_EQ(fills, 2);
    ASSERT_TRUE(d().tap(beta + "Items/Add Hint Count"));
    EXPECT_EQ(hints, 5);
    // Fast Pencil with the pause pop-up open: nothing, the list stays; without: the list closes.
    int pencils = 0;
    DebugPlayLinks::CheatFastPencil = [&] { ++pencils; };
    AroundGame::OpenPause(*ui().GetTopPage());
    settle();
    ASSERT_TRUE(d().tap(beta + "Items/Fast Pencil"));
    EXPECT_EQ(pencils, 0);
    EXPECT_TRUE(d().isActive(beta + "Items"));
    ui().ClosePop<PopPause>();
    settle();
    ASSERT_TRUE(d().tap(beta + "Items/Fast Pencil"));
    EXPECT_EQ(pencils, 1);
    EXPECT_FALSE(d().isActive(beta + "Items"));

    // The switch panel's text: a puzzle id of the bank, or a prefix key with puzzles.
    const std::string id = std::to_string(game()->Id());
    struct Case {
        std::string text;
        bool resolves;
    };
    // A complete id and its first five digits both resolve. "12345" has the same length but does
    // not, so length is not enough: puzzles must exist under the key. Empty text and letters give
    // no value and must not throw.
    const Case cases[] = {{id, true}, {"999999999", false}, {"12345", false}, {"abc", false}, {"", false},
                          {"1234", false}, {id.substr(0, 5), true}};
    for (const Case& c : cases) EXPECT_EQ(CtrSwitchGame::ResolveId(c.text).has_value(), c.resolves) << c.text;
    EXPECT_EQ(*CtrSwitchGame::ResolveId(id), game()->Id());
    // The fixture resets only its own two sets of hooks. These capture locals of this test and
    // have to be put back here.
    DebugPlayLinks::Reset();
}

// The items wired to the real play page: each acts on the game shown and marks its record.
TEST_F(AroundGameFlow, TheCheatItemsFillTheShownGameAndMarkItsRecord) {
    const std::string beta = "UIRoot/CanvasCutscenes/BetaMode/";
    ASSERT_TRUE(newGameFromHome("Easy"));
    ASSERT_TRUE(d().tap(beta + "BetaBtn"));
    const int restBefore = game()->RestCount;
    // More than two open cells, so the two fills below cannot finish the game and open the result
    // page.
    ASSERT_GT(restBefore, 2);
    ASSERT_TRUE(d().tap(beta + "Items/Auto Fill"));
    ASSERT_TRUE(d().tap(beta + "Items/Auto Fill"));
    settle(0.2);
    EXPECT_EQ(game()->RestCount, restBefore - 2) << "one right digit per press";
    EXPECT_EQ(game()->CompleteInfo.useCheatAutoFillCount, 2);

    const int hints = MgrToolCount::Instance().TotalHintCount();
    ASSERT_TRUE(d().tap(beta + "Items/Add Hint Count"));
    EXPECT_EQ(MgrToolCount::Instance().TotalHintCount(), hints + 5);

    const int pencils = MgrToolCount::Instance().AutoPencilCount();
    ASSERT_TRUE(d().tap(beta + "Items/Fast Pencil"));
    settle(0.2);
    EXPECT_EQ(MgrToolCount::Instance().AutoPencilCount(), pencils) << "the cheat spends no use";
    EXPECT_TRUE(game()->CompleteInfo.useCheatAutoPencil);
    // The two counters are equal only if every open cell holds its answer as a note. The check
    // that there are open cells at all keeps the comparison from passing as zero against zero.
    int empty = 0, withAnswerNote = 0;
    for (CtrBlock* cell : playPage()->Cells())
        if (!cell->IsNum()) {
            ++empty;
            withAnswerNote += cell->ContainsAnsNote() ? 1 : 0;
        }
    ASSERT_GT(empty, 0);
    EXPECT_EQ(withAnswerNote, empty) << "every empty cell holds its answer among its notes";

    // The analysis panel grades the shown game's correct part and slides in from the left.
    ASSERT_TRUE(d().tap(beta + "BetaBtn"));
    ASSERT_TRUE(d().tap(beta + "Items/SudokuInfo"));
    auto* info = ui().FindPanel<UISodokuInfo>();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->panel(), nullptr);
    auto& rt = info->panel()->rectTransform();
    // From half a screen left of the centre, fading in and growing, in a little over a tenth.
    const float width = d().find("UIRoot")->rectTransform().worldBounds().width;
    float leftmost = rt.position().x;
    // Steps one frame at a time and keeps the smallest x, because the starting point is visible
    // only for a moment. With a width of 1000 the panel starts 500 left of its end position, and
    // the first sampled frame may be up to 200 away from that start.
    for (int frame = 0; frame < 30; ++frame) {
        d().step(1);
        leftmost = std::min(leftmost, rt.position().x);
    }
    EXPECT_NEAR(leftmost, info->StartPos().x, width * 0.2f);
    EXPECT_NEAR(info->StartPos().x, rt.position().x - width * 0.5f, 1.0f);
    EXPECT_FLOAT_EQ(rt.localScale().x, 1.0f);
    std::filesystem::create_directories(std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "debug");
    d().screenshot(std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "debug" / "sudoku_info.png");
    auto infoText = [&](const char* path) {
        runtime::GameObject* o = info->panel()->find(path);
        return o && o->getComponent<runtime::Text>() ? o->getComponent<runtime::Text>()->text() : std::string("<none>");
    };
    EXPECT_EQ(infoText("Info/Type/Text"), "9\u00d79");
    EXPECT_EQ(infoText("Info/Diff/Text"), "Easy");
    EXPECT_EQ(infoText("Info/HoleCount/Text"), std::to_string(game()->RestCount));
    // rfind with position 0 can match only at the start, so this tests the first entries of the
    // table and leaves the rest open.
    EXPECT_EQ(infoText("SolveTable").rfind("01  02  03  ", 0), 0u) << infoText("SolveTable");
    EXPECT_NE(infoText("nextStep"), "");
    EXPECT_NE(infoText("SequenceTable").find("\n-----------\n"), std::string::npos);
    ui().HideTransient<UISodokuInfo>();
    settle(0.5);
    // The panel is shrunk to zero and not destroyed, so the same transform can be read again when
    // the pause pop-up is open.
    EXPECT_FLOAT_EQ(rt.localScale().x, 0.0f) << "shrunk away";
    // Over a pop-up the item does nothing.
    AroundGame::OpenPause(*ui().GetTopPage());
    settle();
    ASSERT_TRUE(d().tap(beta + "BetaBtn"));
    ASSERT_TRUE(d().tap(beta + "Items/SudokuInfo"));
    settle(0.3);
    EXPECT_FLOAT_EQ(rt.localScale().x, 0.0f) << "not shown over the pause pop-up";
    ui().ClosePop<PopPause>();
    settle();
    ASSERT_TRUE(d().tap(beta + "BetaBtn"));

    // An easy 9x9 board falls to singles: the fill-everything item wins the game.
    const std::shared_ptr<SudokuGame> shown = GameManager::Instance().CurGame;
    ASSERT_TRUE(d().tap(beta + "BetaBtn"));
    // The shared pointer taken above keeps this game readable after the win, whatever becomes the
    // current game then.
    ASSERT_TRUE(d().tap(beta + "Items/YiChuiZi"));
    EXPECT_TRUE(shown->CompleteInfo.useCheatYCZ);
    EXPECT_EQ(shown->RestCount, 0);
    EXPECT_TRUE(d().waitUntil([&] { return ui().FindPanel<PageResult>() && ui().GetTopPage() == ui().FindPanel<PageResult>(); },
                              6.0, "result page"));
}
#endif

// The first-game question as the play page shows it over the tutorial puzzle.
TEST_F(AroundGameFlow, TheFirstGameQuestionSetsTheGroupsAndIsAnsweredOnceForGood) {
    struct Case {
        const char* button;
        int answer;
        bool guided;
    };
    // Answers 1, 2 and 3. Only the first leads into the guided steps; the other two go to the home
    // page. "often" has to stay last, because the checks after the loop read the state it leaves.
    const Case cases[] = {{"never", 1, true}, {"have", 2, false}, {"often", 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Each answer is the player's first: the fixture's player had already answered.
        for (const char* key : {MgrGuide::GUIDE_SELECTED_KEY, MgrGuide::GUIDE_PASS_STEP1_KEY, MgrGuide::GUIDE_PASS_STEP2_KEY})
            run.store->setInt(key, 0);
        // Run after the keys are cleared, so the manager begins this round as if the question had
        // never been answered.
        MgrGuide::Instance().Init(nullptr);
        std::vector<std::string> calls;
        // The three hooks write to one list, so the comparison below checks the order as well: the
        // centre is shown again before the game or the home page takes over.
        GuideLinks::SetCenterVisible = [&](bool on) { calls.push_back(on ? "center on" : "center off"); };
        GuideLinks::StartGuideGame = [&] { calls.push_back("guided steps"); };
        GuideLinks::GoHome = [&] { calls.push_back("home"); };
        CtrGuideUI question;
        ASSERT_TRUE(question.Init(d().find("UIRoot/CanvasPopup")));
        settle(0.2);
        // Pictures are taken in the first round only. Day comes last, so the remaining rounds run
        // in that theme.
        if (c.answer == 1)
            for (auto [theme, name] : {std::pair{ThemeId::Night, "Night"}, {ThemeId::Eye, "Eye"}, {ThemeId::Day, "Day"}}) {
                question.SetTheme(theme);
                settle(0.1);
                shoot(std::string("PopGuideInCorePlay_") + name);
            }
        ASSERT_TRUE(d().tap(std::string("UIRoot/CanvasPopup/PopGuideInCorePlay/popBG/Center/") + c.button));
        settle(0.2);
        const std::vector<std::string> expected =
            c.guided ? std::vector<std::string>{"center on", "guided steps"} : std::vector<std::string>{"center on", "home"};
        EXPECT_EQ(calls, expected);
        EXPECT_TRUE(MgrGuide::Instance().GUIDE_SELECTED());
        // False for "never", whose guided steps are still ahead, and true for "have" and "often",
        // which skip them.
        EXPECT_EQ(MgrGuide::Instance().GUIDE_PASS_STEP1(), !c.guided || c.answer != 1);
        EXPECT_EQ(MgrRecommend::Instance().GuideSelect(), c.answer);
        // The guided answer removes the question itself. After the other two it is still there and
        // is disposed of below, before the next round builds another on the same canvas.
        EXPECT_EQ(c.guided, d().find("UIRoot/CanvasPopup/PopGuideInCorePlay") == nullptr);
        ASSERT_NE(last("B_Q"), nullptr);
        EXPECT_EQ(last("B_Q")->params.at("type"), std::to_string(c.answer));
        if (!c.guided) question.Dispose();
        settle(0.1);
        // The hooks capture the list of this round by reference, so they must be reset before the
        // round ends.
        GuideLinks::Reset();
    }
    // "Often": no beginner puzzles.
    EXPECT_FALSE(MgrRecommend::Instance().AllowsFreshman(Difficulty::Easy));
    EXPECT_EQ(run.store->getInt(MgrGuide::GUIDE_SELECTED_KEY), 1);
}

// The answer survives a restart of the process: the next run knows the question was answered.
TEST(AroundGameRestart, TheFirstGameAnswerIsKeptForTheNextRun) {
    // Declared outside the first run's block, so the copied files are still there after that run
    // has been destroyed.
    testsupport::TempDir saved;
    {
        GameRun run;
        // Must be set before start(), so that the run begins with a player who has not seen the
        // tutorial and the question appears by itself.
        run.tutorialDone = false;
        run.store->setInt(PrivacyConsent::Key_Privacy, 1);
        run.store->setInt(platform::MgrUMP::Key_Consent, 1);
        run.start();
        ASSERT_TRUE(run.d->waitUntil([] { return Main::Inited() && !MgrInput::block(); }, 10.0, "started"));
        EXPECT_TRUE(MgrGuide::Instance().FIRST_ENTER());
        EXPECT_FALSE(MgrGuide::Instance().GUIDE_SELECTED());
        // The question over the tutorial game, as the first start shows it.
        const std::string often = "UIRoot/CanvasPage/PageCorePlay/PopGuideInCorePlay/popBG/Center/often";
        ASSERT_TRUE(run.d->waitUntil([&] { return run.d->isActive(often) && !MgrInput::block(); }, 5.0, "question"));
        ASSERT_TRUE(run.d->tap(often));
        run.h.stepSeconds(1.0);
        // Written out before the copy; answers held only in memory would not be in the files.
        run.store->save();
        for (const auto& entry : std::filesystem::directory_iterator(run.h.persistentDir()))
            std::filesystem::copy(entry.path(), saved.path() / entry.path().filename());
    }
    // Starts on the copied folder, with nothing written to its store by the test beforehand.
    GameRun again(saved.path());
    again.start();
    ASSERT_TRUE(again.d->waitUntil([] { return Main::Inited() && !MgrInput::block(); }, 10.0, "started again"));
    EXPECT_FALSE(MgrGuide::Instance().FIRST_ENTER());
    EXPECT_TRUE(MgrGuide::Instance().GUIDE_SELECTED());
    EXPECT_TRUE(MgrGuide::Instance().GUIDE_PASS_STEP1());
    EXPECT_TRUE(MgrGuide::Instance().GUIDE_PASS_STEP2());
    // 3 is the number of the answer "often", tapped in the first run.
    EXPECT_EQ(MgrRecommend::Instance().GuideSelect(), 3);
}

}  // namespace
}  // namespace sudoku::shelltest
