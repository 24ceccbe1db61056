#pragma once
// The more-games page: four of the maker's other games; a tap on one (or on its play button)
// is reported and opens the game's tracked install link in the browser.
#include <array>
#include <string>

#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "ui/framework/BasePage.h"

namespace sudoku {

class CtrMoreGameItem : public runtime::Component {
public:
    void Init(std::string identifier, std::string eventName);
    void OnClick();

    std::string identifier;  // the game's tracker code on the attribution service
    std::string eventName;   // "MG_C_" and the game's two-letter code
    runtime::Handle<runtime::GameObject> playBtn;
};

class PageMoreGame : public BasePage {
public:
    struct Row {
        const char* objectName;
        const char* identifier;
        const char* eventName;
    };
    static constexpr std::array<Row, 4> Rows{{
        {"Solitaire", "k2m7q4x", "MG_C_SO"},
        {"Mahjong", "p8d3n5w", "MG_C_MJ"},
        {"Nonogram", "t6h9c2b", "MG_C_NG"},
        {"WordSearch", "r4v1z8e", "MG_C_WS"},
    }};

    std::string GetTemplatePath() override { return "UI/PageMoreGame"; }
    runtime::GameObject* GetBackBtn() override;
    void LoadUI() override;
    void ApplyTheme(ThemeId theme) override;

    // The attribution service's click link: setting "links.moreGamesClick" + the tracker code.
    static std::string ClickLink(const std::string& identifier);

private:
    runtime::Handle<runtime::GameObject> content;
};

}  // namespace sudoku
