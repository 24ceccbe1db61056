#pragma once
// The pictures of one activity as textures: index 0 its cover, 1-3 the pictures of its three
// puzzle groups. Each is read from its file under the data folder when first wanted, or
// downloaded when the file is missing; callers asking for the same picture while it is on its
// way share that one load.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "daily/ActiPuzzleJson.h"
#include "engine/puzzle/GameCompleteInfo.h"
#include "runtime/render/Texture.h"

namespace sudoku {

using TexturePtr = std::shared_ptr<runtime::Texture>;
using TextureCallback = std::function<void(TexturePtr)>;

// An obtained picture ready to be shown.
struct ActiSpriteInfo {
    ActiPuzzleJson json;
    int spriteID = 0;
    TexturePtr sprite;
    MyDateDtime obtainTime;
};

class ActiPuzzleRes : public std::enable_shared_from_this<ActiPuzzleRes> {
public:
    static constexpr int SPRITE_COUNT = 4;
    explicit ActiPuzzleRes(ActiPuzzleJson record) : json(std::move(record)) {}

    ActiPuzzleJson json;
    std::array<TexturePtr, SPRITE_COUNT> spriteArr{};

    int actiID() const { return json.actiID(); }
    std::string actiSort() const { return json.actiSort(); }
    std::optional<std::string> GetSpritePath(int index) const;
    void LoadAllSync();
    TexturePtr LoadSpriteSync(int index);
    void LoadSpriteAsync(int index, TextureCallback callback);

    // A picture file (PNG or SVG, no name extension needed) as a texture; none when missing
    // or unreadable (logged).
    static TexturePtr LoadTexture(const std::string& path);
    // A downloaded picture's bytes as a texture; none when they do not decode (logged).
    static TexturePtr DecodeTexture(const std::vector<std::uint8_t>& bytes, const std::string& name);
    // Loads in progress by file path, shared by every set.
    static std::map<std::string, std::vector<TextureCallback>>& textureRequestDic();

private:
    void Deliver(const std::string& path, int index, TexturePtr texture);
};

}  // namespace sudoku
