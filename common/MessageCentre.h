#pragma once
// The message centre: parts that hold no reference to each other announce changes by id.
//
// Each id has one slot. A slot always holds a list of zero-argument callbacks and, when it was
// created for a typed signature, a list of callbacks of that signature. Registering a callback of
// another signature replaces the slot (dropping its callbacks). A callback is held at most once per
// id; adding it again moves it to the end. Broadcasts call the callbacks held when they start.
#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/event/Delegate.h"

namespace sudoku {

class MessageSlot {
public:
    using Callback = runtime::Delegate<void()>;
    virtual ~MessageSlot() = default;
    virtual void Clear() { a.reset(); }

    // Replaced on every change, never edited in place, so a broadcast keeps its snapshot.
    std::shared_ptr<const std::vector<Callback>> a;
};

template <typename... Ts>
class TypedMessageSlot : public MessageSlot {
public:
    using TypedCallback = runtime::Delegate<void(Ts...)>;
    void Clear() override {
        MessageSlot::Clear();
        typed.reset();
    }
    std::shared_ptr<const std::vector<TypedCallback>> typed;
};

namespace messagedetail {

template <typename Callback>
void moveToEnd(std::shared_ptr<const std::vector<Callback>>& list, const Callback& callback) {
    auto next = std::make_shared<std::vector<Callback>>();
    if (list) {
        next->reserve(list->size() + 1);
        for (const Callback& c : *list)
            if (c != callback) next->push_back(c);
    }
    next->push_back(callback);
    list = std::move(next);
}

template <typename Callback>
void removeFrom(std::shared_ptr<const std::vector<Callback>>& list, const Callback& callback) {
    if (!list) return;
    bool found = false;
    for (const Callback& c : *list) found = found || c == callback;
    if (!found) return;
    auto next = std::make_shared<std::vector<Callback>>();
    for (const Callback& c : *list)
        if (c != callback) next->push_back(c);
    list = std::move(next);
}

template <typename Callback, typename... Args>
void callAll(const std::shared_ptr<const std::vector<Callback>>& list, Args&&... args) {
    const auto snapshot = list;
    if (!snapshot) return;
    for (const Callback& c : *snapshot) c(args...);
}

}  // namespace messagedetail

// Generic over the key type; the concrete centre maps a key to its array index.
template <typename Key>
class MessageCentre {
public:
    explicit MessageCentre(std::uint8_t slotCount) : _eventList(slotCount) {}
    virtual ~MessageCentre() = default;

    void AddListener(Key id, runtime::Delegate<void()> callback) {
        if (!callback) return;
        auto& entry = slotAt(id);
        if (!entry) entry = std::make_unique<MessageSlot>();
        messagedetail::moveToEnd(entry->a, callback);
    }

    template <typename... Ts>
        requires(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 4)
    void AddListener(Key id, runtime::Delegate<void(Ts...)> callback) {
        if (!callback) return;
        auto& entry = slotAt(id);
        auto* typedSlot = dynamic_cast<TypedMessageSlot<Ts...>*>(entry.get());
        if (!typedSlot) {
            auto fresh = std::make_unique<TypedMessageSlot<Ts...>>();
            typedSlot = fresh.get();
            entry = std::move(fresh);
        }
        messagedetail::moveToEnd(typedSlot->typed, callback);
    }

    void RemoveListener(Key id, const runtime::Delegate<void()>& callback) {
        if (!callback) return;
        auto& entry = slotAt(id);
        if (entry) messagedetail::removeFrom(entry->a, callback);
    }

    template <typename... Ts>
        requires(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 4)
    void RemoveListener(Key id, const runtime::Delegate<void(Ts...)>& callback) {
        if (!callback) return;
        auto* typedSlot = dynamic_cast<TypedMessageSlot<Ts...>*>(slotAt(id).get());
        if (typedSlot) messagedetail::removeFrom(typedSlot->typed, callback);
    }

    void Broadcast(Key id) {
        auto& entry = slotAt(id);
        if (entry) messagedetail::callAll(entry->a);
    }

    template <typename... Ts>
        requires(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 4)
    void Broadcast(Key id, Ts... args) {
        auto* typedSlot = dynamic_cast<TypedMessageSlot<Ts...>*>(slotAt(id).get());
        if (typedSlot) messagedetail::callAll(typedSlot->typed, args...);
    }

    void ClearListeners(Key id) {
        auto& entry = slotAt(id);
        if (!entry) return;
        entry->Clear();
        entry.reset();
    }

protected:
    virtual std::uint8_t ToIndex(Key id) const = 0;

private:
    std::unique_ptr<MessageSlot>& slotAt(Key id) {
        const std::uint8_t index = ToIndex(id);
        if (index >= _eventList.size())
            throw std::out_of_range("message id " + std::to_string(index) + " is outside the " +
                                    std::to_string(_eventList.size()) + " slots");
        return _eventList[index];
    }

    std::vector<std::unique_ptr<MessageSlot>> _eventList;
};

// Garden events, in the order of their numeric values.
enum class MessageId : std::uint8_t {
    EnterGarden,
    CloseGarden,
    OnSunshineChange,
    OnUnlockItem,
    OnUnlockPlant,
    OnUnlockCurThing,
    UnlockPlantOne,
    UnlockPlantCoin,
    OnUnlockClean,
    OnUnlockNextGarden,
    OnUnlockClaenAnimationFinish,
    OnCurThingChange,
    ClickPlant,
    SwitchPlantUI,
    SwitchShelf,
    OnSwitchShelfFinish,
    OnFlySunShineEnd,
    OnFlyCoinEnd,
    StartDownloadShelf,
    DownloadProgress,
    OnShelfDownloadFailed,
    OnShelfDownloadSuccess,
    OpenGardenComplete,
    ShowGiftProgress,
    OnOpenAllGiftBox,
    DoCleanAnimation,
    ClickHint,
    OnClickHint,
    UpdateUnlockFlowerCount,
    OnGardenFinish,
    OnNewItemUnlockUI,
    UpdateIconShow,
    OnNewItemUnlockActionQueue,
    PlayHitResultBtnGardenAim,
    OnFinishGardenUnlockAnim,
    Max,
};

class GardenMessageCentre : public MessageCentre<MessageId> {
public:
    GardenMessageCentre() : MessageCentre(static_cast<std::uint8_t>(MessageId::Max)) {}

    static GardenMessageCentre& instanve() {
        static GardenMessageCentre centre;
        return centre;
    }

protected:
    std::uint8_t ToIndex(MessageId id) const override { return static_cast<std::uint8_t>(id); }
};

}  // namespace sudoku
