// The frame-rate overlay of the debug-tools build: its layout follows the screen's height, it
// counts and draws only while switched on, and it shows the frames per second of the run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#ifndef SUDOKU_DEBUG_TOOLS
// A player's build has no overlay at all: its code is not in the game library.
TEST(FrameDetectionAbsent, TheGameLibraryHoldsNoFrameRateOverlay) {
    const auto library = std::filesystem::path(SUDOKU_BINARY_DIR) / "libsudoku_game.a";
    std::ifstream in(library, std::ios::binary);
    ASSERT_TRUE(in) << library;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_NE(bytes.find("InAppPromotionTool"), std::string::npos);  // the search itself works
    EXPECT_EQ(bytes.find("FrameDetectionScript"), std::string::npos);
}
#endif

#ifdef SUDOKU_DEBUG_TOOLS
#include <string>

#include "analytics/debug/FrameDetectionScript.h"
#include "runtime/screen/Screen.h"
#include "runtime/ui/graphics/Text.h"
#include "tests/shell/ShellFixture.h"
#include "ui/pages/PageMain.h"

namespace sudoku::shelltest {
namespace {

TEST(FrameDetection, LayoutFollowsTheScreenHeightAndCountingOnlyRunsWhenShown) {
    GameRun run;
    run.store->setInt(PrivacyConsent::Key_Privacy, 1);
    run.start();
    ASSERT_TRUE(run.d->waitUntil([&] { return Main::Inited() && run.d->find("UIRoot/FrameDetection"); }, 10.0, "started"));
    runtime::GameObject* overlay = run.d->find("UIRoot/FrameDetection");
    ASSERT_NE(overlay, nullptr) << "the debug-tools build has the overlay";
    auto* fps = overlay->getComponent<FrameDetectionScript>();
    ASSERT_NE(fps, nullptr);
    EXPECT_FALSE(fps->Show) << "off unless switched on";

    // The layout of a 1920-pixel screen, and of a 960-pixel one.
    struct Case {
        int height, size;
        float y1, y2;
    };
    for (const Case& c : {Case{1920, 50, 120, 170}, Case{960, 25, 60, 85}}) {
        runtime::Screen::setSize(c.height * 9 / 16, c.height);
        runtime::GameObject* o = run.d->find("UIRoot")->createChild("Probe");
        auto* probe = o->addComponent<FrameDetectionScript>();
        EXPECT_EQ(probe->size, c.size) << c.height;
        EXPECT_FLOAT_EQ(probe->pos_y_1, c.y1);
        EXPECT_FLOAT_EQ(probe->pos_y_2, c.y2);
        EXPECT_FLOAT_EQ(probe->rect_1.y, c.y1);
        EXPECT_FLOAT_EQ(probe->rect_2.width, 200.0f);
        o->destroy();
    }

    // Off: nothing counted, nothing drawn.
    run.h.step(30);
    EXPECT_EQ(fps->m_FrameUpdate, 0);
    EXPECT_TRUE(fps->show_text.empty());
    EXPECT_FALSE(run.d->isActive("UIRoot/FrameDetection/Black"));

    // On: the run's fixed step of 1/60 s reads as 60 frames a second.
    fps->Show = true;
    run.h.step(60);
    EXPECT_NEAR(fps->m_FPS, 60.0f, 0.5f);
    EXPECT_EQ(fps->show_text, "60.0");
    EXPECT_TRUE(run.d->isActive("UIRoot/FrameDetection/Black"));
    EXPECT_EQ(run.d->text("UIRoot/FrameDetection/White"), "60.0");
    const auto dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "promo";
    std::filesystem::create_directories(dir);
    run.d->screenshot(dir / "FrameRateOverlay_Day.png");
}

}  // namespace
}  // namespace sudoku::shelltest
#endif
