/*
 * Drives the marks, purchases and visible state of decoration items, clean spots and plant places.
 * Init binds a view to a record; one tap on its mark shows the price, and a tap on the price runs
 * the shared Purchase, which takes the sunshine and unlocks the record in the model before
 * anything is animated. Once the sun has landed, the subclass's Finish shows the result and
 * broadcasts the unlock messages. Click and timer callbacks hold a Handle and look the view up
 * again, since it may be gone by then. Remove ends one use of a view, Dispose its last.
 */
#include "garden/GardenThingViews.h"

#include "garden/GardenAniEvents.h"

#include "common/MessageCentre.h"
#include "common/MgrSound.h"
#include "content/MgrABundleLoader.h"
#include "garden/GardenPanel.h"
#include "garden/GardenPops.h"
#include "garden/GardenTimer.h"
#include "garden/MgrGardenModel.h"
#include "garden/MgrGardenScene.h"
#include "runtime/anim/SkeletonData.h"
#include "runtime/anim/SkeletonGraphic.h"
#include "runtime/bundle/AssetBundle.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "ui/animation/FlyObjects.h"
#include "ui/framework/MgrInput.h"

namespace sudoku {

using runtime::GameObject;
using runtime::Handle;

namespace {
// Does nothing for a dead handle, and skips the call when the object is already in the wanted
// state.
void setActive(const Handle<GameObject>& h, bool on) {
    if (GameObject* o = h.get(); o && o->activeSelf() != on) o->setActive(on);
}
// The type counts as well as the id, so item 3 and clean spot 3 are different things. A null on
// either side never matches.
bool sameThing(const IGardenThing* a, const IGardenThing* b) {
    return a && b && a->GetThingType() == b->GetThingType() && a->Id() == b->Id();
}
}  // namespace

// ---- what the three views share ----

GardenThingView::~GardenThingView() {
    // The message centre holds delegates bound to this view, so both must be removed before the
    // view is gone.
    ListenHint(false);
    ListenIconShow(false);
}

// The flag makes repeated calls harmless: a second "on" adds no second listener. The delegate is
// kept in a member because removal needs the same one that was added.
void GardenThingView::ListenHint(bool on) {
    if (on == hint_) return;
    hint_ = on;
    auto& centre = GardenMessageCentre::instanve();
    if (on) {
        onHint_ = runtime::Delegate<void()>::bind(this, &GardenThingView::OnHint);
        centre.AddListener(MessageId::OnClickHint, onHint_);
    } else {
        centre.RemoveListener(MessageId::OnClickHint, onHint_);
    }
}

void GardenThingView::ListenIconShow(bool on) {
    if (on == iconShow_) return;
    iconShow_ = on;
    auto& centre = GardenMessageCentre::instanve();
    if (on) {
        onIconShow_ = runtime::Delegate<void()>::bind(this, &GardenThingView::OnIconShow);
        centre.AddListener(MessageId::UpdateIconShow, onIconShow_);
    } else {
        centre.RemoveListener(MessageId::UpdateIconShow, onIconShow_);
    }
}

// Decides between mark and no mark, and despite its name it also shows one. The view gets the
// default mark only if its record is the current thing, is still locked and the garden is in its
// main state. The flag passed on tells whether the sunshine covers the price: 50 sunshine against
// a price of 50 is enough.
void GardenThingView::HideCanBuidIcon() {
    IGardenThing* record = Record();
    MgrGardenModel& m = MgrGardenModel::Instance();
    MgrGardenScene& scene = MgrGardenScene::Instance();
    BehavShelf* shelf = scene.GetBehavShelf();
    IGardenThing* current = nullptr;
    // The model's current thing counts only when the shelf on screen is the model's current shelf.
    // For another shelf, that shelf itself names its current thing.
    if (shelf && shelf->info() && m.curShelf && m.curShelf->id == shelf->info()->id) current = m.curThing;
    else if (shelf) current = shelf->curThingInShelf();
    if (record && sameThing(current, record) && !record->IsUnlock() && scene.GetGardenUIState() == GardenUIState::mianGardenUI)
        markCtr.ShowDefaultMark(m.sunShine >= record->GetPrice());
    else
        markCtr.Hide();
}

void GardenThingView::ShowNextBuildPrice() {
    if (IGardenThing* record = Record()) markCtr.ShowPrice(record->GetPrice());
}

// Turns an open price back into the default mark, working out again whether it can be afforded.
// Marks in another state are left alone.
void GardenThingView::OnHint() {
    IGardenThing* record = Record();
    if (record && markCtr.IsShowingPrice()) markCtr.ShowDefaultMark(MgrGardenModel::Instance().sunShine >= record->GetPrice());
}

// The clicks go through a Handle rather than `this`, so a tap that arrives after the view is
// destroyed does nothing.
void GardenThingView::WireMark() {
    Handle<GardenThingView> self(this);
    markCtr.OnDefaultClick([self] {
        if (GardenThingView* live = self.get()) live->ShowNextBuildPrice();
    });
    markCtr.OnPriceClick([self] {
        if (GardenThingView* live = self.get()) live->Purchase();
    });
}

// Charges and unlocks at once, then lets the sun fly, so the purchase stands even if the view
// disappears on the way. With 30 sunshine and a price of 20, 10 is left; with a price of 40 the
// popup opens and nothing changes. The unlocked test and `buy` both turn away a second tap while
// the first purchase is still being shown.
void GardenThingView::Purchase() {
    IGardenThing* record = Record();
    if (!record || record->IsUnlock() || buy) return;
    MgrGardenModel& m = MgrGardenModel::Instance();
    const int price = record->GetPrice();
    if (m.sunShine < price) {
        PopNeedSunshine::Open();
        return;
    }
    m.AddSunshine(-price);
    UnlockInModel();
    buy = true;
    const runtime::Vec3 to = markCtr.GetSunIconPos();
    Handle<GardenThingView> self(this);
    GardenFlyObjects::Instance().FlyGardenSun({to.x, to.y}, [self] {
        GardenThingView* live = self.get();
        // Clearing `buy` here means only the first landing goes on to the bounce and Finish; a
        // repeated callback stops at this test.
        if (!live || !live->buy) return;
        live->buy = false;
        live->markCtr.PlayBuyBounce();
        // The half second leaves time for the bounce before Finish hides the mark. The view is
        // looked up again, because it may be destroyed during the wait.
        GardenTimer::RunAfter(0.5, [self] {
            if (GardenThingView* again = self.get()) again->Finish();
        });
    });
}

// ---- decoration items ----

void BehavShelfItem::Init(ItemPtr item, GameObject* scenery, GameObject* labelContent) {
    info = std::move(item);
    parent = scenery ? scenery->handle() : Handle<GameObject>();
    // Views are reused, so the mark is bound and the hint listener added on the first Init only.
    // Later calls just replace the record, position and clicks.
    if (!markCtr.Bound()) {
        markCtr.Bind(gameObject()->find("Bubble"));
        gameObject()->setActive(true);
        ListenHint(true);
    }
    if (info) gameObject()->setName("Item" + std::to_string(info->id));
    SetParent(labelContent);
    markCtr.SetIconType(ThingMarkIcon::buildIcon);
    HideCanBuidIcon();
    WireMark();
    ListenIconShow(true);
}

// Places the view at the scenery's canvas position plus the record's offset: scenery at (100, 50)
// with an offset of (20, -10) gives (120, 40). Missing parts are logged; without scenery or record
// the position stays as it was, but the move under labelContent still happens.
void BehavShelfItem::SetParent(GameObject* labelContent) {
    if (!info) runtime::logError("Error in BehavShelfItem SetParent:info is null");
    if (!MgrGardenScene::Instance().GetBehavShelf()) runtime::logError("Error in BehavShelfItem SetParent:BehavShelf is null");
    GameObject* scenery = parent.get();
    if (!scenery) runtime::logError("Error in BehavShelfItem SetParent:GetItem is null");
    GameObject* self = gameObject();
    if (scenery && info) {
        const runtime::Vec2 c = GardenCanvas::ToCanvas(scenery->rectTransform().position());
        self->rectTransform().setPosition(GardenCanvas::ToWorld({c.x + info->world_x, c.y + info->world_y}));
    }
    if (labelContent) self->setParent(labelContent, true);
}

void BehavShelfItem::ShowCanBuildIcon() {
    if (info && !info->isUnlock) markCtr.ShowLock();
}

void BehavShelfItem::UnlockInModel() {
    if (info) MgrGardenModel::Instance().UnlockItem(info->id);
}

void BehavShelfItem::Finish() {
    markCtr.Hide();
    auto& centre = GardenMessageCentre::instanve();
    centre.Broadcast(MessageId::OnNewItemUnlockUI);
    // The record can be null by now if Remove ran while the sun was flying. The general unlock
    // message still goes out, but the one carrying an id cannot.
    if (info) centre.Broadcast(MessageId::OnNewItemUnlockActionQueue, GardenThingType::Item, info->id);
    MgrSound::Instance().PlaySound("Garden/Buy");
}

// Without its record and icon listener, an unused view cannot bring its mark back. The hint
// listener stays, since the next Init will not add it again; OnHint does nothing without a record.
void BehavShelfItem::Remove() {
    info = nullptr;
    markCtr.Hide();
    ListenIconShow(false);
}

void BehavShelfItem::Dispose() { ListenHint(false); }

// ---- clean spots ----

void BehavClean::Init(CleanPtr clean, GameObject* background, GameObject* labelContent) {
    infoClean = std::move(clean);
    panel = background ? background->handle() : Handle<GameObject>();
    if (!markCtr.Bound()) {
        gameObject()->setActive(true);
        markCtr.Bind(gameObject()->find("Bubble"));
        ListenHint(true);
    }
    // The lists belong to the previous record and must be rebuilt before SetParent and UpdateUI,
    // which both read them. Names not found under the background are left out, so a list may be
    // shorter than the record's.
    aniNeedObjectList.clear();
    showGameObjectList.clear();
    hideGameObjectList.clear();
    auto collect = [background](const std::vector<std::string>& names, std::vector<Handle<GameObject>>& out) {
        for (const std::string& n : names)
            if (GameObject* o = background ? background->find(n) : nullptr) out.push_back(o->handle());
    };
    if (infoClean) {
        collect(infoClean->showObjectList, showGameObjectList);
        collect(infoClean->hideObjectList, hideGameObjectList);
        collect(infoClean->animationObjectList, aniNeedObjectList);
    }
    if (infoClean) gameObject()->setName("Clean" + std::to_string(infoClean->id));
    SetParent(labelContent);
    markCtr.SetIconType(ThingMarkIcon::clearIcon);
    UpdateUI();
    HideCanBuidIcon();
    WireMark();
    ListenIconShow(true);
}

// The record's offset is relative to the first trash object, so the view is put under that object
// to set its position and only then moved to labelContent. Without any trash object it stays where
// it is.
void BehavClean::SetParent(GameObject* labelContent) {
    if (hideGameObjectList.empty() || !infoClean) return;
    GameObject* rubbish = hideGameObjectList.front().get();
    GameObject* self = gameObject();
    if (!rubbish) return;
    self->setParent(rubbish, false);
    self->rectTransform().setAnchoredPosition({infoClean->world_x, infoClean->world_y});
    if (labelContent) self->setParent(labelContent, true);
}

// Shows the spot as trash or as cleaned, according to the record. It does nothing while the
// cleaning animation plays, which would otherwise be cut short by the final state.
void BehavClean::UpdateUI() {
    if (aniPlaying || !infoClean) return;
    ShowAnimObject(false);
    MgrGardenScene& scene = MgrGardenScene::Instance();
    for (const std::string& name : infoClean->hideObjectList) {
        // Trash that the scene reports as the result of a clean is not switched on here while this
        // spot is locked: only this spot's own clean objects are hidden, and the trash keeps its
        // present state. Once unlocked, the spot takes the normal path below.
        if (!scene.IsCleanResultObject(name)) continue;
        if (infoClean->isUnlock) break;
        ShowClean(false);
        return;
    }
    HideTrash(infoClean->isUnlock);
    ShowClean(infoClean->isUnlock);
}

void BehavClean::ShowAnimObject(bool on) {
    for (auto& h : aniNeedObjectList) setActive(h, on);
}
void BehavClean::HideTrash(bool unlocked) {
    for (auto& h : hideGameObjectList) setActive(h, !unlocked);
}
void BehavClean::ShowClean(bool unlocked) {
    for (auto& h : showGameObjectList) setActive(h, unlocked);
}

void BehavClean::UnlockInModel() {
    if (infoClean) MgrGardenModel::Instance().UnlockClean(infoClean->id);
}

void BehavClean::Finish() {
    // Must be set before the broadcast in DoCleanAnim: if a listener calls `done` straight away,
    // setting it afterwards would leave UpdateUI blocked.
    aniPlaying = true;
    DoCleanAnim();
}

// Hands the animation to the listeners together with a `done` callback. Whoever plays it has to
// call `done`, because the cleaned state and the unlock messages wait for it.
void BehavClean::DoCleanAnim() {
    ShowAnimObject(true);
    markCtr.Hide();
    Handle<BehavClean> self(this);
    std::function<void()> done = [self] {
        if (BehavClean* live = self.get()) live->OnDoCleanAnimationFinish();
    };
    GardenMessageCentre::instanve().Broadcast(MessageId::DoCleanAnimation, infoClean, done);
    MgrSound::Instance().PlaySound("Garden/Buy");
}

void BehavClean::OnDoCleanAnimationFinish() {
    // Cleared first, as UpdateUI returns early while it is set.
    aniPlaying = false;
    UpdateUI();
    markCtr.Hide();
    auto& centre = GardenMessageCentre::instanve();
    centre.Broadcast(MessageId::OnNewItemUnlockUI);
    if (infoClean) centre.Broadcast(MessageId::OnNewItemUnlockActionQueue, GardenThingType::Clean, infoClean->id);
}

void BehavClean::Remove() {
    infoClean = nullptr;
    markCtr.Hide();
    ListenIconShow(false);
}

void BehavClean::Dispose() { ListenHint(false); }

// ---- plant places ----

void BehavPlant::Init(ShelfPtr s, std::vector<PlantPtr> variants, GameObject* labels) {
    shelf = std::move(s);
    infos = std::move(variants);
    labelContent = labels ? labels->handle() : Handle<GameObject>();
    GameObject* self = gameObject();
    // Children are looked up and listeners added once per view; the rest of Init runs for each new
    // shelf place.
    if (first_) {
        first_ = false;
        if (GameObject* o = self->find("icon")) {
            icon = o->handle();
            // The unlock effect is laid out as the icon's first child; its clip closes it.
            if (o->childCount() > 0) {
                GameObject* effect = o->child(0);
                unlockEffect = effect->handle();
                if (!effect->getComponent<gardenevent>()) effect->addComponent<gardenevent>();
            }
            Handle<BehavPlant> me(this);
            MgrInputForClick::Get(o)->onClick = [me](GameObject*) {
                if (BehavPlant* live = me.get()) live->OnIconClick();
            };
        }
        if (GameObject* o = self->find("lock")) {
            lockIcon = o->handle();
            // A place sold only for coins or a video opens its choices from its lock.
            Handle<BehavPlant> me(this);
            MgrInputForClick::Get(o)->onClick = [me](GameObject*) {
                // ChoiceOnly is asked at the time of the tap, since a variant may have been
                // unlocked since Init.
                if (BehavPlant* live = me.get(); live && live->ChoiceOnly())
                    GardenMessageCentre::instanve().Broadcast(MessageId::ClickPlant, live->infos);
            };
        }
        onSwitch_ = runtime::Delegate<void(PlantPtr)>::owned(this, [this](PlantPtr variant) {
            // Every place hears this message, so each ignores variants that are not its own. The
            // pointers are compared, so the message must carry the same record object and not a
            // copy.
            if (!variant || std::find(infos.begin(), infos.end(), variant) == infos.end()) return;
            info = variant;
            LoadSkeleton(true);
            if (GameObject* e = unlockEffect.get()) {
                // Switching the effect off and on again restarts it even if it is still active.
                e->setActive(false);
                e->setActive(true);
            }
            MgrSound::Instance().PlaySound("Garden/Buy");
        });
        GardenMessageCentre::instanve().AddListener(MessageId::SwitchPlantUI, onSwitch_);
        ListenHint(true);
    }
    // Picks the variant to show: one in use wins, then the first Normal one, then the first in the
    // list. For A (other type), B (Normal) and C (other type, in use) that is C; with none in use
    // it is B, and with A alone it is A.
    info = nullptr;
    for (const PlantPtr& p : infos)
        if (p && p->type == PlantType::Normal) {
            info = p;
            break;
        }
    for (const PlantPtr& p : infos)
        if (p && p->onUse) {
            info = p;
            break;
        }
    if (!info && !infos.empty()) info = infos.front();
    LoadImage();
    HideCanBuidIcon();
    WireMark();
    Handle<BehavPlant> me(this);
    markCtr.OnChangeClick([me] {
        if (BehavPlant* live = me.get()) live->OnIconClick();
    });
    if (GameObject* e = unlockEffect.get()) e->setActive(false);
    // Makes the next UpdateUI load the plant of the variant just chosen.
    dirty = true;
    ListenIconShow(true);
}

// A plant's mark sits on a separate label object, created on the first call and reused afterwards.
void BehavPlant::LoadImage() {
    if (!markCtr.Bound()) {
        GameObject* label = MgrGardenScene::Instance().CreateThingLabel(labelContent.get());
        if (label) {
            label->setActive(true);
            markCtr.Bind(label->find("Bubble"));
        }
    }
    if (GameObject* label = markCtr.parent.get(); label && info && shelf) {
        label->setName("Place" + std::to_string(info->idx));
        const std::size_t i = static_cast<std::size_t>(info->idx);
        // An index past the end leaves the label where it is. A negative one does too, because the
        // cast turns it into a huge number.
        if (i < shelf->plantPos.size()) label->rectTransform().setAnchoredPosition({shelf->plantPos[i].x, shelf->plantPos[i].y});
        label->setActive(true);
    }
    markCtr.SetIconType(ThingMarkIcon::plantIcon);
}

// One Normal or one unlocked variant is enough to make this false, and so is an empty list.
bool BehavPlant::ChoiceOnly() const {
    for (const PlantPtr& p : infos)
        if (p && (p->type == PlantType::Normal || p->isUnlock)) return false;
    return !infos.empty();
}

void BehavPlant::ShowLockImage() {
    // Only the main state shows it: the preview has the mark's lock, the plant list no marks.
    const bool main = MgrGardenScene::Instance().GetGardenUIState() == GardenUIState::mianGardenUI;
    setActive(lockIcon, ChoiceOnly() && main);
}

// The lock depends on the same state and ownership as the mark, so it is refreshed with every
// change of the mark.
void BehavPlant::HideCanBuidIcon() {
    GardenThingView::HideCanBuidIcon();
    ShowLockImage();
}

void BehavPlant::HideMark() {
    GardenThingView::HideMark();
    ShowLockImage();
}

void BehavPlant::UpdateUI() {
    ShowLockImage();
    setActive(icon, info && info->isUnlock);
    if (info && shelf) {
        const std::size_t i = static_cast<std::size_t>(info->idx);
        if (i < shelf->plantPos.size())
            gameObject()->rectTransform().setAnchoredPosition({shelf->plantPos[i].x, shelf->plantPos[i].y});
    }
    // LoadSkeleton clears `dirty` only when the bundle is on the device, so until then each
    // UpdateUI tries again.
    if (dirty) LoadSkeleton(false);
}

void BehavPlant::OnIconShow() {
    setActive(icon, info && info->isUnlock);
    HideCanBuidIcon();
}

void BehavPlant::LoadSkeleton(bool playTap) {
    if (!info || !info->bundlePlant || !info->bundlePlant->IsOnDevice()) return;
    dirty = false;
    // Each load takes a new number and an older one is dropped when it finishes. If variant A
    // loads as 1 and the player switches to B as 2, a late A finds 1 against 2 and returns, so it
    // cannot replace B.
    const int ticket = ++loadTicket_;
    Handle<BehavPlant> self(this);
    const std::string name = info->name;
    const auto bundleInfo = info->bundlePlant;
    MgrABundleLoader::Instance().LoadBundle(
        bundleInfo,
        [self, ticket, name, playTap, bundleInfo](BundlePtr bundle) {
            BehavPlant* live = self.get();
            if (!live || live->loadTicket_ != ticket || !bundle) return;
            GameObject* holder = live->icon.get();
            auto prefab = MgrABundleLoader::LoadBundleObj(bundle, name);
            GameObject* made = prefab && holder ? MgrABundleLoader::Instantiate(prefab, holder) : nullptr;
            // The old plant is removed only after this test, so a failed load leaves it in place.
            if (!made) {
                runtime::logError("BehavPlant: no plant {} in its bundle", name);
                return;
            }
            // The previous plant goes; the unlock effect stays behind the new one.
            for (std::size_t i = holder->childCount(); i-- > 0;) {
                // Going from the last child down keeps the remaining indexes right while children
                // are destroyed.
                GameObject* c = holder->child(i);
                if (c && c != made && c != live->unlockEffect.get()) c->destroyImmediate();
            }
            made->setSiblingIndex(0);
            auto* skeleton = made->getComponent<runtime::SkeletonGraphic>();
            if (!skeleton) skeleton = made->addComponent<runtime::SkeletonGraphic>();
            if (auto text = bundle->skeletonText(name))
                if (auto data = runtime::SkeletonData::parse(*text, name)) skeleton->setSkeletonData(data);
            live->skeleton = Handle<runtime::SkeletonGraphic>(skeleton);
            if (playTap) live->PlayTapAnimation();
        },
        nullptr, [name] { runtime::logError("BehavPlant: the bundle of {} could not be read", name); }, true);
}

void BehavPlant::PlayTapAnimation() {
    runtime::SkeletonGraphic* s = skeleton.get();
    if (!s || !s->skeletonData()) return;
    runtime::AnimationState& state = s->animationState();
    if (state.trackCount() >= 2) return;
    // The tap clip plays once and the looping idle clip is queued behind it on the same track, so
    // the plant returns to idle by itself.
    state.setAnimation(0, TapAnimation, false);
    state.addAnimation(0, IdleAnimation, true, 0.0f);
}

void BehavPlant::OnIconClick() {
    if (!info || !info->isUnlock) return;
    PlayTapAnimation();
    GardenMessageCentre::instanve().Broadcast(MessageId::ClickPlant, infos);
}

void BehavPlant::ShowCanBuildIcon() {
    ShowLockImage();
    if (!info) return;
    if (!info->isUnlock) {
        markCtr.ShowLock();
        return;
    }
    // Counts the unlocked variants towards three: two owned give the yellow mark with 2 of 3,
    // three or more give the green one.
    int owned = 0;
    for (const PlantPtr& p : infos) owned += p && p->isUnlock;
    if (owned >= 3) markCtr.ShowChangeGreen();
    else markCtr.ShowChangeYellow(owned, 3);
}

void BehavPlant::UnlockInModel() {
    if (!info) return;
    MgrGardenModel::Instance().UnlockPlant(info->id);
    // A bought plant is also put to use, after the unlock.
    MgrGardenModel::Instance().UsePlant(info);
}

void BehavPlant::Finish() {
    if (GameObject* e = unlockEffect.get()) e->setActive(true);
    markCtr.Hide();
    // UpdateUI kept the icon hidden while the plant was locked, so it is shown here.
    setActive(icon, true);
    auto& centre = GardenMessageCentre::instanve();
    centre.Broadcast(MessageId::OnNewItemUnlockUI);
    if (info) centre.Broadcast(MessageId::OnNewItemUnlockActionQueue, GardenThingType::Plant, info->id);
    MgrSound::Instance().PlaySound("Garden/Buy");
}

void BehavPlant::Remove() {
    ListenIconShow(false);
    markCtr.Hide();
}

// Meant for the end of the view's life: Init adds these two listeners only the first time.
void BehavPlant::Dispose() {
    GardenMessageCentre::instanve().RemoveListener(MessageId::SwitchPlantUI, onSwitch_);
    ListenHint(false);
}

}  // namespace sudoku
