// The VIP offer by taps: from the store's VIP item, the plan chosen, the terms text, a
// subscription bought on the test sheet turning VIP on (the offer and the store's VIP item go),
// and the settings page's cancel-subscription row opening the store's management address.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "runtime/ui/graphics/CanvasGroup.h"
#include "ads/MgrRewardedVideo.h"
#include "analytics/AnalyticsLogger.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/AndroidPluginUtil.h"
#include "platform/MgrUMP.h"
#include "platform/sdk/StorePluginSdk.h"
#include "play/model/SudokuGame.h"
#include "play/services/GameManager.h"
#include "play/tools/MgrToolCount.h"
#include "play/tools/MgrVIP.h"
#include "runtime/app/Settings.h"
#include "shell/Main.h"
#include "shell/PrivacyConsent.h"
#include "store/CtrSubscription.h"
#include "store/MgrIAP.h"
#include "store/MgrProp.h"
#include "store/PopFreeGift.h"
#include "store/PopStore.h"
#include "store/PopVIP.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/TempDir.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIManager.h"
#include "ui/language/LanguageManager.h"
#include "ui/pages/PageSetting.h"
#include "ui/theme/ThemeId.h"

namespace sudoku {
namespace {

using platform::StorePlugin;

// These tests drive the VIP offer through a fixture, VipRun, that starts the whole game on a data
// folder of its own and taps its real pages. The order is fixed: construct the fixture, call
// start() to reach the home page, then openOffer() to go through the store to the offer. What a
// test sees comes from the UI tree, from singletons such as MgrVIP and MgrProp, and from the URLs
// recorded by AndroidPluginUtil. Those singletons belong to the process and not to the fixture, so
// state has to be reset or cleared between uses.
constexpr const char* Store = "UIRoot/CanvasPopup/PageStore";
constexpr const char* Vip = "UIRoot/CanvasPopup/PageVIP";

struct VipRun {
    std::unique_ptr<shelltest::GameRun> run;
    std::vector<std::pair<std::string, std::string>> durations;  // CL_VI_SU events
    // A folder given as previous holds the data of an earlier run, which is how a restart is
    // played. MgrProp is destroyed before the game is built, so that coins left by an earlier test
    // in the same process do not carry over.
    explicit VipRun(const std::filesystem::path& previous = {}) {
        MgrProp::DestroyInstance();
        run = std::make_unique<shelltest::GameRun>(previous);
        // The purchase ledger sits in this run's own data folder. Copying that folder therefore
        // takes the subscription along, which the restart test needs.
        StorePlugin::SetLedgerFile(run->h.persistentDir() / "iap_store.json");
        platform::StorePluginConfig c;
        c.answerSeconds = 0.1;
        StorePlugin::Configure(c);
        // Both consent values are stored before start() is called, so the game finds them already
        // set when it launches.
        run->store->setInt(PrivacyConsent::Key_Privacy, 1);
        run->store->setInt(platform::MgrUMP::Key_Consent, 1);
        platform::AdMediationConfig ads;
        ads.rewarded.loadSeconds = ads.interstitial.loadSeconds = ads.banner.loadSeconds = 0.2;
        ads.interstitial.fill = false;  // no start-up interstitial over the home page
        platform::AdMediationSdk::Configure(ads);
    }
    ~VipRun() {
        // The game goes first, while MgrProp still exists for anything that uses it during
        // shutdown. Only then is MgrProp destroyed, leaving nothing for the next test.
        run.reset();
        MgrProp::DestroyInstance();
    }
    testsupport::Driver& d() { return *run->d; }
    void start() {
        run->start();
        // The listener is added after run->start(), so events raised inside that call are not
        // recorded. It adds one entry for each Duration parameter of a CL_VI_SU event, and
        // std::get throws if that value is not a string.
        EventListenerHub::Instance().Listener += [this](const std::string& name, const std::vector<EventParam>& params) {
            if (name != "CL_VI_SU") return;
            for (const auto& p : params)
                if (p.Name == "Duration") durations.emplace_back(name, std::get<std::string>(p.Value));
        };
        // The conditions are tested from left to right, so MgrIAP::Instance() is reached only once
        // Exists() has said yes. Purchases must be ready before a test taps the subscribe button.
        ASSERT_TRUE(d().waitUntil([] { return Main::Inited() && MgrIAP::Exists() && MgrIAP::Instance().PurchaseReady; }, 10.0,
                                  "purchases ready"));
        ASSERT_TRUE(d().waitUntil([&] { return d().find("UIRoot/CanvasPage/PageLoading") == nullptr; }, 10.0, "home"));
        d().step(10);
    }
    // Goes from the home page to the offer and checks its opening on the way. The home page has to
    // be free of pop-ups, since the first tap is on its coin button. The store needs its VIP item,
    // so this cannot be used once VIP is on.
    void openOffer() {
        ASSERT_TRUE(d().tap("UIRoot/CanvasPage/PageMain/PageHome/Top/PlayerCoinAdd"));
        ASSERT_TRUE(d().waitUntil([&] { return d().isActive(Store); }, 2.0, "store"));
        d().step(30);
        ASSERT_TRUE(d().tap(std::string(Store) + "/Content/Scroll/Viewport/Items/VIP/Btn"));
        ASSERT_TRUE(d().waitUntil([&] { return d().isActive(Vip); }, 2.0, "offer"));
        // It slides in from the right over its own mask, which fades in meanwhile.
        d().stepSeconds(0.2);
        PopVIP* offer = UIManager::Instance().FindPanel<PopVIP>();
        ASSERT_NE(offer, nullptr);
        // At 0.2 seconds the slide must still be under way: the content more than 50 units right
        // of its place and the mask between 0.05 and 0.95. An offer that appeared in place at once
        // would fail here.
        EXPECT_GT(d().find(std::string(Vip) + "/Content")->rectTransform().localPosition().x, 50.0f);
        auto* mask = d().find(std::string(Vip) + "/mask")->getComponent<runtime::CanvasGroup>();
        ASSERT_NE(mask, nullptr);
        EXPECT_GT(mask->alpha(), 0.05f);
        EXPECT_LT(mask->alpha(), 0.95f);
        // Both conditions count: the animation must be over and input must be released, or the
        // caller's next tap could come too early. After that the content must sit at x 0 and the
        // mask be fully opaque.
        ASSERT_TRUE(d().waitUntil([&] { return !offer->AniPlaying() && !MgrInput::block(); }, 2.0, "offer in place"));
        EXPECT_FLOAT_EQ(d().find(std::string(Vip) + "/Content")->rectTransform().localPosition().x, 0.0f);
        EXPECT_FLOAT_EQ(mask->alpha(), 1.0f);
    }
    // Builds a full path from one inside the offer's content: "Plans/Week/Cost" becomes
    // "UIRoot/CanvasPopup/PageVIP/Content/Plans/Week/Cost". The mask lies beside Content and not
    // in it, so it cannot be reached this way.
    std::string at(const std::string& path) { return std::string(Vip) + "/Content/" + path; }
    // Reads the x scale only. The path has to exist, because the found object is used without a
    // check.
    float scaleOf(const std::string& path) { return d().find(at(path))->rectTransform().localScale().x; }
    static std::filesystem::path shots() {
        auto dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "store";
        // Creating a folder that already exists is no error, so each test can ask for this path
        // without caring which one ran first.
        std::filesystem::create_directories(dir);
        return dir;
    }
};

TEST(VipPop, TheMonthlyPlanBoughtFromTheStoreTurnsVipOnAndTheCancelRowOpensItsManagement) {
    VipRun r;
    r.start();
    r.openOffer();
    EXPECT_EQ(r.d().text(r.at("Benefits/freeHints")), "Free Hint");
    EXPECT_EQ(r.d().text(r.at("Benefits/freeSecondChance")), "Free Second Chance");
    EXPECT_EQ(r.d().text(r.at("description")), "3-day free trial, then US$1.49/week");
    const std::string terms = r.d().text(r.at("Terms/subscribeElaboration"));
    // With a start position of 0, rfind can match only at the very beginning. It gives 0 when the
    // text starts with this sentence and npos otherwise, and later text cannot affect the result.
    EXPECT_EQ(terms.rfind("Weekly VIP Membership offers weekly subscription for US$1.49 after 3-day free trial, You can cancel", 0), 0u)
        << terms;
    // The adjacent literals join into one string, so the monthly and yearly sentences must follow
    // each other exactly, prices included.
    EXPECT_NE(terms.find("Monthly VIP Membership offers monthly subscription for US$3.99, you will be automatically renewed and "
                         "charged every month. Yearly VIP Membership offers yearly subscription for US$19.99"),
              std::string::npos)
        << terms;
    EXPECT_EQ(r.d().text(r.at("Plans/Week/Cost")), "US$1.49");
    EXPECT_EQ(r.d().text(r.at("Plans/Year/Cost")), "US$19.99");
    EXPECT_TRUE(r.d().isActive(r.at("Plans/Week/Frame"))) << "the weekly plan comes chosen";

    // Switching plans: only the chosen one grows and shows its frame, also after quick switches.
    ASSERT_TRUE(r.d().tap(r.at("Plans/Year")));
    // Three steps leave the yearly plan little time to grow before the monthly one is tapped. The
    // yearly plan must then turn back and still end at exactly 1.0, not stay at some size in
    // between.
    r.d().step(3);
    ASSERT_TRUE(r.d().tap(r.at("Plans/Month")));
    r.d().stepSeconds(0.3);
    EXPECT_FLOAT_EQ(r.scaleOf("Plans/Month"), 1.06f);
    EXPECT_FLOAT_EQ(r.scaleOf("Plans/Year"), 1.0f);
    EXPECT_FLOAT_EQ(r.scaleOf("Plans/Week"), 1.0f);
    EXPECT_TRUE(r.d().isActive(r.at("Plans/Month/Frame")));
    EXPECT_FALSE(r.d().isActive(r.at("Plans/Week/Frame")));
    // A plan grows with the tweens' default ease (fast, then slowing): past halfway at mid-time.
    ASSERT_TRUE(r.d().tap(r.at("Plans/Week")));
    r.d().stepSeconds(CtrVIPChoose::ScaleSeconds / 2);
    // The plan grows from 1.0 to 1.06, so 1.047 is about 78 percent of the way (0.047 / 0.06). The
    // upper limit shows that the tween is still running, so the first check cannot pass just
    // because the plan jumped to its final size.
    EXPECT_GT(r.scaleOf("Plans/Week"), 1.047f) << "an even pace would be at about 1.04";
    EXPECT_LT(r.scaleOf("Plans/Week"), 1.06f);
    r.d().stepSeconds(0.3);
    ASSERT_TRUE(r.d().tap(r.at("Plans/Month")));
    r.d().stepSeconds(0.3);
    EXPECT_FALSE(r.d().isActive(r.at("Plans/Year/Frame")));

    ASSERT_TRUE(r.d().tap(r.at("subScribeBtn")));
    // The count covers everything since start(), so this also proves that opening the offer and
    // switching plans reported no duration. The single entry must name the plan chosen last, not
    // the weekly default.
    ASSERT_EQ(r.durations.size(), 1u);
    EXPECT_EQ(r.durations[0].second, "Month");
    ASSERT_TRUE(r.d().waitUntil([] { return StorePlugin::SheetShowing(); }, 2.0, "sheet"));
    ASSERT_TRUE(r.d().tap("UIRoot/TestPurchaseSheet/Stage/Confirm"));
    ASSERT_TRUE(r.d().waitUntil([] { return MgrVIP::Instance().VIP(); }, 3.0, "VIP on"));
    // The plan reported as "Month" must become this product id. The same id comes back as the sku
    // in the management address at the end of the test.
    EXPECT_EQ(CtrSubscription::Instance().GetCurSubscriptionProductId(), "vip_subscription_monthly");
    ASSERT_TRUE(r.d().waitUntil([&] { return !r.d().isActive(Vip); }, 2.0, "the offer closes"));
    EXPECT_FALSE(r.d().isActive(std::string(Store) + "/Content/Scroll/Viewport/Items/VIP")) << "no VIP item for a subscriber";
    // The free-gift offer after the store depends on a loaded video. Waiting for one here makes
    // its appearance certain instead of a matter of timing.
    ASSERT_TRUE(r.d().waitUntil([] { return MgrRewardedVideo::Instance().IsRewardedVideoReady(); }, 5.0, "video"));
    ASSERT_TRUE(r.d().tap(std::string(Store) + "/Content/Top/Close"));
    ASSERT_TRUE(r.d().waitUntil([&] { return !r.d().isActive(Store); }, 2.0, "store closed"));
    // Leaving the store with a video ready: the free-gift offer, declined.
    const std::string gift = "UIRoot/CanvasPopup/PopFreeGiftStore";
    ASSERT_TRUE(r.d().waitUntil([&] { return r.d().isActive(gift); }, 2.0, "free gift"));
    r.d().step(20);
    EXPECT_EQ(r.d().text(gift + "/Amount"), "+100");
    r.d().screenshot(VipRun::shots() / "free_gift_store.png");
    // The balance is read just before declining, so the check does not depend on how many coins
    // the run began with. Declining must leave it unchanged, although the pop-up shows +100.
    const int coins = MgrProp::Instance().GetCoin();
    ASSERT_TRUE(r.d().tap(gift + "/continueBtn"));
    ASSERT_TRUE(r.d().waitUntil([&] { return !r.d().isActive(gift); }, 2.0, "declined"));
    EXPECT_EQ(MgrProp::Instance().GetCoin(), coins);

    // The settings page: the cancel row instead of the offer, opening the management page.
    ASSERT_TRUE(r.d().tap("UIRoot/CanvasPage/PageMain/PageHome/Top/setting"));
    ASSERT_TRUE(r.d().waitUntil([] { return UIManager::Instance().GetTopPage() == UIManager::Instance().FindPanel<PageSetting>(); },
                                2.0, "settings"));
    r.d().step(40);
    PageSetting* settings = UIManager::Instance().FindPanel<PageSetting>();
    // Taps and isActive need the full path from the root, so the content's own path is taken as
    // the prefix. The find() call on the content below uses just the row's name.
    const std::string rows = settings->content()->path();
    EXPECT_FALSE(r.d().isActive(rows + "/VIP"));
    ASSERT_TRUE(r.d().isActive(rows + "/CancelSubscription"));
    runtime::GameObject* row = settings->content()->find("CancelSubscription");
    // Scrolls the list so that the row can be tapped. Rows further down have a more negative y: a
    // row at -1000 moves the content up by 600, leaving the row 400 below the top. A row at -300
    // would give -100, which max turns into 0, so the list stays where it is.
    settings->content()->rectTransform().setAnchoredPosition({0, std::max(0.0f, -row->rectTransform().anchoredPosition().y - 400.0f)});
    r.d().step(2);
    // The recorded URLs are static and outlive a test. Clearing them just before the tap makes the
    // count of one below mean this tap alone.
    platform::AndroidPluginUtil::calls.urls.clear();
    ASSERT_TRUE(r.d().tap(rows + "/CancelSubscription"));
    r.d().step(2);
    ASSERT_EQ(platform::AndroidPluginUtil::calls.urls.size(), 1u);
    EXPECT_EQ(platform::AndroidPluginUtil::calls.urls[0],
              "https://play.google.com/store/account/subscriptions?sku=vip_subscription_monthly&package=com.sudoku.game");
}

// No plan is tapped here, so the reported "Week" also proves that the plan framed at opening is
// the one that would be bought.
TEST(VipPop, ACancelledPurchaseLeavesTheOfferOpenAndVipOff) {
    VipRun r;
    r.start();
    r.openOffer();
    ASSERT_TRUE(r.d().tap(r.at("subScribeBtn")));
    ASSERT_EQ(r.durations.size(), 1u);
    EXPECT_EQ(r.durations[0].second, "Week");
    ASSERT_TRUE(r.d().waitUntil([] { return StorePlugin::SheetShowing(); }, 2.0, "sheet"));
    ASSERT_TRUE(r.d().tap("UIRoot/TestPurchaseSheet/Stage/Cancel"));
    // A cancelled purchase changes nothing that could be waited for. The 30 steps give the answer
    // time to arrive, so the checks below do not pass merely because they ran too soon.
    r.d().step(30);
    EXPECT_FALSE(MgrVIP::Instance().VIP());
    EXPECT_TRUE(r.d().isActive(Vip));
    ASSERT_TRUE(r.d().tap(r.at("Top/Back")));
    ASSERT_TRUE(r.d().waitUntil([&] { return !r.d().isActive(Vip); }, 2.0, "closed"));
    EXPECT_TRUE(r.d().isActive(Store));
}

// With no policy server set, the offer's privacy and terms links open the copies shipped with
// the game, which hold the texts.
TEST(VipPop, WithoutAPolicyAddressTheLinksOpenTheShippedTexts) {
    VipRun r;
    r.start();
    r.openOffer();
    // Guards the premise of the test: with a privacy host configured, the shipped copies would not
    // be what the links are expected to open.
    ASSERT_TRUE(runtime::Settings::active().host("privacy").empty());
    // One link to try: its path inside the offer's content, the file name its URL must end with,
    // and a title that must appear in that file.
    struct Case {
        const char* link;
        const char* file;
        const char* title;
    };
    for (const Case c : {Case{"Links/Privacy", "privacypolicy.html", "Privacy Policy"}, Case{"Links/Terms", "terms.html", "Terms of Service"}}) {
        SCOPED_TRACE(c.link);
        platform::AndroidPluginUtil::calls.urls.clear();
        ASSERT_TRUE(r.d().tap(r.at(c.link)));
        r.d().step(2);
        ASSERT_EQ(platform::AndroidPluginUtil::calls.urls.size(), 1u);
        const std::string url = platform::AndroidPluginUtil::calls.urls[0];
        ASSERT_EQ(url.rfind("file:///", 0), 0u) << url;
        std::string path;
        for (std::size_t i = 7; i < url.size(); ++i) {
            if (url[i] == '%' && i + 2 < url.size()) {
                path += static_cast<char>(std::stoi(url.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                path += url[i];
            }
        }
        EXPECT_EQ(std::filesystem::path(path).filename(), c.file);
        std::ifstream in(path);
        // The extra parentheses around the first iterator keep this from being read as a function
        // declaration. If the file cannot be opened the text stays empty, and the title check
        // below fails.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find(c.title), std::string::npos) << path;
    }
}

// A subscriber who starts the game again is VIP wherever a player sees it: no VIP item in the
// store, tool buttons without counts that cost nothing, and the free second chance.
TEST(VipPop, ASubscriberIsStillVipEverywhereAfterARestart) {
    // Declared outside the inner block because it must outlive the first run and still be there
    // when the second one is built from it.
    testsupport::TempDir kept;
    {
        VipRun r;
        r.start();
        r.openOffer();
        ASSERT_TRUE(r.d().tap(r.at("subScribeBtn")));
        ASSERT_TRUE(r.d().waitUntil([] { return StorePlugin::SheetShowing(); }, 2.0, "sheet"));
        ASSERT_TRUE(r.d().tap("UIRoot/TestPurchaseSheet/Stage/Confirm"));
        ASSERT_TRUE(r.d().waitUntil([] { return MgrVIP::Instance().VIP(); }, 3.0, "VIP on"));
        r.d().step(10);
        // Stored values are written out before the files are copied. The ledger already lies in
        // the same folder, so both parts of the subscriber's state move together.
        r.run->store->save();
        for (const auto& entry : std::filesystem::directory_iterator(r.run->h.persistentDir()))
            std::filesystem::copy(entry.path(), kept.path() / entry.path().filename());
    }
    VipRun r(kept.path());
    r.start();
    EXPECT_TRUE(MgrVIP::Instance().VIP());

    // The store is opened by hand because openOffer() would tap the VIP item, which must be
    // missing here.
    ASSERT_TRUE(r.d().tap("UIRoot/CanvasPage/PageMain/PageHome/Top/PlayerCoinAdd"));
    ASSERT_TRUE(r.d().waitUntil([&] { return r.d().isActive(Store); }, 2.0, "store"));
    r.d().step(30);
    EXPECT_FALSE(r.d().isActive(std::string(Store) + "/Content/Scroll/Viewport/Items/VIP")) << "no VIP item for a subscriber";
    UIManager::Instance().ClosePop<PopStore>({}, true);
    r.d().step(5);
    const std::string gift = "UIRoot/CanvasPopup/PopFreeGiftStore";
    // Nothing in this test waits for a video, so the gift offer may or may not follow the closed
    // store. Both ways are accepted, and an open offer is declined so that the play page can be
    // used.
    if (r.d().isActive(gift)) {
        r.d().step(20);
        ASSERT_TRUE(r.d().tap(gift + "/continueBtn"));
    }
    ASSERT_TRUE(r.d().waitUntil([] { return UIManager::Instance().GetTopPop() == nullptr && !MgrInput::block(); }, 3.0,
                                "no pop-up"));

    bool ready = false;
    GameManager::Instance().StartOrdinaryGame(Difficulty::Hard, [&](SudokuGame&) { ready = true; });
    ASSERT_TRUE(r.d().waitUntil([&] { return ready && !MgrInput::block(); }, 5.0, "game on the play page"));
    r.d().step(30);
    const std::string page = "UIRoot/CanvasPage/PageCorePlay/";
    // The buttons themselves are checked first. Otherwise a hidden button would make the checks
    // for missing counts pass for the wrong reason.
    ASSERT_TRUE(r.d().isActive(page + "Center/Tools/HintBtn"));
    ASSERT_TRUE(r.d().isActive(page + "Center/Tools/FastPencilBtn"));
    EXPECT_FALSE(r.d().isActive(page + "Center/Tools/HintBtn/NotVIP/useCount"));
    EXPECT_FALSE(r.d().isActive(page + "Center/Tools/FastPencilBtn/NotVIP/useCount"));
    EXPECT_TRUE(r.d().isActive(page + "Center/Tools/HintBtn/VIP"));
    EXPECT_TRUE(r.d().isActive(page + "Center/Tools/FastPencilBtn/VIP"));
    // Smart Notes with none bought: the notes come, nothing is spent, no purchase is offered.
    ASSERT_EQ(MgrToolCount::Instance().AutoPencilCount(), 0);
    ASSERT_TRUE(r.d().tap(page + "Center/Tools/FastPencilBtn"));
    r.d().step(20);
    EXPECT_EQ(UIManager::Instance().GetTopPop(), nullptr) << "no purchase offer for a subscriber";
    EXPECT_EQ(MgrToolCount::Instance().AutoPencilCount(), 0);
    ASSERT_TRUE(r.d().waitUntil([] { return !MgrInput::block(); }, 5.0, "notes filled"));

    // Three wrong digits: the game-over pop-up of a subscriber.
    SudokuGame& game = *GameManager::Instance().CurGame;
    // Looks for empty cells that are not givens and fills three of them wrongly. The digit is the
    // answer % 9 + 1, so an answer of 4 taps 5 and an answer of 9 taps 1, and it never equals the
    // answer. Each round waits until input is free, since a tap during the mistake's display could
    // be lost.
    for (int i = 0, wrong = 0; i < game.CellCount() && wrong < 3; ++i) {
        if (game.GetFlag(i) != QusFlag::None || game.GetNum(i) != 0) continue;
        ASSERT_TRUE(r.d().tap(page + "Center/Panel/Board9/Grid/RowParent/Block" + std::to_string(i) + "/bg/ClickAera"));
        ASSERT_TRUE(r.d().tap(page + "Center/NumBtnsGroup/NumBtns9/NumBtn" + std::to_string(game.GetAns(i) % 9 + 1)));
        ++wrong;
        ASSERT_TRUE(r.d().waitUntil([] { return !MgrInput::block(); }, 5.0, "wrong digit shown"));
    }
    ASSERT_TRUE(r.d().waitUntil([&] { return r.d().isActive("UIRoot/CanvasPopup/PopGameOverVIP"); }, 5.0, "VIP game over"));
    EXPECT_FALSE(r.d().isActive("UIRoot/CanvasPopup/PopGameOver"));
}

TEST(VipPop, PicturesOfTheOfferInEveryThemeAndInGermanJapaneseAndChinese) {
    VipRun r;
    r.start();
    r.openOffer();
    const std::pair<ThemeId, const char*> themes[] = {{ThemeId::Day, "Day"}, {ThemeId::Night, "Night"}, {ThemeId::Eye, "Eye"}};
    for (const auto& [theme, label] : themes) {
        UIManager::Instance().ChangeThemeAll(theme);
        r.d().step(1);
        r.d().screenshot(VipRun::shots() / (std::string("vip_") + label + ".png"));
    }
    // Back to the day theme, so that the language pictures differ from the first one in language
    // only.
    UIManager::Instance().ChangeThemeAll(ThemeId::Day);
    // The number is what SwitchLanguage takes and the text is the code that must then be current,
    // so a changed numbering fails in the wait below.
    for (const auto& [number, language] : {std::pair{15, "de"}, std::pair{22, "ja"}, std::pair{40, "zh-CN"}}) {
        // Pop-ups take the language when they open.
        UIManager::Instance().ClosePop<PopVIP>({}, true);
        r.d().step(5);
        UIManager::Instance().ClosePop<PopStore>();
        // Closing the store brings up the free gift, which has to be declined before openOffer()
        // can start again from a clear home page.
        ASSERT_TRUE(r.d().waitUntil([&] { return r.d().isActive("UIRoot/CanvasPopup/PopFreeGiftStore"); }, 3.0, "gift"));
        r.d().step(20);
        ASSERT_TRUE(r.d().tap("UIRoot/CanvasPopup/PopFreeGiftStore/continueBtn"));
        ASSERT_TRUE(r.d().waitUntil([] { return UIManager::Instance().GetTopPop() == nullptr; }, 3.0, "no pop-up"));
        LanguageManager::Instance().SwitchLanguage(number, nullptr);
        ASSERT_TRUE(r.d().waitUntil([&] { return LanguageManager::Instance().CurrentCode() == language; }, 3.0, language));
        r.d().step(5);
        r.openOffer();
        // The one check on the translation: a text still in English means that the reopened offer
        // did not take the new language. The layout itself is left to the pictures.
        EXPECT_NE(r.d().text(r.at("subScribeBtn/Text")), "Subscribe") << language;
        r.d().screenshot(VipRun::shots() / (std::string("vip_") + language + ".png"));
        UIManager::Instance().ClosePop<PopVIP>({}, true);
        r.d().step(5);
        r.d().screenshot(VipRun::shots() / (std::string("store_") + language + ".png"));
    }
}

}  // namespace
}  // namespace sudoku
