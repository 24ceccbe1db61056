/*
 * Checks small interface components: a sliding switch, a text with a shadow, a text that refuses
 * best fit, and an invisible touch area. Each test builds its objects by hand in an otherwise bare
 * scene and uses the components directly. The switch test also steps the harness to let its
 * animation run. Theme and tweens are shared state, so the fixture resets them around each test.
 */
#include "ui/text/SmallTextComponents.h"

#include <gtest/gtest.h>

#include "runtime/tween/TweenManager.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/Toggle.h"
#include "tests/support/Harness.h"
#include "ui/framework/SingletonBase.h"
#include "ui/framework/UIEnvironment.h"
#include "ui/theme/ThemeColors.h"

namespace {

using runtime::Color;
using namespace sudoku;

struct Fixture : ::testing::Test {
    Fixture() { UIEnvironment::Reset(); }
    // The harness is a member and outlives this body, so singletons and tweens are cleared while
    // the scene still exists.
    ~Fixture() override {
        SingletonBase::DestroyAll();
        runtime::TweenManager::main().clear();
        UIEnvironment::Reset();
    }
    testsupport::Harness h;
};

struct Switch {
    runtime::Toggle* toggle;
    runtime::GameObject* knob;
    runtime::Image* bg;
    ToggleAni* ani;
};

// The children and their names are in place before ToggleAni is added, because it finds its knob
// and background itself. The knob starts at the off position, and its y of 3 lets the test see
// that sliding changes x alone.
Switch makeSwitch(runtime::Scene& scene) {
    runtime::GameObject* o = scene.createObject("Switch");
    auto* toggle = o->addComponent<runtime::Toggle>();
    runtime::GameObject* image = scene.createObject("Image", o);
    runtime::GameObject* background = scene.createObject("Background", image);
    auto* bg = background->addComponent<runtime::Image>();
    runtime::GameObject* knob = scene.createObject("Checkmark", background);
    knob->rectTransform().setAnchoredPosition({ToggleAni::OFF_POSX, 3});
    auto* ani = o->addComponent<ToggleAni>();
    return {toggle, knob, bg, ani};
}

TEST_F(Fixture, SwitchSlidesItsKnobAndRecoloursInTimeProportionalToTheWayLeft) {
    // With no page open to supply a theme, the switch takes its colours from this fallback.
    UIEnvironment::fallbackTheme = ThemeId::Night;
    Switch s = makeSwitch(h.scene());
    ASSERT_EQ(s.ani->CheckMark.get(), s.knob);
    ASSERT_EQ(s.ani->BGImg.get(), s.bg);
    const ThemeColors& t = ThemeColors::Table();
    EXPECT_FLOAT_EQ(s.ani->DurationTo(true), 0.2f);
    s.toggle->setIsOn(true);
    h.stepSeconds(0.1);
    const float half = s.knob->rectTransform().anchoredPosition().x;
    EXPECT_GT(half, ToggleAni::OFF_POSX);
    EXPECT_LT(half, ToggleAni::ON_POSX);
    // Reversed half-way: back from where it is, in the time that distance takes.
    const float expected = std::fabs(half - ToggleAni::OFF_POSX) / 70.0f * 0.2f;
    // The full way is 70 units and takes 0.2 seconds, so a knob 35 units from its goal needs 0.1
    // seconds.
    EXPECT_NEAR(s.ani->DurationTo(false), expected, 1e-5f);
    s.toggle->setIsOn(false);
    // The extra 0.02 seconds carry the animation past its end, so the exact final position can be
    // compared.
    h.stepSeconds(expected + 0.02);
    EXPECT_FLOAT_EQ(s.knob->rectTransform().anchoredPosition().x, ToggleAni::OFF_POSX);
    EXPECT_EQ(s.knob->rectTransform().anchoredPosition().y, 3.0f);
    const Color off = ThemeColors::Get(t.offBGColr, ThemeId::Night);
    EXPECT_NEAR(s.bg->color().r, off.r, 1e-4f);
    EXPECT_NEAR(s.bg->color().b, off.b, 1e-4f);

    // Already at the place: no travel, the colour is set at once.
    UIEnvironment::fallbackTheme = ThemeId::Eye;
    // The toggle is already off, so the handler is called directly. The new colour shows that the
    // theme is read again on each call.
    s.ani->OnToggleChanged(false);
    EXPECT_EQ(s.ani->DurationTo(false), 0.0f);
    EXPECT_EQ(s.bg->color(), ThemeColors::Get(t.offBGColr, ThemeId::Eye));
}

TEST_F(Fixture, ShadowTextWritesBothTextsButColoursOnlyTheFront) {
    runtime::GameObject* o = h.scene().createObject("Label");
    auto* front = h.scene().createObject("Content", o)->addComponent<runtime::Text>();
    auto* back = h.scene().createObject("Shadow", o)->addComponent<runtime::Text>();
    // A colour unlike the one set later, so that any change to the shadow would be noticed.
    back->setColor(Color(0, 0, 0, 0.5f));
    auto* st = o->addComponent<ShadowText>();
    st->content = runtime::Handle<runtime::Text>(front);
    st->shadow = runtime::Handle<runtime::Text>(back);
    st->setText("New Game");
    EXPECT_EQ(front->text(), "New Game");
    EXPECT_EQ(back->text(), "New Game");
    EXPECT_EQ(st->text(), "New Game");
    st->setColor(Color(1, 0, 0, 1));
    EXPECT_EQ(front->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(back->color(), Color(0, 0, 0, 0.5f));
    EXPECT_EQ(st->color(), Color(1, 0, 0, 1));
}

TEST_F(Fixture, TextNoBestFitKeepsItsFontSizeAndNonImageGraphicDrawsNothingButIsHit) {
    runtime::GameObject* o = h.scene().createObject("Fixed");
    // Kept inactive while it is put together, so best fit is already on when the component wakes
    // with the object.
    o->setActive(false);
    auto* text = o->addComponent<runtime::Text>();
    text->setText("Settings");
    text->setResizeTextForBestFit(true);
    o->addComponent<TextNoBestFit>();
    o->setActive(true);
    EXPECT_FALSE(text->resizeTextForBestFit());
    EXPECT_EQ(text->text(), "Settings");

    runtime::GameObject* area = h.scene().createObject("TouchArea");
    // Centred in the 1080 x 1920 root.
    area->rectTransform().setSizeDelta({200, 100});
    auto* g = area->addComponent<NonImageGraphic>();
    // An opaque colour, so the empty mesh cannot be put down to transparency.
    g->setColor(Color(1, 0, 0, 1));
    EXPECT_TRUE(g->mesh().vertices.empty());
    EXPECT_TRUE(g->mesh().indices.empty());
    // The area is 200 x 100 around the centre at (540, 960), so it covers x 440 to 640 and y 910
    // to 1010. Being hit does not depend on having a mesh.
    EXPECT_TRUE(g->containsWorldPoint({540, 960}));
    EXPECT_FALSE(g->containsWorldPoint({100, 100}));
}

}  // namespace
