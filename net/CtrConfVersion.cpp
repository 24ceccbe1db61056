/*
 * Keeps a list of version records by configuration name and answers which copy is newest and
 * whether an offered version is newer still. LoadVersions fills the save and download versions
 * from the stored text, and SaveVersions writes them back. Local versions are not stored, so they
 * have to be set anew in each run. Setters create a missing record, while queries leave the list
 * unchanged.
 */
#include "net/CtrConfVersion.h"

#include <charconv>
#include <string_view>

#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"

namespace sudoku {

namespace {
bool readInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be the number: "12x" stops early and fails, as does a value too large
    // for int. "-1" passes, which matters because unset versions are stored that way.
    return ec == std::errc() && ptr == end;
}
}  // namespace

ConfVersionState ConfVersionData::GetState() const {
    const int l = LocalVersion(), s = SaveVersion(), d = DownloadVersion();
    // With local 3, save 5 and download 5 this test fails and the next one picks save. A fresh
    // record, all -1, is local.
    if (l >= s && l >= d) return ConfVersionState::local;
    if (s >= l && s >= d) return ConfVersionState::save;
    return ConfVersionState::download;
}

ConfVersionData& CtrConfVersion::Record(const std::string& name) {
    for (auto& r : confVersionDic)
        if (r.confName == name) return r;
    // Adding may move the records in memory, so a reference from an earlier call must not be kept
    // across this one.
    confVersionDic.push_back(ConfVersionData{name});
    return confVersionDic.back();
}

const ConfVersionData* CtrConfVersion::Find(const std::string& name) const {
    for (const auto& r : confVersionDic)
        if (r.confName == name) return &r;
    return nullptr;
}

void CtrConfVersion::LoadFrom(const std::string& text) {
    std::size_t start = 0;
    // The "<=" allows one last pass at the end of the text. "Shop_3_5," is 9 long: the first pass
    // moves start to 9, the second sees an empty item and moves it to 10, which ends the loop.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, comma - start);
        start = comma + 1;
        if (item.empty()) continue;
        const std::size_t a = item.find('_');
        // Without a first "_" the search is skipped, as npos + 1 would wrap to 0 and start over.
        const std::size_t b = a == std::string::npos ? a : item.find('_', a + 1);
        int save = 0, download = 0;
        // Refuses an empty name, fewer than two separators, or a third one.
        if (a == 0 || b == std::string::npos || item.find('_', b + 1) != std::string::npos ||
            !readInt(std::string_view(item).substr(a + 1, b - a - 1), save) ||
            !readInt(std::string_view(item).substr(b + 1), download)) {
            runtime::logError("configuration versions: damaged item \"{}\" skipped", item);
            continue;
        }
        // "Shop_3_5" sets save 3 and download 5 for Shop. A repeated name overwrites the earlier
        // values.
        ConfVersionData& r = Record(item.substr(0, a));
        r.SetSaveVersion(save);
        r.SetDownloadVersion(download);
    }
}

void CtrConfVersion::LoadVersions() {
    runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    LoadFrom(store ? store->getString(StoreKey, confNewVersionDefualtData) : confNewVersionDefualtData);
}

std::string CtrConfVersion::StoredText() const {
    std::string text;
    // Names are written as they are, so they must contain neither "_" nor ",", which LoadFrom
    // splits on.
    for (const auto& r : confVersionDic)
        text += r.confName + "_" + std::to_string(r.SaveVersion()) + "_" + std::to_string(r.DownloadVersion()) + ",";
    return text;
}

void CtrConfVersion::SaveVersions() {
    runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    if (!store) return;
    store->setString(StoreKey, StoredText());
    store->save();
}

void CtrConfVersion::SetLocalVersion(const std::string& name, int v) { Record(name).SetLocalVersion(v); }
void CtrConfVersion::SetSaveVersion(const std::string& name, int v) { Record(name).SetSaveVersion(v); }
void CtrConfVersion::SetDownloadVersion(const std::string& name, int v) { Record(name).SetDownloadVersion(v); }

ConfVersionState CtrConfVersion::GetState(const std::string& name) const {
    const ConfVersionData* r = Find(name);
    // An unknown name counts as local, so callers fall back to the packaged copy.
    return r ? r->GetState() : ConfVersionState::local;
}

bool CtrConfVersion::IsSaveNewer(const std::string& name) const {
    const ConfVersionData* r = Find(name);
    return r && r->LocalVersion() < r->SaveVersion();
}

bool CtrConfVersion::NeedDownload(const std::string& name, int v) const {
    const ConfVersionData* r = Find(name);
    // False for a name without a record, whatever version is offered; one of the setters or a load
    // has to create it first.
    return r && r->NeedDownload(v);
}

std::vector<std::string> CtrConfVersion::NamesInState(ConfVersionState state) const {
    std::vector<std::string> out;
    for (const auto& r : confVersionDic)
        if (r.GetState() == state) out.push_back(r.confName);
    return out;
}

// Returns copies, which later version changes do not touch.
std::vector<ConfVersionData> CtrConfVersion::RecordsInState(ConfVersionState state) const {
    std::vector<ConfVersionData> out;
    for (const auto& r : confVersionDic)
        if (r.GetState() == state) out.push_back(r);
    return out;
}

}  // namespace sudoku
