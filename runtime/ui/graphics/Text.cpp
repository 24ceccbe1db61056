#include "runtime/ui/graphics/Text.h"

#include <algorithm>
#include <cmath>

#include "runtime/assets/GlyphAtlas.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/graphics/Canvas.h"

namespace runtime {

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    setVerticesDirty();
}

void Text::setFont(std::string name) {
    if (name == settings_.font) return;
    settings_.font = std::move(name);
    setVerticesDirty();
}

#define TEXT_SETTER(fn, field, type)      \
    void Text::fn(type value) {           \
        if (settings_.field == value) return; \
        settings_.field = value;          \
        setVerticesDirty();               \
    }
TEXT_SETTER(setFontStyle, style, FontStyle)
TEXT_SETTER(setLineSpacing, lineSpacing, float)
TEXT_SETTER(setSupportRichText, richText, bool)
TEXT_SETTER(setAlignment, alignment, TextAnchor)
TEXT_SETTER(setHorizontalOverflow, horizontalOverflow, HorizontalWrapMode)
TEXT_SETTER(setVerticalOverflow, verticalOverflow, VerticalWrapMode)
TEXT_SETTER(setResizeTextForBestFit, bestFit, bool)
#undef TEXT_SETTER

void Text::setFontSize(int size) {
    size = std::clamp(size, 0, 1000);
    if (settings_.fontSize == size) return;
    settings_.fontSize = size;
    setVerticesDirty();
}

void Text::setResizeTextMinSize(int size) {
    size = std::clamp(size, 0, 1000);
    if (settings_.minSize == size) return;
    settings_.minSize = size;
    setVerticesDirty();
}

void Text::setResizeTextMaxSize(int size) {
    size = std::clamp(size, 0, 1000);
    if (settings_.maxSize == size) return;
    settings_.maxSize = size;
    setVerticesDirty();
}

float Text::pixelScale() const {
    // Glyphs are drawn at the size they take on screen: world space is screen pixels, so the
    // transform's scale (the canvas scale times any scale of the objects above) is pixels per
    // unit. A rotated or mirrored text takes the canvas scale.
    const Affine m = rectTransform().localToWorld();
    if (std::fabs(m.b) > 1e-4f || std::fabs(m.c) > 1e-4f || m.a <= 0.0f || m.d <= 0.0f) return canvasScale();
    const float s = std::max(m.a, m.d);
    if (!std::isfinite(s) || s < 1e-3f) return canvasScale();
    // Glyphs of a text blown up far past any interface size are stretched instead: a few such
    // pictures would fill the atlas.
    constexpr float kLargestGlyph = 512.0f;
    const int largest = std::max({settings_.fontSize, settings_.bestFit ? settings_.maxSize : 0, 1});
    if (largest * s > kLargestGlyph) return std::max(canvasScale(), kLargestGlyph / static_cast<float>(largest));
    return s;
}

float Text::canvasScale() const {
    if (Canvas* c = canvas()) return c->scaleFactor();
    return 1.0f;
}

TextSettings Text::currentSettings() const {
    TextSettings s = settings_;
    s.color = color();
    s.scale = pixelScale();
    s.rect = rectTransform().rect();
    return s;
}

Texture* Text::mainTexture() const {
    return builtTexture_ ? builtTexture_.get() : GlyphAtlas::instance().texture().get();
}

bool Text::needsRebuild() const {
    if (GlyphAtlas::instance().generation() != builtGeneration_) return true;
    const float s = pixelScale();
    if (std::fabs(s - builtScale_) <= 1e-4f * builtScale_) {
        seenScale_ = s;
        return false;
    }
    // A new canvas scale (the window was resized) holds: draw at it at once.
    if (canvasScale() != builtCanvasScale_) return true;
    const bool still = s == seenScale_;
    seenScale_ = s;
    return still;
}

bool Text::pixelGrid(Vec2& origin, float& scale) const {
    if (builtScale_ <= 0) return false;
    origin = builtOrigin_;
    scale = builtScale_;
    return true;
}

void Text::populateMesh(MeshBuilder& builder) {
    TextSettings s = currentSettings();
    // Changed while its scale is still moving: keep the glyph size it has until the scale rests.
    if (builtScale_ > 0 && seenScale_ > 0 && canvasScale() == builtCanvasScale_ &&
        std::fabs(s.scale - seenScale_) > 1e-4f * seenScale_)
        s.scale = builtScale_;
    TextGenerator generator;
    // A second try when the atlas was emptied half way (its old places are gone).
    if (!generator.populate(text_, s, builder)) generator.populate(text_, s, builder);
    sizeUsed_ = generator.fontSizeUsed();
    lines_ = generator.lineCount();
    builtScale_ = s.scale;
    builtCanvasScale_ = canvasScale();
    seenScale_ = s.scale;
    builtOrigin_ = {s.rect.x, s.rect.y + s.rect.height};
    builtGeneration_ = GlyphAtlas::instance().generation();
    builtTexture_ = GlyphAtlas::instance().texture();
}

float Text::preferredWidth() const { return TextGenerator::preferredWidth(text_, currentSettings()); }
float Text::preferredHeight() const { return TextGenerator::preferredHeight(text_, currentSettings()); }

}  // namespace runtime
