// Asset bundles as downloaded: the 10-byte header, the archive, the manifest and every entry,
// each object built, each picture decoded, each clip and skeleton parsed, then unloaded.
#include <cstdint>

#include "runtime/anim/AnimationClip.h"
#include "runtime/anim/SkeletonData.h"
#include "runtime/app/Host.h"
#include "runtime/bundle/AssetBundle.h"
#include "runtime/core/GameObject.h"
#include "tests/fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::HeadlessHost();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    runtime::Bytes bytes(data, data + size);
    auto opened = runtime::AssetBundle::openBytes(bytes, "fuzz bundle");
    if (!opened) return 0;
    std::shared_ptr<runtime::AssetBundle> bundle = opened.value();
    runtime::Host& host = fuzz::HeadlessHost();
    for (const std::string& name : bundle->pictureNames()) (void)bundle->picture(name);
    for (const std::string& name : bundle->objectNames())
        if (runtime::GameObject* made = bundle->instantiate(name, host.engine().scene())) made->destroyImmediate();
    for (const std::string& name : bundle->clipNames())
        if (auto text = bundle->clipText(name)) (void)runtime::AnimationClip::parse(*text, name);
    for (const std::string& name : bundle->skeletonNames())
        if (auto text = bundle->skeletonText(name)) (void)runtime::SkeletonData::parse(*text, name);
    bundle->unload();
    return 0;
}
