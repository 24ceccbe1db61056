/*
 * Keeps the undo steps twice, as operations to hand back and as JSON texts to store, and the two
 * lists grow and shrink together. Recording or popping a step rewrites the whole history under the
 * current key. Choosing another key does not touch the steps in memory, so Load or Clear must
 * follow it before the next Record, which would otherwise write the old steps under the new key.
 */
#include "play/services/MgrMemento.h"

#include <fmt/format.h>

#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "ui/framework/AppEvents.h"

namespace sudoku {

std::string MementoSaveData::Serialize() {
    builder_.clear();
    for (const std::string& text : mementoList) {
        builder_ += text;
        builder_ += '|';
    }
    // Drops the separator after the last step: "a|b|" becomes "a|b". An empty list gives an empty
    // text, which Load takes as no history.
    if (builder_.size() >= 2) builder_.pop_back();
    return builder_;
}

std::string MgrMemento::DailyKey(int year, int month, int day) {
    return fmt::format("{}{}-{}-{}", Memento_Key, year, month, day);
}

std::string MgrMemento::ActivityKey(int slot, int puzzle) { return fmt::format("{}{}_{}", Memento_Key, slot, puzzle); }

void MgrMemento::UseNormalKey() { curMemento_Key = Memento_Key; }
void MgrMemento::UseDailyKey(int year, int month, int day) { curMemento_Key = DailyKey(year, month, day); }
void MgrMemento::UseActivityKey(int slot, int puzzle) { curMemento_Key = ActivityKey(slot, puzzle); }

void MgrMemento::Record(const Operate& op) {
    if (!doRecord_) return;
    mementoStack.push_back(op);
    mementoSave.Add(op);
    Flush();
    const int size = static_cast<int>(mementoStack.size());
    // Raised at 3, 6, 9 and so on; undoing from 3 to 2 and recording again raises 3 once more.
    if (size > 0 && size % 3 == 0) AppEvents::KeyStepReach.raise(size);
}

std::optional<Operate> MgrMemento::Pop() {
    if (mementoStack.empty()) return std::nullopt;
    Operate op = std::move(mementoStack.back());
    mementoStack.pop_back();
    mementoSave.RemoveLast();
    Flush();
    return op;
}

void MgrMemento::Load() {
    mementoStack.clear();
    mementoSave.Clear();
    const runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    const std::string text = store ? store->getString(curMemento_Key, DefaultMemento) : std::string(DefaultMemento);
    if (text == DefaultMemento || text.empty()) return;
    std::size_t start = 0;
    // For "a|b" the pieces start at 0 and 2; the last one moves start to 4, past the size of 3,
    // which ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('|', start);
        if (end == std::string::npos) end = text.size();
        std::string piece = text.substr(start, end - start);
        if (auto op = Operate::FromJsonText(piece)) {
            mementoSave.Add(std::move(piece));
            mementoStack.push_back(std::move(*op));
        } else {
            runtime::logError("undo history {}: step left out, it cannot be read", curMemento_Key);
        }
        start = end + 1;
    }
}

void MgrMemento::Clear() {
    mementoStack.clear();
    mementoSave.Clear();
    if (runtime::KeyValueStore* store = runtime::KeyValueStore::current()) store->setString(curMemento_Key, DefaultMemento);
}

void MgrMemento::Flush() {
    runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    if (!store) {
        runtime::logError("undo history {} not stored: no key/value store", curMemento_Key);
        return;
    }
    store->setString(curMemento_Key, mementoSave.Serialize());
}

}  // namespace sudoku
