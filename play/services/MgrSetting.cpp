/*
 * Holds the player's settings, reads them from the key/value store and writes changes back through
 * change events. Init loads the values first and attaches the listeners afterwards; from then on a
 * changed setting is stored by its writer and may pull related settings along. The theme is read
 * by LoadTheme and not by Init. The guide methods switch groups of settings through the same
 * setters, so their changes are stored too.
 */
#include "play/services/MgrSetting.h"

#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "ui/framework/UIEnvironment.h"

namespace sudoku {
namespace {

// Without a store the fallback is used silently, so settings still load with their defaults; a
// failed write is logged instead.
int ReadInt(const char* key, int fallback) {
    const runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    return store ? store->getInt(key, fallback) : fallback;
}

// A switch is on exactly when the stored number is 1.
bool ReadSwitch(const char* key, bool fallback) { return ReadInt(key, fallback ? 1 : 0) == 1; }

void WriteInt(const char* key, int value) {
    if (runtime::KeyValueStore* store = runtime::KeyValueStore::current()) store->setInt(key, value);
    else runtime::logError("setting {} not stored: no key/value store", key);
}

// The tables indexed by these numbers have three entries; anything else was not written by us.
CellFontSize FontSizeOf(int stored) {
    // The range is checked before the cast, so a stored 3 is logged and becomes Medium instead of
    // an enum value outside the tables.
    if (stored >= 0 && stored <= 2) return static_cast<CellFontSize>(stored);
    runtime::logError("stored font size {} is not a size; using the medium size", stored);
    return CellFontSize::Medium;
}

ThemeId ThemeOf(int stored) {
    if (stored >= 0 && stored <= 2) return static_cast<ThemeId>(stored);
    runtime::logError("stored theme {} is not a theme; using the day theme", stored);
    return ThemeId::Day;
}

}  // namespace

// An unchanged value raises nothing, which spares a needless write. The field is set before the
// event, so a listener that reads the setting back sees the new value.
void MgrSetting::FontSize(CellFontSize value) {
    if (fontSize_ == value) return;
    fontSize_ = value;
    OnCellNumberFontSizeChanged.raise(value);
}

void MgrSetting::Theme(ThemeId value) {
    if (theme_ == value) return;
    theme_ = value;
    OnThemeChanged.raise(value);
}

// LoadAll leaves the theme out, so this call is needed to bring in the stored one.
void MgrSetting::LoadTheme() { Theme(ThemeOf(ReadInt(Theme_Key, static_cast<int>(Theme_Default)))); }

void MgrSetting::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    // Loading comes before binding, so on the first start the values just read are not written
    // back, and a stored AnsCheck stands even where it differs from MistakeLimit.
    LoadAll();
    // Once only: a second start must not store or link every change twice.
    if (!bound_) {
        BindPersistence();
        BindLinks();
        bound_ = true;
    }
    initing = false;
    inited = true;
}

void MgrSetting::LoadAll() {
    FontSize(FontSizeOf(ReadInt(FontSize_Key, static_cast<int>(FontSize_Default))));
    Timer(ReadSwitch(Timer_Key, Timer_Default));
    Sound(ReadSwitch(Sound_Key, Sound_Default));
    Vibration(ReadSwitch(Vibration_Key, Vibration_Default));
    Notification(ReadSwitch(Notification_Key, Notification_Default));
    MistakeLimit(ReadSwitch(MistakeLimit_Key, MistakeLimit_Defult));
    AnsCheck(ReadSwitch(AnsCheck_Key, AnsCheck_Defult));
    NumberFirst(ReadSwitch(NumberFirst_Key, NumberFirst_Defult));
    RegionHighlight(ReadSwitch(RegionHighlight_Key, RegionHighlight_Defult));
    HighlightSameNumbers(ReadSwitch(HighlightSameNumbers_Key, HighlightSameNumbers_Defult));
    PromptConflict(ReadSwitch(PromptConflict_Key, PromptConflict_Defult));
    PencilCheck(ReadSwitch(PencilCheck_Key, PencilCheck_Defult));
    AutoHideCompleteNum(ReadSwitch(AutoHideCompleteNum_Key, AutoHideCompleteNum_Defult));
    AutoClearWrongNote(ReadSwitch(AutoClearWrongNote_Key, AutoClearWrongNote_Defult));
    HighlightSameNote(ReadSwitch(HighlightSameNote_Key, HighlightSameNote_Defult));
    Hint(ReadSwitch(Hint_Key, Hint_Defult));
}

void MgrSetting::BindPersistence() {
    // Makes one writer for each key, storing 1 for on and 0 for off, the form ReadSwitch expects.
    // The lambda keeps the key's pointer and not its text, so keys must live as long as the
    // listeners.
    auto writer = [](const char* key) { return [key](bool on) { WriteInt(key, on ? 1 : 0); }; };
    OnCellNumberFontSizeChanged.add(+[](CellFontSize v) { WriteInt(FontSize_Key, static_cast<int>(v)); });
    OnThemeChanged.add(+[](ThemeId v) { WriteInt(Theme_Key, static_cast<int>(v)); });
    OnTimerChanged.add(writer(Timer_Key));
    OnSoundChanged.add(writer(Sound_Key));
    OnVibrationChanged.add(writer(Vibration_Key));
    OnNotificationChanged.add(writer(Notification_Key));
    OnMistakeLimitChanged.add(writer(MistakeLimit_Key));
    OnAnsCheckChanged.add(writer(AnsCheck_Key));
    OnNumberFirstChanged.add(writer(NumberFirst_Key));
    OnRegionHighlightChanged.add(writer(RegionHighlight_Key));
    OnHighlightSameNumbersChanged.add(writer(HighlightSameNumbers_Key));
    OnPromptConflictChanged.add(writer(PromptConflict_Key));
    OnPencilCheckChanged.add(writer(PencilCheck_Key));
    OnAutoHideCompleteNumChanged.add(writer(AutoHideCompleteNum_Key));
    OnAutoClearWrongNoteChanged.add(writer(AutoClearWrongNote_Key));
    OnHighlightSameNoteChanged.add(writer(HighlightSameNote_Key));
    OnHintChanged.add(writer(Hint_Key));
}

// The links run one way: a change of HighlightSameNumbers carries HighlightSameNote and
// PromptConflict with it, but changing either of those leaves HighlightSameNumbers alone. They act
// on changes, so a linked setting can still be set differently afterwards.
void MgrSetting::BindLinks() {
    OnMistakeLimitChanged.add([this](bool on) { AnsCheck(on); });
    OnHighlightSameNumbersChanged.add([this](bool on) { HighlightSameNote(on); });
    OnHighlightSameNumbersChanged.add([this](bool on) { PromptConflict(on); });
}

void MgrSetting::ApplyGuidePreset() {
    RegionHighlight(false);
    // Once the links are bound, switching this from on to off also switches off HighlightSameNote
    // and PromptConflict.
    HighlightSameNumbers(false);
    AutoHideCompleteNum(false);
    NumberFirst(false);
}

void MgrSetting::ApplyGuideHighlights() {
    RegionHighlight(true);
    HighlightSameNumbers(true);
}

// Sets fixed values and not the ones the player had before the guide, which are not kept anywhere
// here. MistakeLimit and HighlightSameNumbers also bring their linked settings on if they were
// off.
void MgrSetting::RestoreAfterGuide() {
    NumberFirst(false);
    MistakeLimit(true);
    RegionHighlight(true);
    HighlightSameNumbers(true);
    AutoHideCompleteNum(true);
}

// The interface reaches the theme through these two functions. They fetch the instance when
// called, and writing goes through the setter, so a change from the interface raises the event and
// is stored once Init has bound the writers.
void MgrSetting::BindToInterface() {
    UIEnvironment::themeReader = [] { return MgrSetting::Instance().Theme(); };
    UIEnvironment::themeWriter = [](ThemeId theme) { MgrSetting::Instance().Theme(theme); };
}

}  // namespace sudoku
