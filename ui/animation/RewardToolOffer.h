#pragma once
// When the play page may offer free tools for watching a rewarded video, and which: hints, or
// later in the day on hard 9x9 games automatic pencil notes. A cool-down of two hours runs in
// wall-clock time across restarts (the close moment is stored under "REWARD_PLAY_DATA"), and a
// new calendar day resets the count and the cool-down.
#include <functional>
#include <string>

#include "engine/puzzle/GameCompleteInfo.h"
#include "engine/puzzle/PuzzleTypes.h"
#include "play/common/SingletonHolder.h"
#include "runtime/json/Record.h"
#include "runtime/time/Clock.h"

namespace sudoku {

struct ModelRewardPlayData {
    std::int32_t TodayShowedTimes = 0;
    MyDateDtime Yesterday;
    MyDateDtime LastCloseTime;
    float ToNextShowTime = 0.0f;
    RUNTIME_RECORD(ModelRewardPlayData, TodayShowedTimes, Yesterday, LastCloseTime, ToNextShowTime)
};

struct ModelRewardPlayConfig {
    int FreeHintCount = 3;
    int FreeAutoPencilCount = 2;
    int CDTime = 7200;
};

enum class RewardType { Gold = 0, Hint = 1, AutoPencil = 2 };

class RewardToolOffer : public SingletonHolder<RewardToolOffer> {
public:
    static constexpr const char* TypeName = "RewardToolOffer";
    static constexpr const char* REWARD_PLAY_DATA = "REWARD_PLAY_DATA";

    // What the offer needs of the game: the current game's board, source and difficulty, and
    // whether a rewarded video is ready; and how the pop-up is queued (position Event1,
    // priority 2). The ad and play services set these.
    struct GameView {
        SudokuType type = SudokuType::Nine;
        PuzzleSource source = PuzzleSource::Ordinary;
        Difficulty difficulty = Difficulty::Easy;
    };
    static inline std::function<std::optional<GameView>()> currentGame;
    static inline std::function<bool()> rewardedVideoReady;
    static inline std::function<void(int priority)> queuePopup;
    // The reward-tool pop-up (the store's); it calls closed once it has been hidden.
    static inline std::function<void(std::function<void()> closed)> openPopup;
    // Whether the ad service last reported a rewarded video as loaded (true) or run out.
    static inline bool videoLoaded = false;
    // Sets the links above that are still empty to the play page's game, the ad service's
    // video events and the play page's pop-up queue.
    static void LinkToPlay();

    void Init(std::function<void()> callback) override;
    void LoadOfferData();
    void NoteCloseTime();
    void SaveOfferData();
    bool CanOffer();
    void MarkOffered();
    void GetOfferReward(RewardType& kind, int& count) const;
    void TryOffer();

    int TodayShowedTimes() const { return modelRewardPlayData.TodayShowedTimes; }
    void TodayShowedTimes(int n) { modelRewardPlayData.TodayShowedTimes = n; }
    float ToNextShowTime() const { return modelRewardPlayData.ToNextShowTime; }

    static MyDateDtime ToRecord(runtime::Clock::TimePoint t);
    static runtime::Clock::TimePoint FromRecord(const MyDateDtime& d);

private:
    friend class SingletonHolder<RewardToolOffer>;
    RewardToolOffer() = default;
    void RollOverDay();

    runtime::Clock::TimePoint LastCloseTime{};
    runtime::Clock::TimePoint Yesterday{};
    ModelRewardPlayData modelRewardPlayData;
    ModelRewardPlayConfig modelRewardPlayConfig;
    bool subscribed_ = false;
};

}  // namespace sudoku
