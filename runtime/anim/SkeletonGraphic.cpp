/*
 * Plays skeleton animations on one object by moving its rect transform and tinting its Image. Each
 * frame steps the animation state, applies it to the stored pose, then shows that pose relative to
 * rest values taken from the object. Those rest values must exist before anything is shown, so
 * waking takes them first.
 */
#include "runtime/anim/SkeletonGraphic.h"

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/graphics/Image.h"

namespace runtime {

// A copy (of a template or a bundle object) has the data and settings; its tracks start empty.
SkeletonGraphic::SkeletonGraphic(const SkeletonGraphic& other)
    : Cloneable<SkeletonGraphic>(other),
      state_(other.state_.data()),
      startingAnimation_(other.startingAnimation_),
      startingLoop_(other.startingLoop_),
      unscaled_(other.unscaled_),
      freeze_(other.freeze_) {}

void SkeletonGraphic::setSkeletonData(SkeletonDataPtr data) {
    state_.setData(std::move(data));
    // Before the rest values are taken there is nothing to measure from, so showing the new data
    // is left to awake.
    if (restTaken_) setToSetupPose();
}

bool SkeletonGraphic::loadSkeletonData(const std::string& resourcePath) {
    SkeletonDataPtr data = SkeletonData::load(resourcePath);
    if (!data) return false;
    setSkeletonData(std::move(data));
    return true;
}

// Call this while the object stands at rest. With an offset of 10 already shown, that 10 would
// become part of the rest and be added again on the next show.
void SkeletonGraphic::setRestPose() {
    if (!gameObject()) return;
    const RectTransform& t = gameObject()->rectTransform();
    restPosition_ = t.anchoredPosition();
    restScale_ = t.localScale();
    restRotation_ = t.localRotation();
    if (const Image* image = gameObject()->getComponent<Image>()) restColor_ = image->color();
    restTaken_ = true;
}

void SkeletonGraphic::setToSetupPose() {
    pose_ = state_.data() ? state_.data()->setup : SkeletonPose{};
    show();
}

void SkeletonGraphic::awake() {
    // Rest values taken by an earlier setRestPose call are kept.
    if (!restTaken_) setRestPose();
    setToSetupPose();
}

void SkeletonGraphic::onEnable() {
    // Tracks that already hold something are left alone, so enabling again does not restart them.
    if (!startingAnimation_.empty() && state_.trackCount() == 0 && state_.data())
        state_.setAnimation(0, startingAnimation_, startingLoop_);
}

void SkeletonGraphic::advance(float seconds) {
    if (freeze_) return;
    state_.update(seconds);
    state_.apply(pose_);
    show();
}

void SkeletonGraphic::update() {
    const Time& time = engine().time();
    advance(static_cast<float>(unscaled_ ? time.unscaledDeltaTime() : time.deltaTime()));
    if (freeze_) return;
    for (int t = 0; t < state_.trackCount(); ++t)
        if (state_.current(t)) {
            // Asks for the next frame at once while any track plays; otherwise a loop that finds
            // nothing due could rest in mid-animation. One playing track is enough.
            engine().wakeWithin(0.0);
            break;
        }
}

void SkeletonGraphic::show() {
    if (!gameObject() || !restTaken_) return;
    RectTransform& t = gameObject()->rectTransform();
    // Built from the rest values each time, so repeated calls do not drift: a rest scale of 2 with
    // a pose scale of 1.5 shows 3 every time. The z scale and the x and y rotation keep their rest
    // values.
    t.setAnchoredPosition(restPosition_ + Vec2(pose_.offset[0], pose_.offset[1]));
    t.setLocalScale({restScale_.x * pose_.scale[0], restScale_.y * pose_.scale[1], restScale_.z});
    t.setLocalRotation({restRotation_.x, restRotation_.y, restRotation_.z + pose_.rotation});
    if (Image* image = gameObject()->getComponent<Image>()) {
        const Color tint{pose_.color[0], pose_.color[1], pose_.color[2], pose_.color[3]};
        const Color shown = restColor_ * tint;
        if (!(image->color() == shown)) image->setColor(shown);
    }
}

}  // namespace runtime
