/*
 * Sets a simulated screen size and density, runs ScreenAdapter::ApplyScreenAdaptation and checks
 * the interface size, canvas scales and advert banner height that come out of it. The results are
 * static fields of ScreenAdapter, so the fixture resets them and the simulated screen around its
 * tests. A test sets the screen first, then applies the adaptation, then reads the fields. The
 * folder tests at the end use no engine and work inside a temporary directory.
 */
#include "screen/ScreenAdapter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/core/Engine.h"
#include "runtime/log/Log.h"
#include "runtime/screen/Screen.h"
#include "runtime/ui/graphics/Canvas.h"
#include "runtime/ui/graphics/CanvasScaler.h"
#include "tests/support/TempDir.h"

namespace {

using sudoku::ScreenAdapter;

// Gives the adapter a live scene to work on: a root object with a canvas and a scaler, made anew
// for each test.
struct Fixture : ::testing::Test {
    Fixture() {
        runtime::log::setQuiet(true);
        // Screen and ScreenAdapter hold static state that outlives a test, so both are cleared
        // before the engine is built.
        runtime::Screen::reset();
        ScreenAdapter::Reset();
        engine = std::make_unique<runtime::Engine>();
        root = engine->scene().createObject("UIRoot");
        root->addComponent<runtime::Canvas>();
        scaler = root->addComponent<runtime::CanvasScaler>();
    }
    ~Fixture() override {
        // The scene goes before the static state is reset, so no canvas is alive while the screen
        // returns to its defaults.
        engine.reset();
        runtime::Screen::reset();
        ScreenAdapter::Reset();
    }
    std::unique_ptr<runtime::Engine> engine;
    // Both pointers are borrowed from the engine's scene and must not be used after the engine is
    // reset.
    runtime::GameObject* root = nullptr;
    runtime::CanvasScaler* scaler = nullptr;
};

// A screen is wide when its width / height exceeds 1080 / 1920 = 0.5625. The interface then keeps
// the height 1920, otherwise the width 1080. 1536 x 2048 has the ratio 0.75, so the width becomes
// 1920 * 0.75 = 1440; 1440 x 3200 has 0.45, so the height becomes 1080 / 0.45 = 2400. Only 1080 x
// 1920 itself is standard, not every 9:16 screen.
struct ScreenCase {
    int width, height;
    bool wide, standard;
    float uiWidth, uiHeight;
};

TEST_F(Fixture, ChoosesWidthOrHeightAndDerivesTheInterfaceSize) {
    const ScreenCase cases[] = {
        {1080, 1920, false, true, 1080, 1920},  // the reference screen
        {1080, 2340, false, false, 1080, 2340}, // taller than 9:16
        {1536, 2048, true, false, 1440, 1920},  // a 3:4 tablet
        {720, 1280, false, false, 1080, 1920},  // 9:16 at another resolution
        {1440, 3200, false, false, 1080, 2400},
    };
    // There is no Reset between the cases, so each adaptation must overwrite the last one: wide
    // turns true at the tablet and has to turn false again after it.
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        runtime::Screen::setSize(c.width, c.height);
        // No root is passed, yet the scaler of the fixture's root has to change below.
        ScreenAdapter::ApplyScreenAdaptation();
        EXPECT_EQ(ScreenAdapter::WidthScreen, c.wide);
        EXPECT_EQ(ScreenAdapter::IsStandardScreen, c.standard);
        EXPECT_NEAR(ScreenAdapter::UIWidth, c.uiWidth, 0.01f);
        EXPECT_NEAR(ScreenAdapter::UIHeight, c.uiHeight, 0.01f);
        // 0.5625 has an exact float value, so plain equality is enough here.
        EXPECT_EQ(ScreenAdapter::StandardWidthHeightRate, 0.5625f);
        EXPECT_FLOAT_EQ(ScreenAdapter::RealWidthHeightRate, float(c.width) / float(c.height));
        EXPECT_FLOAT_EQ(ScreenAdapter::WidthRate, c.width / 1080.0f);
        EXPECT_FLOAT_EQ(ScreenAdapter::HeightRate, c.height / 1920.0f);
        // Match 1 lets the height decide the scale and match 0 the width, in line with the side
        // that keeps its reference length.
        EXPECT_EQ(scaler->matchWidthOrHeight(), c.wide ? 1.0f : 0.0f);
        // The root canvas now has the interface's size, and the scales follow from it.
        EXPECT_NEAR(ScreenAdapter::CanvasWidth, c.uiWidth, 0.5f);
        EXPECT_NEAR(ScreenAdapter::CanvasHeight, c.uiHeight, 0.5f);
        // These two compare the canvas with the reference size, the next two give canvas units per
        // pixel. For 1536 x 2048 the width gives 1440 / 1080 = 1.333 and 1440 / 1536 = 0.9375.
        EXPECT_FLOAT_EQ(ScreenAdapter::ScreenWidthScale, ScreenAdapter::CanvasWidth / 1080.0f);
        EXPECT_FLOAT_EQ(ScreenAdapter::ScreenHeightScale, ScreenAdapter::CanvasHeight / 1920.0f);
        EXPECT_FLOAT_EQ(ScreenAdapter::ActualScreenWidthScale, ScreenAdapter::CanvasWidth / c.width);
        EXPECT_FLOAT_EQ(ScreenAdapter::ActualScreenHeightScale, ScreenAdapter::CanvasHeight / c.height);
        EXPECT_EQ(ScreenAdapter::CameraOrthographicSize, c.height * 0.5f);
    }
}

TEST_F(Fixture, BannerIsTallerOnTallScreensAndItsHeightIsInCanvasUnits) {
    struct Case {
        int height;
        float dpi;
        int dp;
    };
    // The divisor is the pixel height of 50 dp, dpi / 160 * 50: 100 at 320 dpi and 150 at 480 dpi.
    // The height divided by it decides between 90 and 50 dp, with 20 on the tall side.
    const Case cases[] = {
        {2048, 320, 90},  // 2048 / 100 >= 20
        {1920, 480, 50},  // 1920 / 150 < 20
        {2000, 320, 90},  // exactly 20 counts as tall
        {1920, 0, 90},    // an unknown density counts as tall
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " px at " << c.dpi << " dpi");
        runtime::Screen::setSize(1080, c.height);
        runtime::Screen::setDpi(c.dpi);
        // Asked before the adaptation runs, so the answer must come from the current screen and
        // not from the fields of the case before.
        EXPECT_EQ(ScreenAdapter::BannerHeightDp(), c.dp);
        ScreenAdapter::ApplyScreenAdaptation(root);
        EXPECT_EQ(ScreenAdapter::AdBannerHeight_DP, c.dp);
        // dpi / 160 turns dp into pixels and the width scale turns pixels into canvas units. At
        // 320 dpi on a screen 1080 wide, 90 dp give 2 * 1 * 90 = 180.
        EXPECT_FLOAT_EQ(ScreenAdapter::AdBannerHeight, c.dpi / 160.0f * ScreenAdapter::ActualScreenWidthScale * c.dp);
    }
}

// A new run (Reset) forgets the last screen: nothing measured, no scaling, not wide.
TEST_F(Fixture, NearlyEqualAndANewRunForgetsTheLastScreen) {
    // Floats near 1080 lie about 0.00012 apart, so both differences survive rounding and the
    // tolerance must fall between 0.0009 and 0.002.
    EXPECT_TRUE(ScreenAdapter::NearlyEqual(1080.0f, 1080.0009f));
    EXPECT_FALSE(ScreenAdapter::NearlyEqual(1080.0f, 1080.002f));
    runtime::Screen::setSize(1536, 2048);
    ScreenAdapter::ApplyScreenAdaptation(root);
    ASSERT_TRUE(ScreenAdapter::WidthScreen);
    ASSERT_NE(ScreenAdapter::ScreenHeightScale, 1.0f);
    ScreenAdapter::Reset();
    EXPECT_EQ(ScreenAdapter::ScreenHeightScale, 1.0f);
    EXPECT_EQ(ScreenAdapter::UIWidth, 0.0f);
    EXPECT_FALSE(ScreenAdapter::WidthScreen);
}

TEST(ScreenAdapterStatics, EnsureFolderMakesNestedFoldersAndRefusesAFileInTheWay) {
    runtime::log::setQuiet(true);
    testsupport::TempDir dir;
    const std::filesystem::path nested = dir.path() / "a" / "b";
    EXPECT_TRUE(ScreenAdapter::EnsureFolder(nested));
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    // A folder that already exists counts as success, so callers may ask again.
    EXPECT_TRUE(ScreenAdapter::EnsureFolder(nested));
    { std::ofstream(dir.path() / "file") << "x"; }
    EXPECT_FALSE(ScreenAdapter::EnsureFolder(dir.path() / "file" / "sub"));
}

// Given a file's path it makes the file's folder, so the file can be written next; folders
// with dots on the way are still folders.
TEST(ScreenAdapterStatics, EnsureFolderGivenAFilePathMakesTheFilesFolder) {
    runtime::log::setQuiet(true);
    testsupport::TempDir dir;
    // An empty notMade marks the case where the given path is itself the folder. Only a dot in the
    // last part makes a path a file's: "v1.2" and ".local" on the way stay folders.
    struct Case {
        std::filesystem::path given, folder, notMade;
    } cases[] = {
        {dir.path() / "Configs" / "gameconfig.json", dir.path() / "Configs", dir.path() / "Configs" / "gameconfig.json"},
        {dir.path() / ".local" / "share" / "game", dir.path() / ".local" / "share" / "game", {}},
        {dir.path() / "v1.2" / "bundles" / "a.hd", dir.path() / "v1.2" / "bundles", dir.path() / "v1.2" / "bundles" / "a.hd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given.string());
        EXPECT_TRUE(ScreenAdapter::EnsureFolder(c.given));
        EXPECT_TRUE(std::filesystem::is_directory(c.folder));
        if (!c.notMade.empty()) {
            EXPECT_FALSE(std::filesystem::exists(c.notMade)) << "no folder named after the file";
            // The temporary stream closes at the end of this statement, so the file is complete
            // when its type is checked. Had a folder taken its name, the write would fail.
            std::ofstream(c.notMade) << "written";
            EXPECT_TRUE(std::filesystem::is_regular_file(c.notMade));
        }
    }
}

}  // namespace
