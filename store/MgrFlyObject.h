#pragma once
// Coins arriving on screen. A burst of nine coins pops up with a "+n" label, the coins fly one
// after another into the coin bar of whatever is on top (the top pop-up, else the top page,
// else a bar of the effect's own), the bar counts up, and at the end every bar shows the
// total. A grant that flies goes into the wallet with cache first (so it is saved at once);
// the burst takes it out of the cache when it starts counting, so it is shown exactly once.
//
// The manager owns the fly-effect root under "CanvasFlyEffect", three ready-made bursts that
// differ only in their start layout, and a pool of single flying icons.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "play/common/SingletonHolder.h"
#include "runtime/core/Handle.h"
#include "runtime/routine/Routine.h"
#include "ui/animation/FlyObjects.h"
#include "ui/framework/CoinFlyEffectBase.h"

namespace runtime {
class Text;
class Image;
}  // namespace runtime

namespace sudoku {

class CtrShopCoinUI;

// The effect's own bar, shown only when nothing on screen has one.
class CtrDefaultShopCoinUI;

// One nine-coin burst; the three kinds differ only in their template.
class FlyManyCoin : public CoinFlyEffectBase {
public:
    static constexpr int CoinCount = 9;
    static constexpr double LaunchGap = 0.0666;

    // Builds the template's instance under `parent`; false (logged) when a part is missing.
    bool Init(const char* templatePath, runtime::GameObject* parent);
    void Fly(int amount, IShopCoin* bar, std::function<void()> onEnd);
    void Fly(runtime::Vec3 startPos, int amount, IShopCoin* bar, std::function<void()> onEnd);
    void SetStartPos(runtime::Vec3 position);
    void SetAmountVisible(bool visible);
    void RaiseCoinBar();
    void LowerCoinBar();

    bool Flying() const { return flying_ > 0; }
    runtime::GameObject* instance() const { return flyManyCoin.get(); }
    runtime::Text* amountText() const { return flyCoinTxt.get(); }
    CtrShopCoinUI* fallbackBar() const;

    static constexpr std::array<std::array<int, 2>, 5> coinfadeInSeq{{{0, 2}, {1, 7}, {4, 6}, {3, 5}, {8, -1}}};
    static constexpr std::array<int, 9> coinflySeq{4, 5, 6, 7, 3, 8, 1, 0, 2};

private:
    struct Target {
        IShopCoin* bar = nullptr;
        runtime::Handle<runtime::Object> owner;  // the bar is used only while it lives
        bool owned = false;                      // no owner to watch (a bar of our own)
        IShopCoin* get() const { return owned || owner ? bar : nullptr; }
    };
    Target FindCoinBar(IShopCoin* bar, std::function<void()>& onEnd);
    static runtime::Routine Sequence(runtime::Handle<FlyManyCoin> self, int start, int target, Target bar,
                                     std::function<void()> onEnd);

    runtime::Handle<runtime::GameObject> flyManyCoin;
    runtime::Vec3 defaultPos{};
    runtime::Handle<runtime::GameObject> startPosParent;
    std::array<runtime::Handle<runtime::GameObject>, CoinCount> startPosArr, coinArr;
    std::array<runtime::Handle<runtime::Image>, CoinCount> coinImgArr;
    runtime::Handle<runtime::GameObject> flyCoinTxtParent;
    runtime::Handle<runtime::Text> flyCoinTxt;
    runtime::Handle<runtime::GameObject> defaultBar_;
    runtime::Handle<runtime::GameObject> raised_;
    int flying_ = 0;
};

class MgrFlyObject : public SingletonHolder<MgrFlyObject> {
public:
    static constexpr const char* TypeName = "MgrFlyObject";
    static constexpr const char* RootTemplate = "Prefab/FlyEffect/FlyObjects";
    static constexpr const char* MidTemplate = "Prefab/FlyEffect/FlyManyCoinMid";
    static constexpr const char* MidResultTemplate = "Prefab/FlyEffect/FlyManyCoinMidResult";
    static constexpr const char* LeftTemplate = "Prefab/FlyEffect/FlyManyCoinLeft";
    static constexpr const char* IconTemplate = "Prefab/FlyEffect/FlyIcon";
    static constexpr double CountUpSeconds = 0.5994;

    void Init(std::function<void()> callback) override;

    // The burst every coin reward plays (into the bar on top).
    void FlyCoins(int amount, std::function<void()> onEnd = nullptr);
    void FlyCoinsLeft(int amount, std::function<void()> onEnd);
    void FlyCoinsMid(int amount, IShopCoin* bar, std::function<void()> onEnd);
    void FlyCoinsMid(runtime::Vec3 startPos, int amount, IShopCoin* bar, std::function<void()> onEnd);

    void FlyIcon(runtime::Vec3 start, runtime::Vec3 end, std::vector<runtime::Handle<runtime::GameObject>> controls,
                 FlyIconType type, std::function<void()> onEnd);
    void FlyIconToPropertyBar(runtime::Vec3 start, runtime::Vec3 end,
                              std::vector<runtime::Handle<runtime::GameObject>> controls, FlyIconType type, int count,
                              std::function<void()> onEnd);
    void SetFlyTextVisible(bool visible);
    // Counts `bar` from `start` to `target` over about 0.6 s, taking the difference out of the
    // coin cache as it starts.
    void CountUpCoins(IShopCoin& bar, int start, int target);

    runtime::GameObject* flyObjectRoot() const { return root_.get(); }
    FlyManyCoin* flyManyCoinsmid() const { return mid_.get(); }
    FlyManyCoin* flyManyCoinsmidResult() const { return midResult_.get(); }
    FlyManyCoin* flyManyCoinsLeft() const { return left_.get(); }
    int IdleIcons() const { return static_cast<int>(idleIcons_.size()); }
    // Whether any burst is still flying.
    bool Flying() const;

    ~MgrFlyObject() override;

private:
    friend class SingletonHolder<MgrFlyObject>;
    MgrFlyObject() = default;
    FlyObjectIcon* TakeIcon();
    void GiveIcon(FlyObjectIcon* icon);

    runtime::Handle<runtime::GameObject> root_;
    runtime::Handle<FlyManyCoin> mid_, midResult_, left_;
    std::vector<runtime::Handle<FlyObjectIcon>> idleIcons_;
};

// Start-up member: starts the fly-effect manager once the services are up.
class FlyIconInitStep : public SingletonHolder<FlyIconInitStep> {
public:
    static constexpr const char* TypeName = "FlyIconInitStep";
    void Init(std::function<void()> callback) override;

private:
    friend class SingletonHolder<FlyIconInitStep>;
    FlyIconInitStep() = default;
};

}  // namespace sudoku
