#pragma once
// The cheat panel of debug builds and its items. Built only with the debug-tools build option:
// nothing here exists in a player's build.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/puzzle/PuzzleTypes.h"
#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "ui/framework/BaseThrowawayUI.h"

namespace runtime {
class GameObject;
class InputField;
class Text;
}  // namespace runtime

namespace sudoku {

class MgrBetaMode;
class SudokuGame;

// What the items ask of the play page; the play page sets these in debug builds.
struct DebugPlayLinks {
    // The play page is the top page.
    static inline std::function<bool()> IsPlayPageOnTop;
    static inline std::function<void()> CheatFastPencil;
    static inline std::function<void()> AutoFill;
    static inline std::function<void()> FillAllYiChuiZi;
    // Shows the game of this id on the play page, from the plain saved-game keys.
    static inline std::function<void(std::int32_t id)> SwitchGameInPlayPage;
    // Five more universal hints, stored and announced.
    static inline std::function<void(int)> AddHints;
    // The game on the play page, or none.
    static inline std::function<std::shared_ptr<SudokuGame>()> PlayPageGame;
    static void Reset() {
        IsPlayPageOnTop = nullptr;
        CheatFastPencil = nullptr;
        AutoFill = nullptr;
        FillAllYiChuiZi = nullptr;
        SwitchGameInPlayPage = nullptr;
        AddHints = nullptr;
        PlayPageGame = nullptr;
    }
};

class DebugItem {
public:
    virtual ~DebugItem() = default;
    virtual std::string DisplayName() const = 0;
    virtual void Action(MgrBetaMode& panel) = 0;
    virtual void Init(MgrBetaMode&) {}
};

class DebugShowGameID : public DebugItem {
public:
    std::string DisplayName() const override { return "ShowGameID"; }
    void Init(MgrBetaMode& panel) override;
    void Action(MgrBetaMode& panel) override;
};
class DebugSwitchGame : public DebugItem {
public:
    std::string DisplayName() const override { return "Switch Game"; }
    void Init(MgrBetaMode& panel) override;
    void Action(MgrBetaMode& panel) override;
};
class DebugShowGameConfig : public DebugItem {
public:
    std::string DisplayName() const override { return "ShowGameConfig"; }
    void Action(MgrBetaMode& panel) override;
};
class DebugRewardVideo : public DebugItem {
public:
    std::string DisplayName() const override { return "VAD"; }
    void Action(MgrBetaMode& panel) override;
};
class DebugInterstitial : public DebugItem {
public:
    std::string DisplayName() const override { return "IAD"; }
    void Action(MgrBetaMode& panel) override;
};
class DebugFastPencil : public DebugItem {
public:
    std::string DisplayName() const override { return "Fast Pencil"; }
    void Action(MgrBetaMode& panel) override;
};
class DebugAutoFill : public DebugItem {
public:
    std::string DisplayName() const override { return "Auto Fill"; }
    void Action(MgrBetaMode& panel) override;
};
class DebugYiChuiZi : public DebugItem {
public:
    std::string DisplayName() const override { return "YiChuiZi"; }
    void Action(MgrBetaMode& panel) override;
};
class DebugAddHintCount : public DebugItem {
public:
    std::string DisplayName() const override { return "Add Hint Count"; }
    void Action(MgrBetaMode& panel) override;
};
// Wins the selected day of the daily tab without playing it and selects the next day to play.
class DebugCmdAutoDaily : public DebugItem {
public:
    std::string DisplayName() const override { return "Auto Daily"; }
    void Action(MgrBetaMode& panel) override;
};
// Completes the selected puzzle of the activity page (never a group's last one).
class DebugCmdAutoActi1 : public DebugItem {
public:
    std::string DisplayName() const override { return "Auto Acti1"; }
    void Action(MgrBetaMode& panel) override;
};

// The analysis of the play page's game.
class DebugSudokuInfo : public DebugItem {
public:
    std::string DisplayName() const override { return "SudokuInfo"; }
    void Action(MgrBetaMode& panel) override;
};

// The switch panel: a puzzle id (9 digits) or a prefix key (5 digits) and its button.
class CtrSwitchGame : public runtime::Component {
public:
    void Init();
    void OnSwitchClick();
    // The id the text names, or none (see OnSwitchClick).
    static std::optional<std::int32_t> ResolveId(const std::string& text);

private:
    runtime::Handle<runtime::InputField> input_;
};

// The cheat panel: a corner button that opens the list of items, the id line and the switch
// panel. One button per item, labelled with its name.
class MgrBetaMode : public runtime::Component {
public:
    static constexpr const char* TemplatePath = "UI/BetaMode/BetaMode";
    // Puts the panel on the interface root; false (logged) without its template.
    static MgrBetaMode* Attach(runtime::GameObject* uiRoot);

    void Build();
    void ShowItems(bool shown);
    void HideItems() { ShowItems(false); }
    bool ItemsShown() const;
    // The play page's start event: the id line names the puzzle.
    void GameStarted(std::int32_t id);
    const std::vector<std::unique_ptr<DebugItem>>& Items() const { return items_; }
    runtime::GameObject* Find(const std::string& path) const;

private:
    std::vector<std::unique_ptr<DebugItem>> items_;
};

// The game configuration as this build holds it.
class UIGameConfig : public BaseThrowawayUI {
public:
    std::string GetTemplatePath() override { return "UI/BetaMode/UIGameConfig"; }
    void OnShow(const UIParam& param) override;
};

}  // namespace sudoku
