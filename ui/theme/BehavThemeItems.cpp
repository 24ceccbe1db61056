/*
 * Repaints graphics with the colour or sprite chosen for a theme. PickForTheme selects one of
 * three values, and the helpers tint, picture and applyRecord put it on the graphic, leaving it
 * unchanged when either side is null. The rewarded-video item also depends on hasAD, which
 * AdStateRegistry sets through SetHasAdState and SetNoAdState, each followed by a repaint. The
 * standalone items paint themselves on enabling, with the theme from TopPageTheme.
 */
#include "ui/theme/BehavThemeItems.h"

#include "runtime/ui/graphics/Graphic.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/widgets/Button.h"
#include "ui/framework/BehavClickBtnAni.h"
#include "ui/framework/UIEnvironment.h"
#include "ui/framework/UIManager.h"

namespace sudoku {

// The top page's own theme wins over the general one, which applies when there is no UI manager or
// no open page.
ThemeId TopPageTheme() {
    if (UIManager::Exists())
        if (BasePage* top = UIManager::Instance().GetTopPage()) return top->CurTheme();
    return UIEnvironment::CurrentTheme();
}

void BehavThemeItemWithGraphic::awake() {
    // A graphic that is already assigned is kept, so an item can paint a graphic other than its
    // own object's.
    if (!graphic) graphic = runtime::Handle<runtime::Graphic>(getComponent<runtime::Graphic>());
}

// Gives null when the graphic is not an image, and the sprite items then change nothing.
runtime::Image* BehavThemeItemWithGraphic::GraphicAsImage() const { return dynamic_cast<runtime::Image*>(graphic.get()); }

namespace {
void tint(runtime::Graphic* g, const runtime::Color* c) {
    if (g && c) g->setColor(*c);
}
void picture(runtime::Image* image, const std::shared_ptr<runtime::Sprite>* s) {
    if (image && s) image->setSprite(*s);
}
// A record's colour on the graphic, and its picture on the image of the graphic's object.
void applyRecord(runtime::Graphic* g, const Theme* record) {
    // Without a graphic the sprite is skipped too, because the image is looked up on the graphic's
    // object.
    if (!g || !record) return;
    g->setColor(record->ThemeColor);
    if (record->OverrideSprite)
        if (auto* image = g->gameObject()->getComponent<runtime::Image>()) image->setSprite(record->ThemeSprite);
}
}  // namespace

void BehavThemeItem_CustomColor_t::SetTheme(ThemeId theme) {
    tint(graphic.get(), PickForTheme(theme, colorWhite, colorYellow, colorBlack));
}

void BehavThemeItem_FixedColor_t::SetTheme(ThemeId theme) {
    tint(graphic.get(), PickForTheme(theme, colorWhite, colorYellow, colorBlack));
}

void BehavThemeItem_ImgColor_Common_t::SetTheme(ThemeId theme) {
    // Looking the graphic up here as well lets a theme set before awake take effect.
    if (!graphic) graphic = runtime::Handle<runtime::Graphic>(getComponent<runtime::Graphic>());
    tint(graphic.get(), PickForTheme(theme, colorWhite, colorYellow, colorBlack));
}

void BehavThemeItem_Sprite_t::SetTheme(ThemeId theme) {
    picture(GraphicAsImage(), PickForTheme(theme, spriteWhite, spriteYellow, spriteBlack));
}

void BehavThemeItem_PageTopBG_t::SetTheme(ThemeId theme) {
    picture(GraphicAsImage(), PickForTheme(theme, spriteWhite, spriteYellow, spriteBlack));
}

void BehavThemeItem_SpriteAndColor::SetTheme(ThemeId theme) {
    applyRecord(graphic.get(), PickForTheme(theme, white, yellow, black));
}

// ---- Rewarded-video items ----

void BehavThemeItem_Custom_AD::awake() {
    // The graphic, button and animation must be found before the last line, because applying the
    // ad state calls SetTheme at once, which uses all three.
    BehavThemeItemWithGraphic::awake();
    if (controllButton) thisButton = runtime::Handle<runtime::Button>(getComponent<runtime::Button>());
    if (controllButtonAni) thisBehavClickBtnAni = runtime::Handle<BehavClickBtnAni>(getComponent<BehavClickBtnAni>());
    AdStateRegistry::Instance().ApplyCurrentState(this);
}

// Registering also applies the current state, so an item catches up on ad changes it missed while
// disabled.
void BehavThemeItem_Custom_AD::onEnable() { AdStateRegistry::Instance().RegisterAdListener(this); }

void BehavThemeItem_Custom_AD::onDisable() {
    if (AdStateRegistry::Exists()) AdStateRegistry::Instance().RemoveAdListener(this);
}

// Removing again after onDisable is harmless, as the registry ignores a listener it does not hold.
void BehavThemeItem_Custom_AD::onDestroy() {
    if (AdStateRegistry::Exists()) AdStateRegistry::Instance().RemoveAdListener(this);
}

void BehavThemeItem_Custom_AD::remapReferences(const runtime::CloneMap& map) {
    BehavThemeItemWithGraphic::remapReferences(map);
    thisButton = map.remap(thisButton);
    thisBehavClickBtnAni = map.remap(thisBehavClickBtnAni);
}

void BehavThemeItem_Custom_AD::SetTheme(ThemeId theme) {
    // The ad state selects the set of records and the theme selects the record within it.
    const Theme* record = hasAD ? PickForTheme(theme, white, yellow, black)
                                : PickForTheme(theme, whiteNoAD, yellowNoAD, blackNoAD);
    applyRecord(graphic.get(), record);
    // The button and its click animation follow hasAD even when no record was found for the theme.
    if (controllButton)
        if (runtime::Button* button = thisButton.get()) button->setInteractable(hasAD);
    if (controllButtonAni)
        if (BehavClickBtnAni* ani = thisBehavClickBtnAni.get()) ani->setEnabled(hasAD);
}

void BehavThemeItem_Custom_AD::SetHasAdState() {
    hasAD = true;
    SetTheme(UIEnvironment::CurrentTheme());
}

void BehavThemeItem_Custom_AD::SetNoAdState() {
    hasAD = false;
    SetTheme(UIEnvironment::CurrentTheme());
}

// ---- Standalone items ----

void BehavThemeItem_CustomColor_s::awake() {
    if (!thisGraphic) thisGraphic = runtime::Handle<runtime::Graphic>(getComponent<runtime::Graphic>());
}
// The theme is read afresh on every enabling, so an item hidden during a theme change is right
// when shown again.
void BehavThemeItem_CustomColor_s::onEnable() { SetTheme(TopPageTheme()); }
void BehavThemeItem_CustomColor_s::SetTheme(ThemeId theme) {
    tint(thisGraphic.get(), PickForTheme(theme, colorWhite, colorYellow, colorBlack));
}

void BehavThemeItem_Sprite_s::awake() {
    if (!thisImage) thisImage = runtime::Handle<runtime::Image>(getComponent<runtime::Image>());
}
void BehavThemeItem_Sprite_s::onEnable() { SetTheme(TopPageTheme()); }
void BehavThemeItem_Sprite_s::SetTheme(ThemeId theme) {
    picture(thisImage.get(), PickForTheme(theme, spriteWhite, spriteYellow, spriteBlack));
}

}  // namespace sudoku
