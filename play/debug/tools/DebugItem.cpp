/*
 * Runs the debug panel: it instantiates a template under the interface root, makes one button per
 * item and runs that item's action on a click. Attach creates the object and calls Build, which
 * lets the items prepare their own parts of the tree before it wires the buttons. Actions that go
 * through optional function links or services test them first, and do nothing or write a log line
 * when one is unset. Button callbacks resolve a handle to the panel at click time, so a late click
 * on a panel that is gone has no effect. The id switcher turns typed text into a puzzle id and
 * picks the way to start it from the page on top.
 */
#include "play/debug/tools/DebugItem.h"

#include "play/debug/tools/UISodokuInfo.h"

#include <charconv>

#include "daily/PageActivityPuzzle.h"
#include "garden/debug/GardenDebugCommands.h"
#include "play/model/SudokuGame.h"
#include "play/popups/CorePlayLinks.h"
#include "play/services/GameManager.h"
#include "play/services/MgrGameConfig.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/template/Templates.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/InputField.h"
#include "shell/FocusTracker.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIManager.h"
#include "ui/pages/PageMain.h"

namespace sudoku {

using runtime::GameObject;

namespace {

// Guard for the actions that work on the page itself: with a pop-up above it they leave the page
// alone.
bool popUpOpen() { return UIManager::Instance().GetTopPop() != nullptr; }
// An unset link counts as "not on top", so callers need no test of their own before the play page
// has registered itself.
bool playPageOnTop() { return DebugPlayLinks::IsPlayPageOnTop && DebugPlayLinks::IsPlayPageOnTop(); }

// Flips the object's own flag, whatever the state of its parents; a missing object is ignored, so
// callers can pass a lookup result directly.
void toggle(GameObject* o) {
    if (o) o->setActive(!o->activeSelf());
}

}  // namespace

// ---- items ----

void DebugCmdAutoDaily::Action(MgrBetaMode&) {
    if (popUpOpen()) return;
    UIManager& ui = UIManager::Instance();
    // The main page may exist underneath another page, so finding it is not enough: it must also
    // be the top page.
    if (PageMain* main = ui.FindPanel<PageMain>(); main && ui.GetTopPage() == main) main->AutoCompleteDaily();
}

void DebugCmdAutoActi1::Action(MgrBetaMode&) {
    if (popUpOpen()) return;
    // The cast gives null both for no top page and for a page of another type, so one test covers
    // the two cases.
    if (auto* page = dynamic_cast<PageActivityPuzzle*>(UIManager::Instance().GetTopPage())) page->AutoCompleteCurPuzzle();
}

void DebugShowGameID::Init(MgrBetaMode&) {}

void DebugShowGameID::Action(MgrBetaMode& panel) {
    GameObject* line = panel.Find("ShowID");
    toggle(line);
    // The text is refreshed just after the line has become visible. Without a current game the
    // line still appears, with whatever text it had.
    if (line && line->activeSelf())
        if (SudokuGame* game = GameManager::Instance().CurGame.get()) panel.GameStarted(game->Id());
}

void DebugSwitchGame::Init(MgrBetaMode& panel) {
    GameObject* o = panel.Find("SwitchGame");
    if (!o) return;
    auto* ctr = o->getComponent<CtrSwitchGame>();
    // The template may or may not carry the controller; adding it here makes both kinds work, and
    // Init then binds the input field and the button.
    if (!ctr) ctr = o->addComponent<CtrSwitchGame>();
    ctr->Init();
}

void DebugSwitchGame::Action(MgrBetaMode& panel) { toggle(panel.Find("SwitchGame")); }

void DebugShowGameConfig::Action(MgrBetaMode&) { UIManager::Instance().ShowTransient<UIGameConfig>(); }

void DebugRewardVideo::Action(MgrBetaMode&) {
    if (AroundGameServices::PlayRewardVideo) AroundGameServices::PlayRewardVideo("VDT", nullptr, nullptr);
    else runtime::logInfo("debug: no rewarded-video service");
}

void DebugInterstitial::Action(MgrBetaMode&) {
    if (FocusTracker::tryShowInterstitial) FocusTracker::tryShowInterstitial("Cheat", nullptr);
    else runtime::logInfo("debug: no interstitial service");
}

void DebugFastPencil::Action(MgrBetaMode& panel) {
    if (popUpOpen()) return;
    if (playPageOnTop() && DebugPlayLinks::CheatFastPencil) DebugPlayLinks::CheatFastPencil();
    // The list closes even when the play page is not on top and nothing was run; it stays open
    // only when a pop-up ended the action earlier.
    panel.HideItems();
}

void DebugAutoFill::Action(MgrBetaMode&) {
    if (popUpOpen() || !playPageOnTop()) return;
    if (DebugPlayLinks::AutoFill) DebugPlayLinks::AutoFill();
}

void DebugYiChuiZi::Action(MgrBetaMode& panel) {
    if (popUpOpen()) return;
    SudokuGame* game = GameManager::Instance().CurGame.get();
    // Beyond the usual page check this needs a current game of board type Nine; with other types
    // the click just closes the list.
    if (playPageOnTop() && game && game->BoardType() == SudokuType::Nine && DebugPlayLinks::FillAllYiChuiZi)
        DebugPlayLinks::FillAllYiChuiZi();
    panel.HideItems();
}

void DebugAddHintCount::Action(MgrBetaMode&) {
    if (DebugPlayLinks::AddHints) DebugPlayLinks::AddHints(5);
}

void DebugSudokuInfo::Action(MgrBetaMode& panel) {
    if (popUpOpen() || !playPageOnTop()) return;
    // The game is fetched before the list is hidden, so without a game the list stays open and no
    // empty panel appears.
    std::shared_ptr<SudokuGame> game = DebugPlayLinks::PlayPageGame ? DebugPlayLinks::PlayPageGame() : nullptr;
    if (!game) return;
    panel.HideItems();
    // The receiver unpacks exactly a std::shared_ptr<SudokuGame>; passing a raw pointer or another
    // pointer type here would make it find no game.
    UIManager::Instance().ShowTransient<UISodokuInfo>(UIParam(std::move(game)));
}

// ---- switch panel ----

void CtrSwitchGame::Init() {
    GameObject* field = gameObject()->find("InputField");
    // The handle stays empty when the field or its component is missing, and OnSwitchClick then
    // ignores clicks.
    input_ = runtime::Handle<runtime::InputField>(field ? field->getComponent<runtime::InputField>() : nullptr);
    if (GameObject* button = gameObject()->find("switchBtn")) {
        runtime::Handle<CtrSwitchGame> self(this);
        MgrInputForClick::Get(button)->onClick = [self](GameObject*) {
            if (CtrSwitchGame* live = self.get()) live->OnSwitchClick();
        };
    }
}

// Turns typed text into a puzzle id by its length: nine characters are a full id, which must be
// known to the store, and five are a prefix from which a puzzle is picked. Other lengths, stray
// characters, negative numbers and empty text give no id.
std::optional<std::int32_t> CtrSwitchGame::ResolveId(const std::string& text) {
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, number);
    // from_chars stops at the first character it can't use, so "123x" parses as 123; comparing ptr
    // with the end is what rejects it.
    if (ec != std::errc() || ptr != end || number < 0) return std::nullopt;
    // The length is taken from the text, not the number, so leading zeros count: "00012" is a
    // five-character prefix with the value 12.
    const std::size_t digits = text.size();
    const MgrPuzzleStore& store = GameManager::Instance().PuzzleStore();
    if (digits == 9) {
        // Nine digits reach at most 999999999, which fits in 32 bits, so the narrowing loses
        // nothing.
        const auto id = static_cast<std::int32_t>(number);
        if (!store.IdToIndex(id)) return std::nullopt;
        return id;
    }
    if (digits == 5) {
        const auto prefix = static_cast<std::int32_t>(number);
        const auto index = GameManager::Instance().PickIndexInPrefix(prefix);
        if (!index) {
            runtime::logInfo("check prefix !pass{}", prefix);
            return std::nullopt;
        }
        runtime::logInfo("check prefix pass finalIndex:{}", *index);
        return store.IndexToId(*index);
    }
    return std::nullopt;
}

// Chooses the route by the top page: the play page swaps its game through its link, the main page
// starts the game through the manager. On other pages, or with text that gives no id, the click
// does nothing.
void CtrSwitchGame::OnSwitchClick() {
    if (!input_ || popUpOpen()) return;
    const auto id = ResolveId(input_->text());
    if (!id) return;
    UIManager& ui = UIManager::Instance();
    if (playPageOnTop()) {
        if (DebugPlayLinks::SwitchGameInPlayPage) DebugPlayLinks::SwitchGameInPlayPage(*id);
        return;
    }
    if (ui.GetTopPage() == ui.MainPage()) GameManager::Instance().StartGameById(*id);
}

// ---- panel ----

MgrBetaMode* MgrBetaMode::Attach(GameObject* uiRoot) {
    if (!uiRoot) return nullptr;
    GameObject* layer = uiRoot->find("CanvasCutscenes");
    GameObject* tree = runtime::Templates::main().instantiate(TemplatePath, uiRoot->scene(), layer ? layer : uiRoot);
    if (!tree) {
        runtime::logError("debug tools: no template {}", TemplatePath);
        return nullptr;
    }
    tree->setName("BetaMode");
    auto* panel = tree->addComponent<MgrBetaMode>();
    panel->Build();
    return panel;
}

GameObject* MgrBetaMode::Find(const std::string& path) const { return gameObject()->find(path); }

// Creates the items, lets them initialise, then clones one button for each. The order of the
// pushes is the order of the buttons in the list.
void MgrBetaMode::Build() {
    items_.clear();
    items_.push_back(std::make_unique<DebugShowGameID>());
    items_.push_back(std::make_unique<DebugSwitchGame>());
    items_.push_back(std::make_unique<DebugShowGameConfig>());
    items_.push_back(std::make_unique<DebugRewardVideo>());
    items_.push_back(std::make_unique<DebugInterstitial>());
    items_.push_back(std::make_unique<DebugFastPencil>());
    items_.push_back(std::make_unique<DebugAutoFill>());
    items_.push_back(std::make_unique<DebugYiChuiZi>());
    items_.push_back(std::make_unique<DebugAddHintCount>());
    items_.push_back(std::make_unique<DebugCmdAutoDaily>());
    items_.push_back(std::make_unique<DebugCmdAutoActi1>());
    items_.push_back(std::make_unique<DebugCmdUnlockGarden>());
    items_.push_back(std::make_unique<DebugCmdAdd100SunShine>());
    items_.push_back(std::make_unique<DebugSudokuInfo>());
    // Every item exists in items_ before the first Init runs, and the Inits run whether or not the
    // button list is found.
    for (auto& item : items_) item->Init(*this);
    GameObject* list = Find("Items");
    GameObject* buttonTemplate = Find("Items/ItemBtn");
    runtime::Handle<MgrBetaMode> self(this);
    if (list && buttonTemplate) {
        // The template button is only a pattern: it is switched off, and each clone is switched on
        // explicitly below.
        buttonTemplate->setActive(false);
        for (std::size_t i = 0; i < items_.size(); ++i) {
            GameObject* button = buttonTemplate->clone(list);
            button->setName(items_[i]->DisplayName());
            button->setActive(true);
            if (GameObject* label = button->find("Text"))
                if (auto* t = label->getComponent<runtime::Text>()) t->setText(items_[i]->DisplayName());
            // The callback keeps a plain pointer to an item owned by items_. It is used only after
            // the panel's handle resolves, and it relies on items_ keeping its items once the
            // buttons are made.
            DebugItem* item = items_[i].get();
            MgrInputForClick::Get(button)->onClick = [self, item](GameObject*) {
                if (MgrBetaMode* live = self.get()) item->Action(*live);
            };
        }
    }
    if (GameObject* corner = Find("BetaBtn"))
        MgrInputForClick::Get(corner)->onClick = [self](GameObject*) {
            if (MgrBetaMode* live = self.get()) live->ShowItems(!live->ItemsShown());
        };
    // The panel starts with the list closed, so at first the corner button is the way in.
    ShowItems(false);
}

void MgrBetaMode::ShowItems(bool shown) {
    if (GameObject* list = Find("Items")) list->setActive(shown);
}

bool MgrBetaMode::ItemsShown() const {
    GameObject* list = Find("Items");
    return list && list->activeSelf();
}

void MgrBetaMode::GameStarted(std::int32_t id) {
    if (GameObject* text = Find("ShowID/Text"))
        if (auto* t = text->getComponent<runtime::Text>()) t->setText("ID: " + std::to_string(id));
}

void UIGameConfig::OnShow(const UIParam& param) {
    BaseThrowawayUI::OnShow(param);
    auto set = [this](const char* path, const std::string& value) {
        if (GameObject* o = panel() ? panel()->find(path) : nullptr)
            if (auto* t = o->getComponent<runtime::Text>()) t->setText(value);
    };
    const MgrGameConfig& config = MgrGameConfig::Instance();
    set("test", "ServerTest: False");
    set("Info", config.ConfigJson());
    // An empty server configuration is shown as the word null, which tells it apart from a text
    // that was not filled in.
    const std::string server = config.ServerConfigJson();
    set("InfoServer", server.empty() ? "null" : server);
}

}  // namespace sudoku
