#include "runtime/ui/graphics/Text.h"

#include <algorithm>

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
    // Glyphs are drawn at the canvas's pixel size; transform scales (pop-ups growing in)
    // stretch the mesh instead of asking the atlas for a new size every frame.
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

Texture* Text::mainTexture() const { return GlyphAtlas::instance().texture().get(); }

bool Text::needsRebuild() const {
    return pixelScale() != builtScale_ || GlyphAtlas::instance().generation() != builtGeneration_;
}

void Text::populateMesh(MeshBuilder& builder) {
    TextSettings s = currentSettings();
    TextGenerator generator;
    // A second try when the atlas was emptied half way (its old places are gone).
    if (!generator.populate(text_, s, builder)) generator.populate(text_, s, builder);
    sizeUsed_ = generator.fontSizeUsed();
    lines_ = generator.lineCount();
    builtScale_ = s.scale;
    builtGeneration_ = GlyphAtlas::instance().generation();
}

float Text::preferredWidth() const { return TextGenerator::preferredWidth(text_, currentSettings()); }
float Text::preferredHeight() const { return TextGenerator::preferredHeight(text_, currentSettings()); }

}  // namespace runtime
