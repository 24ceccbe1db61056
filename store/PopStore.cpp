#include "store/PopStore.h"

#include "ads/MgrRewardedVideo.h"
#include "analytics/AnalyticsLogger.h"
#include "platform/AndroidPluginUtil.h"
#include "play/popups/PopTheme.h"
#include "runtime/core/Engine.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/Text.h"
#include "storage/MgrConfigStore.h"
#include "store/CoinPackGrant.h"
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
    wire("Items/Free/Btn", [](PopStore& s) { s.OnFree(); });
    for (int i = 0; i < 5; ++i) wire("Items/Item" + std::to_string(i) + "/Price", [i](PopStore& s) { s.OnBuy(i); });
    Fill();
    Listen(true);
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
    BasePop::OnShow(param);
    // A symbol, the same in every language.
    ShowAt(panel(), "Top/Close/Text", "X");
    Fill();
    ShowCoins(MgrProp::Instance().GetShownCount(PropType::Coin));
}

void PopStore::ApplyTheme(ThemeId theme) {
    BasePop::ApplyTheme(theme);
    ThemeAroundGamePop(*this, theme, {}, {});
    const ThemeColors& t = ThemeColors::Table();
    GameObject* p = panel();
    TintAt(p, "Content/bg", t.pop_bg, theme);
    TintAt(p, "CoinBar", t.popPause_kuang, theme);
    TintAt(p, "CoinBar/Text", t.pop_title, theme);
    TintAt(p, "Top/Close", t.popPause_kuang, theme);
    for (const char* row : {"Free", "Item0", "Item1", "Item2", "Item3", "Item4"}) {
        const std::string item = std::string("Items/") + row;
        TintAt(p, item, t.popPause_kuang, theme);
        TintAt(p, item + "/Num", t.pop_title, theme);
    }
}

void PopStore::Listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    auto failed = runtime::Delegate<void(std::string)>::bind(this, &PopStore::OnFailed);
    auto shown = runtime::Delegate<void(std::int32_t)>::bind(this, &PopStore::OnCoinsShown);
    PropItem& coins = MgrProp::Instance().GetItem(PropType::Coin);
    if (on) {
        MgrIAP::PurchaseFailed.add(failed);
        coins.OnForceUpdateItemCount.add(shown);
        runtime::Handle<PopStore> self(this);
        CoinPackGrant::Fly = [self](int n) {
            if (PopStore* live = self.get()) live->CountUp(n);
            else {
                MgrProp::Instance().UseCache(PropType::Coin, n);
                MgrProp::Instance().GetItem(PropType::Coin).ForceUpdate();
            }
        };
    } else {
        MgrIAP::PurchaseFailed.remove(failed);
        if (MgrProp::HasInstance()) MgrProp::Instance().GetItem(PropType::Coin).OnForceUpdateItemCount.remove(shown);
        CoinPackGrant::Fly = nullptr;
    }
}

void PopStore::onDestroy() {
    // Coins still counting are in the wallet: show them all now.
    if (t_ >= 0 && MgrProp::HasInstance()) MgrProp::Instance().GetItem(PropType::Coin).ForceUpdate();
    Listen(false);
    BasePop::onDestroy();
}

void PopStore::OnClose() { UIManager::Instance().ClosePop<PopStore>(); }

void PopStore::OnFree() {
    const int coins = MgrConfigStore::Instance().configStore.FreeCoinNum;
    if (!MgrRewardedVideo::Exists() || !MgrRewardedVideo::Instance().IsRewardedVideoReady()) {
        platform::AndroidPluginUtil::Toast(BehavApplyLanguage::Translate("No video is available right now. Please try again later."), 0);
        return;
    }
    auto rewarded = std::make_shared<bool>(false);
    runtime::Handle<PopStore> self(this);
    MgrRewardedVideo::Instance().ShowRewardedVideo(
        VIDEO_PLACEMENT, [rewarded] { *rewarded = true; },
        [rewarded, coins, self] {
            if (!*rewarded) return;
            MgrProp::Instance().AddWithCache(PropType::Coin, coins);
            if (PopStore* live = self.get()) live->CountUp(coins);
            else {
                MgrProp::Instance().UseCache(PropType::Coin, coins);
                MgrProp::Instance().GetItem(PropType::Coin).ForceUpdate();
            }
        });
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

void PopStore::OnCoinsShown(std::int32_t n) {
    if (t_ < 0) ShowCoins(n);
}

void PopStore::CountUp(int coins) {
    // Starts from what the bar shows; the coins leave the cache as the count begins.
    from_ = t_ >= 0 ? to_ : MgrProp::Instance().GetShownCount(PropType::Coin);
    to_ = from_ + coins;
    MgrProp::Instance().UseCache(PropType::Coin, coins);
    t_ = 0.0;
}

void PopStore::update() {
    if (t_ < 0) return;
    t_ += engine().time().unscaledDeltaTime();
    const double k = t_ >= COUNT_SECONDS ? 1.0 : t_ / COUNT_SECONDS;
    ShowCoins(from_ + static_cast<int>((to_ - from_) * k));
    if (k >= 1.0) {
        t_ = -1.0;
        MgrProp::Instance().GetItem(PropType::Coin).ForceUpdate();
    }
}

void PopStore::ShowCoins(int n) {
    shown_ = n;
    ShowAt(panel(), "CoinBar/Text", std::to_string(n));
}

}  // namespace sudoku
