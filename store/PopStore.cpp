#include "store/PopStore.h"

#include "net/ConfLoader.h"
#include "store/PopFreeGift.h"
#include "store/PopVIP.h"

#include "ads/AdPlaces.h"
#include "ads/MgrRewardedVideo.h"
#include "analytics/AnalyticsLogger.h"
#include "platform/AndroidPluginUtil.h"
#include "play/page/PageCorePlay.h"
#include "play/tools/MgrVIP.h"
#include "play/popups/PopTheme.h"
#include "runtime/core/Engine.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/Text.h"
#include "storage/MgrConfigStore.h"
#include "store/CoinPackGrant.h"
#include "store/CtrShopCoinUI.h"
#include "store/MgrIAP.h"
#include "store/MgrProp.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/MgrInput.h"
#include "ui/language/BehavApplyLanguage.h"

namespace sudoku {

using runtime::GameObject;

namespace {
void ShowAt(GameObject* root, const std::string& path, const std::string& text) {
    if (GameObject* o = root ? root->find(path) : nullptr)
        if (auto* t = o->getComponent<runtime::Text>()) t->setText(text);
}
}  // namespace

void PopStore::LoadUI() {
    BasePop::LoadUI();
    GameObject* p = panel();
    runtime::Handle<PopStore> self(this);
    auto wire = [&](const std::string& path, std::function<void(PopStore&)> action) {
        GameObject* o = p ? p->find(path) : nullptr;
        if (!o) {
            runtime::logError("{} has no {}", GetTemplatePath(), path);
            return;
        }
        MgrInputForClick::Get(o)->onClick = [self, action](GameObject*) {
            if (PopStore* live = self.get()) action(*live);
        };
    };
    wire("Top/Close", [](PopStore& s) { s.OnClose(); });
    wire("Items/VIP/Btn", [](PopStore& s) { s.OnVIP(); });
    wire("Items/Free/Btn", [](PopStore& s) { s.OnFree(); });
    for (int i = 0; i < 5; ++i) wire("Items/Item" + std::to_string(i) + "/Price", [i](PopStore& s) { s.OnBuy(i); });
    if (GameObject* coinBar = p ? p->find("CoinBar") : nullptr) {
        auto* bar = coinBar->getComponent<CtrShopCoinUI>();
        if (!bar) bar = coinBar->addComponent<CtrShopCoinUI>();
        bar_ = runtime::Handle<CtrShopCoinUI>(bar);
        bar->Init();
    } else {
        runtime::logError("{} has no CoinBar", GetTemplatePath());
    }
    Fill();
    Listen(true);
}

IShopCoin* PopStore::iShopCoin() { return bar_.get(); }

GameObject* PopStore::ShopCoinGo() { return bar_ ? bar_->gameObject() : nullptr; }

int PopStore::ShownCoins() const {
    const runtime::Text* t = bar_ ? bar_->countText() : nullptr;
    try {
        return t ? std::stoi(t->text()) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

void PopStore::Fill() {
    GameObject* p = panel();
    const ConfigStore& conf = MgrConfigStore::Instance().configStore;
    ShowAt(p, "Items/Free/Num", std::to_string(conf.FreeCoinNum));
    const auto& ids = IAPProductIds::consumable_id_list;
    for (std::size_t i = 0; i < 5; ++i) {
        const std::string item = "Items/Item" + std::to_string(i);
        GameObject* row = p ? p->find(item) : nullptr;
        if (!row) continue;
        const bool sold = i < conf.StoreContents.size() && i < ids.size();
        row->setActive(sold);
        if (!sold) continue;
        const StoreContent& c = conf.StoreContents[i];
        ShowAt(p, item + "/Num", std::to_string(c.CoinNum));
        // The store's own price once it told us; the configured one until then.
        const std::string storePrice = MgrIAP::Exists() ? MgrIAP::Instance().PriceOf(ids[i]) : std::string();
        ShowAt(p, item + "/Price/Text", storePrice.empty() ? c.Price : storePrice);
        if (GameObject* badge = row->find("Badge")) badge->setActive(c.IsExtraCoin);
        ShowAt(p, item + "/Badge/Text", "+" + std::to_string(c.ExtraPercent) + "%");
    }
}

void PopStore::OnShow(const UIParam& param) {
    GameClockPop::OnShow(param);
    // A symbol, the same in every language.
    ShowAt(panel(), "Top/Close/Text", "X");
    Fill();
    ApplyVIPState(MgrVIP::Exists() && MgrVIP::Instance().VIP());
    if (CtrShopCoinUI* bar = bar_.get()) bar->SetTxt(MgrProp::Instance().GetShownCount(PropType::Coin));
}

void PopStore::OnShowEnd() {
    BasePop::OnShowEnd();
    AdPlaces::SetBannerShown(true);
}

void PopStore::OnHideBegin() {
    BasePop::OnHideBegin();
    if (!dynamic_cast<PageCorePlay*>(UIManager::Instance().GetTopPage())) AdPlaces::SetBannerShown(false);
}

void PopStore::OnHideEnd() {
    GameClockPop::OnHideEnd();
    // Leaving the store with a video ready, and nothing else open: a last free offer.
    const bool garden = ConfLoader::gardenShowing && ConfLoader::gardenShowing();
    if (AdPlaces::VideoReady() && !UIManager::Instance().GetTopPop() && !garden)
        UIManager::Instance().OpenPop<PopFreeGiftStore>();
}

void PopStore::ApplyTheme(ThemeId theme) {
    BasePop::ApplyTheme(theme);
    ThemeAroundGamePop(*this, theme, {}, {});
    const ThemeColors& t = ThemeColors::Table();
    GameObject* p = panel();
    TintAt(p, "Content/bg", t.pop_bg, theme);
    TintAt(p, "CoinBar", t.popPause_kuang, theme);
    TintAt(p, "CoinBar/Count", t.pop_title, theme);
    TintAt(p, "Top/Close", t.popPause_kuang, theme);
    for (const char* row : {"VIP", "Free", "Item0", "Item1", "Item2", "Item3", "Item4"}) {
        const std::string item = std::string("Items/") + row;
        TintAt(p, item, t.popPause_kuang, theme);
        TintAt(p, item + "/Num", t.pop_title, theme);
    }
}

void PopStore::ApplyVIPState(bool vip) {
    if (GameObject* row = panel() ? panel()->find("Items/VIP") : nullptr) row->setActive(!vip);
    if (vip && UIManager::Instance().FindPanel<PopVIP>()) UIManager::Instance().ClosePop<PopVIP>();
}

void PopStore::Listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    auto failed = runtime::Delegate<void(std::string)>::bind(this, &PopStore::OnFailed);
    auto vip = runtime::Delegate<void(bool)>::bind(this, &PopStore::ApplyVIPState);
    if (on) {
        MgrIAP::PurchaseFailed.add(failed);
        MgrVIP::Instance().OnVIPStateChange.add(vip);
    } else {
        MgrIAP::PurchaseFailed.remove(failed);
        if (MgrVIP::Exists()) MgrVIP::Instance().OnVIPStateChange.remove(vip);
    }
}

void PopStore::onDestroy() {
    Listen(false);
    BasePop::onDestroy();
}

void PopStore::OnClose() { UIManager::Instance().ClosePop<PopStore>(); }

void PopStore::OnVIP() {
    AnalyticsLogger::LogEvent("CL_SH_SU");
    UIManager::Instance().OpenPop<PopVIP>();
}

void PopStore::OnFree() {
    const int coins = MgrConfigStore::Instance().configStore.FreeCoinNum;
    AnalyticsLogger::LogEvent("CL_SH_FR");
    auto rewarded = std::make_shared<bool>(false);
    const bool shown = AdPlaces::ShowRewardedVideo(
        VIDEO_PLACEMENT, [rewarded] { *rewarded = true; },
        [rewarded, coins] {
            if (!*rewarded) return;
            MgrProp::Instance().AddWithCache(PropType::Coin, coins);
            FlyGrantedCoins(coins);
        });
    if (!shown)
        platform::AndroidPluginUtil::Toast(BehavApplyLanguage::Translate("No video is available right now. Please try again later."), 0);
}

void PopStore::OnBuy(int index) {
    const auto& ids = IAPProductIds::consumable_id_list;
    if (index < 0 || index >= static_cast<int>(ids.size())) return;
    AnalyticsLogger::LogEvent("CL_SH_C", {{"Purchase", index}});
    if (!MgrIAP::Exists() || !MgrIAP::Instance().PurchaseReady) {
        platform::AndroidPluginUtil::Toast(BehavApplyLanguage::Translate("The store is not ready. Try again later."), 0);
        return;
    }
    MgrIAP::Instance().Buy(ids[static_cast<std::size_t>(index)]);
}

void PopStore::OnFailed(std::string) {
    platform::AndroidPluginUtil::Toast(BehavApplyLanguage::Translate("The purchase was not completed."), 0);
}

}  // namespace sudoku
