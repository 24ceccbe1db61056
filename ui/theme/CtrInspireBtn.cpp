#include "ui/theme/CtrInspireBtn.h"

namespace sudoku {

bool CtrInspireBtn::hasAD() const { return AdStateRegistry::videoReady && AdStateRegistry::videoReady(); }

void CtrInspireBtn::RefreshState() {
    if (hasAD())
        SetHasAdState();
    else
        SetNoAdState();
}

void CtrInspireBtn::InitState() {
    RefreshState();
    if (following_) return;
    following_ = true;
    // Registering tells the current state once more; the look is the same.
    if (isActiveAndEnabled()) AdStateRegistry::Instance().RegisterAdListener(this);
}

void CtrInspireBtn::onEnable() {
    // A state change missed while inactive is made up for here.
    if (following_) AdStateRegistry::Instance().RegisterAdListener(this);
}

void CtrInspireBtn::onDisable() {
    if (following_ && AdStateRegistry::Exists()) AdStateRegistry::Instance().RemoveAdListener(this);
}

void CtrInspireBtn::onDestroy() {
    if (AdStateRegistry::Exists()) AdStateRegistry::Instance().RemoveAdListener(this);
}

}  // namespace sudoku
