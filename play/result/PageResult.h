#pragma once
// The page after a won game: the congratulation, the game's time and difficulty, the best time
// (or the month's daily progress), the coins earned, and the way on: New Game for ordinary games,
// Continue for daily and activity games, and a button that grants extra coins for a rewarded
// video and then goes on the same way. Once shown it queues its follow-ups (an interstitial or
// the rating question, the coin flight, the daily tasks this win completed) in the result action
// queue.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "daily/CtrDailySchedule.h"
#include "engine/puzzle/PuzzleTypes.h"
#include "runtime/core/Handle.h"
#include "runtime/core/Vector.h"
#include "runtime/event/Delegate.h"
#include "runtime/event/MulticastEvent.h"
#include "ui/animation/FlyObjects.h"
#include "ui/framework/BasePage.h"
#include "ui/pages/IGameResultPage.h"

namespace runtime {
class Text;
}

namespace sudoku {

class CtrDailyProgressBar;
class CtrShopCoinWithAdd;
class SudokuGame;

class PageResult : public BasePage, public IGameResultPage, public IShopCoinHost, public IDailyRewardOwner {
public:
    static constexpr float DELAY_RESULT_ACTIONQUEUE_TIME = 1.0f;
    static constexpr int kSunshineWins = 5;

    // Raised when the player continues from a daily game's result.
    static inline runtime::MulticastEvent<std::shared_ptr<SudokuGame>> OnDailyBack;

    // The board's name for a result: "16×16", "6×6", or the difficulty of a 9x9 board.
    static std::string GetResultDiffText(SudokuType type, PuzzleSource source, Difficulty difficulty);
    static std::string GetResultDiffText(const SudokuGame& game);

    std::string GetTemplatePath() override { return "UI/PageResult"; }
    void LoadUI() override;
    void OnShow(const UIParam& param) override;
    void OnShowEnd() override;
    void PlayShowAnimation(UIAction complete) override;
    void OnBackKey(runtime::GameObject* clicked) override { OnHomeBtnClick(clicked); }
    void OnHomeBtnClick(runtime::GameObject* clicked) override;
    void ApplyTheme(ThemeId theme) override;
    void onDestroy() override;

    std::shared_ptr<SudokuGame> FinishedGame() const override { return CurGame; }
    IShopCoin* iShopCoin() override;
    runtime::GameObject* ShopCoinGo() override { return shopCoinGo_.get(); }

    void OnNewGameClick();
    void OnRewardedNextGameClick();
    int RewardNextGame() const { return rewardNextGame_; }
    std::shared_ptr<SudokuGame> CurGame;
    // Daily tasks this win completed that the player has not been shown yet.
    std::vector<int> toRewardList;

    // The daily-task reward pop-up's owner: its rewards fly to the new-game button.
    runtime::Vec3 GetRewardTargetBtnPos() override;
    void PlayRewardTargetBtnAni() override;
    void DoWhenHidePopReward() override;
    int HintCount() const override;
    int AutoCount() const override;
    void AddReward() override;
    const char* VideoPlacement() const override { return "VDTT"; }

private:
    // The win's coins (and sunshine) fly along their curves to the counters at the top.
    void AddCoinStep(std::function<void()> done);
    // The page's buttons stay above the banner's band at the bottom of the screen, whatever the
    // window's shape: the bottom group rises by what the banner would cover, and where it then
    // comes over the middle group, that group shrinks to the room left above it.
    void FitBannerSpace();
    void FlySunshine(int sunshine, std::function<void()> landed);
    // The garden's sunshine counter at the top: its total, and its bump when sunshine lands.
    void ShowSunshineTotal();
    void OnSunshineLanded();

    runtime::Handle<runtime::GameObject> rewardCoin_, rewardSun_, infoGrid_, emoji_, welcome_, crown_, medal_;
    runtime::Handle<runtime::GameObject> newGameBtn_, newGameADBtn_, bestTime_, confetti_, shopCoinGo_, gardenIcon_;
    runtime::Handle<runtime::Text> rewardCoinText_, rewardSunText_, timeText_, diffText_, bestTimeText_, bestTimeTitle_,
        newGameBtnTxt_;
    runtime::Handle<CtrShopCoinWithAdd> shopCoin_;
    // Ends and curve points of the reward flights.
    runtime::Handle<runtime::GameObject> rewardCoinStartPos_, rewardCoinEndPos_, rewardSunStartPos_, rewardSunEndPos_;
    std::vector<runtime::Handle<runtime::GameObject>> rewardCoinCtrPos_, rewardSunCtrPos_;
    runtime::Handle<runtime::Text> sunShineCount_;
    runtime::Delegate<void()> onSunLanded_;
    bool listening_ = false;
    // The day's wins: counted each time the page opens on a won game, the bar moving in the
    // result queue.
    void CountDailyProgress();
    void DailyProgressStep(std::function<void()> done);
    runtime::Handle<CtrDailyProgressBar> dailyProgress_;
    bool progressReward_ = false;
    int progressCoins_ = 0, progressMultiple_ = 0;
    runtime::Vec2 originPos_{};
    std::optional<runtime::Vec2> bottomPos_;  // the bottom group's place in the template
    std::vector<runtime::Vec2> middlePos_;    // the middle group's places in the template
    std::function<void()> newGameAction_;
    int rewardNextGame_ = 0;
    bool normalGame_ = true;  // a daily or activity win leaves the garden's unlock animation out of the home queue
};

}  // namespace sudoku
