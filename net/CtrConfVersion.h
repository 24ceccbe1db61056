#pragma once
// The versions of the three copies of every remote-updatable configuration (packaged, saved,
// downloaded), which copy is newest, whether an offered version is worth downloading, and the
// saved and download versions kept in the key/value store across restarts.
#include <string>
#include <vector>

namespace sudoku {

enum class ConfVersionState { local = 1, save = 2, download = 3 };

struct ConfVersionData {
    std::string confName;
    int localSaveDownload[3] = {-1, -1, -1};

    int LocalVersion() const { return localSaveDownload[0]; }
    int SaveVersion() const { return localSaveDownload[1]; }
    int DownloadVersion() const { return localSaveDownload[2]; }
    void SetLocalVersion(int v) { localSaveDownload[0] = v; }
    void SetSaveVersion(int v) { localSaveDownload[1] = v; }
    void SetDownloadVersion(int v) { localSaveDownload[2] = v; }

    // Ties go to local, then to save.
    ConfVersionState GetState() const;
    bool NeedDownload(int v) const { return v > LocalVersion() && v > SaveVersion() && v > DownloadVersion(); }
};

class CtrConfVersion {
public:
    static constexpr const char* StoreKey = "ConfNewVersionDataKey";
    std::string confNewVersionDefualtData;

    // A damaged item (not three parts, or a version that is not an integer) is skipped and
    // logged; the others load.
    void LoadVersions();
    void SaveVersions();

    void SetLocalVersion(const std::string& name, int v);
    void SetSaveVersion(const std::string& name, int v);
    void SetDownloadVersion(const std::string& name, int v);

    ConfVersionState GetState(const std::string& name) const;
    bool IsSaveNewer(const std::string& name) const;
    bool NeedDownload(const std::string& name, int v) const;
    std::vector<std::string> NamesInState(ConfVersionState state) const;
    std::vector<ConfVersionData> RecordsInState(ConfVersionState state) const;
    const ConfVersionData* Find(const std::string& name) const;

    // The stored form: name_save_download, per record in order, each followed by ",".
    std::string StoredText() const;
    void LoadFrom(const std::string& text);

private:
    ConfVersionData& Record(const std::string& name);
    std::vector<ConfVersionData> confVersionDic;  // insertion order
};

}  // namespace sudoku
