#pragma once
// Holds the store configuration the store pages, the tool buttons and the game-over pop-ups
// read; made from the built-in defaults when the start-up services start.
#include "play/common/SingletonHolder.h"
#include "storage/ConfigStore.h"

namespace sudoku {

class MgrConfigStore : public SingletonHolder<MgrConfigStore> {
public:
    static constexpr const char* TypeName = "MgrConfigStore";

    void Init(std::function<void()> callback) override {
        SingletonBase::Init(std::move(callback));
        configStore = ConfigStore::CreateDefault();
        initing = false;
        inited = true;
    }

    ConfigStore configStore = ConfigStore::CreateDefault();

private:
    friend class SingletonHolder<MgrConfigStore>;
    MgrConfigStore() = default;
};

}  // namespace sudoku
