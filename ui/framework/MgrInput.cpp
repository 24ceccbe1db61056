/*
 * Forwards an object's pointer events to callbacks, behind one static list of holds that blocks
 * input while it has entries. BlockInput adds and removes counted entries, while InputHold goes
 * through Raise and Release with an id; both end in Recount, which derives the flag that the
 * relays test before calling out. Once a frame the hook from WatchHolds runs CheckHolds, which
 * logs long holds and drops those whose owner has stopped. Other methods lift an object's drawing
 * order and pass events on.
 */
#include "ui/framework/MgrInput.h"

#include "play/debug/ObjectUtil.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/input/GraphicRaycaster.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/Canvas.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace sudoku {

namespace {
int touchCount() {
    const runtime::EventSystem* events = runtime::EventSystem::current();
    return events ? events->touchCount() : 0;
}
}  // namespace

// ---- The counted block ----

void MgrInput::BlockInput(bool raise, CallSite where) {
    if (raise) {
        holds_.push_back(Hold{0, false, {}, where});
        Recount();
        return;
    }
    // One counted raise: the latest from the same file, so that the sites left tell the truth
    // about which pairs are still open; else the latest anywhere.
    auto match = holds_.end();
    // Walks from newest to oldest, passing over holds with an id, which belong to an InputHold.
    // The first counted raise met is the fallback, and one from the releasing file ends the
    // search. With raises from A, B and C in that order, a release in A frees the oldest entry,
    // while a release in D frees C's.
    for (auto it = holds_.rbegin(); it != holds_.rend(); ++it) {
        if (it->id != 0) continue;
        if (std::string_view(it->where.file_name()) == where.file_name()) {
            // base() of a reverse iterator points one element further on, so next() is needed to
            // reach the element itself; erase takes a forward iterator.
            match = std::next(it).base();
            break;
        }
        if (match == holds_.end()) match = std::next(it).base();
    }
    if (match != holds_.end()) {
        holds_.erase(match);
    } else {
        runtime::logError("blockTimer < 0  {}", blockTimer_ - 1);
        runtime::logInfo("released at {}:{}", where.file_name(), where.line());
    }
    Recount();
}

std::uint64_t MgrInput::Raise(const runtime::Component* owner, CallSite where) {
    // Ids start at 1 and are not reused, as 0 marks a counted raise. The owned flag is kept beside
    // the handle so that CheckHolds can tell a destroyed owner from none given.
    const std::uint64_t id = ++nextId_;
    holds_.push_back(Hold{id, owner != nullptr,
                          runtime::Handle<runtime::Component>(const_cast<runtime::Component*>(owner)), where});
    Recount();
    return id;
}

void MgrInput::Release(std::uint64_t id) {
    // A hold the guard dropped (or a reset cleared) is simply gone.
    const auto it = std::find_if(holds_.begin(), holds_.end(), [id](const Hold& h) { return h.id == id; });
    if (it != holds_.end()) holds_.erase(it);
    Recount();
}

bool InputHold::Held() const {
    return id_ && std::any_of(MgrInput::holds_.begin(), MgrInput::holds_.end(), [this](const MgrInput::Hold& h) { return h.id == id_; });
}

// Both values are derived from the list, counted raises and InputHolds alike, so a change to
// holds_ must be followed by this call or by setting them as ResetBlock does.
void MgrInput::Recount() {
    blockTimer_ = static_cast<int>(holds_.size());
    block_ = blockTimer_ > 0;
}

void MgrInput::CheckHolds(double now) {
    for (auto it = holds_.begin(); it != holds_.end();) {
        // Raising takes no clock, so a hold's age runs from the first pass that sees it: first
        // seen at 10.0, a hold without an owner is logged on the first pass after 40.0.
        if (it->raisedAt < 0.0) it->raisedAt = now;
        if (!it->owned) {
            if (!it->toldLong && now - it->raisedAt > LongHoldSeconds) {
                it->toldLong = true;
                runtime::logError("{}, raised at {}:{}", LongHoldMessage, it->where.file_name(), it->where.line());
            }
            ++it;
            continue;
        }
        runtime::Component* owner = it->owner.get();
        if (owner && owner->isActiveAndEnabled()) {
            it->idleSince = -1.0;
            ++it;
            continue;
        }
        if (it->idleSince < 0.0) it->idleSince = now;
        // An owner first seen idle at 12.0 still keeps its hold at 16.0 and loses it on the next
        // pass after that, unless it runs again in between, which clears the idle time. The
        // InputHold keeps its id, but releasing it then finds nothing.
        if (now - it->idleSince <= StaleHoldSeconds) {
            ++it;
            continue;
        }
        runtime::logError("{} for {:.1f} s, raised at {}:{}{}", StaleHoldMessage, now - it->idleSince, it->where.file_name(),
                          it->where.line(), owner ? " (owner inactive)" : " (owner destroyed)");
        it = holds_.erase(it);
    }
    Recount();
}

int MgrInput::WatchHolds(runtime::Engine& engine) {
    runtime::Engine* watched = &engine;
    return engine.addFrameHook(runtime::FramePhase::BeforeUpdate, "input block guard",
                               [watched] { CheckHolds(watched->time().unscaledTime()); });
}

std::vector<std::string> MgrInput::HoldSites() {
    std::vector<std::string> sites;
    for (const Hold& h : holds_) sites.push_back(std::string(h.where.file_name()) + ":" + std::to_string(h.where.line()));
    return sites;
}

void MgrInput::AddNoBlockClickObject(runtime::GameObject* object) {
    noBlockClickList_.push_back(runtime::Handle<runtime::GameObject>(object));
}

// nextId_ is left as it is, so an InputHold from before the reset cannot match, and free, a hold
// raised later.
void MgrInput::ResetBlock() {
    holds_.clear();
    block_ = false;
    blockTimer_ = 0;
    noBlockClickList_.clear();
}

runtime::Vec2 MgrInput::GetWorldPosition() {
    const runtime::EventSystem* events = runtime::EventSystem::current();
    return events ? events->toWorld(events->pointerPosition()) : runtime::Vec2{};
}

MgrInput* MgrInput::Get(runtime::GameObject* object) { return ObjectUtil::GetOrAddComponent<MgrInput>(object); }

// ---- MgrInput ----

void MgrInput::RelayClick(runtime::PointerEventData&) {
    // A click is dropped while a second finger is down.
    if (!block_ && touchCount() <= 1 && onClick) onClick(gameObject());
}
void MgrInput::RelayDown(runtime::PointerEventData& data) {
    // isDown follows the pointer even while input is blocked; otherwise a block raised between
    // press and release would leave it true.
    isDown = true;
    if (!block_ && onDown) onDown(data);
}
void MgrInput::RelayEnter(runtime::PointerEventData&) {
    if (!block_ && onEnter) onEnter(gameObject());
}
void MgrInput::RelayExit(runtime::PointerEventData&) {
    isDown = false;
    if (!block_ && onExit) onExit(gameObject());
}
void MgrInput::RelayUp(runtime::PointerEventData& data) {
    isDown = false;
    if (!block_ && onUp) onUp(data);
}
void MgrInput::RelaySelect() {
    if (!block_ && onSelect) onSelect(gameObject());
}
void MgrInput::RelayUpdateSelect() {
    if (!block_ && onUpdateSelect) onUpdateSelect(gameObject());
}
void MgrInput::RelayBeginDrag(runtime::PointerEventData& data) {
    if (!block_ && onBeginDrag) onBeginDrag(data);
}
void MgrInput::RelayEndDrag(runtime::PointerEventData& data) {
    if (!block_ && onEndDrag) onEndDrag(data);
}
void MgrInput::RelayDrag(runtime::PointerEventData& data) {
    if (!block_ && onDrag) onDrag(data);
}

void MgrInput::OverrideUIOrderIndex(bool enable, bool top) {
    if (!enable) {
        RestoreUIOrder();
        return;
    }
    runtime::GameObject* object = gameObject();
    const int order = top ? 83 : 82;
    if (auto* canvas = object->getComponent<runtime::Canvas>()) {
        // The canvas's own order is saved for RestoreUIOrder, with -1 standing for a canvas added
        // here: a canvas at 5 goes to 82 or 83 and back to 5, while an added one is destroyed.
        sortingIndex = canvas->sortingOrder();
        canvas->setOverrideSorting(true);
        canvas->setSortingOrder(order);
    } else {
        canvas = object->addComponent<runtime::Canvas>();
        canvas->setOverrideSorting(true);
        canvas->setSortingOrder(order);
        sortingIndex = -1;
    }
    if (auto* raycaster = object->getComponent<runtime::GraphicRaycaster>()) {
        // reserveRaycaster records that the raycaster was there before, so restoring enables it
        // again instead of destroying it.
        if (top) raycaster->setEnabled(false);
        reserveRaycaster = true;
    } else if (!top) {
        object->addComponent<runtime::GraphicRaycaster>();
        reserveRaycaster = false;
    }
}

void MgrInput::RestoreUIOrder() {
    runtime::GameObject* object = gameObject();
    if (auto* raycaster = object->getComponent<runtime::GraphicRaycaster>()) {
        if (reserveRaycaster) raycaster->setEnabled(true);
        else raycaster->destroyImmediate();
    }
    if (auto* canvas = object->getComponent<runtime::Canvas>()) {
        if (sortingIndex == -1) canvas->destroyImmediate();
        else canvas->setSortingOrder(sortingIndex);
    }
}

void MgrInput::PassEvent(runtime::GameObject* from, runtime::PointerEventData& data, runtime::PointerEvent kind) {
    const runtime::EventSystem* events = runtime::EventSystem::current();
    if (!events) return;
    for (const runtime::RaycastResult& hit : events->raycastAll(data.position)) {
        runtime::GameObject* target = hit.gameObject.get();
        // The sender is skipped, as it would otherwise receive its own event again. One target at
        // most gets the event, and the search ends there whether or not that target handles it.
        if (!target || target == from) continue;
        runtime::EventSystem::execute(target, kind, data);
        return;
    }
}

// ---- MgrInputForClick ----

MgrInputForClick* MgrInputForClick::Get(runtime::GameObject* object) {
    return ObjectUtil::GetOrAddComponent<MgrInputForClick>(object);
}

void MgrInputForClick::onPointerClick(runtime::PointerEventData&) {
    if (!MgrInput::block() && touchCount() < 2 && onClick) onClick(gameObject());
}

// ---- MgrInputWithoutOnDrag ----

MgrInputWithoutOnDrag* MgrInputWithoutOnDrag::Get(runtime::GameObject* object) {
    return ObjectUtil::GetOrAddComponent<MgrInputWithoutOnDrag>(object);
}

// These handlers give their callbacks the object instead of the pointer data, and check first that
// there is one. The trailing arguments form the parameter list, empty for the two select handlers.
#define SUDOKU_RELAY(handler, callback, ...)                                    \
    void MgrInputWithoutOnDrag::handler(__VA_ARGS__) {                          \
        if (!MgrInput::block() && callback && gameObject()) callback(gameObject()); \
    }
SUDOKU_RELAY(RelayClick, onClick, runtime::PointerEventData&)
SUDOKU_RELAY(RelayDown, onDown, runtime::PointerEventData&)
SUDOKU_RELAY(RelayEnter, onEnter, runtime::PointerEventData&)
SUDOKU_RELAY(RelayExit, onExit, runtime::PointerEventData&)
SUDOKU_RELAY(RelayUp, onUp, runtime::PointerEventData&)
SUDOKU_RELAY(RelaySelect, onSelect)
SUDOKU_RELAY(RelayUpdateSelect, onUpdateSelect)
SUDOKU_RELAY(RelayBeginDrag, onBeginDrag, runtime::PointerEventData&)
SUDOKU_RELAY(RelayEndDrag, onEndDrag, runtime::PointerEventData&)
#undef SUDOKU_RELAY

}  // namespace sudoku
