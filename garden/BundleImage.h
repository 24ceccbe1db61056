#pragma once
// Puts a picture from a garden bundle into an image. Only the latest request for an image is
// answered: a picture that arrives for a request made before it is dropped, and so is one that
// arrives after its image was destroyed.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "content/BundleInfo.h"
#include "runtime/core/Handle.h"

namespace runtime {
class Image;
}

namespace sudoku {

struct BundleImage {
    // Keyed by handle: an entry whose image is gone reads empty and is dropped.
    static inline std::unordered_map<runtime::Handle<runtime::Image>, std::shared_ptr<BundleInfo>> dic;
    static void SetSprite(runtime::Image* image, const std::shared_ptr<BundleInfo>& bundle, const std::string& name,
                          std::function<void()> onLoaded, std::function<void()> onFailed);
    static void SetImageAlpha(runtime::Image* image, float alpha);
};

}  // namespace sudoku
