#pragma once
// One garden on screen: its scenery (the shelf and the background, from bundles), a view per
// plant place, decoration item and clean spot, pooled across gardens, the next thing to buy in
// this garden, and the marks of all things switched together for the garden's UI states.
#include <functional>
#include <memory>
#include <vector>

#include "garden/GardenConf.h"
#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/event/Delegate.h"

namespace runtime {
class Animation;
class GameObject;
}  // namespace runtime

namespace sudoku {

class BehavClean;
class BehavPlant;
class BehavShelfItem;

class IGardenThingView {
public:
    virtual ~IGardenThingView() = default;
    virtual void ShowCanBuildIcon() = 0;
    virtual void HideCanBuidIcon() = 0;
    virtual void HideMark() = 0;
};

class BehavShelf : public runtime::Component {
public:
    ~BehavShelf() override;
    void Init(const ShelfPtr& shelf);
    void UpdateUI(std::function<void()> complete = nullptr);
    runtime::GameObject* GetItem(const ShelfItemInfo& item) const;
    void GetCurThingInThisShelf();
    void UpdateClean();
    void ShowAllCanBuild();
    void HideCanBuildIcon();
    void HideAllMark();
    static void ClosePlayAutomatically(runtime::GameObject* object);
    void PlayCleanAnimation(CleanPtr clean, std::function<void()> callback);
    void Dispose();

    const ShelfPtr& info() const { return info_; }
    IGardenThing* curThingInShelf() const { return curThingInShelf_; }
    bool finishThiShelf = false;
    bool dirty = true;

    runtime::Handle<runtime::GameObject> bg, shelf, bgContent, shelfContent, labelContent, tmpPlant;
    runtime::Handle<runtime::Animation> cleanAnimtion;
    std::vector<runtime::Handle<BehavPlant>> ctrPlants, ctrPool;
    std::vector<ItemPtr> items;
    std::vector<runtime::Handle<BehavShelfItem>> ctrShelfItemList, ctrShelfItemPool;
    std::vector<CleanPtr> cleanInfoList;
    std::vector<runtime::Handle<BehavClean>> ctrCleanList, ctrCleanPool;
    std::vector<IGardenThingView*> gardenThingBehavList;

private:
    void BuildPlants();
    void BuildItems();
    void ShowUnlockedItems(bool keepAutoPlay);
    void BuildCleans();
    void OnSceneryArrived(bool isShelf, runtime::GameObject* object);
    void Listen(bool on);

    ShelfPtr info_;
    IGardenThing* curThingInShelf_ = nullptr;
    bool found_ = false;
    int arrivals_ = 0;
    std::function<void()> pendingComplete_;
    runtime::Delegate<void()> onThingChange_;
    runtime::Delegate<void(CleanPtr, std::function<void()>)> onCleanAnimation_;
    bool listening_ = false;
    int loadTicket_ = 0;
};

}  // namespace sudoku
