// The feedback page and the more-games page as a player reaches them from the settings page:
// the message arrives at the feedback server whole, in any script; every game tap is reported
// and opens its link.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "ads/PageFeedback.h"
#include "ads/PageMoreGame.h"
#include "runtime/json/JsonValue.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/LoopbackServer.h"
#include "ui/language/LanguageManager.h"
#include "ui/pages/PageMain.h"
#include "ui/pages/PageSetting.h"

namespace sudoku::shelltest {
namespace {

// These paths end in a slash so that a child's name can be appended directly.
constexpr const char* Settings = "UIRoot/CanvasPage/PageSetting/Scroll View/Viewport/Content/";
constexpr const char* Feedback = "UIRoot/CanvasPage/PageFeedback/";
constexpr const char* MoreGames = "UIRoot/CanvasPage/PageMoreGame/";

// Boots a game whose feedback host is a local server and records the names of the events it logs.
// The server is declared before the run, so it is destroyed after it and is still there while the
// game shuts down.
struct SettingsLinks : ::testing::Test {
    testsupport::LoopbackServer server;
    std::unique_ptr<GameRun> run;
    std::vector<std::string> events;

    void SetUp() override {
        // The reply is registered before the game exists, so no post can come in ahead of it.
        server.on(PageFeedback::Path, testsupport::LoopbackReply::text(200, "{}", "application/json"));
        testsupport::Harness::Options options;
        // The pieces join to {"hosts":{"feedback":"<server address>"}}; the raw string ends before
        // the address and a second one closes the JSON.
        options.settingsJson = R"({"hosts":{"feedback":")" + server.url("") + R"("}})";
        run = std::make_unique<GameRun>(std::filesystem::path(), options);
        run->store->setInt(PrivacyConsent::Key_Privacy, 1);
        run->store->setInt(platform::MgrUMP::Key_Consent, 1);
        run->start();
        ASSERT_TRUE(d().waitUntil(
            [] {
                // Being on top is not enough: the page must also accept input, or the first tap of
                // a test could be lost.
                auto* main = UIManager::Instance().FindPanel<PageMain>();
                return Main::Inited() && main && UIManager::Instance().GetTopPage() == main && !MgrInput::block();
            },
            10.0, "main page"));
        // Hooked only once the main page is up, so events logged during start-up are not in the
        // counts.
        EventListenerHub::Instance().Listener += [this](const std::string& name, const std::vector<EventParam>&) {
            events.push_back(name);
        };
    }
    testsupport::Driver& d() { return *run->d; }
    int count(const std::string& name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }

    // Home, the settings page, then one of its rows (scrolled into the window first).
    void openFromSettings(const char* row) {
        ASSERT_TRUE(d().tap("UIRoot/CanvasPage/PageMain/PageHome/Top/setting"));
        d().stepSeconds(0.8);
        // The lookup needs the path of the Content object itself, so the trailing slash is cut
        // off.
        runtime::GameObject* content = d().find(std::string(Settings).substr(0, std::string(Settings).size() - 1));
        ASSERT_NE(content, nullptr);
        // Rows lie at negative y below the top of the content. A row at -1000 gives y = 1000 and
        // scrolls the content by 400; a row at -300 would give -300, which is clamped to 0 so the
        // list is not pulled past its start.
        const float y = -content->find(row)->rectTransform().anchoredPosition().y;
        content->rectTransform().setAnchoredPosition({0, std::max(0.0f, y - 600.0f)});
        d().step(2);
        ASSERT_TRUE(d().tap(std::string(Settings) + row));
        d().stepSeconds(0.8);
        EXPECT_TRUE(platform::AndroidPluginUtil::calls.toasts.empty()) << "no not-available toast";
    }
    // Copies out just the requests made to the feedback path, so other traffic to the server
    // cannot disturb the counts.
    std::vector<testsupport::LoopbackRequest> posts() const {
        std::vector<testsupport::LoopbackRequest> out;
        for (const auto& r : server.requests())
            if (r.path == PageFeedback::Path) out.push_back(r);
        return out;
    }
    // Answers come in real time, not in frames.
    bool waitPosts(std::size_t n) {
        // The deadline uses the real clock, because stepping frames may run faster than the
        // network. Each round steps one frame, so the game can go on working, then sleeps briefly
        // to let the server answer. More than n posts also count as success.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (posts().size() < n) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            run->h.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    float tickAlpha() { return d().find(std::string(Feedback) + "duigou")->getComponent<runtime::CanvasGroup>()->alpha(); }
    // Leaves the Day theme on, whatever was set before, so the steps after it start from a known
    // look.
    void shoot(const std::string& name) {
        const auto dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "promo";
        std::filesystem::create_directories(dir);
        const std::pair<ThemeId, const char*> themes[] = {{ThemeId::Day, "Day"}, {ThemeId::Night, "Night"}, {ThemeId::Eye, "Eye"}};
        for (const auto& [theme, label] : themes) {
            UIManager::Instance().ChangeThemeAll(theme);
            d().step(2);
            d().screenshot(dir / (name + "_" + label + ".png"));
        }
        UIManager::Instance().ChangeThemeAll(ThemeId::Day);
    }
};

// Follows one visit to the page through an empty press, two presses with text and a reopening. The
// event counts and the check mark's alpha carry over from step to step, so the order of the blocks
// matters.
TEST_F(SettingsLinks, FeedbackInChineseAndArabicArrivesWholeAndEmptyTextSendsNothing) {
    openFromSettings("FeedBack");
    ASSERT_EQ(UIManager::Instance().GetTopPage(), UIManager::Instance().FindPanel<PageFeedback>());
    EXPECT_EQ(count("C_S_F"), 1);

    // OK with nothing typed: reported, nothing sent, no check mark.
    ASSERT_TRUE(d().tap(std::string(Feedback) + "okBtn"));
    d().stepSeconds(0.3);
    EXPECT_EQ(count("C_F_O"), 1);
    EXPECT_FLOAT_EQ(tickAlpha(), 0.0f);

    const std::string message = "游戏很好玩，但提示太少了。 اللعبة رائعة، شكرًا لكم! Große Freude — 9×9";
    ASSERT_TRUE(d().tap(std::string(Feedback) + "Center/RequestInputField"));
    d().type(message);
    shoot("PageFeedback");
    ASSERT_TRUE(d().tap(std::string(Feedback) + "okBtn"));
    d().stepSeconds(0.3);
    EXPECT_GT(tickAlpha(), 0.9f) << "the check mark thanks the player";
    // Pressed again quickly: a second post, and the check mark starts over.
    ASSERT_TRUE(d().tap(std::string(Feedback) + "okBtn"));
    // A single frame only: the restarted check mark must be caught while it is still faint,
    // whereas 0.3 s after the first press it was above 0.9.
    d().step(1);
    EXPECT_LT(tickAlpha(), 0.5f);
    // Every post received is then compared with the message, so one sent by the earlier empty
    // press would fail the loop as well.
    ASSERT_TRUE(waitPosts(2));
    // One press with the field empty and two with text; the event is logged whether or not
    // anything is sent.
    EXPECT_EQ(count("C_F_O"), 3);
    for (const auto& post : posts()) {
        // Escaped to ASCII on the way, so nothing became "?".
        for (unsigned char c : post.body) ASSERT_LT(c, 0x80u);
        // Parsing undoes the escapes, so equality with the typed message shows that no character
        // was lost.
        const auto body = runtime::json::parseValue(post.body);
        ASSERT_TRUE(body);
        EXPECT_EQ((*body)["OtherQuestions"], message);
    }
    // The mark goes again after a second; the page stays with the text.
    d().stepSeconds(1.6);
    EXPECT_FLOAT_EQ(tickAlpha(), 0.0f);
    EXPECT_EQ(UIManager::Instance().GetTopPage(), UIManager::Instance().FindPanel<PageFeedback>());
    EXPECT_EQ(d().text(std::string(Feedback) + "Center/RequestInputField/Text"), message);

    // Back and in again: the field is empty.
    ASSERT_TRUE(d().tap(std::string(Feedback) + "Top/backBtn"));
    d().stepSeconds(0.8);
    // Opened directly, since this step is about the field being cleared and not about the way in
    // from the settings.
    UIManager::Instance().OpenPage<PageFeedback>();
    d().stepSeconds(0.8);
    EXPECT_EQ(d().text(std::string(Feedback) + "Center/RequestInputField/Text"), "");
}

TEST_F(SettingsLinks, EveryMoreGamesTapIsReportedAndOpensItsLink) {
    openFromSettings("MoreGame");
    ASSERT_EQ(UIManager::Instance().GetTopPage(), UIManager::Instance().FindPanel<PageMoreGame>());
    EXPECT_EQ(count("MG_B_S"), 1);
    shoot("PageMoreGame");
    // A reference to the live list, so its size grows with each tap without being fetched again.
    auto& urls = platform::AndroidPluginUtil::calls.urls;
    // Runs on across the rows: it stands at 3 after the first row and at 6 after the second, so a
    // tap that opened no link or two links fails at once.
    std::size_t opened = 0;
    for (const auto& row : PageMoreGame::Rows) {
        SCOPED_TRACE(row.objectName);
        const std::string item = std::string(MoreGames) + "Scroll View/Viewport/Content/" + row.objectName;
        // The card, its play button, and the card again: three reports, three links.
        for (const std::string& target : {item, item + "/playbtn", item}) {
            // Reset before each tap, so a flag left over from the previous one cannot satisfy the
            // check below.
            FocusTracker::BackFromRate = false;
            ASSERT_TRUE(d().tap(target)) << target;
            ASSERT_EQ(urls.size(), ++opened);
            EXPECT_EQ(urls.back(), std::string("https://app.adjust.com/") + row.identifier);
            EXPECT_TRUE(FocusTracker::BackFromRate);
        }
        // Exactly three also means that no two rows share an event name, as the second of them
        // would count six.
        EXPECT_EQ(count(row.eventName), 3);
        // rfind with start position 0 can match only at the beginning, which makes this a prefix
        // test.
        EXPECT_EQ(std::string(row.eventName).rfind("MG_C_", 0), 0u);
        EXPECT_EQ(std::string(row.identifier).size(), 7u);
    }
    // The page again in Arabic and in Japanese.
    for (const auto& [number, code] : {std::pair{1, "ar"}, std::pair{22, "ja"}}) {
        ASSERT_TRUE(d().tap(std::string(MoreGames) + "Top/backBtn"));
        d().stepSeconds(0.8);
        LanguageManager::Instance().SwitchLanguage(number, nullptr);
        // The code is captured by an initializer because a structured binding cannot be captured
        // by reference in C++17.
        ASSERT_TRUE(d().waitUntil([&, code = code] { return LanguageManager::Instance().CurrentCode() == code; }, 3.0, code));
        UIManager::Instance().OpenPage<PageMoreGame>();
        d().stepSeconds(0.8);
        // Shows only that the English text was replaced, not that the translation is the right
        // one.
        EXPECT_NE(d().text(std::string(MoreGames) + "Scroll View/Viewport/Content/WordSearch/Name"), "Word Search") << code;
        EXPECT_NE(d().text(std::string(MoreGames) + "Top/Title"), "More games") << code;
        // The directory is already there, because shoot() created it earlier in this test.
        d().screenshot(std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "promo" / (std::string("PageMoreGame_") + code + ".png"));
    }
}

}  // namespace
}  // namespace sudoku::shelltest
