#pragma once
// Slides a control out of view towards one screen edge and back, fading it on the way. Each
// call toggles: the first moves it away by its offset, the next brings it back.
#include <functional>

#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/core/Vector.h"

namespace runtime {
class CanvasGroup;
class Image;
}  // namespace runtime

namespace sudoku {

enum class FadeDirection { Bottom = 0, Top = 1, Left = 2, Right = 3 };

class BehavUIFadeInOut : public runtime::Component {
public:
    BehavUIFadeInOut* Init(FadeDirection direction, bool fade);
    void FadeIn(std::function<void()> complete, float seconds);
    void FadeOut(std::function<void()> complete, float seconds);

    // Height of the screen's bottom safe area, in interface units; the screen figures set it.
    static inline float Save_Bottom_Height = 0.0f;

    runtime::Handle<runtime::CanvasGroup> group;
    runtime::Handle<runtime::Image> img;
    FadeDirection dir = FadeDirection::Bottom;
    runtime::Vec3 offset;
    runtime::Vec3 original;
    bool doFade = true;
    bool sign = false;

private:
    void Move(bool in, std::function<void()> complete, float seconds);
};

}  // namespace sudoku
