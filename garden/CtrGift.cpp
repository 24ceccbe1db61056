/*
 * Runs one gift box pop-up from its arrival to its payout. Init stores the garden, the box number
 * and the slider, then paints and shows the box; taps count only once the arrival timer has set
 * finishMove. Both buttons end in Claim, which marks the box opened, pays coins and hints, flies a
 * copy of the rewards and lets the slider open the next queued box. The same component serves one
 * box after another, so serial_ tells the timers of different openings apart, and allGetMoney
 * carries the paid coins to the slider's coin panel and to the landing.
 */
#include "garden/CtrGift.h"

#include "common/LocalText.h"
#include "common/MessageCentre.h"
#include "common/MgrSound.h"
#include "garden/CtrGiftSlider.h"
#include "garden/GardenTimer.h"
#include "garden/MgrGardenGift.h"
#include "play/tools/MgrToolCount.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/tween/Sequence.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "store/MgrProp.h"
#include "ui/animation/PrefsStore.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/MgrInput.h"

namespace sudoku {

namespace tw = runtime::tweens;
using runtime::GameObject;

namespace {
// A null root is logged like a missing child, so one missing parent gives a log line for each part
// looked up below it. The empty handle that comes back is skipped by show and tint.
runtime::Handle<GameObject> at(GameObject* root, const char* path) {
    GameObject* g = root ? root->find(path) : nullptr;
    if (!g) runtime::logError("CtrGift: no \"{}\" in the gift box", path);
    return g ? g->handle() : runtime::Handle<GameObject>{};
}
void show(const runtime::Handle<GameObject>& h, bool on) {
    if (GameObject* g = h.get()) g->setActive(on);
}
void tint(const runtime::Handle<GameObject>& h, runtime::Color c) {
    if (GameObject* g = h.get())
        if (auto* img = g->getComponent<runtime::Image>()) img->setColor(c);
}
}  // namespace

int CtrGift::CoinsOf(int box) {
    if (box < 1 || box > 3) {
        runtime::logError("Error in AddCoinNum");
        return 75;
    }
    // Box 1 gives 75 coins, box 2 gives 90 and box 3 gives 105.
    return box * 15 + 60;
}

int CtrGift::HintsOf(int box) {
    if (box < 1 || box > 3) {
        runtime::logError("Error in AddTip");
        return 1;
    }
    return box;
}

void CtrGift::FindParts() {
    if (found_) return;
    // Set before the lookups, so a part that is missing now is not searched for again by a later
    // Init.
    found_ = true;
    GameObject* self = gameObject();
    reward = at(self, "reward");
    GameObject* btns = self->find("btn");
    CalimBtn = at(btns, "claim/btn_claim");
    VideoBtn = at(btns, "double/btn_double/btn_double");
    GrayBtn = at(btns, "double/btn_double_g");
    if (GameObject* t = at(reward.get(), "item2/num").get()) reward2CoinText = t->getComponent<runtime::Text>();
    gift1Coin = at(reward.get(), "item1/rewardCoin");
    gift1Good = at(reward.get(), "item1/rewardGood");
    tipGood = at(gift1Good.get(), "Tip");
    if (GameObject* t = at(gift1Good.get(), "num").get()) reward1GoodNum = t->getComponent<runtime::Text>();
    boxBottomClose = at(self, "Gift/Di/Di2");
    boxBottom = at(self, "Gift/Di");
    boxCapClose = at(self, "Gift/GaiClose/Gai");
    boxCap = at(self, "Gift/GaiOpen/Gai");
    if (GameObject* claim = CalimBtn.get()) {
        MgrInput::Get(claim)->onClick = [this](GameObject*) { OnClaim(); };
        if (GameObject* label = claim->find("Text")) LocalText::SetText(label->getComponent<runtime::Text>(), "Claim");
    }
    if (GameObject* title = self->find("Title")) LocalText::SetText(title->getComponent<runtime::Text>(), "Gift box");
    if (GameObject* video = VideoBtn.get()) MgrInput::Get(video)->onClick = [this](GameObject*) { OnVideo(); };
}

void CtrGift::Init(int gardenId, int box, CtrGiftSlider* slider) {
    FindParts();
    // These fields must be set before ApplySkin and ShowBox, which read giftID for the colours and
    // the amounts.
    thisGarden = gardenId;
    giftID = box;
    ctrGiftSlider = slider;
    ApplySkin();
    ShowBox();
}

void CtrGift::Dipose() {
    // Both onDestroy and the slider's Dispose end up here, so a second call has to do nothing.
    if (!listening_) return;
    listening_ = false;
    AppEvents::ADVLoaded -= runtime::Delegate<void()>::bind(this, &CtrGift::RefreshVideoButton);
    AppEvents::IADVRunOutOf -= runtime::Delegate<void()>::bind(this, &CtrGift::RefreshVideoButton);
}

void CtrGift::ApplySkin() {
    // The range check also keeps the skin's n - 1 index within 0 to 2.
    if (giftID < 1 || giftID > 3) return;  // 0 keeps the previous look
    tint(boxBottomClose, ctrGiftBoxSkin.GetBoxBottomClose(giftID));
    tint(boxBottom, ctrGiftBoxSkin.GetBoxBottom(giftID));
    tint(boxCapClose, ctrGiftBoxSkin.GetBoxCap(giftID));
    tint(boxCap, ctrGiftBoxSkin.GetBoxCap(giftID));
}

void CtrGift::RefreshVideoButton() {
    // An unset videoReady counts as not ready, which leaves the grey button showing.
    const bool ready = videoReady && videoReady();
    show(VideoBtn, ready);
    show(GrayBtn, !ready);
}

void CtrGift::ShowBox() {
    finishMove = false;
    // Each opening takes a new number and its timers keep a copy, so a timer left from the box
    // before cannot open this lid early or allow an early claim.
    const int serial = ++serial_;
    // The arrival: the box drops in and its lid opens.
    if (GameObject* lid = boxCapClose.get()) lid->setActive(true);
    if (GameObject* open = boxCap.get()) open->setActive(false);
    gameObject()->rectTransform().setLocalScale({0.6f, 0.6f, 1});
    tw::scale(*gameObject(), 1.0f, 0.5f)->setEase(runtime::Ease::OutBack);
    runtime::Handle<GameObject> self = gameObject()->handle();
    GardenTimer::RunAfter(1.2, [this, self, serial] {
        // The handle is tested first because serial_ belongs to this, which must not be read once
        // the object is gone.
        if (!self.get() || serial != serial_) return;
        show(boxCapClose, false);
        show(boxCap, true);
    });
    // Until this fires, 2.4 seconds after the arrival starts and 1.2 after the lid opens, OnClaim
    // and OnVideo ignore taps.
    GardenTimer::RunAfter(ArrivalSeconds, [this, self, serial] {
        if (self.get() && serial == serial_) finishMove = true;
    });
    GardenMessageCentre::instanve().Broadcast(MessageId::ClickHint);
    RefreshVideoButton();
    show(CalimBtn, true);
    // The subscriptions last from one opening to the next, so the flag keeps a second box from
    // subscribing again.
    if (!listening_) {
        listening_ = true;
        AppEvents::ADVLoaded += runtime::Delegate<void()>::bind(this, &CtrGift::RefreshVideoButton);
        AppEvents::IADVRunOutOf += runtime::Delegate<void()>::bind(this, &CtrGift::RefreshVideoButton);
    }
    if (reward2CoinText) reward2CoinText->setText("+" + std::to_string(CoinsOf(giftID)));
    show(gift1Coin, false);
    show(gift1Good, true);
    show(tipGood, true);
    if (reward1GoodNum) reward1GoodNum->setText("+" + std::to_string(HintsOf(giftID)));
    MgrSound::Instance().PlaySound("Garden/level_up_grade");
    MgrSound::Instance().PlaySoundDelayed("Garden/goldcard_insert", 1.4f);
}

void CtrGift::OnClaim() {
    if (!finishMove) return;
    isrewarded = false;
    Claim();
}

void CtrGift::OnVideo() {
    if (!finishMove) return;
    MgrInput::BlockInput(true);
    GardenTimer::RunAfter(1.0, [] { MgrInput::BlockInput(false); });
    // Cleared so that a reward earned for an earlier box cannot triple this one.
    isrewarded = false;
    if (!showVideo) {
        Claim();
        return;
    }
    runtime::Handle<GameObject> self = gameObject()->handle();
    // Payment waits for the closed callback. If the rewarded callback came before it, box 2 pays
    // 270 coins; if not, the claim still goes through with the plain 90.
    showVideo(VideoPlacement, [this, self] { if (self.get()) isrewarded = true; },
              [this, self] { if (self.get()) Claim(); });
}

void CtrGift::AddGold(bool rewarded) {
    const int coins = (rewarded ? 3 : 1) * CoinsOf(giftID);
    MgrProp::Instance().AddWithCache(PropType::Coin, coins);
    // Added up, not replaced: the sum stays until FlyRewards clears it at the landing.
    allGetMoney += coins;
}

void CtrGift::AddTip() {
    // Through the tool counts, which know the hints a new player starts with and tell the
    // play page.
    MgrToolCount::Instance().AddHints(HintsOf(giftID));
    PrefsStore::SaveAll();
}

void CtrGift::Claim() {
    finishMove = false;  // one claim per opening
    MgrGardenGift::Instance().MarkOpened(thisGarden, giftID);
    AddGold(isrewarded);
    AddTip();
    // The listeners run after AddGold and before FlyRewards, because the slider's coin panel
    // subtracts allGetMoney and FlyRewards may clear it at once. They are called from a copy of
    // the list, so a listener may change AfterGetReward meanwhile.
    if (ctrGiftSlider)
        for (const auto& listener : std::vector<std::function<void()>>(ctrGiftSlider->AfterGetReward))
            if (listener) listener();
    FlyRewards();
    if (ctrGiftSlider) {
        ctrGiftSlider->ShowExpressGiftsImg();
        // Closing has to come before ActionNext: the next box uses this same pop-up, and closing
        // it afterwards would hide that box.
        ctrGiftSlider->CloseGiftPop();
        ctrGiftSlider->ActionNext();
    }
}

void CtrGift::FlyRewards() {
    GameObject* parent = ctrGiftSlider ? ctrGiftSlider->TransformUI() : nullptr;
    GameObject* source = reward.get();
    const int money = allGetMoney;
    auto land = [money] {
        MgrProp::Instance().UseCache(PropType::Coin, money);
        MgrProp::Instance().GetItem(PropType::Coin).ForceUpdate();
    };
    // With nothing to fly or nowhere to fly it, the coins land at once. Past this point
    // ctrGiftSlider is not null, since parent came from it.
    if (!parent || !source) {
        land();
        allGetMoney = 0;
        return;
    }
    // The copy hangs under the slider's UI object, so it stays visible when the pop-up closes.
    GameObject* copy = source->clone(parent);
    const char* hidden[] = {"item2/num", "item1/rewardGood/num", "item1/rewardCoin/num", "item2/bg", "item1/bg"};
    for (const char* p : hidden)
        if (GameObject* g = copy->find(p)) g->setActive(false);
    GameObject* hint = copy->find("item1");
    GameObject* coin = copy->find("item2");
    if (hint) hint->rectTransform().setAnchoredPosition({120, 100});
    if (coin) coin->rectTransform().setAnchoredPosition({-120, 100});
    const runtime::Vec3 coinTarget = ctrGiftSlider->GetFlyCoinEndPos() + runtime::Vec3{0, 100, 0};
    GameObject* play = ctrGiftSlider->PlayButton();
    const runtime::Vec3 hintTarget = play ? play->rectTransform().position() : runtime::Vec3{};
    MgrSound::Instance().PlaySound("FlyObjects/result_star");
    const float t = ctrGiftSlider->flyRewardTime;
    auto seq = tw::sequence(*copy);
    for (GameObject* g : {hint, coin}) {
        if (!g) continue;
        g->rectTransform().setLocalScale({0, 0, 1});
        auto grow = tw::scale(*g, 1.0f, 0.4f);
        grow->setEase(runtime::Ease::OutBack);
        seq->join(grow);
    }
    seq->appendInterval(0.7f);
    // Whichever item exists first starts the flight step and the other joins it, so the flight
    // also works with item1 missing.
    bool first = true;
    for (auto [g, target] : {std::pair{hint, hintTarget}, std::pair{coin, coinTarget}}) {
        if (!g) continue;
        auto x = tw::moveX(*g, target.x, t);
        if (first) seq->append(x);
        else seq->join(x);
        first = false;
        auto y = tw::moveY(*g, target.y, t);
        y->setEase(runtime::Ease::InSine);
        seq->join(y);
        seq->join(tw::scale(*g, 0.7f, t));
    }
    // With t at 0.7 the steps are 0.4 to grow, 0.7 to wait, 0.7 to fly and 0.7 to rest, so the
    // coins land after 2.5 seconds.
    seq->appendInterval(t);
    runtime::Handle<GameObject> copyHandle = copy->handle();
    runtime::Handle<GameObject> self = gameObject()->handle();
    seq->appendCallback([this, self, copyHandle, land, play] {
        MgrSound::Instance().PlaySound("FlyObjects/FlyEndStar");
        GardenMessageCentre::instanve().Broadcast(MessageId::OnFlyCoinEnd);
        // land holds only its own copy of the amount, so it runs even if the gift box is gone;
        // only the reset of allGetMoney needs a live component.
        land();
        if (GameObject* c = copyHandle.get()) c->destroy();
        if (self.get()) allGetMoney = 0;
        (void)play;
    });
}

}  // namespace sudoku
