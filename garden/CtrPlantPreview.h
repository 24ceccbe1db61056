#pragma once
// The list of a plant place's variants at the bottom of the garden: each cell shows the
// variant's picture, whether it is in use, and how a locked one is paid for (a video, coins or
// an in-app price). Tapping an owned variant puts it in use; a locked coin variant is bought
// with coins and a locked video variant with a watched video.
#include <vector>

#include "garden/GardenConf.h"
#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/event/Delegate.h"

namespace runtime {
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace runtime

namespace sudoku {

class InfiniteScrollH;

class BehavPlantPreview : public runtime::Component {
public:
    static constexpr const char* VideoPlacement = "VGP";
    ~BehavPlantPreview() override;
    BehavPlantPreview* Init();
    void Show(PlantPtr variant);
    void Refresh();
    void OnClick();
    void Dispose();
    // "US$0.99": the in-app price in its shortest decimal form.
    static std::string IapPriceText(float price);

    PlantPtr info;
    runtime::Handle<runtime::Image> icon;
    runtime::Handle<runtime::Text> price, iapPrice;
    runtime::Handle<runtime::GameObject> select, video, noVideo, coin, money;
    bool dirty = true;

private:
    void UseVariant();
    void OnVideoState();
    runtime::Delegate<void(PlantPtr)> onSwitch_;
    runtime::Delegate<void()> onVideo_;
    bool inited_ = false, listening_ = false;
};

class CtrPlantPreview : public runtime::Component {
public:
    CtrPlantPreview* Init();
    void Show(const std::vector<PlantPtr>& variants);
    void SetContentRaycastTarget(bool on);
    void Dispose();

    std::vector<runtime::Handle<BehavPlantPreview>> behavs;
    runtime::Handle<InfiniteScrollH> scroll;
    runtime::Handle<runtime::GameObject> item;
    std::vector<PlantPtr> infos;
    runtime::Handle<runtime::ScrollRect> scrollRect;
    runtime::Handle<runtime::Image> contentNIG;
};

}  // namespace sudoku
