/*
 * Loads an index of configuration files, then the files, and passes two of the texts on as puzzle
 * tables. Control moves through loader callbacks: OnConfList reads the index, LoadConfFiles asks
 * for the files, and each OnFileDone takes its entry out of pending_ until the last one calls
 * Finish. The failure paths lead to Finish as well, since only there does the list become inited.
 */
#include "play/services/MgrConfList.h"

#include "play/services/MgrPuzzleStore.h"
#include "runtime/json/JsonValue.h"
#include "runtime/log/Log.h"
#include "storage/MgrResourceLoader.h"

namespace sudoku {

// Without a "|" find gives npos and the whole entry is the name; "Local/idTable|7" gives
// "Local/idTable".
std::string MgrConfList::NameOf(const std::string& entry) { return entry.substr(0, entry.find('|')); }

std::string MgrConfList::AddressOf(const std::string& name) {
    return MgrResourceLoader::DataPath("/Configs/" + name + ".json");
}

void MgrConfList::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    LoadConfList();
}

void MgrConfList::LoadConfList() {
    MgrResourceLoader::Instance().LoadText(
        MgrResourceLoader::DataPath(std::string("/Configs/") + IndexFile),
        [](const std::string& text) {
            // The answer may come after the singleton is gone, and Instance must not be used then.
            if (MgrConfList::Exists()) MgrConfList::Instance().OnConfList(text);
        },
        [] {
            runtime::logError("configuration list: {} cannot be read; going on without it", IndexFile);
            if (MgrConfList::Exists()) MgrConfList::Instance().Finish();
        },
        true);
}

void MgrConfList::OnConfList(const std::string& text) {
    const auto index = text.empty() ? std::nullopt : runtime::json::parseValue(text, IndexFile);
    // The pointer looks into index, which therefore has to live until the loop below has copied
    // the entries.
    const runtime::json::JsonValue* all = index ? runtime::json::member(*index, "AllConf") : nullptr;
    if (!all || !all->is_array()) {
        runtime::logError("configuration list: {} is empty or has no \"AllConf\" list; going on without it", IndexFile);
        Finish();
        return;
    }
    std::vector<std::string> entries;
    for (const auto& e : *all) {
        if (e.is_string()) entries.push_back(e.get<std::string>());
        else runtime::logError("configuration list: an entry that is not a text is skipped");
    }
    LoadConfFiles(entries);
}

void MgrConfList::LoadConfFiles(const std::vector<std::string>& entries) {
    if (entries.empty()) {
        Finish();
        return;
    }
    // All entries are pending before the first load starts. Were they added one by one, a load
    // that answers at once could empty the set and finish the list too early.
    for (const std::string& e : entries) pending_.insert(e);
    for (const std::string& entry : entries) {
        MgrResourceLoader::Instance().LoadText(
            AddressOf(NameOf(entry)),
            [entry](const std::string& text) {
                if (MgrConfList::Exists()) MgrConfList::Instance().OnFileDone(entry, text);
            },
            [entry] {
                if (MgrConfList::Exists()) MgrConfList::Instance().OnFileDone(entry, std::nullopt);
            },
            true);
    }
}

void MgrConfList::OnFileDone(const std::string& entry, const std::optional<std::string>& text) {
    auto it = pending_.find(entry);
    // An answer for an entry no longer pending is ignored. The erase below goes by iterator, so an
    // entry listed twice loses one copy per answer and both are waited for.
    if (it == pending_.end()) return;
    pending_.erase(it);
    const std::string name = NameOf(entry);
    if (!text || text->empty()) {
        // Keyed by name, not by entry, so "a|1" and "a|2" collide and the text that arrives first
        // stays.
        runtime::logError("configuration list: {} is missing or empty", AddressOf(name));
    } else if (!dic.emplace(name, *text).second) {
        runtime::logError("configuration list: {} is listed twice; the first text is kept", name);
    }
    if (pending_.empty()) Finish();
}

void MgrConfList::Finish() {
    // The tables are handed over once, and before inited is set, so whoever sees inited finds that
    // done.
    if (inited) return;
    DistributeTables();
    initing = false;
    inited = true;
}

void MgrConfList::DistributeTables() {
    ++distributed_;
    // The hand-over takes place even when a table did not arrive.
    const std::string id = Text("Local/idTable").value_or("");
    const std::string prefix = Text("Local/prefixTable").value_or("");
    if (onTables)
        onTables(id, prefix);
    else
        MgrPuzzleStore::Instance().LoadTables(id, prefix);
}

std::optional<std::string> MgrConfList::Text(const std::string& name) const {
    auto it = dic.find(name);
    if (it == dic.end()) return std::nullopt;
    return it->second;
}

}  // namespace sudoku
