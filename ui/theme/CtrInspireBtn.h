#pragma once
// The base of a button that offers something for a rewarded video: it takes one look while a
// video can be shown and another while none can, and changes look as videos load and run out.
// It hears of those changes through the ad-state registry while it is active, and takes the
// state of the moment again whenever it becomes active.
#include "runtime/core/Component.h"
#include "ui/theme/AdStateRegistry.h"

namespace sudoku {

class CtrInspireBtn : public runtime::Component, public AdStateListener {
public:
    // Whether a rewarded video can be shown now.
    bool hasAD() const;
    // Takes the look of the current state and follows it from now on.
    void InitState();
    // Takes the look of the current state.
    void RefreshState();
    bool Following() const { return following_; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    bool following_ = false;
};

}  // namespace sudoku
