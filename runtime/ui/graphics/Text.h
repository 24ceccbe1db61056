#pragma once
// Text: a string drawn with a font by name, in the rectangle (see TextGenerator for layout,
// markup and scripts). The mesh holds one quad per character, so mesh effects can move,
// recolour or hide single characters.
#include <memory>
#include <string>

#include "runtime/ui/graphics/Graphic.h"
#include "runtime/ui/graphics/TextGenerator.h"

namespace runtime {

class Text : public Cloneable<Text, Graphic> {
public:
    Text() = default;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& font() const { return settings_.font; }
    void setFont(std::string name);
    int fontSize() const { return settings_.fontSize; }
    void setFontSize(int size);
    FontStyle fontStyle() const { return settings_.style; }
    void setFontStyle(FontStyle style);
    float lineSpacing() const { return settings_.lineSpacing; }
    void setLineSpacing(float spacing);
    bool supportRichText() const { return settings_.richText; }
    void setSupportRichText(bool on);
    TextAnchor alignment() const { return settings_.alignment; }
    void setAlignment(TextAnchor anchor);
    HorizontalWrapMode horizontalOverflow() const { return settings_.horizontalOverflow; }
    void setHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return settings_.verticalOverflow; }
    void setVerticalOverflow(VerticalWrapMode mode);
    bool resizeTextForBestFit() const { return settings_.bestFit; }
    void setResizeTextForBestFit(bool on);
    int resizeTextMinSize() const { return settings_.minSize; }
    void setResizeTextMinSize(int size);
    int resizeTextMaxSize() const { return settings_.maxSize; }
    void setResizeTextMaxSize(int size);

    // Width on one line per paragraph and height when wrapped at the current width, at
    // fontSize, in local units.
    float preferredWidth() const;
    float preferredHeight() const;
    // The size the last mesh was built at (best fit may choose less than fontSize).
    int fontSizeUsedForBestFit() const { return sizeUsed_; }
    int lineCount() const { return lines_; }

    Texture* mainTexture() const override;
    bool pixelGrid(Vec2& origin, float& scale) const override;

protected:
    void populateMesh(MeshBuilder& builder) override;
    bool needsRebuild() const override;

private:
    TextSettings currentSettings() const;
    float pixelScale() const;
    float canvasScale() const;

    std::string text_;
    TextSettings settings_;
    int sizeUsed_ = 0;
    int lines_ = 0;
    float builtScale_ = 0;
    float builtCanvasScale_ = 0;
    Vec2 builtOrigin_;
    // The scale seen at the last check: a scale still moving (a pop-up growing in) stretches
    // the mesh it has, and glyphs are drawn anew once the scale holds still.
    mutable float seenScale_ = 0;
    unsigned builtGeneration_ = 0;
    // The atlas texture the mesh's coordinates were made for: when the atlas grows in the frame
    // after this mesh was built, the outgrown texture still has every picture at those places.
    std::shared_ptr<Texture> builtTexture_;
};

}  // namespace runtime
