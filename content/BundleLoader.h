#pragma once
// One loader per bundle: starts at most one transfer however many callers ask, caches opened
// bundles for the run (process-wide, by loader id), and calls every waiting caller when the
// bundle is there or has failed. A downloaded copy that does not open is deleted, so the next
// request downloads it again.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/BundleInfo.h"
#include "net/MgrBundleTransfer.h"

namespace sudoku {

class BundleLoader {
public:
    using OnBundle = std::function<void(BundlePtr)>;
    using OnProgress = std::function<void(float, float)>;
    using OnFail = std::function<void()>;

    // Opens the shared bundle "common/common" from the shipped folder; it stays open.
    static void Init();
    static BundlePtr common;

    static std::map<std::string, BundlePtr>& loadedBundles();
    static std::map<std::string, std::vector<OnBundle>>& loadingBundleActions();
    static std::map<std::string, std::vector<OnFail>>& loadingBundleFaildedActions();
    static void ResetAll();

    BundleLoader() = default;
    ~BundleLoader();
    BundleLoader(const BundleLoader&) = delete;
    BundleLoader& operator=(const BundleLoader&) = delete;

    BundleLoader& Init(std::shared_ptr<BundleInfo> info);
    void BindCallBack(OnBundle onLoad, OnProgress onProgress, OnFail onFail, bool needLoadAB);
    void Load(bool needLoadAB);
    void Dispose();

    const std::string& Id() const { return id; }
    const std::shared_ptr<BundleInfo>& Info() const { return info; }
    bool disposed() const { return disposed_; }

private:
    void StartLoad(bool needLoadAB);

    std::shared_ptr<BundleInfo> info;
    OnBundle loadAction;
    OnProgress progressAction;
    OnFail failedAction;
    BundlePtr ab;
    std::string id;
    std::string url;
    bool disposed_ = false;
    std::shared_ptr<BundleLoader*> aliveFlag_;
};

}  // namespace sudoku
