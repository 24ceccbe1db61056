// Animation clips and animator controllers: parsed, then sampled across their length.
#include <cstdint>

#include "runtime/anim/AnimationClip.h"
#include "tests/fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto clip = runtime::AnimationClip::parse(fuzz::AsText(data, size), "Anim/Fuzz");
    if (!clip) return 0;
    // Sampled before, inside and after the clip, as the player and its wrap modes ask.
    const float times[] = {-1.0f, 0.0f, clip->length * 0.5f, clip->length, clip->length * 3.0f};
    for (const runtime::ClipCurve& curve : clip->curves)
        for (float t : times) (void)curve.sample(t);
    return 0;
}
