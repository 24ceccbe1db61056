/*
 * Runs the two tool pop-ups from the button click to the tool's arrival on the play page.
 * PopPurchaseTool is opened with a RewardType, which SetType stores and turns into price, picture
 * and texts; PopRewardTool takes its type and amount from RewardToolOffer each time it is shown.
 * Paying, by coins or by video, leads to GrantTool and then to CloseAndFly, which closes the
 * pop-up and sends its picture to the matching button. Counts change before the animation starts,
 * so the grant doesn't depend on the flight finishing.
 */
#include "store/PopPurchaseTool.h"

#include "ads/AdPlaces.h"
#include "analytics/AnalyticsLogger.h"
#include "play/page/PageCorePlay.h"
#include "play/popups/PopTheme.h"
#include "play/services/MgrSaveGame.h"
#include "play/tools/CtrToolBtns.h"
#include "play/tools/MgrToolCount.h"
#include "runtime/log/Log.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "storage/MgrConfigStore.h"
#include "store/MgrProp.h"
#include "store/PopStore.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/PopButtons.h"
#include "ui/framework/UIManager.h"
#include "ui/language/BehavApplyLanguage.h"
#include "ui/language/LanguageManager.h"

namespace sudoku {

using runtime::GameObject;

namespace {
void ShowAt(GameObject* root, const std::string& path, const std::string& text) {
    if (GameObject* o = root ? root->find(path) : nullptr)
        if (auto* t = o->getComponent<runtime::Text>()) t->setText(text);
}
std::string ToolName(RewardType t) {
    return BehavApplyLanguage::Translate(t == RewardType::AutoPencil ? "Smart Notes" : "Hint");
}
// The tool's name beside a count takes the count's form ("1 free Hint", "3 free Hints").
std::string ToolName(RewardType t, int count) {
    // Without a LanguageManager there are no count forms to choose from, so the plain name is used
    // whatever the count.
    if (!LanguageManager::Exists()) return ToolName(t);
    return LanguageManager::Instance().TranslateCount(t == RewardType::AutoPencil ? "Smart Notes" : "Hint", count);
}
// Replaces the first {0} and then the first {1}; a placeholder that is absent is ignored. "Watch
// video to get {0} free {1}!" with "3" and "Hint" gives "Watch video to get 3 free Hint!". The
// search for {1} runs over the text after `a` has gone in, so `a` must not contain "{1}" itself.
std::string Format(std::string s, const std::string& a, const std::string& b = {}) {
    if (auto at = s.find("{0}"); at != std::string::npos) s.replace(at, 3, a);
    if (auto at = s.find("{1}"); at != std::string::npos) s.replace(at, 3, b);
    return s;
}
std::vector<std::pair<std::string, std::any>> CoinPair() {
    return {{"Current coin", static_cast<int>(MgrProp::Instance().GetCount(PropType::Coin))}};
}
// The granted tool's picture flies from the pop-up to its button on the play page, which
// gives a little bump when it arrives; input waits until then. Over any other page the pop-up
// just closes.
void CloseAndFly(BasePop& pop, RewardType type, const char* picture, const std::function<void()>& close) {
    // Both objects are looked up while the pop-up is still open, and they are used again after
    // close() returns, so `close` must leave them alive. The page is looked up after closing, when
    // the top page decides whether there is a button to fly to.
    GameObject* image = pop.panel() ? pop.panel()->find(picture) : nullptr;
    GameObject* parent = pop.panel() ? pop.panel()->parent() : nullptr;
    close();
    UIManager& ui = UIManager::Instance();
    auto* page = dynamic_cast<PageCorePlay*>(ui.GetTopPage());
    if (!page || !image || !parent) return;
    CtrCountToolBtn* counted = type == RewardType::AutoPencil ? static_cast<CtrCountToolBtn*>(page->FastPencilBtn())
                                                           : static_cast<CtrCountToolBtn*>(page->HintBtn());
    GameObject* button = counted ? counted->gameObject() : nullptr;
    if (!button) return;
    // Start and end are taken as positions before anything is moved or hidden. The copy gets the
    // start position again after it has been placed under the new parent.
    const runtime::Vec3 from = image->rectTransform().position();
    const runtime::Vec3 to = button->rectTransform().position();
    // The original is hidden so that a single picture is visible during the flight; the OnShow of
    // either pop-up switches it on again. Since it is cloned while hidden, the copy has to be
    // activated separately.
    image->setActive(false);
    // Blocked for the length of the flight and released in the completion callback of the vertical
    // move. A new early exit between these two points would have to release it too.
    MgrInput::BlockInput(true);
    GameObject* copy = image->clone(parent);
    copy->setActive(true);
    copy->setAsLastSibling();
    copy->rectTransform().setPosition(from);
    if (!copy->getComponent<runtime::CanvasGroup>()) copy->addComponent<runtime::CanvasGroup>();
    runtime::tweens::scale(*copy, 0.5f, 1.0f);
    // The two axes use different eases, so the picture travels on a curve. InBack first draws it
    // slightly away from the button, while the vertical move gathers speed.
    runtime::tweens::moveX(*copy, to.x, 1.0f)->setEase(runtime::Ease::InBack);
    runtime::Handle<GameObject> flying = copy->handle();
    runtime::Handle<GameObject> target = button->handle();
    runtime::tweens::moveY(*copy, to.y, 1.0f)->setEase(runtime::Ease::InCubic).onComplete([flying, target] {
        if (GameObject* c = flying.get()) {
            // The shrink and the horizontal move last as long as this one, so they may still be
            // registered on the copy; they are stopped before it is destroyed.
            runtime::tweens::kill(c);
            c->destroy();
        }
        if (GameObject* b = target.get()) {
            if (auto* tool = b->getComponent<CtrCountToolBtn>()) {
                tool->PlayReceive();
            } else {
                runtime::tweens::kill(&b->rectTransform(), true);
                b->rectTransform().setLocalScale({1.2f, 1.2f, 1});
                runtime::tweens::scale(*b, 1.0f, 0.2f);
            }
        }
        MgrInput::BlockInput(false);
    });
}
}  // namespace

void GrantTool(RewardType type, int n) {
    // Zero and negative amounts change nothing, and a type other than the two tools is ignored.
    if (n <= 0) return;
    if (type == RewardType::AutoPencil) MgrToolCount::Instance().AddAutoPencils(n);
    else if (type == RewardType::Hint) MgrToolCount::Instance().AddHints(n);
}

void PopPurchaseTool::LoadUI() {
    BasePop::LoadUI();
    WirePopButton(*this, "freeBtn", &PopPurchaseTool::OnFreebtnClick);
    WirePopButton(*this, "purchaseBtn", &PopPurchaseTool::OnPurchaseBtnClick);
    WirePopButton(*this, "closeBtn", &PopPurchaseTool::OnCloseBtnClick);
}

void PopPurchaseTool::OnShow(const UIParam& param) {
    GameClockPop::OnShow(param);
    // The caller must pass exactly a RewardType; an empty parameter or another type yields null
    // here. In that case the base class has already shown the pop-up, and `type` and the texts
    // stay as they were.
    const RewardType* t = std::any_cast<RewardType>(&param);
    if (!t) {
        runtime::logError("!(param is RewardType) || param == null");
        return;
    }
    // A symbol, the same in every language.
    ShowAt(panel(), "closeBtn/Text", "X");
    SetType(*t);
    // CloseAndFly hides this picture after a grant, so a later showing needs it switched back on.
    if (GameObject* img = panel() ? panel()->find("itemImage") : nullptr) img->setActive(true);
}

void PopPurchaseTool::ApplyTheme(ThemeId theme) {
    GameClockPop::ApplyTheme(theme);
    TintStorePopFrame(*this, theme);
}

void PopPurchaseTool::SetType(RewardType t) {
    // The type is stored before it is checked, so an unsupported value stays in the field. The
    // click handlers therefore test it again. For such a value the title is empty and the cost
    // text and picture keep their earlier content.
    type = t;
    const ConfigStore& conf = MgrConfigStore::Instance().configStore;
    std::string title;
    if (t == RewardType::AutoPencil || t == RewardType::Hint) {
        ShowAt(panel(), "purchaseBtn/costText", std::to_string(t == RewardType::AutoPencil ? conf.AutoPencilCost : conf.HintCost));
        title = ToolName(t);
        if (GameObject* img = panel() ? panel()->find("itemImage") : nullptr)
            if (auto* i = img->getComponent<runtime::Image>())
                i->setSprite(t == RewardType::AutoPencil ? "Sprites/Play/autonote" : "Sprites/Pages/bulb");
    } else {
        runtime::logError("SetType Exception {}", static_cast<int>(t));
    }
    ShowAt(panel(), "TitleText", title);
    ShowAt(panel(), "itemText", Format(BehavApplyLanguage::Translate("You can get {0} with coins or by watching a video!"), title));
    ShowAt(panel(), "freeBtn/Text", BehavApplyLanguage::Translate("Watch video"));
}

void PopPurchaseTool::OnFreebtnClick() {
    const bool pencil = type == RewardType::AutoPencil;
    if (type != RewardType::AutoPencil && type != RewardType::Hint) {
        runtime::logError("OnFreebtnClick1 Exception {}", static_cast<int>(type));
        return;
    }
    AnalyticsLogger::LogEvent(pencil ? "CL_SP_RV" : "CL_HP_RV", CoinPair());
    runtime::Handle<PopPurchaseTool> self(this);
    // Copied because the callback runs later, when the pop-up may be gone or may have been given
    // another type. The grant must match the tool that was offered when the button was pressed.
    const RewardType t = type;
    PlayVideoForReward(pencil ? "VFV" : "VHV", [self, t] {
        GrantTool(t, 1);
        // The video is counted when a play page with a current game exists; the tool has been
        // granted either way.
        if (PageCorePlay* page = UIManager::Instance().FindPanel<PageCorePlay>(); page && page->CurGame) {
            if (t == RewardType::AutoPencil) ++page->CurGame->CompleteInfo.auto_ad;
            else ++page->CurGame->CompleteInfo.hint_ad;
        }
        // The game and its record, which now counts the video, are on disk before anything else
        // can end the run.
        MgrSaveGame::Instance().SaveGame();
        MgrSaveGame::Instance().SaveAnalyse();
        if (PopPurchaseTool* live = self.get()) CloseAndFly(*live, t, "itemImage", [live] { live->Close(); });
    });
}

void PopPurchaseTool::OnPurchaseBtnClick() {
    const ConfigStore& conf = MgrConfigStore::Instance().configStore;
    if (type == RewardType::AutoPencil || type == RewardType::Hint) {
        const bool pencil = type == RewardType::AutoPencil;
        AnalyticsLogger::LogEvent(pencil ? "CL_SP_CO" : "CL_HP_CO", CoinPair());
        // Spend reports whether the coins were taken, and the tool is granted on success alone.
        // The cost is read from the configuration again here, not from the text on the button.
        if (MgrProp::Instance().Spend(PropType::Coin, pencil ? conf.AutoPencilCost : conf.HintCost)) {
            GrantTool(type, 1);
            // CloseAndFly calls this lambda before it returns, so plain `this` is enough here,
            // while the video callbacks need a handle.
            CloseAndFly(*this, type, "itemImage", [this] { Close(); });
            return;
        }
    } else {
        runtime::logError("OnPurchaseBtnClick Exception {}", static_cast<int>(type));
    }
    // Not enough coins: the store opens over this pop-up, which stays for after the top-up.
    UIManager::Instance().OpenPop<PopStore>();
}

void PopPurchaseTool::OnCloseBtnClick() {
    if (type == RewardType::AutoPencil || type == RewardType::Hint)
        AnalyticsLogger::LogEvent(type == RewardType::AutoPencil ? "CL_SP_CL" : "CL_HP_CL", CoinPair());
    else
        runtime::logError("OnCloseBtnClick Exception {}", static_cast<int>(type));
    Close();
}

void PopPurchaseTool::Close() { UIManager::Instance().ClosePop<PopPurchaseTool>(); }

void PopRewardTool::LoadUI() {
    BasePop::LoadUI();
    WirePopButton(*this, "claimBtn", &PopRewardTool::OnClaimBtnClick);
    WirePopButton(*this, "continueBtn", &PopRewardTool::OnContinueBtnClick);
}

void PopRewardTool::OnShow(const UIParam& param) {
    GameClockPop::OnShow(param);
    if (GameObject* img = panel() ? panel()->find("rewardImage") : nullptr) img->setActive(true);
    RewardToolOffer::Instance().MarkOffered();
    UpdateOffer();
}

void PopRewardTool::OnHideEnd() {
    GameClockPop::OnHideEnd();
    // The callback is taken out of the field before it runs, so it runs once per assignment, and
    // done() may set a new `closed` or show the pop-up again. The explicit nullptr is needed
    // because a moved-from std::function may still hold something.
    if (auto done = std::move(closed)) {
        closed = nullptr;
        done();
    }
}

void PopRewardTool::ApplyTheme(ThemeId theme) {
    GameClockPop::ApplyTheme(theme);
    TintStorePopFrame(*this, theme);
}

void PopRewardTool::UpdateOffer() {
    // Fills `type` and `itemNum`, which the texts below and the later claim both use, so the
    // player receives what was displayed.
    RewardToolOffer::Instance().GetOfferReward(type, itemNum);
    if (GameObject* img = panel() ? panel()->find("rewardImage") : nullptr)
        if (auto* i = img->getComponent<runtime::Image>())
            i->setSprite(type == RewardType::AutoPencil ? "Sprites/Play/autonote" : "Sprites/Pages/bulb");
    ShowAt(panel(), "TitleText", BehavApplyLanguage::Translate("Free tools"));
    // With a LanguageManager the name follows the count: 3 hints read "3 free Hints" in English.
    // The fallback has no count forms and gives "3 free Hint".
    ShowAt(panel(), "rewardText",
           LanguageManager::Exists()
               ? LanguageManager::Instance().Translate("Watch video to get {0} free {1}!",
                                                       {std::to_string(itemNum), ToolName(type, itemNum)})
               : Format(BehavApplyLanguage::Translate("Watch video to get {0} free {1}!"), std::to_string(itemNum),
                        ToolName(type)));
    ShowAt(panel(), "claimBtn/Text", BehavApplyLanguage::Translate("Watch video"));
    ShowAt(panel(), "continueBtn/Text", BehavApplyLanguage::Translate("No, thanks"));
}

void PopRewardTool::OnClaimBtnClick() {
    AnalyticsLogger::LogEvent("CL_RE_CL", {{"Tool type", static_cast<int>(type)}});
    runtime::Handle<PopRewardTool> self(this);
    const RewardType t = type;
    // Type and amount are fixed at the click, so a newer offer loaded during the video doesn't
    // change what it pays.
    const int n = itemNum;
    PlayVideoForReward(AdPlaces::RewardToolOffer, [self, t, n] {
        GrantTool(t, n);
        if (PopRewardTool* live = self.get()) CloseAndFly(*live, t, "rewardImage", [live] { live->Close(); });
    });
}

void PopRewardTool::OnContinueBtnClick() {
    AnalyticsLogger::LogEvent("CL_RE_CO", {{"Tool type", static_cast<int>(type)}});
    Close();
}

void PopRewardTool::Close() { UIManager::Instance().ClosePop<PopRewardTool>(); }

}  // namespace sudoku
