/*
 * Builds the question panel from its template, hooks its three buttons to OnAnswer and carries out
 * the chosen answer. Init has to succeed first: until then, and again after Dispose, the panel
 * handle is empty, Show does nothing and ActiveSelf is false. OnAnswer passes the choice to
 * MgrRecommend and MgrGuide and hands control back to the play page through GuideLinks, where an
 * unset link is skipped.
 */
#include "play/start/CtrGuideUI.h"

#include "play/services/GameAnalytics.h"
#include "play/services/GameManager.h"
#include "play/model/SudokuGame.h"
#include "play/services/MgrSaveGame.h"
#include "play/start/MgrGuide.h"
#include "play/start/MgrRecommend.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/template/Templates.h"
#include "play/popups/PopTheme.h"
#include "ui/framework/MgrInput.h"
#include "ui/language/BehavApplyLanguage.h"

namespace sudoku {

using runtime::GameObject;

bool CtrGuideUI::Init(GameObject* parent) {
    if (!parent) return false;
    GameObject* tree = runtime::Templates::main().instantiate(TemplatePath, parent->scene(), parent);
    if (!tree) {
        runtime::logError("no template {}", TemplatePath);
        return false;
    }
    panel_ = runtime::Handle<GameObject>(tree);
    // Built after the page: its texts are put into the current language here.
    tree->addComponent<BehavApplyLanguage>()->ReplaceTxtForTargetLanguage();
    GameObject* center = tree->find("popBG/Center");
    const std::pair<const char*, int> buttons[] = {{"never", Never}, {"have", Have}, {"often", Often}};
    for (const auto& [name, answer] : buttons) {
        GameObject* b = center ? center->find(name) : nullptr;
        // A missing button is logged and passed over; Init still returns true and the other
        // buttons work.
        if (!b) {
            runtime::logError("{} has no popBG/Center/{}", TemplatePath, name);
            continue;
        }
        // Copied because a lambda cannot capture a structured binding before C++20.
        const int a = answer;
        // The panel may go with the answer; the handler holds nothing of it.
        CtrGuideUI* self = this;
        runtime::Handle<GameObject> alive(tree);
        MgrInputForClick::Get(b)->onClick = [self, a, alive](GameObject*) {
            if (alive) self->OnAnswer(a);
        };
    }
    return true;
}

void CtrGuideUI::SetTheme(ThemeId theme) {
    GameObject* p = panel_.get();
    const ThemeColors& t = ThemeColors::Table();
    TintAt(p, "popBG/Center", t.pop_bg, theme);
    TintAt(p, "popBG/Center/Title", t.pop_title, theme);
    for (const char* b : {"popBG/Center/have", "popBG/Center/often"}) {
        TintAt(p, b, t.popPause_kuang, theme);
        TintAt(p, std::string(b) + "/Text", t.popPause_restart_txt, theme);
    }
}

void CtrGuideUI::Show(bool on) {
    if (GameObject* p = panel_.get(); p && p->activeSelf() != on) p->setActive(on);
}

bool CtrGuideUI::ActiveSelf() const {
    GameObject* p = panel_.get();
    return p && p->activeSelf();
}

void CtrGuideUI::Dispose() {
    if (GameObject* p = panel_.get()) p->destroy();
    // With the handle empty, a second Dispose does nothing and Panel() returns null.
    panel_ = {};
}

void CtrGuideUI::OnAnswer(int answer) {
    // The board area is shown and the choice applied ahead of the branch, so both happen for every
    // answer.
    if (GuideLinks::SetCenterVisible) GuideLinks::SetCenterVisible(true);
    MgrRecommend::Instance().ApplyGuideChoice(answer);
    MgrGuide& guide = MgrGuide::Instance();
    if (answer == Never) {
        if (GuideLinks::StartGuideGame) GuideLinks::StartGuideGame();
        guide.MarkGuideSelected();
        Show(false);
        Dispose();
    } else {
        guide.MarkGuideSelected();
        // These answers skip the steps, so both marks are set here. After Never, the first mark
        // waits for the start button at the end of GuideSteps.
        guide.MarkStep1Passed();
        guide.MarkStep2Passed();
        // The tutorial puzzle is closed as done: it is never offered to continue.
        if (SudokuGame* game = GameManager::Instance().CurGame.get())
            MgrSaveGame::Instance().RecordGameState(*game, SaveState::Complete);
        // Going home comes after the marks and the closed save, so the home action already finds
        // them in place.
        if (GuideLinks::GoHome) GuideLinks::GoHome();
    }
    GameAnalytics::LogGuideAnswer(answer);
}

}  // namespace sudoku
