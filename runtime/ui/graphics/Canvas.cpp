/*
 * Finds root canvases, fits them to the screen and folds canvas group settings down the tree.
 * Layout goes through updateRootLayout, which takes a fresh factor from an enabled scaler beside
 * the canvas before writing the rectangle; the scaler's setters store their value and then call
 * that same function. Whether a canvas is a root is not stored but looked up through its parents
 * on request, so the answer follows changes in the tree.
 */
#include "runtime/ui/graphics/Canvas.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/screen/Screen.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/CanvasScaler.h"
#include "runtime/ui/graphics/RectMask2D.h"

namespace runtime {

namespace {
// The search starts at the parent, so a canvas never finds itself, and passes over disabled
// canvases: a canvas whose ancestors hold only disabled ones counts as a root. A null object gives
// null.
Canvas* canvasAbove(const GameObject* object) {
    for (const GameObject* o = object ? object->parent() : nullptr; o; o = o->parent()) {
        if (auto* c = o->getComponent<Canvas>(); c && c->enabled()) return c;
    }
    return nullptr;
}
}  // namespace

Canvas::Canvas(const Canvas& other)
    : Cloneable<Canvas>(other),
      sortingOrder_(other.sortingOrder_),
      overrideSorting_(other.overrideSorting_),
      scaleFactor_(other.scaleFactor_),
      channels_(other.channels_) {}

bool Canvas::isRootCanvas() const { return canvasAbove(gameObject()) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* up = canvasAbove(c->gameObject())) c = up;
    return const_cast<Canvas*>(c);
}

// Climbs to the canvas that started the layer. With a root at order 0, a child overriding with 5
// and a plain grandchild set to 9, the grandchild reports 5.
int Canvas::effectiveSortingOrder() const {
    const Canvas* c = this;
    while (!c->startsLayer()) {
        Canvas* up = canvasAbove(c->gameObject());
        if (!up) break;
        c = up;
    }
    return c->sortingOrder_;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root == this ? scaleFactor_ : root->scaleFactor();
}

// On a root canvas with an enabled scaler beside it, the layout that follows overwrites this
// value.
void Canvas::setScaleFactor(float scale) {
    if (scale > 0.0f) scaleFactor_ = scale;
    updateRootLayout();
}

void Canvas::updateRootLayout() {
    if (!gameObject() || !isRootCanvas()) return;
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    if (auto* scaler = gameObject()->getComponent<CanvasScaler>(); scaler && scaler->enabled()) {
        scaleFactor_ = scaler->computeScale(w, h);
    }
    const float s = scaleFactor_;
    RectTransform& rt = rectTransform();
    // World space is the screen in pixels: the canvas spans it, at the scale factor. Under a
    // plain parent the parent's own placement is undone.
    float parentScaleX = 1.0f, parentScaleY = 1.0f;
    // The local scale is divided by the parent's so that their product is s: 0.5 under a parent
    // scaled by 2 becomes 0.25. A zero parent scale leaves the divisor at 1.
    if (GameObject* parent = gameObject()->parent()) {
        Vec2 ls = parent->rectTransform().lossyScale();
        if (ls.x != 0.0f) parentScaleX = ls.x;
        if (ls.y != 0.0f) parentScaleY = ls.y;
    }
    rt.setLocalRotation({0, 0, 0});
    rt.setLocalScale({s / parentScaleX, s / parentScaleY, 1.0f});
    rt.setPivot({0.5f, 0.5f});
    rt.setAnchors({0, 0}, {0, 0});
    // On a 540 x 960 screen at factor 0.5 this gives 1080 x 1920 units, which the scale brings
    // back to the screen's size.
    rt.setSizeDelta({w / s, h / s});
    if (gameObject()->parent()) {
        rt.setPosition({w * 0.5f, h * 0.5f, 0.0f});
    } else {
        rt.setAnchoredPosition({w * 0.5f, h * 0.5f});
    }
}

void Canvas::updateAllRootLayouts(Scene& scene) {
    for (std::size_t i = 0; i < scene.rootCount(); ++i) {
        for (Canvas* c : scene.root(i)->getComponentsInChildren<Canvas>()) {
            if (c->enabled() && c->isRootCanvas()) c->updateRootLayout();
        }
    }
}

// ---- CanvasGroup ----

void CanvasGroup::setAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

CanvasGroup::Effect CanvasGroup::combine(const Effect& above) const {
    if (ignoreParentGroups_) return {alpha_, interactable_, blocksRaycasts_};
    return {above.alpha * alpha_, above.interactable && interactable_, above.blocksRaycasts && blocksRaycasts_};
}

CanvasGroup::Effect CanvasGroup::effectAt(const GameObject& object) {
    std::vector<const CanvasGroup*> chain;
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (const CanvasGroup* g : o->getComponents<CanvasGroup>()) {
            if (g->enabled()) chain.push_back(g);
        }
    }
    Effect e;
    // The chain runs from the object upwards, so it is folded in reverse: a group that ignores its
    // parents must discard what lies above it, not below.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) e = (*it)->combine(e);
    return e;
}

// ---- CanvasScaler ----

void CanvasScaler::apply() {
    if (!gameObject()) return;
    if (auto* canvas = gameObject()->getComponent<Canvas>()) canvas->updateRootLayout();
}

void CanvasScaler::onEnable() { apply(); }

void CanvasScaler::setUiScaleMode(ScaleMode mode) {
    mode_ = mode;
    apply();
}

void CanvasScaler::setReferenceResolution(Vec2 resolution) {
    if (resolution.x > 0 && resolution.y > 0) reference_ = resolution;
    apply();
}

void CanvasScaler::setMatchWidthOrHeight(float match) {
    match_ = std::clamp(match, 0.0f, 1.0f);
    apply();
}

void CanvasScaler::setScaleFactor(float scale) {
    if (scale > 0.0f) constantScale_ = scale;
    apply();
}

float CanvasScaler::computeScale(float screenWidth, float screenHeight) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return constantScale_;
    if (screenWidth <= 0 || screenHeight <= 0) return 1.0f;
    float logW = std::log2(screenWidth / reference_.x);
    float logH = std::log2(screenHeight / reference_.y);
    // Blending logarithms blends ratios: a 2160 x 1920 screen against 1080 x 1920 has ratios 2 and
    // 1, so match 0.5 yields about 1.41.
    return std::exp2(logW + (logH - logW) * match_);
}

// ---- RectMask2D ----

Rect RectMask2D::worldClipRect() const { return rectTransform().worldBounds(); }

}  // namespace runtime
