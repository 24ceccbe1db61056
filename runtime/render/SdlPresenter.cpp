/*
 * Opens a window or an offscreen surface, turns SDL's events into input events and draws the scene
 * through a SceneRenderer. The renderer is made first and the SceneRenderer pointing at it second;
 * they go in the opposite order. Screen is the shared state: syncScreen writes the window's size
 * into it or, offscreen, sizes the surface from it, and pollEvents shifts positions by its offset.
 * With a window, waiting sleeps inside SDL until an event comes, and the waker registered at
 * creation pushes one to end that sleep.
 */
#include "runtime/render/SdlPresenter.h"

#include <SDL.h>

#include <cmath>

#include "runtime/core/Engine.h"
#include "runtime/input/InputEvent.h"
#include "runtime/log/Log.h"
#include "runtime/screen/Screen.h"

namespace runtime {

namespace {
// An event of no meaning of its own: it only ends SDL's wait.
void pushWakeEvent() {
    // With the video subsystem down there is no window wait to end. SDL_PushEvent may be called
    // from any thread, and pollEvents later drops the event in its default case.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
}
}  // namespace

std::unique_ptr<SdlPresenter> SdlPresenter::create(bool headless, int width, int height, const std::string& title,
                                                   bool acceptInvisible) {
    std::unique_ptr<SdlPresenter> p(new SdlPresenter());
    if (!headless) {
        // Whether video was already running decides who shuts it down: if the host program started
        // it, ownsVideo_ stays false and the destructor leaves it on.
        const bool wasInit = SDL_WasInit(SDL_INIT_VIDEO) != 0;
        p->renderer_ = Renderer::createWindow(title, width, height, acceptInvisible);
        p->ownsVideo_ = !wasInit && p->renderer_ != nullptr;
        if (!p->renderer_) {
            // A failed window attempt can leave the subsystem it started running; it is stopped
            // here only if it was off before.
            if (!wasInit && SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
            p->fellBack_ = true;
        }
    }
    if (!p->renderer_) p->renderer_ = Renderer::createOffscreen(width, height);
    if (p->renderer_ && p->renderer_->hasWindow()) {
        // Desktop density, when the system tells it.
        float ddpi = 0;
        // A failed query or a density of 0 leaves the Screen's own dpi value in place.
        if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(p->renderer_->window()), &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
            Screen::setDpi(ddpi);
    }
    p->scene_ = std::make_unique<SceneRenderer>(*p->renderer_);
    p->syncScreen();
    // Only a window waits inside SDL; offscreen waiting goes to the base Presenter, which this
    // event would not reach.
    if (p->renderer_->hasWindow()) setWaker(pushWakeEvent);
    return p;
}

// The waker goes first, so no later wake is sent here. The scene holds a pointer to the renderer
// and goes before it, and the renderer's window needs SDL's video, which stops last.
SdlPresenter::~SdlPresenter() {
    if (renderer_ && renderer_->hasWindow()) setWaker(nullptr);
    scene_.reset();
    renderer_.reset();
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlPresenter::syncScreen() {
    if (!renderer_) return;
    if (renderer_->hasWindow()) {
        Screen::setWindowSize(renderer_->width(), renderer_->height());
    } else if (renderer_->width() != Screen::windowWidth() || renderer_->height() != Screen::windowHeight()) {
        // Offscreen follows the Screen's window, so tests and tools can choose any size.
        renderer_->resizeOffscreen(Screen::windowWidth(), Screen::windowHeight());
    }
}

// Gives a finger the lowest free number from 1 up and keeps it until the finger lifts. With 1 and
// 3 held, a new finger fails on 1, moves to 2, finds it free and gets 2.
int SdlPresenter::fingerSlot(long long fingerId) {
    auto it = fingers_.find(fingerId);
    if (it != fingers_.end()) return it->second;
    int slot = 1;
    for (bool taken = true; taken; ++slot) {
        taken = false;
        for (auto& [id, s] : fingers_)
            if (s == slot) taken = true;
        if (!taken) break;
    }
    fingers_[fingerId] = slot;
    return slot;
}

// Empties SDL's queue in one call. When opposite window events arrive together the later one wins,
// while quit, once set, stays set.
PresenterSignals SdlPresenter::pollEvents(InputQueue& input) {
    PresenterSignals signals;
    if (!renderer_->hasWindow()) return signals;
    // SDL is told only when the wish changes, since starting text input can bring up an on-screen
    // keyboard.
    if (input.textInputWanted() != textInput_) {
        textInput_ = input.textInputWanted();
        if (textInput_) SDL_StartTextInput();
        else SDL_StopTextInput();
    }
    // Positions in the interface's screen: a pillarboxed screen starts offsetX into the window.
    const float h = static_cast<float>(renderer_->height());
    const float w = static_cast<float>(renderer_->width());
    const float ox = static_cast<float>(Screen::offsetX());
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: signals.quit = true; break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED: signals.paused = true; break;
                    case SDL_WINDOWEVENT_RESTORED:
                        signals.paused = false;
                        scene_->invalidate();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: signals.focused = true; break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        signals.focused = false;
                        // A button released over another window may not be reported here, so the
                        // press is cancelled rather than left held.
                        input.push(InputEvent::pointerCancel(kMousePointerId));
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: syncScreen(); break;
                    // The window's picture was lost or covered: the next frame draws it whole.
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SHOWN: scene_->invalidate(); break;
                    default: break;
                }
                break;
            // Touches also arrive as synthetic mouse events; those are skipped so a finger is
            // one pointer, not two.
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    input.push(InputEvent::pointerDown(e.button.x - ox, h - e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    input.push(InputEvent::pointerUp(e.button.x - ox, h - e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) input.push(InputEvent::pointerMove(e.motion.x - ox, h - e.motion.y));
                break;
            case SDL_MOUSEWHEEL: {
                int mx = 0, my = 0;
                // The wheel is reported at the mouse's current position, which SDL gives in window
                // coordinates; it needs the same shift and flip as a click.
                SDL_GetMouseState(&mx, &my);
                input.push(InputEvent::wheel(mx - ox, h - my, e.wheel.preciseX, e.wheel.preciseY));
                break;
            }
            // Finger positions are fractions of the window, so they are scaled first: x 0.5 in a
            // window 540 wide is 270 before the offset comes off.
            case SDL_FINGERDOWN:
                input.push(InputEvent::pointerDown(e.tfinger.x * w - ox, h - e.tfinger.y * h, fingerSlot(e.tfinger.fingerId)));
                break;
            case SDL_FINGERMOTION:
                input.push(InputEvent::pointerMove(e.tfinger.x * w - ox, h - e.tfinger.y * h, fingerSlot(e.tfinger.fingerId)));
                break;
            case SDL_FINGERUP: {
                // The slot is read before the finger is forgotten, so the release carries the same
                // number as the press; after the erase a new finger may take it.
                int slot = fingerSlot(e.tfinger.fingerId);
                input.push(InputEvent::pointerUp(e.tfinger.x * w - ox, h - e.tfinger.y * h, slot));
                fingers_.erase(e.tfinger.fingerId);
                break;
            }
            case SDL_KEYDOWN:
                // Holding a key gives one keyDown; repeated characters still arrive as text input.
                if (!e.key.repeat) input.push(InputEvent::keyDown(e.key.keysym.sym));
                break;
            case SDL_KEYUP: input.push(InputEvent::keyUp(e.key.keysym.sym)); break;
            case SDL_TEXTINPUT: input.push(InputEvent::textInput(e.text.text)); break;
            default: break;
        }
    }
    return signals;
}

void SdlPresenter::present(Engine& engine) {
    // Sizes must agree before drawing; offscreen, this is where a changed Screen size reaches the
    // surface.
    syncScreen();
    // A frame that changed nothing on screen leaves the shown picture as it is.
    drew_ = scene_->render(engine.scene(), clear_);
    if (drew_) renderer_->present();
}

// True when an event is waiting, false on timeout or error. The null argument leaves the event in
// the queue for pollEvents to read.
bool SdlPresenter::waitForEvents(double seconds) {
    if (seconds <= 0.0) return false;
    if (!renderer_->hasWindow()) return Presenter::waitForEvents(seconds);
    // A day or more is as good as for ever, and keeps the milliseconds in range.
    if (!(seconds < 86400.0)) return SDL_WaitEvent(nullptr) == 1;
    // Rounded up so that a short wait does not become 0 and return at once: 0.0004 s gives 1 ms.
    const int ms = static_cast<int>(std::ceil(seconds * 1000.0));
    return SDL_WaitEventTimeout(nullptr, ms) == 1;
}

bool SdlPresenter::writeScreenshot(const std::string& path) { return renderer_->savePng(path); }

}  // namespace runtime
