#pragma once
// The home tab of the main page, the screen between games: continue the saved game, start a new
// one, the daily challenge, the activity, the daily tasks, the lucky wheel, the coin counter
// and, at the top, settings, the trophy room and themes. Most of these are controls of other
// areas; this page finds them in its panel, starts them, themes them and routes the taps.
#include <string>

#include "engine/puzzle/PuzzleTypes.h"
#include "play/model/SudokuTime.h"
#include "runtime/core/Handle.h"
#include "storage/SaveData.h"
#include "runtime/core/Vector.h"
#include "ui/animation/FlyObjects.h"
#include "ui/pages/PageMainBase.h"

namespace runtime {
class Text;
}

namespace sudoku {

class CtrDailyBtn;
class CtrDailyTask;
class CtrPuzzleActiBtn;
class CtrShopCoinWithAdd;
class CtrTurnPlateButton;
class SudokuGame;

class CtrPageHome : public PageMainBase, public IShopCoinHost {
public:
    void Init(PageMain* main, runtime::GameObject* page, runtime::GameObject* toggle) override;
    void InitUI() override;
    void SetTheme(ThemeId theme) override;
    void Show(const UIParam& param) override;
    void Hide() override;

    void ResetDailyButtonScale();
    void PlayNewGameButtonAnimation();
    runtime::Vec3 GetNewGameButtonPosition() const;
    void RefreshContinueButton();
    // New Game keeps its place under Continue; alone, it takes Continue's place so that no
    // empty slot is left between the cards and it.
    void LayoutBottomButtons();
    // "{0}  {1}": what the saved game is, in the player's language (its board for a 6x6 or a
    // 16x16 game, its difficulty for a 9x9 one), and the time played.
    static std::string ContinueStateText(const SaveData& save);

    IShopCoin* iShopCoin() override;
    runtime::GameObject* ShopCoinGo() override { return shopCoinGo.get(); }

    runtime::GameObject* settingBtn() const { return settingBtn_.get(); }
    runtime::GameObject* rewardBtn() const { return rewardBtn_.get(); }
    runtime::GameObject* themeBtn() const { return themeBtn_.get(); }
    runtime::GameObject* btnContinue() const { return btnContinue_.get(); }
    runtime::GameObject* newGameBtn() const { return newGameBtn_.get(); }
    runtime::GameObject* dailyChallengeBtn() const { return dailyChallengeBtn_.get(); }
    runtime::GameObject* activityBtn() const { return activityBtn_.get(); }
    runtime::Text* continueStateText() const { return continueStateText_.get(); }
    CtrTurnPlateButton* ctrTurnPlateButton() const { return ctrTurnPlateButton_.get(); }
    CtrDailyBtn* ctrDailyBtn() const { return ctrDailyBtn_.get(); }
    CtrPuzzleActiBtn* ctrActiBtn() const { return ctrActiBtn_.get(); }
    CtrDailyTask* ctrDailyTask() const { return ctrDailyTask_.get(); }

protected:
    void onDestroy() override;

private:
    void OnEnterHomePage();
    static void OnEnterHomePageAni();
    void Subscribe(bool on);
    void OnSettingClick();
    void OnRewardClick();
    void OnThemeClick();
    void OnNewGameClick();
    void OnContinueClick();
    void OnDailyChallengeClick();

    runtime::Handle<runtime::GameObject> settingBtn_, rewardBtn_, themeBtn_;
    runtime::Handle<runtime::GameObject> btnContinue_, newGameBtn_;
    // New Game's authored place (under Continue); captured once the buttons are found.
    runtime::Vec2 newGameUnderContinue_;
    runtime::Handle<runtime::GameObject> dailyChallengeBtn_, activityBtn_;
    runtime::Handle<runtime::Text> continueStateText_;
    runtime::Handle<CtrTurnPlateButton> ctrTurnPlateButton_;
    runtime::Handle<CtrDailyBtn> ctrDailyBtn_;
    runtime::Handle<CtrPuzzleActiBtn> ctrActiBtn_;
    runtime::Handle<CtrDailyTask> ctrDailyTask_;
    runtime::Handle<CtrShopCoinWithAdd> shopCoin_;
    runtime::Handle<runtime::GameObject> shopCoinGo;
    bool subscribed_ = false;
};

}  // namespace sudoku
