#pragma once
// The theme items placed on interface objects: each holds its object's colour or picture for
// every theme and applies it when told. Member names map to themes as white = Day,
// black = Night, yellow = Eye. A theme outside the three changes nothing.
//
// The "_t" kinds and the record kinds are told by their panel; the two "_s" kinds are on their
// own and take the top page's theme each time their object becomes active.
#include <memory>

#include "runtime/assets/Sprite.h"
#include "runtime/core/Handle.h"
#include "runtime/render/Color.h"
#include "runtime/ui/graphics/Graphic.h"
#include "runtime/ui/graphics/Image.h"
#include "ui/theme/AdStateRegistry.h"
#include "ui/theme/BehavThemeItemBase.h"

namespace runtime {
class Button;
}  // namespace runtime

namespace sudoku {

class BehavClickBtnAni;

// Takes its own object's graphic when none was set, and keeps references inside clones.
class BehavThemeItemWithGraphic : public BehavThemeItemBase {
protected:
    void awake() override;
    void remapReferences(const runtime::CloneMap& map) override { graphic = map.remap(graphic); }
    runtime::Image* GraphicAsImage() const;
};

template <typename Derived>
class ThemeItem : public runtime::Cloneable<Derived, BehavThemeItemWithGraphic> {};

// The colour of a theme: white, black or yellow.
template <typename T>
const T* PickForTheme(ThemeId theme, const T& white, const T& yellow, const T& black) {
    switch (theme) {
        case ThemeId::Day: return &white;
        case ThemeId::Night: return &black;
        case ThemeId::Eye: return &yellow;
    }
    return nullptr;
}

class BehavThemeItem_CustomColor_t : public ThemeItem<BehavThemeItem_CustomColor_t> {
public:
    void SetTheme(ThemeId theme) override;
    runtime::Color colorWhite{1, 1, 1, 1};
    runtime::Color colorYellow{1, 0.9215686f, 0.0156863f, 1};
    runtime::Color colorBlack{0, 0, 0, 1};
};

class BehavThemeItem_FixedColor_t : public ThemeItem<BehavThemeItem_FixedColor_t> {
public:
    void SetTheme(ThemeId theme) override;
    runtime::Color colorWhite{1, 1, 1, 1};
    runtime::Color colorYellow{1, 0.9215686f, 0.0156863f, 1};
    runtime::Color colorBlack{0, 0, 0, 1};
};

class BehavThemeItem_ImgColor_Common_t : public ThemeItem<BehavThemeItem_ImgColor_Common_t> {
public:
    void SetTheme(ThemeId theme) override;
    runtime::Color colorWhite = runtime::Color::fromBytes(0xFF, 0xFF, 0xFF);
    runtime::Color colorYellow = runtime::Color::fromBytes(0xF9, 0xEB, 0xC6);
    runtime::Color colorBlack = runtime::Color::fromBytes(0xCB, 0xCE, 0xD4);
};

class BehavThemeItem_Sprite_t : public ThemeItem<BehavThemeItem_Sprite_t> {
public:
    void SetTheme(ThemeId theme) override;
    std::shared_ptr<runtime::Sprite> spriteWhite, spriteYellow, spriteBlack;
};

class BehavThemeItem_PageTopBG_t : public ThemeItem<BehavThemeItem_PageTopBG_t> {
public:
    void SetTheme(ThemeId theme) override;
    std::shared_ptr<runtime::Sprite> spriteWhite, spriteYellow, spriteBlack;
};

// One theme's look: a colour and, when OverrideSprite is set, a picture.
struct Theme {
    bool OverrideSprite = false;
    runtime::Color ThemeColor = runtime::Color::white();
    std::shared_ptr<runtime::Sprite> ThemeSprite;
};

class BehavThemeItem_SpriteAndColor : public ThemeItem<BehavThemeItem_SpriteAndColor> {
public:
    void SetTheme(ThemeId theme) override;
    Theme white, yellow, black;
};

// A button that offers a reward for a video: it looks (and, when asked, behaves) differently
// while no video can be shown.
class BehavThemeItem_Custom_AD : public runtime::Cloneable<BehavThemeItem_Custom_AD, BehavThemeItemWithGraphic>,
                                 public AdStateListener {
public:
    void SetTheme(ThemeId theme) override;
    void SetHasAdState() override;
    void SetNoAdState() override;

    Theme white, yellow, black, whiteNoAD, yellowNoAD, blackNoAD;
    bool hasAD = false;
    bool controllButton = false;
    runtime::Handle<runtime::Button> thisButton;
    bool controllButtonAni = false;
    runtime::Handle<BehavClickBtnAni> thisBehavClickBtnAni;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void remapReferences(const runtime::CloneMap& map) override;
};


class BehavThemeItem_CustomColor_s : public runtime::Cloneable<BehavThemeItem_CustomColor_s> {
public:
    void SetTheme(ThemeId theme);
    runtime::Color colorWhite{1, 1, 1, 1};
    runtime::Color colorYellow{1, 0.9215686f, 0.0156863f, 1};
    runtime::Color colorBlack{0, 0, 0, 1};
    runtime::Handle<runtime::Graphic> thisGraphic;

protected:
    void awake() override;
    void onEnable() override;
    void remapReferences(const runtime::CloneMap& map) override { thisGraphic = map.remap(thisGraphic); }
};

class BehavThemeItem_Sprite_s : public runtime::Cloneable<BehavThemeItem_Sprite_s> {
public:
    void SetTheme(ThemeId theme);
    std::shared_ptr<runtime::Sprite> spriteWhite, spriteYellow, spriteBlack;
    runtime::Handle<runtime::Image> thisImage;

protected:
    void awake() override;
    void onEnable() override;
    void remapReferences(const runtime::CloneMap& map) override { thisImage = map.remap(thisImage); }
};

// The theme of the page on top (the stored theme while there is none): what standalone items
// take when they become active.
ThemeId TopPageTheme();

}  // namespace sudoku
