#pragma once
// Where the daily challenge meets services of other areas: the tool counts that its boxes pay
// into, and rewarded videos that triple a box. Each is a replaceable function; until its area
// is in place, a box's tools are only logged and no video is ever ready, so the tripling
// button says so instead of pretending.
#include <functional>
#include <string>

namespace sudoku {

struct DailyLinks {
    // Adds hints and auto-notes to the player's tools.
    static inline std::function<void(int hints, int autoNotes)> GrantTools;
    // Whether a rewarded video can be shown now.
    static inline std::function<bool()> RewardedVideoReady;
    // Shows a rewarded video; done(true) once it was watched to the end and closed.
    static inline std::function<void(const std::string& placement, std::function<void(bool watched)> done)> ShowRewardedVideo;

    static void Reset() {
        GrantTools = nullptr;
        RewardedVideoReady = nullptr;
        ShowRewardedVideo = nullptr;
    }
};

}  // namespace sudoku
