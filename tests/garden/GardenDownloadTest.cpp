// Garden bundles from a loopback bundle server: a garden downloads with progress and is kept
// for the next start, a newer version replaces the kept copy, a damaged download or kept copy
// is deleted and fetched again, and without a bundle server the shipped copies are read.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/BundleLoader.h"
#include "content/MgrABundleLoader.h"
#include "garden/BundleImage.h"
#include "garden/GardenDownloader.h"
#include "runtime/core/GameObject.h"
#include "runtime/template/Templates.h"
#include "tests/support/Driver.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/json/JsonValue.h"
#include "tests/garden/GardenFixture.h"

namespace sudoku::gardentest {
namespace {

using testsupport::LoopbackReply;
// The shelf the tests download. Shelf 0 would not do, as its bundles are ready from the start.
constexpr int Terrace = 1;

// Puts every bundle of the shipped table on the loopback server and runs downloader passes against
// it. Tests replace single answers on the server to play a damaged bundle.
struct Downloads : GardenFixture {
    // Read in SetUp(), so a derived fixture has to change it in its constructor.
    bool bundleServer = true;
    void SetUp() override {
        withHosts = false;
        // A piece of JSON with its own trailing comma, to be followed by further members. It has
        // to be in place before GardenFixture::SetUp() runs.
        if (bundleServer) extraSettings = R"("hosts":{"bundles":")" + server.url("") + R"("},)";
        BundleLoader::ResetAll();
        GardenFixture::SetUp();
        server.on("/newconf/complete", LoopbackReply::text(200, "{}"));
        for (const auto& [id, path] : shippedBundlePaths()) serveGood(path);
    }
    void TearDown() override {
        BundleLoader::ResetAll();
        GardenFixture::TearDown();
    }
    // Reads the table's JSON directly instead of going through ConfGardenBundles, so SetUp() can
    // fill the server before a test calls loadShipped().
    static std::vector<std::pair<int, std::string>> shippedBundlePaths() {
        std::vector<std::pair<int, std::string>> out;
        auto table = runtime::json::parseValue(shippedTable("GardenBundles"));
        for (const auto& b : (*table)["bundles"]) out.emplace_back(b["id"].get<int>(), b["bundleUrl"].get<std::string>());
        return out;
    }
    // Answers with the shipped file for a table path: garden/plants/rose is read from
    // ABundles/local/garden/plants/rose.hd and served as /ABundles/garden/plants/rose.hd. Calling
    // it again for a path puts the good answer back after a test has replaced it.
    void serveGood(const std::string& bundleUrl) {
        auto bytes = runtime::files::readText(testsupport::Harness::resourceDir() / "ABundles/local" / (bundleUrl + ".hd"));
        ASSERT_TRUE(bytes) << bundleUrl;
        server.on("/ABundles/" + bundleUrl + ".hd", LoopbackReply::text(200, *bytes, "application/octet-stream"));
    }
    std::size_t bundleRequests() const {
        std::size_t n = 0;
        // With a start position of 0, rfind can match only at the very beginning, so requests such
        // as the one for /newconf/complete are not counted. The comparison adds 0 or 1.
        for (const auto& r : server.requests()) n += r.path.rfind("/ABundles/", 0) == 0;
        return n;
    }
    // One pass of the downloader over the terrace's missing bundles; true when it succeeded.
    bool downloadTerrace(GardenDownloader& d, std::vector<float>* progress = nullptr, int* each = nullptr) {
        const ShelfPtr shelf = ConfShelf::GetShelf(Terrace);
        // Called for its side effect: it brings toLoadBundles up to date, and that list is handed
        // to the downloader below.
        shelf->IsBundlesReady();
        bool succeeded = false, failed = false;
        auto& centre = GardenMessageCentre::instanve();
        auto onProgress = runtime::Delegate<void(int, int, float)>([&](int s, int, float p) {
            if (s == Terrace && progress) progress->push_back(p);
        });
        auto onSuccess = runtime::Delegate<void(int)>([&](int s) { succeeded = succeeded || s == Terrace; });
        centre.AddListener(MessageId::DownloadProgress, onProgress);
        centre.AddListener(MessageId::OnShelfDownloadSuccess, onSuccess);
        d.DownloadShelf(Terrace, shelf->toLoadBundles, [&](int, BundlePtr) { if (each) ++*each; },
                        [&](int s) { failed = s == Terrace; });
        // A pass that reports neither outcome ends the wait at the limit with both flags false, so
        // the result is false just as for a reported failure.
        stepUntil([&] { return succeeded || failed; }, 10.0);
        // Both listeners capture locals of this call by reference, so they must be gone from the
        // message centre before it returns.
        centre.RemoveListener(MessageId::DownloadProgress, onProgress);
        centre.RemoveListener(MessageId::OnShelfDownloadSuccess, onSuccess);
        return succeeded && !failed;
    }
    // Looks the plant up on every call, so a test sees the bundle the plant has now, also after a
    // table was read again.
    std::shared_ptr<BundleInfo> rose() { return ConfPlant::GetPlant(101)->bundlePlant; }
};

TEST_F(Downloads, AGardenDownloadsWithProgressAndTheNextStartFindsIt) {
    loadShipped();
    const ShelfPtr terrace = ConfShelf::GetShelf(Terrace);
    // This check also fills toLoadBundles, so it has to come before the list is counted in the
    // next statement.
    ASSERT_FALSE(terrace->IsBundlesReady());
    const std::size_t missing = terrace->toLoadBundles.size();
    EXPECT_EQ(missing, 2 + ConfPlant::GetShelfPlants(Terrace).size()) << "background, shelf and every plant";
    EXPECT_TRUE(ConfShelf::GetShelf(0)->IsBundlesReady()) << "the first garden ships with the game";

    GardenDownloader d;
    std::vector<float> progress;
    int each = 0;
    ASSERT_TRUE(downloadTerrace(d, &progress, &each));
    EXPECT_EQ(each, static_cast<int>(missing));
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end())) << "progress over the whole garden only grows";
    // The first report may cover at most one bundle's share of the whole garden: with 8 bundles
    // missing it is no more than 0.125, plus a little for rounding.
    EXPECT_LE(progress.front(), 1.0f / static_cast<float>(missing) + 1e-4f);
    EXPECT_NEAR(progress.back(), 1.0f, 1e-4f);
    EXPECT_TRUE(terrace->IsBundlesReady());
    EXPECT_FALSE(d.Running(Terrace));
    for (const auto& b : terrace->toLoadBundles) EXPECT_TRUE(b->loaded);
    EXPECT_TRUE(runtime::files::exists(h->persistentDir() / "ABundles/1/garden/plants/rose.hd"));
    EXPECT_TRUE(runtime::files::exists(h->persistentDir() / "ABundles/1/garden/terrace/bg.hd"));

    // A second pass over nothing ends at once, without a second success.
    int successes = 0;
    GardenMessageCentre::instanve().AddListener(MessageId::OnShelfDownloadSuccess,
                                                runtime::Delegate<void(int)>([&](int) { ++successes; }));
    // The list is empty and both callbacks are null. The listener was added after the real pass,
    // so a count of 0 speaks for this call alone.
    d.DownloadShelf(Terrace, {}, nullptr, nullptr);
    EXPECT_EQ(successes, 0);
    EXPECT_FALSE(d.Running(Terrace));

    // Noted before the restart, so the comparison at the end shows that neither the readiness
    // check nor the load went to the server.
    const std::size_t fetched = bundleRequests();
    std::filesystem::path kept = h->persistentDir() / "ABundles";
    // The kept bundles are set aside and put back after restartGame(). A recursive copy without an
    // overwrite option throws on a file that already exists, so the restarted game's folder must
    // not hold them yet.
    testsupport::TempDir copy;
    std::filesystem::copy(kept, copy.path() / "ABundles", std::filesystem::copy_options::recursive);
    restartGame();
    std::filesystem::copy(copy.path() / "ABundles", h->persistentDir() / "ABundles", std::filesystem::copy_options::recursive);
    // The tables are read only after the files are back, so readiness is judged with the kept
    // copies in place.
    loadShipped();
    EXPECT_TRUE(ConfShelf::GetShelf(Terrace)->IsBundlesReady()) << "the kept copies are found again";
    MgrABundleLoader::PrefabPtr prefab;
    MgrABundleLoader::Instance().LoadObject(rose(), "rose", [&](auto p) { prefab = p; }, nullptr, [] { ADD_FAILURE(); }, true);
    ASSERT_TRUE(stepUntil([&] { return prefab != nullptr; }));
    EXPECT_EQ(bundleRequests(), fetched) << "read from the device, not fetched again";
}

TEST_F(Downloads, ANewerVersionOfABundleIsDownloadedIntoItsOwnFolder) {
    loadShipped();
    GardenDownloader d;
    ASSERT_TRUE(downloadTerrace(d));
    ASSERT_TRUE(rose()->loaded);
    // The configuration server sends a bundle table where the rose has version 2.
    auto table = *runtime::json::parseValue(shippedTable("GardenBundles"));
    // The table's own version goes up together with the rose's; the test then expects
    // cPuzzleVersion to follow it. All other bundles keep their versions.
    table["cVersion"] = 2;
    for (auto& b : table["bundles"])
        if (b["bundleUrl"] == "garden/plants/rose") b["version"] = 2;
    ASSERT_TRUE(ConfGardenBundles().InitConf(table.dump(), nullptr));
    EXPECT_EQ(BundleRegistry::cPuzzleVersion, 2);
    EXPECT_FALSE(rose()->loaded) << "version 2 is not on the device yet";
    // With no copy of version 2 on the device, the read path is the server's address rather than a
    // file.
    EXPECT_EQ(rose()->ReadPath(), server.url("/ABundles/garden/plants/rose.hd"));
    const ShelfPtr terrace = ConfShelf::GetShelf(Terrace);
    ASSERT_FALSE(terrace->IsBundlesReady());
    // The list holds the rose alone: the copies fetched in the first pass still count for the
    // bundles whose version did not change.
    EXPECT_EQ(terrace->toLoadBundles, (std::vector<std::shared_ptr<BundleInfo>>{rose()}));
    ASSERT_TRUE(downloadTerrace(d));
    // The folder under ABundles is the bundle's version, so the new file goes to 2/ and does not
    // overwrite the one in 1/.
    EXPECT_TRUE(runtime::files::exists(h->persistentDir() / "ABundles/2/garden/plants/rose.hd"));
    EXPECT_TRUE(terrace->IsBundlesReady());
    // The same version again changes nothing.
    const std::string path = rose()->SavePath();
    ASSERT_TRUE(ConfGardenBundles().InitConf(table.dump(), nullptr));
    EXPECT_EQ(rose()->SavePath(), path);
    EXPECT_TRUE(rose()->loaded);
}

TEST_F(Downloads, ADamagedBundleIsDeletedAndDownloadedAgain) {
    loadShipped();
    // The status is 200, so the request itself succeeds and the failure has to come from the
    // content. This answer replaces the good one that SetUp() registered.
    server.on("/ABundles/garden/plants/rose.hd", LoopbackReply::text(200, "SDKBUNDL01 this is not an archive"));
    GardenDownloader d;
    EXPECT_FALSE(downloadTerrace(d)) << "the garden's pass stops at the broken bundle";
    // downloadTerrace() also returns false when its wait runs out; this check shows that the pass
    // has really ended.
    EXPECT_FALSE(d.Running(Terrace));
    EXPECT_FALSE(rose()->loaded);
    EXPECT_FALSE(runtime::files::exists(rose()->SavePath())) << "the broken copy is not kept";
    serveGood("garden/plants/rose");
    ASSERT_TRUE(downloadTerrace(d)) << "a later pass fetches it again";
    EXPECT_TRUE(rose()->loaded);

    // A kept copy damaged on the device: it fails to open, is deleted, and the garden
    // downloads it again.
    ASSERT_TRUE(runtime::files::writeText(rose()->SavePath(), "SDKBUNDL01 damaged on the device"));
    bool failed = false;
    // The callbacks are the other way round from the usual load: getting a prefab is the error
    // here, and the failure callback is what the test waits for.
    MgrABundleLoader::Instance().LoadObject(rose(), "rose", [](auto) { ADD_FAILURE(); }, nullptr, [&] { failed = true; }, true);
    ASSERT_TRUE(stepUntil([&] { return failed; }));
    EXPECT_FALSE(rose()->loaded);
    EXPECT_FALSE(runtime::files::exists(rose()->SavePath()));
    EXPECT_FALSE(ConfShelf::GetShelf(Terrace)->IsBundlesReady());
    // The server has had the good bundle since serveGood(), so this pass replaces the deleted copy
    // and the load after it can succeed.
    ASSERT_TRUE(downloadTerrace(d));
    MgrABundleLoader::PrefabPtr prefab;
    MgrABundleLoader::Instance().LoadObject(rose(), "rose", [&](auto p) { prefab = p; }, nullptr, [] { ADD_FAILURE(); }, true);
    EXPECT_TRUE(stepUntil([&] { return prefab != nullptr; }));
}

TEST_F(Downloads, BundlesAskedForDuringAPassJoinIt) {
    loadShipped();
    const ShelfPtr terrace = ConfShelf::GetShelf(Terrace);
    terrace->IsBundlesReady();
    // Takes two of the missing bundles, so the terrace must lack at least two; the rest are left
    // for the second request to bring in.
    std::vector<std::shared_ptr<BundleInfo>> first(terrace->toLoadBundles.begin(), terrace->toLoadBundles.begin() + 2);
    GardenDownloader d;
    int secondCallbacks = 0;
    bool done = false;
    GardenMessageCentre::instanve().AddListener(MessageId::OnShelfDownloadSuccess,
                                                runtime::Delegate<void(int)>([&](int) { done = true; }));
    d.DownloadShelf(Terrace, first, nullptr, nullptr);
    EXPECT_TRUE(d.Running(Terrace));
    // No step is made between the two requests, so the first pass is still running when this one
    // arrives. The full list repeats the two bundles already under way.
    d.DownloadShelf(Terrace, terrace->toLoadBundles, [&](int, BundlePtr) { ++secondCallbacks; }, nullptr);
    ASSERT_TRUE(stepUntil([&] { return done; }, 10.0));
    EXPECT_EQ(secondCallbacks, 0) << "the running pass keeps its own callbacks";
    EXPECT_TRUE(terrace->IsBundlesReady()) << "but it fetched the bundles that joined";
}

// The same fixture without a bundle host in the settings. The loopback server still has every
// bundle registered, so a request made by mistake would show up in bundleRequests().
struct Offline : Downloads {
    // The flag is set in the constructor because gtest calls SetUp(), which reads it, only after
    // construction.
    Offline() { bundleServer = false; }
};

TEST_F(Offline, WithoutABundleServerEveryGardenReadsItsShippedCopy) {
    loadShipped();
    for (const ShelfPtr& shelf : ConfShelf::GetAllShelfs()) EXPECT_TRUE(shelf->IsBundlesReady()) << shelf->name;
    MgrABundleLoader::PrefabPtr prefab;
    MgrABundleLoader::Instance().LoadObject(rose(), "rose", [&](auto p) { prefab = p; }, nullptr, [] { ADD_FAILURE(); }, true);
    ASSERT_TRUE(stepUntil([&] { return prefab != nullptr; }));
    EXPECT_EQ(bundleRequests(), 0u);
}

// Each garden's scenery, shelf and plants as they come out of their bundles.
TEST_F(Offline, EachGardenIsBuiltFromItsBundles) {
    loadShipped();
    testsupport::Driver d(*h);
    runtime::GameObject* root = runtime::Templates::main().instantiate("UI/UIRoot", h->scene());
    ASSERT_NE(root, nullptr);
    runtime::GameObject* canvas = root->find("CanvasPage");
    const std::filesystem::path dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "garden";
    std::filesystem::create_directories(dir);
    for (const ShelfPtr& shelf : ConfShelf::GetAllShelfs()) {
        SCOPED_TRACE(shelf->name);
        std::vector<runtime::GameObject*> made;
        // Loads one object from its bundle, waits for it and puts it on the canvas. The ASSERT
        // macros return from the lambda only, so after a failure the test goes on with the next
        // object.
        auto place = [&](const std::shared_ptr<BundleInfo>& info, const std::string& name, runtime::Vec2 at) {
            MgrABundleLoader::PrefabPtr prefab;
            MgrABundleLoader::Instance().LoadObject(info, name, [&](auto p) { prefab = p; }, nullptr, [] { ADD_FAILURE(); }, true);
            ASSERT_TRUE(stepUntil([&] { return prefab != nullptr; })) << name;
            runtime::GameObject* g = MgrABundleLoader::Instantiate(prefab, canvas);
            ASSERT_NE(g, nullptr) << name;
            g->rectTransform().setAnchoredPosition(at);
            made.push_back(g);
        };
        place(shelf->bundleBg, shelf->name, {0, 0});
        place(shelf->bundleShelf, shelf->name, {0, -380});
        for (const auto& [idx, variants] : *ConfPlant::GetShelfIdxPlants(shelf->id)) {
            // The plant's index on the shelf picks its position; only the first variant for each
            // index is placed.
            const Vec2f at = shelf->plantPos[static_cast<std::size_t>(idx)];
            // Moves the shelf's plant position to the canvas's origin: a plant at (540, 1140)
            // lands on (0, 0). The last 40 is a further shift down.
            place(variants.front()->bundlePlant, variants.front()->name, {at.x - 540, at.y - 1100 - 40});
        }
        h->step();
        EXPECT_TRUE(d.screenshot(dir / ("garden_" + std::to_string(shelf->id) + ".png")));
        // The objects are destroyed and a step is run before the next garden is placed, so its
        // screenshot does not show the previous one.
        for (auto* g : made) g->destroy();
        h->step();
    }
}

TEST_F(Offline, AnImageTakesThePictureOfItsLatestRequestOnly) {
    loadShipped();
    runtime::Image* image = h->scene().createObject("preview")->addComponent<runtime::Image>();
    std::vector<std::string> loaded;
    BundleImage::SetSprite(image, ConfPlant::GetPlant(1)->bundlePlant, "daisy_preview", [&] { loaded.push_back("daisy"); }, nullptr);
    // Asked for on the same image before any step, so it overtakes the daisy request, whose
    // callback must then never run.
    BundleImage::SetSprite(image, ConfPlant::GetPlant(2)->bundlePlant, "tulip_preview", [&] { loaded.push_back("tulip"); }, nullptr);
    // Waiting for dic to empty as well gives a late daisy answer the chance to show up before the
    // list is compared.
    ASSERT_TRUE(stepUntil([&] { return !loaded.empty() && BundleImage::dic.empty(); }));
    EXPECT_EQ(loaded, (std::vector<std::string>{"tulip"}));
    ASSERT_NE(image->sprite(), nullptr);
    // A picture the bundle does not have leaves the image as it was and the request ends.
    const auto shown = image->sprite();
    BundleImage::SetSprite(image, ConfPlant::GetPlant(2)->bundlePlant, "no_such_picture", [&] { loaded.push_back("none"); }, nullptr);
    ASSERT_TRUE(stepUntil([&] { return BundleImage::dic.empty(); }));
    EXPECT_EQ(image->sprite(), shown);
    EXPECT_EQ(loaded.size(), 1u);

    // Both ends of the range count as valid: 0 and 1 are applied, while 1.5 and -0.1 leave the
    // alpha at 0.3 and log an error.
    struct Case {
        float alpha;
        bool applied;
    } cases[] = {{0.5f, true}, {0.0f, true}, {1.0f, true}, {1.5f, false}, {-0.1f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        image->setColor({0.2f, 0.4f, 0.6f, 0.3f});
        // Errors are cleared for each case, so one logged for 1.5 cannot pass as the answer to
        // -0.1.
        h->clearErrors();
        BundleImage::SetImageAlpha(image, c.alpha);
        EXPECT_FLOAT_EQ(image->color().a, c.applied ? c.alpha : 0.3f);
        EXPECT_FLOAT_EQ(image->color().r, 0.2f);
        EXPECT_EQ(h->hasError("null image or wrong alpha value"), !c.applied);
    }
    BundleImage::dic.clear();
}

// The picture is read after the request: an image destroyed meanwhile gets nothing, nor does
// an image made later in its place, and no request is kept for it.
TEST_F(Offline, APictureThatComesAfterItsImageIsGoneIsDropped) {
    loadShipped();
    runtime::GameObject* holder = h->scene().createObject("preview");
    runtime::Image* image = holder->addComponent<runtime::Image>();
    int loaded = 0, failed = 0;
    BundleImage::SetSprite(image, ConfPlant::GetPlant(1)->bundlePlant, "daisy_preview", [&] { ++loaded; }, [&] { ++failed; });
    // Destroyed before any step has run, so the request is still open when its image goes.
    holder->destroyImmediate();
    // Made where the old one was, as the allocator tends to do.
    runtime::Image* next = h->scene().createObject("preview")->addComponent<runtime::Image>();
    // Waits on the bundle's loader, since neither callback is expected to signal the end. The two
    // steps after it leave room for a late delivery.
    ASSERT_TRUE(stepUntil([&] { return !MgrABundleLoader::Instance().HasLoader(ConfPlant::GetPlant(1)->bundlePlant->id); }));
    h->step(2);
    EXPECT_EQ(next->sprite(), nullptr) << "the picture went to an image that never asked for it";
    // Both counters only go up, so a sum of 0 means that neither the success nor the failure
    // callback ran.
    EXPECT_EQ(loaded + failed, 0);
    EXPECT_TRUE(BundleImage::dic.empty());
}

}  // namespace
}  // namespace sudoku::gardentest
