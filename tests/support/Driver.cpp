/*
 * Turns test calls into input events and engine frames, and reads the outcome from the scene or
 * from offscreen drawings. Gestures put pointer events into the event system's queue and then step
 * the harness, so the frames run before the call returns. Taps and drags by path first work out
 * the centre of the object's rectangle, and a tap also asks the event system what lies there. The
 * picture methods draw the scene afresh, so they show its state after the latest step.
 */
#include "tests/support/Driver.h"

#include "runtime/core/GameObject.h"
#include "tests/support/PictureCompare.h"
#include "runtime/core/Scene.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/SceneRenderer.h"
#include "runtime/screen/Screen.h"
#include "runtime/ui/graphics/Text.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <cstring>

namespace testsupport {

using runtime::GameObject;
using runtime::InputEvent;
using runtime::Vec2;

Driver::Driver(Harness& harness, std::filesystem::path templateFolder)
    : harness_(&harness), templates_(templateFolder.empty() ? Harness::resourceDir() : std::move(templateFolder)) {
    runtime::EventSystem* current = runtime::EventSystem::current();
    // The current system is reused only when it belongs to this harness's engine. Otherwise the
    // driver makes one on the main input queue and has to detach it again itself.
    if (current && current->engine() == &harness.engine()) {
        events_ = current;
    } else {
        ownEvents_ = std::make_unique<runtime::EventSystem>(runtime::InputQueue::main());
        ownEvents_->attach(harness.engine());
        events_ = ownEvents_.get();
    }
    // Events queued before the driver existed would otherwise be handled in its first step.
    events_->queue().clear();
}

Driver::~Driver() {
    // ownEvents_ is null when the event system was borrowed, and that one stays attached.
    if (ownEvents_) ownEvents_->detach();
}

GameObject* Driver::find(std::string_view path) const { return harness_->scene().find(path); }

GameObject* Driver::instantiate(std::string_view templatePath, GameObject* parent) {
    GameObject* o = templates_.instantiate(templatePath, harness_->scene(), parent);
    if (!o) ADD_FAILURE() << "Template " << templatePath << " could not be instantiated";
    return o;
}

std::optional<Vec2> Driver::screenCentre(std::string_view path) const {
    GameObject* o = find(path);
    if (!o) return std::nullopt;
    const auto corners = o->rectTransform().worldCorners();
    Vec2 c;
    // The mean of the four corners is the middle even of a rotated rectangle: x values 10, 50, 50
    // and 10 add up to 120, which gives 30.
    for (const auto& p : corners) c += p.xy();
    // The interface lays out in screen pixels, so the world point is the screen point.
    return c / 4.0f;
}

GameObject* Driver::objectUnder(std::string_view path) const {
    auto at = screenCentre(path);
    return at ? events_->objectAt(*at) : nullptr;
}

bool Driver::isActive(std::string_view path) const {
    GameObject* o = find(path);
    return o && o->activeInHierarchy();
}

std::string Driver::text(std::string_view path) const {
    GameObject* o = find(path);
    if (!o) {
        ADD_FAILURE() << "No object at " << path << " to read a text from";
        return {};
    }
    auto* t = o->getComponent<runtime::Text>();
    if (!t) t = o->getComponentInChildren<runtime::Text>(true);
    if (!t) {
        ADD_FAILURE() << "No text on or below " << path;
        return {};
    }
    return t->text();
}

void Driver::push(InputEvent e) { events_->queue().push(std::move(e)); }

bool Driver::tap(std::string_view path) {
    GameObject* target = find(path);
    if (!target) {
        ADD_FAILURE() << "tap " << path << ": no such object";
        return false;
    }
    if (!target->activeInHierarchy()) {
        ADD_FAILURE() << "tap " << path << ": the object is not active";
        return false;
    }
    // The same path was found above, so the optional holds a value here.
    const Vec2 at = *screenCentre(path);
    GameObject* hit = events_->objectAt(at);
    // The touch may land on something inside the target, such as a label in a button. A hit
    // outside the target's subtree counts as a miss.
    if (!hit || !hit->isChildOf(target)) {
        ADD_FAILURE() << "tap " << path << ": a finger at (" << at.x << ", " << at.y << ") lands on "
                      << (hit ? hit->path() : std::string("nothing that takes touches"));
        return false;
    }
    tapAt(at);
    return true;
}

void Driver::tapAt(Vec2 screen, int finger) {
    // Down and up go out in separate frames, so handlers get a frame in which the finger is held.
    press(screen, finger);
    release(screen, finger);
}

void Driver::press(Vec2 screen, int finger) {
    push(InputEvent::pointerDown(screen.x, screen.y, finger));
    step();
}

void Driver::moveTo(Vec2 screen, int finger) {
    push(InputEvent::pointerMove(screen.x, screen.y, finger));
    step();
}

void Driver::release(Vec2 screen, int finger) {
    push(InputEvent::pointerUp(screen.x, screen.y, finger));
    step();
}

void Driver::drag(Vec2 from, Vec2 to, int steps, int finger) {
    press(from, finger);
    // Zero or negative steps count as one, which avoids a division by zero and keeps at least one
    // move before the release.
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i) {
        // With 10 steps the third move is at t = 0.3 and the last at t = 1. Press and release add
        // a frame each, so the whole drag takes 12.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        moveTo(from + (to - from) * t, finger);
    }
    release(to, finger);
}

bool Driver::drag(std::string_view path, Vec2 delta, int steps) {
    auto at = screenCentre(path);
    if (!at) {
        ADD_FAILURE() << "drag " << path << ": no such object";
        return false;
    }
    drag(*at, *at + delta, steps);
    return true;
}

void Driver::pinch(Vec2 centre, float fromDistance, float toDistance, int steps) {
    auto place = [&](float d) {
        // The fingers lie on a horizontal line, half the distance to each side: 100 apart around x
        // = 200 puts them at 150 and 250.
        return std::pair<Vec2, Vec2>{centre - Vec2(d * 0.5f, 0.0f), centre + Vec2(d * 0.5f, 0.0f)};
    };
    auto [a, b] = place(fromDistance);
    // Both fingers go down before the step, so they arrive in the same frame.
    push(InputEvent::pointerDown(a.x, a.y, 1));
    push(InputEvent::pointerDown(b.x, b.y, 2));
    step();
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i) {
        // From 100 to 200 in 10 steps, the third step has the fingers 130 apart.
        const float d = fromDistance + (toDistance - fromDistance) * static_cast<float>(i) / static_cast<float>(steps);
        std::tie(a, b) = place(d);
        push(InputEvent::pointerMove(a.x, a.y, 1));
        push(InputEvent::pointerMove(b.x, b.y, 2));
        step();
    }
    // a and b still hold the places of the last move, so the fingers lift where they stopped.
    push(InputEvent::pointerUp(a.x, a.y, 1));
    push(InputEvent::pointerUp(b.x, b.y, 2));
    step();
}

void Driver::pressFingers(std::initializer_list<Vec2> points) {
    int finger = 1;
    // Fingers are numbered from 1 in list order. releaseFingers numbers them the same way, so it
    // needs its points in the same order to lift each finger at its own place.
    for (Vec2 p : points) push(InputEvent::pointerDown(p.x, p.y, finger++));
    step();
}

void Driver::releaseFingers(std::initializer_list<Vec2> points) {
    int finger = 1;
    for (Vec2 p : points) push(InputEvent::pointerUp(p.x, p.y, finger++));
    step();
}

void Driver::pressBack() { key(runtime::kKeyEscape); }

void Driver::key(int keyCode) {
    push(InputEvent::keyDown(keyCode));
    step();
    push(InputEvent::keyUp(keyCode));
    step();
}

void Driver::type(std::string_view text) {
    push(InputEvent::textInput(std::string(text)));
    step();
}

bool Driver::waitUntil(const std::function<bool()>& condition, double maxSeconds, std::string_view what) {
    const double frame = harness_->time().fixedStep() > 0 ? harness_->time().fixedStep() : 1.0 / 60.0;
    // Rounded up, so the wait is not cut short: 0.12 seconds at a step of 0.05 is 2.4 and becomes
    // 3 frames. Zero seconds still gives one frame.
    const int frames = std::max(1, static_cast<int>(std::ceil(maxSeconds / frame)));
    return harness_->runUntil(condition, frames, what);
}

namespace {
std::unique_ptr<runtime::Renderer> drawScene(runtime::Scene& scene, runtime::Color clear) {
    // The whole window: a screen narrower than it is drawn pillarboxed.
    auto renderer = runtime::Renderer::createOffscreen(runtime::Screen::windowWidth(), runtime::Screen::windowHeight());
    if (!renderer) return nullptr;
    runtime::SceneRenderer(*renderer).render(scene, clear);
    renderer->present();
    return renderer;
}
}  // namespace

std::unique_ptr<runtime::Renderer> Driver::draw(runtime::Color clear) { return drawScene(harness_->scene(), clear); }

bool Driver::waitUntilStill(double maxSeconds, std::string_view what, int framesApart) {
    const double frame = harness_->time().fixedStep() > 0 ? harness_->time().fixedStep() : 1.0 / 60.0;
    // A round lasts framesApart frames. At a step of 0.02 and 15 frames apart that is 0.3 seconds,
    // so a limit of 1 second becomes 4 rounds.
    const int rounds = std::max(1, static_cast<int>(std::ceil(maxSeconds / (frame * framesApart))));
    std::unique_ptr<runtime::Renderer> before = draw();
    // A drawing that cannot be made ends the loop early and is reported by the same test failure
    // as running out of time.
    for (int i = 0; i < rounds && before; ++i) {
        step(framesApart);
        std::unique_ptr<runtime::Renderer> now = draw();
        if (!now) break;
        if (DifferingPixels(*before, *now) == 0) return true;
        // Each drawing is compared with the one just before it, not with the first, so a screen
        // that settles in a new state still counts as still.
        before = std::move(now);
    }
    ADD_FAILURE() << "still waiting for " << what;
    return false;
}

bool Driver::screenshot(const std::filesystem::path& file, runtime::Color clear) {
    auto renderer = drawScene(harness_->scene(), clear);
    if (!renderer || !renderer->savePng(file.string())) {
        ADD_FAILURE() << "screenshot " << file << " could not be written";
        return false;
    }
    return true;
}

runtime::Rect Driver::inkBounds(const runtime::Text& text) {
    const runtime::Mesh& mesh = const_cast<runtime::Text&>(text).mesh();
    const runtime::Affine m = text.rectTransform().localToWorld();
    // The bounds start inside out, so the first vertex sets all four. A mesh without vertices
    // leaves x1 below x0, which gives the empty rectangle.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& v : mesh.vertices) {
        const runtime::Vec2 w = m.apply(v.position.xy());
        x0 = std::min(x0, w.x), x1 = std::max(x1, w.x), y0 = std::min(y0, w.y), y1 = std::max(y1, w.y);
    }
    if (x1 < x0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<runtime::Color> Driver::pixel(int x, int y, runtime::Color clear) {
    auto renderer = drawScene(harness_->scene(), clear);
    if (!renderer) return std::nullopt;
    SDL_Surface* s = renderer->readPixels();
    if (!s) return std::nullopt;
    std::optional<runtime::Color> out;
    x += runtime::Screen::offsetX();  // the picture is the whole window
    // In a picture 1280 rows high, y = 0 is row 1279 and y = 1279 is row 0.
    const int row = s->h - 1 - y;  // surfaces count rows from the top
    // A point outside the picture leaves the result empty; the surface is still freed below.
    if (x >= 0 && x < s->w && row >= 0 && row < s->h) {
        // Rows are pitch bytes apart, which can be more than the width times 4, the bytes read for
        // one pixel.
        const auto* p = static_cast<const std::uint8_t*>(s->pixels) + row * s->pitch + x * 4;
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        std::uint8_t r, g, b, a;
        SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
        out = runtime::Color::fromBytes(r, g, b, a);
    }
    SDL_FreeSurface(s);
    return out;
}

}  // namespace testsupport
