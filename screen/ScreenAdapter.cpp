/*
 * Measures the screen, fits the root canvas to it and stores the results in static fields that the
 * rest of the game reads. The raw pixel size comes first, then the canvas size, and the scales and
 * banner height are derived from both, so those fields hold only their defaults until the
 * adaptation has run. A separate helper creates folders on disk.
 */
#include "screen/ScreenAdapter.h"

#include <cmath>
#include <system_error>

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/screen/Screen.h"
#include "runtime/ui/graphics/Canvas.h"
#include "runtime/ui/graphics/CanvasScaler.h"

namespace sudoku {

bool ScreenAdapter::NearlyEqual(float a, float b) { return std::fabs(a - b) < 0.001f; }

int ScreenAdapter::BannerHeightDp() {
    const float h = static_cast<float>(runtime::Screen::height());
    const float dpi = runtime::Screen::dpi();
    // A density of 0 would divide by zero; such a device counts as tall.
    if (dpi <= 0.0f) return 90;
    // The divisor is 50 dp in pixels, so the test asks whether 20 such strips fit. At 320 dpi a
    // strip is 100 pixels: a height of 2560 gives 25.6 and a 90 dp banner, 1920 gives 19.2 and 50
    // dp.
    return h / (dpi * 50.0f / 160.0f) >= 20.0f ? 90 : 50;
}

void ScreenAdapter::ApplyScreenAdaptation(runtime::GameObject* uiRoot) {
    ScreenWidth = static_cast<float>(runtime::Screen::width());
    ScreenHeight = static_cast<float>(runtime::Screen::height());
    StandardWidthHeightRate = 0.5625f;
    RealWidthHeightRate = ScreenWidth / ScreenHeight;
    WidthScreen = ScreenWidth / ScreenHeight > 0.5625f;
    WidthRate = ScreenWidth / Standard_ScreenWidth;
    HeightRate = ScreenHeight / Standard_ScreenHeight;
    // One side keeps its reference size and the other follows the screen's shape. A 1536 x 2048
    // screen has a ratio of 0.75, so it becomes 1440 x 1920 units; 1080 x 2400 has 0.45 and
    // becomes 1080 x 2400.
    if (WidthScreen) {
        UIHeight = Standard_ScreenHeight;
        UIWidth = Standard_ScreenHeight / ScreenHeight * ScreenWidth;
    } else {
        UIWidth = Standard_ScreenWidth;
        UIHeight = Standard_ScreenWidth / ScreenWidth * ScreenHeight;
    }
    IsStandardScreen = NearlyEqual(ScreenWidth, Standard_ScreenWidth) && NearlyEqual(ScreenHeight, Standard_ScreenHeight);

    if (!uiRoot)
        if (runtime::Engine* engine = runtime::Engine::current()) uiRoot = engine->scene().find("UIRoot");
    if (uiRoot) {
        if (auto* scaler = uiRoot->getComponent<runtime::CanvasScaler>())
            scaler->setMatchWidthOrHeight(WidthScreen ? 1.0f : 0.0f);
        else
            runtime::logError("screen adaptation: {} has no canvas scaler", uiRoot->path());
        // Must follow the scaler change and precede the rect read, since the sizes below should
        // reflect the new match value.
        if (auto* canvas = uiRoot->getComponent<runtime::Canvas>()) canvas->updateRootLayout();
        const runtime::Rect r = uiRoot->rectTransform().rect();
        CanvasWidth = r.width;
        CanvasHeight = r.height;
    } else {
        // Without an interface root the canvas is what the scaler would make of the screen.
        runtime::logError("screen adaptation: no interface root; canvas sizes taken from the reference");
        CanvasWidth = UIWidth;
        CanvasHeight = UIHeight;
    }
    CameraOrthographicSize = ScreenHeight * 0.5f;
    ScreenHeightScale = CanvasHeight / Standard_ScreenHeight;
    ScreenWidthScale = CanvasWidth / Standard_ScreenWidth;
    ActualScreenWidthScale = CanvasWidth / ScreenWidth;
    ActualScreenHeightScale = CanvasHeight / ScreenHeight;
    AdBannerHeight_DP = BannerHeightDp();
    // Turns dp into pixels, then into canvas units: 50 dp at 320 dpi is 100 pixels, or 150 units
    // when the canvas is 1.5 times as wide as the screen.
    AdBannerHeight = runtime::Screen::dpi() / 160.0f * ActualScreenWidthScale * static_cast<float>(AdBannerHeight_DP);
}

bool ScreenAdapter::EnsureFolder(const std::filesystem::path& path) {
    // A path whose last part has an extension names a file: its folder is the one to make.
    // Only the last part decides, so folders with dots on the way (".local") stay folders.
    std::error_code ec;
    const std::filesystem::path name = path.filename();
    // A folder that already exists counts as a folder even with a dot in its last part, such as
    // "v1.2".
    const bool file = !std::filesystem::is_directory(path, ec) && name.has_extension() && name != "." && name != "..";
    const std::filesystem::path folder = file ? path.parent_path() : path;
    // A bare file name like "save.dat" has an empty parent, meaning the current folder, so there
    // is nothing to make.
    if (folder.empty() || std::filesystem::is_directory(folder, ec)) return true;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        runtime::logError("could not make the folder {}: {}", folder.string(), ec ? ec.message() : "not a folder");
        return false;
    }
    return true;
}

void ScreenAdapter::Reset() {
    ScreenWidth = ScreenHeight = UIWidth = UIHeight = 0;
    StandardWidthHeightRate = RealWidthHeightRate = WidthRate = HeightRate = 0;
    WidthScreen = IsStandardScreen = false;
    // Scales return to 1, not 0, so multiplying by them before an adaptation leaves a size
    // unchanged.
    ScreenHeightScale = ScreenWidthScale = ActualScreenWidthScale = ActualScreenHeightScale = 1;
    CanvasWidth = CanvasHeight = AdBannerHeight = 0;
    AdBannerHeight_DP = 0;
    CameraOrthographicSize = 0;
}

}  // namespace sudoku
