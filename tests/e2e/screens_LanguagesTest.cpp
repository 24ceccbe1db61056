// The screens a player meets most, walked to by taps in German, Japanese, Arabic and Thai, each
// drawn in Day, Night and Eye: the home page with its activity count-down, garden tile and
// Continue line (a 6x6 and a 16x16 game), the daily tasks, the statistics tabs, the VIP offer,
// the play page at each digit size, the theme panel, the free-tool offer, the settings' hide-digit
// line, both pages of the 16-digit pad and the 16x16 result above the banner. Pictures go to
// build/ci/screenshots/screens/; the checks are words a player reads there in each language.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "daily/PopActi.h"
#include "platform/MgrUMP.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/StorePluginSdk.h"
#include "play/model/SudokuGame.h"
#include "play/page/PageCorePlay.h"
#include "play/result/PageResult.h"
#include "play/services/GameManager.h"
#include "play/services/MgrSetting.h"
#include "play/start/UIDifficultySelect.h"
#include "play/tools/CtrNumBtns.h"
#include "runtime/render/Renderer.h"
#include "runtime/time/Clock.h"
#include "runtime/ui/graphics/Text.h"
#include "storage/MgrStatistics.h"
#include "store/MgrIAP.h"
#include "store/MgrProp.h"
#include "store/PopPurchaseTool.h"
#include "tests/e2e/AroundGameScreens.h"
#include "tests/shell/ShellFixture.h"
#include "ui/language/LanguageManager.h"
#include "ui/pages/PageLanguage.h"
#include "ui/pages/PageMain.h"
#include "ui/pages/PageSetting.h"

namespace sudoku::shelltest {
namespace {

using runtime::Clock;

constexpr const char* HomePage = "UIRoot/CanvasPage/PageMain/PageHome";
constexpr const char* Tabs = "UIRoot/CanvasPage/PageMain/HomeTabs/";
constexpr const char* Play = "UIRoot/CanvasPage/PageCorePlay/";
constexpr const char* StartPop = "UIRoot/CanvasPopup/PopActiStart/";

// A language and some of what a player reads in it on these screens.
struct Language {
    int number;
    const char* code;
    const char* countDown;    // the activity tile on 2 January at noon
    const char* hideSix;      // the settings' hide-digit line under a 6x6 game
    const char* hideSixteen;  // and under a 16x16 game
    const char* freeHints;    // the free-tool offer of three hints
};

void PrintTo(const Language& l, std::ostream* out) { *out << l.code; }

struct ScreensInLanguages : ::testing::TestWithParam<Language> {
    std::unique_ptr<GameRun> run;

    void SetUp() override {
        MgrProp::DestroyInstance();
        testsupport::Harness::Options options;
        options.rootSize = {1080.0f, 1920.0f};
        // A day of the built-in winter activity, so the home tile counts down to its end.
        options.clockStart = Clock::fromLocal(2027, 1, 2, 12, 0, 0);
        options.utcOffset = std::chrono::minutes(0);
        run = std::make_unique<GameRun>(std::filesystem::path{}, options);
        platform::StorePlugin::SetLedgerFile(run->h.persistentDir() / "iap_store.json");
        platform::StorePluginConfig store;
        store.answerSeconds = 0.1;
        platform::StorePlugin::Configure(store);
        platform::AdMediationConfig ads;
        ads.rewarded.loadSeconds = ads.interstitial.loadSeconds = ads.banner.loadSeconds = 0.2;
        ads.interstitial.fill = false;  // no start-up interstitial over the home page
        platform::AdMediationSdk::Configure(ads);
        run->store->setInt(PrivacyConsent::Key_Privacy, 1);
        run->store->setInt(platform::MgrUMP::Key_Consent, 1);
        run->store->setInt(PageCorePlay::SWIPE_HINT_KEY, 1);
        run->start();
        ASSERT_TRUE(d().waitUntil([&] { return Main::Inited() && ui().GetTopPage() == ui().FindPanel<PageMain>() && idle(); },
                                  10.0, "main page"));
        // The activity's start notice comes first.
        if (d().waitUntil([&] { return noticeUp(); }, 5.0, "start notice")) {
            d().stepSeconds(0.5);
            ASSERT_TRUE(d().tap(std::string(StartPop) + "Bottom/OKBtn"));
            ASSERT_TRUE(d().waitUntil([&] { return !ui().GetTopPop() && !PopActiStart::Visible; }, 3.0, "notice closed"));
        }
        // The language is picked on the language page, from the settings of the home page.
        ASSERT_TRUE(d().tap(std::string(HomePage) + "/Top/setting"));
        ASSERT_TRUE(d().waitUntil([&] { return ui().GetTopPage() == ui().FindPanel<PageSetting>() && idle(); }, 3.0, "settings"));
        d().stepSeconds(0.5);
        PageSetting& settings = *ui().FindPanel<PageSetting>();
        const auto from = d().screenCentre(settings.panel()->path() + "/Scroll View");
        ASSERT_TRUE(from);
        d().drag(*from, {from->x, from->y + 800.0f}, 20);
        d().stepSeconds(1.5);
        ASSERT_TRUE(d().tap(settings.content()->path() + "/Language"));
        ASSERT_TRUE(d().waitUntil([&] { return ui().GetTopPage() == ui().FindPanel<PageLanguage>() && idle(); }, 3.0, "languages"));
        d().stepSeconds(0.5);
        CtrLanguageItem* pick = nullptr;
        for (CtrLanguageItem* item : ui().FindPanel<PageLanguage>()->Items())
            if (item->Language() == GetParam().number) pick = item;
        ASSERT_NE(pick, nullptr);
        ASSERT_TRUE(d().tap(pick->gameObject()->path()));
        ASSERT_TRUE(d().waitUntil([&] { return LanguageManager::Instance().CurrentCode() == GetParam().code; }, 3.0, "language"));
        d().step(2);
        ASSERT_TRUE(d().tap(ui().FindPanel<PageLanguage>()->panel()->path() + "/Top/backBtn"));
        ASSERT_TRUE(d().waitUntil([&] { return ui().GetTopPage() == &settings && idle(); }, 3.0, "settings again"));
        ASSERT_TRUE(d().tap(settings.panel()->path() + "/Top/backBtn"));
        ASSERT_TRUE(d().waitUntil([&] { return home(); }, 3.0, "home"));
        d().stepSeconds(0.5);
    }
    void TearDown() override {
        run.reset();
        MgrProp::DestroyInstance();
        Clock::useSystemTime();
        Clock::useSystemZone();
    }

    bool noticeUp() { return PopActiStart::Visible && ui().GetTopPop() && idle(); }
    testsupport::Driver& d() { return *run->d; }
    UIManager& ui() { return UIManager::Instance(); }
    bool idle() { return !MgrInput::block(); }
    PageCorePlay& page() { return *ui().FindPanel<PageCorePlay>(); }
    SudokuGame& game() { return *page().CurGame; }
    bool playing() {
        PageCorePlay* p = ui().FindPanel<PageCorePlay>();
        return p && ui().GetTopPage() == p && p->CurGame && p->CurGame == GameManager::Instance().CurGame && !p->AniPlaying() &&
               idle();
    }
    bool home() {
        auto* main = ui().FindPanel<PageMain>();
        return main && ui().GetTopPage() == main && !ui().GetTopPop() && idle();
    }
    // A text as read, its no-break spaces (Japanese lines keep words together with them) as spaces.
    std::string read(const std::string& path) {
        std::string t = d().text(path);
        for (std::size_t at = t.find("\xC2\xA0"); at != std::string::npos; at = t.find("\xC2\xA0", at)) t.replace(at, 2, " ");
        return t;
    }
    std::string continueLine() { return read(std::string(HomePage) + "/Bottom/ContinueBtn/State"); }
    // The first object below `root` whose path ends with `tail`.
    static runtime::GameObject* findEnding(runtime::GameObject* root, const std::string& tail) {
        if (!root) return nullptr;
        const std::string p = root->path();
        if (p.size() >= tail.size() && p.compare(p.size() - tail.size(), tail.size(), tail) == 0) return root;
        for (std::size_t i = 0; i < root->childCount(); ++i)
            if (runtime::GameObject* hit = findEnding(root->child(i), tail)) return hit;
        return nullptr;
    }
    // The screen as it is, in each theme, named by the language; back in Day afterwards.
    void shots(const std::string& name) {
        const auto dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "screens";
        std::filesystem::create_directories(dir);
        for (auto [theme, label] : {std::pair{ThemeId::Day, "Day"}, std::pair{ThemeId::Night, "Night"}, std::pair{ThemeId::Eye, "Eye"}}) {
            MgrSetting::Instance().Theme(theme);
            ui().ChangeThemeAll(theme);
            d().stepSeconds(0.3);
            // A text whose scale has just come to rest is redrawn at that scale from the next
            // frame on, as in the window, which draws every frame.
            (void)d().draw();
            EXPECT_TRUE(d().screenshot(dir / (name + "_" + GetParam().code + "_" + label + ".png")));
        }
        MgrSetting::Instance().Theme(ThemeId::Day);
        ui().ChangeThemeAll(ThemeId::Day);
        d().stepSeconds(0.1);
    }
    bool startGame(const std::function<void()>& start, SudokuType type) {
        start();
        return d().waitUntil([&] { return playing() && game().BoardType() == type; }, 8.0, "the game on the play page") &&
               (d().stepSeconds(1.0), true);
    }
    std::string cell(int index) {
        return std::string(Play) + "Center/Panel/Board" + std::to_string(game().Size()) + "/Grid/RowParent/Block" +
               std::to_string(index) + "/bg/ClickAera";
    }
    std::string pad(int digit) {
        const std::string numbers = std::string(Play) + "Center/NumBtnsGroup/NumBtns" + std::to_string(game().Size());
        if (game().Size() == 16)
            return numbers + "/Viewport/Content/Content" + (digit <= 9 ? "1" : "2") + "/NumBtn" + std::to_string(digit);
        return numbers + "/NumBtn" + std::to_string(digit);
    }
    // Places the answer of an empty cell through the board and the pad (its page turned first).
    bool place(int index) {
        const int digit = game().GetAns(index);
        if (!d().tap(cell(index))) return false;
        if (game().Size() == 16) {
            CtrNumBtns* numbers = page().CurNumBtns();
            numbers->MoveToPage(digit <= 9 ? 0 : 1, 0.0f);
            d().step(2);
        }
        return d().tap(pad(digit)) && game().GetNum(index) == digit;
    }
    int firstEmpty() {
        for (int i = 0; i < game().CellCount(); ++i)
            if (game().GetNum(i) == 0) return i;
        return -1;
    }
    // The settings page from the play page, at its hide-digit row, and back.
    void shootSettings(const std::string& name, const std::string& hideLine) {
        ASSERT_TRUE(d().tap(std::string(Play) + "Top/settingBtn"));
        PageSetting* settings = nullptr;
        ASSERT_TRUE(d().waitUntil(
            [&] {
                settings = ui().FindPanel<PageSetting>();
                return settings && ui().GetTopPage() == settings && idle();
            },
            3.0, "settings"));
        d().stepSeconds(0.5);
        const std::string row = settings->panel()->path() + "/Scroll View/Viewport/Content/AutoHideNum";
        EXPECT_EQ(read(row + "/Info"), hideLine);
        // The list scrolled so that the row stands in the upper part of the page.
        runtime::GameObject* rowObject = d().find(row);
        ASSERT_TRUE(rowObject);
        settings->content()->rectTransform().setAnchoredPosition({0, -rowObject->rectTransform().anchoredPosition().y - 400.0f});
        d().stepSeconds(0.2);
        shots(name);
        ASSERT_TRUE(d().tap(settings->panel()->path() + "/Top/backBtn"));
        ASSERT_TRUE(d().waitUntil([&] { return playing(); }, 3.0, "back on the play page"));
    }
    void backHome() {
        ASSERT_TRUE(d().tap(std::string(Play) + "Top/backBtn"));
        ASSERT_TRUE(d().waitUntil([&] { return home(); }, 3.0, "home"));
        d().stepSeconds(0.5);
    }
};

TEST_P(ScreensInLanguages, EveryChangedScreenIsDrawnInEachTheme) {
    // Home: the activity tile's count-down, the garden tile, the daily tasks strip.
    ASSERT_TRUE(d().tap(std::string(Tabs) + "Home"));
    d().stepSeconds(0.6);
    EXPECT_EQ(read(std::string(HomePage) + "/Center/ActivityBtn/timerBG/Timer/time"), GetParam().countDown);
    shots("home");

    // The daily task list.
    ASSERT_TRUE(d().tap(std::string(HomePage) + "/Center/DailyTask"));
    ASSERT_TRUE(d().waitUntil([&] { return ui().GetTopPop() && idle(); }, 2.0, "the task list"));
    d().stepSeconds(0.5);
    shots("daily_tasks");
    ASSERT_TRUE(d().tap("UIRoot/CanvasPopup/PopDailyTask/Top/closeBtn"));
    ASSERT_TRUE(d().waitUntil([&] { return home(); }, 2.0, "home"));

    // The statistics page and its tabs.
    ASSERT_TRUE(d().tap(std::string(Tabs) + "Personal"));
    d().stepSeconds(0.8);
    shots("statistics_tab0");
    for (int tab : {3, 5}) {
        runtime::GameObject* t = findEnding(d().find("UIRoot/CanvasPage/PageMain"), "TabBar/Viewport/Row/Tabs/Tab" + std::to_string(tab));
        ASSERT_TRUE(t) << tab;
        ASSERT_TRUE(d().tap(t->path()));
        d().stepSeconds(0.8);
        shots("statistics_tab" + std::to_string(tab));
    }
    ASSERT_TRUE(d().tap(std::string(Tabs) + "Home"));
    d().stepSeconds(0.6);

    // The VIP offer, from the store.
    ASSERT_TRUE(d().waitUntil([] { return MgrIAP::Exists() && MgrIAP::Instance().PurchaseReady; }, 10.0, "purchases ready"));
    ASSERT_TRUE(d().tap(std::string(HomePage) + "/Top/PlayerCoinAdd"));
    ASSERT_TRUE(d().waitUntil([&] { return d().isActive("UIRoot/CanvasPopup/PageStore"); }, 2.0, "store"));
    d().stepSeconds(0.5);
    ASSERT_TRUE(d().tap("UIRoot/CanvasPopup/PageStore/Content/Scroll/Viewport/Items/VIP/Btn"));
    ASSERT_TRUE(d().waitUntil([&] { return d().isActive("UIRoot/CanvasPopup/PageVIP") && idle(); }, 2.0, "VIP offer"));
    d().stepSeconds(1.0);
    shots("vip");
    d().pressBack();
    ASSERT_TRUE(d().waitUntil([&] { return !d().isActive("UIRoot/CanvasPopup/PageVIP") && idle(); }, 3.0, "the offer closed"));
    d().stepSeconds(0.3);
    ASSERT_TRUE(d().tap("UIRoot/CanvasPopup/PageStore/Content/Top/Close"));
    // Leaving the store offers free coins; only its own button closes it.
    if (d().waitUntil([&] { return d().isActive("UIRoot/CanvasPopup/PopFreeGiftStore") && idle(); }, 2.0, "free coins offer")) {
        d().stepSeconds(0.6);
        shots("free_coins_offer");
        ASSERT_TRUE(d().tap("UIRoot/CanvasPopup/PopFreeGiftStore/continueBtn"));
    }
    ASSERT_TRUE(d().waitUntil([&] { return home(); }, 3.0, "home after the store"));

    // A 6x6 game: its settings line, then Continue on the home page names it.
    ASSERT_TRUE(startGame([] { GameManager::Instance().StartSixGame(); }, SudokuType::Six));
    ASSERT_TRUE(place(firstEmpty()));
    shootSettings("settings_6x6", GetParam().hideSix);
    backHome();
    EXPECT_EQ(continueLine().rfind("6\u00d76  ", 0), 0u) << continueLine();
    shots("home_continue_6x6");

    // A 9x9 game at each digit size, with a note; the theme panel; the free-tool offer.
    ASSERT_TRUE(startGame([] { GameManager::Instance().StartBankGame(SudokuType::Nine, Difficulty::Easy, -1); }, SudokuType::Nine));
    ASSERT_TRUE(place(firstEmpty()));
    ASSERT_TRUE(d().tap(cell(firstEmpty())));
    ASSERT_TRUE(d().tap(std::string(Play) + "Center/Tools/PencilBtn"));
    ASSERT_TRUE(d().tap(pad(game().GetAns(firstEmpty()))));
    ASSERT_TRUE(d().tap(std::string(Play) + "Center/Tools/PencilBtn"));
    for (int size : {0, 1, 2}) {
        MgrSetting::Instance().FontSize(static_cast<CellFontSize>(size));
        d().stepSeconds(0.3);
        shots("play_9x9_size" + std::to_string(size));
    }
    MgrSetting::Instance().FontSize(MgrSetting::FontSize_Default);
    ASSERT_TRUE(d().tap(std::string(Play) + "Top/themeBtn"));
    d().stepSeconds(0.8);
    shots("theme_panel");
    d().pressBack();
    ASSERT_TRUE(d().waitUntil([&] { return playing(); }, 3.0, "theme panel closed"));
    ASSERT_TRUE(ui().OpenPop<PopRewardTool>());
    d().stepSeconds(0.8);
    EXPECT_EQ(read("UIRoot/CanvasPopup/PopRewardTool/rewardText"), GetParam().freeHints);
    shots("free_tool_offer");
    ASSERT_TRUE(d().tap("UIRoot/CanvasPopup/PopRewardTool/continueBtn"));
    ASSERT_TRUE(d().waitUntil([&] { return playing(); }, 3.0, "offer closed"));

    // A 16x16 game: both pad pages, its settings line, Continue, then won above the banner.
    ASSERT_TRUE(startGame([] { GameManager::Instance().StartSixteenGame(); }, SudokuType::Sixteen));
    ASSERT_TRUE(place(firstEmpty()));
    page().CurNumBtns()->MoveToPage(0, 0.0f);
    d().stepSeconds(0.3);
    shots("play_16x16_pad1");
    ASSERT_TRUE(d().tap(std::string(Play) + "Center/NumBtnsGroup/NumBtns16/Page1"));
    d().stepSeconds(0.6);
    shots("play_16x16_pad2");
    shootSettings("settings_16x16", GetParam().hideSixteen);
    backHome();
    EXPECT_EQ(continueLine().rfind("16\u00d716  ", 0), 0u) << continueLine();
    shots("home_continue_16x16");
    ASSERT_TRUE(d().tap(std::string(HomePage) + "/Bottom/ContinueBtn"));
    ASSERT_TRUE(d().waitUntil([&] { return playing(); }, 5.0, "the 16x16 game again"));
    d().stepSeconds(1.0);
    for (int index = firstEmpty(); index >= 0 && playing(); index = firstEmpty()) ASSERT_TRUE(place(index)) << index;
    ASSERT_TRUE(d().waitUntil([&] { return ui().GetTopPage() == ui().FindPanel<PageResult>() && idle(); }, 8.0, "result page"));
    d().stepSeconds(2.5);
    EXPECT_EQ(read(std::string(Result) + "CenterB/InfoGrid/Difficulty/value"), "16\u00d716");
    shots("result_16x16");

    // A player with a few more wins: the garden tile on the home page shows its sunshine count.
    MgrStatisticsCantReset::Instance().GetTotal().winCount = 6;
    ASSERT_TRUE(d().tap(std::string(Result) + "Bottom/newGame/newGameBtn"));
    ASSERT_TRUE(d().waitUntil([&] { return ui().GetThrowaway() == ui().FindPanel<UIDifficultySelect>() && idle(); }, 3.0, "the choice"));
    d().stepSeconds(0.5);
    ASSERT_TRUE(d().tap(std::string(Choice) + "1616"));
    ASSERT_TRUE(d().waitUntil([&] { return playing(); }, 8.0, "the next game"));
    d().stepSeconds(1.0);
    backHome();
    ASSERT_TRUE(d().waitUntil([&] { return d().isActive(std::string(HomePage) + "/Top/GardenBtn/RectGardenani/ProgressBar_BG"); }, 3.0,
                              "the garden tile's count"));
    EXPECT_FALSE(read(std::string(HomePage) + "/Top/GardenBtn/RectGardenani/ProgressBar_BG/Text").empty());
    shots("home_garden_open");
}

INSTANTIATE_TEST_SUITE_P(German, ScreensInLanguages,
                         ::testing::Values(Language{15, "de", "17 T. 11 Std.", "Eine Ziffer ausblenden, sobald alle sechs gesetzt sind",
                                                    "Eine Ziffer ausblenden, sobald alle sechzehn gesetzt sind",
                                                    "Sieh dir ein Video an und erhalte 3 Tipps gratis!"}));
INSTANTIATE_TEST_SUITE_P(Japanese, ScreensInLanguages,
                         ::testing::Values(Language{22, "ja", "17日11時間", "6 つすべて置いた数字を隠す", "16 個すべて置いた数字を隠す",
                                                    "動画を見てヒントを3個無料でもらおう！"}));
INSTANTIATE_TEST_SUITE_P(Arabic, ScreensInLanguages,
                         ::testing::Values(Language{1, "ar", "17 ي 11 س", "إخفاء الرقم عند وضع ستته كلها",
                                                    "إخفاء الرقم عند وضع الستة عشر كلها", "شاهد فيديو لتحصل على 3 تلميحات مجانًا!"}));

INSTANTIATE_TEST_SUITE_P(Thai, ScreensInLanguages,
                         ::testing::Values(Language{36, "th", "17 วัน 11 ชม.", "ซ่อนตัวเลขเมื่อวางครบทั้งหกตัวแล้ว",
                                                    "ซ่อนตัวเลขเมื่อวางครบทั้งสิบหกตัวแล้ว", "ดูวิดีโอเพื่อรับคำใบ้ฟรี 3 ครั้ง!"}));

}  // namespace
}  // namespace sudoku::shelltest
