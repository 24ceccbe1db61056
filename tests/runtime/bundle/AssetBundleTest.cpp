#include <gtest/gtest.h>

#include "runtime/assets/Sprite.h"
#include "runtime/bundle/AssetBundle.h"
#include "runtime/core/GameObject.h"
#include "runtime/io/Files.h"
#include "runtime/ui/graphics/Image.h"
#include "tests/support/BundleBytes.h"
#include "tests/support/Harness.h"

namespace {

using runtime::AssetBundle;
using testsupport::BundleEntries;

BundleEntries with(BundleEntries e, const std::string& name, const std::string& data) {
    e.emplace_back(name, data);
    return e;
}
BundleEntries replaced(BundleEntries e, const std::string& name, const std::string& data) {
    for (auto& [n, d] : e)
        if (n == name) d = data;
    return e;
}

TEST(AssetBundle, AWellFormedBundleNamesItsObjectsAndPicturesAndBuildsItsTemplate) {
    testsupport::Harness h;
    auto opened = AssetBundle::openBytes(testsupport::bundleFile(testsupport::goodBundle("plant/p1")), "p1.hd");
    ASSERT_TRUE(opened) << opened.error();
    auto bundle = *opened;
    EXPECT_EQ(bundle->name(), "plant/p1");
    EXPECT_EQ(bundle->objectNames(), std::vector<std::string>{"badge"});
    EXPECT_EQ(bundle->pictureNames(), std::vector<std::string>{"dot"});

    auto prefab = bundle->prefab("badge");
    ASSERT_NE(prefab, nullptr);
    bundle->unload();
    // The object keeps its picture after the bundle has gone.
    runtime::GameObject* made = prefab->instantiate(h.scene());
    ASSERT_NE(made, nullptr);
    auto* image = made->getComponent<runtime::Image>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->width(), 40.0f);
    EXPECT_EQ(bundle->prefab("badge"), nullptr);
}

TEST(AssetBundle, BundlesThatAreBrokenOrReachOutsideDoNotOpen) {
    const BundleEntries good = testsupport::goodBundle();
    const auto archive = testsupport::zipArchive(good);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> file;
        const char* reason;
    };
    auto file = [](const BundleEntries& e) { return testsupport::bundleFile(e); };
    std::vector<std::uint8_t> truncated = file(good);
    truncated.resize(truncated.size() * 2 / 3);
    std::vector<std::uint8_t> headerOnly(10, 'x');
    std::vector<std::uint8_t> noHeader(archive.begin(), archive.end());  // archive read from byte 10
    const Case cases[] = {
        {"shorter than the header", {1, 2, 3}, "header"},
        {"header and nothing else", headerOnly, "no archive"},
        {"archive without its header", noHeader, "archive"},
        {"truncated archive", truncated, "archive"},
        {"entry climbing out", file(with(good, "../x.json", "{}")), "leave"},
        {"entry climbing out deeper", file(with(good, "pictures/../../x.png", "x")), "leave"},
        {"absolute entry", file(with(good, "/etc/x.json", "{}")), "leave"},
        {"backslash entry", file(with(good, "pictures\\x.png", "x")), "leave"},
        {"code in the bundle", file(with(good, "lib/plugin.so", "ELF")), "not data"},
        {"script in the bundle", file(with(good, "run.lua", "os.exit()")), "not data"},
        {"no manifest", file({good[1], good[2]}), "manifest"},
        {"manifest not JSON", file(replaced(good, "manifest.json", "{format:1")), "not valid JSON"},
        {"manifest of another format", file(replaced(good, "manifest.json", R"({"format":2})")), "format"},
        {"manifest naming a missing entry",
         file(replaced(good, "manifest.json", R"({"format":1,"objects":{"x":"objects/x.json"}})")), "missing entry"},
        {"picture listed as an object",
         file(replaced(good, "manifest.json", R"({"format":1,"objects":{"x":"pictures/dot.png"}})")), "under objects"},
        {"template that is not JSON", file(replaced(good, "objects/badge.json", R"({"format":1,"name":)")),
         "not valid JSON"},
        {"template that is not a template", file(replaced(good, "objects/badge.json", R"([1,2,3])")), "template"},
    };
    for (const Case& c : cases) {
        auto opened = AssetBundle::openBytes(c.file, c.what);
        ASSERT_FALSE(opened) << c.what;
        EXPECT_NE(opened.error().find(c.reason), std::string::npos) << c.what << ": " << opened.error();
    }
}

TEST(AssetBundle, EntryNamesAreCheckedPartByPart) {
    const std::pair<const char*, bool> cases[] = {
        {"objects/a.json", true}, {"a..b.json", true},       {"./a.json", true},   {"..", false},
        {"a/../b.json", false},   {"../a.json", false},      {"/a.json", false},   {"a\\b.json", false},
        {"", false},              {"c:/windows/a.json", false},
    };
    for (auto [name, safe] : cases) EXPECT_EQ(AssetBundle::entryNameIsSafe(name), safe) << name;
}

TEST(AssetBundle, AFileOnTheDiskOpensFromAfterItsHeader) {
    testsupport::Harness h;
    const auto path = h.persistentDir() / "b.hd";
    ASSERT_TRUE(runtime::files::writeBytes(path, testsupport::bundleFile(testsupport::goodBundle())).ok());
    auto opened = AssetBundle::openFile(path);
    ASSERT_TRUE(opened) << opened.error();
    EXPECT_TRUE((*opened)->hasObject("badge"));
    EXPECT_FALSE(AssetBundle::openFile(path, 0)) << "the header is not part of the archive";
    EXPECT_FALSE(AssetBundle::openFile(h.persistentDir() / "missing.hd"));
}

TEST(AssetBundle, TheShippedCommonBundleOpens) {
    testsupport::Harness h;
    auto opened = AssetBundle::openFile(testsupport::Harness::resourceDir() / "ABundles/local/common/common.hd");
    ASSERT_TRUE(opened) << opened.error();
    runtime::GameObject* badge = (*opened)->instantiate("leaf_badge", h.scene());
    ASSERT_NE(badge, nullptr);
    auto* image = badge->getComponent<runtime::Image>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->sprite(), nullptr) << "the SVG picture is decoded from memory";
    EXPECT_EQ(image->sprite()->width(), 96.0f);
}

}  // namespace
