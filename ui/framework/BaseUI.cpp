/*
 * Carries a panel from loading through showing and hiding to disposal. Show runs FirstInit once,
 * lets OnShow catch up with theme and language, then starts the transition; Hide runs the
 * transition first and OnHideEnd after it. Each tree made through InstantiateUI adds its theme
 * items and text applier to two lists, which ApplyTheme and ApplyLanguage walk later. The lists
 * hold handles, so parts destroyed in the meantime are skipped.
 */
#include "ui/framework/BaseUI.h"

#include "play/common/WaitUtil.h"
#include "play/debug/ObjectUtil.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/template/Templates.h"
#include "runtime/ui/graphics/Image.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/UIEnvironment.h"
#include "ui/language/BehavApplyLanguage.h"
#include "ui/theme/BehavThemeItemBase.h"

namespace sudoku {

BaseUI::~BaseUI() = default;

// LoadUI comes first because it fills the lists that ApplyTheme and ApplyLanguage walk. The flag
// is set last, so inituied() is still false inside OnFirstInit.
void BaseUI::FirstInit() {
    LoadUI();
    const ThemeId theme = UIEnvironment::CurrentTheme();
    ApplyTheme(theme);
    curTheme_ = theme;
    const std::string language = UIEnvironment::CurrentLanguage();
    ApplyLanguage(language);
    curLanguage_ = language;
    OnFirstInit();
    inituied_ = true;
}

void BaseUI::LoadUI() {
    runtime::GameObject* parent = GetUIParent();
    uiParent_ = parent ? parent->handle() : runtime::Handle<runtime::GameObject>();
    // An empty path, a missing template or a failed instantiation leaves panel() null, which
    // SetUIActive and BringToFront tolerate.
    const std::string path = GetTemplatePath();
    if (path.empty()) {
        runtime::logError("PrefabUrl Error");
    } else if (!runtime::Templates::main().exists(path)) {
        runtime::logError("UI prefab don't exist {}", path);
    } else if (runtime::GameObject* tree = InstantiateUI(path, parent)) {
        panel_ = tree->handle();
        runtime::Image* bg = FindBgImage();
        bg_Img = runtime::Handle<runtime::Image>(bg);
    }
    enterWithLoaded_ = true;
}

runtime::GameObject* BaseUI::InstantiateUI(const std::string& templatePath, runtime::GameObject* parent) {
    runtime::GameObject* tree = runtime::Templates::main().instantiate(templatePath, gameObject()->scene(), parent);
    if (tree) RegisterTree(tree);
    return tree;
}

void BaseUI::RegisterTree(runtime::GameObject* tree) {
    const ThemeId theme = UIEnvironment::CurrentTheme();
    auto items = tree->getComponentsInChildren<BehavThemeItemBase>(true);
    if (!items.empty()) {
        // One group per tree: a page with 3 row trees that hold theme items adds 3 groups beside
        // its own.
        std::vector<runtime::Handle<BehavThemeItemBase>> handles;
        for (BehavThemeItemBase* item : items) {
            item->SetTheme(theme);
            handles.emplace_back(item);
        }
        ctrThemeArr.push_back(std::move(handles));
    }
    auto* applier = tree->getComponent<BehavApplyLanguage>();
    if (!applier) applier = tree->addComponent<BehavApplyLanguage>();
    applier->ReplaceTxtForTargetLanguage();
    ctrLanguagesList.emplace_back(applier);
}

// Only records the items, skipping nulls. They take their colours at the next ApplyTheme, and
// ChangeTheme returns early for the current theme, so a caller that needs the colours now must set
// them itself.
void BaseUI::AddThemeItems(const std::vector<BehavThemeItemBase*>& items) {
    std::vector<runtime::Handle<BehavThemeItemBase>> handles;
    for (BehavThemeItemBase* item : items)
        if (item) handles.emplace_back(item);
    if (!handles.empty()) ctrThemeArr.push_back(std::move(handles));
}

void BaseUI::ApplyTheme(ThemeId theme) {
    for (auto& items : ctrThemeArr)
        for (auto& item : items)
            if (BehavThemeItemBase* live = item.get()) live->SetTheme(theme);
}

void BaseUI::ApplyLanguage(const std::string&) {
    for (auto& applier : ctrLanguagesList)
        if (BehavApplyLanguage* live = applier.get()) live->ReplaceTxtForTargetLanguage();
}

void BaseUI::ChangeTheme(ThemeId theme) {
    if (theme == curTheme_) return;
    ApplyTheme(theme);
    curTheme_ = theme;
}

void BaseUI::ChangeLanguage(const std::string& language) {
    if (language == curLanguage_) return;
    ApplyLanguage(language);
    curLanguage_ = language;
}

// Catches up with a theme or language changed while the panel was out of use. An override that
// skips this base call can show stale colours or texts.
void BaseUI::OnShow(const UIParam&) {
    const ThemeId theme = UIEnvironment::CurrentTheme();
    if (theme != curTheme_) {
        ApplyTheme(theme);
        curTheme_ = theme;
    }
    ChangeLanguage(UIEnvironment::CurrentLanguage());
}

// An immediate show wins over a delayed one. It skips the transition and does not call complete,
// which is then only kept in complete_.
void BaseUI::Show(const UIParam& param, bool immediately, bool delayed, UIAction complete) {
    param_ = param;
    complete_ = complete;
    if (!inituied_) FirstInit();
    OnShow(param);
    if (immediately) {
        SetUIActive(true);
    } else if (delayed) {
        // The panel may be destroyed during the wait, so the callback holds a handle and then does
        // nothing, complete included.
        runtime::Handle<BaseUI> self(this);
        WaitUtil::Instance().WaitFrames(DELAY_SHOW_FRAME, true, [self, complete] {
            if (BaseUI* live = self.get()) live->PlayTransition(true, complete);
        });
    } else {
        PlayTransition(true, complete);
    }
    // Raised without waiting for the transition; on the delayed path it comes before the
    // transition has even begun.
    AppEvents::OpenPopOrSlide.raise(panel());
}

// The immediate path switches tree and mask off itself and leaves complete uncalled. The animated
// path leaves the mask to the panel kind's own overrides.
void BaseUI::Hide(const UIParam& param, bool immediately, UIAction complete) {
    param_ = param;
    complete_ = complete;
    OnHideBegin();
    if (immediately) {
        SetUIActive(false);
        SetUIMaskActive(false);
        OnHideEnd();
        return;
    }
    runtime::Handle<BaseUI> self(this);
    // OnHideEnd runs before complete, so registered hide actions come ahead of the caller's
    // callback. The callback still runs if the panel has gone by then.
    PlayTransition(false, [self, complete] {
        if (BaseUI* live = self.get()) live->OnHideEnd();
        if (complete) complete();
    });
}

void BaseUI::OnHideEnd() {
    if (!hideCompleteAction.empty()) {
        // Taken first: an action may register the next hide's actions.
        std::vector<UIAction> actions;
        actions.swap(hideCompleteAction);
        for (auto& action : actions)
            if (action) action();
    }
    // Cleared even when no action was registered, so the panel counts as freshly loaded only up to
    // its first finished hide.
    enterWithLoaded_ = false;
}

void BaseUI::RegisterHideEndAction(UIAction action) {
    if (action) hideCompleteAction.push_back(std::move(action));
}

void BaseUI::PlayTransition(bool show, UIAction complete) {
    SetUIActive(show);
    if (complete) complete();
}

void BaseUI::SetUIActive(bool active) {
    if (runtime::GameObject* tree = panel()) ObjectUtil::SetVisibleByOffset(tree, active);
}

void BaseUI::SetUIMaskActive(bool active) {
    if (runtime::GameObject* mask = GetMask()) mask->setActive(active);
}

// Loads the panel ahead of use and hides it again. enterWithLoaded stays true, so a throwaway
// panel prepared this way still gets its delayed first show.
void BaseUI::InitBeforeFirstOpen() {
    if (inituied_) return;
    FirstInit();
    SetUIActive(false);
}

void BaseUI::BringToFront() {
    if (runtime::GameObject* tree = panel()) tree->setAsLastSibling();
}

void BaseUI::SetAniPlaying(bool playing) {
    aniPlaying_ = playing;
    // This flag is static: whichever panel calls last sets it for all of them, while aniPlaying_
    // stays per panel.
    uiAniPlaying_ = playing;
}

runtime::Routine BaseUI::DisposeRoutine(BaseUI* self, runtime::Handle<runtime::GameObject> tree) {
    co_await runtime::nextFrame();
    if (runtime::GameObject* live = tree.get()) {
        ObjectUtil::Forget(live);
        live->destroy();
    }
    // The component goes last, after its tree; nothing may touch self beyond this point.
    self->destroy();
}

void BaseUI::Dispose() {
    // Cleared at once; the tree itself stays on screen until the next frame.
    runtime::Handle<runtime::GameObject> tree = std::move(panel_);
    // The routine needs an active host; the manager's object always is.
    startRoutine(DisposeRoutine(this, tree));
}

}  // namespace sudoku
