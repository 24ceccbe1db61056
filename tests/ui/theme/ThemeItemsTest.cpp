/*
 * Runs the theme components on real scene objects and reads back the colours, sprites and button
 * states they set. Some items change when SetTheme is called, standalone ones read the stored
 * theme on activation, and reward items also follow video availability through AdStateRegistry and
 * the AppEvents signals. The last test builds a panel from a JSON template, draws it in the three
 * themes and compares pixels. Stored theme, events and registry are static, so ThemeFixture resets
 * them before and after a test.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <optional>
#include <string>

#include "runtime/template/Templates.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/Button.h"
#include "tests/runtime/graphics/SceneFixture.h"
#include "tests/support/ErrorLog.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/BehavClickBtnAni.h"
#include "ui/framework/SingletonBase.h"
#include "ui/framework/UIEnvironment.h"
#include "ui/theme/AdStateRegistry.h"
#include "ui/theme/BehavThemeItems.h"
#include "ui/theme/GameComponents.h"
#include "ui/theme/ThemeColors.h"

namespace {

using runtime::Color;
using sudoku::ThemeId;
using namespace sudoku;

struct ThemeFixture : graphicstest::SceneFixture {
    ThemeFixture() {
        UIEnvironment::Reset();
        AppEvents::ClearAll();
        // With no function set here, reward items start out with hasAD false. Tests that need
        // another answer install their own.
        AdStateRegistry::videoReady = nullptr;
    }
    // The static state outlives the scene, so it is cleared on the way out too; a videoReady
    // function or an event handler left behind would reach the next test.
    ~ThemeFixture() override {
        SingletonBase::DestroyAll();
        AppEvents::ClearAll();
        AdStateRegistry::videoReady = nullptr;
        UIEnvironment::Reset();
    }
    runtime::GameObject* make(const std::string& name) { return child(name); }
    runtime::GameObject* imageObject(const std::string& name) {
        runtime::GameObject* o = child(name);
        // The Image goes on before any theme item, so that an item added later finds a graphic on
        // its object.
        o->addComponent<runtime::Image>();
        return o;
    }
};

TEST_F(ThemeFixture, ColourItemsTakeTheirThemesColourAndTakeTheirOwnGraphic) {
    runtime::GameObject* o = imageObject("Item");
    auto* item = o->addComponent<BehavThemeItem_CustomColor_t>();
    ASSERT_EQ(item->graphic.get(), o->getComponent<runtime::Graphic>());
    struct Case {
        ThemeId theme;
        Color expected;
    };
    // The colours are the item's defaults, since nothing assigns them here. Day comes last, so
    // white is what the unknown theme below has to leave in place.
    const Case cases[] = {{ThemeId::Night, {0, 0, 0, 1}}, {ThemeId::Eye, {1, 0.9215686f, 0.0156863f, 1}},
                          {ThemeId::Day, {1, 1, 1, 1}}};
    for (const Case& c : cases) {
        item->SetTheme(c.theme);
        EXPECT_EQ(item->graphic->color(), c.expected) << static_cast<int>(c.theme);
    }
    item->SetTheme(static_cast<ThemeId>(7));  // unknown: unchanged
    EXPECT_EQ(item->graphic->color(), Color(1, 1, 1, 1));

    // The common image colours, with the graphic found late.
    runtime::GameObject* late = child("Late");
    auto* common = late->addComponent<BehavThemeItem_ImgColor_Common_t>();
    EXPECT_FALSE(common->graphic);
    late->addComponent<runtime::Image>();
    // SetTheme looks for the graphic again when the item has none yet, so an Image added after the
    // item still gets its colour.
    common->SetTheme(ThemeId::Eye);
    ASSERT_TRUE(common->graphic);
    EXPECT_EQ(common->graphic->color(), Color::fromBytes(0xF9, 0xEB, 0xC6));
    common->SetTheme(ThemeId::Night);
    EXPECT_EQ(common->graphic->color(), Color::fromBytes(0xCB, 0xCE, 0xD4));
}

std::shared_ptr<runtime::Sprite> plainSprite(const std::string& name) {
    // There is no texture behind these sprites. The tests compare the shared pointers only and
    // never draw them.
    return std::make_shared<runtime::Sprite>(name, nullptr, 0, 0, 4, 4);
}

TEST_F(ThemeFixture, SpriteAndRecordItemsChangePicturesOnlyWhenAsked) {
    runtime::GameObject* o = imageObject("Pic");
    auto* item = o->addComponent<BehavThemeItem_Sprite_t>();
    item->spriteWhite = plainSprite("w");
    item->spriteYellow = plainSprite("y");
    item->spriteBlack = plainSprite("b");
    item->SetTheme(ThemeId::Eye);
    EXPECT_EQ(o->getComponent<runtime::Image>()->sprite(), item->spriteYellow);
    item->SetTheme(ThemeId::Night);
    EXPECT_EQ(o->getComponent<runtime::Image>()->sprite(), item->spriteBlack);

    runtime::GameObject* r = imageObject("Record");
    auto* record = r->addComponent<BehavThemeItem_SpriteAndColor>();
    auto original = plainSprite("original");
    r->getComponent<runtime::Image>()->setSprite(original);
    // The leading flag decides whether the picture changes along with the colour. It is false for
    // Night, so this sprite must not appear, and true for Eye below, where both change.
    record->black = {false, Color(0.2f, 0.2f, 0.2f, 1), plainSprite("never")};
    record->yellow = {true, Color(0.9f, 0.8f, 0.6f, 1), plainSprite("eye")};
    record->SetTheme(ThemeId::Night);
    EXPECT_EQ(record->graphic->color(), Color(0.2f, 0.2f, 0.2f, 1));
    EXPECT_EQ(r->getComponent<runtime::Image>()->sprite(), original);  // colour only
    record->SetTheme(ThemeId::Eye);
    EXPECT_EQ(record->graphic->color(), Color(0.9f, 0.8f, 0.6f, 1));
    EXPECT_EQ(r->getComponent<runtime::Image>()->sprite(), record->yellow.ThemeSprite);
}

TEST_F(ThemeFixture, StandaloneItemsTakeTheStoredThemeWhenActivatedAndOnlyThen) {
    UIEnvironment::fallbackTheme = ThemeId::Night;
    runtime::GameObject* o = imageObject("Alone");
    auto* item = o->addComponent<BehavThemeItem_CustomColor_s>();
    item->colorBlack = Color(0.1f, 0.1f, 0.1f, 1);
    // The item was added to an active object before colorBlack was set. Switching the object off
    // and on makes it read the stored theme again, now with the new colour.
    o->setActive(false);
    o->setActive(true);
    EXPECT_EQ(o->getComponent<runtime::Image>()->color(), Color(0.1f, 0.1f, 0.1f, 1));
    // A theme change while it stays active does not reach it.
    UIEnvironment::fallbackTheme = ThemeId::Day;
    // A full frame runs here, so an item that looked up the theme on each update would give itself
    // away.
    engine->step(0.016);
    EXPECT_EQ(o->getComponent<runtime::Image>()->color(), Color(0.1f, 0.1f, 0.1f, 1));
    o->setActive(false);
    o->setActive(true);
    EXPECT_EQ(o->getComponent<runtime::Image>()->color(), Color(1, 1, 1, 1));
}

// One of button and ani is null, depending on how the object was made. The pointers own nothing:
// the components belong to the scene object and are gone once it is destroyed.
struct AdButton {
    runtime::GameObject* object;
    BehavThemeItem_Custom_AD* item;
    runtime::Button* button;
    BehavClickBtnAni* ani;
};

// The item switches the button of its object, or its click animation (which stands in for an
// engine button, so the two never share an object).
AdButton makeAdButton(ThemeFixture& f, bool withAnimation = false) {
    runtime::GameObject* o = f.make("AdButton");
    // The object stays inactive while it is put together, so the item first wakes with its flags
    // and colours already set. Building it active would let the item apply its defaults first.
    o->setActive(false);
    o->addComponent<runtime::Image>();
    runtime::Button* button = withAnimation ? nullptr : o->addComponent<runtime::Button>();
    BehavClickBtnAni* ani = withAnimation ? o->addComponent<BehavClickBtnAni>() : nullptr;
    auto* item = o->addComponent<BehavThemeItem_Custom_AD>();
    item->controllButton = !withAnimation;
    item->controllButtonAni = withAnimation;
    // The plain records hold while a video is available, the NoAD ones while none is. A colour
    // assigned on its own leaves the other fields of the record at their defaults.
    item->yellow.ThemeColor = Color(0.2f, 0.4f, 0.6f, 1);
    item->yellowNoAD = {false, Color(0.5f, 0.5f, 0.5f, 1), nullptr};
    item->white.ThemeColor = Color(0.1f, 0.3f, 0.9f, 1);
    item->whiteNoAD.ThemeColor = Color(0.6f, 0.6f, 0.6f, 1);
    o->setActive(true);
    return {o, item, button, ani};
}

TEST_F(ThemeFixture, RewardItemsFollowVideoAvailabilityInTheirTheme) {
    UIEnvironment::fallbackTheme = ThemeId::Eye;
    AdButton b = makeAdButton(*this);
    AdButton animated = makeAdButton(*this, true);
    // No videoReady function is set, so both objects wake without a video. The stored theme is
    // Eye, which selects yellowNoAD, the 0.5 grey, and the button or the animation is switched
    // off.
    EXPECT_FALSE(b.item->hasAD);
    EXPECT_EQ(b.object->getComponent<runtime::Image>()->color(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FALSE(b.button->interactable());
    EXPECT_FALSE(animated.ani->enabled());
    AppEvents::ADVLoaded.raise();
    EXPECT_TRUE(b.item->hasAD);
    EXPECT_EQ(b.object->getComponent<runtime::Image>()->color(), Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_TRUE(b.button->interactable());
    EXPECT_TRUE(animated.ani->enabled());
    animated.object->destroyImmediate();

    // Asleep while inactive; brought up to date when it wakes.
    b.object->setActive(false);
    AppEvents::ADVRunOutOf.raise();
    EXPECT_TRUE(b.item->hasAD);
    // The missed event left hasAD at true. On waking, the item asks this function instead and
    // reads the stored theme anew, so Day without a video leads to whiteNoAD, the 0.6 grey.
    AdStateRegistry::videoReady = [] { return false; };
    UIEnvironment::fallbackTheme = ThemeId::Day;
    b.object->setActive(true);
    EXPECT_FALSE(b.item->hasAD);
    EXPECT_EQ(b.object->getComponent<runtime::Image>()->color(), Color(0.6f, 0.6f, 0.6f, 1));
    // Assigning a new function notifies nobody, so the object has to go to sleep and wake again
    // before the item asks it.
    AdStateRegistry::videoReady = [] { return true; };
    b.object->setActive(false);
    b.object->setActive(true);
    EXPECT_TRUE(b.item->hasAD);
    EXPECT_EQ(b.object->getComponent<runtime::Image>()->color(), Color(0.1f, 0.3f, 0.9f, 1));
}

TEST_F(ThemeFixture, RegistryRefusesRepeatsAndForgetsDestroyedListeners) {
    testsupport::ErrorLog errors;
    AdButton b = makeAdButton(*this);
    AdStateRegistry& reg = AdStateRegistry::Instance();
    // The item has registered itself on activation, so the explicit call that follows is already
    // the repeat. It leaves the count at one and logs an error that names the component type.
    EXPECT_EQ(reg.ListenerCount(), 1u);
    reg.RegisterAdListener(b.item);
    EXPECT_EQ(reg.ListenerCount(), 1u);
    ASSERT_EQ(errors.lines().size(), 1u);
    EXPECT_NE(errors.lines()[0].find("repeat register"), std::string::npos);
    EXPECT_NE(errors.lines()[0].find("BehavThemeItem_Custom_AD"), std::string::npos);
    reg.RemoveAdListener(b.item);
    reg.RemoveAdListener(b.item);  // not there: nothing
    EXPECT_EQ(reg.ListenerCount(), 0u);
    // The item is put back by hand so that destroying its object has a listener to remove. A
    // pointer that stayed in the registry would be called by the event at the end, after its
    // component is gone.
    reg.RegisterAdListener(b.item);
    b.object->destroyImmediate();
    EXPECT_EQ(reg.ListenerCount(), 0u);
    AppEvents::ADVLoaded.raise();  // nobody left to call
}

// ---- The same small panel in the three themes ----

const char* kPanel = R"({
  "format": 1, "name": "ThemeSample",
  "rect": { "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [900, 700] },
  "components": [ { "type": "BehavThemeItem_CustomColor_t",
                    "colorWhite": "#f3f5fc", "colorBlack": "#17161e", "colorYellow": "#e9d9ae" },
                  { "type": "Image" } ],
  "children": [
    { "name": "Card", "rect": { "sizeDelta": [760, 420], "anchoredPosition": [0, 40] },
      "components": [ { "type": "Image" } ] },
    { "name": "TitleBar", "rect": { "sizeDelta": [760, 110], "anchoredPosition": [0, 200] },
      "components": [ { "type": "Image" } ] },
    { "name": "Title", "rect": { "sizeDelta": [700, 100], "anchoredPosition": [0, 200] },
      "components": [ { "type": "Text", "text": "Sudoku", "font": "Arial", "fontSize": 64, "alignment": "MiddleCenter" } ] },
    { "name": "Play", "rect": { "sizeDelta": [420, 120], "anchoredPosition": [0, -250] },
      "components": [ { "type": "Image" }, { "type": "Button" },
                      { "type": "BehavThemeItem_Custom_AD", "controllButton": true,
                        "white": { "color": "#2b7eee" }, "black": { "color": "#3866af" }, "yellow": { "color": "#336EB3" },
                        "whiteNoAD": { "color": "#767676" }, "blackNoAD": { "color": "#5c5c5e" }, "yellowNoAD": { "color": "#716a61" } } ] }
  ]
})";

// What a panel does when it applies a theme: the items, then its own colours from the table.
void applyTheme(runtime::GameObject* panel, ThemeId theme) {
    // The search covers the panel's own item, which colours the background, as well as the reward
    // item on Play. The stored theme isn't touched here, so these calls are what brings the new
    // theme to them.
    for (auto* item : panel->getComponentsInChildren<BehavThemeItemBase>(true)) item->SetTheme(theme);
    const ThemeColors& t = ThemeColors::Table();
    panel->find("Card")->getComponent<runtime::Image>()->setColor(ThemeColors::Get(t.pop_bg, theme));
    panel->find("TitleBar")->getComponent<runtime::Image>()->setColor(ThemeColors::Get(t.pop_title_bg, theme));
    panel->find("Title")->getComponent<runtime::Text>()->setColor(ThemeColors::Get(t.pop_title, theme));
}

// Sums the differences of red, green and blue, from 0 for equal colours to 765 between black and
// white. Alpha is left out.
int distance(const graphicstest::Rgba& a, const graphicstest::Rgba& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST_F(ThemeFixture, OnePanelDrawnInDayNightAndEyeDiffersInColoursPerTheme) {
    // The component types have to be registered before the template is instantiated, because the
    // JSON refers to them by name.
    RegisterGameComponents();
    runtime::Templates templates{std::filesystem::path(SUDOKU_RESOURCE_DIR)};
    // Serves the panel from memory under a single path; for other paths it returns nothing.
    const int source = templates.addSource([](std::string_view path) -> std::optional<std::string> {
        if (path == "UI/Test/ThemeSample") return std::string(kPanel);
        return std::nullopt;
    });
    runtime::GameObject* panel = templates.instantiate("UI/Test/ThemeSample", engine->scene(), root);
    ASSERT_NE(panel, nullptr);
    templates.removeSource(source);
    ASSERT_NE(panel->getComponent<BehavThemeItem_CustomColor_t>(), nullptr);
    auto* ad = panel->find("Play")->getComponent<BehavThemeItem_Custom_AD>();
    ASSERT_NE(ad, nullptr);
    // Announces a video before the first picture, so Play is drawn in its regular colours and not
    // in the NoAD ones.
    AppEvents::ADVLoaded.raise();

    const std::filesystem::path out = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots";
    // IMG_SavePNG doesn't create folders, so the directory has to exist before the first picture
    // is written.
    std::filesystem::create_directories(out);
    struct Shot {
        ThemeId theme;
        const char* name;
        // Points are chosen where one element shows alone. Picture rows grow downwards while
        // layout y grows upwards, so Play at y = -250 has its centre in row 480 + 125 = 605, and
        // the title bar at y = 200 has it in row 480 - 100 = 380. Column 50 lies inside the panel,
        // which starts at 45, but left of the card, which starts at 80.
        graphicstest::Rgba back, card, bar, button;
        int titleInk;
    };
    // Filled in the order day, night, eye. The checks at the end pick shots by index and depend on
    // that order.
    std::vector<Shot> shots;
    for (auto [theme, name] : {std::pair{ThemeId::Day, "day"}, {ThemeId::Night, "night"}, {ThemeId::Eye, "eye"}}) {
        applyTheme(panel, theme);
        engine->step(0.016);
        render(Color::fromBytes(128, 128, 128));
        const std::string file = (out / ("theme_panel_" + std::string(name) + ".png")).string();
        ASSERT_EQ(IMG_SavePNG(picture.get(), file.c_str()), 0) << file;
        // 540 x 960 screen: half the layout's units.
        Shot s{theme, name, pixel(270 - 440 / 2, 480), pixel(270, 480 + 20), pixel(270 - 180, 480 - 100),
               pixel(270 - 90, 480 + 125), 0};
        // Counts pixels in the title's rectangle, 350 by 50 on screen, that differ from a pixel at
        // its left edge. The centred text doesn't reach that edge, so the pixel shows the bar's
        // colour and what differs from it is glyph.
        s.titleInk = countDiffering(270 - 175, 480 - 125, 270 + 175, 480 - 75, pixel(270 - 175, 480 - 100));
        shots.push_back(s);
    }
    const ThemeColors& t = ThemeColors::Table();
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.name);
        const Color card = ThemeColors::Get(t.pop_bg, s.theme);
        // The small tolerance, summed over three channels, leaves room for rounding while drawing.
        EXPECT_LE(distance(s.card, {card.r8(), card.g8(), card.b8(), 255}), 3) << s.card;
        const Color bar = ThemeColors::Get(t.pop_title_bg, s.theme);
        EXPECT_LE(distance(s.bar, {bar.r8(), bar.g8(), bar.b8(), 255}), 3) << s.bar;
        EXPECT_GT(s.titleInk, 200) << "the title's glyphs are drawn";
    }
    for (std::size_t i = 0; i < shots.size(); ++i)
        for (std::size_t j = i + 1; j < shots.size(); ++j) {
            SCOPED_TRACE(std::string(shots[i].name) + " / " + shots[j].name);
            EXPECT_GT(distance(shots[i].back, shots[j].back), 20);
            EXPECT_GT(distance(shots[i].card, shots[j].card), 20);
            // The limit is lower than for the other two because the Night and Eye buttons are
            // close: #3866af and #336EB3 differ by 5 + 8 + 4 = 17.
            EXPECT_GT(distance(shots[i].button, shots[j].button), 10);
        }
    // Night is the dark one, Eye the warm one: red above blue.
    EXPECT_LT(shots[1].card.r + shots[1].card.g + shots[1].card.b, 200);
    EXPECT_GT(shots[2].card.r, shots[2].card.b + 40);
}

}  // namespace
