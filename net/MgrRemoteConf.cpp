/*
 * Keeps the configuration tables up to date from three places: packaged, saved and downloaded
 * copies. Init reads the recorded versions and the server list, loads the listed tables and then
 * starts an update; FixedTick starts later ones. An update asks the server for links, downloads
 * newer tables and, once the expected number has arrived, loads them together. Promotion then
 * moves the files into the save folder and records their versions. The updating flag and the two
 * download counters hold this chain together, and -1 stands for no usable version.
 */
#include "net/MgrRemoteConf.h"

#include <charconv>
#include <filesystem>

#include "net/AnalyticsRequest.h"
#include "net/HttpUtil.h"
#include "net/ServerHosts.h"
#include "play/result/MgrActionLanes.h"
#include "runtime/app/Settings.h"
#include "runtime/event/Delegate.h"
#include "runtime/io/DataPaths.h"
#include "runtime/io/Files.h"
#include "runtime/json/JsonValue.h"
#include "runtime/log/Log.h"
#include "runtime/web/WebClient.h"
#include "shell/DeviceInfo.h"
#include "storage/ConfEventList.h"
#include "storage/MgrResourceLoader.h"

namespace sudoku {

namespace {
// Each name here needs a branch in ConfResponse::Member: Parse and OnNewConf dereference its
// result without a check for null.
constexpr const char* kOffered[] = {"Clean", "GardenBundles", "GardenSort", "Plant", "Shelf", "ShelfItems"};

bool offered(const std::string& requestName) {
    for (const char* n : kOffered)
        if (requestName == n) return true;
    return false;
}

// Takes the whole text or nothing: "12" is read, while an empty text, "12x", "+12" and a number
// too large for int return false.
bool readInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

const std::string* ConfResponse::Member(const std::string& requestName) const {
    if (requestName == "Clean") return &Clean;
    if (requestName == "GardenBundles") return &GardenBundles;
    if (requestName == "GardenSort") return &GardenSort;
    if (requestName == "Plant") return &Plant;
    if (requestName == "Shelf") return &Shelf;
    if (requestName == "ShelfItems") return &ShelfItems;
    return nullptr;
}

std::optional<ConfResponse> ConfResponse::Parse(const std::string& text) {
    auto value = runtime::json::parseValue(text, "\"/newconf\" answer");
    if (!value || !value->is_object()) return std::nullopt;
    ConfResponse r;
    for (const char* n : kOffered) {
        const runtime::json::JsonValue* m = runtime::json::member(*value, n);
        // A missing or non-string member leaves an empty link, which VersionOfFile turns into -1.
        // The const_cast writes into r, which is not const itself.
        if (m && m->is_string()) *const_cast<std::string*>(r.Member(n)) = m->get<std::string>();
    }
    return r;
}

// Reads the version from the third piece between underscores: "Plant_x_12.json" gives 12. Any
// number of underscores other than two gives -1, and so does a third piece that is not an integer
// once ".json" is removed.
int MgrRemoteConf::VersionOfFile(const std::string& address) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = address.find('_', start);
        pieces.push_back(address.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    if (pieces.size() != 3) return -1;
    std::string third = pieces[2];
    for (std::size_t at; (at = third.find(".json")) != std::string::npos;) third.erase(at, 5);
    int v = -1;
    // The content of v cannot be returned on failure, since from_chars may already have written to
    // it: "12x" leaves 12 there.
    return readInt(third, v) ? v : -1;
}

MgrRemoteConf::~MgrRemoteConf() {
    // Unsubscribing names the same object and method as Init did, so that the event no longer
    // reaches this object after it is gone.
    if (subscribed_)
        ConfEventList::Unsubscribe(ConfEventId::OnOneConfDownloadFinish,
                                   ConfEventList::FinishCallback::bind(this, &MgrRemoteConf::OnConfDownloaded));
    for (auto& [name, loader] : loaders_) loader->Retire();
}

std::string MgrRemoteConf::Writable() const { return runtime::DataPaths::current().persistentFolder().string(); }

ConfLoader* MgrRemoteConf::Loader(const std::string& name) const {
    auto it = loaders_.find(name);
    return it == loaders_.end() ? nullptr : it->second.get();
}

void MgrRemoteConf::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    // Recorded versions are read before the server list, because parsing the list adds its own
    // version for each table and FirstLoad then asks this record which copy to load.
    ctrConfVersion_.LoadVersions();
    if (!subscribed_) {
        ConfEventList::Subscribe(ConfEventId::OnOneConfDownloadFinish,
                                 ConfEventList::FinishCallback::bind(this, &MgrRemoteConf::OnConfDownloaded));
        subscribed_ = true;
    }
    LoadServerList();
}

void MgrRemoteConf::MarkReady() {
    initing = false;
    inited = true;
}

void MgrRemoteConf::LoadServerList() {
    const std::string path = MgrResourceLoader::DataPath(ServerListPath);
    MgrResourceLoader::Instance().LoadText(
        path,
        [this, path](const std::string& text) {
            if (text.empty() || !ParseServerList(text)) {
                runtime::logError("remote configuration: the server list {} is empty or unreadable; the packaged "
                                  "tables stay as they are", path);
                MarkReady();
                return;
            }
            LinkRequires();
            FirstLoad();
        },
        [this, path] {
            runtime::logError("_loadTxt failed:{}", path);
            MarkReady();
        },
        true);
}

// An entry reads version_url|needs: "12_Plant|Shelf,Clean" gives version 12, url Plant and two
// required tables; text after a second underscore is ignored. One bad entry rejects the whole
// list, and since loaders are made in a second pass, a rejected list has changed nothing.
bool MgrRemoteConf::ParseServerList(const std::string& text) {
    auto value = runtime::json::parseValue(text, "server list");
    const runtime::json::JsonValue* all = value ? runtime::json::member(*value, "AllConf") : nullptr;
    if (!all || !all->is_array()) return false;
    struct Entry {
        int version;
        std::string url, needs;
    };
    std::vector<Entry> entries;
    for (const auto& item : *all) {
        if (!item.is_string()) return false;
        std::string s = item.get<std::string>();
        std::string needs;
        if (auto bar = s.find('|'); bar != std::string::npos) {
            needs = s.substr(bar + 1);
            s = s.substr(0, bar);
        }
        const std::size_t a = s.find('_');
        if (a == std::string::npos) return false;
        const std::size_t b = s.find('_', a + 1);
        Entry e;
        e.url = s.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
        if (!readInt(std::string_view(s).substr(0, a), e.version)) {
            runtime::logError("remote configuration: the server list entry \"{}\" has no integer version", s);
            return false;
        }
        // Names from the list become file paths: they must stay inside their folders.
        if (!runtime::files::safeJoin("/", e.url + ".json")) return false;
        e.needs = needs;
        entries.push_back(std::move(e));
    }
    for (auto& e : entries) {
        auto loader = std::make_unique<ConfLoader>();
        loader->Init(e.url);
        const std::string name = loader->confName();
        ctrConfVersion_.SetLocalVersion(name, e.version);
        if (!loaders_.count(name)) order_.push_back(name);
        loaders_[name] = std::move(loader);
        if (!e.needs.empty()) requireLists_[name] = e.needs;
    }
    entries_ = static_cast<int>(entries.size());
    return true;
}

// Runs after ParseServerList has made the loaders, so a table may require one listed later. The
// links are plain pointers to loaders owned by loaders_, so replacing a loader afterwards would
// leave them dangling. Names without a loader are skipped.
void MgrRemoteConf::LinkRequires() {
    for (const auto& [name, list] : requireLists_) {
        ConfLoader* loader = Loader(name);
        if (!loader) continue;
        std::size_t start = 0;
        while (start <= list.size()) {
            // With no further comma the end of the list is used. For "Shelf,Clean" the cuts are at
            // 5 and 11; start then becomes 12, past the length of 11, and the loop ends.
            const std::size_t comma = std::min(list.find(',', start), list.size());
            if (ConfLoader* other = Loader(list.substr(start, comma - start))) loader->requires_.push_back(other);
            start = comma + 1;
        }
    }
}

void MgrRemoteConf::FirstLoad() {
    // With no tables OnFirstLoaded would not be called, so the update is started directly.
    if (entries_ == 0) {
        StartUpdate();
        return;
    }
    for (const std::string& name : order_) {
        ConfLoader* loader = Loader(name);
        const bool saved = ctrConfVersion_.IsSaveNewer(name);
        const std::string path = saved ? loader->SavedPath() : loader->PackagedPath();
        auto packaged = [this, loader, name] {
            // A text that is read counts at once; one that cannot be read at all counts too
            // (logged), so that start-up goes on without it. A read text the record rejects
            // has counted already.
            auto counted = std::make_shared<bool>(false);
            loader->LoadConf(loader->PackagedPath(), false, true, false,
                             [this, counted] {
                                 *counted = true;
                                 OnFirstLoaded();
                             },
                             [this, counted, name] {
                                 runtime::logError("remote configuration: the packaged table {} cannot be used", name);
                                 if (!*counted) OnFirstLoaded();
                             });
        };
        auto recover = [this, loader, name, packaged] {
            runtime::logError("remote configuration: the saved copy of {} is unusable; the packaged one is used", name);
            if (runtime::files::exists(loader->SavedPath())) (void)runtime::files::remove(loader->SavedPath());
            // The record is cleared and stored together with the deletion of the file, so that it
            // does not go on naming a copy that is gone.
            ctrConfVersion_.SetSaveVersion(name, -1);
            ctrConfVersion_.SetDownloadVersion(name, -1);
            ctrConfVersion_.SaveVersions();
            packaged();
        };
        if (saved) {
            // A rejected saved text has already counted as loaded; its packaged reload then
            // counts nothing more.
            auto counted = std::make_shared<bool>(false);
            loader->LoadConf(path, false, true, false,
                             [this, counted] {
                                 *counted = true;
                                 OnFirstLoaded();
                             },
                             [this, counted, loader, name, recover] {
                                 // Not counted means the text could not even be read, so the
                                 // packaged load has to do the counting; recover arranges that.
                                 if (!*counted) {
                                     recover();
                                     return;
                                 }
                                 if (runtime::files::exists(loader->SavedPath())) (void)runtime::files::remove(loader->SavedPath());
                                 ctrConfVersion_.SetSaveVersion(name, -1);
                                 ctrConfVersion_.SetDownloadVersion(name, -1);
                                 ctrConfVersion_.SaveVersions();
                                 // No callbacks here: this table has been counted, and a second
                                 // count would let firstLoaded_ reach entries_ before the other
                                 // tables are in.
                                 loader->LoadConf(loader->PackagedPath(), false, true, false, nullptr, nullptr);
                             });
        } else {
            packaged();
        }
    }
}

void MgrRemoteConf::OnFirstLoaded() {
    if (++firstLoaded_ == entries_) StartUpdate();
}

// The manager is ready before the network is asked, so start-up goes on with the tables on the
// device even while offline. The updating flag stays true until the request ends, which keeps
// FixedTick from starting a second update.
void MgrRemoteConf::StartUpdate() {
    MarkReady();
    updating = true;
    MgrActionLanes::Instance().StartWhen(
        [] { return HttpUtil::Instance().Client()->reachability() != runtime::Reachability::None; },
        [this] { RequestNewConf(); });
}

std::string MgrRemoteConf::NewConfBody() const {
    runtime::json::JsonValue body = runtime::json::JsonValue::object();
    body["v"] = ServerHosts::VersionCode();
    body["t"] = false;
    runtime::json::JsonValue names = runtime::json::JsonValue::array();
    for (const std::string& name : order_) names.push_back(Loader(name)->GetRequestParam());
    body["u"] = std::move(names);
    body["di"] = DeviceInfo::GetDeviceInfo();
    return runtime::json::dumpValue(body);
}

void MgrRemoteConf::RequestNewConf() {
    if (runtime::Settings::active().host(ServerHosts::ConfHost).empty()) {
        // Offline build or run: the tables on the device are all there is; said once.
        static bool told = false;
        if (!told) runtime::logInfo("remote configuration: no configuration server set; the tables on the device are used");
        told = true;
        // Each way out of an update sets the time and clears updating. Without the first,
        // FixedTick could ask again on the next tick; without the second, it would not ask again
        // at all.
        lastUpdateTime = runtime::Clock::localNow();
        updating = false;
        return;
    }
    AnalyticsRequest request({ServerHosts::Url(ServerHosts::ConfHost, ServerHosts::NewConfPath)});
    request.maxAnswerBytes = AnswerLimit::ConfigTable;  // the links of every table
    request.SendPost(
        NewConfBody(), [this](const HttpResult& r) { OnNewConf(r.str); },
        [this](const HttpResult&) {
            runtime::logError("requestError: \"/newconf\" failed; asked again at the next check");
            lastUpdateTime = runtime::Clock::localNow();
            updating = false;
        });
}

void MgrRemoteConf::OnNewConf(const std::string& answer) {
    const auto response = answer.empty() ? std::nullopt : ConfResponse::Parse(answer);
    if (!response) {
        lastUpdateTime = runtime::Clock::localNow();
        updating = false;
        return;
    }
    bool allDownloaded = true;
    int count = 0;
    // This pass only counts. The expected number has to be known before a download starts, because
    // OnConfDownloaded compares against it with each arrival.
    for (const std::string& name : order_) {
        ConfLoader* loader = Loader(name);
        if (ctrConfVersion_.GetState(name) != ConfVersionState::download) allDownloaded = false;
        const std::string request = loader->GetRequestParam();
        if (offered(request) && ctrConfVersion_.NeedDownload(name, VersionOfFile(*response->Member(request)))) ++count;
    }
    if (count > 0) allDownloaded = false;
    needDownloadTimer = count;
    // Nothing newer is offered and all tables are in the download state. A run can end after their
    // versions were stored but before promotion, so they are applied now.
    if (count == 0 && allDownloaded && !order_.empty()) {
        ApplyDownloads([this] { PromoteDownloads(); }, [] { runtime::logError("UpdateAllConfFromDownload Failed"); });
        lastUpdateTime = runtime::Clock::localNow();
        updating = false;
        return;
    }
    // Reset before the first DownloadConf, so the arrivals of this round are counted from 0: with
    // two newer tables, the second arrival applies both.
    finishDownloadTimer = 0;
    for (const std::string& name : order_) {
        ConfLoader* loader = Loader(name);
        const std::string request = loader->GetRequestParam();
        if (!offered(request)) continue;
        const std::string& member = *response->Member(request);
        const int v = VersionOfFile(member);
        if (ctrConfVersion_.NeedDownload(name, v)) loader->DownloadConf(member, v);
    }
    lastUpdateTime = runtime::Clock::localNow();
    updating = false;
}

void MgrRemoteConf::OnConfDownloaded(std::string name, int version) {
    ++finishDownloadTimer;
    // The version is stored as each file arrives, not at the end, so a quit midway keeps the
    // record of the finished downloads.
    ctrConfVersion_.SetDownloadVersion(name, version);
    ctrConfVersion_.SaveVersions();
    if (finishDownloadTimer == needDownloadTimer)
        ApplyDownloads([this] { PromoteDownloads(); }, [] { runtime::logError("UpdateAllConfFromDownload Failed"); });
}

void MgrRemoteConf::ApplyDownloads(std::function<void()> success, std::function<void()> failure) {
    const std::vector<std::string> names = ctrConfVersion_.NamesInState(ConfVersionState::download);
    if (names.empty()) return;
    // Held by shared pointer because the load callbacks can run after this call has returned.
    auto loadedCount = std::make_shared<int>(0);
    const int total = static_cast<int>(names.size());
    for (const std::string& name : names) {
        ConfLoader* loader = Loader(name);
        if (!loader) {
            if (failure) failure();
            continue;
        }
        loader->LoadConf(
            loader->DownloadedPath(), false, true, false,
            [loadedCount, total, success] {
                if (++*loadedCount == total && success) success();
            },
            [this, loader, name, failure] {
                if (runtime::files::exists(loader->DownloadedPath())) (void)runtime::files::remove(loader->DownloadedPath());
                // The download version is cleared before GetState is asked, so the choice between
                // the saved and the packaged copy no longer rests on the rejected download.
                ctrConfVersion_.SetDownloadVersion(name, -1);
                ctrConfVersion_.SaveVersions();
                const bool fromSave = ctrConfVersion_.GetState(name) == ConfVersionState::save;
                loader->LoadConf(fromSave ? loader->SavedPath() : loader->PackagedPath(), false, true, false, nullptr,
                                 nullptr);
                if (failure) failure();
            });
    }
}

void MgrRemoteConf::PromoteDownloads() {
    MgrActionLanes::Instance().StartAfterDelay(1.0, [this] {
        // Files move first, because tables whose file could not be moved are set to -1, and
        // PromoteVersions must see that before it copies download versions to the saved ones.
        MoveDownloadsToSave();
        PromoteVersions();
    });
}

// Works on one level of folders: a file b.json in folder A of downloadRoot moves to folder A of
// saveRoot. Loose files in the root and deeper folders stay where they are. The result holds the
// bare names of files that could not be moved; a root that cannot be listed gives an empty result.
std::vector<std::string> MgrRemoteConf::MoveFolders(const std::string& downloadRoot, const std::string& saveRoot) {
    std::vector<std::string> failed;
    auto folders = runtime::files::list(downloadRoot);
    if (!folders) return failed;
    for (const std::string& d : *folders) {
        const std::filesystem::path from = std::filesystem::path(downloadRoot) / d;
        if (!runtime::files::isFolder(from)) continue;
        const std::filesystem::path target = std::filesystem::path(saveRoot) / d;
        if (auto made = runtime::files::createFolders(target); !made) {
            runtime::logError("MoveFile Failed:{}", made.error());
            auto names = runtime::files::list(from);
            // Without a target folder none of these files can move, so every name in the folder is
            // reported.
            if (names) failed.insert(failed.end(), names->begin(), names->end());
            continue;
        }
        auto names = runtime::files::list(from);
        if (!names) continue;
        for (const std::string& f : *names) {
            if (runtime::files::isFolder(from / f)) continue;
            // What a write cut short leaves behind (".tmp-...") is not a table.
            if (f.find(".tmp-") != std::string::npos) {
                (void)runtime::files::remove(from / f);
                continue;
            }
            // One rename replaces the older copy: a crash leaves the old file or the new one.
            if (auto moved = runtime::files::move(from / f, target / f); !moved) {
                runtime::logError("MoveFile Failed:{}", moved.error());
                failed.push_back(f);
            }
        }
    }
    return failed;
}

void MgrRemoteConf::MoveDownloadsToSave() {
    const std::string w = Writable();
    const auto failed = MoveFolders(w + ConfLoader::confRootDownloadPath, w + ConfLoader::confRootSavePath);
    for (const std::string& file : failed)
        for (const std::string& name : order_)
            if ((Loader(name)->url() + ".json,").find(file) != std::string::npos) {
                ctrConfVersion_.SetDownloadVersion(name, -1);
                ctrConfVersion_.SetSaveVersion(name, -1);
            }
}

void MgrRemoteConf::PromoteVersions() {
    for (const std::string& name : ctrConfVersion_.NamesInState(ConfVersionState::download))
        if (const ConfVersionData* r = ctrConfVersion_.Find(name)) ctrConfVersion_.SetSaveVersion(name, r->DownloadVersion());
    // Stored even if nothing was promoted, since MoveDownloadsToSave sets its -1 values without
    // writing them out.
    ctrConfVersion_.SaveVersions();
}

void MgrRemoteConf::FixedTick(double) {
    if (updating) return;
    const runtime::DateTime now = runtime::Clock::localNow();
    // An update is due on a later day or in a later year, or when the hour numbers differ by 8 or
    // more. Minutes are not compared: after 9:59 the next one is due at 17:00, and after 23:50 it
    // is due at midnight.
    if (lastUpdateTime.year >= now.year && lastUpdateTime.dayOfYear >= now.dayOfYear &&
        now.hour - lastUpdateTime.hour < 8)
        return;
    StartUpdate();
}

}  // namespace sudoku
