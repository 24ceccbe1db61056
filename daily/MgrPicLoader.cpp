/*
 * Fetches a picture's bytes from the data folder or the web and, for activities, stores them as a
 * file. Download picks the source by the address prefix; web addresses go to Attempt, which calls
 * itself again after a failure until it succeeds or the attempts run out. DownloadAndSave builds
 * on Download, checks that the bytes decode, writes the file and then marks the picture as present
 * in the activity's record.
 */
#include "daily/MgrPicLoader.h"

#include "common/NetWait.h"
#include "daily/ActiPuzzleRes.h"
#include "daily/MgrActiConf.h"
#include "net/HttpUtil.h"
#include "net/ServerHosts.h"
#include "runtime/io/DataPaths.h"
#include "runtime/io/Files.h"
#include "runtime/log/Log.h"
#include "ui/framework/SingletonBase.h"

namespace sudoku {

void MgrPicLoader::Download(const std::string& url, std::function<void(Bytes)> onBytes, std::function<void()> onFail,
                            std::function<void(double)> onProgress) {
    // This branch works synchronously: the callbacks run before Download returns, and a missing
    // file fails at once without a retry.
    if (url.rfind(ShippedPrefix, 0) == 0) {
        // Pictures shipped with the game: read from the data folder, never from elsewhere.
        const std::string name = url.substr(std::char_traits<char>::length(ShippedPrefix));
        const auto path = runtime::files::safeJoin(runtime::DataPaths::current().dataFolder(), name);
        std::optional<Bytes> bytes = path ? FileStore::ReadBytes(path->string()) : std::nullopt;
        if (!bytes || bytes->empty()) {
            runtime::logError("shipped picture '{}' is missing from the data folder", name);
            if (onFail) onFail();
            return;
        }
        if (onProgress) onProgress(1.0);
        if (onBytes) onBytes(std::move(*bytes));
        return;
    }
    if (!ServerHosts::IsWebAddress(url)) {
        runtime::logError("picture address '{}' is not an http or https address; not fetched", runtime::log::outside(url));
        if (onFail) onFail();
        return;
    }
    Attempt(0, url, std::move(onBytes), std::move(onFail), std::move(onProgress));
}

void MgrPicLoader::Attempt(int attempt, std::string url, std::function<void(Bytes)> onBytes, std::function<void()> onFail,
                           std::function<void(double)> onProgress) {
    auto done = [attempt, url, onBytes, onFail, onProgress](bool ok, Bytes bytes) {
        // An empty answer counts as a failure even when the request succeeded, so onBytes does not
        // receive an empty picture from here.
        if (ok && !bytes.empty()) {
            if (onBytes) onBytes(std::move(bytes));
            return;
        }
        runtime::logError("picture download {} failed (attempt {})", runtime::log::outside(url), attempt + 1);
        // Attempts count from 0: with MaxAttempts at 5, the failure of attempt 4 gives 4 + 1 >= 5
        // and ends in onFail.
        if (attempt + 1 >= MaxAttempts) {
            if (onFail) onFail();
            return;
        }
        auto next = [attempt, url, onBytes, onFail, onProgress] { Attempt(attempt + 1, url, onBytes, onFail, onProgress); };
        if (beforeRetry) beforeRetry(next);
        else NetWait::WhenReachable(next);
    };
    if (fetch) {
        fetch(url, onProgress, done);
        return;
    }
    HttpRequestParam p;
    p.url = url;
    p.maxAnswerBytes = AnswerLimit::Picture;
    // The web client path reports progress once, at the end; a fetch hook can report it along the
    // way.
    p.successCallBack = [done, onProgress](const HttpResult& r) {
        if (onProgress) onProgress(1.0);
        done(true, Bytes(r.str.begin(), r.str.end()));
    };
    p.failedCallBack = [done](const HttpResult&) { done(false, {}); };
    SingletonBase::StartRoutine(HttpUtil::Instance().getAsync(std::move(p)));
}

void MgrPicLoader::DownloadAndSave(const ActiPuzzleJson& record, int index, std::function<void(bool)> onDone,
                                   std::function<void(double)> onProgress) {
    const auto path = MgrActiConf::Instance().GetSpriteFilePath(record, index);
    if (!path) {
        if (onDone) onDone(false);
        return;
    }
    // The id and path are copied for the callbacks, because the record is a reference that may be
    // gone when a web download ends.
    const int id = record.actiID();
    Download(
        record.GetImageUrl(index),
        [path = *path, id, index, onDone](Bytes bytes) {
            // A reply that is no picture (an error page, a cut-off transfer) never takes the file's place.
            if (!ActiPuzzleRes::DecodeTexture(bytes, path)) {
                runtime::logError("activity {} picture {} does not decode ({} bytes); not saved", id, index, bytes.size());
                if (onDone) onDone(false);
                return;
            }
            const bool saved = FileStore::WriteBytes(path, bytes);
            if (saved) {
                // The record is read again by id, so changes made during the download are kept. An
                // activity no longer listed gets no mark, yet onDone still reports the saved file.
                if (auto stored = MgrActiConf::Instance().Contains(id) ? MgrActiConf::Instance().GetJson(id) : std::nullopt) {
                    stored->SetHasImage(index, true);
                    MgrActiConf::Instance().AddOrReplace(*stored);
                }
            }
            if (onDone) onDone(saved);
        },
        [onDone] {
            if (onDone) onDone(false);
        },
        std::move(onProgress));
}

}  // namespace sudoku
