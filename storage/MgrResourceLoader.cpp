/*
 * Reads configuration text through the HTTP client, for plain addresses and local files alike, and
 * hands out engine templates. MgrFileText only forwards to MgrResourceLoader, which builds the
 * address, starts the request as a routine and reports through the success or the failure
 * callback.
 */
#include "storage/MgrResourceLoader.h"

#include "net/HttpUtil.h"
#include "runtime/io/DataPaths.h"
#include "runtime/template/Templates.h"

namespace sudoku {

std::string MgrResourceLoader::AddressOf(const std::string& path, bool addFilePrefix) {
    // From the absolute path: "file:///" + a relative one would name a folder under the root.
    return addFilePrefix ? runtime::fileAddress(path) : path;
}

std::string MgrResourceLoader::DataPath(const std::string& relative) {
    return runtime::DataPaths::current().dataFolder().string() + relative;
}

std::shared_ptr<const runtime::TemplateNode> MgrResourceLoader::LoadResource(const std::string& path) {
    runtime::Templates& templates = runtime::Templates::main();
    // Tested first, so a missing template gives null without a load being tried.
    if (!templates.exists(path)) return nullptr;
    return templates.load(path);
}

// Either callback may be empty. Both are copied into the request, so the caller's function objects
// need not outlive this call.
void MgrResourceLoader::LoadText(const std::string& path, OnText onText, OnFail onFail, bool addFilePrefix) {
    HttpRequestParam p;
    p.url = AddressOf(path, addFilePrefix);
    p.maxAnswerBytes = AnswerLimit::ConfigTable;
    p.successCallBack = [onText](const HttpResult& r) {
        if (onText) onText(r.str);
    };
    p.failedCallBack = [onFail](const HttpResult&) {
        if (onFail) onFail();
    };
    StartRoutine(HttpUtil::Instance().getAsync(std::move(p)));
}

void MgrFileText::LoadText(const std::string& path, bool inPersistentData, MgrResourceLoader::OnText onText,
                           MgrResourceLoader::OnFail onFail) {
    MgrResourceLoader::Instance().LoadText(path, std::move(onText), std::move(onFail), inPersistentData);
}

}  // namespace sudoku
