// The readers of every engine component a template may hold: one entry per type, with the
// properties it understands. Property names follow the components' own member names.
#include "runtime/anim/Animation.h"
#include "runtime/anim/Animator.h"
#include "runtime/anim/SkeletonGraphic.h"
#include "runtime/input/GraphicRaycaster.h"
#include "runtime/io/DataPaths.h"
#include "runtime/io/Files.h"
#include "runtime/render/Color.h"
#include "runtime/template/ComponentRegistry.h"
#include "runtime/ui/graphics/Canvas.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/CanvasScaler.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/RawImage.h"
#include "runtime/ui/graphics/RectMask2D.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/Button.h"
#include "runtime/ui/widgets/GridLayoutGroup.h"
#include "runtime/ui/widgets/InputField.h"
#include "runtime/ui/widgets/ScrollRect.h"
#include "runtime/ui/widgets/Slider.h"
#include "runtime/ui/widgets/Toggle.h"
#include "runtime/ui/widgets/ToggleGroup.h"

#include <algorithm>

namespace runtime {

namespace {

// Handles what Button, Toggle, Slider and InputField have in common; each of their readers calls
// it first. The local starts from the component's current value, so an absent or malformed
// property writes back what was already there.
void readSelectable(Selectable& s, PropertyReader& r) {
    bool interactable = s.interactable();
    r.read("interactable", interactable);
    s.setInteractable(interactable);
}

// Shared start of the Image, RawImage and Text readers. A malformed colour is logged and leaves c
// at the current colour, which is then simply set again.
void readGraphic(Graphic& g, PropertyReader& r) {
    if (r.has("color")) {
        Color c = g.color();
        r.readColor("color", c);
        g.setColor(c);
    }
    bool target = g.raycastTarget();
    r.read("raycastTarget", target);
    g.setRaycastTarget(target);
}

// Registering only stores the lambdas under their type names. They run later, once for each
// component whose properties are read.
void registerGraphics(ComponentRegistry& reg) {
    reg.add<Canvas>("Canvas", [](Canvas& c, PropertyReader& r) {
        // Locals here and in the readers below start from the component's own values, because
        // PropertyReader leaves its target alone when a key is absent or wrong. A template
        // therefore has to state only what differs. Note that the key is "sortOrder" although the
        // setter is setSortingOrder.
        int order = c.sortingOrder();
        bool override = c.overrideSorting();
        r.read("sortOrder", order);
        r.read("overrideSorting", override);
        c.setSortingOrder(order);
        c.setOverrideSorting(override);
    });
    reg.add<CanvasGroup>("CanvasGroup", [](CanvasGroup& g, PropertyReader& r) {
        float alpha = g.alpha();
        bool interactable = g.interactable(), blocks = g.blocksRaycasts(), ignore = g.ignoreParentGroups();
        r.read("alpha", alpha);
        r.read("interactable", interactable);
        r.read("blocksRaycasts", blocks);
        r.read("ignoreParentGroups", ignore);
        g.setAlpha(alpha);
        g.setInteractable(interactable);
        g.setBlocksRaycasts(blocks);
        g.setIgnoreParentGroups(ignore);
    });
    reg.add<CanvasScaler>("CanvasScaler", [](CanvasScaler& s, PropertyReader& r) {
        auto mode = s.uiScaleMode();
        Vec2 reference = s.referenceResolution();
        float match = s.matchWidthOrHeight(), scale = s.scaleFactor();
        // readEnum yields the position of the matching name, cast to the enum, so the list must
        // keep the order of the enum's values: "ScaleWithScreenSize" becomes 1. The same goes for
        // the other name lists in this file; inserting or reordering an enum value means changing
        // its list too.
        r.readEnum("uiScaleMode", {"ConstantPixelSize", "ScaleWithScreenSize"}, mode);
        r.read("referenceResolution", reference);
        r.read("matchWidthOrHeight", match);
        r.read("scaleFactor", scale);
        s.setUiScaleMode(mode);
        s.setReferenceResolution(reference);
        s.setScaleFactor(scale);
        s.setMatchWidthOrHeight(match);
    });
    // This type and RectMask2D have no reader, so Entry::read stays an empty std::function.
    // Calling that would throw std::bad_function_call, so test it before use.
    reg.add<GraphicRaycaster>("GraphicRaycaster");
    reg.add<RectMask2D>("RectMask2D");

    reg.add<Image>("Image", [](Image& img, PropertyReader& r) {
        readGraphic(img, r);
        // Starts empty instead of from the image, so an absent or empty "sprite" keeps the sprite
        // the image has.
        std::string sprite;
        r.read("sprite", sprite);
        if (!sprite.empty()) img.setSprite(std::string_view(sprite));
        auto type = img.type();
        auto method = img.fillMethod();
        int origin = img.fillOrigin();
        float amount = img.fillAmount();
        bool clockwise = img.fillClockwise(), center = img.fillCenter(), aspect = img.preserveAspect(), native = false;
        // "type" names the component itself, so the image type goes by "imageType".
        r.readEnum("imageType", {"Simple", "Sliced", "Tiled", "Filled"}, type);
        r.readEnum("fillMethod", {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"}, method);
        r.read("fillOrigin", origin);
        r.read("fillAmount", amount);
        r.read("fillClockwise", clockwise);
        r.read("fillCenter", center);
        r.read("preserveAspect", aspect);
        r.read("nativeSize", native);
        img.setType(type);
        img.setFillMethod(method);
        img.setFillOrigin(origin);
        img.setFillAmount(amount);
        img.setFillClockwise(clockwise);
        img.setFillCenter(center);
        img.setPreserveAspect(aspect);
        // Comes last so that the sprite, the image type and the fill settings are already in place
        // when the call runs. "nativeSize" is a request and not a stored setting: false or absent
        // does nothing.
        if (native) img.setNativeSize();
    });
    reg.add<RawImage>("RawImage", [](RawImage& img, PropertyReader& r) {
        readGraphic(img, r);
        std::string texture;
        r.read("texture", texture);
        if (!texture.empty()) {
            auto base = DataPaths::current().dataFolder();
            // The name is joined to the data folder. When safeJoin yields no path, the property is
            // reported and the current texture stays.
            if (auto file = files::safeJoin(base, texture)) img.setTexture(loadTextureFile(file->string()));
            else r.error("texture", "is not a valid file name");
        }
        // raw() hands over the JSON value itself and marks the key as read, so the shape has to be
        // checked here, and a badly shaped uvRect gives one error without also being reported as
        // unknown.
        if (const auto* uv = r.raw("uvRect")) {
            // Size and element types are tested before indexing, since get<float>() throws on a
            // value that is not a number. [0, 0, 0.5, 1] is taken; [0, 0, 1] is reported and the
            // current rectangle stays.
            if (uv->is_array() && uv->size() == 4 && std::all_of(uv->begin(), uv->end(), [](const auto& v) { return v.is_number(); }))
                img.setUvRect({(*uv)[0].get<float>(), (*uv)[1].get<float>(), (*uv)[2].get<float>(), (*uv)[3].get<float>()});
            else
                r.error("uvRect", "must be [x, y, width, height]");
        }
    });
    reg.add<Text>("Text", [](Text& t, PropertyReader& r) {
        readGraphic(t, r);
        std::string text = t.text(), font = t.font();
        int size = t.fontSize(), minSize = t.resizeTextMinSize(), maxSize = t.resizeTextMaxSize();
        float spacing = t.lineSpacing();
        bool rich = t.supportRichText(), best = t.resizeTextForBestFit();
        auto style = t.fontStyle();
        auto align = t.alignment();
        auto hwrap = t.horizontalOverflow();
        auto vwrap = t.verticalOverflow();
        r.read("text", text);
        r.read("font", font);
        r.read("fontSize", size);
        r.readEnum("fontStyle", {"Normal", "Bold", "Italic", "BoldAndItalic"}, style);
        r.read("lineSpacing", spacing);
        r.read("richText", rich);
        // The names run row by row with three to a row, so the index is row * 3 + column:
        // "MiddleRight" is 1 * 3 + 2 = 5.
        r.readEnum("alignment",
                   {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"},
                   align);
        // "Overflow" is 1 in both overflow lists, but 0 means "Wrap" here and "Truncate" in the
        // vertical one, so the two lists cannot be shared.
        r.readEnum("horizontalOverflow", {"Wrap", "Overflow"}, hwrap);
        r.readEnum("verticalOverflow", {"Truncate", "Overflow"}, vwrap);
        r.read("bestFit", best);
        r.read("minSize", minSize);
        r.read("maxSize", maxSize);
        t.setText(text);
        // An empty font name is not passed on, so the component keeps its font. An empty text, in
        // contrast, is a normal value and is set.
        if (!font.empty()) t.setFont(font);
        t.setFontSize(size);
        t.setFontStyle(style);
        t.setLineSpacing(spacing);
        t.setSupportRichText(rich);
        t.setAlignment(align);
        t.setHorizontalOverflow(hwrap);
        t.setVerticalOverflow(vwrap);
        t.setResizeTextForBestFit(best);
        t.setResizeTextMinSize(minSize);
        t.setResizeTextMaxSize(maxSize);
    });
}

void registerAnimation(ComponentRegistry& reg) {
    // "clips": [{"path": "Anim/PopIn", "name": "PopIn"}] or ["Anim/PopIn"] (named as the clip).
    reg.add<Animation>("Animation", [](Animation& a, PropertyReader& r) {
        if (const auto* clips = r.raw("clips")) {
            if (!clips->is_array()) {
                r.error("clips", "must be an array of clip paths or {\"path\", \"name\"} objects");
            } else {
                // Each entry is judged by itself: ["Anim/PopIn", 5] adds the first clip, reports
                // the 5 and goes on with whatever follows.
                for (const auto& c : *clips) {
                    if (c.is_string()) {
                        const std::string path = c.get<std::string>();
                        // A plain path names the clip after its last segment. In "Anim/PopIn" the
                        // slash is at index 4, so substr(5) gives "PopIn"; a path without a slash
                        // is used whole.
                        const auto slash = path.rfind('/');
                        a.addClip(path, slash == std::string::npos ? path : path.substr(slash + 1));
                    } else if (c.is_object() && c.contains("path") && c["path"].is_string()) {
                        const std::string path = c["path"].get<std::string>();
                        // A missing name, one that is not a string and an empty one all end as the
                        // empty string, without an error, and then fall back to the last path
                        // segment as for a plain string entry.
                        std::string name = c.contains("name") && c["name"].is_string() ? c["name"].get<std::string>() : std::string{};
                        if (name.empty()) {
                            const auto slash = path.rfind('/');
                            name = slash == std::string::npos ? path : path.substr(slash + 1);
                        }
                        a.addClip(path, name);
                    } else {
                        r.error("clips", "holds an entry that is neither a path nor {\"path\", \"name\"}");
                    }
                }
            }
        }
        std::string clip = a.clip();
        // unscaled starts from false and not from the component, so a template without
        // "unscaledTime" sets it to false, whereas "playAutomatically" keeps its current value
        // when absent.
        bool automatic = a.playAutomatically(), unscaled = false;
        r.read("clip", clip);
        r.read("playAutomatically", automatic);
        r.read("unscaledTime", unscaled);
        // Set after the loop above, so the clips the template lists have been added by the time
        // one is selected.
        a.setClip(clip);
        a.setPlayAutomatically(automatic);
        a.setUnscaledTime(unscaled);
    });

    // "controller": a state-machine file in the data folder ("Anim/Controllers/Pop").
    reg.add<Animator>("Animator", [](Animator& a, PropertyReader& r) {
        std::string controller;
        // Both values are fixed starting points and not the component's own: without the keys, the
        // Animator is set to scaled time and speed 1.
        bool unscaled = false;
        float speed = 1.0f;
        r.read("controller", controller);
        r.read("unscaledTime", unscaled);
        r.read("speed", speed);
        // The emptiness test comes first, so a template without a controller attempts no load and
        // logs nothing. A failed load is reported and counted, and the time and speed settings
        // below are still applied.
        if (!controller.empty() && !a.loadController(controller)) r.error("controller", "could not be loaded: " + controller);
        a.setUnscaledTime(unscaled);
        a.setSpeed(speed);
    });

    // "skeleton": skeleton data in the data folder; "startingAnimation" with "loop".
    reg.add<SkeletonGraphic>("SkeletonGraphic", [](SkeletonGraphic& s, PropertyReader& r) {
        std::string skeleton, starting;
        // The flags start from false, so leaving out "unscaledTime" or "freeze" sets it to false.
        bool loop = false, unscaled = false, freeze = false;
        r.read("skeleton", skeleton);
        r.read("startingAnimation", starting);
        r.read("loop", loop);
        r.read("unscaledTime", unscaled);
        r.read("freeze", freeze);
        // Loads the skeleton data before a starting animation is set on it. A failure is reported,
        // but the remaining settings are still applied.
        if (!skeleton.empty() && !s.loadSkeletonData(skeleton)) r.error("skeleton", "could not be loaded: " + skeleton);
        // "loop" is only passed on together with a starting animation; given alone it is read, and
        // so not reported as unknown, but has no effect.
        if (!starting.empty()) s.setStartingAnimation(starting, loop);
        s.setUnscaledTime(unscaled);
        s.setFreeze(freeze);
    });
}

void registerWidgets(ComponentRegistry& reg) {
    reg.add<Button>("Button", [](Button& b, PropertyReader& r) { readSelectable(b, r); });

    reg.add<Toggle>("Toggle", [](Toggle& t, PropertyReader& r) {
        readSelectable(t, r);
        // readObject gives nullptr for an absent, null or unresolved path, and in each case the
        // graphic the toggle has is kept.
        if (GameObject* g = r.readObject("graphic")) t.setGraphic(g);
        if (r.has("group")) {
            // A path that leads nowhere is already logged by readObject, so the error below covers
            // only an object that exists but lacks the component. The ToggleGroup must be on its
            // object by the time this runs, so components have to be created before properties
            // that refer to them are read.
            if (GameObject* g = r.readObject("group")) {
                if (auto* group = g->getComponent<ToggleGroup>()) t.setGroup(group);
                else r.error("group", "names an object without a ToggleGroup");
            }
        }
        bool on = t.isOn();
        r.read("isOn", on);
        // Applied after setGroup, so the toggle already belongs to its group when its state is
        // set.
        t.setIsOnWithoutNotify(on);
    });

    reg.add<ToggleGroup>("ToggleGroup", [](ToggleGroup& g, PropertyReader& r) {
        bool allow = g.allowSwitchOff();
        r.read("allowSwitchOff", allow);
        g.setAllowSwitchOff(allow);
    });

    reg.add<Slider>("Slider", [](Slider& s, PropertyReader& r) {
        readSelectable(s, r);
        float lo = s.minValue(), hi = s.maxValue(), value = s.value();
        bool whole = s.wholeNumbers();
        auto dir = s.direction();
        r.read("minValue", lo);
        r.read("maxValue", hi);
        r.read("wholeNumbers", whole);
        r.read("value", value);
        r.readEnum("direction", {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"}, dir);
        s.setMinValue(lo);
        s.setMaxValue(hi);
        s.setWholeNumbers(whole);
        s.setDirection(dir);
        // Follows the bounds, the whole-number mode and the direction, so a "value" of 7 with a
        // "maxValue" of 10 meets the new bounds and not the old ones. The order of the keys in the
        // template plays no part, because everything is read into locals first.
        s.setValueWithoutNotify(value);
        if (GameObject* f = r.readObject("fillRect")) s.setFillRect(f);
        if (GameObject* h = r.readObject("handleRect")) s.setHandleRect(h);
    });

    reg.add<ScrollRect>("ScrollRect", [](ScrollRect& s, PropertyReader& r) {
        if (GameObject* c = r.readObject("content")) s.setContent(c);
        if (GameObject* v = r.readObject("viewport")) s.setViewport(v);
        // From here on the values are public members, so the reader writes straight into them and
        // no setter runs. An absent or malformed property leaves the member as it is.
        r.read("horizontal", s.horizontal);
        r.read("vertical", s.vertical);
        r.readEnum("movementType", {"Unrestricted", "Elastic", "Clamped"}, s.movementType);
        r.read("elasticity", s.elasticity);
        r.read("inertia", s.inertia);
        r.read("decelerationRate", s.decelerationRate);
        r.read("scrollSensitivity", s.scrollSensitivity);
    });

    reg.add<InputField>("InputField", [](InputField& f, PropertyReader& r) {
        readSelectable(f, r);
        if (r.has("textComponent")) {
            // Works like the toggle's group: the path must lead to an object that already holds a
            // Text, otherwise the error is logged and the field keeps its text component.
            if (GameObject* o = r.readObject("textComponent")) {
                if (auto* t = o->getComponent<Text>()) f.setTextComponent(t);
                else r.error("textComponent", "names an object without a Text");
            }
        }
        if (GameObject* p = r.readObject("placeholder")) f.setPlaceholder(p);
        r.readEnum("contentType", {"Standard", "IntegerNumber", "DecimalNumber", "Alphanumeric"}, f.contentType);
        r.readEnum("lineType", {"SingleLine", "MultiLineNewline"}, f.lineType);
        r.read("characterLimit", f.characterLimit);
        std::string text;
        r.read("text", text);
        // Set last, once the text component, content type, line type and character limit are in
        // place.
        f.setTextWithoutNotify(text);
    });

    reg.add<GridLayoutGroup>("GridLayoutGroup", [](GridLayoutGroup& g, PropertyReader& r) {
        r.read("cellSize", g.cellSize);
        r.read("spacing", g.spacing);
        // Needs exactly four numbers: [8, 8, 4, 4] gives 8 left and right and 4 top and bottom,
        // while [8, 8, 4] is reported and the current padding stays.
        if (const auto* p = r.raw("padding")) {
            // [left, right, top, bottom]
            if (p->is_array() && p->size() == 4 && std::all_of(p->begin(), p->end(), [](const auto& v) { return v.is_number(); }))
                g.padding = {(*p)[0].get<float>(), (*p)[1].get<float>(), (*p)[2].get<float>(), (*p)[3].get<float>()};
            else
                r.error("padding", "must be [left, right, top, bottom]");
        }
        // The index is 2 for a lower corner plus 1 for a right one, so "LowerLeft" becomes 2 and
        // "LowerRight" 3.
        r.readEnum("startCorner", {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"}, g.startCorner);
        r.readEnum("startAxis", {"Horizontal", "Vertical"}, g.startAxis);
        r.readEnum("childAlignment",
                   {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"},
                   g.childAlignment);
        r.readEnum("constraint", {"Flexible", "FixedColumnCount", "FixedRowCount"}, g.constraint);
        r.read("constraintCount", g.constraintCount);
    });
}

}  // namespace

// Runs while the static in ComponentRegistry::engine() is still being initialised, so nothing
// called from here may call engine() itself: entering that initialisation again is undefined
// behaviour. Work on the registry passed in. The three groups use distinct names, so their order
// does not matter.
void registerEngineComponents(ComponentRegistry& registry) {
    registerGraphics(registry);
    registerWidgets(registry);
    registerAnimation(registry);
}

}  // namespace runtime
