#pragma once
// The interface manager: the stack of pages, the stack of pop-ups and the one current throwaway
// panel. Every panel is a component on the manager's own object, made on first use; callers
// name panels by type. It routes the back key, passes theme and language changes to the
// visible panels and describes its state for error lines.
#include <algorithm>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "play/common/SingletonHolder.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Handle.h"
#include "runtime/log/Log.h"
#include "ui/framework/BasePage.h"
#include "ui/framework/BasePop.h"
#include "ui/framework/BaseThrowawayUI.h"

namespace sudoku {

class UIManager : public SingletonHolder<UIManager> {
public:
    static constexpr const char* TypeName = "UIManager";
    static constexpr double QUIT_WAIT_TIME = 1.5;
    static constexpr float PAGE_MASK_APLHA = 0.6f;
    static constexpr float POP_MASK_APLHA = 0.7f;
    static constexpr float UIT_MASK_APLHA = 0.4f;
    static constexpr float POP_OVERMASK_ALPHA = 0.5f;

    // The back key is ignored until the loading page has gone.
    static inline bool BlockEscapeKey = true;

    runtime::GameObject* PopParent() const { return popParent_.get(); }
    runtime::GameObject* PageParent() const { return pageParent_.get(); }
    runtime::GameObject* ThrowawayParent() const { return throwawayParent_.get(); }
    runtime::GameObject* PageMask() const { return pageMask_.get(); }
    runtime::GameObject* PopMask() const { return popMask_.get(); }
    runtime::GameObject* ThrowawayMask() const { return throwawayMask_.get(); }

    // ---- Own operations ----
    BasePage* GetTopPage() const;
    BasePop* GetTopPop() const;
    BaseThrowawayUI* GetThrowaway() const { return curThrowawayUI.get(); }
    BasePage* GetPageBelowTop() const;
    void Back(const UIParam& param);
    void ResetPagesTo(BasePage* page);
    void PushPage(BasePage* page);
    void HideCurrentThrowaway();
    bool IsHomeShowing() const;
    bool IsHomeIdle() const;
    void ChangeThemeAll(ThemeId theme);
    void ChangeLanguageAll(const std::string& systemLanguage);
    // Takes the page off the list and disposes of it (the loading page frees the back key).
    void RemovePage(BasePage* page);
    std::string DescribeState() const;
    void SetMainPageActive(bool active);
    void Init(std::function<void()> callback) override;
    void Tick() override;

    const std::vector<runtime::Handle<BasePage>>& Pages() const { return listPage; }
    const std::vector<runtime::Handle<BasePop>>& Pops() const { return listPop; }

    // ---- What later screens plug in ----
    // The main page type; the page stack falls back to it when it runs empty.
    template <typename T>
    void SetMainPage() {
        mainPage_ = [this]() -> BasePage* { return &GetOrAddPanel<T>(); };
    }
    BasePage* MainPage() const { return mainPage_ ? mainPage_() : nullptr; }
    // Pages made hidden when the manager initialises, so that they exist before the first opens.
    template <typename T>
    void PrepareAtInit() {
        atInit_.push_back([this] { PrepareUI<T>(); });
    }
    // Anything that swallows the back key while it is on screen (the ad cover, the garden).
    void AddBackKeyGuard(std::function<bool()> guard) { backGuards_.push_back(std::move(guard)); }
    // Changes the language, then calls back once the new tables are in.
    std::function<void(const std::string& systemLanguage, std::function<void(std::string abbreviation)> done)>
        switchLanguage;

    // ---- Panels by type ----
    // One panel per exact type: a panel class derived from another is a panel of its own.
    template <typename T>
    T& GetOrAddPanel() {
        if (T* found = FindPanel<T>()) return *found;
        return *GetHostObject()->addComponent<T>();
    }
    template <typename T>
    T* FindPanel() const {
        runtime::GameObject* host = const_cast<UIManager*>(this)->GetHostObject();
        if (!host) return nullptr;
        for (std::size_t i = 0; i < host->componentCount(); ++i) {
            runtime::Component* c = host->component(i);
            if (c && !c->destroyPending() && typeid(*c) == typeid(T)) return static_cast<T*>(c);
        }
        return nullptr;
    }

    template <typename T>
    T& OpenUI(const UIParam& param = {}) {
        T& ui = GetOrAddPanel<T>();
        Register(ui);
        ui.Show(param, true, false, nullptr);
        return ui;
    }

    template <typename T>
    T& OpenPage(const UIParam& param = {}, bool delayed = false, bool immediately = false, bool withSlide = true,
                UIAction complete = nullptr) {
        T& page = GetOrAddPanel<T>();
        if (BasePage* top = GetTopPage(); top && top != &page) top->Shrink(withSlide, delayed, &page);
        MoveToTop(listPage, &page);
        page.Show(param, immediately, delayed, std::move(complete));
        return page;
    }

    template <typename T>
    T* OpenPop(const UIParam& param = {}, bool delayed = false) {
        if (!inited) return nullptr;
        T& pop = GetOrAddPanel<T>();
        MoveToTop(listPop, &pop);
        if (!pop.inituied()) pop.InitBeforeFirstOpen();
        pop.BringToFront();
        pop.Show(param, false, delayed, nullptr);
        return &pop;
    }

    // Honours `immediately`; a pop-up that is not open is left alone.
    template <typename T>
    void ClosePop(const UIParam& param = {}, bool immediately = false, UIAction complete = nullptr) {
        if (!inited) return;
        T* pop = FindPanel<T>();
        if (!pop || !Remove(listPop, pop)) return;
        pop->Hide(param, immediately, std::move(complete));
    }

    template <typename T>
    T* ShowTransient(const UIParam& param = {}) {
        if (!inited) return nullptr;
        T& ui = GetOrAddPanel<T>();
        curThrowawayUI = runtime::Handle<BaseThrowawayUI>(&ui);
        ui.Show(param, false, false, nullptr);
        return &ui;
    }

    template <typename T>
    void HideTransient(const UIParam& param = {}, bool immediately = false, UIAction complete = nullptr) {
        if (!inited) return;
        T* ui = FindPanel<T>();
        if (!ui) return;
        ui->Hide(param, immediately, std::move(complete));
        curThrowawayUI = {};
    }

    template <typename T>
    void HideNow() {
        if (!inited) return;
        T* ui = FindPanel<T>();
        if (!ui) return;
        if constexpr (std::is_base_of_v<BasePage, T>) {
            runtime::logError("try to Hide a page immediately");
            return;
        } else {
            if constexpr (std::is_base_of_v<BasePop, T>) Remove(listPop, static_cast<BasePop*>(ui));
            if constexpr (std::is_base_of_v<BaseThrowawayUI, T>)
                if (curThrowawayUI.get() == ui) curThrowawayUI = {};
            ui->Hide({}, true, nullptr);
        }
    }

    template <typename T>
    void BringPageToTop() {
        if (T* page = FindPanel<T>()) MoveToTop(listPage, static_cast<BasePage*>(page));
    }

    // Only takes the page off the list; RemovePage(page) also disposes of it.
    template <typename T>
    void RemovePage() {
        Remove(listPage, static_cast<BasePage*>(&GetOrAddPanel<T>()));
    }

    template <typename T>
    void ResetPageStack(BasePage* page) {
        listPage.clear();
        if (BasePage* main = MainPage()) listPage.emplace_back(main);
        listPage.emplace_back(static_cast<BasePage*>(&GetOrAddPanel<T>()));
        if (page) listPage.emplace_back(page);
    }

    template <typename T>
    T& PrepareUI() {
        T& ui = GetOrAddPanel<T>();
        ui.InitBeforeFirstOpen();
        return ui;
    }

    template <typename T>
    void RegisterHideEnd(UIAction action) {
        GetOrAddPanel<T>().RegisterHideEndAction(std::move(action));
    }

    template <typename T>
    T& GetOrCreateUI() {
        if (T* found = FindPanel<T>(); found && found->inituied()) return *found;
        return PrepareUI<T>();
    }

    template <typename T>
    void ShowMainTab(const UIParam& param = {}) {
        if (showMainTab_) showMainTab_(typeid(T), param);
    }
    // The main page's tab switch, by tab type.
    std::function<void(const std::type_info& tab, const UIParam& param)> showMainTab_;

private:
    friend class SingletonHolder<UIManager>;
    UIManager();

    template <typename P>
    static void MoveToTop(std::vector<runtime::Handle<P>>& list, std::type_identity_t<P>* panel) {
        Remove(list, panel);
        list.emplace_back(panel);
    }
    template <typename P>
    static bool Remove(std::vector<runtime::Handle<P>>& list, std::type_identity_t<P>* panel) {
        auto it = std::find_if(list.begin(), list.end(), [panel](const auto& h) { return h.get() == panel; });
        if (it == list.end()) return false;
        list.erase(it);
        return true;
    }
    void Register(BaseUI& ui);

    std::vector<runtime::Handle<BasePage>> listPage;
    std::vector<runtime::Handle<BasePop>> listPop;
    runtime::Handle<BaseThrowawayUI> curThrowawayUI;

    runtime::Handle<runtime::GameObject> popParent_, pageParent_, throwawayParent_;
    runtime::Handle<runtime::GameObject> pageMask_, popMask_, throwawayMask_;
    std::function<BasePage*()> mainPage_;
    std::vector<std::function<void()>> atInit_;
    std::vector<std::function<bool()>> backGuards_;
};

template <typename T>
void BasePage::GoBackVia() {
    UIManager& ui = UIManager::Instance();
    ui.ResetPageStack<T>(this);
    ui.Back(UIParam(this));
}

}  // namespace sudoku
