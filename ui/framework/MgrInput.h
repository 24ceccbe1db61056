#pragma once
// Touch relays: small components that forward an object's pointer events to callbacks set by
// the panel that owns the object. Every relay obeys the counted input block.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/input/EventHandlers.h"
#include "runtime/input/EventSystem.h"

namespace runtime {
class Engine;
class GameObject;
}

namespace sudoku {

// Where a call was written: the file and line of the caller, by the compiler's built-ins (the
// clang of the fuzz build has no std::source_location).
struct CallSite {
    const char* file = "";
    unsigned line_ = 0;
    static constexpr CallSite current(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) {
        return {file, line};
    }
    constexpr const char* file_name() const { return file; }
    constexpr unsigned line() const { return line_; }
};

using ObjectCallback = std::function<void(runtime::GameObject*)>;
using PointerCallback = std::function<void(runtime::PointerEventData&)>;

// The engine's handler calls, forwarded under names of their own so that the relays can keep
// their callback fields under the handlers' names.
class PointerRelay : public runtime::Component,
                     public runtime::PointerClickHandler,
                     public runtime::PointerDownHandler,
                     public runtime::PointerEnterHandler,
                     public runtime::PointerExitHandler,
                     public runtime::PointerUpHandler,
                     public runtime::SelectHandler,
                     public runtime::UpdateSelectedHandler,
                     public runtime::BeginDragHandler,
                     public runtime::EndDragHandler {
public:
    void onPointerClick(runtime::PointerEventData& data) override { RelayClick(data); }
    void onPointerDown(runtime::PointerEventData& data) override { RelayDown(data); }
    void onPointerEnter(runtime::PointerEventData& data) override { RelayEnter(data); }
    void onPointerExit(runtime::PointerEventData& data) override { RelayExit(data); }
    void onPointerUp(runtime::PointerEventData& data) override { RelayUp(data); }
    void onSelect() override { RelaySelect(); }
    void onUpdateSelected() override { RelayUpdateSelect(); }
    void onBeginDrag(runtime::PointerEventData& data) override { RelayBeginDrag(data); }
    void onEndDrag(runtime::PointerEventData& data) override { RelayEndDrag(data); }

protected:
    virtual void RelayClick(runtime::PointerEventData&) = 0;
    virtual void RelayDown(runtime::PointerEventData&) = 0;
    virtual void RelayEnter(runtime::PointerEventData&) = 0;
    virtual void RelayExit(runtime::PointerEventData&) = 0;
    virtual void RelayUp(runtime::PointerEventData&) = 0;
    virtual void RelaySelect() = 0;
    virtual void RelayUpdateSelect() = 0;
    virtual void RelayBeginDrag(runtime::PointerEventData&) = 0;
    virtual void RelayEndDrag(runtime::PointerEventData&) = 0;
};

class DragRelay : public runtime::DragHandler {
public:
    void onDrag(runtime::PointerEventData& data) override { RelayDrag(data); }

protected:
    virtual void RelayDrag(runtime::PointerEventData&) = 0;
};

// Every pointer event, with its pointer data; also home of the counted input block.
class MgrInput : public PointerRelay, public DragRelay {
public:
    static MgrInput* Get(runtime::GameObject* object);
    // A copied object gets a relay of its own; callbacks are set by code, not copied.
    std::unique_ptr<runtime::Component> clone() const override { return std::make_unique<MgrInput>(); }

    // ---- The counted input block ----
    // Every raise must be matched by one release; input is free only when all are released.
    // A counted release frees one counted raise. Holds that outlast a routine or an animation
    // are taken as an InputHold instead, which frees exactly its own hold.
    static void BlockInput(bool raise, CallSite where = CallSite::current());
    static bool block() { return block_; }
    static int blockTimer() { return blockTimer_; }
    // A hold whose owner has not been running for this long (seconds of unscaled game time) is
    // logged as an error and dropped, so that no lost release can freeze the screen.
    static constexpr double StaleHoldSeconds = 4.0;
    static constexpr const char* StaleHoldMessage = "input block held with no running owner";
    // A hold without an owner is never dropped (nothing tells whether its cause still runs),
    // but one standing this long is logged once.
    static constexpr double LongHoldSeconds = 30.0;
    static constexpr const char* LongHoldMessage = "input block held for over 30 s";
    // Called once a frame with the unscaled game time.
    static void CheckHolds(double now);
    // Runs CheckHolds before every frame's updates of this engine; returns the hook's id.
    static int WatchHolds(runtime::Engine& engine);
    // Where the holds still standing were raised ("file:line", oldest first).
    static std::vector<std::string> HoldSites();
    static void AddNoBlockClickObject(runtime::GameObject* object);
    static const std::vector<runtime::Handle<runtime::GameObject>>& No_Block_Click_List() { return noBlockClickList_; }
    // A new run (or test) starts unblocked.
    static void ResetBlock();
    // The pointer's current position in world units.
    static runtime::Vec2 GetWorldPosition();

    // Lifts this relay's object above the interface (83 on top, 82 otherwise), or undoes it.
    void OverrideUIOrderIndex(bool enable, bool top);
    void RestoreUIOrder();
    // Hands a pointer event on to the first object under the pointer that is not this one.
    static void PassEvent(runtime::GameObject* from, runtime::PointerEventData& data, runtime::PointerEvent kind);

    ObjectCallback onClick;
    PointerCallback onDown;
    ObjectCallback onEnter, onExit;
    PointerCallback onUp;
    ObjectCallback onSelect, onUpdateSelect;
    PointerCallback onBeginDrag, onEndDrag, onDrag;
    bool isDown = false;
    int sortingIndex = -1;
    bool reserveRaycaster = false;

protected:
    void RelayClick(runtime::PointerEventData& data) override;
    void RelayDown(runtime::PointerEventData& data) override;
    void RelayEnter(runtime::PointerEventData& data) override;
    void RelayExit(runtime::PointerEventData& data) override;
    void RelayUp(runtime::PointerEventData& data) override;
    void RelaySelect() override;
    void RelayUpdateSelect() override;
    void RelayBeginDrag(runtime::PointerEventData& data) override;
    void RelayEndDrag(runtime::PointerEventData& data) override;
    void RelayDrag(runtime::PointerEventData& data) override;

private:
    friend class InputHold;
    struct Hold {
        std::uint64_t id = 0;  // 0 for a counted raise
        bool owned = false;
        runtime::Handle<runtime::Component> owner;
        CallSite where;
        double raisedAt = -1.0;   // first seen by the guard
        double idleSince = -1.0;  // when the owner was first seen not running
        bool toldLong = false;
    };
    static std::uint64_t Raise(const runtime::Component* owner, CallSite where);
    static void Release(std::uint64_t id);
    static void Recount();

    static inline bool block_ = false;
    static inline int blockTimer_ = 0;
    static inline std::vector<Hold> holds_;
    static inline std::uint64_t nextId_ = 0;
    static inline std::vector<runtime::Handle<runtime::GameObject>> noBlockClickList_;
};

// One hold of the input block, freed exactly once: by Release, or when the hold goes (a routine
// stopped, its panel destroyed). An owner, when given, is the component whose run the hold
// belongs to: once the owner stops running for a few seconds the guard drops the hold.
//
//   InputHold hold = InputHold::Raise(*this);
//   ...
//   hold.Release();
class InputHold {
public:
    InputHold() = default;
    [[nodiscard]] static InputHold Raise(CallSite where = CallSite::current()) {
        return InputHold(MgrInput::Raise(nullptr, where));
    }
    [[nodiscard]] static InputHold Raise(const runtime::Component& owner,
                                         CallSite where = CallSite::current()) {
        return InputHold(MgrInput::Raise(&owner, where));
    }
    InputHold(InputHold&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    InputHold& operator=(InputHold&& other) noexcept {
        if (this != &other) {
            Release();
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;
    ~InputHold() { Release(); }
    // Frees this hold (nothing when released already or dropped by the guard).
    void Release() {
        if (id_) MgrInput::Release(std::exchange(id_, 0));
    }
    // Whether this hold still blocks input.
    bool Held() const;

private:
    explicit InputHold(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

// Clicks only: the relay of buttons.
class MgrInputForClick : public runtime::Component, public runtime::PointerClickHandler {
public:
    static MgrInputForClick* Get(runtime::GameObject* object);
    std::unique_ptr<runtime::Component> clone() const override { return std::make_unique<MgrInputForClick>(); }
    ObjectCallback onClick;
    void onPointerClick(runtime::PointerEventData& data) override;
};

// Everything but the drag movement itself, so a drag reaches an enclosing scroll view.
class MgrInputWithoutOnDrag : public PointerRelay {
public:
    static MgrInputWithoutOnDrag* Get(runtime::GameObject* object);
    std::unique_ptr<runtime::Component> clone() const override { return std::make_unique<MgrInputWithoutOnDrag>(); }
    bool isButton = false;
    ObjectCallback onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect, onBeginDrag, onEndDrag;

protected:
    void RelayClick(runtime::PointerEventData& data) override;
    void RelayDown(runtime::PointerEventData& data) override;
    void RelayEnter(runtime::PointerEventData& data) override;
    void RelayExit(runtime::PointerEventData& data) override;
    void RelayUp(runtime::PointerEventData& data) override;
    void RelaySelect() override;
    void RelayUpdateSelect() override;
    void RelayBeginDrag(runtime::PointerEventData& data) override;
    void RelayEndDrag(runtime::PointerEventData& data) override;
};

}  // namespace sudoku
