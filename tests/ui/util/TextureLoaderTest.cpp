// The texture loader against a real HTTP server on the loopback and real files: shared
// downloads, the limit of 15 with its newest-first queue, failures of every kind.
#include "ui/util/TextureLoader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "runtime/web/WebClient.h"
#include "ui/framework/SingletonBase.h"
#include "tests/support/Harness.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

namespace sudoku {
namespace {

// Writes a w x h PNG and gives back its bytes.
std::string writePng(const std::filesystem::path& file, int w, int h) {
    // One opaque colour is enough: the tests compare the width and height of a loaded texture, not
    // its pixels.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 40, 40, 255));
    // EXPECT rather than ASSERT, because a gtest ASSERT returns without a value and cannot stand
    // in a function that returns a string.
    EXPECT_EQ(IMG_SavePNG(surface, file.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives each test a harness, a loopback server, a temporary folder and one small PNG that is both
// on disk and served at /pic.png. Tests start loads with tagged callbacks, wait until enough of
// them have run, then compare what was heard with the exact list expected.
struct LoaderFixture : ::testing::Test {
    testsupport::Harness h;
    testsupport::LoopbackServer server;
    testsupport::TempDir dir;
    std::string png;
    // What the callbacks heard, in order: "ok:<tag>:<w>x<h>" or "failed:<tag>".
    std::vector<std::string> heard;

    LoaderFixture() {
        // The requests have to reach the loopback server, so the web client must not be offline.
        h.host().web().setOffline(false);
        // Width and height differ, so a mix-up of the two would show as 4x6 in the heard entries.
        png = writePng(dir / "pic.png", 6, 4);
        server.on("/pic.png", testsupport::LoopbackReply::text(200, png, "image/png"));
    }
    // The destructor body runs before any member is destroyed, so the loader ends while the
    // harness and the list its callbacks write to still exist. It also keeps one test's loader
    // from being carried into the next.
    ~LoaderFixture() override { SingletonBase::DestroyAll(); }

    // Asks for the instance on each use instead of keeping a reference, because a test may destroy
    // the singletons midway and go on with a new loader.
    TextureLoader& loader() { return TextureLoader::Instance(); }
    TextureLoader::LoadedCallback ok(std::string tag) {
        // The tag is captured by value because the callback runs long after ok() has returned. If
        // the texture is null, the ASSERT leaves only this callback: nothing is added to the list,
        // and the waiting test fails in waitHeard.
        return [this, tag](std::shared_ptr<runtime::Texture> t) {
            ASSERT_TRUE(t);
            heard.push_back("ok:" + tag + ":" + std::to_string(t->width()) + "x" + std::to_string(t->height()));
        };
    }
    TextureLoader::FailedCallback failed(std::string tag) {
        return [this, tag] { heard.push_back("failed:" + tag); };
    }
    void load(const std::string& path, const std::string& tag) { loader().LoadTexture(server.url(path), ok(tag), failed(tag)); }
    // What was heard, sorted: loads of different addresses may end in any order.
    std::vector<std::string> heardSorted() const {
        std::vector<std::string> out = heard;
        std::sort(out.begin(), out.end());
        return out;
    }
    // An entry that was not heard gives heard.size(), a position after all real ones.
    std::ptrdiff_t heardAt(const std::string& entry) const {
        return std::find(heard.begin(), heard.end(), entry) - heard.begin();
    }
    // The count covers everything heard since the list was last cleared, successes and failures
    // alike. Having more than n entries also passes, so tests compare the whole list afterwards to
    // catch callbacks that ran twice.
    bool waitHeard(std::size_t n) {
        return h.runUntil([&] { return heard.size() >= n; }, 20000, "texture callbacks");
    }
};

TEST_F(LoaderFixture, OverlappingRequestsShareOneDownloadAndHearInOrder) {
    load("/pic.png", "a");
    load("/pic.png", "b");
    load("/pic.png", "c");
    // The count is of downloads, not of callers: three requests for one address take one slot.
    EXPECT_EQ(loader().curLoadingCount(), 1);
    EXPECT_TRUE(loader().pending(server.url("/pic.png")));
    ASSERT_TRUE(waitHeard(3));
    EXPECT_EQ(heard, (std::vector<std::string>{"ok:a:6x4", "ok:b:6x4", "ok:c:6x4"}));
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(loader().curLoadingCount(), 0);
    EXPECT_FALSE(loader().pending(server.url("/pic.png")));
    // Done: a new request downloads again.
    load("/pic.png", "d");
    // The list still holds the first three entries, so the fourth is the answer to the new
    // request.
    ASSERT_TRUE(waitHeard(4));
    EXPECT_EQ(server.requestCount(), 2u);
}

// Requests 0 to 14 take the 15 slots, so 15 and 16 have to wait. The waiting list shows the newest
// first, which is also the order in which they start: 16, then 15.
TEST_F(LoaderFixture, TheSixteenthWaitsAndTheNewestWaitingStartsFirstOnePerTick) {
    for (int i = 0; i < 17; ++i) {
        server.on("/p" + std::to_string(i), testsupport::LoopbackReply::text(200, png, "image/png"));
        load("/p" + std::to_string(i), std::to_string(i));
    }
    EXPECT_EQ(loader().curLoadingCount(), 15);
    EXPECT_EQ(loader().waiting(), (std::vector<std::string>{server.url("/p16"), server.url("/p15")}));
    loader().FixedTick(0.1);  // all 15 slots busy: nothing starts
    EXPECT_EQ(loader().waiting().size(), 2u);
    ASSERT_TRUE(waitHeard(15));
    // Finished downloads free their slots but start nothing by themselves: 15 slots are free here,
    // yet the server has seen only 15 requests. The waiting ones move on when FixedTick is called.
    EXPECT_EQ(loader().curLoadingCount(), 0);
    EXPECT_EQ(server.requestCount(), 15u);

    // With every slot free and two loads waiting, a single tick still starts just one of them.
    loader().FixedTick(0.1);  // one start per tick
    EXPECT_EQ(loader().curLoadingCount(), 1);
    EXPECT_EQ(loader().waiting(), (std::vector<std::string>{server.url("/p15")}));
    ASSERT_TRUE(waitHeard(16));
    EXPECT_EQ(heard.back(), "ok:16:6x4");
    loader().FixedTick(0.1);
    ASSERT_TRUE(waitHeard(17));
    EXPECT_EQ(heard.back(), "ok:15:6x4");
    EXPECT_TRUE(loader().waiting().empty());
}

TEST_F(LoaderFixture, FailuresReachEveryCallerAndLeaveNothingBehind) {
    testsupport::RefusingPort refusing;
    // The cases fail at different stages: an error status, a good status with bytes that are no
    // PNG whatever the content type says, a PNG cut off halfway, and a port that refuses the
    // connection.
    server.on("/missing.png", testsupport::LoopbackReply::text(404, "no"));
    server.on("/broken.png", testsupport::LoopbackReply::text(200, "<html>not a picture</html>", "image/png"));
    server.on("/cut.png", testsupport::LoopbackReply::text(200, png.substr(0, png.size() / 2), "image/png"));
    struct Case {
        std::string url;
        const char* logged;
    };
    const Case cases[] = {
        {server.url("/missing.png"), "HTTP 404"},
        {server.url("/broken.png"), "broken.png cannot be read: not a PNG"},
        {server.url("/cut.png"), "cut.png cannot be read"},
        {refusing.url("/pic.png"), "failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        heard.clear();
        h.clearErrors();
        loader().LoadTexture(c.url, ok("x"), failed("x"));
        // The second request comes while the first is still pending, so one failure has to reach
        // both callers, in the order they asked.
        loader().LoadTexture(c.url, ok("y"), failed("y"));
        ASSERT_TRUE(waitHeard(2));
        EXPECT_EQ(heard, (std::vector<std::string>{"failed:x", "failed:y"}));
        EXPECT_TRUE(h.hasError(c.logged));
        EXPECT_FALSE(loader().pending(c.url));
        EXPECT_EQ(loader().curLoadingCount(), 0);
    }
    // A later request for a failed address downloads again.
    const std::size_t before = server.requestCount();
    load("/missing.png", "again");
    // The list was last cleared at the start of the final case, which left failed:x and failed:y
    // in it, so the new failure is the third entry.
    ASSERT_TRUE(waitHeard(3));
    EXPECT_EQ(server.requestCount(), before + 1);
}

TEST_F(LoaderFixture, ACallbackMayAskForTheSameAddressAgain) {
    // The counter lives inside the mutable handler and carries over between requests: the first
    // one gets a 503, later ones get the picture.
    server.on("/flaky.png", [&, n = 0](const testsupport::LoopbackRequest&) mutable {
        return ++n == 1 ? testsupport::LoopbackReply::text(503, "busy") : testsupport::LoopbackReply::text(200, png, "image/png");
    });
    const std::string url = server.url("/flaky.png");
    loader().LoadTexture(url, ok("first"), [&] {
        heard.push_back("failed:first");
        // This request is made from inside the failure callback of the same address. It must count
        // as a new download; if it joined the load that is just ending, the retry would never be
        // heard and the wait below would run out.
        loader().LoadTexture(url, ok("retry"), failed("retry"));
    });
    ASSERT_TRUE(waitHeard(2));
    EXPECT_EQ(heard, (std::vector<std::string>{"failed:first", "ok:retry:6x4"}));
    EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(LoaderFixture, LocalFilesLoadOrFailWithALoggedError) {
    const std::string good = (dir / "pic.png").string();
    {
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before the loader opens the file.
        std::ofstream(dir / "broken.png") << "no picture here";
    }
    const std::string broken = (dir / "broken.png").string();
    const std::string missing = (dir / "missing.png").string();
    EXPECT_TRUE(TextureLoader::FileExists(good));
    EXPECT_FALSE(TextureLoader::FileExists(missing));
    EXPECT_FALSE(TextureLoader::FileExists(dir.path().string()));  // a folder is no file
    EXPECT_FALSE(TextureLoader::FileExists(""));

    loader().LoadLocalTexture(good, ok("a"), failed("a"));
    loader().LoadLocalTexture(good, ok("b"), failed("b"));
    loader().LoadLocalTexture(missing, ok("missing"), failed("missing"));
    loader().LoadLocalTexture(broken, ok("broken"), failed("broken"));
    EXPECT_EQ(loader().curLoadingCount(), 0);  // local loads are not counted
    ASSERT_TRUE(waitHeard(4));
    // Three different files may finish in any order, so the list is compared sorted; the order of
    // the two callers of the same file is checked separately below.
    EXPECT_EQ(heardSorted(), (std::vector<std::string>{"failed:broken", "failed:missing", "ok:a:6x4", "ok:b:6x4"}));
    EXPECT_LT(heardAt("ok:a:6x4"), heardAt("ok:b:6x4"));  // one file, heard in request order
    EXPECT_TRUE(h.hasError("cannot be read"));
    EXPECT_TRUE(h.hasError("broken.png cannot be read: not a PNG"));
    EXPECT_FALSE(loader().pending(good));
}

TEST_F(LoaderFixture, CallbacksLeftEmptyAreSkipped) {
    loader().LoadTexture(server.url("/pic.png"), nullptr, nullptr);
    // Joins the load started above without callbacks, so skipping the empty ones must not keep
    // this caller from being served.
    loader().LoadTexture(server.url("/pic.png"), ok("a"), nullptr);
    server.on("/gone.png", testsupport::LoopbackReply::text(404, "no"));
    loader().LoadTexture(server.url("/gone.png"), nullptr, nullptr);
    loader().LoadTexture(server.url("/gone.png"), nullptr, failed("gone"));
    // Four requests were made, but only two of them have a callback for the way their load ends.
    ASSERT_TRUE(waitHeard(2));
    EXPECT_EQ(heardSorted(), (std::vector<std::string>{"failed:gone", "ok:a:6x4"}));
}

// The run ends (every manager with it) while a download is on its way, and a new run asks for
// the same picture: the old callers hear nothing more, the new one hears once, and the new
// loader's count of loads is not touched by the old download.
TEST_F(LoaderFixture, ALoadOnItsWayWhenTheLoaderEndsReachesNoOneAfterwards) {
    auto gate = std::make_shared<testsupport::LoopbackGate>();
    auto held = testsupport::LoopbackReply::text(200, png, "image/png");
    // Both requests for this address are answered with this reply, so neither download can finish
    // until the gate opens.
    held.gate = gate;
    server.on("/slow.png", held);
    loader().LoadTexture(server.url("/slow.png"), ok("old"), failed("old"));
    // Waits until the server has the request, so that the loader is destroyed with a download
    // really under way and not one that never left.
    ASSERT_TRUE(h.runUntil([&] { return server.requestCount() >= 1; }, 20000, "the first download"));
    SingletonBase::DestroyAll();
    h.step(2);
    loader().LoadTexture(server.url("/slow.png"), ok("new"), failed("new"));
    ASSERT_TRUE(h.runUntil([&] { return server.requestCount() >= 2; }, 20000, "the second download"));
    // The old download is still held at the gate too, but the new loader counts only its own.
    EXPECT_EQ(loader().curLoadingCount(), 1);
    gate->open();
    ASSERT_TRUE(waitHeard(1));
    // The extra steps give a late answer of the old download the chance to show up; without them
    // the exact comparison below could pass too early.
    for (int i = 0; i < 10; ++i) h.step();
    EXPECT_EQ(heard, (std::vector<std::string>{"ok:new:6x4"}));
    EXPECT_EQ(loader().curLoadingCount(), 0);
    EXPECT_FALSE(loader().pending(server.url("/slow.png")));
}

}  // namespace
}  // namespace sudoku
