#pragma once
// Sprite atlases packed with the game, each read once and kept: a sprite is fetched by atlas path
// and sprite name, or by its place in the atlas. A path with no atlas is reported once and then
// gives no sprites.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "play/common/SingletonHolder.h"
#include "runtime/assets/Sprite.h"

namespace sudoku {

class MgrSpriteAtlas : public SingletonHolder<MgrSpriteAtlas> {
public:
    std::shared_ptr<runtime::Sprite> GetSprite(const std::string& atlasPath, const std::string& spriteName);
    static std::shared_ptr<runtime::Sprite> GetSprite(const runtime::SpriteAtlas& atlas, const std::string& spriteName);
    // The sprite at `index` in the atlas's own order; an index outside it is logged as an error
    // and gives none.
    std::shared_ptr<runtime::Sprite> GetSprite(const std::string& atlasPath, int index);
    // Forgets every atlas and lets go of the pictures nothing else holds.
    void Release() override;
    std::size_t LoadedAtlases() const { return dicAtla.size(); }

private:
    friend class SingletonHolder<MgrSpriteAtlas>;
    MgrSpriteAtlas() = default;
    const runtime::SpriteAtlas& LoadAtlas(const std::string& atlasPath);

    std::map<std::string, std::shared_ptr<runtime::SpriteAtlas>> dicAtla;
    std::map<std::string, std::vector<std::shared_ptr<runtime::Sprite>>> dicSprites;
};

}  // namespace sudoku
