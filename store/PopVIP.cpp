/*
 * Runs the subscription pop-up from loading to purchase. LoadUI binds the sliding content, sets up
 * the plan toggles and wires the buttons, and each show then refills the texts from the configured
 * prices in the current language. A click on subscribe takes the first plan whose toggle is on,
 * turns its type into a product id and passes that to the purchase manager. Nothing here waits for
 * the purchase result: the pop-up closes when the VIP state event reports true. That event
 * subscription lasts from LoadUI to onDestroy, while button and toggle callbacks hold handles and
 * do nothing once their target is gone.
 */
#include "store/PopVIP.h"

#include "analytics/AnalyticsLogger.h"
#include "common/LocalText.h"
#include "play/page/PageCorePlay.h"
#include "play/popups/PopTheme.h"
#include "platform/AndroidPluginUtil.h"
#include "play/tools/MgrVIP.h"
#include "runtime/event/Delegate.h"
#include "runtime/log/Log.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/Toggle.h"
#include "shell/PrivacyConsent.h"
#include "store/MgrIAP.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIManager.h"
#include "ui/language/BehavApplyLanguage.h"
#include "ui/language/LanguageManager.h"

namespace sudoku {

using runtime::GameObject;

namespace {
std::string T(const std::string& key) { return BehavApplyLanguage::Translate(key); }

// Puts args[i] in place of the first "{i}" only, so a text should use each mark once: "Free {0}"
// with "Hint" gives "Free Hint". An argument whose mark is absent is dropped without an error.
std::string Format(std::string s, const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        if (auto at = s.find(mark); at != std::string::npos) s.replace(at, mark.size(), args[i]);
    }
    return s;
}

runtime::Text* TextAt(GameObject* root, const std::string& path) {
    GameObject* o = root ? root->find(path) : nullptr;
    return o ? o->getComponent<runtime::Text>() : nullptr;
}

// The America prices serve every player, which is why the labels and terms carry a fixed "US$".
const VIPCost& Prices() { return MgrVIP::Instance().TheConfigVIP.America; }

const char* DurationName(VIPChooseType t) {
    switch (t) {
        case VIPChooseType::Month: return "Month";
        case VIPChooseType::Week: return "Week";
        case VIPChooseType::Year: return "Year";
    }
    return "";
}
}  // namespace

// ---- CtrVIPChoose ----

void CtrVIPChoose::Init(VIPChooseType t, float scale) {
    // Both values are stored before the toggle lookup can fail. A plan without a toggle then
    // reports IsOn() as false, so subscribing passes it over.
    type = t;
    onScale = scale;
    auto* toggle = gameObject()->getComponent<runtime::Toggle>();
    if (!toggle) {
        runtime::logError("CtrVIPChoose on {} has no toggle", gameObject()->path());
        return;
    }
    thisToggle = runtime::Handle<runtime::Toggle>(toggle);
    if (GameObject* frame = gameObject()->find("Frame")) choosenFrame = frame->handle();
    cost = runtime::Handle<runtime::Text>(TextAt(gameObject(), "Cost"));
    // The toggle keeps the listener, so it captures a handle and looks the component up at each
    // change; a bare this could dangle.
    runtime::Handle<CtrVIPChoose> self(this);
    toggle->onValueChanged.addListener([self](bool on) {
        if (CtrVIPChoose* live = self.get()) live->OnToggleValueChanged(on);
    });
    // Applies the starting state by hand, so frame and scale are right before the player first
    // touches a toggle.
    OnToggleValueChanged(toggle->isOn());
    const VIPCost& p = Prices();
    const std::string& price = t == VIPChooseType::Month ? p.PerMonthCost : t == VIPChooseType::Week ? p.PerWeekCost : p.PerYearCost;
    const std::string label = "US$" + price;  // a price, the same in every language
    if (runtime::Text* c = cost.get()) LocalText::SetText(c, label);
}

bool CtrVIPChoose::IsOn() const { return thisToggle && thisToggle->isOn(); }

void CtrVIPChoose::OnToggleValueChanged(bool on) {
    if (GameObject* frame = choosenFrame.get()) frame->setActive(on);
    // A quick switch stops the last grow or shrink before the next one starts.
    runtime::tweens::kill(&gameObject()->rectTransform());
    // The target is an absolute scale, 1.06 with the value LoadUI passes or 1.0 when off, so a
    // tween cut off halfway still ends at the right size.
    const float s = on ? onScale : 1.0f;
    runtime::tweens::scale(*gameObject(), runtime::Vec3{s, s, 1}, ScaleSeconds);
}

// ---- PopVIP ----

runtime::Image* PopVIP::FindBgImage() {
    // Searches from the panel with the full path, so it does not depend on slide_ being bound yet.
    GameObject* tree = panel();
    GameObject* bg = tree ? tree->find("Content/bg") : nullptr;
    return bg ? bg->getComponent<runtime::Image>() : nullptr;
}

void PopVIP::LoadUI() {
    BasePop::LoadUI();
    // Bind has to come before the lookups below, whose paths are relative to the content. Without
    // content p is null, and each button and plan logs an error and is left out.
    slide_.Bind(panel(), GetTemplatePath());
    GameObject* p = slide_.content();
    runtime::Handle<PopVIP> self(this);
    auto wire = [&](const std::string& path, std::function<void(PopVIP&)> action) {
        GameObject* o = p ? p->find(path) : nullptr;
        if (!o) {
            runtime::logError("{} has no {}", GetTemplatePath(), path);
            return;
        }
        MgrInputForClick::Get(o)->onClick = [self, action](GameObject*) {
            if (PopVIP* live = self.get()) action(*live);
        };
    };
    // This order becomes the order of subChooses_, and so decides which plan wins if more than one
    // toggle is on.
    const std::pair<const char*, VIPChooseType> plans[] = {
        {"Plans/Week", VIPChooseType::Week}, {"Plans/Month", VIPChooseType::Month}, {"Plans/Year", VIPChooseType::Year}};
    for (const auto& [path, type] : plans) {
        GameObject* o = p ? p->find(path) : nullptr;
        if (!o) {
            runtime::logError("{} has no {}", GetTemplatePath(), path);
            continue;
        }
        // A component already on the template is reused, so a plan never gets a second one here.
        auto* choose = o->getComponent<CtrVIPChoose>();
        if (!choose) choose = o->addComponent<CtrVIPChoose>();
        choose->Init(type, 1.06f);
        subChooses_.emplace_back(choose);
    }
    wire("subScribeBtn", [](PopVIP& v) { v.OnSubscribeClick(); });
    wire("Top/Back", [](PopVIP& v) { v.Close(); });
    wire("Links/Privacy", [](PopVIP&) { PrivacyConsent::Instance().OpenPolicyLink(nullptr); });
    wire("Links/Terms", [](PopVIP&) { PrivacyConsent::Instance().OpenTermsLink(nullptr); });
    // The flag prevents a second subscription and tells onDestroy whether there is one to remove.
    if (!listening_) {
        listening_ = true;
        MgrVIP::Instance().OnVIPStateChange.add(runtime::Delegate<void(bool)>::bind(this, &PopVIP::OnVIPChanged));
    }
}

void PopVIP::onDestroy() {
    // Removal works by binding the same object and method again, so this delegate must match the
    // one added in LoadUI. Exists() is asked first because the manager may already be gone at
    // shutdown.
    if (listening_ && MgrVIP::Exists())
        MgrVIP::Instance().OnVIPStateChange.remove(runtime::Delegate<void(bool)>::bind(this, &PopVIP::OnVIPChanged));
    listening_ = false;
    BasePop::onDestroy();
}

void PopVIP::OnVIPChanged(bool vip) {
    // Close() works by type, not by object, so an instance that is not the one the UI manager
    // finds must leave it alone. Losing VIP changes nothing here.
    if (vip && UIManager::Instance().FindPanel<PopVIP>() == this) Close();
}

void PopVIP::OnShow(const UIParam& param) {
    BasePop::OnShow(param);
    if (MgrVIP::setBannerShown) MgrVIP::setBannerShown(false);
    OnPopBegin();
}

void PopVIP::PlayShowAnimation(UIAction complete) { slide_.Show(SHOW_TIME, std::move(complete)); }

void PopVIP::PlayHideAnimation(UIAction complete) { slide_.Hide(HIDE_TIME, std::move(complete)); }

void PopVIP::SetUIMaskActive(bool active) { slide_.SetMaskActive(active); }

void PopVIP::ApplyTheme(ThemeId theme) {
    BasePop::ApplyTheme(theme);
    const ThemeColors& t = ThemeColors::Table();
    GameObject* p = slide_.content();
    TintAt(p, "bg", t.pop_bg, theme);
    TintAt(p, "Top/Title", t.pop_title, theme);
    TintAt(p, "Top/Back", t.popPause_kuang, theme);
    for (const char* path : {"Benefits/freeHints", "Benefits/freeSmartNotes", "Benefits/freeSecondChance", "description"})
        TintAt(p, path, t.pop_title, theme);
    TintAt(p, "Terms", t.popPause_kuang, theme);
    TintAt(p, "Terms/subscribeElaboration", t.pop_title, theme);
    for (const char* plan : {"Plans/Week", "Plans/Month", "Plans/Year"}) {
        TintAt(p, plan, t.popPause_kuang, theme);
        TintAt(p, std::string(plan) + "/Name", t.pop_title, theme);
        TintAt(p, std::string(plan) + "/Cost", t.pop_title, theme);
    }
}

void PopVIP::OnPopBegin() {
    GameObject* p = slide_.content();
    const VIPCost& price = Prices();
    // The key is translated before its marks are filled, so each language can place {0} where its
    // grammar needs it. The arguments come in already translated.
    auto fill = [&](const char* path, const std::string& key, const std::vector<std::string>& args, bool fit) {
        runtime::Text* text = TextAt(p, path);
        if (!text) return;
        const std::string value = Format(T(key), args);
        if (fit) LocalText::SetText(text, value);
        else LocalText::SetTextNoFit(text, value);
    };
    fill("Benefits/freeHints", "Free {0}", {T("Hint")}, true);
    fill("Benefits/freeSmartNotes", "Free {0}", {T("Smart Notes")}, true);
    fill("Benefits/freeSecondChance", "Free {0}", {T("Second Chance")}, true);
    // One key serves the monthly and yearly plans. {0} and {1} get the same word but stay separate
    // marks, since Format fills each only once.
    const std::string plan = "{0} VIP Membership offers {1} subscription for {2}, you will be automatically renewed and charged every {3}.";
    const std::vector<std::string> sentences = {
        Format(T("{0} VIP Membership offers {1} subscription for {2} after {3} free trail,"),
               {T("weekly"), T("weekly"), "US$" + price.PerWeekCost, T("3-day")}),
        Format(T("you can cancel the subscription before the free trail converts to the paid subscription, or you will be "
                 "automatically renewed and charged every {0}."),
               {T("week")}),
        Format(T(plan), {T("monthly"), T("monthly"), "US$" + price.PerMonthCost, T("month")}),
        Format(T(plan), {T("yearly"), T("yearly"), "US$" + price.PerYearCost, T("year")}),
        T("The prices are shown in US dollars, and actual charges may be converted to your local currency depending on "
          "the country/region of residence."),
        T("You can cancel your subscriptions at anytime from your account Settings in Google Play on Android or the App "
          "Store on iOS."),
    };
    // Each part starts a sentence, also the one that follows a comma.
    const bool english = LanguageManager::Instance().CurrentCode() == "en";
    // Parts are joined by one space, with none before the first. CapitalizeFirst runs on single
    // parts in English only; CapitalizeSentences then runs on the joined text in every language.
    std::string joined;
    for (const std::string& s : sentences)
        joined += (joined.empty() ? "" : " ") + (english ? LanguageManager::CapitalizeFirst(s) : s);
    if (runtime::Text* terms = TextAt(p, "Terms/subscribeElaboration"))
        LocalText::SetTextNoFit(terms, LanguageManager::Instance().CapitalizeSentences(joined));
    fill("description", "{0} free trial, then {1}/week", {T("3-day"), "US$" + price.PerWeekCost}, false);
}

void PopVIP::OnSubscribeClick() {
    // The return after the first chosen plan limits a click to one purchase. With no plan on,
    // nothing is logged or bought.
    for (const auto& h : subChooses_) {
        CtrVIPChoose* choose = h.get();
        if (!choose || !choose->IsOn()) continue;
        // Logged before the purchase is tried, so the event counts clicks on subscribe and not
        // completed purchases.
        AnalyticsLogger::LogEvent("CL_VI_SU", {{"Duration", std::string(DurationName(choose->type))}});
        PurchaseSubscriptionProduct(choose->type);
        return;
    }
}

void PopVIP::PurchaseSubscriptionProduct(VIPChooseType type) {
    const std::string id = GetProductIdByVIPChooseType(type);
    // An empty id means the plan was unknown and has already been logged.
    if (id.empty()) return;
    // Before the store is ready the purchase manager does nothing.
    if (MgrIAP::Exists()) MgrIAP::Instance().Buy(id);
}

// The purchase manager gets these ids as they are, so they must match the products it knows.
std::string PopVIP::GetProductIdByVIPChooseType(VIPChooseType type) {
    switch (type) {
        case VIPChooseType::Month: return "vip_subscription_monthly";
        case VIPChooseType::Week: return "vip_subscription_weekly";
        case VIPChooseType::Year: return "vip_subscription_yearly";
    }
    runtime::logError("GetProductIdByVIPChooseType: unknown plan {}", static_cast<int>(type));
    return {};
}

void PopVIP::Close() { UIManager::Instance().ClosePop<PopVIP>(); }

}  // namespace sudoku
