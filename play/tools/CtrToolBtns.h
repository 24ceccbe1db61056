#pragma once
// The tool bar of the play page and the auto-complete button: each tool is a control of its
// own that binds its tap to the page, colours its parts for the theme and, for the counted
// tools, shows the count in a badge ("+" at zero) or the VIP look instead.
//
// Buttons are made once with the page and follow the count, VIP and video events for the rest
// of the run; every listener holds a handle, so a button that is gone hears nothing.
#include <string>

#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "ui/theme/AdStateRegistry.h"
#include "ui/theme/ThemeColors.h"
#include "ui/theme/ThemeId.h"

namespace runtime {
class GameObject;
class Image;
class Text;
}  // namespace runtime

namespace sudoku {

class PageCorePlay;

class CtrToolBtnBase : public runtime::Component {
public:
    virtual void Init(PageCorePlay& page);
    virtual void SetTheme(ThemeId theme) = 0;

protected:
    // The graphic at `path` under the button takes the theme's colour of `entry`.
    void TintPart(const std::string& path, const ThemeColorArray& entry, ThemeId theme);
    // A tap on the button calls `click` on the page while both are alive.
    void BindTap(void (PageCorePlay::*click)());
    runtime::Handle<PageCorePlay> curCorePlay;
};

class CtrUndoBtn : public CtrToolBtnBase {
public:
    void Init(PageCorePlay& page) override;
    void SetTheme(ThemeId theme) override;
};

class CtrEraseBtn : public CtrToolBtnBase {
public:
    void Init(PageCorePlay& page) override;
    void SetTheme(ThemeId theme) override;
};

class CtrPencilBtn : public CtrToolBtnBase {
public:
    void Init(PageCorePlay& page) override;
    void SetTheme(ThemeId theme) override;
    void HandleClick();
    void ApplyNoteMode(bool on);
    bool NoteMode() const;

private:
    runtime::Handle<runtime::GameObject> isOnImg, noteImg, noteText, noteAni;
};

// The hint and fast-pencil buttons: one behaviour, each with its own count and event.
class CtrCountToolBtn : public CtrToolBtnBase, public AdStateListener {
public:
    void Init(PageCorePlay& page) override;
    void SetTheme(ThemeId theme) override;
    void SetCount(int n);
    // The badge widens with the digits of its number.
    void FitCountBadge(int n);
    static float CountBadgeWidth(int n);
    void ShowAdBg(bool on);
    void RefreshAdState();
    void SetHasAdState() override;
    void SetNoAdState() override;
    void ApplyVIP(bool vip);
    // The little bump when a rewarded tool has flown onto the button.
    void PlayReceive();
    int Count() const { return count_; }

protected:
    virtual int CurrentCount() const = 0;
    virtual void SubscribeCount() = 0;
    virtual void ThemeIcon(ThemeId theme) = 0;
    virtual void (PageCorePlay::*TapHandler())() = 0;

    runtime::Handle<runtime::GameObject> notVIP, VIP, adBg, hintBG;
    runtime::Handle<runtime::Text> countTxt;
    bool disableAdBg = true;
    int count_ = 0;
};

class CtrHintBtn : public CtrCountToolBtn {
protected:
    int CurrentCount() const override;
    void SubscribeCount() override;
    void ThemeIcon(ThemeId theme) override;
    void (PageCorePlay::*TapHandler())() override;
};

class CtrAutoBtn : public CtrCountToolBtn {
protected:
    int CurrentCount() const override;
    void SubscribeCount() override;
    void ThemeIcon(ThemeId theme) override;
    void (PageCorePlay::*TapHandler())() override;
};

// Slides in from the right edge near the end of a game and back out when tapped.
class CtrAutoComplete : public runtime::Component {
public:
    static constexpr float MOVE_TIME = 0.3f;

    void Init(runtime::GameObject& button, PageCorePlay& page);
    void MoveOut();
    void MoveBack();
    void ResetPos();
    void SetVisible(bool on);
    bool IsMovingOut() const { return isMovingOut_; }

private:
    runtime::Handle<runtime::GameObject> btn;
    runtime::Handle<PageCorePlay> corePlay;
    bool isMovingOut_ = false;
};

}  // namespace sudoku
