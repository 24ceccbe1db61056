#pragma once
// Receivers of the garden clips' timed events: sounds at the moments a clip sets, and the
// closing of an effect object when its clip is over.
#include "runtime/anim/ClipBinding.h"
#include "runtime/core/Component.h"

namespace sudoku {

class GardenGiftSoundEvent : public runtime::Component, public runtime::AnimationEventReceiver {
public:
    void PlayGiftFall();
    void PlayCardFall();
    void PlayCardFall1();
    bool onAnimationEvent(const runtime::AnimationEvent& event) override;
};

class Garden_anievent : public runtime::Component, public runtime::AnimationEventReceiver {
public:
    void OnplaySound1();
    void OnplaySound2();
    bool onAnimationEvent(const runtime::AnimationEvent& event) override;
};

class gardenevent : public runtime::Component, public runtime::AnimationEventReceiver {
public:
    // Deactivates its own object.
    void close();
    bool onAnimationEvent(const runtime::AnimationEvent& event) override;
};

}  // namespace sudoku
