#include "garden/BundleImage.h"

#include "content/MgrABundleLoader.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/Image.h"

namespace sudoku {

void BundleImage::SetSprite(runtime::Image* image, const std::shared_ptr<BundleInfo>& bundle, const std::string& name,
                            std::function<void()> onLoaded, std::function<void()> onFailed) {
    if (!image) return;
    dic[image] = bundle;
    // The image may be gone when the picture arrives: it is looked up through the map, which
    // its owner clears (and a superseded request no longer matches).
    MgrABundleLoader::Instance().LoadPicture(
        bundle, name,
        [image, bundle, onLoaded](MgrABundleLoader::SpritePtr sprite) {
            auto it = dic.find(image);
            if (it == dic.end() || it->second != bundle) return;
            if (sprite) {
                image->setSprite(sprite);
                if (onLoaded) onLoaded();
            }
            dic.erase(image);
        },
        [image, bundle, onFailed] {
            auto it = dic.find(image);
            if (it != dic.end() && it->second == bundle && onFailed) onFailed();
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
