// The game settings: loading from the store, storing and announcing each change, the switches
// that follow others, and the tutorial presets.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "play/services/MgrSetting.h"
#include "runtime/store/KeyValueStore.h"
#include "tests/support/Harness.h"
#include "ui/framework/SingletonBase.h"
#include "ui/framework/UIEnvironment.h"

namespace sudoku {
namespace {

// The destructor body runs before the members are destroyed, so the managers are gone before the
// store and the harness they may still use. Resetting UIEnvironment keeps one test's interface
// state out of the next.
struct SettingsFixture : ::testing::Test {
    testsupport::Harness h;
    // Declared after the harness because its initialiser asks the harness for the folder.
    std::unique_ptr<runtime::KeyValueStore> store =
        std::make_unique<runtime::KeyValueStore>(runtime::KeyValueStore::fileIn(h.persistentDir()));
    ~SettingsFixture() override {
        SingletonBase::DestroyAll();
        UIEnvironment::Reset();
    }
    // Gives the manager without running Init, so a test can look at the state before start or
    // prepare stored values first. After DestroyAll the next call yields a new manager, which is
    // how these tests play a restart.
    MgrSetting& settings() { return MgrSetting::Instance(); }
    MgrSetting& started() {
        settings().Init(nullptr);
        return settings();
    }
};

// One row per switch: how to read, set and listen to it, and where it is stored.
struct SwitchRow {
    const char* key;
    bool fallback;
    std::function<bool(MgrSetting&)> get;
    std::function<void(MgrSetting&, bool)> set;
    // Returns a reference, so listeners are added to the manager's own event and not to a copy.
    std::function<MgrSetting::SwitchEvent&(MgrSetting&)> event;
};

// Builds a row by pasting the name into the key, the accessors and the event. The default is
// passed separately because its constants end in either _Default or _Defult and must be spelled as
// MgrSetting declares them. The last lambda needs its written return type, since a deduced one
// would return the event by value.
#define SWITCH_ROW(Name, Default)                                                                           \
    SwitchRow {                                                                                             \
        MgrSetting::Name##_Key, MgrSetting::Default, [](MgrSetting& s) { return s.Name(); },                \
            [](MgrSetting& s, bool on) { s.Name(on); },                                                     \
            [](MgrSetting& s) -> MgrSetting::SwitchEvent& { return s.On##Name##Changed; }                    \
    }

// Built once, on the first call, and shared by the tests that loop over the switches. A new switch
// is covered by those loops only after it gets a row here.
const std::vector<SwitchRow>& Switches() {
    static const std::vector<SwitchRow> rows = {
        SWITCH_ROW(Timer, Timer_Default),
        SWITCH_ROW(Sound, Sound_Default),
        SWITCH_ROW(Vibration, Vibration_Default),
        SWITCH_ROW(Notification, Notification_Default),
        SWITCH_ROW(MistakeLimit, MistakeLimit_Defult),
        SWITCH_ROW(AnsCheck, AnsCheck_Defult),
        SWITCH_ROW(NumberFirst, NumberFirst_Defult),
        SWITCH_ROW(RegionHighlight, RegionHighlight_Defult),
        SWITCH_ROW(HighlightSameNumbers, HighlightSameNumbers_Defult),
        SWITCH_ROW(PromptConflict, PromptConflict_Defult),
        SWITCH_ROW(PencilCheck, PencilCheck_Defult),
        SWITCH_ROW(AutoHideCompleteNum, AutoHideCompleteNum_Defult),
        SWITCH_ROW(AutoClearWrongNote, AutoClearWrongNote_Defult),
        SWITCH_ROW(HighlightSameNote, HighlightSameNote_Defult),
        SWITCH_ROW(Hint, Hint_Defult),
    };
    return rows;
}

TEST(SettingsKeys, AreTheStoredNamesExactly) {
    // The names are compared with literals because saved values are found by them: after a rename,
    // a player's stored choice would no longer be read. The capitals in "Timer_KEY" are part of
    // the stored name.
    const std::vector<std::string> keys = {MgrSetting::FontSize_Key,           MgrSetting::Theme_Key,
                                           MgrSetting::Timer_Key,              MgrSetting::Sound_Key,
                                           MgrSetting::Vibration_Key,          MgrSetting::Notification_Key,
                                           MgrSetting::MistakeLimit_Key,       MgrSetting::AnsCheck_Key,
                                           MgrSetting::NumberFirst_Key,        MgrSetting::RegionHighlight_Key,
                                           MgrSetting::HighlightSameNumbers_Key, MgrSetting::PromptConflict_Key,
                                           MgrSetting::PencilCheck_Key,        MgrSetting::AutoHideCompleteNum_Key,
                                           MgrSetting::AutoClearWrongNote_Key, MgrSetting::HighlightSameNote_Key,
                                           MgrSetting::Hint_Key};
    const std::vector<std::string> expected = {
        "FontSize_Key",        "Theme_Key",          "Timer_KEY",           "Sound_Key",
        "Vibration_Key",       "Notification_Key",   "MistakeLimit_Key",    "AnsCheck_Key",
        "NumberFirst_Key",     "RegionHighlight_Key", "HighlightSameNumbers_Key", "PromptConflict_Key",
        "PencilCheck_Key",     "AutoHideCompleteNum_Key", "AutoClearWrongNote_Key", "HighlightSameNote_Key",
        "Hint_Key"};
    EXPECT_EQ(keys, expected);
}

TEST_F(SettingsFixture, BeforeStartSwitchesReadOffAndTheSizeMedium) {
    // This holds even for switches whose default is on, such as MistakeLimit: the defaults arrive
    // with Init.
    for (const SwitchRow& row : Switches()) EXPECT_FALSE(row.get(settings())) << row.key;
    EXPECT_EQ(settings().FontSize(), CellFontSize::Medium);
}

TEST_F(SettingsFixture, AFreshInstallReadsTheDefaultsAndStoresNothing) {
    started();
    for (const SwitchRow& row : Switches()) {
        EXPECT_EQ(row.get(settings()), row.fallback) << row.key;
        // Reading a default must not write it, so the store can still tell an untouched switch
        // from one the player has set.
        EXPECT_FALSE(store->hasKey(row.key)) << row.key;
    }
    EXPECT_EQ(settings().FontSize(), CellFontSize::Medium);
    EXPECT_FALSE(store->hasKey(MgrSetting::FontSize_Key));
    EXPECT_TRUE(settings().inited);
}

TEST_F(SettingsFixture, EachSwitchStoresAndAnnouncesItsChangeOnce) {
    started();
    for (const SwitchRow& row : Switches()) {
        std::vector<bool> heard;
        auto& event = row.event(settings());
        // Kept in a variable because the same delegate is needed again to remove the listener at
        // the end of the round.
        auto listener = runtime::Delegate<void(bool)>([&heard](bool on) { heard.push_back(on); });
        event.add(listener);
        // Starting from the opposite of the default makes the first set a real change; setting the
        // default would be ignored as no change.
        const bool flipped = !row.fallback;
        row.set(settings(), flipped);
        EXPECT_EQ(row.get(settings()), flipped) << row.key;
        EXPECT_EQ(heard, std::vector<bool>{flipped}) << row.key;
        // The fallback -7 is neither 1 nor 0, so a missing entry cannot pass for a stored off.
        EXPECT_EQ(store->getInt(row.key, -7), flipped ? 1 : 0) << row.key;

        // The same value again: no event, no write.
        store->deleteKey(row.key);
        // With the key just deleted, a needless second write would bring it back and be seen.
        row.set(settings(), flipped);
        EXPECT_EQ(heard.size(), 1u) << row.key;
        EXPECT_FALSE(store->hasKey(row.key)) << row.key;
        event.remove(listener);
        // Later rows depend on this. MistakeLimit drives AnsCheck, so if it stayed off, AnsCheck
        // would already be off when its own row flips it, and no event would be heard.
        row.set(settings(), row.fallback);
    }
}

TEST_F(SettingsFixture, StoredSwitchValuesOtherThanOneReadOff) {
    // Only a stored 1 means on. Each round then switches on and off again, so both calls are real
    // changes and both numbers get written.
    for (const int stored : {2, -1, 0}) {
        store->setInt(MgrSetting::Sound_Key, stored);
        store->setInt(MgrSetting::NumberFirst_Key, stored);
        MgrSetting& s = started();
        EXPECT_FALSE(s.Sound()) << stored;
        EXPECT_FALSE(s.NumberFirst()) << stored;
        s.Sound(true);
        EXPECT_EQ(store->getInt(MgrSetting::Sound_Key), 1);
        s.Sound(false);
        EXPECT_EQ(store->getInt(MgrSetting::Sound_Key), 0);
        // Ends this manager so that the next round's Init reads the new stored value. The
        // reference s is dead from here on.
        SingletonBase::DestroyAll();
    }
}

TEST_F(SettingsFixture, StoredValuesComeBackAfterARestart) {
    {
        // The block keeps this reference from being used after DestroyAll ends its manager.
        MgrSetting& s = started();
        s.Timer(false);
        s.NumberFirst(true);
        s.FontSize(CellFontSize::Large);
        s.Theme(ThemeId::Night);
    }
    SingletonBase::DestroyAll();
    MgrSetting& s = settings();
    // The theme is loaded before Init here and after it in the next test; both orders must give
    // the stored theme.
    s.LoadTheme();
    s.Init(nullptr);
    EXPECT_FALSE(s.Timer());
    EXPECT_TRUE(s.NumberFirst());
    EXPECT_EQ(s.FontSize(), CellFontSize::Large);
    EXPECT_EQ(s.FontSizeIndex(), 2);
    EXPECT_EQ(s.Theme(), ThemeId::Night);
    EXPECT_EQ(s.ThemeIndex(), 1);
}

TEST_F(SettingsFixture, InitDoesNotLoadTheThemeButLoadThemeDoes) {
    store->setInt(MgrSetting::Theme_Key, 2);
    MgrSetting& s = started();
    EXPECT_EQ(s.Theme(), ThemeId::Day);
    std::vector<ThemeId> heard;
    // The listener is added before LoadTheme because loading a theme that differs from the current
    // one announces it. Stored number 2 is Eye, while Init alone leaves Day.
    s.OnThemeChanged.add([&heard](ThemeId t) { heard.push_back(t); });
    s.LoadTheme();
    EXPECT_EQ(s.Theme(), ThemeId::Eye);
    EXPECT_EQ(heard, std::vector<ThemeId>{ThemeId::Eye});
}

TEST_F(SettingsFixture, FontSizeAndThemeAreStoredAsTheirNumbers) {
    MgrSetting& s = started();
    int fontEvents = 0;
    s.OnCellNumberFontSizeChanged.add([&fontEvents](CellFontSize) { ++fontEvents; });
    s.FontSize(CellFontSize::Small);
    // The repeated size is no change, so the count stays at one. Small is stored as 0, which the
    // fallback of -1 keeps apart from a missing entry.
    s.FontSize(CellFontSize::Small);
    EXPECT_EQ(fontEvents, 1);
    EXPECT_EQ(store->getInt(MgrSetting::FontSize_Key, -1), 0);
    s.Theme(ThemeId::Eye);
    EXPECT_EQ(store->getInt(MgrSetting::Theme_Key, -1), 2);
}

TEST_F(SettingsFixture, NumbersOutsideTheThreeLevelsFallBackAndAreLogged) {
    // Valid numbers run from 0 to 2. Anything else falls back to Medium or Day, and the error
    // names the number that was found.
    store->setInt(MgrSetting::FontSize_Key, 7);
    store->setInt(MgrSetting::Theme_Key, -3);
    MgrSetting& s = started();
    s.LoadTheme();
    EXPECT_EQ(s.FontSize(), CellFontSize::Medium);
    EXPECT_EQ(s.Theme(), ThemeId::Day);
    EXPECT_TRUE(h.hasError("font size 7"));
    EXPECT_TRUE(h.hasError("theme -3"));
}

TEST_F(SettingsFixture, MistakeLimitDrivesTheAnswerCheckAfterItIsStored) {
    // One change of the driver runs in a fixed order: store the driver, set the follower, which
    // stores and announces itself, then tell the page listeners. A page that redraws on the
    // driver's event can therefore already rely on the follower's new value.
    MgrSetting& s = started();
    std::vector<std::string> order;
    s.OnAnsCheckChanged.add([&](bool on) {
        // The driver is stored before the follower is told.
        order.push_back("ans:" + std::to_string(on) + " limit stored:" +
                        std::to_string(store->getInt(MgrSetting::MistakeLimit_Key, -1)));
    });
    s.OnMistakeLimitChanged.add([&](bool) {
        // A page's listener runs after the links: the follower already changed and is stored.
        order.push_back("page sees ans stored:" + std::to_string(store->getInt(MgrSetting::AnsCheck_Key, -1)));
    });
    s.MistakeLimit(false);
    s.MistakeLimit(true);
    EXPECT_EQ(order, (std::vector<std::string>{"ans:0 limit stored:0", "page sees ans stored:0",
                                               "ans:1 limit stored:1", "page sees ans stored:1"}));
    // The follower changed on its own does not act back.
    s.AnsCheck(false);
    EXPECT_TRUE(s.MistakeLimit());
}

TEST_F(SettingsFixture, SameNumberHighlightDrivesNotesAndConflictsInOrder) {
    MgrSetting& s = started();
    std::vector<std::string> stored;
    // Writes the three stored values in the order same numbers, same note, conflict, with -1 for
    // one not stored yet. So "note:00-1" means that the driver and the note are stored as off
    // while the conflict switch has not been touched, and "conflict:000" follows once it has.
    auto snapshot = [&](const char* who) {
        stored.push_back(std::string(who) + ":" +
                         std::to_string(store->getInt(MgrSetting::HighlightSameNumbers_Key, -1)) +
                         std::to_string(store->getInt(MgrSetting::HighlightSameNote_Key, -1)) +
                         std::to_string(store->getInt(MgrSetting::PromptConflict_Key, -1)));
    };
    s.OnHighlightSameNoteChanged.add([&](bool) { snapshot("note"); });
    s.OnPromptConflictChanged.add([&](bool) { snapshot("conflict"); });
    s.HighlightSameNumbers(false);
    EXPECT_EQ(stored, (std::vector<std::string>{"note:00-1", "conflict:000"}));
    EXPECT_FALSE(s.HighlightSameNote());
    EXPECT_FALSE(s.PromptConflict());
    // A follower switched back on by itself leaves its driver off.
    s.PromptConflict(true);
    EXPECT_FALSE(s.HighlightSameNumbers());
}

TEST_F(SettingsFixture, TutorialPresetsAreStoredLikeAnyChange) {
    MgrSetting& s = started();
    // Both start away from the values the presets want, so the presets have something to change.
    // Turning off MistakeLimit takes AnsCheck with it, and leaving the tutorial has to bring both
    // back.
    s.NumberFirst(true);
    s.MistakeLimit(false);
    s.ApplyGuidePreset();
    // Reading with -1 proves that the preset was really stored and not just held in memory.
    for (const char* key : {MgrSetting::RegionHighlight_Key, MgrSetting::HighlightSameNumbers_Key,
                            MgrSetting::AutoHideCompleteNum_Key, MgrSetting::NumberFirst_Key})
        EXPECT_EQ(store->getInt(key, -1), 0) << key;
    s.ApplyGuideHighlights();
    EXPECT_TRUE(s.RegionHighlight());
    EXPECT_TRUE(s.HighlightSameNumbers());
    EXPECT_FALSE(s.AutoHideCompleteNum());
    // Switched on once more so that leaving the tutorial has to turn it off itself.
    s.NumberFirst(true);
    s.LeaveGuidePreset();
    EXPECT_FALSE(s.NumberFirst());
    for (const char* key : {MgrSetting::MistakeLimit_Key, MgrSetting::AnsCheck_Key, MgrSetting::RegionHighlight_Key,
                            MgrSetting::HighlightSameNumbers_Key, MgrSetting::AutoHideCompleteNum_Key})
        EXPECT_EQ(store->getInt(key, -1), 1) << key;
}

TEST_F(SettingsFixture, ASecondInitDoesNotDoubleTheWriters) {
    MgrSetting& s = started();
    // Init on a manager that is already started must still give a single follower event for one
    // change of the driver.
    s.Init(nullptr);
    int heard = 0;
    s.OnAnsCheckChanged.add([&heard](bool) { ++heard; });
    s.MistakeLimit(false);
    EXPECT_EQ(heard, 1);
}

TEST_F(SettingsFixture, PanelsReadAndStoreTheThemeThroughTheSettings) {
    MgrSetting& s = started();
    // Links the settings and the interface both ways: a theme set here becomes the interface's
    // current theme, and one stored from the interface passes through the settings into the store.
    s.BindToInterface();
    s.Theme(ThemeId::Night);
    EXPECT_EQ(UIEnvironment::CurrentTheme(), ThemeId::Night);
    UIEnvironment::StoreTheme(ThemeId::Eye);
    EXPECT_EQ(s.Theme(), ThemeId::Eye);
    EXPECT_EQ(store->getInt(MgrSetting::Theme_Key, -1), 2);
}

}  // namespace
}  // namespace sudoku
