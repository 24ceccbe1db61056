#pragma once
// Driver: plays a headless scene the way a person would. It finds objects by path, checks that
// a finger put on them would really land on them (nothing covers them, they take touches), and
// sends the same input events the window sends: press, move, release, the back key, typing.
// Between events it steps the engine, so every handler runs in its frame as in a real game.
//
//   testsupport::Harness h;
//   testsupport::Driver d(h);
//   d.instantiate("UI/PageMain");
//   ASSERT_TRUE(d.tap("PageMain/Bottom/Play"));
//   ASSERT_TRUE(d.waitUntil([&] { return d.text("PageMain/Title") == "Level 1"; }, 2.0, "title"));
//   d.screenshot("/tmp/page.png");
//
// Paths are scene paths: the first segment names a top-level object ("Root/Child/Leaf").
// Failures (no such object, covered, no text) are reported as test failures naming the path.
#include "runtime/core/Vector.h"
#include "runtime/input/EventSystem.h"
#include "runtime/render/Color.h"
#include "runtime/template/Templates.h"
#include "tests/support/Harness.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {
class GameObject;
}

namespace runtime {
class Renderer;
class Text;
}

namespace testsupport {

class Driver {
public:
    // Uses the event system attached to the harness's engine, or attaches one of its own.
    // Templates come from `templateFolder` (the repository's resources/ when empty).
    explicit Driver(Harness& harness, std::filesystem::path templateFolder = {});
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    Harness& harness() { return *harness_; }
    runtime::EventSystem& events() { return *events_; }
    runtime::Templates& templates() { return templates_; }

    // ---- Objects ----
    runtime::GameObject* find(std::string_view path) const;
    // A template under parent (top level when none); nullptr with a test failure on error.
    runtime::GameObject* instantiate(std::string_view templatePath, runtime::GameObject* parent = nullptr);
    // The centre of the object's rectangle on screen.
    std::optional<runtime::Vec2> screenCentre(std::string_view path) const;
    // What a finger at the object's centre would land on right now (nullptr when nothing).
    runtime::GameObject* objectUnder(std::string_view path) const;
    // The text of the Text on the object, or on the first one below it; "" with a test
    // failure when there is none.
    std::string text(std::string_view path) const;
    bool isActive(std::string_view path) const;

    // ---- Touches (finger 1 unless said otherwise; each call steps the frames it needs) ----
    // Taps the object's centre: fails (and sends nothing) when the object is missing,
    // inactive, or something else would take the touch.
    bool tap(std::string_view path);
    void tapAt(runtime::Vec2 screen, int finger = 1);
    void press(runtime::Vec2 screen, int finger = 1);
    void moveTo(runtime::Vec2 screen, int finger = 1);
    void release(runtime::Vec2 screen, int finger = 1);
    // Press at from, move to `to` in `steps` frames, release there.
    void drag(runtime::Vec2 from, runtime::Vec2 to, int steps = 10, int finger = 1);
    // Drags from the object's centre by delta.
    bool drag(std::string_view path, runtime::Vec2 delta, int steps = 10);
    // Two fingers (1 and 2) put down `fromDistance` apart across `centre`, moved in `steps`
    // frames until they are `toDistance` apart, then lifted together.
    void pinch(runtime::Vec2 centre, float fromDistance, float toDistance, int steps = 10);
    // Several fingers down at once in one frame (a multi-finger tap is this, then release).
    void pressFingers(std::initializer_list<runtime::Vec2> points);
    void releaseFingers(std::initializer_list<runtime::Vec2> points);
    void pressBack();
    // Types into the selected object (an input field that has been tapped).
    void type(std::string_view text);
    void key(int keyCode);

    // ---- Time ----
    void step(int frames = 1) { harness_->step(frames); }
    void stepSeconds(double seconds) { harness_->stepSeconds(seconds); }
    // Steps until the condition holds; a test failure naming `what` after `maxSeconds`.
    bool waitUntil(const std::function<bool()>& condition, double maxSeconds = 10.0, std::string_view what = "condition");

    // Steps until two drawings `framesApart` frames apart (a quarter second at 60 frames a second)
    // are the same: nothing on screen has moved in between, as a player would see it. A test
    // failure naming `what` after `maxSeconds`.
    bool waitUntilStill(double maxSeconds = 10.0, std::string_view what = "a still screen", int framesApart = 15);

    // ---- Pictures ----
    // Draws the scene offscreen at the screen's size and writes a PNG; false (test failure)
    // when it cannot be written.
    bool screenshot(const std::filesystem::path& file, runtime::Color clear = runtime::Color::black());
    // A fresh offscreen drawing of the whole window (to compare pictures); nullptr on failure.
    std::unique_ptr<runtime::Renderer> draw(runtime::Color clear = runtime::Color::black());
    // The colour of one screen pixel (origin lower-left) of a fresh drawing of the scene.
    std::optional<runtime::Color> pixel(int x, int y, runtime::Color clear = runtime::Color::black());
    // The drawn extent of a text's glyphs in world units (screen pixels), its mesh built
    // first; an empty rectangle when nothing is drawn.
    static runtime::Rect inkBounds(const runtime::Text& text);

private:
    void push(runtime::InputEvent e);

    Harness* harness_;
    std::unique_ptr<runtime::EventSystem> ownEvents_;
    runtime::EventSystem* events_ = nullptr;
    runtime::Templates templates_;
};

}  // namespace testsupport
