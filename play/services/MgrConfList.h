#pragma once
// The packaged configuration list: reads "/Configs/ConfList.json", then every file it names
// (all at once), keeps their texts by name and, once all have arrived, hands the puzzle tables
// to the puzzle store. First member of the start-up queue. A missing or broken index or file is
// logged and counted as arrived, so start-up always goes on with what could be read.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "play/common/SingletonHolder.h"

namespace sudoku {

class MgrConfList : public SingletonHolder<MgrConfList> {
public:
    static constexpr const char* TypeName = "MgrConfList";
    static constexpr const char* IndexFile = "ConfList.json";

    void Init(std::function<void()> callback) override;
    void LoadConfList();
    void OnConfList(const std::string& text);
    void LoadConfFiles(const std::vector<std::string>& entries);

    std::optional<std::string> Text(const std::string& name) const;
    const std::map<std::string, std::string>& Dic() const { return dic; }
    int DistributeCount() const { return distributed_; }
    // Where the tables go (the puzzle store unless a test says otherwise).
    std::function<void(const std::string& idTable, const std::string& prefixTable)> onTables;

    // The name an entry stands for: the part before the first "|".
    static std::string NameOf(const std::string& entry);
    static std::string AddressOf(const std::string& name);

private:
    friend class SingletonHolder<MgrConfList>;
    MgrConfList() = default;
    void OnFileDone(const std::string& entry, const std::optional<std::string>& text);
    void DistributeTables();
    void Finish();

    std::map<std::string, std::string> dic;
    std::multiset<std::string> pending_;
    int distributed_ = 0;
};

}  // namespace sudoku
