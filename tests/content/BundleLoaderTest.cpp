// The garden's bundle layer against a loopback bundle server: download, cache, open, build an
// object and show its picture; joined loads; broken bundles rejected, deleted and fetched again;
// names that would leave the bundle folder refused.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/BundleInfo.h"
#include "content/BundleLoader.h"
#include "content/MgrABundleLoader.h"
#include "runtime/bundle/AssetBundle.h"
#include "runtime/core/GameObject.h"
#include "runtime/io/Files.h"
#include "runtime/template/Templates.h"
#include "runtime/ui/graphics/Image.h"
#include "tests/net/NetFixture.h"
#include "tests/support/BundleBytes.h"
#include "tests/support/Driver.h"

namespace sudoku::nettest {
namespace {

using testsupport::LoopbackReply;
namespace fs = std::filesystem;

struct BundleLoaderTest : NetFixture {
    void SetUp() override {
        NetFixture::SetUp();
        // Open bundles and joined loads are static state of BundleLoader. They are reset before
        // and after each test so that a bundle left open by one test cannot answer a request in
        // another.
        BundleLoader::ResetAll();
        server.on("/newconf/complete", LoopbackReply::text(200, "{}"));
    }
    void TearDown() override {
        // Runs before the base fixture is torn down, while the harness and server the loaders
        // worked with still exist.
        BundleLoader::ResetAll();
        NetFixture::TearDown();
    }
    std::shared_ptr<BundleInfo> info(int id, int version, const std::string& bundleUrl) {
        auto i = std::make_shared<BundleInfo>();
        i->id = id;
        i->version = version;
        i->bundleUrl = bundleUrl;
        i->serverUrl = server.url("/bundles/");
        // Must come last, since the local, save and server paths are put together from the fields
        // set above. Changing a field afterwards would leave them stale.
        i->BuildPaths();
        return i;
    }
    std::size_t requestsTo(const std::string& path) const {
        std::size_t n = 0;
        // Adds 1 for an exact path match and 0 otherwise.
        for (const auto& r : server.requests()) n += r.path == path;
        return n;
    }
    // Every file written on the device, relative to its persistent folder (the settings
    // store aside).
    std::vector<std::string> writtenFiles() const {
        std::vector<std::string> out;
        for (const auto& e : fs::recursive_directory_iterator(h->persistentDir())) {
            const std::string rel = fs::relative(e.path(), h->persistentDir()).generic_string();
            // rfind with position 0 tests for a prefix, so companions of the settings store such
            // as prefs.db-journal are skipped along with it.
            if (e.is_regular_file() && rel.rfind("prefs.db", 0) != 0) out.push_back(rel);
        }
        return out;
    }
};

TEST_F(BundleLoaderTest, ABundleIsDownloadedKeptOpenedAndItsObjectShown) {
    server.on("/bundles/plant/p1.hd", LoopbackReply::text(200, testsupport::bundleText(testsupport::goodBundle("plant/p1"))));
    MgrABundleLoader& m = MgrABundleLoader::Instance();
    auto i = info(1001, 3, "plant/p1");
    // Nothing is on the device yet, so reading starts at the server. Once the download is saved,
    // ReadPath switches to the saved copy.
    EXPECT_EQ(i->ReadPath(), server.url("/bundles/plant/p1.hd"));
    MgrABundleLoader::PrefabPtr prefab;
    m.LoadObject(i, "badge", [&](MgrABundleLoader::PrefabPtr p) { prefab = p; }, nullptr, [] { ADD_FAILURE(); }, true);
    ASSERT_TRUE(stepUntil([&] { return prefab != nullptr; }));
    EXPECT_TRUE(i->loaded);
    // The version, 3, is a folder of its own in the save path.
    EXPECT_TRUE(runtime::files::exists(h->persistentDir() / "ABundles/3/plant/p1.hd"));
    EXPECT_FALSE(m.HasLoader(1001)) << "the bundle is unloaded once its object is delivered";
    EXPECT_EQ(i->ReadPath(), i->SavePath());

    // The object on screen with its picture.
    runtime::GameObject* root = runtime::Templates::main().instantiate("UI/UIRoot", h->scene());
    ASSERT_NE(root, nullptr);
    // The prefab is still usable although its bundle was already unloaded, because the test holds
    // its own pointer to it.
    runtime::GameObject* badge = MgrABundleLoader::Instantiate(prefab, root);
    ASSERT_NE(badge, nullptr);
    badge->rectTransform().setSizeDelta({400, 400});
    auto* image = badge->getComponent<runtime::Image>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->sprite(), nullptr);
    // This is the picture's own width. The 400 by 400 set above changes the rectangle it is drawn
    // in, not the sprite.
    EXPECT_EQ(image->sprite()->width(), 40.0f);
    testsupport::Driver d(*h);
    // One frame has to pass with the badge in the scene before the picture of the screen is taken.
    h->step();
    const fs::path dir = fs::path(SUDOKU_BINARY_DIR) / "screenshots" / "content";
    fs::create_directories(dir);
    EXPECT_TRUE(d.screenshot(dir / "bundle_object.png"));

    // A later request reads the kept copy: no second download.
    MgrABundleLoader::SpritePtr picture;
    // The bundle was unloaded after the first request, so it has to be opened again, this time
    // from the saved file. The request count therefore stays at 1.
    m.LoadPicture(i, "dot", [&](MgrABundleLoader::SpritePtr s) { picture = s; }, [] { ADD_FAILURE(); }, true);
    ASSERT_TRUE(stepUntil([&] { return picture != nullptr; }));
    EXPECT_EQ(requestsTo("/bundles/plant/p1.hd"), 1u);
}

TEST_F(BundleLoaderTest, TwoLoadsOfOneBundleShareOneTransferAndTheLaterIsAnsweredFirst) {
    LoopbackReply slow = LoopbackReply::text(200, testsupport::bundleText(testsupport::goodBundle("plant/p2")));
    // The delay keeps the transfer running long enough for the second loader to join it.
    slow.delay = std::chrono::milliseconds(150);
    server.on("/bundles/plant/p2.hd", slow);
    auto i = info(7, 1, "plant/p2");
    std::vector<std::string> order;
    BundlePtr first, second;
    BundleLoader* a = MgrABundleLoader::Instance().LoadBundle(i, [&](BundlePtr b) { order.push_back("a"); first = b; },
                                                              nullptr, nullptr, true);
    // A second loader for the same bundle, made directly and not through the manager. This shows
    // that joining happens between loaders, not just inside the manager.
    BundleLoader b;
    b.Init(i);
    b.BindCallBack([&](BundlePtr bundle) { order.push_back("b"); second = bundle; }, nullptr, nullptr, true);
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(stepUntil([&] { return order.size() == 2; }));
    // Waiting loaders are answered in reverse order of joining, so code must not count on its
    // callback running before that of a later caller. Both get the same bundle object.
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(first, second);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(requestsTo("/bundles/plant/p2.hd"), 1u);
    // Already open: answered at once.
    bool again = false;
    // The bundle is open by now, so the callback runs before BindCallBack returns and no frame is
    // needed. Callers must be ready for an answer within the call.
    b.BindCallBack([&](BundlePtr bundle) { again = bundle == first; }, nullptr, nullptr, true);
    EXPECT_TRUE(again);
}

TEST_F(BundleLoaderTest, BrokenBundlesAreRejectedDeletedAndFetchedAgain) {
    const auto good = testsupport::goodBundle("plant/p3");
    std::string truncated = testsupport::bundleText(good);
    // Half of the bytes are cut off, so the transfer itself succeeds and the fault shows only when
    // the archive is opened.
    truncated.resize(truncated.size() / 2);
    auto badJson = good;
    // The archive stays intact and entry 1 holds JSON that breaks off, so the failure comes from
    // parsing the content.
    badJson[1].second = R"({"format":1,"name":)";
    auto escaping = good;
    escaping.emplace_back("../x.json", "{}");
    auto escapingDeep = good;
    // One step up leaves pictures and the other two climb above the bundle's root, so a check that
    // looks only at the start of the name would miss it.
    escapingDeep.emplace_back("pictures/../../../x.png", testsupport::pngPicture(2, 2, 0xFF0000FF));
    const std::pair<const char*, std::string> cases[] = {
        {"bad header", "0123"},
        {"truncated archive", truncated},
        {"bad JSON inside", testsupport::bundleText(badJson)},
        {"entry named ../x", testsupport::bundleText(escaping)},
        {"entry climbing out of pictures", testsupport::bundleText(escapingDeep)},
    };
    int id = 100;
    for (const auto& [what, body] : cases) {
        SCOPED_TRACE(what);
        // Each case gets its own id and name, so its loader and its request count cannot mix with
        // those of the case before.
        ++id;
        const std::string name = "plant/bad" + std::to_string(id);
        server.on("/bundles/" + name + ".hd", LoopbackReply::text(200, body));
        auto i = info(id, 2, name);
        bool failed = false;
        MgrABundleLoader::Instance().LoadObject(i, "badge", [](MgrABundleLoader::PrefabPtr) { ADD_FAILURE(); }, nullptr,
                                                [&] { failed = true; }, true);
        ASSERT_TRUE(stepUntil([&] { return failed; }));
        // Gives work that follows the failure callback a moment to finish before the loader and
        // the files are inspected.
        stepFor(0.05);
        EXPECT_FALSE(i->loaded);
        EXPECT_FALSE(runtime::files::exists(i->SavePath())) << "the broken copy is deleted";
        EXPECT_FALSE(MgrABundleLoader::Instance().HasLoader(id));
        // Nothing outside the bundle folder, and nothing of the broken bundle, is on the device.
        for (const std::string& f : writtenFiles()) ADD_FAILURE() << "left on the device: " << f;
        EXPECT_FALSE(fs::exists(h->persistentDir() / "x.json"));
        EXPECT_FALSE(fs::exists(h->persistentDir() / "ABundles/x.png"));
        // The next request downloads it again.
        failed = false;
        // With the loaded flag cleared and the file gone, the info points at the server again. The
        // second failure and a count of 2 prove a new download, not a remembered result.
        MgrABundleLoader::Instance().LoadObject(i, "badge", nullptr, nullptr, [&] { failed = true; }, true);
        ASSERT_TRUE(stepUntil([&] { return failed; }));
        EXPECT_EQ(requestsTo("/bundles/" + name + ".hd"), 2u);
    }
}

TEST_F(BundleLoaderTest, ACorruptKeptCopyIsDeletedSoTheNextRequestDownloadsIt) {
    server.on("/bundles/plant/p4.hd", LoopbackReply::text(200, testsupport::bundleText(testsupport::goodBundle("plant/p4"))));
    auto i = info(44, 5, "plant/p4");
    // The version and plant folders do not exist yet and must be made before the file can be
    // written.
    ASSERT_TRUE(runtime::files::createFolders(fs::path(i->SavePath()).parent_path()).ok());
    ASSERT_TRUE(runtime::files::writeText(i->SavePath(), "0123456789garbage").ok());
    // Only the presence of the file is noted, not its content, so garbage counts as loaded. The
    // damage comes to light when the bundle is opened.
    i->CheckLoaded();
    ASSERT_TRUE(i->loaded);
    bool failed = false;
    // This request reads the kept file and not the server: the single request counted at the end
    // belongs to the load that follows.
    MgrABundleLoader::Instance().LoadObject(i, "badge", nullptr, nullptr, [&] { failed = true; }, true);
    ASSERT_TRUE(stepUntil([&] { return failed; }));
    // Clearing the flag matters as much as deleting the file, since ReadPath would otherwise go on
    // naming the missing copy.
    EXPECT_FALSE(i->loaded);
    EXPECT_FALSE(runtime::files::exists(i->SavePath()));
    MgrABundleLoader::PrefabPtr prefab;
    MgrABundleLoader::Instance().LoadObject(i, "badge", [&](MgrABundleLoader::PrefabPtr p) { prefab = p; }, nullptr,
                                            nullptr, true);
    ASSERT_TRUE(stepUntil([&] { return prefab != nullptr; }));
    EXPECT_EQ(requestsTo("/bundles/plant/p4.hd"), 1u);
}

TEST_F(BundleLoaderTest, NamesThatWouldLeaveTheBundleFolderAreRefused) {
    // The names cover climbing at the start, an absolute path and climbing from inside a folder.
    // The last one carries a line break followed by text shaped like a log line.
    for (const std::string name : {"../../escape", "/etc/passwd", "plant/../../../x", "../x\n[info] FORGED"}) {
        auto i = info(900, 1, name);
        // A refused name yields an empty path, and a load with it ends in the failure callback
        // instead of hanging.
        EXPECT_TRUE(i->ReadPath().empty()) << name;
        bool failed = false;
        MgrABundleLoader::Instance().LoadObject(i, "badge", nullptr, nullptr, [&] { failed = true; }, true);
        ASSERT_TRUE(stepUntil([&] { return failed; })) << name;
    }
    EXPECT_TRUE(h->hasError("would leave"));
    // The line break in the name appears as a backslash and an n, so one refused name stays one
    // line in the log. The loop below checks this for each recorded error.
    EXPECT_TRUE(h->hasError("../x\\n[info] FORGED")) << "a refused name is shown escaped";
    for (const std::string& line : h->errors()) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    // The refusal comes before any transfer, so the server hears nothing.
    EXPECT_EQ(server.requestCount(), 0u);
    for (const std::string& f : writtenFiles()) ADD_FAILURE() << "written: " << f;
}

TEST_F(BundleLoaderTest, TheCommonBundleOpensAtStartAndStaysOpen) {
    // Init starts opening the common bundle but does not wait for it, so frames are stepped until
    // the static pointer is set.
    MgrABundleLoader::Instance().Init(nullptr);
    ASSERT_TRUE(stepUntil([] { return BundleLoader::common != nullptr; }));
    EXPECT_TRUE(BundleLoader::common->hasObject("leaf_badge"));

    auto i = std::make_shared<BundleInfo>();
    i->id = 1;
    // A local bundle is read from the folder shipped with the program, so this info needs neither
    // a server address nor a version.
    i->isLocal = true;
    i->bundleUrl = "common/common";
    MgrABundleLoader::SpritePtr leaf;
    MgrABundleLoader::Instance().LoadPicture(i, "leaf", [&](MgrABundleLoader::SpritePtr s) { leaf = s; }, nullptr, true);
    ASSERT_TRUE(stepUntil([&] { return leaf != nullptr; }));
    // Disposing a common bundle's loader keeps the bundle: the next request is answered at once.
    EXPECT_FALSE(MgrABundleLoader::Instance().HasLoader(1));
    bool atOnce = false;
    // The loader for id 1 is gone, yet the bundle stays open, so the callback runs within the call
    // and no frame is stepped before the check.
    MgrABundleLoader::Instance().LoadBundle(i, [&](BundlePtr b) { atOnce = b != nullptr; }, nullptr, nullptr, true);
    EXPECT_TRUE(atOnce);
}

TEST(BundleInfoPaths, ANewerVersionMovesTheSavedCopyToItsOwnFolder) {
    // The overrides are static and replace the device's real folders, which makes the full paths
    // predictable. They are cleared at the end so that later tests get the real folders back.
    BundleInfo::loadedUrlOverride = "/device/ABundles";
    BundleInfo::localUrlOverride = "/app/ABundles/local";
    BundleInfo a;
    a.id = 5;
    a.version = 2;
    a.bundleUrl = "plant/plant01_0";
    a.serverUrl = "https://cdn.example/V4/";
    a.BuildPaths();
    EXPECT_EQ(a._localPath, "/app/ABundles/local/plant/plant01_0.hd");
    // Only the save path contains the version. The local and server paths are the root followed by
    // the bundle's name and the .hd ending.
    EXPECT_EQ(a._savePath, "/device/ABundles/2/plant/plant01_0.hd");
    EXPECT_EQ(a._serverPath, "https://cdn.example/V4/plant/plant01_0.hd");
    a.loaded = true;
    BundleInfo same = a;
    same.bundleUrl = "other";
    // The changed name is ignored because version 2 is not newer than 2.
    a.UpdateFrom(same);
    EXPECT_EQ(a.bundleUrl, "plant/plant01_0") << "an equal version changes nothing";
    // A copy of a, so it also carries loaded as true. The false found after the update shows that
    // the flag is worked out again for the new folder and not taken over.
    BundleInfo newer = a;
    newer.version = 3;
    a.UpdateFrom(newer);
    EXPECT_EQ(a.SavePath(), "/device/ABundles/3/plant/plant01_0.hd");
    EXPECT_FALSE(a.loaded) << "version 3 is not on the device yet";
    // With no copy of version 3 on the device, reading falls back to the server address.
    EXPECT_EQ(a.ReadPath(), a._serverPath);
    BundleInfo::loadedUrlOverride.clear();
    BundleInfo::localUrlOverride.clear();
}

}  // namespace
}  // namespace sudoku::nettest
