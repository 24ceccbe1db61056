/*
 * Drives the bubble over a garden thing and converts between world and canvas positions for it.
 * Bind finds the bubble's parts once; SetIconType then picks the icon kind, clears old tap
 * handlers and pushes the bubble inside the screen; after that one of the show methods turns on a
 * single mark. Tap callbacks must be set after SetIconType, which would otherwise wipe them. The
 * canvas helpers measure the garden's canvas and fall back to standard sizes when there is none.
 */
#include "garden/CtrThingMark.h"

#include "common/LocalText.h"
#include "garden/GardenTimer.h"
#include "garden/MgrGardenScene.h"
#include "runtime/anim/Animation.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/Text.h"
#include "screen/ScreenAdapter.h"
#include "ui/framework/MgrInput.h"
#include "ui/theme/SafeArea.h"

namespace sudoku {

using runtime::GameObject;
using runtime::Handle;

namespace {
Handle<GameObject> at(GameObject* root, const char* path) {
    GameObject* o = root ? root->find(path) : nullptr;
    if (!o) runtime::logError("CtrThingMark: no {}", path);
    return o ? o->handle() : Handle<GameObject>();
}
void setActive(const Handle<GameObject>& h, bool on) {
    if (GameObject* o = h.get(); o && o->activeSelf() != on) o->setActive(on);
}
float widthOf(const Handle<GameObject>& h) {
    GameObject* o = h.get();
    return o ? o->rectTransform().rect().width : 0.0f;
}
float heightOf(const Handle<GameObject>& h) {
    GameObject* o = h.get();
    return o ? o->rectTransform().rect().height : 0.0f;
}
}  // namespace

// ---- canvas units ----

float GardenCanvas::Width() {
    // HasInstance is asked first so that measuring doesn't depend on the scene manager being
    // there; the standard width stands in when it or its canvas is missing.
    GameObject* root = MgrGardenScene::HasInstance() ? MgrGardenScene::Instance().CanvasRoot() : nullptr;
    return root ? root->rectTransform().rect().width : ScreenAdapter::Standard_ScreenWidth;
}
float GardenCanvas::Height() {
    GameObject* root = MgrGardenScene::HasInstance() ? MgrGardenScene::Instance().CanvasRoot() : nullptr;
    return root ? root->rectTransform().rect().height : ScreenAdapter::Standard_ScreenHeight;
}
runtime::Vec2 GardenCanvas::ToCanvas(runtime::Vec3 world) {
    GameObject* root = MgrGardenScene::HasInstance() ? MgrGardenScene::Instance().CanvasRoot() : nullptr;
    if (!root) return {world.x, world.y};
    // The rectangle's centre is subtracted so the result doesn't depend on the canvas pivot: with
    // a rectangle from 0 to 1080, local x 540 becomes 0. Without a canvas, world x and y pass
    // through unchanged.
    const runtime::Vec3 p = root->rectTransform().inverseTransformPoint(world);
    const runtime::Rect r = root->rectTransform().rect();
    return {p.x - (r.x + r.width * 0.5f), p.y - (r.y + r.height * 0.5f)};
}
runtime::Vec3 GardenCanvas::ToWorld(runtime::Vec2 canvas) {
    GameObject* root = MgrGardenScene::HasInstance() ? MgrGardenScene::Instance().CanvasRoot() : nullptr;
    if (!root) return {canvas.x, canvas.y, 0};
    const runtime::Rect r = root->rectTransform().rect();
    // Exact reverse of ToCanvas: the centre offset is added back before the transform.
    return root->rectTransform().transformPoint({canvas.x + r.x + r.width * 0.5f, canvas.y + r.y + r.height * 0.5f, 0});
}
float GardenCanvas::SafeTop() {
    const float h = SafeArea::ScreenHeight();
    // Scales the band from screen to canvas height: 100 of 2400 on a 1920 canvas gives 80. An
    // unknown screen height gives 0 instead of a division by zero.
    return h > 0 ? SafeArea::Save_Top_Height() * Height() / h : 0.0f;
}
float GardenCanvas::SafeBottom() {
    const float h = SafeArea::ScreenHeight();
    return h > 0 ? SafeArea::Save_Bottom_Height() * Height() / h : 0.0f;
}

// ---- the mark ----

std::string CtrThingMark::ChangeText(int owned, int total) { return std::to_string(owned) + "l" + std::to_string(total); }

void CtrThingMark::Bind(GameObject* b) {
    if (!b) {
        runtime::logError("CtrThingMark: no bubble");
        return;
    }
    bubble = b->handle();
    if (GameObject* p = b->parent()) parent = p->handle();
    defaultMark = at(b, "DefaultMark_show");
    lockMark = at(b, "Lock_show");
    changeGreen = at(b, "ChangeGreen_show");
    changeYellow = at(b, "ChangeYellow_show");
    priceMark = at(b, "ShowPrice_show");
    redPoint = at(b, "DefaultMark_show/DefaultMark/redPoint");
    if (GameObject* t = at(b, "ShowPrice_show/ShowPrice/Text").get()) priceText = Handle<runtime::Text>(t->getComponent<runtime::Text>());
    if (GameObject* t = at(b, "ChangeYellow_show/ChangeYellow/Text").get())
        changeText = Handle<runtime::Text>(t->getComponent<runtime::Text>());
    sunShineIcon = at(b, "ShowPrice_show/ShowPrice/SunShineIcon");
    // The order is a contract: Show picks a mark by its place here, and the places match the first
    // five values of ThingMarkState.
    markIconArray = {defaultMark, lockMark, changeGreen, changeYellow, priceMark};
    for (std::size_t i = 0; i < 3; ++i) {
        priceIconArray[i] = at(b, (std::string("ShowPrice_show/ShowPrice/PriceIcon/") + typeName[i]).c_str());
        buildIconArray[i] = at(b, (std::string("DefaultMark_show/DefaultMark/") + typeName[i]).c_str());
    }
    // Rest position from which ShowPrice measures its shift, so it is read before any shift has
    // happened.
    if (GameObject* p = priceMark.get()) priceOriginPos = p->rectTransform().anchoredPosition();
    if (GameObject* s = sunShineIcon.get()) {
        sunAnim = Handle<runtime::Animation>(s->getComponent<runtime::Animation>());
        if (GameObject* g = s->find("EF_Glow")) efGrow = g->handle();
    }
    state = ThingMarkState::empty;
}

void CtrThingMark::SetClick(const Handle<GameObject>& mark, std::function<void()> callback) {
    GameObject* m = mark.get();
    if (!m) return;
    // The tap lands on the bubble's visible shell, the mark's first child.
    GameObject* target = m->childCount() > 0 ? m->child(0) : m;
    MgrInputForClick::Get(target)->onClick = [callback = std::move(callback)](GameObject*) {
        if (callback) callback();
    };
}

void CtrThingMark::SetIconType(ThingMarkIcon kind) {
    type = kind;
    state = ThingMarkState::empty;
    // Handlers from the previous use are replaced by ones that do nothing, so a stale callback
    // can't fire for the new kind.
    for (const auto& m : markIconArray) SetClick(m, nullptr);
    for (std::size_t i = 0; i < 3; ++i) {
        const bool on = static_cast<int>(i) == static_cast<int>(kind);
        setActive(priceIconArray[i], on);
        setActive(buildIconArray[i], on);
    }
    GameObject* b = bubble.get();
    if (!b) return;
    // Back to the rest position first, so corrections from an earlier call don't add up.
    b->rectTransform().setAnchoredPosition({0, 0});
    // Keep the bubble above the bottom bar and within both screen edges.
    const float h = heightOf(bubble), w = widthOf(bubble);
    // Lowest allowed centre: on a 1920 canvas with a 200 high bubble and no bottom band, -960 +
    // 300 + 200 = -460.
    const float yMin = -GardenCanvas::Height() * 0.5f + 300.0f + h + GardenCanvas::SafeBottom();
    runtime::Vec2 c = GardenCanvas::ToCanvas(b->rectTransform().position());
    if (c.y < yMin) {
        c.y = yMin;
        b->rectTransform().setPosition(GardenCanvas::ToWorld(c));
    }
    // Measured again because the vertical correction may have moved the bubble.
    c = GardenCanvas::ToCanvas(b->rectTransform().position());
    const float half = GardenCanvas::Width() * 0.5f;
    runtime::Vec2 a = b->rectTransform().anchoredPosition();
    // With half width 540, a 200 wide bubble centred at 500 sticks out by 60 and moves left 60. At
    // -500 the next line gets l = -60, and subtracting it moves the bubble right 60.
    if (const float r = c.x + w * 0.5f - half; r > 0) a.x -= r;
    if (const float l = c.x - w * 0.5f + half; l < 0) a.x -= l;
    b->rectTransform().setAnchoredPosition(a);
}

void CtrThingMark::Show(ThingMarkState s, int index) {
    setActive(bubble, true);
    state = s;
    for (int i = 0; i < mrakCount; ++i) setActive(markIconArray[static_cast<std::size_t>(i)], i == index);
}

void CtrThingMark::ShowDefaultMark(bool affordable) {
    Show(ThingMarkState::defaultMark, 0);
    setActive(redPoint, affordable);
}

void CtrThingMark::ShowPrice(int price) {
    Show(ThingMarkState::priceMark, 4);
    LocalText::SetText(priceText.get(), std::to_string(price));
    GameObject* p = priceMark.get();
    GameObject* b = bubble.get();
    if (!p || !b) return;
    // Undoes the shift of an earlier call, as the overflow below is taken from the bubble and not
    // from the price mark.
    p->rectTransform().setAnchoredPosition(priceOriginPos);
    const float overflow = GardenCanvas::ToCanvas(b->rectTransform().position()).x + 208.0f + widthOf(bubble) -
                           GardenCanvas::Width() * 0.5f;
    // Only the price mark moves. With the bubble at x 300, 200 wide, on a 1080 canvas, the
    // overflow is 300 + 208 + 200 - 540 = 168, so the mark goes 168 left of its rest position.
    if (overflow > 0) p->rectTransform().setAnchoredPosition({priceOriginPos.x - overflow, priceOriginPos.y});
}

void CtrThingMark::ShowChangeGreen() { Show(ThingMarkState::changeGreen, 2); }

void CtrThingMark::ShowChangeYellow(int owned, int total) {
    Show(ThingMarkState::changeYellow, 3);
    LocalText::SetText(changeText.get(), ChangeText(owned, total));
}

void CtrThingMark::ShowLock() { Show(ThingMarkState::loackMark, 1); }

void CtrThingMark::Hide() {
    state = ThingMarkState::empty;
    setActive(bubble, false);
}

runtime::Vec3 CtrThingMark::GetSunIconPos() const {
    GameObject* s = sunShineIcon.get();
    return s ? s->rectTransform().position() : runtime::Vec3{};
}

void CtrThingMark::PlayBuyBounce() {
    if (runtime::Animation* a = sunAnim.get(); a && a->hasClip("collectbounce")) a->play("collectbounce");
    Handle<GameObject> glow = efGrow;
    // The handle lets the delayed call do nothing if the glow is gone after the half second.
    GardenTimer::RunAfter(0.5, [glow] { setActive(glow, false); });
}

void CtrThingMark::OnDefaultClick(std::function<void()> callback) { SetClick(defaultMark, std::move(callback)); }
void CtrThingMark::OnPriceClick(std::function<void()> callback) { SetClick(priceMark, std::move(callback)); }
void CtrThingMark::OnChangeClick(std::function<void()> callback) {
    // The green mark gets a copy before the yellow one takes the callback over; the other way
    // round green would be left with an empty one.
    SetClick(changeGreen, callback);
    SetClick(changeYellow, std::move(callback));
}

}  // namespace sudoku
