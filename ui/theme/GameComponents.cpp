/*
 * Registers the game's own components with the engine's registry, each under the name a template
 * uses and, where it has properties, with a reader that copies them into its fields. The small
 * helpers above the registration read one kind of value each, such as a sprite, a theme record or
 * an object reference, and the readers are put together from them. Control runs in two stages:
 * RegisterGameComponents stores the readers once, and the registry calls them later with a
 * component and a PropertyReader. The readers capture nothing, so they share no state.
 */
#include "ui/theme/GameComponents.h"

#include <string>

#include "runtime/assets/Sprite.h"
#include "runtime/template/ComponentRegistry.h"
#include "runtime/ui/graphics/Text.h"
#include "shell/CtrGameName.h"
#include "ui/animation/FlyObjects.h"
#include "ui/text/OutlineEffects.h"
#include "ui/text/SmallTextComponents.h"
#include "ui/text/TextSpacing.h"
#include "ui/theme/BehavThemeItems.h"

namespace sudoku {

namespace {

using runtime::PropertyReader;

// Loads the sprite named by a path property. A missing or empty path leaves the field as it was,
// so the library is not asked for a sprite with no name.
void readSprite(PropertyReader& r, std::string_view key, std::shared_ptr<runtime::Sprite>& out) {
    std::string path;
    r.read(key, path);
    if (!path.empty()) out = runtime::SpriteLibrary::instance().load(path);
}

// A theme record: { "overrideSprite": true, "color": "#RRGGBB", "sprite": "Sprites/..." }.
void readRecord(PropertyReader& r, std::string_view key, Theme& out) {
    // A record that is absent leaves the Theme at its defaults: white, no sprite, no override. One
    // of the wrong kind is reported and otherwise treated the same way.
    const nlohmann::ordered_json* raw = r.raw(key);
    if (!raw) return;
    if (!raw->is_object()) {
        r.error(key, "a theme record must be an object");
        return;
    }
    // The nested reader carries the outer place plus the key, so a message about a bad colour in
    // "white" names that record. Its lookup returns null for every name because a record refers to
    // no objects.
    PropertyReader inner(*raw, r.where() + "." + std::string(key), [](std::string_view) { return nullptr; });
    inner.read("overrideSprite", out.OverrideSprite);
    inner.readColor("color", out.ThemeColor);
    readSprite(inner, "sprite", out.ThemeSprite);
    // Has to follow the three reads above, or the keys they take would still count as unread.
    inner.reportUnread();
}

// A template because the "_t" and "_s" colour kinds have no common base that declares these three
// fields; a type qualifies by having members of these names.
template <typename T>
void readColours(T& c, PropertyReader& r) {
    r.readColor("colorWhite", c.colorWhite);
    r.readColor("colorYellow", c.colorYellow);
    r.readColor("colorBlack", c.colorBlack);
}

template <typename T>
void readSprites(T& c, PropertyReader& r) {
    readSprite(r, "spriteWhite", c.spriteWhite);
    readSprite(r, "spriteYellow", c.spriteYellow);
    readSprite(r, "spriteBlack", c.spriteBlack);
}

// Needs a member called graphic, which the kinds derived from BehavThemeItemWithGraphic have.
// Without the property the handle stays unset, and the component falls back to its own object's
// graphic when it wakes.
template <typename T>
void readGraphic(T& c, PropertyReader& r) {
    if (runtime::GameObject* o = r.readObject("graphic"))
        c.graphic = runtime::Handle<runtime::Graphic>(o->getComponent<runtime::Graphic>());
}

// The names carry no numbers, so each stands for its position, from Linear at 0 to InOutBounce at
// 30. The list must keep the order of EaseType; a name inserted in the middle would shift the
// meaning of those after it.
void readEase(PropertyReader& r, std::string_view key, EaseType& out) {
    r.readEnum(key,
               {"Linear",     "InQuad",     "OutQuad",     "InOutQuad",    "InCubic",   "OutCubic",   "InOutCubic",
                "InQuart",    "OutQuart",   "InOutQuart",  "InQuint",      "OutQuint",  "InOutQuint", "InSine",
                "OutSine",    "InOutSine",  "InExpo",      "OutExpo",      "InOutExpo", "InCircle",   "OutCircle",
                "InOutCircle", "InElastic", "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
                "InBounce",   "OutBounce",  "InOutBounce"},
               out);
}

void readHandle(PropertyReader& r, std::string_view key, runtime::Handle<runtime::GameObject>& out) {
    if (runtime::GameObject* o = r.readObject(key)) out = o->handle();
}

}  // namespace

void RegisterGameComponents() {
    runtime::ComponentRegistry& reg = runtime::ComponentRegistry::engine();
    // One name stands for the whole set: if it is known, everything below was registered by an
    // earlier call. The name tested must therefore stay among those registered here.
    if (reg.find("BehavThemeItem_CustomColor_t")) return;

    reg.add<BehavThemeItem_CustomColor_t>("BehavThemeItem_CustomColor_t", [](auto& c, PropertyReader& r) {
        readGraphic(c, r);
        readColours(c, r);
    });
    reg.add<BehavThemeItem_FixedColor_t>("BehavThemeItem_FixedColor_t", [](auto& c, PropertyReader& r) {
        readGraphic(c, r);
        readColours(c, r);
    });
    reg.add<BehavThemeItem_ImgColor_Common_t>("BehavThemeItem_ImgColor_Common_t", [](auto& c, PropertyReader& r) {
        readGraphic(c, r);
        readColours(c, r);
    });
    reg.add<BehavThemeItem_Sprite_t>("BehavThemeItem_Sprite_t", [](auto& c, PropertyReader& r) {
        readGraphic(c, r);
        readSprites(c, r);
    });
    reg.add<BehavThemeItem_PageTopBG_t>("BehavThemeItem_PageTopBG_t", [](auto& c, PropertyReader& r) {
        readGraphic(c, r);
        readSprites(c, r);
    });
    reg.add<BehavThemeItem_SpriteAndColor>("BehavThemeItem_SpriteAndColor", [](auto& c, PropertyReader& r) {
        readGraphic(c, r);
        readRecord(r, "white", c.white);
        readRecord(r, "yellow", c.yellow);
        readRecord(r, "black", c.black);
    });
    // Three records apply while a video can be shown and the three "NoAD" ones while none can. The
    // button and animation handles have no key here, only the flags that say whether to control
    // them.
    reg.add<BehavThemeItem_Custom_AD>("BehavThemeItem_Custom_AD", [](auto& c, PropertyReader& r) {
        readGraphic(c, r);
        readRecord(r, "white", c.white);
        readRecord(r, "yellow", c.yellow);
        readRecord(r, "black", c.black);
        readRecord(r, "whiteNoAD", c.whiteNoAD);
        readRecord(r, "yellowNoAD", c.yellowNoAD);
        readRecord(r, "blackNoAD", c.blackNoAD);
        r.read("controllButton", c.controllButton);
        r.read("controllButtonAni", c.controllButtonAni);
    });
    // The "_s" kinds hold thisGraphic or thisImage instead of graphic, so readGraphic does not fit
    // them and templates get no "graphic" key for them.
    reg.add<BehavThemeItem_CustomColor_s>("BehavThemeItem_CustomColor_s",
                                          [](auto& c, PropertyReader& r) { readColours(c, r); });
    reg.add<BehavThemeItem_Sprite_s>("BehavThemeItem_Sprite_s", [](auto& c, PropertyReader& r) { readSprites(c, r); });
    reg.add<CtrGameName>("CtrGameName", [](auto& c, PropertyReader& r) {
        if (runtime::GameObject* o = r.readObject("versionCodeTxt"))
            c.versionCodeTxt = runtime::Handle<runtime::Text>(o->getComponent<runtime::Text>());
    });

    reg.add<OutlineUtil>("OutlineUtil", [](auto& c, PropertyReader& r) {
        r.readColor("OutlineColor", c.OutlineColor);
        r.read("OutlineWidth", c.OutlineWidth);
    });
    // Uses the same two keys as OutlineUtil, so the shadow's colour and width are also written as
    // OutlineColor and OutlineWidth.
    reg.add<ShadowUtil>("ShadowUtil", [](auto& c, PropertyReader& r) {
        r.readColor("OutlineColor", c.OutlineColor);
        r.read("OutlineWidth", c.OutlineWidth);
    });
    reg.add<OutlineAndShadowUtil>("OutlineAndShadowUtil", [](auto& c, PropertyReader& r) {
        r.readColor("ShadowColor", c.ShadowColor);
        r.readColor("OutlineColor", c.OutlineColor);
        r.read("OutlineWidth", c.OutlineWidth);
        r.read("ShadowWidth", c.ShadowWidth);
    });
    reg.add<TextSpacing>("TextSpacing", [](auto& c, PropertyReader& r) { r.read("Spacing", c.Spacing); });
    reg.add<TextSpacingForCandidacy>("TextSpacingForCandidacy",
                                     [](auto& c, PropertyReader& r) { r.read("Spacing", c.Spacing); });
    reg.add<ShadowText>("ShadowText", [](auto& c, PropertyReader& r) {
        if (runtime::GameObject* o = r.readObject("shadow"))
            c.shadow = runtime::Handle<runtime::Text>(o->getComponent<runtime::Text>());
        if (runtime::GameObject* o = r.readObject("content"))
            c.content = runtime::Handle<runtime::Text>(o->getComponent<runtime::Text>());
    });
    // Registered without a reader, as it offers templates no properties of its own.
    reg.add<TextNoBestFit>("TextNoBestFit");
    reg.add<NonImageGraphic>("NonImageGraphic", [](auto& c, PropertyReader& r) {
        // Starts from the component's present setting, so a template without the key writes the
        // same value back.
        bool hit = c.raycastTarget();
        r.read("raycastTarget", hit);
        c.setRaycastTarget(hit);
    });
    reg.add<ToggleAni>("ToggleAni");

    // Control points are "controlPoint0", "controlPoint1", ... in order.
    reg.add<FlyObjectBeizer>("FlyObjectBeizer", [](auto& c, PropertyReader& r) {
        readHandle(r, "movePoint", c.movePoint);
        readHandle(r, "startPoint", c.startPoint);
        readHandle(r, "endPoint", c.endPoint);
        // Counting stops at the first number that is missing: with controlPoint0, controlPoint1
        // and controlPoint3, the last is never read.
        for (int i = 0;; ++i) {
            const std::string key = "controlPoint" + std::to_string(i);
            if (!r.has(key)) break;
            runtime::Handle<runtime::GameObject> h;
            readHandle(r, key, h);
            // A key whose object is not found is skipped without ending the loop, so later points
            // move up one place but keep their order.
            if (h) c.controlPointList.push_back(h);
        }
        r.read("interval", c.interval);
        readEase(r, "speedEase", c.speedEase);
        r.read("originScale", c.originScale);
        r.read("targetScale", c.targetScale);
        readEase(r, "scaleEase", c.scaleEase);
        r.read("isUseRotationZ", c.isUseRotationZ);
        // The keys repeat the spelling of the fields, here and in the two lines below; templates
        // must use exactly these spellings.
        r.read("originZRoation", c.originZRoation);
        r.read("targetZRation", c.targetZRation);
        readEase(r, "rotaionEase", c.rotaionEase);
    });
}

}  // namespace sudoku
