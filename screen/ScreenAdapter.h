#pragma once
// The interface is laid out for a 1080 x 1920 portrait reference screen. The adapter measures
// the real screen once at start, makes the root canvas follow the screen's height (screens
// wider than 9:16) or its width (narrower ones), and keeps the derived sizes and scales for
// pages, pop-ups and the ad layer: to sit above the banner, or to turn pixels into canvas units.
#include <filesystem>

namespace runtime {
class GameObject;
}

namespace sudoku {

class ScreenAdapter {
public:
    static constexpr float Standard_ScreenWidth = 1080.0f;
    static constexpr float Standard_ScreenHeight = 1920.0f;

    // Measures the screen and sets the root canvas's scaler; the root is the interface root
    // (with the CanvasScaler), found as the top-level "UIRoot" of the current engine when null.
    static void ApplyScreenAdaptation(runtime::GameObject* uiRoot = nullptr);
    // Banner height in density-independent pixels: 90 on screens at least 1000 of them tall
    // (and when the density is unknown), 50 otherwise.
    static int BannerHeightDp();
    static bool NearlyEqual(float a, float b);
    // Makes sure the folder exists, or for a file's path (its last part has an extension) the
    // file's folder; false (logged) when it cannot be made.
    static bool EnsureFolder(const std::filesystem::path& path);
    // Back to the values before any adaptation (a new run, or a test).
    static void Reset();

    static inline float ScreenWidth = 0;
    static inline float ScreenHeight = 0;
    static inline float UIWidth = 0;
    static inline float UIHeight = 0;
    static inline float StandardWidthHeightRate = 0;
    static inline float RealWidthHeightRate = 0;
    static inline float WidthRate = 0;
    static inline float HeightRate = 0;
    static inline bool WidthScreen = false;
    static inline bool IsStandardScreen = false;
    static inline float ScreenHeightScale = 1;
    static inline float ScreenWidthScale = 1;
    static inline float ActualScreenWidthScale = 1;
    static inline float ActualScreenHeightScale = 1;
    static inline float CanvasWidth = 0;
    static inline float CanvasHeight = 0;
    static inline float AdBannerHeight = 0;
    static inline int AdBannerHeight_DP = 0;
    // What a camera over the interface would take as its half height: half the screen height.
    static inline float CameraOrthographicSize = 0;
};

}  // namespace sudoku
