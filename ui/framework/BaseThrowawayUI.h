#pragma once
// Light panels above the pop-ups (difficulty choice, theme choice and the like) that close when
// the player taps the bubble mask around them or presses back.
#include "ui/framework/BaseUI.h"

namespace sudoku {

class BaseThrowawayUI : public BaseUI {
public:
    virtual float SHOW_TIME() const { return 0.4f; }
    virtual float HIDE_TIME() const { return 0.3f; }
    virtual runtime::GameObject* GetBubbleMask();
    virtual void OnClickBubbleMask(runtime::GameObject* clicked);

    runtime::GameObject* GetMask() override { return GetBubbleMask(); }
    runtime::GameObject* GetUIParent() override;
    void LoadUI() override;
    void OnShow(const UIParam& param) override;
    void Show(const UIParam& param, bool immediately, bool delayed, UIAction complete) override;
    void SetUIActive(bool active) override;
    void OnHideEnd() override;
    void PlayShowAnimation(UIAction complete) override {
        if (complete) complete();
    }
    void PlayHideAnimation(UIAction complete) override {
        if (complete) complete();
    }

    // Set by a subclass while its own animation runs; the back key waits for it.
    bool PlayingAni() const { return playingAni_; }
    void SetPlayingAni(bool playing) { playingAni_ = playing; }

private:
    bool playingAni_ = false;
};

}  // namespace sudoku
