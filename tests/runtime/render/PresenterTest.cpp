/*
 * Checks that a presenter draws an engine's scene offscreen or into a window, and that it turns
 * SDL events into queued input. The usual path is to reset the process-wide Screen, create the
 * presenter, build a small scene, present it, and read pixels back from a PNG or straight from the
 * renderer. The video driver is chosen through an SDL hint, which has to be in force before the
 * presenter is created. That lets the tests provoke the fallback, or get a window without a real
 * display; those that need such a window skip themselves when none comes.
 */
#include "runtime/render/SdlPresenter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/Engine.h"
#include "runtime/input/InputEvent.h"
#include "runtime/log/Log.h"
#include "runtime/screen/Screen.h"
#include "runtime/ui/graphics/Canvas.h"
#include "runtime/ui/graphics/CanvasScaler.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/assets/Sprite.h"
#include "runtime/render/SceneRenderer.h"
#include "tests/support/PictureCompare.h"
#include "tests/support/TempDir.h"

namespace {

using runtime::Screen;

// Sets an SDL hint for one scope and puts the earlier state back at the end. Declared before the
// presenter in a test, it is destroyed after it, so the driver choice outlasts the presenter.
struct Hint {
    std::string name, old;
    bool had;
    Hint(const char* n, const char* value) : name(n) {
        const char* o = SDL_GetHint(n);
        had = o != nullptr;
        // The old value is copied before SDL_SetHint runs, because setting the hint may free the
        // string SDL_GetHint returned. The flag keeps an unset hint apart from one set to empty
        // text.
        if (o) old = o;
        SDL_SetHint(n, value);
    }
    ~Hint() { SDL_SetHint(name.c_str(), had ? old.c_str() : nullptr); }
};

void redScreen(runtime::Engine& engine) {
    runtime::GameObject* root = engine.scene().createObject("UIRoot");
    root->addComponent<runtime::Canvas>();
    root->addComponent<runtime::CanvasScaler>();
    runtime::GameObject* bg = engine.scene().createObject("Bg", root);
    // Anchors at opposite corners with no extra size stretch the image over its parent, so the red
    // still fills the screen when its size changes after the scene is built.
    bg->rectTransform().setAnchors({0, 0}, {1, 1});
    bg->rectTransform().setSizeDelta({0, 0});
    bg->addComponent<runtime::Image>()->setColor(runtime::Color::fromBytes(255, 0, 0));
}

// Pitch counts bytes, so the row is found through a char pointer and only then indexed as 32-bit
// pixels. The raw value comes back without any format conversion or bounds check: comparing it
// with 0xFFFF0000 for opaque red holds only for ARGB8888, which is why loaded PNGs are converted
// first.
Uint32 pixelAt(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const char*>(s->pixels) + y * s->pitch)[x];
}

TEST(SdlPresenter, HeadlessDrawsTheSceneOffscreenAtTheScreenSizeAndWritesIt) {
    runtime::log::setQuiet(true);
    Screen::reset();
    testsupport::TempDir dir;
    auto presenter = runtime::SdlPresenter::create(true);
    EXPECT_FALSE(presenter->windowed());
    EXPECT_FALSE(presenter->fellBack());
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    runtime::Engine engine;
    redScreen(engine);
    // The size changes after creation, from 540 x 960 to 300 x 400, so the drawing has to follow
    // Screen at the time of presenting. Pixel (299, 399) below is the last one of the new size.
    Screen::setSize(300, 400);
    presenter->present(engine);
    const std::string file = (dir / "shot.png").string();
    ASSERT_TRUE(presenter->writeScreenshot(file));
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_TRUE(png);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    EXPECT_EQ(s->w, 300);
    EXPECT_EQ(s->h, 400);
    EXPECT_EQ(pixelAt(s, 150, 200), 0xFFFF0000u);
    EXPECT_EQ(pixelAt(s, 299, 399), 0xFFFF0000u);
    SDL_FreeSurface(s);
    SDL_FreeSurface(png);
    runtime::InputQueue queue;
    EXPECT_FALSE(presenter->pollEvents(queue).quit);
    Screen::reset();
}

TEST(SdlPresenter, SdlsInvisibleDriversCountAsNoDisplay) {
    runtime::log::setQuiet(true);
    Screen::reset();
    Hint driver(SDL_HINT_VIDEODRIVER, "offscreen");
    // Without the final true argument that the window tests pass, this driver is treated as a
    // missing display.
    auto presenter = runtime::SdlPresenter::create(false);
    EXPECT_TRUE(presenter->fellBack());
    EXPECT_FALSE(presenter->windowed());
}

TEST(SdlPresenter, WithoutADisplayItFallsBackToOffscreenAndSaysSo) {
    runtime::log::setQuiet(true);
    Screen::reset();
    Hint driver(SDL_HINT_VIDEODRIVER, "no-such-display");
    std::vector<std::string> errors;
    // The observer receives a view of the text, so the line is copied. It also holds a reference
    // to the local vector and must be removed before that goes; removing it right after creation
    // keeps later errors out of the list.
    int id = runtime::log::addObserver([&](runtime::LogLevel level, std::string_view text) {
        if (level == runtime::LogLevel::Error) errors.emplace_back(text);
    });
    auto presenter = runtime::SdlPresenter::create(false);
    runtime::log::removeObserver(id);
    EXPECT_TRUE(presenter->fellBack());
    EXPECT_FALSE(presenter->windowed());
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("display"), std::string::npos);
    runtime::Engine engine;
    redScreen(engine);
    presenter->present(engine);
    SDL_Surface* s = presenter->renderer().readPixels();
    ASSERT_TRUE(s);
    EXPECT_EQ(pixelAt(s, 10, 10), 0xFFFF0000u);
    SDL_FreeSurface(s);
}

TEST(SdlPresenter, WindowEventsBecomeInputWithTheOriginAtTheLowerLeft) {
    runtime::log::setQuiet(true);
    Screen::reset();
    Hint driver(SDL_HINT_VIDEODRIVER, "offscreen");
    auto presenter = runtime::SdlPresenter::create(false, 180, 320, "Test", true);  // portrait: no pillarbox
    if (!presenter->windowed()) GTEST_SKIP() << "the offscreen video driver is not available";
    EXPECT_EQ(Screen::width(), 180);
    EXPECT_EQ(Screen::height(), 320);
    runtime::InputQueue queue;
    // Opening a window can queue events of its own. This first poll takes them out and the queue
    // is emptied, so the indices checked below count only the events pushed here.
    presenter->pollEvents(queue);
    queue.clear();

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = 0;
    e.button.x = 10;
    e.button.y = 20;
    // SDL copies the event into its queue, so the local can be copied and changed afterwards.
    SDL_PushEvent(&e);
    SDL_Event touchEcho = e;  // a touch's mouse echo is not a second pointer
    touchEcho.button.which = SDL_TOUCH_MOUSEID;
    SDL_PushEvent(&touchEcho);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 777;
    // SDL gives finger positions as fractions of the window: 0.5 * 180 = 90 across, and (1 - 0.25)
    // * 320 = 240 up from the bottom.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    SDL_PushEvent(&finger);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);

    runtime::PresenterSignals signals = presenter->pollEvents(queue);
    EXPECT_TRUE(signals.quit);
    auto events = queue.drain();
    // Five events went in and three come out: the touch echo is dropped, and the quit is reported
    // through the signals instead of the queue.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, runtime::InputEventType::PointerDown);
    EXPECT_EQ(events[0].pointerId, runtime::kMousePointerId);
    EXPECT_FLOAT_EQ(events[0].x, 10);
    // The mouse was 20 down from the top, which is 320 - 20 = 300 from the bottom.
    EXPECT_FLOAT_EQ(events[0].y, 300);
    EXPECT_EQ(events[1].type, runtime::InputEventType::KeyDown);
    EXPECT_EQ(events[1].key, runtime::kKeyEscape);
    EXPECT_EQ(events[2].type, runtime::InputEventType::PointerDown);
    // The finger's SDL id was 777, so pointer ids are assigned by the presenter and not passed
    // through.
    EXPECT_EQ(events[2].pointerId, 1);
    EXPECT_FLOAT_EQ(events[2].x, 90);
    EXPECT_FLOAT_EQ(events[2].y, 240);
    presenter.reset();
    Screen::reset();
}

// A grid picture as SVG: white lines every `cell` units over a transparent ground, with a
// solid blue band along the top so the orientation shows.
std::string gridSvg(int w, int h, int cell) {
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
                      std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) + "\">";
    // The lines are upright only, 4 units wide, and start at 0, 120, 240 and so on for a cell of
    // 120. The cell must be positive or the loop would not end.
    for (int x = 0; x <= w; x += cell)
        svg += "<rect x=\"" + std::to_string(x) + "\" y=\"0\" width=\"4\" height=\"" + std::to_string(h) +
               "\" fill=\"#ffffff\"/>";
    // Painted after the lines so that it covers their tops. For a height of 1920 the band is 240
    // units deep.
    svg += "<rect x=\"0\" y=\"0\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h / 8) +
           "\" fill=\"#0000ff\"/>";
    return svg + "</svg>";
}

// A full-screen page background from a big SVG, as the main page has one, then a screenshot;
// the software renderer used to crash in its triangle code on pictures this large.
TEST(SdlPresenter, ABigSvgBackgroundOfAPageIsInTheScreenshot) {
    runtime::log::setQuiet(true);
    testsupport::TempDir dir;
    const std::string svg = (dir / "grid.svg").string();
    // Each stream is a temporary that closes at the end of its statement, so the text is written
    // out before the sprite is loaded.
    std::ofstream(svg) << gridSvg(1080, 1920, 120);
    std::ofstream(dir / "grid.json") << R"({"border": [40, 40, 40, 40]})";
    auto sprite = runtime::SpriteLibrary::instance().loadFile(svg, "grid");
    ASSERT_TRUE(sprite);
    ASSERT_EQ(sprite->texture()->width(), 1080);
    ASSERT_EQ(sprite->texture()->height(), 1920);
    struct Case {
        const char* what;
        int screenW, screenH;
        runtime::Image::Type type;
    };
    const Case cases[] = {
        {"simple, half-size screen", 540, 960, runtime::Image::Type::Simple},
        {"simple, reference-size screen", 1080, 1920, runtime::Image::Type::Simple},
        {"sliced", 540, 960, runtime::Image::Type::Sliced},
        {"tiled", 540, 960, runtime::Image::Type::Tiled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen::reset();
        auto presenter = runtime::SdlPresenter::create(true, c.screenW, c.screenH);
        Screen::setSize(c.screenW, c.screenH);
        runtime::Engine engine;
        runtime::GameObject* root = engine.scene().createObject("UIRoot");
        root->addComponent<runtime::Canvas>();
        root->addComponent<runtime::CanvasScaler>();
        runtime::GameObject* bg = engine.scene().createObject("Bg", root);
        bg->rectTransform().setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // The rectangle is as large as the sprite, so simple, sliced and tiled drawing must all
        // give the same picture and can share the pixel checks.
        bg->rectTransform().setSizeDelta({1080, 1920});
        auto* image = bg->addComponent<runtime::Image>();
        image->setSprite(sprite);
        image->setType(c.type);
        presenter->present(engine);
        // The file number is the case's index, taken from its address. This works only while the
        // loop variable is a reference into the array.
        const std::string file = (dir / (std::string("shot") + std::to_string(&c - cases) + ".png")).string();
        ASSERT_TRUE(presenter->writeScreenshot(file));
        SDL_Surface* png = IMG_Load(file.c_str());
        ASSERT_TRUE(png);
        SDL_Surface* s = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
        ASSERT_EQ(s->w, c.screenW);
        // Gives 1 for a 540-wide screen and 2 for 1080, so screen widths here must be multiples of
        // 540.
        const int k = c.screenW / 540;  // output pixels per 540-wide layout pixel
        EXPECT_EQ(pixelAt(s, 270 * k, 40 * k), 0xFF0000FFu);            // the band at the top
        // One layout pixel is two SVG units, so x = 61 is unit 122, inside the line from 120 to
        // 124, while x = 90 is unit 180, midway between lines. A picture turned upside down would
        // show the band at y = 950.
        EXPECT_EQ(pixelAt(s, 61 * k, 500 * k), 0xFFFFFFFFu);            // a grid line
        EXPECT_EQ(pixelAt(s, 90 * k, 500 * k), 0xFF000000u);            // between lines: the clear colour
        EXPECT_EQ(pixelAt(s, 90 * k, 950 * k), 0xFF000000u);            // no band at the bottom
        SDL_FreeSurface(s);
        SDL_FreeSurface(png);
    }
    Screen::reset();
}

// A window drawn by the software renderer keeps its picture and is drawn in part, with the
// game's own blends going into the window's picture: after every change it must show what a
// whole drawing offscreen shows, pixel for pixel.
TEST(SdlPresenter, AWindowDrawnInPartShowsWhatAWholeDrawingShows) {
    runtime::log::setQuiet(true);
    Screen::reset();
    Hint driver(SDL_HINT_VIDEODRIVER, "offscreen");
    auto presenter = runtime::SdlPresenter::create(false, 180, 320, "Test", true);
    // Partial drawing into a kept picture is what is tested, so a window drawn by another kind of
    // renderer proves nothing here.
    if (!presenter->windowed() || !presenter->renderer().software())
        GTEST_SKIP() << "no window drawn by the software renderer here";
    runtime::Engine engine;
    runtime::GameObject* root = engine.scene().createObject("UIRoot");
    root->addComponent<runtime::Canvas>();
    root->addComponent<runtime::CanvasScaler>();
    const auto box = [&](const char* name, runtime::Vec2 pos, runtime::Vec2 size, runtime::Color c) {
        runtime::GameObject* o = engine.scene().createObject(name, root);
        o->rectTransform().setAnchoredPosition(pos);
        o->rectTransform().setSizeDelta(size);
        auto* img = o->addComponent<runtime::Image>();
        img->setColor(c);
        return img;
    };
    box("Bg", {0, 0}, {1080, 1920}, runtime::Color(0.95f, 0.96f, 0.99f, 1));
    auto picture = runtime::Texture::create(9, 7, "checks");
    SDL_Surface* ts = picture->surface();
    // A checkerboard of opaque texels and texels with alpha 0xC0, so that the enlarged picture has
    // both to blend. The direct writes reach the renderer through the markDirty call that follows.
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            reinterpret_cast<Uint32*>(static_cast<char*>(ts->pixels) + y * ts->pitch)[x] =
                (x + y) % 2 ? 0xC02060E0u : 0xFFF0A020u;
    picture->markDirty();
    runtime::Image* scaled = box("Picture", {-100, 300}, {700, 500}, runtime::Color(1, 0.9f, 0.8f, 0.7f));
    scaled->setSprite(std::make_shared<runtime::Sprite>("checks", picture, 0, 0, 9, 7));
    runtime::Image* glass = box("Glass", {150, -200}, {500, 400}, runtime::Color(0.2f, 0.4f, 0.9f, 0.35f));
    runtime::Image* dot = box("Dot", {-300, -600}, {120, 120}, runtime::Color(0.9f, 0.1f, 0.1f, 1));

    // Made as large as the window's own renderer, so the two pictures can be compared pixel by
    // pixel.
    auto whole = runtime::Renderer::createOffscreen(presenter->renderer().width(), presenter->renderer().height());
    runtime::SceneRenderer wholeScene(*whole);
    wholeScene.setPartialRedraw(false);
    // The changes add up, each starting from the scene the one before left. Moving the dot also
    // requires the place it came from to be repaired.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"first frame", [] {}},
        {"a dot moved", [&] { dot->rectTransform().setAnchoredPosition({200, -500}); }},
        {"see-through glass recoloured", [&] { glass->setColor(runtime::Color(0.9f, 0.8f, 0.1f, 0.5f)); }},
        {"scaled picture faded", [&] { scaled->setColor(runtime::Color(1, 1, 1, 0.3f)); }},
        {"dot moved over the picture", [&] { dot->rectTransform().setAnchoredPosition({-50, 350}); }},
    };
    for (const auto& [what, step] : steps) {
        step();
        // Both drawings follow the same engine step, so a difference can come only from how they
        // were drawn.
        engine.step(0.016);
        presenter->present(engine);
        wholeScene.render(engine.scene(), runtime::Color::black());
        // Compared after each change, not just at the end, because a later redraw could paint over
        // a stale area.
        EXPECT_EQ(testsupport::DifferingPixels(presenter->renderer(), *whole), 0) << what;
    }
    presenter.reset();
    Screen::reset();
}

}  // namespace
