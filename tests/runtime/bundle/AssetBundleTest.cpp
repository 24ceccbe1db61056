/*
 * Builds bundles in memory, opens them with AssetBundle and checks either the opened bundle or the
 * wording of the refusal. The damaged inputs mostly start from one good list of entries: a copy is
 * changed, then packed into bytes with or without the header in front. openBytes() and openFile()
 * expect that header, while openArchive() gets the archive alone. Tests that build objects or need
 * a directory make a Harness first, since it supplies the scene and the paths.
 */
#include <gtest/gtest.h>

#include <filesystem>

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
// Works on its own copy and overwrites the data of each entry with this name. A name that matches
// nothing gives the list back unchanged, so a misspelt one would turn a broken case into a good
// bundle, and the case would fail at its ASSERT_FALSE.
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
    // The prefab is fetched before the unload and instantiated after it, so it has to hold what it
    // needs by itself. The bundle gives null for the same name from here on.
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
    // A zip keeps its directory at the end of the file, so cutting off the last third takes away
    // the part a reader looks for first.
    truncated.resize(truncated.size() * 2 / 3);
    // Exactly as long as the header: 10 bytes get past the length check that stops {1, 2, 3}, and
    // then leave 0 bytes for the archive.
    std::vector<std::uint8_t> headerOnly(10, 'x');
    std::vector<std::uint8_t> noHeader(archive.begin(), archive.end());  // archive read from byte 10
    // Each reason is a piece of the expected error text, so a bundle refused on other grounds
    // fails its case too. The case without a manifest passes good[1] and good[2] and so relies on
    // goodBundle() putting the manifest first.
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
    // Names are judged by the parts between slashes and not by where the path ends up. a..b.json
    // passes because the dots are inside a longer part, and a/../b.json is refused although it
    // would resolve to b.json.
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
    // The second argument sets where the archive begins. With 0 the header bytes are read as
    // archive data, and the same file that opened above is refused.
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

// Raster pictures are checked by the size their header declares when the bundle opens: a few
// kilobytes of PNG can ask for 30000x30000 pixels, and decoding it would take gigabytes.
TEST(AssetBundle, APictureDeclaringTooManyPixelsMakesTheBundleDamaged) {
    testsupport::Harness h;
    auto bomb = runtime::files::readBytes(std::filesystem::path(SUDOKU_TEST_DATA_DIR) / "Bundles/picture-bomb.hd");
    ASSERT_TRUE(bomb) << bomb.error();
    // A small file shows that the refusal comes from the declared size and not from the number of
    // bytes in the bundle.
    ASSERT_LT(bomb->size(), 4096u);
    // A GIF and a JPEG header declaring more than the limit, and headers cut short.
    const std::string gif = std::string("GIF89a") + "\x60\xea\x60\xea" + std::string(20, '\0');
    // JPEG stores its sizes high byte first, so 4e 20 is 0x4e20 = 20000, whereas the GIF above
    // stores them low byte first and 60 ea is 0xea60 = 60000. The explicit length 13 is needed
    // because the literal holds zero bytes, and the string would otherwise end at the first of
    // them.
    const std::string jpeg = std::string("\xff\xd8\xff\xe0\x00\x04\x00\x00\xff\xc0\x00\x11\x08", 13) +
                             "\x4e\x20\x4e\x20" + std::string(12, '\0');
    const std::string png = testsupport::pngPicture(8, 8, 0xFFFFFFFF);
    const BundleEntries good = testsupport::goodBundle();
    struct Case {
        const char* what;
        std::vector<std::uint8_t> file;
        const char* reason;
    };
    // The 20000x1 picture has 20,000 pixels against 25,000,000 for 5000x5000, so it is refused for
    // the length of its side. The PNG cut to 20 bytes keeps the 8-byte signature, the chunk length
    // and type and the width, but loses the height.
    const Case cases[] = {
        {"30000x30000 PNG in a 1 KB bundle", *bomb, "declares 30000x30000"},
        {"5000x5000 PNG", testsupport::bundleFile(replaced(good, "pictures/dot.png", testsupport::pngPicture(5000, 5000, 0xFF0000FF))),
         "declares 5000x5000"},
        {"20000x1 PNG: a side over the limit", testsupport::bundleFile(replaced(good, "pictures/dot.png", testsupport::pngPicture(20000, 1, 0xFF0000FF))),
         "declares 20000x1"},
        {"60000x60000 GIF", testsupport::bundleFile(replaced(good, "pictures/dot.png", gif)), "declares 60000x60000"},
        {"20000x20000 JPEG", testsupport::bundleFile(replaced(good, "pictures/dot.png", jpeg)), "declares 20000x20000"},
        {"PNG header cut short", testsupport::bundleFile(replaced(good, "pictures/dot.png", png.substr(0, 20))), "damaged"},
        {"not a picture at all", testsupport::bundleFile(replaced(good, "pictures/dot.png", "hello")), "not a PNG"},
    };
    for (const Case& c : cases) {
        auto opened = AssetBundle::openBytes(c.file, c.what);
        ASSERT_FALSE(opened) << c.what;
        EXPECT_NE(opened.error().find("damaged"), std::string::npos) << c.what << ": " << opened.error();
        EXPECT_NE(opened.error().find(c.reason), std::string::npos) << c.what << ": " << opened.error();
    }
}

// An entry whose header declares more bytes than it holds says so, not "No error".
TEST(AssetBundle, AnEntryHoldingLessThanItDeclaresSaysSo) {
    const BundleEntries good = testsupport::goodBundle();
    std::vector<std::uint8_t> archive = testsupport::zipArchive(good);
    // Raise the uncompressed size of "objects/badge.json" in its local and central headers.
    const std::string name = "objects/badge.json";
    // Finds each zip header with this signature whose name field matches, adds 1000 to its size
    // field and returns how many it changed. The offsets count from the start of the header.
    auto patch = [&](std::uint32_t signature, std::size_t nameAt, std::size_t sizeAt) {
        int patched = 0;
        // nameAt is 30 or 46 and the last size byte read is at 25 or 27, so keeping the name
        // inside the archive keeps the other reads inside as well.
        for (std::size_t i = 0; i + nameAt + name.size() <= archive.size(); ++i) {
            const std::uint32_t sig = archive[i] | (archive[i + 1] << 8) | (archive[i + 2] << 16) | (std::uint32_t(archive[i + 3]) << 24);
            if (sig != signature || std::string(archive.begin() + i + nameAt, archive.begin() + i + nameAt + name.size()) != name) continue;
            std::uint32_t size = archive[i + sizeAt] | (archive[i + sizeAt + 1] << 8) | (archive[i + sizeAt + 2] << 16) |
                                 (std::uint32_t(archive[i + sizeAt + 3]) << 24);
            size += 1000;
            for (int b = 0; b < 4; ++b) archive[i + sizeAt + b] = static_cast<std::uint8_t>(size >> (8 * b));
            ++patched;
        }
        return patched;
    };
    // The local header has its uncompressed size at 22 and its name at 30, the central one at 24
    // and 46. Both are raised by the same amount so that they still agree with each other, and a
    // count of 1 proves that the entry was found once.
    ASSERT_EQ(patch(0x04034b50, 30, 22), 1);
    ASSERT_EQ(patch(0x02014b50, 46, 24), 1);
    auto opened = AssetBundle::openArchive(archive, "short entry");
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().find("No error"), std::string::npos) << opened.error();
    EXPECT_NE(opened.error().find("objects/badge.json"), std::string::npos) << opened.error();
    EXPECT_NE(opened.error().find("declares"), std::string::npos) << opened.error();
}

}  // namespace
