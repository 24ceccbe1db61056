#include "ui/pages/HomeLinks.h"

#include "play/start/UIDifficultySelect.h"
#include "store/PopStore.h"
#include "ui/framework/UIManager.h"
#include "ui/pages/CtrPageHome.h"

namespace sudoku {

namespace {
void showDifficultySelect(CtrPageHome& home) { UIManager::Instance().ShowTransient<UIDifficultySelect>(UIParam(&home)); }
// Delayed, as the home page opens its pop-ups: the tap's own frame finishes first.
void openStore() { UIManager::Instance().OpenPop<PopStore>({}, true); }
}  // namespace

std::function<void(CtrPageHome&)> HomeLinks::ShowDifficultySelect = showDifficultySelect;
std::function<void()> HomeLinks::OpenStore = openStore;

void HomeLinks::Reset() {
    ShowDifficultySelect = showDifficultySelect;
    OpenStore = openStore;
}

}  // namespace sudoku
