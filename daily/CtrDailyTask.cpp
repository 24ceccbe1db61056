#include "daily/CtrDailyTask.h"

#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/Graphic.h"
#include "ui/framework/MgrInput.h"
#include "ui/pages/HomeLinks.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

void CtrDailyTask::Init(runtime::GameObject* taskObject, CtrPageHome* home) {
    home_ = home;
    if (!taskObject) {
        runtime::logError("CtrDailyTask: no task object");
        return;
    }
    taskObject_ = taskObject->handle();
    MgrInputForClick::Get(taskObject)->onClick = [](runtime::GameObject*) { HomeLinks::ShowNotAvailable("Daily tasks"); };
}

void CtrDailyTask::SetTheme(ThemeId theme) {
    runtime::GameObject* o = taskObject();
    if (!o) return;
    const ThemeColors& t = ThemeColors::Table();
    auto tint = [&](const char* path, const ThemeColorArray& entry) {
        runtime::GameObject* target = path ? o->find(path) : o;
        if (!target) return;
        if (auto* g = target->getComponent<runtime::Graphic>()) g->setColor(ThemeColors::Get(entry, theme));
    };
    tint(nullptr, t.settingItemBG);
    tint("Icon", t.sta_7dayWinRate);
    tint("Title", t.pageTitle);
    tint("State", t.sta_item_leftTxt);
}

}  // namespace sudoku
