/*
 * Passes fades on to the tween library, turns touches on a star into its index, and hands a
 * picture's measured size to its material. A star only reports the choice; lighting the row is
 * left to whoever receives the callback, through Show.
 */
#include "play/common/TweenUtil.h"

#include <memory>

#include "runtime/core/GameObject.h"
#include "runtime/tween/GraphicTweens.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Material.h"
#include "ui/framework/MgrInput.h"

namespace sudoku {

runtime::TweenerPtr<float> TweenUtil::FadeCanvas(runtime::CanvasGroup& group, float alpha, float seconds) {
    return runtime::tweens::fade(group, alpha, seconds);
}

void CtrStar::Init(int index, std::function<void(int)> onChoose) {
    index_ = index;
    lightingStar_ = runtime::Handle<runtime::GameObject>(gameObject()->find("Image"));
    MgrInput* input = MgrInput::Get(gameObject());
    // The index and callback are captured by value because the handlers stay in use after Init has
    // returned.
    auto choose = [index, onChoose](runtime::GameObject*) {
        if (onChoose) onChoose(index);
    };
    input->onClick = choose;
    input->onEnter = choose;
    Show(false);
}

void CtrStar::Show(bool lit) {
    if (runtime::GameObject* star = lightingStar_.get()) star->setActive(lit);
}

bool CtrStar::Lit() const {
    runtime::GameObject* star = lightingStar_.get();
    // A star without its "Image" child counts as unlit.
    return star && star->activeSelf();
}

void PageResultEffect::awake() {
    const runtime::Rect r = gameObject()->rectTransform().rect();
    height_ = r.height;
    width_ = r.width;
    auto* image = gameObject()->getComponent<runtime::Image>();
    // The size is recorded even when there is no picture to give it to.
    if (!image) return;
    // A material of its own, so that the size does not leak to other pictures.
    auto mat = image->sharedMaterial() ? std::make_shared<runtime::Material>(*image->sharedMaterial())
                                       : std::make_shared<runtime::Material>();
    mat->setFloat(HeightProperty, height_);
    mat->setFloat(WidthProperty, width_);
    image->setMaterial(mat);
}

}  // namespace sudoku
