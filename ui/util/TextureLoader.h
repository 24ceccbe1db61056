#pragma once
// Loads pictures as textures: from a URL (at most 15 downloads at a time; later requests wait,
// the newest first, and start one per fixed 0.1 s tick) or from a local file. Overlapping
// requests for one address share one load and every caller hears the outcome, in request
// order. A failed load, or bytes that are no picture, is logged and reported through the
// failure callbacks; the success callback always gets a usable texture.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "play/common/SingletonHolder.h"
#include "runtime/render/Texture.h"
#include "runtime/routine/Routine.h"

namespace sudoku {

class TextureLoader : public SingletonHolder<TextureLoader> {
public:
    static constexpr const char* TypeName = "TextureLoader";
    static constexpr int maxLoadingCount = 15;

    using LoadedCallback = std::function<void(std::shared_ptr<runtime::Texture>)>;
    using FailedCallback = std::function<void()>;

    void LoadTexture(const std::string& url, LoadedCallback onLoaded, FailedCallback onFailed);
    void LoadLocalTexture(const std::string& path, LoadedCallback onLoaded, FailedCallback onFailed);
    static bool FileExists(const std::string& path);

    void FixedTick(double step) override;
    bool HasFixedWork() const override { return !listWaiting_.empty(); }

    int curLoadingCount() const { return curLoadingCount_; }
    // Remote addresses waiting for a free slot, the next to start first.
    std::vector<std::string> waiting() const { return listWaiting_; }
    // Addresses with a load in progress or waiting.
    bool pending(const std::string& address) const { return dicSuccessAction_.count(address) > 0; }

    // Decodes picture bytes (PNG, JPEG, SVG ...); null, logged, when they are no picture.
    static std::shared_ptr<runtime::Texture> Decode(const std::vector<std::uint8_t>& bytes, const std::string& name);

private:
    friend class SingletonHolder<TextureLoader>;
    TextureLoader() = default;

    // Returns true when the address already had a load and the callbacks joined it.
    bool Join(const std::string& address, LoadedCallback& onLoaded, FailedCallback& onFailed);
    void StartRemote(const std::string& url);
    static runtime::Routine LoadRemote(std::string url);
    static runtime::Routine LoadLocal(std::string path);
    // Takes the address's callbacks out of the tables first, so that a callback may ask for
    // the same address again and start a fresh load.
    void Finish(const std::string& address, std::shared_ptr<runtime::Texture> texture);

    int curLoadingCount_ = 0;
    std::vector<std::string> listWaiting_;
    std::map<std::string, std::vector<LoadedCallback>> dicSuccessAction_;
    std::map<std::string, std::vector<FailedCallback>> dicFailedAction_;
};

}  // namespace sudoku
