#pragma once
// The identity and the three paths of one asset bundle: the shipped copy, the downloaded copy
// (one folder per version) and the server address. Bundle names come from downloaded
// configuration, so every path is built with the safe join: a name that would leave its folder
// gives no path (logged), and such a bundle never loads.
#include <string>

namespace sudoku {

struct BundleInfo {
    int id = 0;
    int version = 0;
    int size = 0;
    bool isLocal = false;
    bool loaded = false;
    std::string serverUrl;
    std::string bundleUrl;
    std::string _localPath;
    std::string _savePath;
    std::string _serverPath;

    // The shipped bundles' folder (data folder + "/ABundles/local/") and the downloaded ones'
    // (persistent folder + "/ABundles/"); set by the bundle catalogue, these by default.
    static std::string localUrl();
    static std::string loadedUrl();
    static inline std::string localUrlOverride, loadedUrlOverride;

    void BuildPaths();
    std::string ReadPath();
    std::string SavePath();
    bool IsOnDevice() const { return isLocal || loaded; }
    void MarkLoaded() { loaded = true; }
    void CheckLoaded();
    void UpdateFrom(const BundleInfo& other);
    // Forgets a downloaded copy that turned out to be broken, so the next request downloads it.
    void DropSavedCopy();

private:
    bool built_ = false;
};

}  // namespace sudoku
