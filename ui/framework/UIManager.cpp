/*
 * Tracks the open panels and routes navigation, theme, language and the escape key to them. Pages
 * and pop-ups stand in lists with the newest last, while one slot holds the current throwaway; all
 * are handles, so a destroyed panel reads as null. Register moves a panel to the end of its list,
 * and Back, ResetPagesTo and RemovePage rework the page list. Tick reads the same state to decide
 * who answers the key.
 */
#include "ui/framework/UIManager.h"

#include "runtime/core/Engine.h"
#include "runtime/input/EventSystem.h"
#include "runtime/input/InputEvent.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/util/TypeName.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIEnvironment.h"

namespace sudoku {

namespace {
runtime::GameObject* findChild(runtime::GameObject* parent, const char* name) {
    return parent ? parent->findChild(name) : nullptr;
}
void colourMask(runtime::GameObject* mask, float alpha) {
    if (!mask) return;
    if (auto* image = mask->getComponent<runtime::Image>()) image->setColor({0, 0, 0, alpha});
}
runtime::Handle<runtime::GameObject> handleOf(runtime::GameObject* o) {
    return o ? o->handle() : runtime::Handle<runtime::GameObject>();
}
}  // namespace

UIManager::UIManager() {
    runtime::Engine* engine = runtime::Engine::current();
    runtime::GameObject* root = engine ? engine->scene().find("UIRoot") : nullptr;
    // The constructor goes on without a root: the helpers above accept null, so each layer and
    // mask just stays an empty handle.
    if (!root) runtime::logError("UIManager: no \"UIRoot\" in the scene; panels have no layer to open on");
    popParent_ = handleOf(findChild(root, "CanvasPopup"));
    pageParent_ = handleOf(findChild(root, "CanvasPage"));
    throwawayParent_ = handleOf(findChild(root, "CanvasThrowaway"));
    pageMask_ = handleOf(findChild(pageParent_.get(), "Mask"));
    popMask_ = handleOf(findChild(popParent_.get(), "Mask"));
    throwawayMask_ = handleOf(findChild(throwawayParent_.get(), "Mask"));
    colourMask(pageMask_.get(), PAGE_MASK_APLHA);
    colourMask(popMask_.get(), POP_MASK_APLHA);
    colourMask(throwawayMask_.get(), UIT_MASK_APLHA);
}

// Passes over entries whose page was destroyed, so the result need not be the last entry.
BasePage* UIManager::GetTopPage() const {
    for (auto it = listPage.rbegin(); it != listPage.rend(); ++it)
        if (BasePage* page = it->get()) return page;
    return nullptr;
}

BasePop* UIManager::GetTopPop() const {
    for (auto it = listPop.rbegin(); it != listPop.rend(); ++it)
        if (BasePop* pop = it->get()) return pop;
    return nullptr;
}

BasePage* UIManager::GetPageBelowTop() const {
    // Counts by position, so a destroyed page in that place gives null.
    return listPage.size() < 2 ? nullptr : listPage[listPage.size() - 2].get();
}

void UIManager::Register(BaseUI& ui) {
    if (auto* page = dynamic_cast<BasePage*>(&ui)) MoveToTop(listPage, page);
    else if (auto* pop = dynamic_cast<BasePop*>(&ui)) MoveToTop(listPop, pop);
    else if (auto* throwaway = dynamic_cast<BaseThrowawayUI*>(&ui)) curThrowawayUI = runtime::Handle<BaseThrowawayUI>(throwaway);
}

void UIManager::Back(const UIParam& param) {
    BasePage* old = GetTopPage();
    // With main and A in the list, A is popped, main is stretched with A passed along, and then A
    // is hidden.
    if (!listPage.empty()) listPage.pop_back();
    if (listPage.empty())
        if (BasePage* main = MainPage()) listPage.emplace_back(main);
    if (BasePage* top = GetTopPage(); top && top != old) top->Stretch(param, old);
    if (old) old->Hide({}, false, nullptr);
}

void UIManager::ResetPagesTo(BasePage* page) {
    listPage.clear();
    if (BasePage* main = MainPage()) listPage.emplace_back(main);
    // The main page is not entered twice: A gives main and A, while null or the main page itself
    // gives main alone.
    if (page && page != MainPage()) listPage.emplace_back(page);
}

void UIManager::PushPage(BasePage* page) {
    if (page) listPage.emplace_back(page);
}

void UIManager::HideCurrentThrowaway() {
    BaseThrowawayUI* current = curThrowawayUI.get();
    if (!current) return;
    // Emptied before Hide, so that a throwaway registered while the old one hides is not wiped
    // from the slot.
    curThrowawayUI = {};
    current->Hide({}, false, nullptr);
}

bool UIManager::IsHomeShowing() const {
    BasePage* top = GetTopPage();
    return top && top == MainPage() && top->IsHomeTabShowing();
}

bool UIManager::IsHomeIdle() const {
    if (!IsHomeShowing() || GetTopPop() || GetThrowaway()) return false;
    BasePage* main = MainPage();
    return main && !main->AniPlaying();
}

void UIManager::ChangeThemeAll(ThemeId theme) {
    UIEnvironment::StoreTheme(theme);
    // The top page, the top pop-up and the throwaway are told; panels covered by others get no
    // call here.
    if (BasePage* page = GetTopPage()) page->ChangeTheme(theme);
    if (BasePop* pop = GetTopPop()) pop->ChangeTheme(theme);
    if (BaseThrowawayUI* throwaway = GetThrowaway()) throwaway->ChangeTheme(theme);
}

void UIManager::ChangeLanguageAll(const std::string& systemLanguage) {
    // switchLanguage may call this later, so it looks up the manager and the top panels when it
    // runs and captures nothing.
    auto apply = [](std::string abbreviation) {
        UIManager& ui = UIManager::Instance();
        if (BasePage* page = ui.GetTopPage()) page->ChangeLanguage(abbreviation);
        if (BasePop* pop = ui.GetTopPop()) pop->ChangeLanguage(abbreviation);
        if (BaseThrowawayUI* throwaway = ui.GetThrowaway()) throwaway->ChangeLanguage(abbreviation);
    };
    if (switchLanguage) switchLanguage(systemLanguage, apply);
    else apply(systemLanguage);
}

void UIManager::RemovePage(BasePage* page) {
    if (!page) return;
    // The loading page is the one with an id of its own; once it goes, the back key works.
    if (page->GetId() >= 0) BlockEscapeKey = false;
    if (Remove(listPage, page)) page->Dispose();
}

std::string UIManager::DescribeState() const {
    auto nameOf = [](const BaseUI* ui) { return ui ? runtime::typeNameOf(*ui) : std::string("null"); };
    return "page:" + nameOf(GetTopPage()) + " popup:" + nameOf(GetTopPop()) + " ui:" + nameOf(GetThrowaway());
}

void UIManager::SetMainPageActive(bool active) {
    // Switches the object tree alone; the page list keeps its order.
    if (BasePage* main = MainPage())
        if (runtime::GameObject* tree = main->panel()) tree->setActive(active);
}

void UIManager::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    // The main page (and any page registered for it) is built now, hidden behind the loading
    // page, so that the first page opens without building it then.
    if (BasePage* main = MainPage()) main->InitBeforeFirstOpen();
    for (auto& prepare : atInit_) prepare();
    // Set last, since Tick ignores the escape key until then.
    inited = true;
}

// One layer answers the key: the throwaway, else the top pop-up, else the guards, else the top
// page. A throwaway or pop-up that is present uses up the key even if it does nothing, as a
// throwaway in mid-animation does.
void UIManager::Tick() {
    const runtime::EventSystem* events = runtime::EventSystem::current();
    if (!events || !events->keyUp(runtime::kKeyEscape)) return;
    if (!inited || BlockEscapeKey || MgrInput::block()) return;
    runtime::GameObject* host = GetHostObject();
    if (BaseThrowawayUI* throwaway = GetThrowaway()) {
        if (!throwaway->PlayingAni()) throwaway->OnClickBubbleMask(host);
        return;
    }
    if (BasePop* pop = GetTopPop()) {
        if (pop->AnswersEscapeKey()) pop->OnEscapeKeyUp();
        return;
    }
    // The first guard to return true takes the key, and the page never sees it.
    for (auto& guard : backGuards_)
        if (guard && guard()) return;
    if (BasePage* top = GetTopPage()) top->OnBackKey(host);
}

}  // namespace sudoku
