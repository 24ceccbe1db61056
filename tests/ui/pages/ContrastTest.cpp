// Small text must stand out from what is behind it: a contrast of at least 4.5:1 (WCAG AA) for
// every colour this game picks itself. Colours the theme table gives are used as given.
#include "play/start/PageHowToPlay.h"
#include "runtime/screen/Screen.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "tests/ui/pages/PagesFixture.h"
#include "ui/pages/PageLanguage.h"
#include "ui/pages/PageSetting.h"
#include "ui/theme/ThemeColors.h"

#include <cmath>
#include <set>
#include <tuple>

namespace sudoku {
namespace {

// Turns a gamma-encoded sRGB channel (0 to 1) into linear light, which the luminance weights need:
// 0.5 becomes about 0.214.
double channel(float c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
// Runs from 0 for black to 1 for white, as the weights add up to 1. Alpha is ignored, so a
// see-through colour has to go through over() first.
double luminance(const runtime::Color& c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b); }
// Gives the same ratio whichever colour comes first: 1 for two equal colours, and 1.05 / 0.05 = 21
// for black against white.
double contrast(const runtime::Color& a, const runtime::Color& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
runtime::Color over(const runtime::Color& top, const runtime::Color& under) {
    const float a = top.a;
    return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1};
}
// Rounds to 8 bits so that colours differing by float error alone still match as set keys. Alpha
// is left out, which lets a faded table colour match its entry.
std::tuple<int, int, int> bytes(const runtime::Color& c) {
    return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
            static_cast<int>(std::lround(c.b * 255))};
}

struct ContrastTest : testpages::PagesFixture {
    // Filled by check() through all the themes and reported at the end of the test, so one faint
    // text does not hide the others.
    std::vector<std::string> low;

    // Every shown text of the tree against the nearest opaque picture under it (its own card,
    // or the page background).
    void check(runtime::GameObject* tree, ThemeId theme, const std::string& where) {
        std::set<std::tuple<int, int, int>> given;
        for (std::string_view name : ThemeColors::Names())
            given.insert(bytes(ThemeColors::Get(*ThemeColors::Find(name), theme)));
        for (runtime::Text* text : tree->getComponentsInChildren<runtime::Text>(false)) {
            if (!text->enabled() || text->text().empty() || text->color().a <= 0.0f) continue;
            runtime::Color back = runtime::Screen::backdrop();
            // Starts at the parent, so a picture beside the text is not seen, and stops at the
            // first hit. With none up to the root, the backdrop set above stays.
            for (runtime::GameObject* o = text->gameObject()->parent(); o; o = o->parent()) {
                auto* image = o->getComponent<runtime::Image>();
                // A picture fainter than 0.9 is passed over altogether; its tint is not blended
                // in.
                if (image && image->enabled() && image->color().a >= 0.9f) {
                    back = image->color();
                    break;
                }
            }
            // Half-transparent text is judged by the colour that reaches the eye, not by its
            // full-strength one.
            const runtime::Color shown = over(text->color(), back);
            // A table colour (at the opacity its page gives it) is the table's choice.
            if (given.count(bytes(text->color()))) continue;
            const double ratio = contrast(shown, back);
            if (ratio < 4.5)
                low.push_back(where + " " + text->gameObject()->path() + " \"" + text->text() + "\" " +
                              std::to_string(ratio));
        }
    }
};

TEST_F(ContrastTest, OurTextColoursStandOutFromTheirBackgroundInEveryTheme) {
    for (ThemeId theme : {ThemeId::Day, ThemeId::Night, ThemeId::Eye}) {
        const std::string name = theme == ThemeId::Day ? "Day" : theme == ThemeId::Night ? "Night" : "Eye";
        settings().Theme(theme);
        ui().ChangeThemeAll(theme);
        settle(0.5);
        for (const char* tab : {"Home", "Daily", "Personal"}) {
            EXPECT_TRUE(driver->tap(ui().FindPanel<PageMain>()->panel()->path() + "/HomeTabs/" + tab));
            settle();
            check(ui().FindPanel<PageMain>()->panel(), theme, name + " " + tab);
        }
        EXPECT_TRUE(driver->tap(ui().FindPanel<PageMain>()->panel()->path() + "/HomeTabs/Home"));
        settle();
        PageSetting& s = ui().OpenPage<PageSetting>();
        settle();
        check(s.panel(), theme, name + " settings");
        ui().OpenPage<PageLanguage>({}, true, false, true);
        settle();
        check(ui().GetTopPage()->panel(), theme, name + " language");
        ui().OpenPage<PageHowToPlay>({}, true, false, true);
        settle();
        check(ui().GetTopPage()->panel(), theme, name + " how to play");
        // Undoes the three pages opened above, so the next theme starts from the main page again.
        for (int i = 0; i < 3; ++i) {
            ui().Back(UIParam());
            settle();
        }
    }
    for (const std::string& line : low) ADD_FAILURE() << line;
}

// The garden entrance's count sits on its bar: over the yellow fill, over the green fill and over
// the bar's empty track on the entrance's card, in every theme.
TEST_F(ContrastTest, TheGardenCountReadsOverEveryPartOfItsBar) {
    const std::string bar = ui().FindPanel<PageMain>()->panel()->path() + "/PageHome/Top/GardenBtn/RectGardenani/ProgressBar_BG";
    runtime::GameObject* track = driver->find(bar);
    ASSERT_NE(track, nullptr);
    track->setActive(true);
    for (ThemeId theme : {ThemeId::Day, ThemeId::Night, ThemeId::Eye}) {
        const std::string name = theme == ThemeId::Day ? "Day" : theme == ThemeId::Night ? "Night" : "Eye";
        settings().Theme(theme);
        ui().ChangeThemeAll(theme);
        settle(0.5);
        // Two levels above the bar is GardenBtn, whose image is the card.
        const runtime::Color card = driver->find(bar)->parent()->parent()->getComponent<runtime::Image>()->color();
        const runtime::Color text = driver->find(bar + "/Text")->getComponent<runtime::Text>()->color();
        // Built from the bottom up: backdrop, then card, then track. The result is opaque and
        // serves below as the ground for both fills.
        const runtime::Color empty = over(track->getComponent<runtime::Image>()->color(), over(card, runtime::Screen::backdrop()));
        for (const auto& [part, under] : std::initializer_list<std::pair<const char*, runtime::Color>>{
                 {"yellow fill", over(driver->find(bar + "/ProgressBar_FGYellow")->getComponent<runtime::Image>()->color(), empty)},
                 {"green fill", over(driver->find(bar + "/ProgressBar_FGGreen")->getComponent<runtime::Image>()->color(), empty)},
                 {"empty track", empty}})
            EXPECT_GE(contrast(over(text, under), under), 4.5) << name << " " << part;
    }
}

}  // namespace
}  // namespace sudoku
