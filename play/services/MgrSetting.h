#pragma once
// The player's seventeen preferences: the digit size on the board, the colour theme and fifteen
// switches. Each is read from the key/value store when the manager initialises, raises its own
// change event when it takes a new value, and is written back to the store by a writer that
// listens to that event (so loading never writes, and a key stays absent until first changed).
//
// Three switches follow others: the answer check follows the mistake limit, and the highlight
// of equal notes and the conflict marks follow the highlight of equal digits.
#include <functional>

#include "play/common/SingletonHolder.h"
#include "play/services/CellFontSize.h"
#include "runtime/event/MulticastEvent.h"
#include "ui/theme/ThemeId.h"

namespace sudoku {

class MgrSetting : public SingletonHolder<MgrSetting> {
public:
    static constexpr const char* TypeName = "MgrSetting";

    using SwitchEvent = runtime::MulticastEvent<bool>;

    // ---- Constants ----
    static constexpr int DEFAULT_LIVES = 3;
    static constexpr int GUIDE_LIVES = 99999;

    static constexpr const char* FontSize_Key = "FontSize_Key";
    static constexpr const char* Theme_Key = "Theme_Key";
    static constexpr const char* Timer_Key = "Timer_KEY";
    static constexpr const char* Sound_Key = "Sound_Key";
    static constexpr const char* Vibration_Key = "Vibration_Key";
    static constexpr const char* Notification_Key = "Notification_Key";
    static constexpr const char* MistakeLimit_Key = "MistakeLimit_Key";
    static constexpr const char* AnsCheck_Key = "AnsCheck_Key";
    static constexpr const char* NumberFirst_Key = "NumberFirst_Key";
    static constexpr const char* RegionHighlight_Key = "RegionHighlight_Key";
    static constexpr const char* HighlightSameNumbers_Key = "HighlightSameNumbers_Key";
    static constexpr const char* PromptConflict_Key = "PromptConflict_Key";
    static constexpr const char* PencilCheck_Key = "PencilCheck_Key";
    static constexpr const char* AutoHideCompleteNum_Key = "AutoHideCompleteNum_Key";
    static constexpr const char* AutoClearWrongNote_Key = "AutoClearWrongNote_Key";
    static constexpr const char* HighlightSameNote_Key = "HighlightSameNote_Key";
    static constexpr const char* Hint_Key = "Hint_Key";

    static constexpr CellFontSize FontSize_Default = CellFontSize::Medium;
    static constexpr ThemeId Theme_Default = ThemeId::Day;
    static constexpr bool Timer_Default = true;
    static constexpr bool Sound_Default = true;
    static constexpr bool Vibration_Default = true;
    static constexpr bool Notification_Default = true;
    static constexpr bool MistakeLimit_Defult = true;
    static constexpr bool AnsCheck_Defult = true;
    static constexpr bool NumberFirst_Defult = false;
    static constexpr bool RegionHighlight_Defult = true;
    static constexpr bool HighlightSameNumbers_Defult = true;
    static constexpr bool PromptConflict_Defult = true;
    static constexpr bool PencilCheck_Defult = false;
    static constexpr bool AutoHideCompleteNum_Defult = true;
    static constexpr bool AutoClearWrongNote_Defult = true;
    static constexpr bool HighlightSameNote_Defult = true;
    static constexpr bool Hint_Defult = true;

    // ---- Change events ----
    runtime::MulticastEvent<CellFontSize> OnCellNumberFontSizeChanged;
    runtime::MulticastEvent<ThemeId> OnThemeChanged;
    SwitchEvent OnTimerChanged;
    SwitchEvent OnSoundChanged;
    SwitchEvent OnVibrationChanged;
    SwitchEvent OnNotificationChanged;
    SwitchEvent OnMistakeLimitChanged;
    SwitchEvent OnAnsCheckChanged;
    SwitchEvent OnNumberFirstChanged;
    SwitchEvent OnRegionHighlightChanged;
    SwitchEvent OnHighlightSameNumbersChanged;
    SwitchEvent OnPromptConflictChanged;
    SwitchEvent OnPencilCheckChanged;
    SwitchEvent OnAutoHideCompleteNumChanged;
    SwitchEvent OnAutoClearWrongNoteChanged;
    SwitchEvent OnHighlightSameNoteChanged;
    SwitchEvent OnHintChanged;

    // ---- Getters ----
    CellFontSize FontSize() const { return fontSize_; }
    ThemeId Theme() const { return theme_; }
    int FontSizeIndex() const { return static_cast<int>(fontSize_); }
    int ThemeIndex() const { return static_cast<int>(theme_); }
    bool Timer() const { return timer_; }
    bool Sound() const { return sound_; }
    bool Vibration() const { return vibration_; }
    bool Notification() const { return notification_; }
    bool MistakeLimit() const { return mistakeLimit_; }
    bool AnsCheck() const { return ansCheck_; }
    bool NumberFirst() const { return numberFirst_; }
    bool RegionHighlight() const { return regionHighlight_; }
    bool HighlightSameNumbers() const { return highlightSameNumbers_; }
    bool PromptConflict() const { return promptConflict_; }
    bool PencilCheck() const { return pencilCheck_; }
    bool AutoHideCompleteNum() const { return autoHideCompleteNum_; }
    bool AutoClearWrongNote() const { return autoClearWrongNote_; }
    bool HighlightSameNote() const { return highlightSameNote_; }
    bool Hint() const { return hint_; }

    // ---- Setters: a new value is kept and announced; the same value does nothing ----
    void FontSize(CellFontSize value);
    void Theme(ThemeId value);
    void Timer(bool on) { Assign(timer_, on, OnTimerChanged); }
    void Sound(bool on) { Assign(sound_, on, OnSoundChanged); }
    void Vibration(bool on) { Assign(vibration_, on, OnVibrationChanged); }
    void Notification(bool on) { Assign(notification_, on, OnNotificationChanged); }
    void MistakeLimit(bool on) { Assign(mistakeLimit_, on, OnMistakeLimitChanged); }
    void AnsCheck(bool on) { Assign(ansCheck_, on, OnAnsCheckChanged); }
    void NumberFirst(bool on) { Assign(numberFirst_, on, OnNumberFirstChanged); }
    void RegionHighlight(bool on) { Assign(regionHighlight_, on, OnRegionHighlightChanged); }
    void HighlightSameNumbers(bool on) { Assign(highlightSameNumbers_, on, OnHighlightSameNumbersChanged); }
    void PromptConflict(bool on) { Assign(promptConflict_, on, OnPromptConflictChanged); }
    void PencilCheck(bool on) { Assign(pencilCheck_, on, OnPencilCheckChanged); }
    void AutoHideCompleteNum(bool on) { Assign(autoHideCompleteNum_, on, OnAutoHideCompleteNumChanged); }
    void AutoClearWrongNote(bool on) { Assign(autoClearWrongNote_, on, OnAutoClearWrongNoteChanged); }
    void HighlightSameNote(bool on) { Assign(highlightSameNote_, on, OnHighlightSameNoteChanged); }
    void Hint(bool on) { Assign(hint_, on, OnHintChanged); }

    // ---- Life ----
    void Init(std::function<void()> callback) override;
    // Read before any page is built, so the first page already has the player's colours.
    void LoadTheme();
    // The tutorial's presets.
    void ApplyGuidePreset();
    void ApplyGuideHighlights();
    void RestoreAfterGuide();
    void LeaveGuidePreset() { RestoreAfterGuide(); }

    // Installs this manager as the panels' theme reader and writer.
    void BindToInterface();

private:
    friend class SingletonHolder<MgrSetting>;
    MgrSetting() = default;

    static void Assign(bool& field, bool on, const SwitchEvent& changed) {
        if (field == on) return;
        field = on;
        changed.raise(on);
    }
    void LoadAll();
    void BindPersistence();
    void BindLinks();

    CellFontSize fontSize_ = CellFontSize::Medium;
    ThemeId theme_ = ThemeId::Day;
    bool timer_ = false;
    bool sound_ = false;
    bool vibration_ = false;
    bool notification_ = false;
    bool mistakeLimit_ = false;
    bool ansCheck_ = false;
    bool numberFirst_ = false;
    bool regionHighlight_ = false;
    bool highlightSameNumbers_ = false;
    bool promptConflict_ = false;
    bool pencilCheck_ = false;
    bool autoHideCompleteNum_ = false;
    bool autoClearWrongNote_ = false;
    bool highlightSameNote_ = false;
    bool hint_ = false;
    bool bound_ = false;
};

}  // namespace sudoku
