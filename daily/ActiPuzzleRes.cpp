/*
 * Hands out an activity's pictures as textures, keeping each decoded one in its slot for later
 * requests. The sync methods read local files only; the async one turns to a download when the
 * file is missing or does not decode. Waiting callbacks sit in one map keyed by file path and
 * shared between all sets, and Deliver ends a load by removing that path's entry and calling them.
 */
#include "daily/ActiPuzzleRes.h"

#include "daily/FileStore.h"
#include "daily/MgrActiConf.h"
#include "daily/MgrActivity.h"
#include "runtime/assets/Sprite.h"
#include "runtime/log/Log.h"

namespace sudoku {

std::map<std::string, std::vector<TextureCallback>>& ActiPuzzleRes::textureRequestDic() {
    static std::map<std::string, std::vector<TextureCallback>> requests;
    return requests;
}

std::optional<std::string> ActiPuzzleRes::GetSpritePath(int index) const {
    return MgrActiConf::Instance().GetSpriteFilePath(json, index);
}

TexturePtr ActiPuzzleRes::DecodeTexture(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    if (bytes.empty()) return nullptr;
    auto sprite = runtime::spriteFromBytes(bytes, name);
    return sprite ? sprite->sharedTexture() : nullptr;
}

TexturePtr ActiPuzzleRes::LoadTexture(const std::string& path) {
    auto bytes = FileStore::ReadBytes(path);
    if (!bytes) return nullptr;
    return DecodeTexture(*bytes, path);
}

// Filled slots are skipped. One whose file is missing or does not decode stays empty, so a later
// call tries it again.
void ActiPuzzleRes::LoadAllSync() {
    for (int i = 0; i < SPRITE_COUNT; ++i)
        if (!spriteArr[i])
            if (auto path = GetSpritePath(i); path && FileStore::Exists(*path)) spriteArr[i] = LoadTexture(*path);
}

TexturePtr ActiPuzzleRes::LoadSpriteSync(int index) {
    if (index < 0 || index >= SPRITE_COUNT) {
        runtime::logError("LoadSpriteSync id: {}  spriteID: {}", actiID(), index);
        return nullptr;
    }
    if (!spriteArr[index])
        if (auto path = GetSpritePath(index); path && FileStore::Exists(*path)) spriteArr[index] = LoadTexture(*path);
    return spriteArr[index];
}

void ActiPuzzleRes::Deliver(const std::string& path, int index, TexturePtr texture) {
    if (texture) spriteArr[index] = texture;
    auto& requests = textureRequestDic();
    auto it = requests.find(path);
    if (it == requests.end()) return;
    // The list is moved out and its entry erased before any callback runs, so a callback can ask
    // for the same path again without disturbing the list being walked.
    std::vector<TextureCallback> waiting = std::move(it->second);
    requests.erase(it);
    for (auto& cb : waiting)
        if (cb) cb(texture);
}

void ActiPuzzleRes::LoadSpriteAsync(int index, TextureCallback callback) {
    if (index < 0 || index >= SPRITE_COUNT) {
        runtime::logError("LoadSpriteAsync id: {}  spriteID: {}", actiID(), index);
        if (callback) callback(nullptr);
        return;
    }
    if (spriteArr[index]) {
        if (callback) callback(spriteArr[index]);
        return;
    }
    const auto path = GetSpritePath(index);
    if (!path) {
        if (callback) callback(nullptr);
        return;
    }
    auto& requests = textureRequestDic();
    // An entry for the path means a load is under way, so this caller only queues. The first
    // caller creates the entry, and it has to exist before Deliver runs, or that caller's own
    // callback would not be found.
    if (auto it = requests.find(*path); it != requests.end()) {
        it->second.push_back(std::move(callback));
        return;
    }
    requests[*path].push_back(std::move(callback));
    // The download callbacks hold the set weakly, so a pending download does not keep it alive. If
    // the set is gone they erase the entry, or later requests would take the load for one still in
    // progress.
    std::weak_ptr<ActiPuzzleRes> weak = weak_from_this();
    const std::string key = *path;
    const int id = actiID();
    auto fallback = [weak, key, index, id] {
        MgrActivity::Instance().DownloadOneSprite(
            id, index,
            [weak, key, index](TexturePtr texture) {
                if (auto self = weak.lock()) self->Deliver(key, index, std::move(texture));
                else textureRequestDic().erase(key);
            },
            [weak, key, index] {
                if (auto self = weak.lock()) self->Deliver(key, index, nullptr);
                else textureRequestDic().erase(key);
            });
    };
    if (FileStore::Exists(key)) {
        if (TexturePtr texture = LoadTexture(key)) {
            Deliver(key, index, std::move(texture));
            return;
        }
        runtime::logError("activity picture {} does not decode; fetched again", key);
    }
    if (!MgrActivity::Exists()) {
        Deliver(key, index, nullptr);
        return;
    }
    fallback();
}

}  // namespace sudoku
