/*
 * Caches atlases by path and hands out their sprites. Lookup by name goes through LoadAtlas, which
 * asks the sprite library on first use; lookup by index keeps its own copy of the atlas's sprite
 * list in a second map. Both maps hold shared pointers and are emptied together.
 */
#include "daily/MgrSpriteAtlas.h"

#include "runtime/log/Log.h"

namespace sudoku {

// The returned reference stays valid until Release, since entries are not removed singly.
const runtime::SpriteAtlas& MgrSpriteAtlas::LoadAtlas(const std::string& atlasPath) {
    auto it = dicAtla.find(atlasPath);
    if (it == dicAtla.end()) {
        std::shared_ptr<runtime::SpriteAtlas> atlas = runtime::SpriteLibrary::instance().loadAtlas(atlasPath);
        if (!atlas) {
            runtime::logError("atlaPath is wrong :{}", atlasPath);
            // Kept in its place, so the path is not tried again.
            atlas = std::make_shared<runtime::SpriteAtlas>();
            atlas->path = atlasPath;
        }
        it = dicAtla.emplace(atlasPath, std::move(atlas)).first;
    }
    return *it->second;
}

std::shared_ptr<runtime::Sprite> MgrSpriteAtlas::GetSprite(const std::string& atlasPath, const std::string& spriteName) {
    return GetSprite(LoadAtlas(atlasPath), spriteName);
}

std::shared_ptr<runtime::Sprite> MgrSpriteAtlas::GetSprite(const runtime::SpriteAtlas& atlas, const std::string& spriteName) {
    return atlas.sprite(spriteName);
}

std::shared_ptr<runtime::Sprite> MgrSpriteAtlas::GetSprite(const std::string& atlasPath, int index) {
    auto it = dicSprites.find(atlasPath);
    if (it == dicSprites.end()) it = dicSprites.emplace(atlasPath, LoadAtlas(atlasPath).sprites).first;
    const std::vector<std::shared_ptr<runtime::Sprite>>& sprites = it->second;
    if (index < 0 || index >= static_cast<int>(sprites.size())) {
        runtime::logError("sprite atlas {} has no sprite at {} (it holds {})", atlasPath, index, sprites.size());
        return nullptr;
    }
    return sprites[index];
}

void MgrSpriteAtlas::Release() {
    // Both maps are cleared before releaseUnused, as sprites they still held would count as in
    // use.
    dicAtla.clear();
    dicSprites.clear();
    runtime::SpriteLibrary::instance().releaseUnused();
}

}  // namespace sudoku
