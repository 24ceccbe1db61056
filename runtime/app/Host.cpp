/*
 * Sets up the engine with its input, web and store services, then runs the frame loop until a
 * stop, a quit or the frame limit. Settings and data paths are made current first, because the
 * later setup steps read them. Each pass of the loop polls the window, steps the engine, presents,
 * and then waits as the mode and the pacer ask. Stop requests travel through process-wide atomics,
 * so a signal handler can end the loop even while the window rests.
 */
#include "runtime/app/Host.h"

#include "runtime/input/EventSystem.h"
#include "runtime/input/GraphicRaycaster.h"
#include "runtime/input/InputEvent.h"
#include "runtime/store/KeyValueStore.h"
#include "runtime/web/WebClient.h"
#include "runtime/io/DataPaths.h"
#include "runtime/io/Files.h"
#include "runtime/log/Log.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <semaphore.h>

namespace runtime {

namespace {
// Read at the top of each pass of the loop, so a stop takes effect between frames, never inside
// one.
std::atomic<bool> g_stop{false};
std::atomic<void (*)()> g_waker{nullptr};

// A window resting for input alone would not see a stop asked for by a signal: the handler
// may only post a semaphore, and this thread, which lives as long as the process, turns that
// into a wake-up of the window.
struct StopWatch {
    // The detached thread keeps using this through `this`, so a StopWatch must never be destroyed.
    // run() allocates one and keeps it for that reason.
    sem_t posted;
    StopWatch() {
        sem_init(&posted, 0, 0);
        std::thread([this] {
            while (sem_wait(&posted) == 0 || errno == EINTR) Presenter::wakeFromAnyThread();
        }).detach();
    }
};
// Null until run() starts; a stop asked for before then only sets the flag.
std::atomic<StopWatch*> g_stopWatch{nullptr};

}  // namespace

void Host::requestStop() {
    // Set before the post, so that a window woken by it finds the flag already up. sem_post is one
    // of the few calls allowed in a signal handler.
    g_stop = true;
    if (StopWatch* watch = g_stopWatch.load()) sem_post(&watch->posted);
}

std::filesystem::path Host::resourceDir() { return DataPaths::defaultDataFolder(); }

Host::Host(CommandLine options, Settings settings, Vec2 rootSize)
    : options_(std::move(options)),
      dataDir_(options_.dataDir.empty() ? DataPaths::defaultPersistentFolder() : std::filesystem::path(options_.dataDir)),
      engine_(std::make_unique<Engine>(rootSize)) {
    Settings::active() = std::move(settings);
    DataPaths::current() = DataPaths(resourceDir(), dataDir_);
    logInfo("Shipped data from \"{}\"", resourceDir().string());
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    if (ec) logError("Cannot make the data folder \"{}\": {}", dataDir_.string(), ec.message());
    // Runs before the store is created in the same folder further down.
    files::removeStaleTemporaries(dataDir_);

    Time& time = engine_->time();
    time.setTargetFrameRate(static_cast<int>(Settings::active().integer("targetFrameRate", 60)));
    // An explicit step wins. Otherwise a headless run gets one frame at the target rate, so 50
    // frames a second gives steps of 0.02 s; a rate of 0 or less counts as 60 to avoid dividing by
    // zero.
    if (options_.fixedStep) {
        time.setFixedStep(*options_.fixedStep);
    } else if (options_.headless) {
        const int fps = time.targetFrameRate() > 0 ? time.targetFrameRate() : 60;
        time.setFixedStep(1.0 / fps);
    }
    // Clears a stop left over from an earlier Host in the same process.
    g_stop = false;

    raycast_ = std::make_unique<GraphicRaycast>(engine_->scene());
    events_ = std::make_unique<EventSystem>(InputQueue::main());
    events_->addRaycaster(raycast_.get());
    events_->attach(*engine_);
    web_ = std::make_unique<WebClient>();
    web_->attach(*engine_);
    const auto hosts = Settings::active().values().find("hosts");
    bool anyHost = false;
    if (hosts != Settings::active().values().end() && hosts->is_object())
        for (const auto& [name, value] : hosts->items()) anyHost = anyHost || (value.is_string() && !value.get<std::string>().empty());
    web_->setOffline(!anyHost);
    store_ = std::make_unique<KeyValueStore>(KeyValueStore::fileIn(dataDir_));
    store_->attachTo(*engine_);
}

Host::~Host() {
    // The services hook into the engine, so they go first.
    store_.reset();
    web_.reset();
    if (events_) {
        // The event system was given a raw pointer, so the raycaster is taken out before it is
        // freed below.
        events_->removeRaycaster(raycast_.get());
        events_->detach();
    }
    events_.reset();
    raycast_.reset();
}

// Lets the store be closed ahead of the rest; the reset in the destructor then does nothing.
void Host::closeStore() { store_.reset(); }

bool Host::pollPresenter() {
    if (!presenter_) return false;
    bool quit = false;
    Engine::guarded("presenter", "poll", [&] {
        const PresenterSignals s = presenter_->pollEvents(InputQueue::main());
        // Focus and pause are optional: an unset one means no news, and the engine keeps its
        // current state.
        if (s.focused) engine_->setApplicationFocused(*s.focused);
        if (s.paused) engine_->setApplicationPaused(*s.paused);
        quit = s.quit;
    });
    return quit;
}

void Presenter::wakeFromAnyThread() {
    // Loaded once into a local, so the pointer tested is the pointer called even if setWaker runs
    // in between.
    if (void (*waker)() = g_waker.load()) waker();
}

void Presenter::setWaker(void (*waker)()) { g_waker = waker; }

bool Presenter::waitForEvents(double seconds) {
    // The cap also turns an infinite wait, used when nothing is due, into a finite sleep, so the
    // caller gets to check for a stop.
    seconds = std::min(seconds, kLongestSleep);
    // This default only sleeps and has no input to notice, hence it always reports that nothing
    // woke it.
    if (seconds > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return false;
}

int Host::run() {
    using clock = std::chrono::steady_clock;
    const auto origin = clock::now();
    const auto secondsNow = [origin] { return std::chrono::duration<double>(clock::now() - origin).count(); };
    const auto sleepUntil = [&](double at) {
        const double left = at - secondsNow();
        if (left > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
    };
    // A headless run of no set length is paced like a window busy drawing, not run flat out.
    const bool pacedHeadless = options_.headless && !options_.frames;
    double headlessDue = secondsNow();
    // Set when input ended a long rest: the next frame counts the rest before that input is
    // read, so whatever the input starts begins with a frame of ordinary length.
    bool catchUp = false;
    // Made once per process; a second run() reuses the same thread and semaphore.
    static StopWatch* const stopWatch = new StopWatch();
    g_stopWatch = stopWatch;
    while (!g_stop) {
        const double frameStarted = secondsNow();
        const bool catchingUp = catchUp;
        catchUp = false;
        // A catch-up frame skips polling, so its step takes in the whole rest before the input
        // that ended it is read on the following pass.
        if (!catchingUp && pollPresenter()) break;
        engine_->step();
        bool drew = false;
        if (presenter_)
            Engine::guarded("presenter", "present", [&] {
                presenter_->present(*engine_);
                drew = presenter_->lastFrameDrew();
            });
        drawn_ += drew ? 1 : 0;
        ++framesRun_;
        // Both exits come after presenting, so the last frame is drawn and counted before any
        // screenshot is written.
        if (engine_->quitRequested()) break;
        if (options_.frames && framesRun_ >= *options_.frames) break;
        if (catchingUp) continue;  // the waiting input is read at once
        const Time& time = engine_->time();
        if (options_.headless) {
            if (!pacedHeadless) continue;
            const int fps = time.targetFrameRate() > 0 ? time.targetFrameRate() : 60;
            // Steps from the previous due time so the rate does not drift, but never falls behind
            // the frame's start. At 50 frames a second a due time of 1.00 moves to 1.02; if the
            // frame began at 1.50 it becomes 1.50, and the lost frames are not made up.
            headlessDue = std::max(headlessDue + 1.0 / fps, frameStarted);
            sleepUntil(headlessDue);
            continue;
        }
        const FramePlan plan =
            pacer_.plan(frameStarted, secondsNow(), time.targetFrameRate(), drew, engine_->secondsUntilDue());
        if (plan.resting()) {
            ++rests_;
            const double restFrom = secondsNow();
            bool woken = false;
            // The clock has moved on since the plan was made, so the moment may already have
            // passed.
            if (plan.restUntil > restFrom) {
                const double left = plan.restUntil - restFrom;
                if (presenter_) Engine::guarded("presenter", "wait", [&] { woken = presenter_->waitForEvents(left); });
                else sleepUntil(restFrom + std::min(left, Presenter::kLongestSleep));  // nothing would wake it
            }
            const double rested = secondsNow() - restFrom;
            // Counted before the next step, so game time includes the rest.
            engine_->time().countRest(rested);
            const double interval = time.targetFrameRate() > 0 ? 1.0 / time.targetFrameRate() : 0.0;
            // At 60 frames a second, input after 0.5 s of rest exceeds the 0.017 s interval and
            // starts a catch-up frame at once. Input after 0.005 s falls through to the normal
            // pacing below.
            if (woken && rested > interval) {
                catchUp = true;
                continue;
            }
        }
        // Woken early by input, or busy: no faster than the target rate.
        sleepUntil(plan.pacedAt);
    }
    engine_->applicationQuit();

    int status = 0;
    if (!options_.screenshotFile.empty()) {
        bool written = false;
        if (!presenter_) {
            logError("No screenshot \"{}\": nothing is drawn without a presenter", options_.screenshotFile);
        } else {
            Engine::guarded("presenter", "screenshot",
                            [&] { written = presenter_->writeScreenshot(options_.screenshotFile); });
        }
        // A screenshot that was asked for but not written makes the exit status 1, so scripts can
        // tell.
        if (!written) status = 1;
    }
    logInfo("Stopped after {} frames ({} drawn, {} rests)", framesRun_, drawn_, rests_);
    return status;
}

}  // namespace runtime
