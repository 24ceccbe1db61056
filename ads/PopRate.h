#pragma once
// The rate-us pop-up: five stars, all lit at first. OK with four stars or fewer leads to the
// feedback page, five stars to this game's page in the store; Later just closes.
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/Handle.h"
#include "ui/framework/BasePop.h"

namespace sudoku {

class CtrStar;

class PopRate : public BasePop {
public:
    std::string GetTemplatePath() override { return "UI/PopRate"; }
    void LoadUI() override;
    void ApplyTheme(ThemeId theme) override;
    void OnHideEnd() override;

    void SetStars(int n);
    int Stars() const { return stars; }
    void OnLater();
    void OnOK();

    // The store app's link and the store's web page for an app identifier: settings
    // "links.storeMarket" and "links.storeWeb", each followed by the identifier.
    static std::string MarketLink(const std::string& appId);
    static std::string StoreWebPage(const std::string& appId);
    // Runs once each time the pop-up has gone (the result page waits for it).
    static inline std::function<void()> onClosed;

private:
    void OpenStorePage();

    int stars = 5;
    std::vector<runtime::Handle<CtrStar>> starList;
};

}  // namespace sudoku
