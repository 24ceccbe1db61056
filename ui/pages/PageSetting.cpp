/*
 * Binds the rows of a scrolling list to the stored settings and to the pages and pop-ups they
 * open. LoadUI looks the rows up by name, records where the template put them and hands over to
 * WireControls, which connects the callbacks and subscribes to the VIP state. A VIP change comes
 * back through OnVipStateChanged, which swaps two rows and lets StackRows close the gap. The
 * places must be recorded before the wiring, because the wiring already restacks once. A row that
 * was not found stays null and is passed over by the later steps.
 */
#include "ui/pages/PageSetting.h"

#include "ads/PageFeedback.h"
#include "ads/PageMoreGame.h"
#include "analytics/AnalyticsLogger.h"
#include "common/LocalText.h"
#include "play/model/SudokuGame.h"
#include "play/page/PageCorePlay.h"
#include "play/services/MgrSetting.h"
#include "play/tools/MgrVIP.h"
#include "play/start/PageHowToPlay.h"
#include "runtime/log/Log.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/ScrollRect.h"
#include "shell/SubscriptionPage.h"
#include "store/PopVIP.h"
#include "ui/framework/PanelColours.h"
#include "ui/framework/UIManager.h"
#include "ui/pages/PageLanguage.h"
#include "ui/pages/PagePrivavy.h"
#include "ui/pages/PopQuit.h"

namespace sudoku {

using runtime::GameObject;

namespace {

// Returns the row's controller and adds one when the template has none, so a second call finds the
// same component. Without the row it logs the name and returns null, and so it does when the
// content itself is missing.
template <typename T>
T* rowControl(GameObject* content, const char* name) {
    GameObject* row = content ? content->find(name) : nullptr;
    if (!row) {
        runtime::logError("PageSetting: no row {}", name);
        return nullptr;
    }
    T* c = row->getComponent<T>();
    return c ? c : row->addComponent<T>();
}

}  // namespace

void PageSetting::LoadUI() {
    BasePage::LoadUI();
    // WireControls hands this list to each row's Init and ApplyTheme walks it; emptied first so
    // that a second load does not keep entries of the first.
    ctrThemeList_.clear();
    ctrThemeList_.reserve(16);
    content_ = runtime::Handle<GameObject>(panel()->find("Scroll View/Viewport/Content"));
    GameObject* c = content_.get();
    Sound = rowControl<CtrSetToggle>(c, "Sound");
    Vibration = rowControl<CtrSetToggle>(c, "Shock");
    Timer = rowControl<CtrSetToggle>(c, "Timer");
    Notification = rowControl<CtrSetToggle>(c, "Advertise");
    MistakesLimit = rowControl<CtrSetToggleInfo>(c, "MistakesLimit");
    NumberFirst = rowControl<CtrSetToggleInfo>(c, "NumberFirst");
    RegionHighlight = rowControl<CtrSetToggleInfo>(c, "RegionHighlight");
    HighlightSameNumbers = rowControl<CtrSetToggleInfo>(c, "HighlightSameNumbers");
    AutoHideNum = rowControl<CtrSetToggleInfo>(c, "AutoHideNum");
    AutoClearWrongNote = rowControl<CtrSetToggleInfo>(c, "AutoClearWrongNote");
    Hint = rowControl<CtrSetToggleInfo>(c, "Hint");
    VIPBtn = rowControl<CtrSetRightArrow>(c, "VIP");
    feedBackBtn = rowControl<CtrSetRightArrow>(c, "FeedBack");
    howtoplayBtn = rowControl<CtrSetRightArrow>(c, "HowToPlay");
    moreGameBtn = rowControl<CtrSetRightArrow>(c, "MoreGame");
    languageBtn = rowControl<CtrSetRightArrow>(c, "Language");
    aboutBtn = rowControl<CtrSetRightArrow>(c, "About");
    cancelSubscriptionBtn = rowControl<CtrSetRightArrow>(c, "CancelSubscription");
    quitBtn = rowControl<CtrSetRightArrow>(c, "Quit");
    // Each child counts here, section headings included, because StackRows pairs these values with
    // children by index alone.
    rowTops_.clear();
    if (c) {
        for (std::size_t i = 0; i < c->childCount(); ++i) rowTops_.push_back(c->child(i)->rectTransform().anchoredPosition().y);
        contentHeight_ = c->rectTransform().sizeDelta().y;
    }
    // Comes last: it needs the row pointers, and its first StackRows call reads the tops and the
    // height just stored.
    WireControls();
}

// Works from the template places and not from the current ones, so repeated calls do not add up.
// With tops 0, -100, -200 and a height of 300, hiding the middle row gives a shift of 100: the
// third row goes to -100 and the list becomes 200 high. The children must be in order from top to
// bottom, since the next top is taken as a row's lower edge.
void PageSetting::StackRows() {
    GameObject* c = content_.get();
    // If children were added or removed since LoadUI, the tops no longer match them by index, and
    // the layout is left alone.
    if (!c || rowTops_.size() != c->childCount()) return;
    float shift = 0.0f;
    for (std::size_t i = 0; i < c->childCount(); ++i) {
        auto& rt = c->child(i)->rectTransform();
        if (!c->child(i)->activeSelf()) {
            // The room down to the next row's top, or to the list's end for the last one.
            const float next = i + 1 < rowTops_.size() ? rowTops_[i + 1] : -contentHeight_;
            // Tops grow more negative downwards, so this difference is positive. For a last row at
            // -200 in a list 300 high it is -200 + 300 = 100.
            shift += rowTops_[i] - next;
            continue;
        }
        rt.setAnchoredPosition({rt.anchoredPosition().x, rowTops_[i] + shift});
    }
    c->rectTransform().setSizeDelta({c->rectTransform().sizeDelta().x, contentHeight_ - shift});
}

void PageSetting::WireControls() {
    MgrSetting& s = MgrSetting::Instance();
    struct Switch {
        CtrSetToggle* row;
        void (MgrSetting::*set)(bool);
        bool (MgrSetting::*get)() const;
    };
    // Each setting is named twice because setter and getter are overloads: the field types pick
    // the one taking a bool first and the const one returning a bool second.
    const Switch switches[] = {
        {Sound, &MgrSetting::Sound, &MgrSetting::Sound},
        {Vibration, &MgrSetting::Vibration, &MgrSetting::Vibration},
        {Timer, &MgrSetting::Timer, &MgrSetting::Timer},
        {Notification, &MgrSetting::Notification, &MgrSetting::Notification},
        {MistakesLimit, &MgrSetting::MistakeLimit, &MgrSetting::MistakeLimit},
        {NumberFirst, &MgrSetting::NumberFirst, &MgrSetting::NumberFirst},
        {RegionHighlight, &MgrSetting::RegionHighlight, &MgrSetting::RegionHighlight},
        {HighlightSameNumbers, &MgrSetting::HighlightSameNumbers, &MgrSetting::HighlightSameNumbers},
        {AutoHideNum, &MgrSetting::AutoHideCompleteNum, &MgrSetting::AutoHideCompleteNum},
        {AutoClearWrongNote, &MgrSetting::AutoClearWrongNote, &MgrSetting::AutoClearWrongNote},
        {Hint, &MgrSetting::Hint, &MgrSetting::Hint},
    };
    for (const Switch& sw : switches) {
        if (!sw.row) continue;
        // Copied out of the local array, which is gone by the time the player flips the switch.
        auto set = sw.set;
        sw.row->Init([set](bool on) { (MgrSetting::Instance().*set)(on); }, (s.*sw.get)(), ctrThemeList_);
    }
    // A null event means the tap is not logged; the cancel-subscription row uses this. A missing
    // row is skipped.
    auto arrow = [this](CtrSetRightArrow* row, const char* event, std::function<void()> action) {
        if (!row) return;
        row->Init([event, action](GameObject*) {
            if (event) AnalyticsLogger::LogEvent(event);
            action();
        }, ctrThemeList_);
    };
    arrow(VIPBtn, "CL_SE_VI", [] { UIManager::Instance().OpenPop<PopVIP>(); });
    arrow(feedBackBtn, "C_S_F", [] { UIManager::Instance().OpenPage<PageFeedback>({}, true, false, true); });
    arrow(howtoplayBtn, "C_HTP", [] { UIManager::Instance().OpenPage<PageHowToPlay>({}, true, false, true); });
    arrow(aboutBtn, "C_S_PP", [] { UIManager::Instance().OpenPage<PagePrivavy>({}, true, false, true); });
    arrow(quitBtn, "CL_SE_QU", [] { UIManager::Instance().OpenPop<PopQuit>(); });
    arrow(cancelSubscriptionBtn, nullptr, [] { SubscriptionPage::Open(); });
    arrow(moreGameBtn, "MG_B_S", [] { UIManager::Instance().OpenPage<PageMoreGame>({}, true, false, true); });
    arrow(languageBtn, "C_LANG", [] { UIManager::Instance().OpenPage<PageLanguage>({}, true, false, true); });
    // A subscriber sees the cancel row instead of the offer.
    MgrVIP& vip = MgrVIP::Instance();
    // The callback sits in the manager's list, so it holds a handle and does nothing once the page
    // is gone.
    runtime::Handle<PageSetting> self(this);
    // Wiring a second time would otherwise leave two listeners, and each change would be handled
    // twice.
    if (vipListener_) vip.OnVIPStateChange.remove(vipListener_);
    vipListener_ = runtime::Delegate<void(bool)>([self](bool on) {
        if (PageSetting* live = self.get()) live->OnVipStateChanged(on);
    });
    vip.OnVIPStateChange.add(vipListener_);
    // The event tells only of changes, so the present state is applied by hand; this also stacks
    // the rows for the first time.
    OnVipStateChanged(vip.VIP());
}

// The manager is reached only while it exists. Clearing the listener makes a second call skip the
// removal.
void PageSetting::Dispose() {
    BasePage::Dispose();
    if (vipListener_ && MgrVIP::Exists()) MgrVIP::Instance().OnVIPStateChange.remove(vipListener_);
    vipListener_ = nullptr;
}

// Exactly one of the two rows is shown. Both must be switched before StackRows, which reads their
// active state.
void PageSetting::OnVipStateChanged(bool subscribed) {
    if (VIPBtn) VIPBtn->gameObject()->setActive(!subscribed);
    if (cancelSubscriptionBtn) cancelSubscriptionBtn->gameObject()->setActive(subscribed);
    StackRows();
}

// Any size other than 6 and 16 gets the nine-digit line. The result is passed to LocalText, so a
// changed wording here also changes what is looked up there.
const char* PageSetting::HideDigitInfoKey(int boardSize) {
    switch (boardSize) {
        case 6: return "Hide a digit once all six are placed";
        case 16: return "Hide a digit once all sixteen are placed";
        default: return "Hide a digit once all nine are placed";
    }
}

void PageSetting::OnShow(const UIParam& param) {
    BasePage::OnShow(param);
    // Opened from a game: the board of that game; from anywhere else the common 9x9 board.
    UIManager& ui = UIManager::Instance();
    // Handles both cases: this page already on top of the stack, or not yet there. In the first
    // the page below is wanted, in the second the top one.
    BasePage* under = ui.GetTopPage() == this ? ui.GetPageBelowTop() : ui.GetTopPage();
    const auto* play = dynamic_cast<PageCorePlay*>(under);
    // A null page, another kind of page and a play page without a game all end up at 9.
    const int size = play && play->CurGame ? play->CurGame->Size() : 9;
    if (GameObject* info = content_ ? content_->find("AutoHideNum/Info") : nullptr)
        if (auto* text = info->getComponent<runtime::Text>())
            LocalText::SetText(text, HideDigitInfoKey(size));
    // The list opens at its top each time; the velocity is cleared as well, or the rest of an
    // earlier fling would scroll it away again.
    if (GameObject* c = content_.get()) c->rectTransform().setAnchoredPosition({0, 0});
    if (GameObject* sv = panel() ? panel()->find("Scroll View") : nullptr)
        if (auto* scroll = sv->getComponent<runtime::ScrollRect>()) scroll->setVelocity({0, 0});
}

void PageSetting::ApplyTheme(ThemeId theme) {
    BasePage::ApplyTheme(theme);
    ApplyPageTheme(theme);
    // The theme's number serves as the index into the colour table, so the order of ThemeId and of
    // the table's entries must agree.
    if (GameObject* top = panel() ? panel()->find("Top") : nullptr)
        TintGraphic(top, PanelColours::Current().pageBG[static_cast<int>(theme)]);
    for (auto& item : ctrThemeList_)
        if (item) item->SetTheme(static_cast<int>(theme));
    // Section headings sit on the page background: a grey that keeps 4.5:1 against it in
    // the light themes, a light grey on the dark one.
    if (GameObject* c = content_.get())
        for (const char* section : {"Section_Sound", "Section_Play", "Section_More"})
            TintGraphic(c->find(section), theme == ThemeId::Night ? "#9AA5B8" : "#56627A");
}

}  // namespace sudoku
