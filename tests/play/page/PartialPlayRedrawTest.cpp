// The play page as a player plays it, drawn frame after frame the way the window draws it (only
// what changed, on the picture kept from the frame before) and, beside it, drawn whole: the two
// pictures must be the same after every frame.
#include "tests/play/page/PlayFixture.h"
#include "tests/support/PictureCompare.h"

#include <cstring>
#include <memory>

#include "runtime/render/Renderer.h"
#include "runtime/render/SceneRenderer.h"
#include "runtime/screen/Screen.h"
#include "ui/framework/UIManager.h"
#include "ui/theme/ThemeId.h"

namespace sudoku::testplay {
namespace {

class PartialPlayRedraw : public PlayFixture {
protected:
    void Watch() {
        keptPicture = runtime::Renderer::createOffscreen(runtime::Screen::width(), runtime::Screen::height());
        kept = std::make_unique<runtime::SceneRenderer>(*keptPicture);
        wholePicture = runtime::Renderer::createOffscreen(runtime::Screen::width(), runtime::Screen::height());
        whole = std::make_unique<runtime::SceneRenderer>(*wholePicture);
        whole->setPartialRedraw(false);
        h().engine().addFrameHook(runtime::FramePhase::EndOfFrame, "compare-pictures", [this] { Compare(); });
    }
    void Compare() {
        bool drew = false;
        for (int settle = 0; settle < 4; ++settle) {
            if (kept->render(h().scene())) {
                drew = true;
                ++drawn;
                if (!kept->lastRegions().empty()) ++partial;
            }
            whole->invalidate();
            whole->render(h().scene());
            // A text laid out again may add glyphs to the atlas texts share while the second
            // picture is drawn: then both draw the settled scene again.
            if (whole->lastRebuilds() == 0) break;
        }
        if (!drew) return;  // nothing seen changed: the kept picture stands
        const int n = testsupport::DifferingPixels(*keptPicture, *wholePicture);
        if (n) {
            ++wrongFrames;
            if (wrongFrames == 1) ADD_FAILURE() << "frame " << drawn << ": " << n << " pixels differ from a whole drawing";
        }
    }

    // The picture drawn in part, as the window shows it.
    void Shoot(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "redraw";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(keptPicture->savePng((dir / (name + ".png")).string()));
    }

    std::unique_ptr<runtime::Renderer> keptPicture, wholePicture;
    std::unique_ptr<runtime::SceneRenderer> kept, whole;
    int drawn = 0, partial = 0, wrongFrames = 0;
};

TEST_F(PartialPlayRedraw, DigitsEnteredTakenBackAndTheClockTickingOnANineByNineBoard) {
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    Watch();
    d().stepSeconds(1.1);  // the clock's next second
    const int a = FirstEmpty(), b = FirstEmpty(a);
    PlaceAnswer(a);
    d().step(20);
    ASSERT_TRUE(TapCell(b));
    ASSERT_TRUE(TapPad(WrongDigit(b)));
    d().step(20);
    ASSERT_TRUE(d().tap(Tool("UndoBtn")));
    d().step(20);
    ASSERT_TRUE(d().tap(Tool("PencilBtn")));
    ASSERT_TRUE(TapPad(3));
    ASSERT_TRUE(d().tap(Tool("PencilBtn")));
    d().stepSeconds(1.1);
    EXPECT_EQ(wrongFrames, 0) << "of " << drawn << " frames drawn";
    EXPECT_GT(partial, drawn / 2) << "most frames draw only what changed";
    Shoot("play9-day");
    // Each theme, a digit entered in it.
    const struct {
        ThemeId id;
        const char* name;
    } themes[] = {{ThemeId::Night, "night"}, {ThemeId::Eye, "eye"}, {ThemeId::Day, "day-again"}};
    int cell = b;
    for (const auto& t : themes) {
        UIManager::Instance().ChangeThemeAll(t.id);
        d().step(10);
        cell = FirstEmpty(cell);
        PlaceAnswer(cell);
        d().step(10);
        Shoot(std::string("play9-") + t.name);
    }
    EXPECT_EQ(wrongFrames, 0) << "of " << drawn << " frames drawn, themes changed";
}

TEST_F(PartialPlayRedraw, ADigitEnteredOnASixteenBySixteenBoard) {
    ASSERT_TRUE(StartGame(SudokuType::Sixteen));
    Watch();
    const int a = FirstEmpty();
    PlaceAnswer(a);
    d().step(20);
    ASSERT_TRUE(d().tap(Tool("UndoBtn")));
    d().stepSeconds(1.1);
    EXPECT_EQ(wrongFrames, 0) << "of " << drawn << " frames drawn";
    EXPECT_GT(partial, drawn / 2) << "most frames draw only what changed";
    Shoot("play16-day");
}

}  // namespace
}  // namespace sudoku::testplay
