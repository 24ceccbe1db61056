/*
 * Shows one garden shelf: it binds a shelf record, fits the plants, items and cleans to it, and
 * plays the clean animation. Init comes first and builds the plants at once; a later UpdateUI
 * loads the shelf and background prefabs, and only when both replies are in does OnSceneryArrived
 * build the items and cleans, which need objects inside that scenery. Views are held by handles
 * and recycled through pools when the next shelf needs fewer of them. Plants, items and cleans
 * also join gardenThingBehavList, through which icons and marks are switched together. Dispose
 * stops the listening and makes replies still on their way count for nothing.
 */
#include "garden/BehavShelf.h"

#include "common/MessageCentre.h"
#include "content/MgrABundleLoader.h"
#include "garden/GardenBars.h"
#include "garden/GardenThingViews.h"
#include "garden/GardenTimer.h"
#include "garden/MgrGardenModel.h"
#include "garden/MgrGardenScene.h"
#include "runtime/anim/Animation.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/graphics/Image.h"
#include "ui/framework/MgrInput.h"

namespace sudoku {

namespace tw = runtime::tweens;
using runtime::GameObject;
using runtime::Handle;

namespace {
// Gives null, with a log line, both for a null root and for a path that is not there, so callers
// test the result before taking a handle.
GameObject* part(GameObject* root, const char* path) {
    GameObject* o = root ? root->find(path) : nullptr;
    if (!o) runtime::logError("BehavShelf: no {}", path);
    return o;
}
}  // namespace

// Covers a shelf destroyed without Dispose; after Dispose the flag is already false and this does
// nothing.
BehavShelf::~BehavShelf() { Listen(false); }

// Repeating the current state does nothing, so Init can run for shelf after shelf and still
// register once.
void BehavShelf::Listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    auto& centre = GardenMessageCentre::instanve();
    if (on) {
        // The delegates are kept in members because the removal below has to pass the same ones
        // back.
        onThingChange_ = runtime::Delegate<void()>::bind(this, &BehavShelf::GetCurThingInThisShelf);
        onCleanAnimation_ = runtime::Delegate<void(CleanPtr, std::function<void()>)>::bind(this, &BehavShelf::PlayCleanAnimation);
        centre.AddListener(MessageId::OnCurThingChange, onThingChange_);
        centre.AddListener(MessageId::DoCleanAnimation, onCleanAnimation_);
    } else {
        centre.RemoveListener(MessageId::OnCurThingChange, onThingChange_);
        centre.RemoveListener(MessageId::DoCleanAnimation, onCleanAnimation_);
    }
}

// May be called again to show another shelf. A null shelf leaves no items and sends the plant
// views to the pool.
void BehavShelf::Init(const ShelfPtr& s) {
    info_ = s;
    const auto* list = s ? ConfShelfItems::GetShelfItems(s->id) : nullptr;
    items = list ? *list : std::vector<ItemPtr>{};
    GameObject* self = gameObject();
    // The children are looked up once per object. The flag is set before the lookups, so a missing
    // part is logged once and its handle stays empty.
    if (!found_ && self) {
        found_ = true;
        if (GameObject* o = part(self, "shelf")) shelf = o->handle();
        if (GameObject* o = part(self, "bg")) bg = o->handle();
        if (GameObject* o = part(self, "plants/temp")) tmpPlant = o->handle();
        if (GameObject* o = part(self, "GardenThingIconContent")) labelContent = o->handle();
        // Screens wider than the reference widen the background with them (and lift it, see
        // the adapter on the loaded background); taller ones grow it to cover their height.
        const float w = GardenCanvas::Width() / 1080.0f, h = GardenCanvas::Height() / 1920.0f;
        // Width wins over height: a canvas 1296 wide gives w = 1.2 and scale 1.2 whatever its
        // height. With both ratios at 1 or below the scale is left alone.
        if (GameObject* b = bg.get()) {
            if (w > 1.0f) b->rectTransform().setLocalScale({w, w, w});
            else if (h > 1.0f) b->rectTransform().setLocalScale({h, h, h});
        }
    }
    // Makes the next UpdateUI that finds both bundles on the device load the scenery anew.
    dirty = true;
    // Emptied before BuildPlants, which appends to it; items and cleans join again only once the
    // scenery is in.
    gardenThingBehavList.clear();
    BuildPlants();
    GetCurThingInThisShelf();
    Listen(true);
}

// Runs from Init and again on each OnCurThingChange message. A finished shelf has no current
// thing, so the pointer is then null.
void BehavShelf::GetCurThingInThisShelf() {
    if (!info_) return;
    auto [finished, thing] = MgrGardenModel::Instance().FindSmallLockInShelf(info_->id);
    finishThiShelf = finished;
    curThingInShelf_ = finished ? nullptr : thing;
}

// Brings the number of views to the number of places, then binds view i to place i. With five
// views and three places, the first two views go to the pool and the other three are bound afresh.
void BehavShelf::BuildPlants() {
    const ConfPlant::PlaceMap* places = info_ ? ConfPlant::GetShelfIdxPlants(info_->id) : nullptr;
    const std::size_t count = places ? places->size() : 0;
    while (ctrPlants.size() > count) {
        // A view whose object has died is dropped from the list without entering the pool.
        if (BehavPlant* p = ctrPlants.front().get()) {
            p->gameObject()->setActive(false);
            p->Remove();
            ctrPool.push_back(ctrPlants.front());
        }
        ctrPlants.erase(ctrPlants.begin());
    }
    while (ctrPlants.size() < count) {
        if (!ctrPool.empty()) {
            Handle<BehavPlant> h = ctrPool.front();
            ctrPool.erase(ctrPool.begin());
            // A dead handle from the pool falls through to cloning, so the place still gets a
            // view.
            if (BehavPlant* p = h.get()) {
                p->gameObject()->setActive(true);
                ctrPlants.push_back(h);
                continue;
            }
        }
        GameObject* t = tmpPlant.get();
        // Without the template the list stays shorter than the places; the loop below goes by the
        // list, so its index stays in range.
        if (!t) break;
        GameObject* copy = t->clone(t->parent());
        copy->setActive(true);
        copy->setName("Plant" + std::to_string(ctrPlants.size()));
        ctrPlants.emplace_back(copy->addComponent<BehavPlant>());
    }
    for (std::size_t i = 0; i < ctrPlants.size() && places; ++i)
        if (BehavPlant* p = ctrPlants[i].get()) {
            p->Init(info_, (*places)[i].second, labelContent.get());
            gardenThingBehavList.push_back(p);
        }
}

// The refresh runs on every call, the load only when Init has marked the shelf dirty and both
// bundles are on the device. The callback is kept only by a call that starts a load, and runs
// after the cleans are built.
void BehavShelf::UpdateUI(std::function<void()> complete) {
    for (auto& h : ctrPlants)
        if (BehavPlant* p = h.get()) p->UpdateUI();
    ShowUnlockedItems(true);
    UpdateClean();
    if (!dirty || !info_ || !info_->bundleShelf || !info_->bundleBg || !info_->bundleShelf->IsOnDevice() ||
        !info_->bundleBg->IsOnDevice())
        return;
    // Cleared only past the check above, so a shelf whose bundles are not there yet tries again on
    // the next call.
    dirty = false;
    arrivals_ = 0;
    pendingComplete_ = std::move(complete);
    // Numbers this load so that late replies can be told apart: if load 4 starts while load 3 is
    // under way, replies carrying 3 are ignored and cannot count as arrivals of load 4.
    const int ticket = ++loadTicket_;
    // The replies hold a handle, not a bare pointer, because the shelf may be destroyed before
    // they come.
    Handle<BehavShelf> self(this);
    auto load = [self, ticket](const std::shared_ptr<BundleInfo>& bundle, const std::string& name, bool isShelf) {
        MgrABundleLoader::Instance().LoadObject(
            bundle, name,
            [self, ticket, isShelf](MgrABundleLoader::PrefabPtr prefab) {
                BehavShelf* live = self.get();
                if (!live || live->loadTicket_ != ticket) return;
                GameObject* parent = (isShelf ? live->shelf : live->bg).get();
                GameObject* made = prefab && parent ? MgrABundleLoader::Instantiate(prefab, parent) : nullptr;
                if (!made) runtime::logError("BehavShelf: the garden's {} could not be built", isShelf ? "shelf" : "background");
                // Called with null too, so a prefab that could not be built still counts as an
                // arrival and the other half is not held up.
                live->OnSceneryArrived(isShelf, made);
            },
            nullptr, [] { runtime::logError("BehavShelf: a garden bundle could not be read"); }, true);
    };
    load(info_->bundleShelf, info_->name, true);
    load(info_->bundleBg, info_->name, false);
}

void BehavShelf::OnSceneryArrived(bool isShelf, GameObject* object) {
    GameObject* parent = (isShelf ? shelf : bg).get();
    if (parent && object) {
        // The previous garden's scenery goes: it is replaced, never stacked.
        for (std::size_t i = parent->childCount(); i-- > 0;)
            if (GameObject* c = parent->child(i); c && c != object) c->destroyImmediate();
        (isShelf ? shelfContent : bgContent) = object->handle();
        if (!isShelf) {
            auto* adapter = object->addComponent<CtrGardenBgAdapter>();
            // Only a background widened for a wide screen is lifted.
            if (GardenCanvas::Width() / 1080.0f <= 1.0f) adapter->unit = 0.0f;
            adapter->Apply();
        }
    }
    // The two replies may come in either order; the first makes the count 1 and returns, the
    // second goes on.
    if (++arrivals_ < 2) return;
    BuildItems();
    // False because this is the first display: unlocked items appear at full size, with automatic
    // play off.
    ShowUnlockedItems(false);
    BuildCleans();
    // Moved out of the member before it runs, so a callback that starts another load can store its
    // own.
    if (auto done = std::move(pendingComplete_)) done();
}

// Null until the matching scenery has arrived, or when it has no object of that name. Any path
// other than "shelf" means the background.
GameObject* BehavShelf::GetItem(const ShelfItemInfo& item) const {
    GameObject* root = (item.path == "shelf" ? shelfContent : bgContent).get();
    return root ? root->find(item.displayName) : nullptr;
}

// Pools as BuildPlants does, but new views sit on labels made by the scene, and each is tied to
// its object in the scenery.
void BehavShelf::BuildItems() {
    while (ctrShelfItemList.size() > items.size()) {
        if (BehavShelfItem* v = ctrShelfItemList.front().get()) {
            v->Remove();
            ctrShelfItemPool.push_back(ctrShelfItemList.front());
        }
        ctrShelfItemList.erase(ctrShelfItemList.begin());
    }
    while (ctrShelfItemList.size() < items.size()) {
        if (!ctrShelfItemPool.empty()) {
            Handle<BehavShelfItem> h = ctrShelfItemPool.front();
            ctrShelfItemPool.erase(ctrShelfItemPool.begin());
            if (h) {
                ctrShelfItemList.push_back(h);
                continue;
            }
        }
        GameObject* label = MgrGardenScene::Instance().CreateThingLabel(shelf.get());
        if (!label) break;
        ctrShelfItemList.emplace_back(label->addComponent<BehavShelfItem>());
    }
    for (std::size_t i = 0; i < ctrShelfItemList.size(); ++i)
        if (BehavShelfItem* v = ctrShelfItemList[i].get()) {
            v->Init(items[i], GetItem(*items[i]), labelContent.get());
            gardenThingBehavList.push_back(v);
        }
}

void BehavShelf::ClosePlayAutomatically(GameObject* object) {
    if (!object) return;
    for (runtime::Animation* a : object->getComponentsInChildren<runtime::Animation>(true)) a->setPlayAutomatically(false);
}

// True is for refreshes, where an object going from hidden to shown grows from 0.2 to full size in
// 0.35 seconds; one already active is not animated again. False is for freshly loaded scenery.
void BehavShelf::ShowUnlockedItems(bool keepAutoPlay) {
    if (!shelfContent || !bgContent) return;
    for (const ItemPtr& item : items) {
        if (!item) continue;
        GameObject* o = GetItem(*item);
        if (!o) continue;
        if (item->isUnlock) {
            // Done ahead of setActive(true) below, while the object may still be inactive.
            if (!keepAutoPlay) ClosePlayAutomatically(o);
            if (!o->activeSelf()) {
                o->setActive(true);
                // A newly bought item grows into its place.
                if (keepAutoPlay) {
                    o->rectTransform().setLocalScale({0.2f, 0.2f, 1});
                    tw::scale(*o, 1.0f, 0.35f);
                }
            }
        } else {
            o->setActive(false);
        }
    }
}

void BehavShelf::BuildCleans() {
    GameObject* back = bgContent.get();
    // Stays empty when the background is missing or has no animation; PlayCleanAnimation then
    // takes its fade instead.
    cleanAnimtion = Handle<runtime::Animation>(back ? back->getComponent<runtime::Animation>() : nullptr);
    if (runtime::Animation* a = cleanAnimtion.get()) a->stop();
    cleanInfoList = info_ ? ConfClean::GetConfCleanList(info_->id) : std::vector<CleanPtr>{};
    while (ctrCleanList.size() > cleanInfoList.size()) {
        if (BehavClean* v = ctrCleanList.front().get()) {
            v->Remove();
            ctrCleanPool.push_back(ctrCleanList.front());
        }
        ctrCleanList.erase(ctrCleanList.begin());
    }
    while (ctrCleanList.size() < cleanInfoList.size()) {
        if (!ctrCleanPool.empty()) {
            Handle<BehavClean> h = ctrCleanPool.front();
            ctrCleanPool.erase(ctrCleanPool.begin());
            if (h) {
                ctrCleanList.push_back(h);
                continue;
            }
        }
        GameObject* label = MgrGardenScene::Instance().CreateThingLabel(shelf.get());
        if (!label) break;
        ctrCleanList.emplace_back(label->addComponent<BehavClean>());
    }
    for (std::size_t i = 0; i < ctrCleanList.size(); ++i)
        if (BehavClean* v = ctrCleanList[i].get()) {
            v->Init(cleanInfoList[i], back, labelContent.get());
            gardenThingBehavList.push_back(v);
        }
}

void BehavShelf::UpdateClean() {
    for (auto& h : ctrCleanList)
        if (BehavClean* v = h.get()) v->UpdateUI();
}

// Both ways of removing the rubbish only set a length; the steps after them are shared. A null
// clean returns before input is blocked.
void BehavShelf::PlayCleanAnimation(CleanPtr clean, std::function<void()> callback) {
    if (!clean) return;
    float length = 0.0f;
    runtime::Animation* a = cleanAnimtion.get();
    if (a && a->hasClip(clean->animationName)) {
        a->play(clean->animationName);
        length = a->clipLength(clean->animationName);
    } else {
        // A background without its clean clip: the rubbish fades away instead, so the
        // purchase still finishes.
        length = 0.6f;
        if (GameObject* back = bgContent.get())
            for (const std::string& name : clean->hideObjectList)
                if (GameObject* o = back->find(name))
                    if (auto* img = o->getComponent<runtime::Image>())
                        tw::to<float>([img] { return img->color().a; },
                                      [img](float v) {
                                          // The current colour is read at each step, so only its
                                          // alpha changes.
                                          runtime::Color c = img->color();
                                          c.a = v;
                                          img->setColor(c);
                                      },
                                      0.0f, length, tw::componentTarget(*img));
    }
    MgrInput::BlockInput(true);
    const int id = clean->id;
    // Fires at 85% of the length: a 2 second clip gives 1.7 seconds, the fade 0.51. Input is
    // released last, after the callback and the broadcast. The closure holds the id and callback
    // but not the shelf, so it does not need the shelf to be alive.
    GardenTimer::RunAfter(length * 0.85, [callback = std::move(callback), id] {
        if (callback) callback();
        GardenMessageCentre::instanve().Broadcast(MessageId::OnUnlockClaenAnimationFinish, id);
        MgrInput::BlockInput(false);
    });
}

// Between Init and the arrival of the scenery this reaches the plants alone.
void BehavShelf::ShowAllCanBuild() {
    for (IGardenThingView* v : gardenThingBehavList) v->ShowCanBuildIcon();
}
void BehavShelf::HideCanBuildIcon() {
    for (IGardenThingView* v : gardenThingBehavList) v->HideCanBuidIcon();
}
void BehavShelf::HideAllMark() {
    for (IGardenThingView* v : gardenThingBehavList) v->HideMark();
}

// Goes through the pools as well as the views in use, since pooled views are still live objects.
void BehavShelf::Dispose() {
    for (auto* list : {&ctrCleanPool, &ctrCleanList})
        for (auto& h : *list)
            if (BehavClean* v = h.get()) v->Dispose();
    for (auto* list : {&ctrPool, &ctrPlants})
        for (auto& h : *list)
            if (BehavPlant* v = h.get()) v->Dispose();
    for (auto* list : {&ctrShelfItemPool, &ctrShelfItemList})
        for (auto& h : *list)
            if (BehavShelfItem* v = h.get()) v->Dispose();
    GardenMessageCentre::instanve().ClearListeners(MessageId::UpdateIconShow);
    Listen(false);
    // No load carries the new number, so replies that come after this are dropped.
    ++loadTicket_;
}

}  // namespace sudoku
