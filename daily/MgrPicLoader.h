#pragma once
// Downloads activity pictures: up to five attempts, each retry after the network is back, and
// only http and https addresses (they come from the configuration host). Saving goes through
// the configuration store's picture path, which refuses names that leave the activity folder.
#include <functional>
#include <optional>
#include <string>

#include "daily/ActiPuzzleJson.h"
#include "daily/FileStore.h"

namespace sudoku {

class MgrPicLoader {
public:
    static constexpr int MaxAttempts = 5;
    // Addresses of pictures shipped with the game, relative to the data folder
    // ("data:Acti/1001/cover.svg"): the built-in activities have theirs without a server.
    static constexpr const char* ShippedPrefix = "data:";
    using Bytes = FileStore::Bytes;
    // One GET with the bytes received so far reported as it goes (tests put their own here);
    // by default the game's web client.
    static inline std::function<void(const std::string& url, std::function<void(double progress)> onProgress,
                                      std::function<void(bool ok, Bytes bytes)> done)>
        fetch;
    static inline std::function<void(std::function<void()>)> beforeRetry;

    static void Download(const std::string& url, std::function<void(Bytes)> onBytes, std::function<void()> onFail,
                         std::function<void(double)> onProgress = nullptr);
    // Downloads picture index of the record and writes it to its file; onDone(true) once saved.
    static void DownloadAndSave(const ActiPuzzleJson& record, int index, std::function<void(bool)> onDone,
                                std::function<void(double)> onProgress = nullptr);

private:
    static void Attempt(int attempt, std::string url, std::function<void(Bytes)> onBytes, std::function<void()> onFail,
                        std::function<void(double)> onProgress);
};

}  // namespace sudoku
