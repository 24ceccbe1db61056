#pragma once
// Class-wide events of the configuration download: one holder per id, each holding a callback
// at most once (subscribing again moves it to the end of the call order).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/event/Delegate.h"

namespace sudoku {

enum class ConfEventId { OnOneConfDownloadFinish = 0 };

class ConfEventList {
public:
    // Raised with the configuration's name and version once per downloaded file.
    using FinishCallback = runtime::Delegate<void(std::string, int)>;

    static void Subscribe(ConfEventId id, const FinishCallback& callback) {
        if (!callback) return;
        auto& list = self()._eventList[id];
        auto next = std::make_shared<std::vector<FinishCallback>>();
        if (list)
            for (const auto& c : *list)
                if (c != callback) next->push_back(c);
        next->push_back(callback);
        list = std::move(next);
    }

    static void Unsubscribe(ConfEventId id, const FinishCallback& callback) {
        if (!callback) return;
        auto it = self()._eventList.find(id);
        if (it == self()._eventList.end() || !it->second) return;
        auto next = std::make_shared<std::vector<FinishCallback>>();
        for (const auto& c : *it->second)
            if (c != callback) next->push_back(c);
        it->second = std::move(next);
    }

    static void Raise(ConfEventId id, const std::string& confName, int version) {
        auto it = self()._eventList.find(id);
        if (it == self()._eventList.end()) return;
        const auto snapshot = it->second;
        if (!snapshot) return;
        for (const auto& c : *snapshot) c(confName, version);
    }

    static void Clear() { self()._eventList.clear(); }

private:
    static ConfEventList& self() {
        static ConfEventList _self;
        return _self;
    }
    std::map<ConfEventId, std::shared_ptr<const std::vector<FinishCallback>>> _eventList;
};

}  // namespace sudoku
