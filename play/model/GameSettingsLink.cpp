/*
 * Reads stored integers through one helper and turns them into switches. Nothing is cached, so a
 * changed setting takes effect at the next call.
 */
#include "play/model/GameSettingsLink.h"

#include "play/debug/AppBuildInfo.h"
#include "runtime/store/KeyValueStore.h"

namespace sudoku {
namespace {

// Without a current store the fallback applies, so the model also runs before or without one.
int Read(const char* key, int fallback) {
    const runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    return store ? store->getInt(key, fallback) : fallback;
}

// Just a stored 1 means on; 0 or 2 both read as off.
bool Switch(const char* key, bool fallback) { return Read(key, fallback ? 1 : 0) == 1; }

}  // namespace

bool GameSettingsLink::MistakeLimit() { return Switch("MistakeLimit_Key", true); }
bool GameSettingsLink::AnsCheck() { return Switch("AnsCheck_Key", true); }

// Taken as a snapshot: later changes in the settings do not reach a copy already made.
// Number-first is the one switch here that is off by default.
CompleteInfoSettings GameSettingsLink::ForRecord() {
    CompleteInfoSettings s;
    s.versionCode = AppBuildInfo::VersionText();
    s.theme = Read("Theme_Key", 0);
    s.sound = Switch("Sound_Key", true);
    s.vibration = Switch("Vibration_Key", true);
    s.timer = Switch("Timer_KEY", true);
    s.mistakeLimit = Switch("MistakeLimit_Key", true);
    s.numberFirst = Switch("NumberFirst_Key", false);
    s.regionHighlight = Switch("RegionHighlight_Key", true);
    s.highlightSameNumbers = Switch("HighlightSameNumbers_Key", true);
    s.autoHideCompleteNum = Switch("AutoHideCompleteNum_Key", true);
    s.autoClearWrongNote = Switch("AutoClearWrongNote_Key", true);
    return s;
}

}  // namespace sudoku
