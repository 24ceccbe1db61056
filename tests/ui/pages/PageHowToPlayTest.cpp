#include "play/start/PageHowToPlay.h"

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
        if (round == 0) {
            ASSERT_TRUE(driver->tap(at(*page, "leftArrow")));
            settle(0.5);
            EXPECT_EQ(page->cf()->CurPosIndex(), 1);
            ASSERT_TRUE(driver->tap(at(*page, "rightArrow")));
            settle(0.5);
            shoot("howtoplay_last");
        }
        ASSERT_TRUE(driver->tap(at(*page, "rightArrow/Text")));  // done
        settle();
        EXPECT_EQ(ui().GetTopPage(), &settingsPage);
        if (round == 0) {
            ASSERT_TRUE(driver->tap(settingsPage.content()->path() + "/HowToPlay"));
            settle();
            ASSERT_EQ(ui().GetTopPage(), page);
        }
    }
}

}  // namespace
}  // namespace sudoku
