/*
 * Keeps the tool counts in memory and passes changes on to listeners and the store. Stored counts
 * are read once, by Init or by the first add, whichever comes first. The setters change, announce
 * and save in one step, and spending goes through them; the quiet adds save without announcing.
 * The special hint count is not saved here but reported through ToolCountLink.
 */
#include "play/tools/MgrToolCount.h"

#include "play/model/ToolCountLink.h"
#include "play/tools/MgrVIP.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"

namespace sudoku {

void MgrToolCount::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    // Forces a fresh read even if an add has already loaded the counts.
    loaded_ = false;
    EnsureLoaded();
    inited = true;
}

void MgrToolCount::EnsureLoaded() {
    if (loaded_) return;
    // Set before the loading below, whose event could lead a listener back into this method.
    loaded_ = true;
    // The game model hands its special hint over at each game start.
    ToolCountLink::LoadSpecialHints = [](int n) { MgrToolCount::Instance().LoadSpecialHints(n); };
    const runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    // Uses the setter, so listeners hear the loaded value and a default is written to the store.
    AutoPencilCount(store ? store->getInt(AUTO_PENCIL_COUNT_KEY, DEFAULT_AUTO_PENCIL) : DEFAULT_AUTO_PENCIL);
    hintCount_universal = store ? store->getInt(NORMAL_HINT_COUNT_KEY, HINT_UNIVERSAL_DEFAULT_COUNT) : HINT_UNIVERSAL_DEFAULT_COUNT;
}

void MgrToolCount::AutoPencilCount(int n) {
    autoPencilCount = n;
    OnAutoPencilChanged.raise(n);
    if (auto* store = runtime::KeyValueStore::current()) store->setInt(AUTO_PENCIL_COUNT_KEY, n);
}

void MgrToolCount::UniversalHintCount(int n) {
    hintCount_universal = n;
    OnTotalHintChanged.raise(TotalHintCount());
    if (auto* store = runtime::KeyValueStore::current()) store->setInt(NORMAL_HINT_COUNT_KEY, n);
}

void MgrToolCount::SpecialHintCount(int n) {
    hintCount_special = n;
    OnSpecialHintChanged.raise(n);
    // Raised after the field is set, because the total is computed from it.
    OnTotalHintChanged.raise(TotalHintCount());
    ToolCountLink::OnSpecialHintsChanged.raise(n);
}

void MgrToolCount::AddAutoPencils(int n) {
    EnsureLoaded();
    AutoPencilCount(autoPencilCount + n);
}

void MgrToolCount::AddHints(int n) {
    EnsureLoaded();
    UniversalHintCount(hintCount_universal + n);
}

void MgrToolCount::AddHintsQuietly(int n) {
    EnsureLoaded();
    hintCount_universal += n;
    if (auto* store = runtime::KeyValueStore::current()) store->setInt(NORMAL_HINT_COUNT_KEY, hintCount_universal);
}

void MgrToolCount::AddAutoPencilsQuietly(int n) {
    EnsureLoaded();
    autoPencilCount += n;
    if (auto* store = runtime::KeyValueStore::current()) store->setInt(AUTO_PENCIL_COUNT_KEY, autoPencilCount);
}

void MgrToolCount::UseHint() {
    if (!CountHint || MgrVIP::Instance().VIP()) return;
    // Starting with 2 universal and 1 special, three uses leave 1+1, 0+1 and 0+0; a fourth only
    // logs an error.
    if (hintCount_universal > 0) UniversalHintCount(hintCount_universal - 1);
    else if (hintCount_special > 0) SpecialHintCount(hintCount_special - 1);
    else runtime::logError(" count cant less than 0");
}

void MgrToolCount::UseAutoPencil() {
    if (MgrVIP::Instance().VIP()) return;
    // Checked before subtracting, so spending cannot take the count below zero.
    if (autoPencilCount <= 0) {
        runtime::logError(" count cant less than 0");
        return;
    }
    AutoPencilCount(autoPencilCount - 1);
}

bool MgrToolCount::CanUseHint() const { return MgrVIP::Instance().VIP() || TotalHintCount() > 0; }
bool MgrToolCount::CanUseAutoPencil() const { return MgrVIP::Instance().VIP() || autoPencilCount > 0; }

}  // namespace sudoku
