#include "ui/framework/MgrInput.h"

#include "play/debug/ObjectUtil.h"
#include "runtime/core/GameObject.h"
#include "runtime/input/GraphicRaycaster.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/Canvas.h"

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

void MgrInput::BlockInput(bool raise, std::source_location where) {
    if (raise) {
        holds_.push_back(Hold{{}, nullptr, where});
        Recount();
        return;
    }
    Release(nullptr, where);
}

void MgrInput::BlockInput(bool raise, const runtime::Component& owner, std::source_location where) {
    if (raise) {
        holds_.push_back(Hold{runtime::Handle<runtime::Component>(const_cast<runtime::Component*>(&owner)), &owner, where});
        Recount();
        return;
    }
    Release(&owner, where);
}

void MgrInput::Release(const void* ownerKey, std::source_location where) {
    // The latest matching hold: the owner's own, or one raised in the same file.
    auto match = holds_.end();
    for (auto it = holds_.rbegin(); it != holds_.rend(); ++it) {
        if (it->ownerKey != ownerKey) continue;
        if (ownerKey || std::string_view(it->where.file_name()) == where.file_name()) {
            match = std::next(it).base();
            break;
        }
        if (match == holds_.end()) match = std::next(it).base();
    }
    if (match == holds_.end() && !ownerKey)
        for (auto it = holds_.rbegin(); it != holds_.rend(); ++it)
            if (!it->ownerKey) {
                match = std::next(it).base();
                break;
            }
    if (match != holds_.end()) {
        holds_.erase(match);
    } else if (dropped_ > 0) {
        --dropped_;  // the late release of a hold the guard already dropped
    } else {
        runtime::logError("blockTimer < 0  {}", blockTimer_ - 1);
        runtime::logInfo("released at {}:{}", where.file_name(), where.line());
    }
    Recount();
}

void MgrInput::Recount() {
    blockTimer_ = static_cast<int>(holds_.size());
    block_ = blockTimer_ > 0;
}

void MgrInput::CheckHolds(double now) {
    for (auto it = holds_.begin(); it != holds_.end();) {
        runtime::Component* owner = it->owner.get();
        if (owner && owner->isActiveAndEnabled()) {
            it->idleSince = -1.0;
            ++it;
            continue;
        }
        if (it->idleSince < 0.0) it->idleSince = now;
        if (now - it->idleSince <= StaleHoldSeconds) {
            ++it;
            continue;
        }
        runtime::logError("{} for {:.1f} s, raised at {}:{}{}", StaleHoldMessage, now - it->idleSince, it->where.file_name(),
                          it->where.line(), it->ownerKey ? (owner ? " (owner inactive)" : " (owner destroyed)") : "");
        it = holds_.erase(it);
        ++dropped_;
    }
    Recount();
}

std::vector<std::string> MgrInput::HoldSites() {
    std::vector<std::string> sites;
    for (const Hold& h : holds_) sites.push_back(std::string(h.where.file_name()) + ":" + std::to_string(h.where.line()));
    return sites;
}

void MgrInput::AddNoBlockClickObject(runtime::GameObject* object) {
    noBlockClickList_.push_back(runtime::Handle<runtime::GameObject>(object));
}

void MgrInput::ResetBlock() {
    holds_.clear();
    dropped_ = 0;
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
    if (!block_ && touchCount() <= 1 && onClick) onClick(gameObject());
}
void MgrInput::RelayDown(runtime::PointerEventData& data) {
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
