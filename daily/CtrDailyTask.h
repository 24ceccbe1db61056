#pragma once
// The daily-task strip of the home page. Daily tasks are not in this build: the strip shows its
// title with a "coming soon" line and says so when tapped. Its rewards will fly to the home
// page's new-game button.
#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "ui/theme/ThemeId.h"

namespace runtime {
class GameObject;
}

namespace sudoku {

class CtrPageHome;

class CtrDailyTask : public runtime::Component {
public:
    void Init(runtime::GameObject* taskObject, CtrPageHome* home);
    void SetTheme(ThemeId theme);
    runtime::GameObject* taskObject() const { return taskObject_.get(); }

private:
    runtime::Handle<runtime::GameObject> taskObject_;
    // The home page owns this strip's object: it lives as long as this component.
    CtrPageHome* home_ = nullptr;
};

}  // namespace sudoku
