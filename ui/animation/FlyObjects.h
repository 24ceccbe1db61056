#pragma once
// Rewards flying across the screen: a coin or sun icon from where it was earned to the coin
// counter or the garden button, a garden sun to a point in the garden, a sunshine reward with
// its "+n" label. Every flight blocks input, plays a start sound, moves the object along a
// Bezier curve while scaling (and perhaps turning) it, plays an end sound, runs the arrival
// effects and the caller's callback, hides the object and frees input 0.2 s later.
#include <functional>
#include <string>
#include <vector>

#include "play/common/SingletonHolder.h"
#include "runtime/assets/Sprite.h"
#include "runtime/core/Handle.h"
#include "runtime/routine/Routine.h"
#include "runtime/ui/graphics/Image.h"
#include "storage/ReusePool.h"
#include "ui/animation/EaseCurves.h"
#include "ui/framework/BaseUI.h"

namespace runtime {
class RectTransform;
class Text;
}

namespace sudoku {

// ---- What the flights need of the coin counter ----
enum class CollectAniType { Single = 0, Multiply = 1 };

// Where flying items land.
class IFlyTarget {
public:
    virtual ~IFlyTarget() = default;
    // World position where flying coins land.
    virtual runtime::Vec3 GetTargetPos() = 0;
    // The rectangle of the target's icon (none when it has no icon).
    virtual runtime::RectTransform* GetIconRectTrans() = 0;
};

class IShopCoin : public IFlyTarget {
public:
    virtual void SetTxt(int count) = 0;
    virtual void OnFirstFlyEnd(CollectAniType mode) = 0;
};

// A page or pop-up that shows a coin counter.
class IShopCoinHost {
public:
    virtual ~IShopCoinHost() = default;
    virtual IShopCoin* iShopCoin() = 0;
    virtual runtime::GameObject* ShopCoinGo() = 0;
};

// The flight itself: path, scale and turn, driven by the in-house tweening framework.
class FlyObjectBeizer : public runtime::Cloneable<FlyObjectBeizer, BaseComponent> {
public:
    void Play();
    void Play(std::function<void()> onComplete);

    runtime::Handle<runtime::GameObject> movePoint;
    runtime::Handle<runtime::GameObject> startPoint, endPoint;
    std::vector<runtime::Handle<runtime::GameObject>> controlPointList;
    float interval = 0.6f;
    EaseType speedEase = EaseType::InOutQuad;
    float originScale = 1, targetScale = 1;
    EaseType scaleEase = EaseType::Linear;
    bool isUseRotationZ = false;
    float originZRoation = 0, targetZRation = 0;
    EaseType rotaionEase = EaseType::Linear;

protected:
    void remapReferences(const runtime::CloneMap& map) override;
};

enum class FlyIconType { Coin = 0, Sun = 1 };

// One pooled coin or sun icon with its timed flight and its arrival at the property bar.
class FlyObjectIcon : public runtime::Cloneable<FlyObjectIcon>, public IPoolItem {
public:
    void FlyIcon(runtime::Vec3 start, runtime::Vec3 end, std::vector<runtime::Handle<runtime::GameObject>> controlPoints,
                 FlyIconType type, std::function<void()> onComplete);
    void FlyIconToPropertyBar(runtime::Vec3 start, runtime::Vec3 end,
                              std::vector<runtime::Handle<runtime::GameObject>> controlPoints, FlyIconType type, int count,
                              std::function<void()> onComplete);
    void OnOutPool() override;
    void OnBackToPool() override;
    void Init() {}
    // The coin counter on the top pop-up, else on the top page; kept while it lives.
    IShopCoin* FindShopCoin();

    // The coin count-up at the counter and the coin item's forced update belong to the store;
    // it installs them here. Without them a coin's arrival only tells the counter.
    static inline std::function<void(IShopCoin& counter, int count)> countUpCoins;

    std::shared_ptr<runtime::Sprite> coinSprite, sunSprite;
    runtime::Handle<FlyObjectBeizer> flyIcon;
    runtime::Handle<runtime::Image> iconImg;
    FlyIconType iconType = FlyIconType::Coin;
    int propertyNum = 0;
    bool toPropertyBar = false;
    std::function<void()> onComplete;

protected:
    void onDisable() override;
    void remapReferences(const runtime::CloneMap& map) override;

private:
    void Start(runtime::Vec3 start, runtime::Vec3 end, std::vector<runtime::Handle<runtime::GameObject>> controls,
               FlyIconType type, std::function<void()> callback);
    runtime::Routine FlyRoutine(std::function<void()> callback);
    void OnArriveAtPropertyBar();
    void BeginFly();
    void EndFly();

    IShopCoin* shopCoin = nullptr;
    runtime::Handle<runtime::Object> shopCoinOwner_;
    bool blocking_ = false;
};

// The two garden fly objects, made once under the fly-effect root and reused for every garden
// flight.
class GardenFlyObjects : public SingletonHolder<GardenFlyObjects> {
public:
    static constexpr const char* TypeName = "GardenFlyObjects";
    static constexpr const char* TemplatePath = "UI/Garden/GardenFlyObjects";

    void Init(std::function<void()> onDone) override;
    // False (logged) when the template or one of its parts is missing.
    bool AttachGardenFlyObjects(runtime::GameObject* root);
    void FlyGardenSun(runtime::Vec2 end, std::function<void()> onComplete);
    void FlySunshine(float delay, std::function<void()> onComplete, std::function<void()> popQueueNext, bool playSound,
                     int count);
    void ShowSunText(bool show);
    static void SetObjectActive(runtime::GameObject* object, bool active);

    runtime::Handle<runtime::GameObject> gardenFlyObjectCanvas, flyGardenSun, gardenSunImg, flySunshine, sunshineImg;
    runtime::Handle<runtime::GameObject> sunTextParent;
    runtime::Handle<runtime::Text> sunText;
    int flyTaskCount = 0;
    bool justPlayedFlyStartSound = false;

private:
    friend class SingletonHolder<GardenFlyObjects>;
    GardenFlyObjects() = default;
    void BeginFly(bool playSound);
    void EndFly();
    runtime::Routine GardenSunRoutine(std::function<void()> onComplete);
    runtime::Routine SunshineRoutine(float delay, std::function<void()> onComplete, bool playSound);
};

}  // namespace sudoku
