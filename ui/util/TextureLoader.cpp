/*
 * Loads pictures from the web or from local files and hands the result to the callbacks waiting
 * for that address. Requests enter through Join, which merges calls for an address already in
 * progress; web loads then start at once or wait for a slot, while local loads take no slot. A
 * routine fetches the bytes, Decode turns them into a texture, and Finish empties the address's
 * callback lists. A null texture stands for failure along the whole path.
 */
#include "ui/util/TextureLoader.h"

#include <filesystem>

#include "runtime/assets/Sprite.h"
#include "runtime/log/Log.h"
#include "runtime/web/WebClient.h"
#include "runtime/web/WebRequest.h"

namespace sudoku {
namespace {
// A downloaded picture longer than this is refused unread.
constexpr std::uint64_t kMaxPictureBytes = 16ull << 20;
}  // namespace

// The error-code overload answers false where the other would throw, and a directory does not
// count as a file.
bool TextureLoader::FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::shared_ptr<runtime::Texture> TextureLoader::Decode(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    if (bytes.empty()) {
        runtime::logError("TextureLoader: {} is empty", name);
        return nullptr;
    }
    // Bounded as every outside picture is: a header that declares too many pixels is refused
    // before decoding (logged there).
    return runtime::textureFromBytes(bytes, name);
}

bool TextureLoader::Join(const std::string& address, LoadedCallback& onLoaded, FailedCallback& onFailed) {
    auto found = dicSuccessAction_.find(address);
    const bool running = found != dicSuccessAction_.end();
    // The entry is created even when the callback is empty, because its presence is what marks the
    // address as in progress; the lookup for running therefore has to come before this line.
    dicSuccessAction_[address].push_back(std::move(onLoaded));
    dicFailedAction_[address].push_back(std::move(onFailed));
    return running;
}

void TextureLoader::LoadTexture(const std::string& url, LoadedCallback onLoaded, FailedCallback onFailed) {
    if (Join(url, onLoaded, onFailed)) return;
    if (curLoadingCount_ >= maxLoadingCount) {
        // Waiting addresses go in at the front, where FixedTick also takes them, so the newest
        // starts first: if C and then D find the slots full, D is loaded before C.
        listWaiting_.insert(listWaiting_.begin(), url);
        return;
    }
    StartRemote(url);
}

void TextureLoader::StartRemote(const std::string& url) {
    ++curLoadingCount_;
    // Every load waits at least a frame, so a routine that is not running never started.
    if (!StartRoutine(LoadRemote(url))) {
        runtime::logError("TextureLoader: {} cannot start without a running engine", url);
        --curLoadingCount_;
        Finish(url, nullptr);
    }
}

void TextureLoader::FixedTick(double) {
    if (listWaiting_.empty() || curLoadingCount_ >= maxLoadingCount) return;
    // Copied, not referenced, because the erase below destroys the list's element. One waiting
    // picture is started per tick.
    const std::string url = listWaiting_.front();
    listWaiting_.erase(listWaiting_.begin());
    StartRemote(url);
}

void TextureLoader::LoadLocalTexture(const std::string& path, LoadedCallback onLoaded, FailedCallback onFailed) {
    if (Join(path, onLoaded, onFailed)) return;
    if (!StartRoutine(LoadLocal(path))) {
        runtime::logError("TextureLoader: {} cannot start without a running engine", path);
        Finish(path, nullptr);
    }
}

// The address is taken by value so that the routine owns it across its waits, when the caller's
// string may be gone.
runtime::Routine TextureLoader::LoadRemote(std::string url) {
    runtime::WebClient* client = runtime::WebClient::current();
    std::shared_ptr<runtime::Texture> texture;
    if (!client) {
        runtime::logError("TextureLoader: no web client for {}", url);
        // Keeps the rule StartRemote relies on: a routine that ended without waiting would look as
        // if it had never started, and its slot would be given back twice.
        co_await runtime::nextFrame();
    } else {
        runtime::WebRequestOptions options = runtime::WebRequestOptions::get(url);
        options.maxBodyBytes = kMaxPictureBytes;
        runtime::WebRequestPtr request = client->send(std::move(options));
        co_await runtime::until(*request);
        if (request->isNetworkError()) {
            runtime::logError("TextureLoader: {} failed: {}", url, request->errorMessage());
        } else if (request->isHttpError()) {
            runtime::logError("TextureLoader: {} failed: HTTP {}", url, request->status());
        } else {
            texture = Decode(request->body(), url);
        }
    }
    // The loader may have gone away during the wait, so it is checked for and fetched anew before
    // its members are touched.
    if (!Exists()) co_return;
    TextureLoader& self = Instance();
    // The slot is freed before the callbacks run, so one that asks for another picture can already
    // use it.
    --self.curLoadingCount_;
    self.Finish(url, std::move(texture));
}

runtime::Routine TextureLoader::LoadLocal(std::string path) {
    std::shared_ptr<runtime::Texture> texture;
    runtime::WebClient* client = runtime::WebClient::current();
    if (!client) {
        runtime::logError("TextureLoader: no web client for {}", path);
        co_await runtime::nextFrame();
    } else {
        runtime::WebRequestPtr request = client->send(runtime::WebRequestOptions::get(runtime::fileAddress(path)));
        co_await runtime::until(*request);
        if (request->failed())
            runtime::logError("TextureLoader: {} cannot be read: {}", path, request->errorMessage());
        else
            texture = Decode(request->body(), path);
    }
    if (!Exists()) co_return;
    Instance().Finish(path, std::move(texture));
}

// Both lists are moved out and their entries erased before any callback runs. A callback may then
// request the same address again and start a new load instead of joining the finished one, and its
// changes to the maps do not disturb the loop. Successful callbacks share one texture.
void TextureLoader::Finish(const std::string& address, std::shared_ptr<runtime::Texture> texture) {
    std::vector<LoadedCallback> loaded;
    std::vector<FailedCallback> failed;
    if (auto it = dicSuccessAction_.find(address); it != dicSuccessAction_.end()) {
        loaded = std::move(it->second);
        dicSuccessAction_.erase(it);
    }
    if (auto it = dicFailedAction_.find(address); it != dicFailedAction_.end()) {
        failed = std::move(it->second);
        dicFailedAction_.erase(it);
    }
    if (texture) {
        for (auto& callback : loaded)
            if (callback) callback(texture);
    } else {
        for (auto& callback : failed)
            if (callback) callback();
    }
}

}  // namespace sudoku
