#pragma once
// Host: owns the Engine and runs the frame loop of the program.
//
// Windowed, frames follow real time and are paced to the target frame rate; while a frame
// drew nothing and nothing is due, the loop rests instead (see FramePacer). Headless, every
// frame lasts the fixed step (--fixed-step, else one frame of the target rate); with --frames
// frames run back to back, without it they come at the target rate. The loop ends after
// --frames frames, when game code asks to quit, when the presenter reports the window closed,
// or on SIGINT/SIGTERM; then the quit broadcast goes out, a requested screenshot is written,
// and run() returns the exit status.
#include "runtime/app/CommandLine.h"
#include "runtime/app/FramePacer.h"
#include "runtime/app/Presenter.h"
#include "runtime/app/Settings.h"
#include "runtime/core/Engine.h"

#include <filesystem>
#include <memory>

namespace runtime {

class EventSystem;
class GraphicRaycast;
class KeyValueStore;
class WebClient;

class Host {
public:
    Host(CommandLine options, Settings settings, Vec2 rootSize = {1080.0f, 1920.0f});
    ~Host();

    Engine& engine() { return *engine_; }
    const CommandLine& options() const { return options_; }
    const Settings& settings() const { return Settings::active(); }

    // The persistent folder: --data-dir, else DataPaths' default. The host makes it and
    // installs both folders as DataPaths::current().
    const std::filesystem::path& dataDir() const { return dataDir_; }
    // The read-only data folder shipped with the game, found from the running program
    // (DataPaths::defaultDataFolder).
    static std::filesystem::path resourceDir();

    // Not owned; nullptr runs without one.
    void setPresenter(Presenter* presenter) { presenter_ = presenter; }

    // The engine-layer services every run has: the event system reading the input queue with
    // hit testing of the scene's graphics, the web client (offline when no server host is
    // set), and the key/value store in the persistent folder, committed at each frame's end.
    EventSystem& events() { return *events_; }
    WebClient& web() { return *web_; }
    KeyValueStore& store() { return *store_; }
    // Closes that store, for a caller that opens its own on the folder (a store file serves one
    // store at a time); store() is not to be used after.
    void closeStore();

    // Runs frames until the loop ends; the exit status (0, or 1 when a requested screenshot
    // could not be written).
    int run();
    std::int64_t framesRun() const { return framesRun_; }
    // Frames after which a window rested (waited for input or a due moment).
    std::int64_t rests() const { return rests_; }

    // For signal handlers: ends the loop after the current frame.
    static void requestStop();

private:
    bool pollPresenter();

    CommandLine options_;
    std::filesystem::path dataDir_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<GraphicRaycast> raycast_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<WebClient> web_;
    std::unique_ptr<KeyValueStore> store_;
    Presenter* presenter_ = nullptr;
    std::int64_t framesRun_ = 0;
    std::int64_t rests_ = 0;
    std::int64_t drawn_ = 0;
    FramePacer pacer_;
};

}  // namespace runtime
