/*
 * Measures the frame rate over short stretches of real time and shows it in two text labels.
 * Create builds the full-size overlay object, awake fixes the sizes in screen pixels and makes the
 * hidden labels, and update counts frames and calls Draw, which converts the pixels into canvas
 * units. Turning Show off hides the labels and stops the counting.
 */
#include "analytics/debug/FrameDetectionScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "runtime/app/Settings.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/screen/Screen.h"
#include "runtime/ui/graphics/Canvas.h"
#include "runtime/ui/graphics/Text.h"

namespace sudoku {

namespace {
double realTime() {
    const runtime::Engine* e = runtime::Engine::current();
    return e ? e->time().realtimeSinceStartup() : 0.0;
}
}  // namespace

// Returns null without a root. Show is set after the component is added, which is fine because
// awake does not read it.
FrameDetectionScript* FrameDetectionScript::Create(runtime::GameObject* uiRoot) {
    if (!uiRoot) return nullptr;
    runtime::GameObject* o = uiRoot->createChild("FrameDetection");
    auto& rt = o->rectTransform();
    // Anchors at both corners with no extra size stretch the overlay over its parent; Draw takes
    // this height as that of the whole screen.
    rt.setAnchorMin({0, 0});
    rt.setAnchorMax({1, 1});
    rt.setSizeDelta({0, 0});
    auto* canvas = o->addComponent<runtime::Canvas>();
    canvas->setOverrideSorting(true);
    canvas->setSortingOrder(10000);  // over the promotion's canvas too
    auto* script = o->addComponent<FrameDetectionScript>();
    script->Show = runtime::Settings::active().flag("debug.showFps", false);
    return script;
}

void FrameDetectionScript::awake() {
    // At least 1, so a screen without height does not divide by zero.
    const int screenHeight = std::max(1, runtime::Screen::height());
    // The layout is designed for a height of 1920. At 960 pixels the scale is 2, giving font size
    // 25 and label tops at 60 and 85 pixels.
    height_scale = 1920.0f / static_cast<float>(screenHeight);
    size = static_cast<int>(50.0f / height_scale);
    pos_y_1 = 120.0f / height_scale;
    pos_y_2 = 170.0f / height_scale;
    rect_1 = {0, pos_y_1, 200, 200};
    rect_2 = {0, pos_y_2, 200, 200};
    m_LastUpdateShowTime = realTime();
    // The labels, laid out in screen pixels from the top-left corner like an immediate-mode label.
    auto label = [this](const char* name, runtime::Color colour) {
        runtime::GameObject* l = gameObject()->createChild(name);
        auto& rt = l->rectTransform();
        rt.setAnchorMin({0, 1});
        rt.setAnchorMax({0, 1});
        rt.setPivot({0, 1});
        auto* text = l->addComponent<runtime::Text>();
        text->setColor(colour);
        text->setAlignment(runtime::TextAnchor::UpperLeft);
        text->setRaycastTarget(false);
        // Hidden until the first Draw has given it a place and a text.
        l->setActive(false);
        return runtime::Handle<runtime::Text>(text);
    };
    label1_ = label("Black", runtime::Color(0, 0, 0, 1));
    label2_ = label("White", runtime::Color(1, 1, 1, 1));
}

void FrameDetectionScript::update() {
    if (!Show) {
        for (auto* t : {label1_.get(), label2_.get()})
            if (t && t->gameObject()->activeSelf()) t->gameObject()->setActive(false);
        return;
    }
    ++m_FrameUpdate;
    time_margin = realTime() - m_LastUpdateShowTime;
    // At 60 frames per second one frame lasts about 16.7 ms, so the second one passes the 0.03 s
    // limit and 2 / 0.0333 gives 60. The limit also keeps the divisor above zero.
    if (time_margin >= m_UpdateShowDeltaTime) {
        m_FPS = static_cast<float>(m_FrameUpdate / time_margin);
        m_FrameUpdate = 0;
        m_LastUpdateShowTime = realTime();
    }
    // Runs on each frame, even without a new measurement, so the labels follow a change of screen
    // or canvas size.
    Draw();
}

void FrameDetectionScript::Draw() {
    show_text = fmt::format("{:.1f}", std::round(m_FPS * 10.0f) / 10.0f);
    // Screen pixels into the units of this canvas.
    const float units = gameObject()->rectTransform().rect().height / static_cast<float>(std::max(1, runtime::Screen::height()));
    const std::pair<runtime::Text*, const runtime::Rect*> labels[] = {{label1_.get(), &rect_1}, {label2_.get(), &rect_2}};
    for (const auto& [text, r] : labels) {
        // A handle may have lost its label; the other one is still drawn.
        if (!text) continue;
        auto& rt = text->gameObject()->rectTransform();
        // The y is negated because the labels hang from the top edge and canvas y points up. On a
        // 960 pixel screen with a canvas 1920 units high, units is 2 and 60 pixels become -120.
        rt.setAnchoredPosition({r->x * units, -r->y * units});
        rt.setSizeDelta({r->width * units, r->height * units});
        text->setFontSize(static_cast<int>(static_cast<float>(size) * units));
        text->setText(show_text);
        if (!text->gameObject()->activeSelf()) text->gameObject()->setActive(true);
    }
}

}  // namespace sudoku
