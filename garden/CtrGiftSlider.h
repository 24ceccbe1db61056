#pragma once
// A garden's gift progress in its top bar: three bar segments, the count of unlocked things and
// three gift boxes at a third, two thirds and all of the garden's things. An unlock flies a
// flower from the thing to the counter, the bar advances, and a box that is reached opens as a
// pop-up; after a box pays, a coin panel slides in and counts the coins up.
#include <deque>
#include <functional>
#include <vector>

#include "garden/GardenConf.h"
#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/core/Vector.h"
#include "runtime/event/Delegate.h"

namespace runtime {
class GameObject;
class Image;
class Text;
}  // namespace runtime

namespace sudoku {

class CtrGift;

struct GiftBars {
    float first = 0, second = 0, third = 0;
};

class CtrGiftSlider : public runtime::Component {
public:
    // Timings, in seconds (jump in frames).
    float sliderGoTime = 0.6f, flyTimeShort = 0.6f, flyTimeMid = 0.7f, flyTimeLong = 0.8f, gifteInterval = 1.0f,
          cloudTime = 3.0f, flyRewardTime = 0.7f, aimIn = 0.83f, aimOut = 0.83f, waitTime = 1.5f;
    int jump = 25;
    float flowerBiger = 0.25f, flowerInterval = 0.15f;

    // The bar of a garden with `all` things (step all / 3) at `count` unlocked things.
    static GiftBars BarValues(int count, int all);
    // The boxes a count reaches that are not opened yet, in order.
    static std::vector<int> ReachedBoxes(int count, int all, const std::array<bool, 3>& opened);
    static float FlightSeconds(float distance, const CtrGiftSlider& s);

    // Finds the parts under the garden panel and shows the garden's progress.
    void Init(runtime::GameObject* gardenPanel, ShelfPtr showing);
    void ShowGiftExpressInfo();
    void OnSwitchShelf(ShelfPtr next);
    void OnSwitchShelfFinish();
    // A thing was unlocked: the flower starts at its position (panel coordinates for plants and
    // clean spots, `itemPosition` for an item's object) and the bar follows.
    void GetFlyShopPos(GardenThingType type, int id, runtime::Vec2 itemPosition = {});
    void ShowExpressGiftsImg();
    void CloseGiftPop();
    void ActionNext();
    bool FinishAnim() const { return !playAnim && !needGetReward; }
    void Dispose();
    void HideGiftProgress();
    // Coin panel: where the flying coins of a box land (the coin counter).
    runtime::Vec3 GetFlyCoinEndPos() const;
    runtime::GameObject* PlayButton() const { return getGoodPos.get(); }
    runtime::GameObject* TransformUI() const { return transformUI.get(); }

    ShelfPtr showingInfo;
    int unlockGoodsNum = 0, allGoodsNum = 0, eachGiftEpressNum = 0;
    bool isSwitching = false, playAnim = false, needGetReward = false;
    std::deque<std::function<void()>> actions;
    float disFly = 0;
    std::vector<std::function<void()>> AfterGetReward;
    CtrGift* ctrGift = nullptr;
    // The garden shows its main interface (not the preview or a place's plant list): only then
    // does the bar give the top back to the close button and counters.
    static bool mainGardenState();

protected:
    void update() override;
    void onDestroy() override { Dispose(); }

private:
    void ReadCounts(const ShelfPtr& garden);
    void SetBars(const GiftBars& bars);
    void TweenBars(const GiftBars& to);
    void QueueOpenings();
    void Open(int box);
    void UpdateGiftExpressInfo(GardenThingType type, int id);
    void Animate(const ShelfPtr& garden);
    void PlayCoinPanel();
    void ShowCoins(int n);

    runtime::Handle<runtime::GameObject> panel, popGift, slider, flowerNum, flyToGift, trails, transformUI, getReward,
        getGoodPos;
    std::array<runtime::Handle<runtime::GameObject>, 3> gifts, giftRoots;
    std::array<runtime::Image*, 3> segments{};
    runtime::Text* nowExpressTxt = nullptr;
    runtime::Text* getCoinTxt = nullptr;
    runtime::Vec3 processNum;
    bool found_ = false;
    bool listening_ = false;
    bool coinPanelAdded_ = false;
    runtime::Delegate<void(int)> onSwitchShelf_;
    // The coin count-up: frames left, the step and the number shown.
    int countFrames_ = 0, countStep_ = 0, countShown_ = 0;
};

}  // namespace sudoku
