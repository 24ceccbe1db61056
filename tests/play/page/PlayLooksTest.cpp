// The play page in each theme on each board: the page, the board's frames and the coin bar take
// the theme's colours and the balance, with a few digits, a mistake and notes on the board.
#include <gtest/gtest.h>

#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "store/MgrProp.h"
#include "tests/play/page/PlayFixture.h"
#include "ui/pages/UITheme.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku::testplay {
namespace {

struct PlayLooks : PlayFixture {
    runtime::Color ImageColour(const std::string& path) {
        runtime::GameObject* o = d().find(std::string(Page) + "/" + path);
        runtime::Image* img = o ? o->getComponent<runtime::Image>() : nullptr;
        EXPECT_NE(img, nullptr) << path;
        return img ? img->color() : runtime::Color{};
    }
};

TEST_F(PlayLooks, EveryThemeColoursThePageTheFramesAndTheCoinBarOnEveryBoard) {
    const ThemeColors& c = ThemeColors::Table();
    MgrProp::Instance().GetItem(PropType::Coin).Add(1234);
    const std::pair<ThemeId, const char*> themes[] = {{ThemeId::Day, "day"}, {ThemeId::Night, "night"}, {ThemeId::Eye, "eye"}};
    for (auto [theme, themeName] : themes) {
        for (SudokuType type : {SudokuType::Nine, SudokuType::Six, SudokuType::Sixteen}) {
            SCOPED_TRACE(testing::Message() << themeName << " " << static_cast<int>(type));
            ASSERT_TRUE(StartGame(type));
            // The theme as the player picks it: the theme button, the theme, back.
            if (type == SudokuType::Nine) {
                ASSERT_TRUE(d().tap(std::string(Page) + "/Top/themeBtn"));
                h().stepSeconds(0.5);
                UITheme* panel = UIManager::Instance().FindPanel<UITheme>();
                ASSERT_TRUE(panel && panel->panel());
                ASSERT_TRUE(d().tap(panel->panel()->path() + "/bg/" + themeName + "Btn"));
                h().stepSeconds(0.3);
                d().pressBack();
                h().stepSeconds(0.5);
                ASSERT_EQ(MgrSetting::Instance().Theme(), theme);
            }
            const std::string n = std::to_string(game().Size());
            // Something of every kind on the board: a right digit, a wrong one and notes.
            // Digits of the pad's first page only, which the 16-digit pad shows.
            int right = FirstEmpty();
            while (right >= 0 && game().GetAns(right) > 9) right = FirstEmpty(right);
            ASSERT_GE(right, 0);
            PlaceAnswer(right);
            const int wrong = FirstEmpty(), noted = FirstEmpty(wrong);
            ASSERT_TRUE(TapCell(wrong));
            ASSERT_TRUE(TapPad(game().GetAns(wrong) == 1 ? 2 : 1));
            ASSERT_TRUE(TapCell(noted));
            ASSERT_TRUE(d().tap(Tool("PencilBtn")));
            ASSERT_TRUE(TapPad(1));
            ASSERT_TRUE(TapPad(2));
            ASSERT_TRUE(d().tap(Tool("PencilBtn")));
            h().stepSeconds(1.0);
            EXPECT_EQ(ImageColour("bg"), ThemeColors::Get(c.corePlayBg, theme));
            EXPECT_EQ(ImageColour("Center/Panel/Board" + n), ThemeColors::Get(c.thickFrame, theme));
            EXPECT_EQ(ImageColour("Center/Panel/Board" + n + "/Grid/Squares/Square0"), ThemeColors::Get(c.thinFrame, theme));
            EXPECT_TRUE(d().isActive(std::string(Page) + "/Top/PlayerCoinAdd"));
            EXPECT_EQ(d().text(std::string(Page) + "/Top/PlayerCoinAdd/Count"), std::to_string(MgrProp::Instance().GetShownCount(PropType::Coin)));
            Shoot(std::string("look_") + themeName + "_" + n);
        }
    }
}

}  // namespace
}  // namespace sudoku::testplay
