#pragma once
// What the pop-ups and pages around a game ask of the play page: resume its clock, restart the
// game, give one more life, leave by its back action, read its clock text. AroundGame::WirePlayPage
// sets them at start-up to act on the play page; an empty link (a test without the page) does
// nothing, and the pause pop-up then reads the clock from the game itself.
#include <functional>
#include <string>

namespace sudoku {

class SudokuGame;

struct CorePlayLinks {
    // The pause pop-up's Resume: the page continues its clock from the game's time.
    static inline std::function<void()> Resume;
    // Restart of the current game on the page (pause and game-over pop-ups).
    static inline std::function<void()> Restart;
    // One more life after the mistakes ran out: the page resumes with the board as it was.
    static inline std::function<void()> Revive;
    // The page's back action (a daily or activity game left through New Game).
    static inline std::function<void()> Back;
    // The text of the page's clock ("05:07").
    static inline std::function<std::string()> TimerText;

    static void Reset() {
        Resume = nullptr;
        Restart = nullptr;
        Revive = nullptr;
        Back = nullptr;
        TimerText = nullptr;
    }
};

// Services of other areas that these pop-ups call: the banner advert, rewarded videos, the
// interstitial trigger, and the rate-us rule and pop-up. Each empty
// link has the behaviour of a build without that service, stated next to it.
struct AroundGameServices {
    // Banner shown or hidden; without a banner, nothing.
    static inline std::function<void(bool shown)> SetBannerShown;
    // A rewarded video for a placement; onReward when it was watched to the end, onClose when it
    // has gone. Without a video service nothing plays and neither is called.
    static inline std::function<void(const std::string& placement, std::function<void()> onReward,
                                     std::function<void()> onClose)>
        PlayRewardVideo;
    // The interstitial trigger; it always calls done. Without adverts done runs at once.
    static inline std::function<void(const std::string& placement, std::function<void()> done)> ShowInterstitial;
    // The rate-us rule for a finished game; without it no rating is asked.
    static inline std::function<bool(const SudokuGame* finished)> RateAccepts;
    // Opens the rate-us pop-up; closed runs when it has been hidden.
    static inline std::function<void(std::function<void()> closed)> OpenRate;

    static void Reset() {
        SetBannerShown = nullptr;
        PlayRewardVideo = nullptr;
        ShowInterstitial = nullptr;
        RateAccepts = nullptr;
        OpenRate = nullptr;
    }
};

}  // namespace sudoku
