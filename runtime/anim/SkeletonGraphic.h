#pragma once
// The drawn side of the skeletal-animation stand-in: a picture (the Image on the same object)
// moved by the pose of its animation state. The pose's offset is added to the object's
// anchored position, its scale multiplies the local scale, its rotation turns it about z and
// its colour tints the image, all measured from the values the object had when the skeleton
// woke (its rest values; setRestPose takes them again).
#include "runtime/anim/AnimationState.h"
#include "runtime/core/Component.h"
#include "runtime/core/Vector.h"
#include "runtime/render/Color.h"

#include <string>

namespace runtime {

class SkeletonGraphic : public Cloneable<SkeletonGraphic> {
public:
    SkeletonGraphic() = default;
    SkeletonGraphic(const SkeletonGraphic& other);

    // The skeleton's data; changing it clears the tracks.
    void setSkeletonData(SkeletonDataPtr data);
    // From the data folder ("Anim/Skeletons/Plant01"); false (logged) when it cannot be read.
    bool loadSkeletonData(const std::string& resourcePath);
    const SkeletonDataPtr& skeletonData() const { return state_.data(); }

    // Played on track 0 when the skeleton is enabled with nothing on its tracks.
    void setStartingAnimation(std::string name, bool loop) {
        startingAnimation_ = std::move(name);
        startingLoop_ = loop;
    }
    const std::string& startingAnimation() const { return startingAnimation_; }
    void setUnscaledTime(bool unscaled) { unscaled_ = unscaled; }
    // Holds the pose where it is while true.
    void setFreeze(bool freeze) { freeze_ = freeze; }

    AnimationState& animationState() { return state_; }
    const AnimationState& animationState() const { return state_; }

    // Shows the setup pose now (the tracks keep playing from the next frame).
    void setToSetupPose();
    // Takes the object's current values as the rest the pose is measured from.
    void setRestPose();
    // Steps the state by `seconds` and shows the pose (the engine does this every frame).
    void advance(float seconds);
    const SkeletonPose& pose() const { return pose_; }

protected:
    void awake() override;
    void onEnable() override;
    void update() override;

private:
    void show();

    AnimationState state_;
    std::string startingAnimation_;
    bool startingLoop_ = true;
    bool unscaled_ = false;
    bool freeze_ = false;
    bool restTaken_ = false;
    Vec2 restPosition_{};
    Vec3 restScale_{1.0f, 1.0f, 1.0f};
    Vec3 restRotation_{};
    Color restColor_ = Color::white();
    SkeletonPose pose_;
};

}  // namespace runtime
