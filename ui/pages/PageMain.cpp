#include "ui/pages/PageMain.h"

#include "ui/framework/UIManager.h"
#include "ui/pages/PopQuit.h"

namespace sudoku {

void PageMain::OnBackKey(runtime::GameObject*) { UIManager::Instance().OpenPop<PopQuit>(); }

}  // namespace sudoku
