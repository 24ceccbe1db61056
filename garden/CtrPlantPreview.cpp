/*
 * Runs the row of plant variants and the cells in it. The list keeps the variants and hands them
 * to a horizontal scroll, whose callback binds a cell to one variant; the cell then draws that
 * variant's state and pays for it or puts it in use when tapped. Cells don't call each other: a
 * change goes to the garden model first and is then broadcast, and the listening cells redraw from
 * the shared variant records.
 */
#include "garden/CtrPlantPreview.h"

#include <cstdio>

#include "ads/AdPlaces.h"
#include "common/LocalText.h"
#include "common/MessageCentre.h"
#include "garden/BundleImage.h"
#include "garden/MgrGardenModel.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/ScrollRect.h"
#include "store/MgrProp.h"
#include "store/PopStore.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIManager.h"
#include "ui/lists/InfiniteScrollH.h"

namespace sudoku {

using runtime::GameObject;
using runtime::Handle;

namespace {
Handle<GameObject> at(GameObject* root, const char* path) {
    GameObject* o = root ? root->find(path) : nullptr;
    if (!o) runtime::logError("plant list: no {}", path);
    return o ? o->handle() : Handle<GameObject>();
}
void setActive(const Handle<GameObject>& h, bool on) {
    if (GameObject* o = h.get(); o && o->activeSelf() != on) o->setActive(on);
}
}  // namespace

// "%g" drops trailing zeros, so 4.50 gives "US$4.5" and 1.0 gives "US$1". From a million up it
// would switch to exponent form.
std::string BehavPlantPreview::IapPriceText(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return std::string("US$") + buffer;
}

BehavPlantPreview::~BehavPlantPreview() { Dispose(); }

BehavPlantPreview* BehavPlantPreview::Init() {
    // The list calls Init at each binding of a cell, so this guard keeps a reused cell from adding
    // its listeners twice.
    if (inited_) return this;
    inited_ = true;
    GameObject* self = gameObject();
    if (GameObject* o = at(self, "icon").get()) icon = Handle<runtime::Image>(o->getComponent<runtime::Image>());
    if (GameObject* o = at(self, "coin/price").get()) price = Handle<runtime::Text>(o->getComponent<runtime::Text>());
    if (GameObject* o = at(self, "money/price").get()) iapPrice = Handle<runtime::Text>(o->getComponent<runtime::Text>());
    select = at(self, "select");
    video = at(self, "video");
    noVideo = at(self, "video/noad");
    coin = at(self, "coin");
    money = at(self, "money");
    Handle<BehavPlantPreview> me(this);
    MgrInputForClick::Get(self)->onClick = [me](GameObject*) {
        if (BehavPlantPreview* live = me.get()) live->OnClick();
    };
    // The delegate is kept in a member because Dispose must hand the same one back. The plant in
    // the message is ignored: the cell that loses the "in use" mark has to redraw as well as the
    // one that gains it.
    onSwitch_ = runtime::Delegate<void(PlantPtr)>::owned(this, [this](PlantPtr) { Refresh(); });
    onVideo_ = runtime::Delegate<void()>::bind(this, &BehavPlantPreview::OnVideoState);
    GardenMessageCentre::instanve().AddListener(MessageId::SwitchPlantUI, onSwitch_);
    AppEvents::ADVLoaded.add(onVideo_);
    AppEvents::ADVRunOutOf.add(onVideo_);
    listening_ = true;
    return this;
}

void BehavPlantPreview::Dispose() {
    // Reached from both the list's Dispose and the destructor; the flag makes the second call do
    // nothing.
    if (!listening_) return;
    listening_ = false;
    GardenMessageCentre::instanve().RemoveListener(MessageId::SwitchPlantUI, onSwitch_);
    AppEvents::ADVLoaded.remove(onVideo_);
    AppEvents::ADVRunOutOf.remove(onVideo_);
}

void BehavPlantPreview::Show(PlantPtr variant) {
    info = std::move(variant);
    // Forces picture and prices to be set again; a Refresh caused by a message leaves them alone
    // and updates just the state marks.
    dirty = true;
    Refresh();
}

void BehavPlantPreview::Refresh() {
    if (!info) return;
    if (dirty) {
        dirty = false;
        if (runtime::Image* img = icon.get()) {
            // The picture stays invisible until its sprite is set, so a reused cell doesn't show
            // the previous variant meanwhile. The callback holds a handle because the image may be
            // gone by then.
            BundleImage::SetImageAlpha(img, 0.0f);
            Handle<runtime::Image> h = icon;
            BundleImage::SetSprite(img, info->bundlePlant, info->name + "_preview", [h] {
                if (runtime::Image* i = h.get()) BundleImage::SetImageAlpha(i, 1.0f);
            }, nullptr);
        }
        LocalText::SetText(price.get(), std::to_string(info->sunShine));
        LocalText::SetText(iapPrice.get(), IapPriceText(info->IAPprice));
    }
    setActive(select, info->onUse);
    const bool locked = !info->isUnlock;
    setActive(video, locked && info->type == PlantType::Video);
    // The "no ad" sign lies inside the video object, so it needs the same conditions plus a
    // missing video.
    setActive(noVideo, locked && info->type == PlantType::Video && !AdPlaces::VideoReady());
    setActive(coin, locked && info->type == PlantType::Coin);
    setActive(money, locked && info->type == PlantType::IAP);
}

void BehavPlantPreview::OnVideoState() {
    if (info && !info->isUnlock && info->type == PlantType::Video) setActive(noVideo, !AdPlaces::VideoReady());
}

void BehavPlantPreview::UseVariant() {
    if (!info || !info->isUnlock || info->onUse) return;
    // The model changes before the broadcast, since listeners read onUse from the variant while
    // handling it.
    MgrGardenModel::Instance().UsePlant(info);
    GardenMessageCentre::instanve().Broadcast(MessageId::SwitchPlantUI, info);
}

void BehavPlantPreview::OnClick() {
    if (!info) return;
    if (info->isUnlock) {
        UseVariant();
        return;
    }
    // The cell can be bound to another variant while a video plays, so the reward is tied to this
    // copy and not to info.
    const PlantPtr variant = info;
    auto obtain = [variant] {
        MgrGardenModel::Instance().UnlockPlant(variant->id);
        MgrGardenModel::Instance().UsePlant(variant);
        GardenMessageCentre::instanve().Broadcast(MessageId::SwitchPlantUI, variant);
        GardenMessageCentre::instanve().Broadcast(MessageId::OnNewItemUnlockActionQueue, GardenThingType::Plant, variant->id);
    };
    if (info->type == PlantType::Coin) {
        MgrProp& props = MgrProp::Instance();
        if (props.GetCount(PropType::Coin) < info->sunShine) {
            UIManager::Instance().OpenPop<PopStore>();
            return;
        }
        // Coins are taken before anything is granted; a refused payment ends here with the variant
        // still locked.
        if (!props.Spend(PropType::Coin, info->sunShine)) return;
        obtain();
    } else if (info->type == PlantType::Video) {
        // The variant is granted when the video counts as watched, after it has closed.
        auto watched = std::make_shared<bool>(false);
        AdPlaces::ShowRewardedVideo(VideoPlacement, [watched] { *watched = true; }, [watched, obtain, variant] {
            // The second test avoids granting the variant again if it became unlocked in the
            // meantime.
            if (*watched && !variant->isUnlock) obtain();
        });
    }
}

// ---- the list ----

CtrPlantPreview* CtrPlantPreview::Init() {
    GameObject* self = gameObject();
    InfiniteScrollH* s = self->getComponent<InfiniteScrollH>();
    if (!s) s = self->addComponent<InfiniteScrollH>();
    scroll = Handle<InfiniteScrollH>(s);
    item = at(self, "Viewport/item");
    if (GameObject* c = at(self, "Viewport/Content").get()) contentNIG = Handle<runtime::Image>(c->getComponent<runtime::Image>());
    scrollRect = Handle<runtime::ScrollRect>(self->getComponent<runtime::ScrollRect>());
    if (GameObject* t = item.get()) t->setActive(false);
    return this;
}

void CtrPlantPreview::Show(const std::vector<PlantPtr>& variants) {
    // Stored before the scroll is set up, because the cell callback reads its variants from here.
    infos = variants;
    InfiniteScrollH* s = scroll.get();
    if (!s) return;
    Handle<CtrPlantPreview> me(this);
    s->Init(static_cast<int>(infos.size()), 192.0f,
            [me](int index, GameObject* cell) {
                CtrPlantPreview* live = me.get();
                if (!live || !cell || index < 0 || index >= static_cast<int>(live->infos.size())) return;
                BehavPlantPreview* b = cell->getComponent<BehavPlantPreview>();
                if (!b) {
                    b = cell->addComponent<BehavPlantPreview>();
                    // Only newly added components are recorded, so a reused cell appears once and
                    // Dispose reaches it once.
                    live->behavs.emplace_back(b);
                }
                b->Init()->Show(live->infos[static_cast<std::size_t>(index)]);
            },
            item.get(), 88.0f, 50.0f, 0);
    // Three variants stay fixed; from the fourth on the row can be dragged.
    if (runtime::ScrollRect* r = scrollRect.get()) r->horizontal = infos.size() > 3;
}

void CtrPlantPreview::SetContentRaycastTarget(bool on) {
    if (runtime::Image* c = contentNIG.get()) c->setRaycastTarget(on);
}

void CtrPlantPreview::Dispose() {
    for (auto& b : behavs)
        if (BehavPlantPreview* live = b.get()) live->Dispose();
    behavs.clear();
    if (InfiniteScrollH* s = scroll.get()) s->Dispose();
}

}  // namespace sudoku
