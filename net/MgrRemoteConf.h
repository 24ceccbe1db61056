#pragma once
// The garden's configuration tables: shipped as JSON files, replaced at run time by newer files
// from the configuration server. Reads the packaged server list, makes one loader per table,
// loads each from the newest copy on the device, then asks "/newconf" which versions are
// current; newer files are downloaded, loaded once all have arrived, and moved into the saved
// folder, which later starts read first. Asked again on a new day or 8 hours after the last
// answer.
//
// Start-up never waits on bad data: a missing or unreadable server list, or a table that
// cannot be read at all, is logged and the manager still reports itself ready.
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "net/ConfLoader.h"
#include "net/CtrConfVersion.h"
#include "play/common/SingletonHolder.h"
#include "runtime/time/Clock.h"

namespace sudoku {

struct ConfResponse {
    std::string Clean, GardenBundles, GardenSort, Plant, Shelf, ShelfItems;
    // The member for a request name, or null when the server never offers that table.
    const std::string* Member(const std::string& requestName) const;
    static std::optional<ConfResponse> Parse(const std::string& text);
};

class MgrRemoteConf : public SingletonHolder<MgrRemoteConf> {
public:
    static constexpr const char* TypeName = "MgrRemoteConf";
    static constexpr const char* ServerListPath = "/Configs/Server/_ConfServerList.json";

    ~MgrRemoteConf() override;
    void Init(std::function<void()> callback) override;
    void FixedTick(double step) override;

    void OnConfDownloaded(std::string name, int version);
    void OnNewConf(const std::string& answer);

    // "part_part_version.json" -> version; -1 for any other form.
    static int VersionOfFile(const std::string& address);
    // Moves the files of every subfolder of `downloadRoot` into the same subfolder of `saveRoot`,
    // each replacing its older copy in one rename. The names of files that could not be moved.
    static std::vector<std::string> MoveFolders(const std::string& downloadRoot, const std::string& saveRoot);

    // The request body of "/newconf".
    std::string NewConfBody() const;

    CtrConfVersion& ctrConfVersion() { return ctrConfVersion_; }
    ConfLoader* Loader(const std::string& name) const;
    const std::vector<std::string>& LoaderOrder() const { return order_; }
    bool updating = true;
    runtime::DateTime lastUpdateTime{1, 1, 1, 0, 0, 0, 0, 1, 1};
    int needDownloadTimer = 0;
    int finishDownloadTimer = 0;

private:
    friend class SingletonHolder<MgrRemoteConf>;
    MgrRemoteConf() = default;

    void LoadServerList();
    bool ParseServerList(const std::string& text);
    void LinkRequires();
    void FirstLoad();
    void OnFirstLoaded();
    void StartUpdate();
    void RequestNewConf();
    void ApplyDownloads(std::function<void()> success, std::function<void()> failure);
    void PromoteDownloads();
    void MoveDownloadsToSave();
    void PromoteVersions();
    void MarkReady();
    std::string Writable() const;

    std::map<std::string, std::unique_ptr<ConfLoader>> loaders_;
    std::vector<std::string> order_;  // server-list order
    std::map<std::string, std::string> requireLists_;
    CtrConfVersion ctrConfVersion_;
    int firstLoaded_ = 0;
    int entries_ = 0;
    bool subscribed_ = false;
};

}  // namespace sudoku
