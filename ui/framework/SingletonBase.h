#pragma once
// The root of the game's single-instance managers: the list of every manager made so far, the
// persistent host object "RootSingle", a shared component on which managers run routines, the
// per-frame ticks (with a fixed step of 0.1 s at most once per frame) and the initialisation
// protocol that the start-up queue drives.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/routine/Routine.h"

namespace runtime {
class GameObject;
}

namespace sudoku {

// An empty component; the managers' routines run on it.
class RoutineHost : public runtime::Component {};

class SingletonBase {
public:
    static constexpr double FixedStep = 0.1;

    virtual ~SingletonBase() = default;

    virtual runtime::GameObject* GetHostObject();
    virtual void Init(std::function<void()> callback);
    virtual void Tick() {}
    virtual void FixedTick(double /*step*/) {}
    // True while the next fixed steps have work to do (a queue waiting for them): a resting
    // window then wakes for the next step.
    virtual bool HasFixedWork() const { return false; }
    virtual void LateTick() {}
    virtual void Release() {}
    virtual SingletonBase& ResetState();

    bool inited = false;
    bool initing = false;
    std::function<void()> initComplete;

    // Routines of managers, which are not components themselves.
    static runtime::RoutineHandle StartRoutine(runtime::Routine routine);
    static void StopRoutine(runtime::RoutineHandle& handle) { handle.stop(); }

    static void TickAll();
    static void LateTickAll();
    static void ResetAll();

    static runtime::GameObject* singleRoot();
    static RoutineHost* routineHost();
    static const std::vector<SingletonBase*>& listSingle();
    static SingletonBase* single_t() { return current_; }
    static double deltaTime() { return deltaTime_; }

    // Ends every manager and the host object, newest first, so that a new engine (the next
    // run or test) starts with none. The game itself never removes a manager.
    static void DestroyAll();

protected:
    SingletonBase() = default;
    // Takes ownership of a new manager; `forget` clears the holder that points at it.
    static void Register(std::unique_ptr<SingletonBase> manager, std::function<void()> forget);

private:
    struct Entry {
        std::unique_ptr<SingletonBase> manager;
        std::function<void()> forget;
    };
    static std::vector<Entry>& entries();
    static inline std::vector<SingletonBase*> list_;
    static inline runtime::Handle<runtime::GameObject> root_;
    static inline runtime::Handle<RoutineHost> host_;
    static inline SingletonBase* current_ = nullptr;
    static inline double deltaTime_ = 0.0;
};

}  // namespace sudoku
