/*
 * Drives the how-to-play page through the headless game, from its row on the settings page to the
 * tap that closes it. The one test goes through two rounds: the first also steps back, takes
 * pictures and measures the boards, then reopens the page for the second, which checks that
 * nothing carried over. The page object found in the first round is used in the second as well, so
 * the test insists that reopening gives the same one.
 */
#include "play/start/PageHowToPlay.h"

#include "runtime/screen/Screen.h"
#include "tests/ui/pages/PagesFixture.h"
#include "ui/lists/CarouselFigure.h"
#include "ui/pages/PageSetting.h"

namespace sudoku {
namespace {

struct PageHowToPlayTest : testpages::PagesFixture {
    std::string at(BasePage& page, const std::string& child) { return page.panel()->path() + "/" + child; }
};

TEST_F(PageHowToPlayTest, StepsThroughThreePicturesAndTheLastButtonCloses) {
    PageSetting& settingsPage = ui().OpenPage<PageSetting>();
    settle();
    // Scrolls the list so that the row lies in view for the tap; two frames let the new position
    // take effect.
    settingsPage.content()->rectTransform().setAnchoredPosition({0, 2400});
    h.step(2);
    ASSERT_TRUE(driver->tap(settingsPage.content()->path() + "/HowToPlay"));
    settle();
    auto* page = dynamic_cast<PageHowToPlay*>(ui().GetTopPage());
    ASSERT_NE(page, nullptr);
    for (int round = 0; round < 2; ++round) {  // the second time it starts at the first picture again
        SCOPED_TRACE(round);
        EXPECT_EQ(page->cf()->CurPosIndex(), 0);
        EXPECT_FALSE(driver->isActive(at(*page, "leftArrow")));
        EXPECT_TRUE(driver->isActive(at(*page, "rightArrow/Image")));
        EXPECT_FALSE(driver->isActive(at(*page, "rightArrow/Text")));
        if (round == 0) shoot("howtoplay_first");
        ASSERT_TRUE(driver->tap(at(*page, "rightArrow")));
        settle(0.5);
        EXPECT_EQ(page->cf()->CurPosIndex(), 1);
        EXPECT_TRUE(driver->isActive(at(*page, "leftArrow")));
        ASSERT_TRUE(driver->tap(at(*page, "rightArrow")));
        settle(0.5);
        EXPECT_EQ(page->cf()->CurPosIndex(), 2);
        EXPECT_FALSE(driver->isActive(at(*page, "rightArrow/Image")));
        EXPECT_TRUE(driver->isActive(at(*page, "rightArrow/Text")));
        // Goes 2, 1, 2, so the round still ends on the last picture, where the right button closes
        // the page.
        if (round == 0) {
            ASSERT_TRUE(driver->tap(at(*page, "leftArrow")));
            settle(0.5);
            EXPECT_EQ(page->cf()->CurPosIndex(), 1);
            ASSERT_TRUE(driver->tap(at(*page, "rightArrow")));
            settle(0.5);
            shoot("howtoplay_last");
        }
        if (round == 0) {
            // On the picture about notes every cell shows something: a digit, or the notes of an
            // open cell (the picture about entering a digit keeps its one open cell to tap); and
            // each board sits close over its step label, with no blank band between them.
            for (int picture = 0; picture < 3; ++picture) {
                SCOPED_TRACE(picture);
                const std::string pic = at(*page, "Center/Scroll View/Viewport/Content/Picture" + std::to_string(picture));
                runtime::GameObject* board = driver->find(pic + "/Board");
                ASSERT_NE(board, nullptr);
                int notes = 0;
                for (std::size_t i = 0; i < board->childCount(); ++i) {
                    runtime::GameObject* cell = board->child(i);
                    const bool digit = !driver->text(cell->path() + "/Digit").empty();
                    int cellNotes = 0;
                    // Children whose names begin with Note count when their text is not empty;
                    // each comparison adds 0 or 1.
                    for (std::size_t k = 0; k < cell->childCount(); ++k)
                        cellNotes += cell->child(k)->name().rfind("Note", 0) == 0 && !driver->text(cell->child(k)->path()).empty();
                    if (picture == 2) {
                        EXPECT_TRUE(digit || cellNotes > 0) << cell->path();
                    }
                    notes += cellNotes;
                }
                if (picture == 2) {
                    EXPECT_GT(notes, 0);  // the picture about notes shows some
                }
                // Local offsets from each pivot become world heights, with y growing upwards, so
                // the difference is the gap. On a screen 1000 high it must stay below 120; an
                // overlap gives a negative gap and passes.
                const float boardBottom = board->rectTransform().transformPoint({0, -230, 0}).y;
                const float stepTop = driver->find(pic + "/Step")->rectTransform().transformPoint({0, 35, 0}).y;
                EXPECT_LT(boardBottom - stepTop, 0.12f * runtime::Screen::height()) << "blank band";
            }
        }
        ASSERT_TRUE(driver->tap(at(*page, "rightArrow/Text")));  // done
        settle();
        EXPECT_EQ(ui().GetTopPage(), &settingsPage);
        if (round == 0) {
            ASSERT_TRUE(driver->tap(settingsPage.content()->path() + "/HowToPlay"));
            settle();
            // The second round goes on using page, so a new object here would leave it looking at
            // the wrong one.
            ASSERT_EQ(ui().GetTopPage(), page);
        }
    }
}

}  // namespace
}  // namespace sudoku
