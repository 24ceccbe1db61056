#pragma once
// Puts a picture from a garden bundle into an image. Only the latest request for an image is
// answered: a picture that arrives for a request made before it is dropped.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "content/BundleInfo.h"

namespace runtime {
class Image;
}

namespace sudoku {

struct BundleImage {
    static inline std::map<runtime::Image*, std::shared_ptr<BundleInfo>> dic;
    static void SetSprite(runtime::Image* image, const std::shared_ptr<BundleInfo>& bundle, const std::string& name,
                          std::function<void()> onLoaded, std::function<void()> onFailed);
    static void SetImageAlpha(runtime::Image* image, float alpha);
};

}  // namespace sudoku
