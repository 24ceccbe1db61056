#pragma once
// The views of the three things that can be bought in a garden: decoration items, clean spots
// and plant places. They share the mark rule (only the next thing to buy in the main state
// carries a mark), the price shown on a tap of the mark and the purchase with sunshine: the
// sun flies to the mark, bounces, and the thing's own finishing announces the unlock.
#include <functional>
#include <memory>
#include <vector>

#include "garden/BehavShelf.h"
#include "garden/CtrThingMark.h"
#include "garden/GardenConf.h"
#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/event/Delegate.h"

namespace runtime {
class GameObject;
class SkeletonGraphic;
}  // namespace runtime

namespace sudoku {

class GardenThingView : public runtime::Component, public IGardenThingView {
public:
    ~GardenThingView() override;
    // The record this view shows (none while pooled).
    virtual IGardenThing* Record() const = 0;
    virtual ThingMarkIcon MarkKind() const = 0;
    virtual void UnlockInModel() = 0;
    virtual void Finish() = 0;

    void HideCanBuidIcon() override;
    void HideMark() override { markCtr.Hide(); }
    void UpdateIconShow() { HideCanBuidIcon(); }
    void ShowNextBuildPrice();
    void Purchase();
    void OnHint();

    CtrThingMark markCtr;
    bool buy = false;

protected:
    void WireMark();
    void ListenHint(bool on);
    void ListenIconShow(bool on);
    virtual void OnIconShow() { HideCanBuidIcon(); }

private:
    runtime::Delegate<void()> onHint_, onIconShow_;
    bool hint_ = false, iconShow_ = false;
};

class BehavShelfItem : public GardenThingView {
public:
    void Init(ItemPtr item, runtime::GameObject* scenery, runtime::GameObject* labelContent);
    void SetParent(runtime::GameObject* labelContent);
    void UpdateUI() {}
    void ShowCanBuildIcon() override;
    void Remove();
    void Dispose();
    IGardenThing* Record() const override { return info.get(); }
    ThingMarkIcon MarkKind() const override { return ThingMarkIcon::buildIcon; }
    void UnlockInModel() override;
    void Finish() override;

    ItemPtr info;
    runtime::Handle<runtime::GameObject> parent;
};

class BehavClean : public GardenThingView {
public:
    void Init(CleanPtr clean, runtime::GameObject* background, runtime::GameObject* labelContent);
    void UpdateUI();
    void ShowCanBuildIcon() override { markCtr.Hide(); }
    void ShowAnimObject(bool on);
    void HideTrash(bool unlocked);
    void ShowClean(bool unlocked);
    void DoCleanAnim();
    void OnDoCleanAnimationFinish();
    void SetParent(runtime::GameObject* labelContent);
    void Remove();
    void Dispose();
    IGardenThing* Record() const override { return infoClean.get(); }
    ThingMarkIcon MarkKind() const override { return ThingMarkIcon::clearIcon; }
    void UnlockInModel() override;
    void Finish() override;

    CleanPtr infoClean;
    runtime::Handle<runtime::GameObject> panel;
    std::vector<runtime::Handle<runtime::GameObject>> aniNeedObjectList, showGameObjectList, hideGameObjectList;
    bool aniPlaying = false;
};

class BehavPlant : public GardenThingView {
public:
    static constexpr const char* TapAnimation = "dianji";
    static constexpr const char* IdleAnimation = "bide";

    void Init(ShelfPtr shelf, std::vector<PlantPtr> variants, runtime::GameObject* labelContent);
    void UpdateUI();
    void LoadImage();
    void ShowBuildPrice() { ShowNextBuildPrice(); }
    void ShowCanBuildIcon() override;
    void HideCanBuidIcon() override;
    void HideMark() override;
    void Remove();
    void Dispose();
    void OnIconClick();
    void PlayTapAnimation();
    IGardenThing* Record() const override { return info.get(); }
    ThingMarkIcon MarkKind() const override { return ThingMarkIcon::plantIcon; }
    void UnlockInModel() override;
    void Finish() override;
    bool HasSkeleton() const { return static_cast<bool>(skeleton); }
    // No variant of this place is sold for sunshine and none is owned yet.
    bool ChoiceOnly() const;

    std::vector<PlantPtr> infos;
    PlantPtr info;
    ShelfPtr shelf;
    runtime::Handle<runtime::GameObject> icon, unlockEffect, lockIcon, labelContent;
    runtime::Handle<runtime::SkeletonGraphic> skeleton;
    bool dirty = true;

protected:
    void OnIconShow() override;

private:
    void LoadSkeleton(bool playTap);
    // The lock a place sold only by choice shows in the main state, tapped to open its choices.
    void ShowLockImage();
    runtime::Delegate<void(PlantPtr)> onSwitch_;
    bool first_ = true;
    int loadTicket_ = 0;
};

}  // namespace sudoku
