// Skeleton data (the skeletal animations of the garden and pop-ups).
#include <cstdint>

#include "runtime/anim/SkeletonData.h"
#include "tests/fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto skeleton = runtime::SkeletonData::parse(fuzz::AsText(data, size), "Spine/Fuzz");
    if (!skeleton) return 0;
    for (const auto& [name, animation] : skeleton->animations) {
        // The map can hold a name without an animation behind it, and the length is read through
        // the pointer next.
        if (!animation) continue;
        // Before the start, at it, halfway, at the end and well past it: a length of 2 gives -1,
        // 0, 1, 2 and 6.
        const float times[] = {-1.0f, 0.0f, animation->length * 0.5f, animation->length, animation->length * 3.0f};
        for (float t : times) {
            // Each time starts from a fresh copy of the setup pose, so nothing applied at one time
            // carries over to the next.
            runtime::SkeletonPose pose = skeleton->setup;
            runtime::SkeletonData::applyAnimation(*animation, t, skeleton->setup, pose);
        }
        (void)skeleton->findAnimation(name);
    }
    return 0;
}
