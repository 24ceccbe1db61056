#pragma once
// Small components of panel definitions:
//   ShadowText      a label's content text and its shadow copy, kept in step
//   TextNoBestFit   its text's authored content is translated once, without font shrinking,
//                   and follows later language changes
//   NonImageGraphic draws nothing but still takes touches (an invisible touch area)
//   ToggleAni       slides an on/off switch's knob and recolours its background
#include <string>

#include "runtime/core/Handle.h"
#include "runtime/render/Color.h"
#include "runtime/ui/graphics/Graphic.h"

namespace runtime {
class Image;
class Text;
class Toggle;
}  // namespace runtime

namespace sudoku {

class ShadowText : public runtime::Cloneable<ShadowText> {
public:
    std::string text() const;
    // The value is a language key: translated into both texts, with best fit.
    void setText(const std::string& value);
    runtime::Color color() const;
    // The front text only; the shadow keeps its own colour.
    void setColor(const runtime::Color& value);

    runtime::Handle<runtime::Text> shadow;
    runtime::Handle<runtime::Text> content;

protected:
    void remapReferences(const runtime::CloneMap& map) override {
        shadow = map.remap(shadow);
        content = map.remap(content);
    }
};

class TextNoBestFit : public runtime::Cloneable<TextNoBestFit> {
protected:
    void awake() override;
};

class NonImageGraphic : public runtime::Cloneable<NonImageGraphic, runtime::Graphic> {
protected:
    void populateMesh(runtime::MeshBuilder& builder) override { builder.clear(); }
};

class ToggleAni : public runtime::Cloneable<ToggleAni> {
public:
    static constexpr float ON_POSX = 35.0f;
    static constexpr float OFF_POSX = -35.0f;
    static constexpr float MoveTime = 0.2f;

    void OnToggleChanged(bool on);
    // The knob's travel time from where it is now to the place for `on`.
    float DurationTo(bool on) const;

    runtime::Handle<runtime::GameObject> CheckMark;
    runtime::Handle<runtime::Image> BGImg;

protected:
    void awake() override;
    void onDestroy() override;

private:
    runtime::Handle<runtime::Toggle> toggle_;
    int listener_ = 0;
};

}  // namespace sudoku
