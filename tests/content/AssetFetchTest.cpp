// Promotion bundles against a loopback server: joined fetches, frame spreading, the "ad"
// object, kept copies, refused addresses and names.
#include <gtest/gtest.h>

#include "content/MgrAssetBundleFetch.h"
#include "runtime/bundle/AssetBundle.h"
#include "runtime/core/GameObject.h"
#include "runtime/io/Files.h"
#include "tests/net/NetFixture.h"
#include "tests/support/BundleBytes.h"

namespace sudoku::nettest {
namespace {

using testsupport::LoopbackReply;

testsupport::BundleEntries adBundle() {
    auto e = testsupport::goodBundle("promo/app1");
    // Entry 0 is the manifest. Its text is replaced so that the name "ad" leads to the badge
    // object, which is the name the promotion loader asks for.
    e[0].second = R"({"format":1,"objects":{"ad":"objects/badge.json"},"pictures":{"dot":"pictures/dot.png"}})";
    return e;
}

using AssetFetchTest = NetFixture;

TEST_F(AssetFetchTest, FetchesOfOneAddressShareOneDownloadAndAreAnsweredInCallOrder) {
    server.on("/promo/a.hd", LoopbackReply::text(200, testsupport::bundleText(adBundle())));
    MgrAssetBundleFetch& f = MgrAssetBundleFetch::Instance();
    std::vector<std::pair<int, BundlePtr>> answers;
    int bytesCalls = 0;
    // Only the middle caller passes true and so asks for an opened bundle. Since the download is
    // shared, the bundle is opened once and all three receive the same one.
    for (int i = 0; i < 3; ++i)
        f.FetchServer(server.url("/promo/a.hd"), [&, i](BundlePtr b) { answers.emplace_back(i, b); },
                      [&](const runtime::Bytes&) { ++bytesCalls; }, [] { ADD_FAILURE(); }, i == 1);
    ASSERT_TRUE(stepUntil([&] { return answers.size() == 3; }));
    EXPECT_EQ(server.requestCount(), 1u);
    // The raw bytes are handed to each caller, although they came over the network once.
    EXPECT_EQ(bytesCalls, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(answers[i].first, i);
        EXPECT_NE(answers[i].second, nullptr) << "one caller asked for the bundle, so it is opened for all";
        EXPECT_EQ(answers[i].second, answers[0].second);
    }
    // The address is forgotten once its callers are answered, so a later fetch starts a new
    // transfer instead of joining a finished one.
    EXPECT_FALSE(f.InFlight(server.url("/promo/a.hd")));
}

TEST_F(AssetFetchTest, TransfersStartedInOneFrameAreSpreadOverTheNextFrames) {
    MgrAssetBundleFetch& f = MgrAssetBundleFetch::Instance();
    // The slot is the number of earlier transfers started in the same frame. Three in frame 10 get
    // 0, 1 and 2, while frame 11 starts again at 0.
    EXPECT_EQ(f.NextFrameSlot(10), 0);
    EXPECT_EQ(f.NextFrameSlot(10), 1);
    EXPECT_EQ(f.NextFrameSlot(10), 2);
    EXPECT_EQ(f.NextFrameSlot(11), 0);
    // Together with 10 and 11 these make six remembered frames, which is past the limit when frame
    // 16 asks.
    for (long long frame = 12; frame < 16; ++frame) EXPECT_EQ(f.NextFrameSlot(frame), 0);
    // More than five frames remembered: the map starts afresh, and frame 10 counts from 0 again.
    EXPECT_EQ(f.NextFrameSlot(16), 0);
    // Were frame 10 still remembered, the answer would be 3.
    EXPECT_EQ(f.NextFrameSlot(10), 0);
}

TEST_F(AssetFetchTest, AnAssetIsDownloadedKeptAndReadFromTheDeviceAfterwards) {
    server.on("/promo/app1.hd", LoopbackReply::text(200, testsupport::bundleText(adBundle())));
    PromotionAsset asset;
    asset.serverUrl = server.url("/promo/app1.hd");
    asset.loadedUrl = PromotionAsset::SavePathFor("app1_icon.hd");
    ASSERT_FALSE(asset.loadedUrl.empty());
    // Round 0 downloads and saves the bundle, round 1 finds it on the device. Each round makes its
    // own loader because a loader accepts one request.
    for (int round = 0; round < 2; ++round) {
        runtime::GameObject* host = h->scene().createObject("PromotionHost");
        auto* loader = host->addComponent<AssetLoader>();
        loader->Init(PromotionApp{"app1", 1, "https://example.org/app1", {}}, asset);
        runtime::GameObject* copy = nullptr;
        loader->LoadAdObject([&](runtime::GameObject* c) { copy = c; }, [] { ADD_FAILURE(); });
        ASSERT_TRUE(stepUntil([&] { return copy != nullptr; })) << round;
        // The object is looked up as "ad" but carries the name given in its own description.
        EXPECT_EQ(copy->name(), "badge");
        EXPECT_TRUE(runtime::files::exists(asset.loadedUrl));
    }
    EXPECT_EQ(server.requestCount(), 1u) << "the second load reads the kept copy";
}

TEST_F(AssetFetchTest, BrokenOrRefusedAssetsFailAndLeaveNothingBehind) {
    // The unchanged good bundle has no object called "ad". It opens properly, so the download is
    // kept even though the request fails.
    auto noAd = testsupport::goodBundle("promo/x");
    server.on("/promo/noad.hd", LoopbackReply::text(200, testsupport::bundleText(noAd)));
    server.on("/promo/garbage.hd", LoopbackReply::text(200, "0123456789garbage"));
    struct Case {
        std::string address, file;
        bool kept;  // a sound bundle that merely lacks "ad" stays
    };
    // The first two cases reach the server and fail on content. The file and ftp addresses must
    // fail as well and leave no file at the save path.
    const Case cases[] = {
        {server.url("/promo/noad.hd"), "noad.hd", true},
        {server.url("/promo/garbage.hd"), "garbage.hd", false},
        {"file:///etc/passwd", "file.hd", false},
        {"ftp://127.0.0.1/x.hd", "ftp.hd", false},
    };
    for (const auto& [address, file, kept] : cases) {
        PromotionAsset asset;
        asset.serverUrl = address;
        asset.loadedUrl = PromotionAsset::SavePathFor(file);
        runtime::GameObject* host = h->scene().createObject("PromotionHost");
        auto* loader = host->addComponent<AssetLoader>();
        loader->Init(PromotionApp{"x", 1, "", {}}, asset);
        bool failed = false;
        loader->LoadAdObject([](runtime::GameObject*) { ADD_FAILURE(); }, [&] { failed = true; });
        // One loader serves one request.
        bool second = false;
        // Made while the first request is still pending. It fails inside the call, with a null
        // success callback, and does not disturb the first request, which still reports its own
        // failure.
        loader->LoadAdObject(nullptr, [&] { second = true; });
        EXPECT_TRUE(second) << address;
        ASSERT_TRUE(stepUntil([&] { return failed; })) << address;
        EXPECT_EQ(runtime::files::exists(asset.loadedUrl), kept) << address;
    }
    // A name that climbs out of the folder or is absolute gives an empty path, which callers have
    // to check for, as the download test does.
    EXPECT_TRUE(PromotionAsset::SavePathFor("../x.hd").empty());
    EXPECT_TRUE(PromotionAsset::SavePathFor("/etc/x.hd").empty());
}

}  // namespace
}  // namespace sudoku::nettest
