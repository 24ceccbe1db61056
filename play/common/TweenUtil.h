#pragma once
// The shared way to fade a panel in or out, and the two small pieces of the rating row and the
// result page's decorative picture.
#include <functional>

#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/tween/Tweener.h"

namespace runtime {
class CanvasGroup;
class GameObject;
}  // namespace runtime

namespace sudoku {

struct TweenUtil {
    // From the group's current opacity to `alpha`; the group is the tween's target, so its
    // tweens stop together. Callers set the start value first when they need one.
    static runtime::TweenerPtr<float> FadeCanvas(runtime::CanvasGroup& group, float alpha, float seconds);
};

// One star of the five-star rating row; lit stars show their "Image" child.
class CtrStar : public runtime::Component {
public:
    // `onChoose` is told the star's index on a tap and when a finger slides onto it.
    void Init(int index, std::function<void(int)> onChoose);
    void Show(bool lit);
    int Index() const { return index_; }
    bool Lit() const;

private:
    int index_ = 0;
    runtime::Handle<runtime::GameObject> lightingStar_;
};

// Gives the picture's size to its material, whose effect is drawn to that size.
class PageResultEffect : public runtime::Component {
public:
    static constexpr const char* HeightProperty = "_MainTexHight";
    static constexpr const char* WidthProperty = "_MainTexWidth";
    void awake() override;
    float Height() const { return height_; }
    float Width() const { return width_; }

private:
    float height_ = 0, width_ = 0;
};

}  // namespace sudoku
