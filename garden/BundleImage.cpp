#include "garden/BundleImage.h"

#include "content/MgrABundleLoader.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/Image.h"

namespace sudoku {

void BundleImage::SetSprite(runtime::Image* image, const std::shared_ptr<BundleInfo>& bundle, const std::string& name,
                            std::function<void()> onLoaded, std::function<void()> onFailed) {
    if (!image) return;
    // Entries of images destroyed before their picture came would otherwise stay for the run.
    std::erase_if(dic, [](const auto& entry) { return entry.first.expired(); });
    const runtime::Handle<runtime::Image> target(image);
    dic[target] = bundle;
    // The image may be gone when the picture arrives, or a later request may have replaced
    // this one: both read through the handle's entry.
    auto current = [target, bundle] {
        auto it = dic.find(target);
        return it != dic.end() && it->second == bundle && target.get() != nullptr;
    };
    MgrABundleLoader::Instance().LoadPicture(
        bundle, name,
        [target, current, onLoaded](MgrABundleLoader::SpritePtr sprite) {
            if (!current()) {
                if (target.expired()) dic.erase(target);
                return;
            }
            if (sprite) {
                target->setSprite(sprite);
                if (onLoaded) onLoaded();
            }
            dic.erase(target);
        },
        [target, current, onFailed] {
            const bool answer = current();
            if (target.expired()) dic.erase(target);
            if (answer && onFailed) onFailed();
        },
        true);
}

void BundleImage::SetImageAlpha(runtime::Image* image, float alpha) {
    if (!image || alpha < 0.0f || alpha > 1.0f) {
        runtime::logError("null image or wrong alpha value");
        return;
    }
    runtime::Color c = image->color();
    c.a = alpha;
    image->setColor(c);
}

}  // namespace sudoku
