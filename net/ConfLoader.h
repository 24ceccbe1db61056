#pragma once
// One remote-updatable configuration: its relative path and name, the record that parses its
// text, reads from a packaged file, a device file or a server address, the parse held back
// while the garden view is on screen or while the configurations it needs are still being
// parsed, and the downloaded copy written under "/Gifnoc/Download/".
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/routine/Routine.h"

namespace sudoku {

class ConfBase {
public:
    virtual ~ConfBase() = default;
    virtual int GetCurVersion() = 0;
    // True when the text was accepted.
    virtual bool InitConf(const std::string& text, std::function<void()> completion) = 0;
    virtual std::string GetUrl() = 0;
};

// Record classes by name ("Conf" + the configuration's name). A name with no class gets a
// `ConfJsonText`, which accepts any JSON object or array and keeps it for its readers.
class ConfRegistry {
public:
    using Factory = std::function<std::unique_ptr<ConfBase>()>;
    static void Register(const std::string& className, Factory factory);
    static void Unregister(const std::string& className);
    static bool Has(const std::string& className);
    static std::unique_ptr<ConfBase> Create(const std::string& className, const std::string& confName);

private:
    static std::map<std::string, Factory>& factories();
};

class ConfJsonText : public ConfBase {
public:
    explicit ConfJsonText(std::string requestName) : requestName_(std::move(requestName)) {}
    int GetCurVersion() override { return version_; }
    bool InitConf(const std::string& text, std::function<void()> completion) override;
    std::string GetUrl() override { return requestName_; }
    const std::string& Text() const { return text_; }

private:
    std::string requestName_;
    std::string text_;
    int version_ = -1;
};

class ConfLoader {
public:
    using Callback = std::function<void()>;

    // The writable folders below the persistent folder.
    static constexpr const char* confRootSavePath = "/Gifnoc/Save/";
    static constexpr const char* confRootDownloadPath = "/Gifnoc/Download/";

    // The garden view's state (parses wait while it shows); a delay before files are moved.
    static inline std::function<bool()> gardenShowing;

    void Init(const std::string& url);
    virtual ~ConfLoader() = default;

    virtual void LoadConf(const std::string& path, bool report, bool deviceFile, bool gardenWait, Callback loaded,
                          Callback failed);
    void DownloadConf(const std::string& address, int version);
    std::string GetRequestParam() const;

    const std::string& confName() const { return confName_; }
    const std::string& url() const { return url_; }
    bool dirty() const { return dirty_; }
    ConfBase* conf() const { return conf_.get(); }

    std::vector<ConfLoader*> requires_;
    std::vector<Callback> updateComplete;
    int requireTimer = 0;

    // Files of this configuration.
    std::string PackagedPath() const;
    std::string SavedPath() const;
    std::string DownloadedPath() const;

    // The one way texts are read: a packaged or device file (as file:// when it is not a web
    // address) or a server address; server data may name http and https addresses only.
    static runtime::Routine ReadConfText(std::string path, bool report, bool deviceFile, std::string reportName,
                                         std::function<void(const std::string&)> onText, Callback failed);

protected:
    virtual void InitConf(const std::string& text, const std::vector<ConfLoader*>& needed, bool gardenWait,
                          Callback failed);
    virtual void ParseConf(const std::string& text, bool gardenWait, Callback failed);
    virtual void OnConfUpdated();
    void ApplyConf(const std::string& text, bool gardenWait, Callback failed, bool viaRequires);
    void SaveDownloadedConf(const std::string& text, Callback saved, Callback failed);

private:
    std::string confName_;
    std::string url_;
    bool dirty_ = false;
    std::unique_ptr<ConfBase> conf_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

public:
    ConfLoader() = default;
    ConfLoader(const ConfLoader&) = delete;
    ConfLoader& operator=(const ConfLoader&) = delete;
    void Retire() { *alive_ = false; }
};

}  // namespace sudoku
