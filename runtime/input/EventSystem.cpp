#include "runtime/input/EventSystem.h"

#include "runtime/core/Component.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/input/GraphicRaycaster.h"
#include "runtime/log/Log.h"

#include <algorithm>
#include <cmath>

namespace runtime {

namespace {

// Head of a chain linked through previous_: each new event system puts itself here and remembers
// the one it displaced.
EventSystem* g_current = nullptr;

// The two wheel-driven touches use ids 1000 and 1001. wheel() takes any lower id for a real touch,
// so real pointer ids must stay below this.
constexpr int kPinchFirstId = 1000;

// Calls fn on every live component of target that is an H; true when at least one was.
template <typename H, typename Fn>
bool forEachHandler(GameObject* target, Fn&& fn) {
    // A null target is allowed and counts as having no handler, so callers can pass an empty
    // handle's get() directly.
    if (!target || !target->activeInHierarchy()) return false;
    // Handlers may add or destroy components: gather handles first, call each while alive.
    std::vector<Handle<Component>> found;
    for (std::size_t i = 0; i < target->componentCount(); ++i) {
        Component* c = target->component(i);
        if (c && c->isActiveAndEnabled() && dynamic_cast<H*>(c)) found.emplace_back(c);
    }
    bool any = false;
    for (auto& h : found) {
        Component* c = h.get();
        // Checked again just before the call, since an earlier handler in this loop may have
        // destroyed or disabled this component.
        if (!c || !c->isActiveAndEnabled()) continue;
        any = true;
        fn(*dynamic_cast<H*>(c));
    }
    return any;
}

// Applies the same active and enabled tests as forEachHandler(), so an object chosen by this
// search is one that execute() can reach at that moment.
template <typename H>
bool hasHandler(const GameObject* target) {
    if (!target || !target->activeInHierarchy()) return false;
    for (std::size_t i = 0; i < target->componentCount(); ++i) {
        Component* c = target->component(i);
        if (c && c->isActiveAndEnabled() && dynamic_cast<H*>(c)) return true;
    }
    return false;
}

// Maps each kind to its interface for the upward search. It must stay in step with the switch in
// execute(): a kind known only there would never be found by handlerFor().
bool hasHandlerOf(const GameObject* o, PointerEvent kind) {
    switch (kind) {
        case PointerEvent::Enter: return hasHandler<PointerEnterHandler>(o);
        case PointerEvent::Exit: return hasHandler<PointerExitHandler>(o);
        case PointerEvent::Down: return hasHandler<PointerDownHandler>(o);
        case PointerEvent::Up: return hasHandler<PointerUpHandler>(o);
        case PointerEvent::Click: return hasHandler<PointerClickHandler>(o);
        case PointerEvent::InitializePotentialDrag: return hasHandler<InitializePotentialDragHandler>(o);
        case PointerEvent::BeginDrag: return hasHandler<BeginDragHandler>(o);
        case PointerEvent::Drag: return hasHandler<DragHandler>(o);
        case PointerEvent::EndDrag: return hasHandler<EndDragHandler>(o);
        case PointerEvent::Drop: return hasHandler<DropHandler>(o);
        case PointerEvent::Scroll: return hasHandler<ScrollHandler>(o);
    }
    return false;
}

// Either interface is enough to be selectable, so an object that only wants to hear of its
// deselection can still become the selected one.
GameObject* selectableFor(GameObject* start) {
    for (GameObject* o = start; o; o = o->parent())
        if (hasHandler<SelectHandler>(o) || hasHandler<DeselectHandler>(o)) return o;
    return nullptr;
}

}  // namespace

// Higher sortOrder wins and drawIndex only breaks ties: order 1, index 5 comes before order 0,
// index 90. Equal results compare false both ways, which the sort requires.
bool raycastComesFirst(const RaycastResult& a, const RaycastResult& b) {
    if (a.sortOrder != b.sortOrder) return a.sortOrder > b.sortOrder;
    return a.drawIndex > b.drawIndex;
}

// The newest event system becomes current at once, before it is attached to an engine.
EventSystem::EventSystem(InputQueue& queue) : queue_(queue), previous_(g_current) { g_current = this; }

EventSystem::~EventSystem() {
    detach();
    if (g_current == this) g_current = previous_;
}

EventSystem* EventSystem::current() { return g_current; }

// Detaching first keeps a second attach from leaving two frame hooks or two graphic raycasters
// behind.
void EventSystem::attach(Engine& engine) {
    detach();
    engine_ = &engine;
    graphicRaycast_ = std::make_unique<GraphicRaycast>(engine.scene());
    addRaycaster(graphicRaycast_.get());
    hookId_ = engine.addFrameHook(FramePhase::Input, "event system", [this] {
        process(engine_->time().realtimeSinceStartup());
        // A held pointer is timed (long presses, holds) while no event comes.
        if (!touches_.empty()) engine_->wakeWithin(0.0);
    });
}

// Can be called when nothing is attached. The engine is still used here to remove the hook, which
// is why it has to outlive the attachment.
void EventSystem::detach() {
    if (engine_) engine_->removeFrameHook(hookId_);
    // Taken off the list before it is freed, because raycasters_ holds bare pointers.
    if (graphicRaycast_) removeRaycaster(graphicRaycast_.get());
    graphicRaycast_.reset();
    engine_ = nullptr;
    hookId_ = 0;
}

// Two steps: screen pixels to world units through the window's mapping, then world to the object's
// own space, dropping z.
Vec2 EventSystem::screenToLocal(const GameObject& object, Vec2 screen) const {
    return object.rectTransform().inverseTransformPoint(Vec3(toWorld(screen))).xy();
}

Vec2 EventSystem::screenToLocalPoint(const GameObject& object, Vec2 screen) {
    if (g_current) return g_current->screenToLocal(object, screen);
    return object.rectTransform().inverseTransformPoint(Vec3(screen)).xy();
}

// The list does not own its entries, so a raycaster must be removed before it is destroyed. Null
// and repeated additions are ignored; a repeat would report each hit twice.
void EventSystem::addRaycaster(Raycaster* raycaster) {
    if (raycaster && std::find(raycasters_.begin(), raycasters_.end(), raycaster) == raycasters_.end())
        raycasters_.push_back(raycaster);
}

void EventSystem::removeRaycaster(Raycaster* raycaster) {
    raycasters_.erase(std::remove(raycasters_.begin(), raycasters_.end(), raycaster), raycasters_.end());
}

std::vector<RaycastResult> EventSystem::raycastAll(Vec2 screenPosition) const {
    std::vector<RaycastResult> hits;
    // A raycaster may be removed by a hit's side effects later; copy the list now.
    const auto raycasters = raycasters_;
    // Raycasters append to one shared list in the order they were added; the results are filtered
    // and ordered only afterwards.
    for (Raycaster* r : raycasters) r->raycast(screenPosition, hits);
    hits.erase(std::remove_if(hits.begin(), hits.end(), [](const RaycastResult& h) { return !h.valid(); }), hits.end());
    for (auto& h : hits) h.screenPosition = screenPosition;
    // The stable sort keeps that order for hits equal in both sortOrder and drawIndex, so the
    // raycaster added first wins a full tie.
    std::stable_sort(hits.begin(), hits.end(), raycastComesFirst);
    return hits;
}

GameObject* EventSystem::objectAt(Vec2 screenPosition) const {
    auto hits = raycastAll(screenPosition);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
}

// Calls handlers on target alone and never climbs to its parents. The handlers share one data
// object, so a change made by one is seen by the next and by the event system afterwards.
bool EventSystem::execute(GameObject* target, PointerEvent kind, PointerEventData& data) {
    switch (kind) {
        case PointerEvent::Enter: return forEachHandler<PointerEnterHandler>(target, [&](auto& h) { h.onPointerEnter(data); });
        case PointerEvent::Exit: return forEachHandler<PointerExitHandler>(target, [&](auto& h) { h.onPointerExit(data); });
        case PointerEvent::Down: return forEachHandler<PointerDownHandler>(target, [&](auto& h) { h.onPointerDown(data); });
        case PointerEvent::Up: return forEachHandler<PointerUpHandler>(target, [&](auto& h) { h.onPointerUp(data); });
        case PointerEvent::Click: return forEachHandler<PointerClickHandler>(target, [&](auto& h) { h.onPointerClick(data); });
        case PointerEvent::InitializePotentialDrag:
            return forEachHandler<InitializePotentialDragHandler>(target, [&](auto& h) { h.onInitializePotentialDrag(data); });
        case PointerEvent::BeginDrag: return forEachHandler<BeginDragHandler>(target, [&](auto& h) { h.onBeginDrag(data); });
        case PointerEvent::Drag: return forEachHandler<DragHandler>(target, [&](auto& h) { h.onDrag(data); });
        case PointerEvent::EndDrag: return forEachHandler<EndDragHandler>(target, [&](auto& h) { h.onEndDrag(data); });
        case PointerEvent::Drop: return forEachHandler<DropHandler>(target, [&](auto& h) { h.onDrop(data); });
        case PointerEvent::Scroll: return forEachHandler<ScrollHandler>(target, [&](auto& h) { h.onScroll(data); });
    }
    return false;
}

// The search includes start itself and walks past objects that are inactive or whose matching
// components are disabled.
GameObject* EventSystem::handlerFor(GameObject* start, PointerEvent kind) {
    for (GameObject* o = start; o; o = o->parent())
        if (hasHandlerOf(o, kind)) return o;
    return nullptr;
}

// The event stops at the nearest handling object; handlers further up are not told.
GameObject* EventSystem::executeHierarchy(GameObject* start, PointerEvent kind, PointerEventData& data) {
    GameObject* target = handlerFor(start, kind);
    if (target) execute(target, kind, data);
    return target;
}

// The result points into the map. Other pointers coming and going leave it valid, but it dangles
// once this pointer's own record is erased, as happens when a finger lifts.
const PointerEventData* EventSystem::pointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

bool EventSystem::isPointerOverObject() const {
    for (const auto& [id, data] : pointers_)
        if (data.pointerEnter) return true;
    return false;
}

void EventSystem::setSelected(GameObject* object) {
    GameObject* old = selected_.get();
    if (old == object) return;
    // Stored before any handler runs, so a nested call sees the new state. Say A is selected, B is
    // being set, and A's onDeselect picks C: the nested call deselects B and selects C, and the
    // outer call then finds C instead of B and skips B's onSelect.
    selected_ = Handle<GameObject>(object);
    forEachHandler<DeselectHandler>(old, [](auto& h) { h.onDeselect(); });
    // A deselect handler may have picked another object meanwhile; the latest call wins.
    if (selected_.get() == object) forEachHandler<SelectHandler>(object, [](auto& h) { h.onSelect(); });
}

// Creates the record on first use. The reference stays valid while handlers cause other records to
// be added, since std::map does not move its elements.
PointerEventData& EventSystem::dataFor(int pointerId) {
    auto [it, inserted] = pointers_.try_emplace(pointerId);
    if (inserted) it->second.pointerId = pointerId;
    return it->second;
}

void EventSystem::setTouch(int pointerId, Vec2 position, Touch::Phase phase) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.pointerId == pointerId; });
    if (it == touches_.end()) {
        Touch t;
        t.pointerId = pointerId;
        t.position = position;
        t.phase = phase;
        touches_.push_back(t);
        // touch(index) promises id order, so the list is sorted after each insertion.
        std::sort(touches_.begin(), touches_.end(), [](const Touch& a, const Touch& b) { return a.pointerId < b.pointerId; });
        // A new touch measures its first frame's movement from where it went down, not from the
        // origin.
        touchFramePositions_[pointerId] = position;
        return;
    }
    it->position = position;
    // A touch that began this frame stays Began; an ended one stays Ended until the frame is over.
    if (it->phase == Touch::Phase::Ended) return;
    // Ended overrides Began, so a touch that goes down and lifts within one frame reads as Ended.
    if (phase == Touch::Phase::Ended || it->phase != Touch::Phase::Began) it->phase = phase;
}

// Uses data.position, so callers store the new position first. With nothing hit, an empty result
// replaces the old one and no stale object remains.
void EventSystem::raycastInto(PointerEventData& data) {
    auto hits = raycastAll(data.position);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

void EventSystem::process(double realTime) {
    ++frame_;
    // Touches that ended last frame go; the others start the frame without a movement.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(), [](const Touch& t) { return t.phase == Touch::Phase::Ended; }),
                   touches_.end());
    for (Touch& t : touches_) {
        t.phase = Touch::Phase::Stationary;
        touchFramePositions_[t.pointerId] = t.position;
    }
    // Drops the start positions of touches that are gone, so a reused id cannot inherit an old
    // one.
    for (auto it = touchFramePositions_.begin(); it != touchFramePositions_.end();) {
        bool live = std::any_of(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.pointerId == it->first; });
        it = live ? std::next(it) : touchFramePositions_.erase(it);
    }
    // These three describe a single frame; keysHeld_ is left alone because it spans frames.
    keysDown_.clear();
    keysUp_.clear();
    typedText_.clear();

    bool wheelTurned = false;
    for (const InputEvent& e : queue_.drain()) {
        if (e.type == InputEventType::Wheel) wheelTurned = true;
        handle(e, realTime);
    }
    // The count restarts at 0 with a notch and grows in frames without wheel events. With
    // pinchIdleFrames at 10 it passes the limit in the eleventh such frame. The pair is then
    // marked Ended after the clean-up above, so it stays visible for this frame and goes in the
    // next.
    if (!wheelTurned && pinchIdle_ >= 0 && ++pinchIdle_ > pinchIdleFrames) {
        pinchIdle_ = -1;
        refreshPinch();
    }
    // Movement is the total for the frame: moves from x 100 to 104 and then to 110 give a delta of
    // 10.
    for (Touch& t : touches_) t.deltaPosition = t.position - touchFramePositions_[t.pointerId];

    // Runs after the queue is empty, so these handlers see all of this frame's keys and text and
    // the final selection.
    if (GameObject* s = selected_.get()) forEachHandler<UpdateSelectedHandler>(s, [](auto& h) { h.onUpdateSelected(); });
}

void EventSystem::handle(const InputEvent& e, double realTime) {
    switch (e.type) {
        case InputEventType::PointerDown: {
            const Vec2 p{e.x, e.y};
            lastPointerPosition_ = p;
            setTouch(e.pointerId, p, Touch::Phase::Began);
            // A real touch ends any stand-in pinch.
            if (pinchIdle_ >= 0) {
                pinchIdle_ = -1;
                refreshPinch();
            }
            PointerEventData& data = dataFor(e.pointerId);
            // The old press is closed as cancelled at its last known position, so its target gets
            // its up but no click or drop comes of it.
            if (data.pressed) pointerUp(data, data.position, /*cancelled=*/true);  // a lost up
            pointerDown(data, p, realTime);
            break;
        }
        case InputEventType::PointerMove: {
            const Vec2 p{e.x, e.y};
            lastPointerPosition_ = p;
            PointerEventData& data = dataFor(e.pointerId);
            if (data.pressed) setTouch(e.pointerId, p, Touch::Phase::Moved);
            pointerMove(data, p);
            if (!data.pressed && e.pointerId != kMousePointerId) pointers_.erase(e.pointerId);
            break;
        }
        case InputEventType::PointerUp:
        case InputEventType::PointerCancel: {
            const bool cancelled = e.type == InputEventType::PointerCancel;
            auto it = pointers_.find(e.pointerId);
            if (it == pointers_.end() || !it->second.pressed) break;  // an up without a down
            // A cancel is handled at the last known position and the event's own coordinates are
            // not used.
            const Vec2 p = cancelled ? it->second.position : Vec2{e.x, e.y};
            lastPointerPosition_ = p;
            setTouch(e.pointerId, p, Touch::Phase::Ended);
            pointerUp(it->second, p, cancelled);
            // Fingers leave when they lift; the mouse keeps hovering.
            if (e.pointerId != kMousePointerId) {
                // Sends exit to the whole hovered chain. It has to come before the erase, which
                // destroys the record being passed.
                updateHover(it->second, nullptr);
                pointers_.erase(e.pointerId);
            }
            break;
        }
        case InputEventType::Wheel: wheel(e); break;
        case InputEventType::KeyDown:
            // A repeated down of a held key does not count as newly pressed, yet the selected
            // object's onKeyDown still runs for each repeat. That suits text editing, while
            // keyDown() stays true for the first frame only.
            if (!keysHeld_.count(e.key)) keysDown_.insert(e.key);
            keysHeld_.insert(e.key);
            forEachHandler<KeyHandler>(selected_.get(), [&](auto& h) { h.onKeyDown(e.key); });
            break;
        case InputEventType::KeyUp:
            keysHeld_.erase(e.key);
            // A key pressed and released within one frame is reported by both keyDown() and
            // keyUp(), though keyHeld() is already false.
            keysUp_.insert(e.key);
            break;
        case InputEventType::TextInput:
            typedText_ += e.text;
            forEachHandler<TextInputHandler>(selected_.get(), [&](auto& h) { h.onTextInput(e.text); });
            break;
    }
}

void EventSystem::updateHover(PointerEventData& data, GameObject* newEnter) {
    GameObject* oldEnter = data.pointerEnter.get();
    if (oldEnter == newEnter) return;
    // The objects that hovered before and after, from the hit upwards.
    std::vector<Handle<GameObject>> oldChain, newChain;
    for (GameObject* o = oldEnter; o; o = o->parent()) oldChain.emplace_back(o);
    for (GameObject* o = newEnter; o; o = o->parent()) newChain.emplace_back(o);
    auto contains = [](const std::vector<Handle<GameObject>>& chain, const Handle<GameObject>& h) {
        return std::find(chain.begin(), chain.end(), h) != chain.end();
    };
    // Updated before the calls, so handlers read the new hover object. Moving from a label in a
    // button to an icon beside the button, all in one panel, sends exit to label and button and
    // enter to the icon; the shared panel hears nothing.
    data.pointerEnter = Handle<GameObject>(newEnter);
    if (!sendPointerEvents) return;
    for (auto& h : oldChain)
        if (!contains(newChain, h)) execute(h.get(), PointerEvent::Exit, data);
    for (auto& h : newChain)
        if (!contains(oldChain, h)) execute(h.get(), PointerEvent::Enter, data);
}

void EventSystem::pointerDown(PointerEventData& data, Vec2 position, double realTime) {
    data.delta = position - data.position;
    data.position = position;
    data.pressPosition = position;
    data.delta = {};
    data.pressed = true;
    data.dragging = false;
    data.eligibleForClick = true;
    // Set again for every press, so a handler that turns the threshold off does so for the current
    // gesture only.
    data.useDragThreshold = true;
    data.used = false;
    raycastInto(data);
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    GameObject* hit = data.pointerCurrentRaycast.gameObject.get();
    updateHover(data, hit);

    // With events off the hit and hover record are still kept, but the press has no targets and
    // the selection stays as it was.
    if (!sendPointerEvents) {
        data.pointerPress = data.rawPointerPress = data.pointerDrag = data.pointerClick = nullptr;
        return;
    }
    // Selection follows presses: pressing elsewhere deselects.
    GameObject* selectable = selectableFor(hit);
    if (selectable != selected_.get()) setSelected(selectable);
    if (!hit) {
        data.pointerPress = data.rawPointerPress = data.pointerDrag = data.pointerClick = nullptr;
        return;
    }

    Handle<GameObject> hitHandle(hit);
    // Looked up before the down handlers run, since they may change the hierarchy and a click must
    // match what was under the press.
    GameObject* clickTarget = handlerFor(hit, PointerEvent::Click);
    GameObject* pressTarget = executeHierarchy(hit, PointerEvent::Down, data);
    // Something that handles clicks but not downs still counts as pressed, so it can receive the
    // up.
    if (!pressTarget) pressTarget = clickTarget;
    const bool sameAsLast = data.pointerPress.get() == pressTarget && pressTarget;
    if (sameAsLast && realTime - data.pressTime < multiClickTime) ++data.clickCount;
    else data.clickCount = 1;
    data.pressTime = realTime;
    data.pointerPress = Handle<GameObject>(pressTarget);
    data.rawPointerPress = hitHandle;
    data.pointerClick = Handle<GameObject>(clickTarget);
    // The down handler may have destroyed what was hit.
    data.pointerDrag = Handle<GameObject>(hitHandle ? handlerFor(hitHandle.get(), PointerEvent::Drag) : nullptr);
    // Sent before any movement, which lets the handler adjust data, for instance by clearing
    // useDragThreshold so that the next move starts the drag.
    if (GameObject* drag = data.pointerDrag.get()) execute(drag, PointerEvent::InitializePotentialDrag, data);
}

void EventSystem::pointerMove(PointerEventData& data, Vec2 position) {
    data.delta = position - data.position;
    data.position = position;
    data.used = false;
    raycastInto(data);
    updateHover(data, data.pointerCurrentRaycast.gameObject.get());
    if (!data.pressed || !sendPointerEvents) return;

    GameObject* drag = data.pointerDrag.get();
    if (!drag) return;
    if (!data.dragging) {
        const Vec2 moved = data.position - data.pressPosition;
        // Squares are compared to avoid a root, and reaching the limit is enough. With a threshold
        // of 10, a move of (6, 8) gives 100 and starts the drag, while (6, 7) gives 85 and does
        // not. The distance is taken from the press position, so slow movement adds up.
        const bool past = moved.x * moved.x + moved.y * moved.y >= dragThreshold * dragThreshold;
        if (data.useDragThreshold && !past) return;
        execute(drag, PointerEvent::BeginDrag, data);
        data.dragging = true;
        // A drag takes the gesture: nothing may click at its release.
        data.eligibleForClick = false;
        // When another object takes the drag, such as a list around a pressed button, the pressed
        // one gets its up now and is forgotten, so the release does not send a second. If both are
        // the same object, its up waits for the release.
        if (data.pointerPress.get() != data.pointerDrag.get()) {
            if (GameObject* press = data.pointerPress.get()) execute(press, PointerEvent::Up, data);
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
    }
    // Read again because the begin-drag or up handler may have destroyed the object. The move that
    // starts a drag also delivers its first drag event.
    if ((drag = data.pointerDrag.get())) execute(drag, PointerEvent::Drag, data);
}

// The order is up, click, drop, end-drag. A cancelled release still sends up and end-drag, so
// handlers can leave their pressed or dragging state, but it skips click and drop.
void EventSystem::pointerUp(PointerEventData& data, Vec2 position, bool cancelled) {
    data.delta = position - data.position;
    data.position = position;
    data.used = false;
    raycastInto(data);
    GameObject* hit = data.pointerCurrentRaycast.gameObject.get();
    data.pressed = false;
    if (sendPointerEvents) {
        if (GameObject* press = data.pointerPress.get()) execute(press, PointerEvent::Up, data);
        GameObject* clickNow = handlerFor(hit, PointerEvent::Click);
        // Compares the click handlers, not the raw hits: pressing a button's label and releasing
        // on its icon still clicks the button.
        if (!cancelled && data.eligibleForClick && clickNow && data.pointerClick.get() == clickNow)
            execute(clickNow, PointerEvent::Click, data);
        if (data.dragging) {
            // Drop comes first, while pointerDrag is still set, so the receiver can see which
            // object was dragged.
            if (!cancelled) executeHierarchy(hit, PointerEvent::Drop, data);
            if (GameObject* drag = data.pointerDrag.get()) execute(drag, PointerEvent::EndDrag, data);
        }
    }
    // The mouse's record outlives the release, so the gesture is cleared here to keep later hover
    // moves from acting on old targets.
    data.dragging = false;
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.pointerClick = nullptr;
    if (data.pointerId == kMousePointerId) updateHover(data, hit);
}

void EventSystem::wheel(const InputEvent& e) {
    const Vec2 p{e.x, e.y};
    lastPointerPosition_ = p;
    // The wheel belongs to the mouse's record, whichever pointer moved last.
    PointerEventData& data = dataFor(kMousePointerId);
    data.position = p;
    data.scrollDelta = {e.wheelX, e.wheelY};
    data.used = false;
    raycastInto(data);
    updateHover(data, data.pointerCurrentRaycast.gameObject.get());
    if (sendPointerEvents) executeHierarchy(data.pointerCurrentRaycast.gameObject.get(), PointerEvent::Scroll, data);
    // Non-zero only while the scroll handlers run, so later events on this record carry no old
    // scroll amount.
    data.scrollDelta = {};

    if (!wheelAsPinch || e.wheelY == 0.0f) return;
    const bool realTouch = std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) { return t.pointerId < kPinchFirstId; });
    if (realTouch) return;
    // The first notch only places the pair, 200 pixels apart by default, around the mouse. Later
    // notches scale the distance by 1.1 to the power of wheelY: 220 and then 242 going up, or
    // about 182 after one notch down from 200. The centre stays where the pinch began.
    if (pinchIdle_ < 0) {
        pinchDistance_ = pinchStartDistance;
        pinchCentre_ = p;
    } else {
        pinchDistance_ *= std::pow(1.0f + pinchStepPerNotch, e.wheelY);
    }
    pinchIdle_ = 0;
    refreshPinch();
}

// Brings the pair in touches_ in line with the pinch state. These touches have no record in
// pointers_, so they are seen through touch() and cause no handler calls.
void EventSystem::refreshPinch() {
    const bool on = pinchIdle_ >= 0;
    for (int i = 0; i < 2; ++i) {
        const int id = kPinchFirstId + i;
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.pointerId == id; });
        if (!on) {
            if (it != touches_.end()) it->phase = Touch::Phase::Ended;
            continue;
        }
        const float half = pinchDistance_ * 0.5f;
        // The pair lies on a horizontal line: a centre of (400, 300) and a distance of 200 give
        // (300, 300) and (500, 300).
        const Vec2 pos = pinchCentre_ + Vec2(i == 0 ? -half : half, 0.0f);
        if (it == touches_.end()) setTouch(id, pos, Touch::Phase::Began);
        else setTouch(id, pos, Touch::Phase::Moved);
    }
}

}  // namespace runtime
