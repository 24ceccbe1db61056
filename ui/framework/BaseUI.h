#pragma once
// The base of every panel: full pages, pop-ups and throwaway panels. It creates the panel's
// object tree from its template the first time the panel is needed, keeps its colours and texts
// in step with the theme and the language, shows and hides it with the transition of its kind,
// runs actions when a hide has ended, and disposes of it.
//
// Every panel is a component on the interface manager's host object; its visible tree, `panel`,
// lives under one of the three layers (pages, pop-ups, throwaway panels).
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/event/MulticastEvent.h"
#include "runtime/routine/Routine.h"
#include "ui/theme/ThemeId.h"

namespace runtime {
class GameObject;
class Image;
class RectTransform;
}  // namespace runtime

namespace sudoku {

class BehavApplyLanguage;
class BehavThemeItemBase;

using UIParam = std::any;
using UIAction = std::function<void()>;

// A plain component with its rectangle at hand.
class BaseComponent : public runtime::Component {
public:
    runtime::RectTransform& Rect() { return rectTransform(); }
};

class BaseUI : public runtime::Component {
public:
    ~BaseUI() override;

    // ---- Panel kind and concrete panel ----
    virtual runtime::GameObject* GetMask() = 0;
    virtual int GetId() { return -1; }
    virtual runtime::GameObject* GetUIParent() = 0;
    virtual std::string GetTemplatePath() = 0;
    virtual runtime::Image* FindBgImage() { return nullptr; }
    virtual void LoadUI();
    virtual void OnHideBegin() {}
    virtual void OnHideEnd();
    virtual void OnShow(const UIParam& param);
    virtual void OnShowEnd() {}
    virtual void ApplyTheme(ThemeId theme);
    virtual void ApplyLanguage(const std::string& language);
    virtual void PlayTransition(bool show, UIAction complete);
    virtual void PlayShowAnimation(UIAction complete) = 0;
    virtual void PlayHideAnimation(UIAction complete) = 0;
    virtual void OnFirstInit() {}
    virtual void Show(const UIParam& param, bool immediately, bool delayed, UIAction complete);
    virtual void SetUIActive(bool active);
    virtual void SetUIMaskActive(bool active);
    virtual void Dispose();

    // ---- Operations ----
    void Hide(const UIParam& param, bool immediately, UIAction complete);
    void ChangeTheme(ThemeId theme);
    void ChangeLanguage(const std::string& language);
    // A further tree of the panel (rows, cells) whose theme items and texts follow the panel.
    runtime::GameObject* InstantiateUI(const std::string& templatePath, runtime::GameObject* parent);
    void RegisterHideEndAction(UIAction action);
    void InitBeforeFirstOpen();
    void BringToFront();
    void SetAniPlaying(bool playing);
    void AddThemeItems(const std::vector<BehavThemeItemBase*>& items);

    // ---- State ----
    ThemeId CurTheme() const { return curTheme_; }
    const std::string& CurLanguage() const { return curLanguage_; }
    bool AniPlaying() const { return aniPlaying_; }
    static bool UIAniPlaying() { return uiAniPlaying_; }
    bool inituied() const { return inituied_; }
    bool enterWithLoaded() const { return enterWithLoaded_; }
    runtime::GameObject* panel() const { return panel_.get(); }
    const UIParam& param() const { return param_; }
    runtime::GameObject* UIParent() const { return uiParent_.get(); }
    int DELAY_SHOW_FRAME = 1;

protected:
    void FirstInit();
    // Completion callback of the last Show or Hide.
    UIAction complete_;
    runtime::Handle<runtime::Image> bg_Img;
    runtime::Handle<runtime::GameObject> panel_;

private:
    static runtime::Routine DisposeRoutine(BaseUI* self, runtime::Handle<runtime::GameObject> tree);
    void RegisterTree(runtime::GameObject* tree);

    ThemeId curTheme_ = ThemeId::Eye;
    std::string curLanguage_ = "en";
    runtime::Handle<runtime::GameObject> uiParent_;
    UIParam param_;
    bool inituied_ = false;
    bool enterWithLoaded_ = false;
    bool aniPlaying_ = false;
    static inline bool uiAniPlaying_ = false;
    std::vector<std::vector<runtime::Handle<BehavThemeItemBase>>> ctrThemeArr;
    std::vector<runtime::Handle<BehavApplyLanguage>> ctrLanguagesList;
    std::vector<UIAction> hideCompleteAction;
};

}  // namespace sudoku
