/*
 * Mirrors the tutorial flags in memory: Init reads them from the store, and each Mark method
 * writes the store and then its member, so the getters answer without a store access.
 */
#include "play/start/MgrGuide.h"

#include "play/services/MgrSetting.h"
#include "runtime/store/KeyValueStore.h"

namespace sudoku {

namespace {
// Without a store the fallback is returned, and Write does nothing.
int Read(const char* key, int fallback) {
    const runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    return store ? store->getInt(key, fallback) : fallback;
}
void Write(const char* key, int value) {
    if (runtime::KeyValueStore* store = runtime::KeyValueStore::current()) store->setInt(key, value);
}
}  // namespace

void MgrGuide::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    // An absent key counts as 1 here, unlike the other flags, so an empty store means a first run.
    firstEnter_ = Read(FIRST_GAME_KEY, 1) == 1;
    selected_ = Read(GUIDE_SELECTED_KEY, 0) == 1;
    step1_ = Read(GUIDE_PASS_STEP1_KEY, 0) == 1;
    step2_ = Read(GUIDE_PASS_STEP2_KEY, 0) == 1;
    // Left during the tutorial puzzle after the guided steps: taken as finished, with the
    // player's own settings back.
    if (step1_ && !step2_) {
        MgrSetting::Instance().RestoreAfterGuide();
        MarkStep2Passed();
    }
    // Must follow the read of firstEnter_: this run still counts as the first, the next one does
    // not.
    ClearFirstGame();
    initing = false;
    inited = true;
}

void MgrGuide::MarkGuideSelected() {
    Write(GUIDE_SELECTED_KEY, 1);
    selected_ = true;
}

void MgrGuide::MarkStep1Passed() {
    Write(GUIDE_PASS_STEP1_KEY, 1);
    step1_ = true;
}

void MgrGuide::MarkStep2Passed() {
    Write(GUIDE_PASS_STEP2_KEY, 1);
    step2_ = true;
}

void MgrGuide::ClearFirstGame() { Write(FIRST_GAME_KEY, 0); }

}  // namespace sudoku
