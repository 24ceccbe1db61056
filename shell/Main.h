#pragma once
// The start-up object and heartbeat of the game. When it is made it prepares what must exist
// before anything is drawn (the store, the input, the interface root, the privacy flags, the
// login record), opens the loading page with a fresh start-up queue, fills the queue, and
// registers the two routines that finish start-up once the queue is done. From then on it ticks
// every manager each frame, raises the day change at local midnight and turns the application
// going to the background, coming back and quitting into the application events.
#include <memory>

#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/routine/Routine.h"
#include "runtime/time/Clock.h"

namespace runtime {
class EventSystem;
class GameObject;
class GraphicRaycast;
class KeyValueStore;
}  // namespace runtime

namespace sudoku {

class InitQueue;

// The first page after loading, from the tutorial progress.
enum class FirstPage { MainPage, TutorialWithQuestion, TutorialSteps };

class Main : public runtime::Component {
public:
    static constexpr int INIT_FRAME = 90;
    static constexpr int TARGET_FRAME = 60;
    static constexpr const char* ObjectName = "Main";

    static runtime::GameObject* UIRoot();
    static runtime::GameObject* ADLoadingUI();
    static bool Inited() { return inited_; }
    static runtime::DateTime Last_DateTime() { return lastDateTime_; }
    static float DeltaTime() { return deltaTime_; }
    static bool ADLoadingActiveSelf();
    static runtime::DateTime CurDateTime() { return runtime::Clock::localNow(); }
    // The consent dialog, then the ad SDKs with the player's answer.
    static void InitADrequest();
    // Makes the start-up object in the scene (the program's first step).
    static Main* Create(runtime::Engine& engine);

    InitQueue* Queue() const;

    // Question not answered yet: the tutorial with the question; answered and the guided steps
    // done (or skipped): the main page; answered "never" but left during the steps: the steps.
    static FirstPage ChooseFirstPage(bool guideSelected, bool guidePassStep1);
    // Opens the chosen page; the main page when the tutorial is not available.
    static void OpenFirstPage(FirstPage page);

protected:
    void awake() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

private:
    void EnsureEngineServices();
    void FillQueue(InitQueue& queue);
    static runtime::Routine StartRoutineA(Main* self);
    static runtime::Routine StartRoutineB(Main* self);
    // Tells the player once when the store starts refusing to write (a full disk, mostly), and
    // again only after it has written since.
    void WatchStoreWrites();
    bool toldStoreRefuses_ = false;
    int holdGuard_ = 0;  // the input block guard's frame hook

    std::unique_ptr<runtime::KeyValueStore> ownStore_;
    std::unique_ptr<runtime::EventSystem> ownEvents_;
    std::unique_ptr<runtime::GraphicRaycast> raycast_;
    runtime::Handle<InitQueue> queue_;
    bool ownRoot_ = false;

    static inline bool inited_ = false;
    static inline runtime::DateTime lastDateTime_{};
    static inline float deltaTime_ = 0.0f;
    static inline runtime::Handle<runtime::GameObject> uiRoot_;
    static inline runtime::Handle<runtime::GameObject> adLoading_;
};

}  // namespace sudoku
