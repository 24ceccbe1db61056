/*
 * Two inputs move the same transform: update polls the touches every frame and changes the scale,
 * while the pointer and drag handlers change the anchored position. Drags and shrinking back to
 * normal size both end in BackToBounds, which starts MoveBy if an edge has come inside the window.
 * While that routine runs, backingToPos keeps zooming and dragging off the transform.
 * preBoardAnchorPos holds the last settled position, from which SetPivotAndAnchor works, so code
 * that settles the board elsewhere has to call RememberAnchor.
 */
#include "play/board/CtrBoard.h"

#include <algorithm>
#include <cmath>

#include "play/page/PageCorePlay.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/input/EventSystem.h"
#include "runtime/input/PointerEventData.h"
#include "ui/framework/UIManager.h"

namespace sudoku {

namespace {
bool NearlyEqual(float a, float b) { return std::fabs(a - b) < 0.001f; }
float EaseOutQuad(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }
}  // namespace

void CtrBoard::Init(PageCorePlay& page, bool zooms, runtime::GameObject* window) {
    page_ = &page;
    zooms_ = zooms;
    window_ = window ? window->handle() : runtime::Handle<runtime::GameObject>();
    preBoardAnchorPos = rectTransform().anchoredPosition();
}

float CtrBoard::BoardScale() const { return gameObject()->rectTransform().localScale().x; }

void CtrBoard::update() {
    if (!zooms_ || backingToPos || !page_) return;
    const runtime::EventSystem* events = runtime::EventSystem::current();
    UIManager& ui = UIManager::Instance();
    // Zooming needs exactly two touches and this page uncovered. Clearing baseLen makes the next
    // pinch measure from its own first frame instead of an old distance.
    if (!events || ui.GetTopPage() != page_ || ui.GetTopPop() || ui.GetThrowaway() || events->touchCount() != 2) {
        baseLen = 0.0f;
        return;
    }
    const runtime::Vec2 a = events->touch(0).position, b = events->touch(1).position;
    const float d = std::hypot(a.x - b.x, a.y - b.y);
    if (baseLen <= 0.0f || d <= 0.0f) {
        baseLen = d;
        return;
    }
    const float preTimes = BoardScale();
    // The scale follows the change since the previous frame. At scale 1.0, fingers going from 200
    // to 220 apart give 1.1; going to 300 would give 1.5, which the step limit cuts to 1.2.
    float times = d * preTimes / baseLen;
    baseLen = d;
    times = std::clamp(times, preTimes - MAX_STEP_FINGER, preTimes + MAX_STEP_FINGER);
    ApplyZoom(times);
}

void CtrBoard::ApplyZoom(float times) {
    times = std::clamp(times, MIN_SCALE, MAX_SCALE);
    const float scale = BoardScale();
    if (NearlyEqual(times, scale)) return;
    auto& rt = gameObject()->rectTransform();
    // Arriving at normal size snaps to exactly 1 and closes gaps left by an earlier pan. From
    // 1.05, a request for 0.9 is clamped to 1.0 and lands here.
    if (scale > 1.001f && NearlyEqual(times, 1.0f)) {
        rt.setLocalScale({1, 1, 1});
        BackToBounds();
        return;
    }
    rt.setLocalScale({times, times, 1});
}

void CtrBoard::SetPivotAndAnchor(runtime::Vec2 cellPosition) {
    if (!zooms_) return;
    auto& rt = gameObject()->rectTransform();
    const runtime::Vec2 size = rt.sizeDelta();
    if (size.x <= 0 || size.y <= 0) return;
    const runtime::Vec2 old = rt.pivot();
    // The cell position is measured from the top left corner with y running downwards. On a board
    // 1000 wide and high, (250, -250) becomes the pivot (0.25, 0.75).
    const runtime::Vec2 v{cellPosition.x / size.x, (cellPosition.y + size.y) / size.y};
    rt.setAnchors(v, v);
    rt.setPivot(v);
    const float s = BoardScale();
    if (s <= 1.01f) {
        rt.setAnchoredPosition({0, 0});
    } else {
        // Moving pivot and anchor together would make an enlarged board jump, so the offset makes
        // up for it. With width 1000, scale 1.5 and the pivot going from 0.5 to 0.7, x grows by
        // 0.2 * 1000 * 0.5 = 100.
        rt.setAnchoredPosition({preBoardAnchorPos.x + (v.x - old.x) * size.x * (s - 1),
                                preBoardAnchorPos.y + (v.y - old.y) * size.y * (s - 1)});
    }
    RememberAnchor();
}

void CtrBoard::ResetSize() {
    if (back_) back_.stop();
    // A stopped MoveBy never reaches its last line, so the flag must be cleared here, or zooming
    // and dragging would stay blocked.
    backingToPos = false;
    auto& rt = gameObject()->rectTransform();
    rt.setLocalScale({1, 1, 1});
    rt.setAnchoredPosition({0, 0});
    RememberAnchor();
}

void CtrBoard::BoardPointerDown(const runtime::PointerEventData&) {
    if (const runtime::EventSystem* e = runtime::EventSystem::current()) toutchCount = e->touchCount();
}

void CtrBoard::BoardPointerUp(const runtime::PointerEventData&) {
    if (const runtime::EventSystem* e = runtime::EventSystem::current()) toutchCount = e->touchCount();
}

void CtrBoard::RememberDragOffset(const runtime::PointerEventData& data) {
    if (runtime::GameObject* w = window_.get()) dragStartLocal = runtime::EventSystem::screenToLocalPoint(*w, data.position);
    // Finger and board positions are stored as a pair; BoardDrag adds the finger's travel to this
    // anchor, so both must come from the same moment.
    dragStartAnchor = rectTransform().anchoredPosition();
}

void CtrBoard::RememberAnchor() { preBoardAnchorPos = gameObject()->rectTransform().anchoredPosition(); }

void CtrBoard::BoardBeginDrag(const runtime::PointerEventData& data) {
    Draged = true;
    RememberDragOffset(data);
    if (back_) back_.stop();
    backingToPos = false;
}

void CtrBoard::BoardDrag(const runtime::PointerEventData& data) {
    // A spring back can start in the middle of a drag, when a pinch reaches normal size.
    if (backingToPos) return;
    const runtime::EventSystem* e = runtime::EventSystem::current();
    const int touches = e ? e->touchCount() : 1;
    if (toutchCount > 1 && touches <= 1) {
        // A pinch has just become a move: start from here, without a jump.
        RememberDragOffset(data);
        toutchCount = touches;
    }
    if (touches > 1 || BoardScale() <= 1.01f) return;
    runtime::GameObject* w = window_.get();
    if (!w) return;
    const runtime::Vec2 local = runtime::EventSystem::screenToLocalPoint(*w, data.position);
    rectTransform().setAnchoredPosition({dragStartAnchor.x + local.x - dragStartLocal.x, dragStartAnchor.y + local.y - dragStartLocal.y});
}

void CtrBoard::BoardEndDrag(const runtime::PointerEventData&) {
    Draged = false;
    // Saved before the bounds check, because BackToBounds returns without saving when the board
    // already covers the window.
    RememberAnchor();
    BackToBounds();
}

void CtrBoard::BackToBounds() {
    if (backingToPos) return;
    runtime::GameObject* w = window_.get();
    if (!w) return;
    auto& rt = gameObject()->rectTransform();
    // Both rectangles in the window's own units.
    const runtime::Rect wr = w->rectTransform().rect();
    const runtime::Rect br = rt.rect();
    const runtime::Vec3 bMin = rt.transformPoint({br.x, br.y, 0}), bMax = rt.transformPoint({br.x + br.width, br.y + br.height, 0});
    const runtime::Vec3 wMin = w->rectTransform().transformPoint({wr.x, wr.y, 0});
    const runtime::Vec3 wMax = w->rectTransform().transformPoint({wr.x + wr.width, wr.y + wr.height, 0});
    // The corners are in world space but the anchored position is in local units. With 0.5 world
    // units per local unit, a gap of 100 becomes a move of 200.
    const float unit = wr.width > 0 ? (wMax.x - wMin.x) / wr.width : 1.0f;
    float dx = 0, dy = 0;
    if (bMax.x < wMax.x) dx = wMax.x - bMax.x;
    else if (bMin.x > wMin.x) dx = wMin.x - bMin.x;
    if (bMin.y > wMin.y) dy = wMin.y - bMin.y;
    else if (bMax.y < wMax.y) dy = wMax.y - bMax.y;
    if (std::fabs(dx) < 0.01f && std::fabs(dy) < 0.01f) return;
    const runtime::Vec2 offset{dx / unit, dy / unit};
    const runtime::Vec2 from = rt.anchoredPosition();
    // The speed is 1000 units a second up to the time limit: 200 units take 0.2 seconds, 400 or
    // more take 0.4.
    const float seconds = std::min(std::hypot(offset.x, offset.y) / 1000.0f, MAX_MOVEBACK_TIME);
    backingToPos = true;
    back_ = startRoutine(MoveBy(this, from, {from.x + offset.x, from.y + offset.y}, seconds));
}

runtime::Routine CtrBoard::MoveBy(CtrBoard* self, runtime::Vec2 from, runtime::Vec2 to, float seconds) {
    auto& rt = self->rectTransform();
    float t = 0;
    while (t < seconds) {
        const float k = EaseOutQuad(t / seconds);
        rt.setAnchoredPosition({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
        co_await runtime::nextFrame();
        t += static_cast<float>(self->engine().time().deltaTime());
    }
    // The last frame usually falls short of the full time, so the exact target is set here before
    // it is remembered and input is let in again.
    rt.setAnchoredPosition(to);
    self->RememberAnchor();
    self->backingToPos = false;
}

}  // namespace sudoku
