#pragma once
// The undo history of the game in progress, kept in the key/value store beside the saved game:
// the undo steps' JSON texts, oldest first, joined with "|". Each source of games has its own key.
#include <optional>
#include <string>
#include <vector>

#include "play/common/SingletonHolder.h"
#include "play/model/Operate.h"

namespace sudoku {

class MementoSaveData {
public:
    MementoSaveData() = default;
    explicit MementoSaveData(std::size_t capacity) { mementoList.reserve(capacity); }
    int Count() const { return static_cast<int>(mementoList.size()); }
    void Add(const Operate& op) { mementoList.push_back(op.ToJsonText()); }
    void Add(std::string text) { mementoList.push_back(std::move(text)); }
    void RemoveLast() {
        if (!mementoList.empty()) mementoList.pop_back();
    }
    void Clear() { mementoList.clear(); }
    std::string Serialize();

    std::vector<std::string> mementoList;

private:
    std::string builder_;
};

class MgrMemento : public SingletonHolder<MgrMemento> {
public:
    static constexpr const char* TypeName = "MgrMemento";
    static constexpr const char* Memento_Key = "Memento";
    static constexpr const char* DefaultMemento = "NoData";

    bool DoRecord() const { return doRecord_; }
    void SetDoRecord(bool on) { doRecord_ = on; }

    void UseNormalKey();
    void UseDailyKey(int year, int month, int day);
    // The slot is part of the key, so puzzles of different slots never share a history.
    void UseActivityKey(int slot, int puzzle);
    static std::string DailyKey(int year, int month, int day);
    static std::string ActivityKey(int slot, int puzzle);
    const std::string& CurrentKey() const { return curMemento_Key; }

    void Record(const Operate& op);
    std::optional<Operate> Pop();
    // Rebuilds the history from the store; unreadable steps are logged and left out.
    void Load();
    void Clear();
    void Flush();

    int Count() const { return static_cast<int>(mementoStack.size()); }

private:
    friend class SingletonHolder<MgrMemento>;
    MgrMemento() = default;

    std::vector<Operate> mementoStack;
    MementoSaveData mementoSave;
    std::string curMemento_Key = Memento_Key;
    bool doRecord_ = true;
};

}  // namespace sudoku
