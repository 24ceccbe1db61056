#pragma once
// What the play page hands on to screens and services of other areas: the result page, the
// game-over and pause pop-ups, the hint flow, the tool purchase pop-up, the banner and the
// interstitial trigger. Each is a replaceable function; empty ones take the fallback the page
// states next to its call.
#include <functional>
#include <memory>

namespace sudoku {

class PageCorePlay;
class SudokuGame;

enum class ToolKind { Gold = 0, Hint = 1, AutoPencil = 2 };

struct PlayLinks {
    // The result page with the won game. Without one the page goes back to the page below.
    static inline std::function<void(std::shared_ptr<SudokuGame>)> OpenResult;
    // The game-over pop-up (VIP or not) with the page. Without one the lost game is given up
    // and the page goes back to the page below.
    static inline std::function<void(PageCorePlay&, bool vip)> OpenGameOver;
    // The pause pop-up with the page. Without one the page has no pause button.
    static inline std::function<void(PageCorePlay&)> OpenPause;
    // The hint button: the hint flow takes over the board. Without one the button does nothing.
    static inline std::function<void(PageCorePlay&)> OnHintBtnClick;
    // The purchase pop-up of a counted tool that has run out.
    static inline std::function<void(ToolKind)> OpenPurchaseTool;
    // The banner advert under the page.
    static inline std::function<void(bool)> SetBannerShown;
    // The interstitial and the banner start loading as the page starts showing.
    static inline std::function<void()> PrepareAds;

    static void Reset() {
        OpenResult = nullptr;
        OpenGameOver = nullptr;
        OpenPause = nullptr;
        OnHintBtnClick = nullptr;
        OpenPurchaseTool = nullptr;
        SetBannerShown = nullptr;
        PrepareAds = nullptr;
    }
};

}  // namespace sudoku
