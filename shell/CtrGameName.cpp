#include "shell/CtrGameName.h"

#include "play/debug/AppBuildInfo.h"
#include "runtime/ui/graphics/Text.h"
#include "ui/language/LanguageManager.h"

namespace sudoku {

std::string CtrGameName::LabelText() { return "Version " + AppBuildInfo::VersionText(); }

void CtrGameName::Refresh() {
    runtime::Text* text = versionCodeTxt.get();
    if (!text) return;
    // Not a language key: shown as it stands in every language.
    LanguageManager::Instance().ApplyText(text, LabelText(), true, true);
}

}  // namespace sudoku
