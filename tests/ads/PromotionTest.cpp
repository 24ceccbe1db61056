// Cross-promotion against the loopback server: the configuration found through "/rec" is
// downloaded by version, checked against the one in use by MD5 and kept; creatives with bad
// addresses or names are left out; downloads started in one frame go out one frame apart; a
// placement shows and reports "C_IAPA", its install button opens the app's address and
// reports "S_IAPA".
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ads/BehavInAppPromotion.h"
#include "ads/ConfPromotion.h"
#include "ads/InAppPromotionMgr.h"
#include "ads/InAppPromotionTool.h"
#include "ads/MgrInterstitial.h"
#include "ads/PromotionAssetDownloadMgr.h"
#include "runtime/core/Engine.h"
#include "runtime/crypto/Digest.h"
#include "runtime/io/Files.h"
#include "shell/PromotionConfigPaths.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/BundleBytes.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"
#include "ui/pages/PageMain.h"

namespace sudoku::shelltest {
namespace {

using testsupport::LoopbackReply;

// The svg delimiter is needed because the picture's text contains the characters )" after each
// rotate(...), and these would end a raw string written with plain parentheses. Both bundles below
// carry this same picture.
constexpr const char* Art =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="320" height="320" viewBox="0 0 160 160"><rect width="160" height="160" rx="36" fill="#2E8B57"/><rect x="30" y="34" width="62" height="88" rx="8" fill="#ffffff" transform="rotate(-12 61 78)"/><rect x="66" y="38" width="62" height="88" rx="8" fill="#ffffff" stroke="#2E8B57" stroke-width="3" transform="rotate(10 97 82)"/><path d="M100 68 C92 58 80 66 88 78 L100 92 L112 78 C120 66 108 58 100 68 Z" fill="#D64545" transform="rotate(10 97 82)"/></svg>)svg";

// Builds one JSON object by pasting the arguments in as they are. The rect is inserted unquoted,
// so it must be a complete JSON object, while name, colour and label land between quotes without
// escaping and must hold no quote or backslash. No comma follows the object, so the caller puts
// one between neighbours. The label has raycastTarget false, which leaves the tap to the button's
// own Image.
std::string button(const char* name, const char* colour, const char* label, const char* rect) {
    return std::string(R"({"name":")") + name + R"(","rect":)" + rect + R"(,"components":[{"type":"Image","color":")" + colour +
           R"(","raycastTarget":true},{"type":"Button"}],"children":[{"name":"Text","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},"components":[{"type":"Text","text":")" +
           label + R"(","fontSize":48,"color":"#FFFFFFFF","alignment":"MiddleCenter","raycastTarget":false,"fontStyle":"Bold"}]}]})";
}

// A full-screen creative: a dimmed backdrop, a card with the app's picture, install and close.
testsupport::BundleEntries interstitialBundle() {
    // The names given here become parts of the scene path the interstitial test taps, ending in
    // ad/Card/btnInstall and ad/Card/btnClose, so renaming one means changing that path too. The
    // closing "]}" ends the children list and then the card itself.
    const std::string card = std::string(R"({"name":"Card","rect":{"sizeDelta":[860,1100]},"components":[{"type":"Image","color":"#FFFFFFFF"}],"children":[)") +
                             R"({"name":"Art","rect":{"anchoredPosition":[0,180],"sizeDelta":[480,480]},"components":[{"type":"Image","sprite":"bundle:art"}]},)" +
                             R"({"name":"Title","rect":{"anchoredPosition":[0,-140],"sizeDelta":[760,100]},"components":[{"type":"Text","text":"Solitaire","fontSize":64,"color":"#222222FF","alignment":"MiddleCenter","fontStyle":"Bold"}]},)" +
                             button("btnInstall", "#2B7EEEFF", "Play", R"({"anchoredPosition":[0,-380],"sizeDelta":[640,140]})") + "," +
                             button("btnClose", "#9AA5B8FF", "X", R"({"anchoredPosition":[350,470],"sizeDelta":[110,110]})") + "]}";
    const std::string ad = std::string(R"({"format":1,"name":"ad","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},"components":[{"type":"Image","color":"#000000B0","raycastTarget":true}],"children":[)") +
                           card + "]}";
    // The manifest ties the pieces together by name: the object "ad" is read from objects/ad.json,
    // and the sprite "bundle:art" used in that object is the picture listed as "art". Each path in
    // the manifest must match the name of an entry in this list.
    return {{"manifest.json", R"({"format":1,"name":"promo/solitaire_iad","objects":{"ad":"objects/ad.json"},"pictures":{"art":"pictures/art.svg"}})"},
            {"objects/ad.json", ad},
            {"pictures/art.svg", Art}};
}

testsupport::BundleEntries bannerBundle() {
    // Unlike the interstitial, the root has a fixed size of 1080 by 150 instead of stretching over
    // its parent, and there is no card and no close button. The install button therefore sits
    // directly below "ad" in the scene path.
    const std::string ad = std::string(R"({"format":1,"name":"ad","rect":{"sizeDelta":[1080,150]},"components":[{"type":"Image","color":"#2E8B57FF"}],"children":[)") +
                           R"({"name":"Art","rect":{"anchorMin":[0,0.5],"anchorMax":[0,0.5],"anchoredPosition":[90,0],"sizeDelta":[120,120]},"components":[{"type":"Image","sprite":"bundle:art"}]},)" +
                           R"({"name":"Title","rect":{"anchoredPosition":[-80,0],"sizeDelta":[500,100]},"components":[{"type":"Text","text":"Solitaire","fontSize":52,"color":"#FFFFFFFF","alignment":"MiddleLeft","fontStyle":"Bold"}]},)" +
                           button("btnInstall", "#F5A623FF", "Play", R"({"anchorMin":[1,0.5],"anchorMax":[1,0.5],"anchoredPosition":[-150,0],"sizeDelta":[240,100]})") + "]}";
    return {{"manifest.json", R"({"format":1,"name":"promo/solitaire_banner","objects":{"ad":"objects/ad.json"},"pictures":{"art":"pictures/art.svg"}})"},
            {"objects/ad.json", ad},
            {"pictures/art.svg", Art}};
}

struct Promotion : ::testing::Test {
    // Declared before run, so it is destroyed after it: the game can still reach the server while
    // it shuts down. It also outlives a run that a test resets, which is why its request log spans
    // several starts of the game.
    testsupport::LoopbackServer server;
    std::unique_ptr<GameRun> run;
    std::vector<std::pair<std::string, std::vector<EventParam>>> events;

    // A configuration of three apps; the solitaire app has a banner and an interstitial, and
    // two creatives that must be left out (a name leaving its folder, an ftp address).
    std::string configText(int cVersion) const {
        // The rates 5, 1 and 3 are out of order on purpose of the sorting check. The banner's
        // address contains "-" while serve() registers it without one, so the banner can be
        // fetched only if the game takes the dash out. The second interstitial address ends in
        // "..", which would make the file name point at the parent folder.
        const std::string base = server.url("/promo/");
        return R"({"version":2,"cVersion":)" + std::to_string(cVersion) + R"(,"refer":"","apps":[)" +
               R"({"packageName":"com.maker.mahjong","rate":5,"url":"https://example.org/mahjong","Asset":[]},)" +
               R"({"packageName":"com.maker.solitaire","rate":1,"url":"https://example.org/solitaire","Asset":[)" +
               R"({"type":1,"url":")" + base + R"(solitaire-banner.hd","placement":1},)" +
               R"({"type":2,"url":")" + base + R"(solitaire_iad.hd","placement":2},)" +
               R"({"type":2,"url":")" + base + R"(..","placement":2},)" +
               R"({"type":2,"url":"ftp://127.0.0.1/x.hd","placement":2}]},)" +
               R"({"packageName":"com.maker.nonogram","rate":3,"url":"https://example.org/nonogram","Asset":[]}]})";
    }
    // The version in use is compared with the number just before the last underscore. For link(7)
    // the parts after the address are promo, 3, 7 and ConfPromotionApps.json, so the version is 7
    // and the third-to-last part is 3.
    std::string link(int version) const { return server.url("/conf/promo_3_" + std::to_string(version) + "_ConfPromotionApps.json"); }

    // linkVersion goes into the address that "/rec" hands out and cVersion into the
    // configuration's own text, so the two can be made to differ. Tests call this before
    // startGame(), so that the answers are in place when the game asks.
    void serve(int linkVersion, int cVersion) {
        server.on(PromotionAssetDownloadMgr::RecPath, LoopbackReply::text(200, link(linkVersion)));
        server.on("/conf/promo_3_" + std::to_string(linkVersion) + "_ConfPromotionApps.json",
                  LoopbackReply::text(200, configText(cVersion), "application/json"));
        server.on("/promo/solitairebanner.hd", LoopbackReply::text(200, testsupport::bundleText(bannerBundle())));
        server.on("/promo/solitaire_iad.hd", LoopbackReply::text(200, testsupport::bundleText(interstitialBundle())));
    }
    // Order matters here: the kept configuration, the consents and the host setting must be in
    // place before run->start(), and the waits come last so that a test begins on a usable main
    // page. ASSERT_TRUE returns from the function it stands in, so this has to stay void, and a
    // failure here ends the helper and not the calling test.
    void startGame(const std::filesystem::path& previous = {}) {
        testsupport::Harness::Options options;
        options.settingsJson = R"({"hosts":{"rec":")" + server.url("") + R"("}})";
        run = std::make_unique<GameRun>(previous, options);
        if (!previous.empty()) {
            std::error_code ec;
            // Passing an error_code keeps a missing PromotionConfig folder from throwing. The game
            // then starts without a kept copy, and a test that relies on one sees it in its own
            // checks.
            std::filesystem::copy(previous / "PromotionConfig", run->h.persistentDir() / "PromotionConfig",
                                  std::filesystem::copy_options::recursive, ec);
        }
        // Both consent answers are stored before the start, so the game finds them already given
        // on its way to the main page.
        run->store->setInt(PrivacyConsent::Key_Privacy, 1);
        run->store->setInt(platform::MgrUMP::Key_Consent, 1);
        events.clear();
        run->start();
        // The listener is added after start(), so events sent inside that call are not recorded.
        // It writes into this fixture's events, which were cleared above so that a second start in
        // one test does not see the first one's reports.
        EventListenerHub::Instance().Listener += [this](const std::string& name, const std::vector<EventParam>& params) {
            events.emplace_back(name, params);
        };
        ASSERT_TRUE(run->d->waitUntil(
            [] {
                auto* main = UIManager::Instance().FindPanel<PageMain>();
                return Main::Inited() && main && UIManager::Instance().GetTopPage() == main && !MgrInput::block();
            },
            10.0, "main page"));
        // A second wait, because the main page can already be on top while the loading page's
        // object is still in the scene.
        ASSERT_TRUE(run->d->waitUntil([this] { return run->d->find("UIRoot/CanvasPage/PageLoading") == nullptr; }, 10.0,
                                      "the loading page gone"));
    }
    // Must be called while run is alive, since it uses the run's store and folder. The store is
    // saved first so that the copy holds its current values. The target folder may already exist,
    // and files in it are overwritten.
    void keepFolder(const std::filesystem::path& to) {
        run->store->save();
        std::filesystem::copy(run->h.persistentDir(), to,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    // Answers come in real time.
    bool waitFor(const std::function<bool()>& done, double seconds = 30) {
        // The condition is tested before the first step, so no frame passes if it already holds.
        // Otherwise each round steps the game once and sleeps two milliseconds, which gives the
        // server real time to answer. A timeout is returned as false, and the caller has to assert
        // on it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            run->h.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    std::size_t requests(const std::string& prefix) const {
        std::size_t n = 0;
        // rfind with position 0 can match at the very start only, so this tests for a prefix:
        // "/conf/" counts "/conf/promo_3_7_ConfPromotionApps.json". The count runs from the
        // server's start across game restarts, so most checks compare it with an earlier count.
        for (const auto& r : server.requests()) n += r.path.rfind(prefix, 0) == 0;
        return n;
    }
    // Searches from the newest event back and gives null if the name was not reported. The pointer
    // leads into events, so it must be used before another event is recorded or startGame() clears
    // the list, either of which can leave it dangling.
    const std::vector<EventParam>* last(const std::string& name) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->first == name) return &it->second;
        return nullptr;
    }
    static std::string param(const std::vector<EventParam>& ps, const std::string& name) {
        for (const auto& p : ps)
            if (p.Name == name) {
                if (const auto* s = std::get_if<std::string>(&p.Value)) return *s;
                if (const auto* i = std::get_if<std::int64_t>(&p.Value)) return std::to_string(*i);
            }
        return "<none>";
    }
    // Writes one picture for each theme, such as PromotionBanner_Day.png and
    // PromotionBanner_Night.png, after two frames in which the change can take effect. It ends by
    // going back to Day, so the rest of the test runs under the same theme whether or not pictures
    // were taken.
    void shootThemes(const std::string& name) {
        const auto dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "promo";
        std::filesystem::create_directories(dir);
        const std::pair<ThemeId, const char*> themes[] = {{ThemeId::Day, "Day"}, {ThemeId::Night, "Night"}};
        for (const auto& [theme, label] : themes) {
            UIManager::Instance().ChangeThemeAll(theme);
            run->d->step(2);
            run->d->screenshot(dir / (name + "_" + label + ".png"));
        }
        UIManager::Instance().ChangeThemeAll(ThemeId::Day);
    }
};

TEST_F(Promotion, ANewerConfigurationIsDownloadedMergedAndKeptAndAnOlderOneIsNot) {
    serve(7, 7);
    startGame();
    ASSERT_TRUE(waitFor([] { return ConfPromotion::cVersion == 7; })) << "the server's configuration is in use";
    const std::string cached = PromotionConfigPaths::CONFIG_LINK_PERSIST();
    // The file is waited for separately, because the new version being in use does not by itself
    // show that the copy has been written. The copy must equal the served text exactly, as the MD5
    // below is taken over that same text.
    ASSERT_TRUE(waitFor([&] { return runtime::files::exists(cached); }));
    EXPECT_EQ(runtime::files::readText(cached).valueOr(""), configText(7));
    EXPECT_EQ(PromotionAssetDownloadMgr::Instance()->md5, runtime::crypto::md5Hex(std::string_view(configText(7))));
    // By rate, lowest first; the creatives with a name leaving the folder or an ftp address
    // are left out, and "-" is taken out of the addresses.
    ASSERT_EQ(ConfPromotion::apps.size(), 3u);
    // The text lists mahjong with rate 5, solitaire with 1 and nonogram with 3, so sorting gives
    // 1, 3, 5. Other tests rely on this order: apps[0] is the app with creatives and apps[2] is
    // one without.
    EXPECT_EQ(ConfPromotion::apps[0].packageName, "com.maker.solitaire");
    EXPECT_EQ(ConfPromotion::apps[1].packageName, "com.maker.nonogram");
    EXPECT_EQ(ConfPromotion::apps[2].packageName, "com.maker.mahjong");
    const auto& assets = ConfPromotion::apps[0].assets;
    // Three creatives of type 2 were listed for this app, and two of them are the bad ones, which
    // leaves one.
    ASSERT_EQ(assets.at(PromotionAssetType::Interstitial).size(), 1u);
    ASSERT_EQ(assets.at(PromotionAssetType::Banner).size(), 1u);
    const PromotionAsset& banner = assets.at(PromotionAssetType::Banner)[0];
    EXPECT_EQ(banner.serverUrl, server.url("/promo/solitairebanner.hd"));
    EXPECT_EQ(banner.name, "solitairebanner.hd");
    EXPECT_EQ(banner.loadedUrl,
              (runtime::DataPaths::current().persistentFolder() / "PromotionAssets" / "solitairebanner.hd").string());
    EXPECT_NE(InAppPromotionMgr::CurPromotionApp(), nullptr);
    EXPECT_EQ(requests("/conf/"), 1u);

    // The next start reads the kept copy and downloads nothing: the server's version is not newer.
    testsupport::TempDir kept;
    keepFolder(kept.path());
    // The first run has to be gone before a second is built, and the folder must have been copied
    // by then. The server stays up, so its counts carry over.
    run.reset();
    const std::size_t before = requests("/conf/");
    startGame(kept.path());
    // The first start made at least one request to this path, so a count of two is awaited to see
    // the second start ask as well. The 30 frames after it give a wrongly started download the
    // chance to show up before the counts are compared.
    ASSERT_TRUE(waitFor([&] { return requests(PromotionAssetDownloadMgr::RecPath) >= 2; }));
    for (int i = 0; i < 30; ++i) run->h.step();
    EXPECT_EQ(ConfPromotion::cVersion, 7);
    EXPECT_EQ(ConfPromotion::apps.size(), 3u);
    EXPECT_EQ(requests("/conf/"), before);
}

TEST_F(Promotion, LinksAreCheckedByVersionAndTextsByMd5AndDownloadsSpreadOverFrames) {
    serve(7, 7);
    startGame();
    ASSERT_TRUE(waitFor([] { return ConfPromotion::cVersion == 7; }));
    PromotionAssetDownloadMgr& mgr = *PromotionAssetDownloadMgr::Instance();
    const std::size_t before = requests("/conf/");
    // cVersion is the version set as being in use before the link is offered, and downloads says
    // whether a request for the configuration must reach the server.
    struct Case {
        std::string link;
        int cVersion;
        bool downloads;
    };
    const Case cases[] = {
        {link(7), 7, false},                                 // not newer
        {link(7), 6, true},                                  // newer
        {"https://127.0.0.1/onlytwo_parts", 0, false},       // too few parts: logged, done
        {"no address at all", 0, false},
        {"file:///etc/passwd_3_9_x.json?http", 0, false},    // not a web address
        {server.url("/conf/promo_x_9_f.json"), 0, false},    // the third-to-last part is no number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        ConfPromotion::cVersion = c.cVersion;
        const std::size_t sent = requests("/conf/");
        bool done = false;
        // The callback must run in each case, including those where the link is refused and
        // nothing is sent, since the game would otherwise wait for an answer that does not come.
        // It writes to a local by reference, so the wait below has to finish before the loop moves
        // on.
        mgr.UpdateConfig(c.link, [&] { done = true; });
        ASSERT_TRUE(waitFor([&] { return done; }));
        EXPECT_EQ(requests("/conf/") - sent, c.downloads ? 1u : 0u);
    }
    // The text in use again: neither read nor kept (the kept copy is gone and stays gone).
    (void)runtime::files::remove(PromotionConfigPaths::CONFIG_LINK_PERSIST());
    // Version 6 makes link(7) count as newer, so the text is really downloaded and the decision
    // falls to the MD5. The list is emptied first because a second parse of the same text would
    // otherwise leave no visible trace.
    ConfPromotion::cVersion = 6;
    ConfPromotion::apps.clear();
    bool done = false;
    mgr.UpdateConfig(link(7), [&] { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
    EXPECT_TRUE(ConfPromotion::apps.empty()) << "the same MD5 is not parsed";
    EXPECT_FALSE(runtime::files::exists(PromotionConfigPaths::CONFIG_LINK_PERSIST()));
    EXPECT_GT(requests("/conf/"), before);

    // Three downloads started in one frame go out in three frames.
    const int started = mgr.confRequests;
    for (int i = 0; i < 3; ++i) mgr.RequestConfByLink(link(7), nullptr, nullptr);
    // The first request goes out within the call itself and the other two wait, one for each
    // following frame: started + 1 now, then + 2 and + 3 after one step each. The null callbacks
    // show that a caller may leave them out.
    EXPECT_EQ(mgr.confRequests, started + 1);
    run->h.step();
    EXPECT_EQ(mgr.confRequests, started + 2);
    run->h.step();
    EXPECT_EQ(mgr.confRequests, started + 3);
}

TEST_F(Promotion, TheInterstitialShowsBehindTheCutSceneAndItsButtonsOpenAndClose) {
    serve(7, 7);
    startGame();
    ASSERT_TRUE(waitFor([] { return ConfPromotion::cVersion == 7; }));
    // Solitaire is the only app with creatives: make it the current one.
    InAppPromotionMgr::Instance()->SetCurPromotionApp(&ConfPromotion::apps[0]);
    InAppPromotionTool& tool = *InAppPromotionTool::Instance();
    int closed = 0;
    // With no creative loaded the call returns false but sets off the loading that the next wait
    // sees finish. Its callback must not run: closed is expected to be 1, not 2, after the close
    // button further down.
    EXPECT_FALSE(tool.ShowInterstitial("IGW", nullptr, [&] { ++closed; })) << "nothing loaded yet";
    ASSERT_TRUE(waitFor([&] { return tool.interstitial.get() != nullptr; }));
    EXPECT_TRUE(runtime::files::exists(ConfPromotion::apps[0].assets.at(PromotionAssetType::Interstitial)[0].loadedUrl))
        << "the creative is kept on the device";
    ASSERT_TRUE(tool.ShowInterstitial("IGW", nullptr, [&] { ++closed; }));
    // A true result means the show has been accepted, not that the creative is visible yet, so
    // showing is awaited separately before the events and the time scale are checked.
    ASSERT_TRUE(waitFor([&] { return tool.interstitial.get()->showing; }, 20));
    EXPECT_TRUE(tool.InterstitialShowing());
    const auto* shown = last("C_IAPA");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(param(*shown, "placement"), "2");
    EXPECT_EQ(param(*shown, "name"), "solitaire_iad.hd");
    EXPECT_EQ(last("S_IAPA"), nullptr) << "showing is not the install tap";
    EXPECT_DOUBLE_EQ(runtime::Engine::current()->time().timeScale(), 0.0) << "the game stands still behind it";
    shootThemes("PromotionInterstitial");

    const std::string ad = "UIRoot/CanvasAppPromotion/PromotionRoot/InterstitialParent/ad/Card/";
    EXPECT_FALSE(MgrInput::block()) << "taps reach the creative";
    ASSERT_TRUE(run->d->tap(ad + "btnInstall"));
    ASSERT_FALSE(platform::AndroidPluginUtil::calls.urls.empty());
    EXPECT_EQ(platform::AndroidPluginUtil::calls.urls.back(), "https://example.org/solitaire");
    const auto* install = last("S_IAPA");
    ASSERT_NE(install, nullptr);
    EXPECT_EQ(param(*install, "placement"), "2");
    ASSERT_TRUE(run->d->tap(ad + "btnClose"));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(tool.InterstitialShowing());
    EXPECT_DOUBLE_EQ(runtime::Engine::current()->time().timeScale(), 1.0);

    // Shown again (the creative is kept), then closed with the back key: the spacing between
    // interstitials counts from this close.
    ADInterstitialMgr::lastCloseDateTime.reset();
    ASSERT_TRUE(tool.ShowInterstitial("IGW", nullptr, [&] { ++closed; }));
    ASSERT_TRUE(waitFor([&] { return tool.interstitial.get()->showing; }, 20));
    run->d->pressBack();
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(tool.InterstitialShowing());
    ASSERT_TRUE(ADInterstitialMgr::lastCloseDateTime.has_value());
    EXPECT_EQ(*ADInterstitialMgr::lastCloseDateTime, runtime::Clock::now());
}

// Sprite tiles for more apps than there are: each app at most once.
TEST_F(Promotion, SpriteTilesComeFromDistinctApps) {
    // Does not use serve(), because none of its apps has a tile. Here each of the three apps has
    // one creative of type 3, and all share the rate 2. The banner bundle serves as the tile's
    // content, since the test looks at which app a tile belongs to and not at its picture.
    const std::string base = server.url("/promo/");
    std::string apps;
    for (const char* name : {"mahjong", "solitaire", "nonogram"}) {
        if (!apps.empty()) apps += ",";
        apps += std::string(R"({"packageName":"com.maker.)") + name + R"(","rate":2,"url":"https://example.org/)" + name +
                R"(","Asset":[{"type":3,"url":")" + base + name + R"(_tile.hd","placement":3}]})";
        server.on(std::string("/promo/") + name + "_tile.hd", LoopbackReply::text(200, testsupport::bundleText(bannerBundle())));
    }
    const std::string conf = R"({"version":2,"cVersion":8,"refer":"","apps":[)" + apps + "]}";
    server.on(PromotionAssetDownloadMgr::RecPath, LoopbackReply::text(200, link(8)));
    server.on("/conf/promo_3_8_ConfPromotionApps.json", LoopbackReply::text(200, conf, "application/json"));
    startGame();
    ASSERT_TRUE(waitFor([] { return ConfPromotion::cVersion == 8; }));
    std::vector<BehavInAppPromotion*> tiles;
    bool answered = false;
    // Five tiles are asked for and three apps exist, so three must come back. The callback fills
    // locals by reference, which is why the test waits for the answer before it goes on.
    InAppPromotionTool::Instance()->GetRandomSprites(5, [&](std::vector<BehavInAppPromotion*> got) {
        tiles = std::move(got);
        answered = true;
    });
    ASSERT_TRUE(waitFor([&] { return answered; }));
    std::set<std::string> packages;
    for (BehavInAppPromotion* t : tiles) {
        ASSERT_NE(t, nullptr);
        packages.insert(t->info.packageName);
        EXPECT_EQ(t->asset.placement, static_cast<int>(PromotionAssetType::Sprite));
    }
    // The two counts work together: three tiles from three different packages means that no app
    // was used twice to make up the number asked for.
    EXPECT_EQ(tiles.size(), 3u);
    EXPECT_EQ(packages.size(), 3u);
    // The tiles are handed to the caller, who gives them back through this call when done with
    // them.
    InAppPromotionTool::Instance()->DestroySprites(tiles);
}

TEST_F(Promotion, TheBannerShowsInTheBannersPlaceAndAnAppWithoutOneShowsNothing) {
    serve(7, 7);
    startGame();
    ASSERT_TRUE(waitFor([] { return ConfPromotion::cVersion == 7; }));
    InAppPromotionMgr::Instance()->SetCurPromotionApp(&ConfPromotion::apps[0]);
    InAppPromotionTool& tool = *InAppPromotionTool::Instance();
    tool.ShowBanner();
    // The pointer stays null until the creative has arrived, so it is tested before showing is
    // read. Unlike the interstitial, the banner is asked for once and appears by itself when it is
    // ready.
    ASSERT_TRUE(waitFor([&] { return tool.banner.get() && tool.banner.get()->showing; }));
    const auto* shown = last("C_IAPA");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(param(*shown, "placement"), "1");
    EXPECT_EQ(param(*shown, "name"), "solitairebanner.hd");
    shootThemes("PromotionBanner");
    ASSERT_TRUE(run->d->tap("UIRoot/CanvasAppPromotion/PromotionRoot/BannerParent/ad/btnInstall"));
    EXPECT_EQ(platform::AndroidPluginUtil::calls.urls.back(), "https://example.org/solitaire");
    tool.HideBanner();
    // Hiding keeps the banner object, so it can still be read here. It is dropped further down,
    // one frame after the current app has changed.
    EXPECT_FALSE(tool.banner.get()->showing);

    // Another app becomes current while the banner is down: it is dropped; that app has no
    // banner, so nothing shows.
    InAppPromotionMgr::Instance()->SetCurPromotionApp(&ConfPromotion::apps[2]);
    run->h.step();
    EXPECT_EQ(tool.banner.get(), nullptr);
    tool.ShowBanner();
    for (int i = 0; i < 20; ++i) run->h.step();
    EXPECT_EQ(tool.banner.get(), nullptr);
}

// Each return to the game moves on to the next app not yet shown; the last one stays.
TEST_F(Promotion, ResumesRotateThroughTheAppsNotYetShown) {
    serve(7, 7);
    startGame();
    ASSERT_TRUE(waitFor([] { return ConfPromotion::cVersion == 7; }));
    InAppPromotionMgr& mgr = *InAppPromotionMgr::Instance();
    mgr.ChoosePromotionApp();
    // The set holds each package name once, so after the first choice and two resumes its size is
    // 3 only if no app came twice. A fourth pick finds no app left to show and has to keep the
    // last one.
    std::set<std::string> seen{mgr.curPromotionApp->packageName};
    mgr.OnResume();
    seen.insert(mgr.curPromotionApp->packageName);
    mgr.OnResume();
    seen.insert(mgr.curPromotionApp->packageName);
    EXPECT_EQ(seen.size(), 3u) << "each resume showed another app";
    const std::string lastOne = mgr.curPromotionApp->packageName;
    mgr.OnResume();
    ASSERT_TRUE(mgr.curPromotionApp);
    EXPECT_EQ(mgr.curPromotionApp->packageName, lastOne);
}


// The banner of the current app is on its way when the app changes (a resume picks the next
// one) or when the promotion layer itself goes: when it comes it must not show, neither
// advertising an app that is no longer current nor left on the screen with nobody to take it
// down.
struct LatePromotion : Promotion {
    // Shared between the test, which opens it, and the server's answer, which waits on it, so it
    // lives as long as either needs it.
    std::shared_ptr<testsupport::LoopbackGate> gate = std::make_shared<testsupport::LoopbackGate>();

    // The banner's path is registered again after serve(), so that the answer with the gate
    // replaces the plain one. The helper returns once the request has reached the server, which
    // makes sure the banner is truly on its way when a test changes the app or removes the tool.
    void askWhileHeld() {
        serve(7, 7);
        auto held = LoopbackReply::text(200, testsupport::bundleText(bannerBundle()));
        held.gate = gate;
        server.on("/promo/solitairebanner.hd", held);
        startGame();
        ASSERT_TRUE(waitFor([] { return ConfPromotion::cVersion == 7; }));
        InAppPromotionMgr::Instance()->SetCurPromotionApp(&ConfPromotion::apps[0]);
        InAppPromotionTool::Instance()->ShowBanner();
        ASSERT_TRUE(waitFor([&] { return requests("/promo/solitairebanner.hd") > 0; }));
        for (int i = 0; i < 3; ++i) run->h.step();
        ASSERT_EQ(InAppPromotionTool::Instance()->banner.get(), nullptr) << "held at the server";
    }
    // Waits until the download manager reports that the banner is no longer loading, then steps
    // three more frames so that a banner shown or left behind by mistake would be in the scene by
    // the time the test looks.
    void deliver() {
        gate->open();
        ASSERT_NE(PromotionAssetDownloadMgr::Instance(), nullptr);
        ASSERT_TRUE(waitFor([] { return !PromotionAssetDownloadMgr::Instance()->bannerLoading; }));
        for (int i = 0; i < 3; ++i) run->h.step();
    }
    // Creatives anywhere in the scene, shown or not.
    std::size_t creatives() {
        std::size_t n = 0;
        runtime::Scene& scene = run->h.scene();
        // Goes through each root and its children, with true to include inactive objects, so a
        // creative that was hidden instead of destroyed is counted too.
        for (std::size_t i = 0; i < scene.rootCount(); ++i)
            if (runtime::GameObject* root = scene.root(i)) n += root->getComponentsInChildren<BehavInAppPromotion>(true).size();
        return n;
    }
};

TEST_F(LatePromotion, ABannerThatArrivesAfterItsAppChangedIsNotShown) {
    askWhileHeld();
    InAppPromotionMgr::Instance()->SetCurPromotionApp(&ConfPromotion::apps[2]);
    run->h.step();
    deliver();
    InAppPromotionTool& tool = *InAppPromotionTool::Instance();
    EXPECT_EQ(tool.banner.get(), nullptr) << "the solitaire banner shown for " << InAppPromotionMgr::CurPromotionApp()->packageName;
    EXPECT_EQ(creatives(), 0u);
    // BannerShowing() answers whether the place is asked for, so it is true here although no
    // banner exists. Whether one is visible has to be read from the banner itself.
    EXPECT_TRUE(tool.BannerShowing()) << "the place stays asked for";
}

TEST_F(LatePromotion, ABannerThatArrivesAfterItsToolIsGoneIsDestroyed) {
    askWhileHeld();
    InAppPromotionTool::Instance()->destroy();
    // The step lets the destruction take effect before Instance() is checked. The download manager
    // has to live on without the tool, because deliver() still needs it to finish the load.
    run->h.step();
    ASSERT_EQ(InAppPromotionTool::Instance(), nullptr);
    deliver();
    EXPECT_EQ(creatives(), 0u) << "a banner nobody holds";
    EXPECT_EQ(UIManager::Instance().GetTopPage(), UIManager::Instance().FindPanel<PageMain>());
}

}  // namespace
}  // namespace sudoku::shelltest
