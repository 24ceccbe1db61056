#include "ui/pages/HomeLinks.h"

#include "platform/AndroidPluginUtil.h"
#include "runtime/log/Log.h"
#include "ui/language/BehavApplyLanguage.h"

namespace sudoku {

void HomeLinks::ShowNotAvailable(const std::string& what) {
    runtime::logInfo("{} is not available yet", what);
    platform::AndroidPluginUtil::Toast(BehavApplyLanguage::Translate("This feature is not available yet."), 0);
}

void HomeLinks::Run(const std::function<void()>& link, const std::string& what) {
    if (link) link();
    else ShowNotAvailable(what);
}

}  // namespace sudoku
