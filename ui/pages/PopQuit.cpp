/*
 * Connects the two buttons of the quit pop-up to their handlers, which log the choice, take the
 * pop-up down and, for quit, ask the Android side to finish.
 */
#include "ui/pages/PopQuit.h"

#include "platform/AndroidPluginUtil.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/widgets/Button.h"
#include "shell/ShellAnalytics.h"
#include "ui/framework/UIManager.h"

namespace sudoku {

void PopQuit::LoadUI() {
    BasePop::LoadUI();
    // The listeners hold a handle, so a click after the pop-up is gone does nothing. A missing
    // button is passed over silently.
    runtime::Handle<PopQuit> self(this);
    auto wire = [&](const char* path, void (PopQuit::*action)()) {
        runtime::GameObject* o = panel() ? panel()->find(path) : nullptr;
        if (auto* b = o ? o->getComponent<runtime::Button>() : nullptr)
            b->onClick.addListener([self, action] {
                if (PopQuit* live = self.get()) (live->*action)();
            });
    };
    wire("Bottom/Cancel", &PopQuit::OnCancel);
    wire("Bottom/Quit", &PopQuit::OnQuit);
}

void PopQuit::OnCancel() {
    ShellAnalytics::LogEvent("C_Q_C");
    UIManager::Instance().ClosePop<PopQuit>();
}

void PopQuit::OnQuit() {
    ShellAnalytics::LogEvent("C_Q_Q");
    UIManager::Instance().HideNow<PopQuit>();
    platform::AndroidPluginUtil::FinishByAndroid();
}

}  // namespace sudoku
