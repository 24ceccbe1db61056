// The privacy pages and the data-deletion request: recorded only when the server confirms it,
// kept and sent again at the next start otherwise; the SDKs go to limited data use at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "net/HttpUtil.h"
#include "platform/AndroidPluginUtil.h"
#include "runtime/app/Settings.h"
#include "runtime/json/JsonValue.h"
#include "runtime/web/WebClient.h"
#include "shell/DataCleanRequest.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/LoopbackServer.h"
#include "runtime/ui/graphics/Graphic.h"
#include "ui/language/BehavApplyLanguage.h"
#include "ui/theme/ThemeColors.h"
#include "ui/pages/PagePrivavy.h"
#include "ui/pages/PagePrivavyDetails.h"

namespace sudoku::shelltest {
namespace {

constexpr const char* Details = "UIRoot/CanvasPage/PagePrivavyDetails";

// Plays the whole game against a loopback server that stands in for the feedback host. The server
// is declared before the run and so destroyed after it: the game has an address to talk to for as
// long as it lives.
struct DataRequest : ::testing::Test {
    testsupport::LoopbackServer server;
    std::unique_ptr<GameRun> run;

    // The status is what the server answers to a deletion request; previous names a saved data
    // folder from which the new run continues.
    void startGame(int status, const std::filesystem::path& previous = {}) {
        // The answer is set before the game starts, because a request left pending by an earlier
        // run goes out during start-up.
        server.on(DataCleanRequest::Path, testsupport::LoopbackReply::text(status, "{}", "application/json"));
        testsupport::Harness::Options options;
        options.settingsJson = R"({"hosts":{"feedback":")" + server.url("") + R"("}})";
        run = std::make_unique<GameRun>(previous, options);
        // Both consent questions are marked as answered before start(), so that start-up finds
        // them in the store.
        run->store->setInt(PrivacyConsent::Key_Privacy, 1);
        run->store->setInt(platform::MgrUMP::Key_Consent, 1);
        run->start();
        ASSERT_TRUE(run->d->waitUntil([] { return Main::Inited(); }, 10.0, "started"));
        run->d->stepSeconds(1.0);
        ASSERT_NE(runtime::WebClient::current(), nullptr);
        // Fixes the reachability, so the result does not depend on the machine's own network. A
        // test that wants no network must override this after startGame.
        runtime::WebClient::current()->forceReachability(runtime::Reachability::LocalNetwork);
    }
    // Goes through the real pages: the privacy page, its European row, the message field and the
    // send button. The pauses let each page finish opening before the next tap, and the tap on the
    // field gives it the focus that type() needs.
    void openDetailsAndSend(const std::string& message) {
        UIManager::Instance().OpenPage<PagePrivavy>();
        run->d->stepSeconds(0.8);
        ASSERT_TRUE(run->d->tap("UIRoot/CanvasPage/PagePrivavy/Center/Content/Policy/European"));
        run->d->stepSeconds(0.8);
        ASSERT_TRUE(run->d->tap(std::string(Details) + "/RequestInputField"));
        run->d->type(message);
        ASSERT_TRUE(run->d->tap(std::string(Details) + "/okBtn"));
    }
    // Network answers come in real time, not in frames: step and let the clock run.
    bool waitAnswer(const std::function<bool()>& done, const char* what) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The condition is checked before the first step, so an answer that has already been
        // handled returns at once.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "no " << what << " within 10 s";
                return false;
            }
            run->h.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Adds 1 for each request to the deletion path; analytics and other traffic is left out.
    std::size_t dataRequests() const {
        std::size_t n = 0;
        for (const auto& r : server.requests()) n += r.path == DataCleanRequest::Path;
        return n;
    }
};

TEST_F(DataRequest, ConfirmedRequestIsRecordedWithTheMessageAndLimitsEverySdk) {
    startGame(200);
    // The counter is static and may already stand above zero from an earlier test, so the wait
    // compares it with its value before sending.
    const int answeredBefore = DataCleanRequest::answered;
    openDetailsAndSend("Please delete my data");
    // Limited at once, before any answer.
    EXPECT_EQ(SdkBootstrap::state.adNetwork, (SdkDataOptions{{"LDU"}, 0, 0}));
    EXPECT_FALSE(SdkBootstrap::state.analyticsEnabled);
    EXPECT_EQ(SdkBootstrap::state.forgetRequests, 1);
    EXPECT_FALSE(SdkBootstrap::state.adConsent);
    EXPECT_FALSE(PrivacyConsent::Instance().AllowPersonalData());
    ASSERT_TRUE(waitAnswer([&] { return DataCleanRequest::answered > answeredBefore; }, "answer"));
    // The flag and the empty pending text belong together: a confirmed request is recorded and has
    // nothing left to send.
    EXPECT_EQ(run->store->getInt(PrivacyConsent::Key_DataClean), 1);
    EXPECT_TRUE(PrivacyConsent::Instance().PendingDeletion().empty());
    ASSERT_EQ(dataRequests(), 1u);
    const auto body = runtime::json::parseValue(server.requests().back().body);
    // The parse result must be checked before it is dereferenced below.
    ASSERT_TRUE(body);
    EXPECT_EQ((*body)["OtherQuestions"], "Please delete my data");
    EXPECT_TRUE(platform::MgrUMP::Instance().FormShowing());  // the consent form again
}

// The way a player gets there: the home screen's settings, the "About" row, the European row,
// a message and the send button; with pictures of both privacy pages in each theme.
TEST_F(DataRequest, SettingsAboutLeadsToTheDetailsPageAndTheRequest) {
    startGame(200);
    const std::string settings = "UIRoot/CanvasPage/PageSetting";
    ASSERT_TRUE(run->d->tap("UIRoot/CanvasPage/PageMain/PageHome/Top/setting"));
    run->d->stepSeconds(0.8);
    auto* content = run->d->find(settings + "/Scroll View/Viewport/Content");
    ASSERT_NE(content, nullptr);
    // The About row sits low in the list: scroll it into the window first.
    const float y = -content->find("About")->rectTransform().anchoredPosition().y;
    content->rectTransform().setAnchoredPosition({0, std::max(0.0f, y - 600.0f)});
    // Lets the new scroll position take effect before the tap looks for the row.
    run->d->step(2);
    ASSERT_TRUE(run->d->tap(settings + "/Scroll View/Viewport/Content/About"));
    run->d->stepSeconds(0.8);
    const std::string privacy = "UIRoot/CanvasPage/PagePrivavy";
    ASSERT_TRUE(run->d->isActive(privacy)) << "About opens the privacy page";
    EXPECT_EQ(platform::AndroidPluginUtil::calls.toasts.size(), 0u) << "no not-available toast";

    const auto dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "privacy";
    std::filesystem::create_directories(dir);
    const std::pair<ThemeId, const char*> themes[] = {{ThemeId::Day, "Day"}, {ThemeId::Night, "Night"}, {ThemeId::Eye, "Eye"}};
    for (const auto& [theme, name] : themes) {
        UIManager::Instance().ChangeThemeAll(theme);
        // The pages get two frames to repaint in the new theme before the picture is taken.
        run->d->step(2);
        run->d->screenshot(dir / (std::string("privacy_") + name + ".png"));
    }
    // Back to Day, so the details page is opened in that theme and not in the last one of the
    // loop.
    UIManager::Instance().ChangeThemeAll(ThemeId::Day);

    ASSERT_TRUE(run->d->tap(privacy + "/Center/Content/Policy/European"));
    run->d->stepSeconds(0.8);
    ASSERT_TRUE(run->d->isActive(Details));
    const std::string description = run->d->text(std::string(Details) + "/Description");
    EXPECT_EQ(description, "You have the additional rights to request your data processing, such as delete your personal "
                           "data or update your personal data. You can see more in our Privacy Policy.");
    for (const auto& [theme, name] : themes) {
        UIManager::Instance().ChangeThemeAll(theme);
        run->d->step(2);
        runtime::GameObject* page = run->d->find(Details);
        const ThemeColors& c = ThemeColors::Table();
        auto colourOf = [&](const char* path) { return page->find(path)->getComponent<runtime::Graphic>()->color(); };
        runtime::Color placeholder = ThemeColors::Get(c.Placeholder, theme);
        // The placeholder text is drawn at 70% of the theme colour's opacity: an alpha of 1
        // becomes 0.7. The icon below uses its colour unchanged.
        placeholder.a *= 0.7f;
        EXPECT_EQ(colourOf("RequestInputField/Placeholder"), placeholder) << name;
        EXPECT_EQ(colourOf("EmailInputField/Placeholder"), placeholder) << name;
        EXPECT_EQ(colourOf("EmailInputField/Image"), ThemeColors::Get(c.mail_icon, theme)) << name;
        run->d->screenshot(dir / (std::string("details_") + name + ".png"));
    }
    UIManager::Instance().ChangeThemeAll(ThemeId::Day);

    const int answeredBefore = DataCleanRequest::answered;
    ASSERT_TRUE(run->d->tap(std::string(Details) + "/RequestInputField"));
    run->d->type("Remove everything");
    ASSERT_TRUE(run->d->tap(std::string(Details) + "/okBtn"));
    ASSERT_TRUE(waitAnswer([&] { return DataCleanRequest::answered > answeredBefore; }, "answer"));
    ASSERT_EQ(dataRequests(), 1u);
    const auto body = runtime::json::parseValue(server.requests().back().body);
    ASSERT_TRUE(body);
    EXPECT_EQ((*body)["OtherQuestions"], "Remove everything");
    EXPECT_EQ(run->store->getInt(PrivacyConsent::Key_DataClean), 1);
    EXPECT_FALSE(PrivacyConsent::Instance().AllowPersonalData());
}

// A refused or failed request stays pending, is not recorded, and goes again at the next start.
TEST(DataRequestText, SentencesAreSpacedWhereTheScriptSpacesThem) {
    // A space is put between Latin sentences unless the first already ends with one. Chinese and
    // Thai are joined without a space, and an empty first sentence must not leave a leading one.
    const struct {
        const char *first, *second, *joined;
    } cases[] = {
        {"First.", "Second.", "First. Second."},
        {"Erste!", "Zweite.", "Erste! Zweite."},
        {"First. ", "Second.", "First. Second."},
        {"第一。", "第二。", "第一。第二。"},
        {"ข้อแรก", "ข้อสอง", "ข้อแรกข้อสอง"},
        {"", "Second.", "Second."},
    };
    for (const auto& c : cases) EXPECT_EQ(PagePrivavyDetails::JoinSentences(c.first, c.second), c.joined) << c.first;
}

TEST_F(DataRequest, UnconfirmedRequestIsKeptAndSentAgainAtTheNextStart) {
    // A server error and a missing page are treated alike: anything but a confirmation leaves the
    // request pending.
    for (int status : {500, 404}) {
        SCOPED_TRACE(status);
        // Made inside the loop, so the second status does not start from the files of the first.
        testsupport::TempDir saved;
        startGame(status);
        const int before = DataCleanRequest::answered;
        // An empty message is still a request, and the pending record must not be empty because of
        // it.
        openDetailsAndSend("");
        ASSERT_TRUE(waitAnswer([&] { return DataCleanRequest::answered > before; }, "answer"));
        EXPECT_EQ(run->store->getInt(PrivacyConsent::Key_DataClean), 0);
        EXPECT_FALSE(PrivacyConsent::Instance().PendingDeletion().empty());
        EXPECT_FALSE(PrivacyConsent::Instance().AllowPersonalData());  // the wish holds meanwhile
        // Values set during the run have to reach the disk before the files are copied, or the
        // next start would not find the pending request.
        run->store->save();
        for (const auto& e : std::filesystem::directory_iterator(run->h.persistentDir()))
            std::filesystem::copy(e.path(), saved.path() / e.path().filename());
        // The server outlives both runs and keeps its list of requests, so the resend is counted
        // on top of this number.
        const std::size_t sent = dataRequests();
        // The old game must be gone first: startGame builds the new GameRun before the assignment
        // would destroy the old one, and the two would share the same singletons.
        run.reset();

        startGame(200, saved.path());
        // Nothing is tapped in this run, so the request can only come from start-up. The wait
        // looks at the stored flag, as the answer may already have been handled inside startGame.
        ASSERT_TRUE(waitAnswer([&] { return run->store->getInt(PrivacyConsent::Key_DataClean) == 1; },
                               "confirmation at the next start"));
        EXPECT_EQ(dataRequests(), sent + 1);
        EXPECT_TRUE(PrivacyConsent::Instance().PendingDeletion().empty());
        // Ends this run before the next status starts another, for the same reason as above.
        run.reset();
    }
}

TEST_F(DataRequest, WithoutANetworkOnlyAToastAndNothingIsKept) {
    startGame(200);
    // Has to follow startGame, which sets the network to reachable.
    runtime::WebClient::current()->forceReachability(runtime::Reachability::None);
    openDetailsAndSend("x");
    run->d->stepSeconds(0.5);
    ASSERT_EQ(platform::AndroidPluginUtil::calls.toasts.size(), 1u);
    EXPECT_EQ(platform::AndroidPluginUtil::calls.toasts[0].first, "Network Error");
    EXPECT_NE(run->d->find("UIRoot/Toast"), nullptr);  // shown over the game
    EXPECT_EQ(dataRequests(), 0u);
    // With nothing pending, the next start has nothing to send: the player must ask again.
    EXPECT_TRUE(PrivacyConsent::Instance().PendingDeletion().empty());
    EXPECT_EQ(SdkBootstrap::state.social, (SdkDataOptions{{"LDU"}, 0, 0}));  // limited anyway
    // Together with the 0.5 s above, 3 s have passed since the send, and the toast must have
    // removed itself.
    run->d->stepSeconds(2.5);
    EXPECT_EQ(run->d->find("UIRoot/Toast"), nullptr);
}

}  // namespace
}  // namespace sudoku::shelltest
