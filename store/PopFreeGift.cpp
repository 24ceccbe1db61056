/*
 * Fills, tints and drives the two free-coin offers. Both classes follow the same path: OnShow
 * writes the current amount into the panel, a button click logs an event and then either closes
 * the pop-up or starts a video, and a paid video credits the coins before it closes the pop-up it
 * came from. The helpers at the top hold these shared steps, so a change there affects both
 * offers. The wheel's offer also carries a toggle, whose state goes to MgrTurnPlate when its Close
 * runs.
 */
#include "store/PopFreeGift.h"

#include "analytics/AnalyticsLogger.h"
#include "common/LocalText.h"
#include "play/popups/PopTheme.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/Toggle.h"
#include "storage/MgrConfigStore.h"
#include "store/CoinPackGrant.h"
#include "store/CtrTurnPlateButton.h"
#include "store/MgrProp.h"
#include "store/MgrTurnPlate.h"
#include "store/PopTurnPlate.h"
#include "ui/framework/PopButtons.h"
#include "ui/framework/UIManager.h"
#include "ui/language/BehavApplyLanguage.h"

namespace sudoku {

using runtime::GameObject;

namespace {
// For 50 coins, Amount reads "+50" and the {0} in the sentence becomes 50. The placeholder is
// looked up after translation because its position depends on the language; a translation without
// it is shown unchanged. Nodes missing from the panel are skipped.
void FillAmount(BasePop& pop, int coins) {
    GameObject* p = pop.panel();
    if (GameObject* o = p ? p->find("Amount") : nullptr)
        if (auto* t = o->getComponent<runtime::Text>()) t->setText("+" + std::to_string(coins));
    if (GameObject* o = p ? p->find("Text") : nullptr)
        if (auto* t = o->getComponent<runtime::Text>()) {
            std::string s = BehavApplyLanguage::Translate("Watch a video to get {0} coins!");
            if (auto at = s.find("{0}"); at != std::string::npos) s.replace(at, 3, std::to_string(coins));
            LocalText::SetTextNoFit(t, s);
        }
    SetCloseSymbol(p);
}

void Theme(BasePop& pop, ThemeId theme) {
    const ThemeColors& t = ThemeColors::Table();
    GameObject* p = pop.panel();
    TintStorePopFrame(pop, theme);
    TintAt(p, "Text", t.pop_title, theme);
    TintAt(p, "DontShowAgain/Label", t.pop_title, theme);
}

// Shows a video; when it closes after paying, the coins are added, fly, and `then` runs.
void VideoForCoins(const char* placement, int coins, std::function<void()> then) {
    // The callback holds its own copies of the amount and of `then`, so it pays the sum offered at
    // the click even if the pop-up has gone meanwhile. The coins are credited before anything
    // visual happens; the flight starts after the offer has been told to close.
    PlayVideoForReward(placement, [coins, then = std::move(then)] {
        MgrProp::Instance().AddWithCache(PropType::Coin, coins);
        if (then) then();
        FlyGrantedCoins(coins);
    });
}

std::vector<std::pair<std::string, std::any>> Pairs(bool dontShow) {
    std::vector<std::pair<std::string, std::any>> pairs{{"Don't show again", std::string(dontShow ? "True" : "False")}};
    // When there is no current page name, the event carries the toggle's pair alone.
    if (std::string page = TurnPlateCurrentPage(); !page.empty()) pairs.emplace_back("Current page", page);
    return pairs;
}
}  // namespace

// ---- PopFreeGiftTurnPlate ----

void PopFreeGiftTurnPlate::LoadUI() {
    BasePop::LoadUI();
    WirePopButton(*this, "watchBtn", &PopFreeGiftTurnPlate::OnWatchBtnClick);
    WirePopButton(*this, "CloseBtn", &PopFreeGiftTurnPlate::OnCloseBtnClick);
}

// A missing panel, node or Toggle component counts as off, so Close then passes false.
bool PopFreeGiftTurnPlate::DontShowAgainOn() const {
    GameObject* o = panel() ? panel()->find("DontShowAgain") : nullptr;
    auto* toggle = o ? o->getComponent<runtime::Toggle>() : nullptr;
    return toggle && toggle->isOn();
}

void PopFreeGiftTurnPlate::OnShow(const UIParam& param) {
    GameClockPop::OnShow(param);
    // Clears the tick of an earlier showing; otherwise Close would hand that old choice on again.
    if (GameObject* o = panel() ? panel()->find("DontShowAgain") : nullptr)
        if (auto* toggle = o->getComponent<runtime::Toggle>()) toggle->setIsOn(false);
    FillAmount(*this, MgrTurnPlate::Instance().FreeCoinNum());
}

void PopFreeGiftTurnPlate::ApplyTheme(ThemeId theme) {
    GameClockPop::ApplyTheme(theme);
    Theme(*this, theme);
}

void PopFreeGiftTurnPlate::OnWatchBtnClick() {
    AnalyticsLogger::LogEvent("CL_FC_WA", Pairs(DontShowAgainOn()));
    // The pop-up can be gone by the time the video ends, so the callback reaches it through a
    // handle and skips Close when the handle is empty.
    runtime::Handle<PopFreeGiftTurnPlate> self(this);
    VideoForCoins("VFCW", MgrTurnPlate::Instance().FreeCoinNum(), [self] {
        if (PopFreeGiftTurnPlate* live = self.get()) live->Close();
    });
}

void PopFreeGiftTurnPlate::OnCloseBtnClick() {
    AnalyticsLogger::LogEvent("CL_FC_CL", Pairs(DontShowAgainOn()));
    Close();
}

void PopFreeGiftTurnPlate::Close() {
    // The toggle is read before the pop-up closes. Both buttons end here, so a tick counts after a
    // paid video as well as after a plain close.
    MgrTurnPlate::Instance().DontShowAgain(DontShowAgainOn());
    UIManager::Instance().ClosePop<PopFreeGiftTurnPlate>();
}

// ---- PopFreeGiftStore ----

void PopFreeGiftStore::LoadUI() {
    BasePop::LoadUI();
    WirePopButton(*this, "claimBtn", &PopFreeGiftStore::OnClaimBtnClick);
    WirePopButton(*this, "continueBtn", &PopFreeGiftStore::OnContinueBtnClick);
}

void PopFreeGiftStore::OnShow(const UIParam& param) {
    GameClockPop::OnShow(param);
    FillAmount(*this, MgrConfigStore::Instance().configStore.FreeGiftCoinNum);
}

void PopFreeGiftStore::ApplyTheme(ThemeId theme) {
    GameClockPop::ApplyTheme(theme);
    Theme(*this, theme);
}

void PopFreeGiftStore::OnClaimBtnClick() {
    AnalyticsLogger::LogEvent("CL_FG_CL");
    runtime::Handle<PopFreeGiftStore> self(this);
    VideoForCoins("VFC", MgrConfigStore::Instance().configStore.FreeGiftCoinNum, [self] {
        if (PopFreeGiftStore* live = self.get()) live->Close();
    });
}

void PopFreeGiftStore::OnContinueBtnClick() {
    AnalyticsLogger::LogEvent("CL_FG_CO");
    Close();
}

void PopFreeGiftStore::Close() { UIManager::Instance().ClosePop<PopFreeGiftStore>(); }

}  // namespace sudoku
