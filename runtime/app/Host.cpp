#include "runtime/app/Host.h"

#include "runtime/input/EventSystem.h"
#include "runtime/input/GraphicRaycaster.h"
#include "runtime/input/InputEvent.h"
#include "runtime/store/KeyValueStore.h"
#include "runtime/web/WebClient.h"
#include "runtime/io/DataPaths.h"
#include "runtime/io/Files.h"
#include "runtime/log/Log.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace runtime {

namespace {
std::atomic<bool> g_stop{false};

}  // namespace

void Host::requestStop() { g_stop = true; }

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
    files::removeStaleTemporaries(dataDir_);

    Time& time = engine_->time();
    time.setTargetFrameRate(static_cast<int>(Settings::active().integer("targetFrameRate", 60)));
    if (options_.fixedStep) {
        time.setFixedStep(*options_.fixedStep);
    } else if (options_.headless) {
        const int fps = time.targetFrameRate() > 0 ? time.targetFrameRate() : 60;
        time.setFixedStep(1.0 / fps);
    }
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
        events_->removeRaycaster(raycast_.get());
        events_->detach();
    }
    events_.reset();
    raycast_.reset();
}

void Host::closeStore() { store_.reset(); }

bool Host::pollPresenter() {
    if (!presenter_) return false;
    bool quit = false;
    Engine::guarded("presenter", "poll", [&] {
        const PresenterSignals s = presenter_->pollEvents(InputQueue::main());
        if (s.focused) engine_->setApplicationFocused(*s.focused);
        if (s.paused) engine_->setApplicationPaused(*s.paused);
        quit = s.quit;
    });
    return quit;
}

void Presenter::waitForEvents(double seconds) {
    if (seconds > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

int Host::run() {
    using clock = std::chrono::steady_clock;
    const auto origin = clock::now();
    const auto secondsNow = [origin] { return std::chrono::duration<double>(clock::now() - origin).count(); };
    while (!g_stop) {
        const double frameStarted = secondsNow();
        if (pollPresenter()) break;
        engine_->step();
        bool drew = false;
        if (presenter_)
            Engine::guarded("presenter", "present", [&] {
                presenter_->present(*engine_);
                drew = presenter_->lastFrameDrew();
            });
        drawn_ += drew ? 1 : 0;
        ++framesRun_;
        if (engine_->quitRequested()) break;
        if (options_.frames && framesRun_ >= *options_.frames) break;
        if (options_.headless) continue;
        const Time& time = engine_->time();
        const FramePlan plan = pacer_.plan(frameStarted, secondsNow(), time.targetFrameRate(), drew,
                                           engine_->secondsUntilDue(), time.maximumDeltaTime());
        if (plan.resting()) {
            ++rests_;
            const double left = plan.restUntil - secondsNow();
            if (left > 0.0) {
                if (presenter_) Engine::guarded("presenter", "wait", [&] { presenter_->waitForEvents(left); });
                else std::this_thread::sleep_for(std::chrono::duration<double>(left));
            }
        }
        // Woken early by input, or busy: no faster than the target rate.
        const double left = plan.pacedAt - secondsNow();
        if (left > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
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
        if (!written) status = 1;
    }
    logInfo("Stopped after {} frames ({} drawn, {} rests)", framesRun_, drawn_, rests_);
    return status;
}

}  // namespace runtime
