/*
 * Checks the storage helpers: making folders and writing files, cutting headers, weighted picks,
 * gzip text, loading local texts and templates, rebinding shaders, the promotion paths and the
 * built-in store prices. The loader tests run on the network fixture, whose harness supplies a
 * data folder, a scene and the frames in which callbacks arrive; the others call the helpers
 * directly. Several tests touch state shared by the whole process, such as the current folder, the
 * data paths and the singletons, and put it back before they end so that later tests are not
 * affected.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "runtime/core/GameObject.h"
#include "runtime/io/DataPaths.h"
#include "runtime/io/Files.h"
#include "runtime/template/TemplateNode.h"
#include "runtime/ui/graphics/Image.h"
#include "shell/PromotionConfigPaths.h"
#include "storage/MgrConfigStore.h"
#include "runtime/log/Log.h"
#include "storage/MgrResourceLoader.h"
#include "storage/PersistUtil.h"
#include "tests/net/NetFixture.h"
#include "tests/support/TempDir.h"

namespace sudoku {
namespace {

TEST(PersistUtil, FoldersOfFilesAndFoldersAreMadeAndBadPathsAreLogged) {
    // The call with a bad path further down writes to the log, which is kept quiet here.
    runtime::log::setQuiet(true);
    testsupport::TempDir dir;
    const std::string base = dir.path().string();
    // A last part with an extension is taken as a file name: "plant" is made as a folder and
    // "plant01_0.hd" is not created.
    EXPECT_TRUE(PersistUtil::CreatePersistentPath(base + "/ABundles/3/plant/plant01_0.hd"));
    EXPECT_TRUE(std::filesystem::is_directory(base + "/ABundles/3/plant"));
    EXPECT_FALSE(std::filesystem::exists(base + "/ABundles/3/plant/plant01_0.hd"));
    // Here the last part has no extension, so it is made as a folder too.
    EXPECT_TRUE(PersistUtil::CreatePersistentPath(base + "/Gifnoc/Save"));
    EXPECT_TRUE(std::filesystem::is_directory(base + "/Gifnoc/Save"));
    EXPECT_FALSE(PersistUtil::CreatePersistentPath("file.json")) << "a file name without a folder";

    // No folder was prepared for this path, so the write has to make "Promo/a" itself.
    PersistUtil::WriteData2Persistence(base + "/Promo/a/b.png", runtime::Bytes{1, 2, 3});
    EXPECT_EQ(runtime::files::readBytes(base + "/Promo/a/b.png").valueOr({}), (runtime::Bytes{1, 2, 3}));
    PersistUtil::WriteData2Persistence("", runtime::Bytes{1});  // nothing written, nothing logged
}

TEST(PersistUtil, HeaderStripAndWeightedPick) {
    // The header is 10 bytes long. Exactly 10 bytes leave an empty value, 11 leave the last one,
    // and 9 are too short and give no value at all, which is not the same as an empty one.
    EXPECT_EQ(PersistUtil::StripHeader(runtime::Bytes(10, 7)).value(), runtime::Bytes{});
    EXPECT_EQ(PersistUtil::StripHeader(runtime::Bytes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 42}).value(), runtime::Bytes{42});
    EXPECT_FALSE(PersistUtil::StripHeader(runtime::Bytes(9, 0)));

    // A fixed seed repeats the same picks on every run, so the counts below cannot fail by chance
    // on one run and pass on the next.
    PersistUtil::Seed(7);
    std::map<int, int> picks;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(PersistUtil::WeightedIndex({0, 5, 0}), 1);
        ++picks[PersistUtil::WeightedIndex({1, 1})];
    }
    // Even weights over 2000 picks give about 1000 each with a spread of roughly 22, so 850 leaves
    // wide room while a clear bias would still fail.
    EXPECT_GT(picks[0], 850);
    EXPECT_GT(picks[1], 850);
    // With no weight to choose by, the pick falls to index 1, the last of the two; an empty list
    // has no index and gives -1.
    EXPECT_EQ(PersistUtil::WeightedIndex({0, 0}), 1);
    EXPECT_EQ(PersistUtil::WeightedIndex({}), -1);
}

TEST(TextCompressor, NonAsciiTextSurvivesTheRoundTrip) {
    // The escapes spell out UTF-8 bytes, with letters of two and of three bytes, so the test does
    // not depend on how the source file is encoded.
    const std::string text = "d\xC3\xA9j\xC3\xA0 vu \xE6\x95\xB0\xE7\x8B\xAC";
    const runtime::Bytes zipped = TextCompressor::GzipText(text);
    ASSERT_GT(zipped.size(), 2u);
    // 1F 8B are the two bytes that open any gzip stream.
    EXPECT_EQ(zipped[0], 0x1F);
    EXPECT_EQ(zipped[1], 0x8B);
    EXPECT_EQ(TextCompressor::GunzipText(zipped), text);
    // Bytes that are not gzip give an empty text instead of an error.
    EXPECT_EQ(TextCompressor::GunzipText(runtime::Bytes{1, 2, 3}), "");
}

using ResourceLoaderTest = nettest::NetFixture;

TEST_F(ResourceLoaderTest, TextsOfLocalFilesArriveInALaterFrameAndMissingOnesFail) {
    const std::string file = (h->persistentDir() / "a.txt").string();
    ASSERT_TRUE(runtime::files::writeText(file, "hello"));
    EXPECT_EQ(MgrResourceLoader::AddressOf("/a/b.txt", true), "file:///a/b.txt");
    // In a file address "#" would begin a fragment and "?" a query, and "%" an escape, so all
    // three are written as escapes: 50% becomes 50%25. The slashes stay as they are.
    EXPECT_EQ(MgrResourceLoader::AddressOf("/a/50%/b#1?.txt", true), "file:///a/50%25/b%231%3F.txt");
    EXPECT_EQ(MgrResourceLoader::AddressOf("https://x/y", false), "https://x/y");
    std::string text;
    int failures = 0;
    MgrResourceLoader::Instance().LoadText(file, [&](const std::string& t) { text = t; }, [&] { ++failures; }, true);
    MgrFileText::Instance().LoadText(file + ".missing", true, [&](const std::string&) {}, [&] { ++failures; });
    // Checked before any frame is stepped: the callback must not run inside the call itself.
    EXPECT_EQ(text, "");
    ASSERT_TRUE(stepUntil([&] { return !text.empty() && failures == 1; }));
    EXPECT_EQ(text, "hello");
}

// A data folder given as a relative path ("runs/x/data") is read from the current folder, not
// from under the root, and odd characters in a path do not change the file read.
TEST_F(ResourceLoaderTest, RelativeAndOddlyNamedPathsReadTheirOwnFile) {
    const auto folder = h->persistentDir() / "runs" / "50% #1?";
    ASSERT_TRUE(runtime::files::createFolders(folder).ok());
    ASSERT_TRUE(runtime::files::writeText((folder / "conf.json").string(), "relative"));
    // The current folder belongs to the whole process, so it is remembered here and put back
    // before the first assertion that could leave the test early.
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(h->persistentDir());
    std::vector<std::string> texts;
    int failures = 0;
    MgrResourceLoader::Instance().LoadText("runs/50% #1?/conf.json", [&](const std::string& t) { texts.push_back(t); },
                                           [&] { ++failures; }, true);
    MgrFileText::Instance().LoadText((folder / "conf.json").string(), true, [&](const std::string& t) { texts.push_back(t); },
                                     [&] { ++failures; });
    // Texts and failures are added together, so a failed load ends the wait at once instead of
    // running into the time limit.
    const bool done = stepUntil([&] { return texts.size() + failures == 2; });
    std::filesystem::current_path(before);
    ASSERT_TRUE(done);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(texts, (std::vector<std::string>{"relative", "relative"}));
}

TEST_F(ResourceLoaderTest, EngineTemplatesLoadByPathAndAnythingElseIsNothing) {
    runtime::log::setQuiet(true);
    const auto page = MgrResourceLoader::Instance().LoadResource("UI/PageLoading");
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->children.empty());
    EXPECT_EQ(MgrResourceLoader::Instance().LoadResource("UI/NoSuchPanel"), nullptr);
    // A path that climbs out of the template folder finds nothing, just like an unknown name.
    EXPECT_EQ(MgrResourceLoader::Instance().LoadResource("../../etc/passwd"), nullptr);
}

TEST_F(ResourceLoaderTest, ShadersOfAnObjectFromABundleAreReboundByNameInactiveOnesIncluded) {
    runtime::GameObject* root = h->scene().createObject("FromBundle");
    runtime::GameObject* hidden = root->createChild("Hidden");
    // An inactive child is easily missed by a search through components, so the one shader that
    // can be bound is placed there.
    hidden->setActive(false);
    auto* outlined = hidden->addComponent<runtime::Image>();
    outlined->setMaterial(runtime::Material::create("MyUI/OutlineShader"));
    auto* strange = root->createChild("Strange")->addComponent<runtime::Image>();
    strange->setMaterial(runtime::Material::create("Bundle/NotInstalled"));
    root->createChild("Plain")->addComponent<runtime::Image>();  // the default material: nothing to bind

    // Only the outlined image counts: the shader of the second is not known here and the third has
    // no material of its own.
    EXPECT_EQ(PersistUtil::RebindShaders(root), 1);
    EXPECT_EQ(outlined->material()->shaderName(), "MyUI/OutlineShader");
    EXPECT_EQ(strange->material()->shaderName(), "Bundle/NotInstalled");  // left as it came
    EXPECT_EQ(PersistUtil::RebindShaders(nullptr), 0);
}

TEST(PromotionConfigPaths, TheShippedAndTheDownloadedCopyFollowTheFoldersOfTheRun) {
    runtime::DataPaths& paths = runtime::DataPaths::current();
    // The paths are shared by the whole process, so a copy is kept and assigned back at the end.
    const runtime::DataPaths saved = paths;
    paths.setDataFolder("/data/app");
    paths.setPersistentFolder("/home/p/.local/share/sudoku");
    EXPECT_EQ(PromotionConfigPaths::CONFIG_LINK_LOCAL(), "/data/app/Configs/ConfPromotionApps.json");
    EXPECT_EQ(PromotionConfigPaths::CONFIG_LINK_PERSIST(),
              "/home/p/.local/share/sudoku/PromotionConfig/ConfPromotionApps.json");
    paths = saved;
}

TEST(ConfigStore, TheBuiltInStoreConfigurationHasItsPricesAndFivePacksInOrder) {
    const ConfigStore c = ConfigStore::CreateDefault();
    EXPECT_EQ(c.FreeCoinNum, 100);
    EXPECT_EQ(c.FreeGiftCoinNum, 100);
    EXPECT_EQ(c.SecondChanceCost, 200);
    EXPECT_EQ(c.HintCost, 100);
    EXPECT_EQ(c.AutoPencilCost, 150);
    const std::vector<StoreContent> packs = {{500, "0.99", 0.99f, false, 0},
                                             {1200, "1.99", 1.99f, true, 20},
                                             {2800, "3.99", 3.99f, true, 40},
                                             {5600, "6.99", 6.99f, true, 60},
                                             {8500, "9.99", 9.99f, true, 70}};
    // Order and all fields must match. The float prices can be compared exactly because both sides
    // come from the same literals.
    EXPECT_EQ(c.StoreContents, packs);

    // The manager hands out the defaults again at every start, whatever was changed before.
    MgrConfigStore::Instance().configStore.HintCost = 1;
    MgrConfigStore::Instance().Init(nullptr);
    EXPECT_TRUE(MgrConfigStore::Instance().inited);
    EXPECT_EQ(MgrConfigStore::Instance().configStore.HintCost, 100);
    // This test has no fixture to clean up after it, so the manager it created is destroyed here.
    SingletonBase::DestroyAll();
}

}  // namespace
}  // namespace sudoku
