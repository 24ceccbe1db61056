#pragma once
// Text readers for configuration files: packaged files of the data folder or files of the
// persistent folder, read through the HTTP client (file:// addresses), answers in a later frame.
#include <functional>
#include <memory>
#include <string>

#include "play/common/SingletonHolder.h"

namespace runtime {
struct TemplateNode;
}

namespace sudoku {

class MgrResourceLoader : public SingletonHolder<MgrResourceLoader> {
public:
    static constexpr const char* TypeName = "MgrResourceLoader";
    using OnText = std::function<void(const std::string&)>;
    using OnFail = std::function<void()>;

    // With addFilePrefix the path is read as a file: its address is made from the path made
    // absolute (runtime::fileAddress), so a relative one is taken from the current folder.
    void LoadText(const std::string& path, OnText onText, OnFail onFail, bool addFilePrefix);
    // An engine template by resource path ("UI/PageMain"), or nothing when there is none or
    // it cannot be read (logged by the template reader).
    std::shared_ptr<const runtime::TemplateNode> LoadResource(const std::string& path);
    // The address LoadText requests.
    static std::string AddressOf(const std::string& path, bool addFilePrefix);
    // The data folder's path of a packaged file ("/Configs/..." under resources/).
    static std::string DataPath(const std::string& relative);

private:
    friend class SingletonHolder<MgrResourceLoader>;
    MgrResourceLoader() = default;
};

class MgrFileText : public SingletonHolder<MgrFileText> {
public:
    static constexpr const char* TypeName = "MgrFileText";
    // inPersistentData: path is a local file path, read through its file address.
    void LoadText(const std::string& path, bool inPersistentData, MgrResourceLoader::OnText onText,
                  MgrResourceLoader::OnFail onFail);

private:
    friend class SingletonHolder<MgrFileText>;
    MgrFileText() = default;
};

}  // namespace sudoku
