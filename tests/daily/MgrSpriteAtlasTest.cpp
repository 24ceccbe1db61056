// The cup atlases shipped with the game and the atlas cache that serves them: every month has
// its own coloured cup and a grey one, sprites come by name or by their place in the atlas, an
// atlas is read once until released, and a wrong path is reported once and gives nothing.
#include "daily/MgrSpriteAtlas.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include "daily/CtrDailySchedule.h"
#include "tests/support/ErrorLog.h"
#include "ui/framework/SingletonBase.h"

namespace sudoku {
namespace {

struct Rgb {
    int r, g, b;
    int spread() const { return std::max({r, g, b}) - std::min({r, g, b}); }
};

// A pixel of the sprite at (x, y) from its top-left corner.
Rgb pixel(const runtime::Sprite& sprite, int x, int y) {
    SDL_Surface* s = sprite.texture()->surface();
    const int px = static_cast<int>(std::lround(sprite.u0() * sprite.texture()->width())) + x;
    const int py = static_cast<int>(std::lround(sprite.vTop() * sprite.texture()->height())) + y;
    const auto* row = static_cast<const Uint8*>(s->pixels) + py * s->pitch;
    const Uint32 v = reinterpret_cast<const Uint32*>(row)[px];
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
    return {r, g, b};
}

struct MgrSpriteAtlasTest : ::testing::Test {
    MgrSpriteAtlasTest() { runtime::SpriteLibrary::instance().setResourceDir(SUDOKU_RESOURCE_DIR); }
    ~MgrSpriteAtlasTest() override { SingletonBase::DestroyAll(); }
    MgrSpriteAtlas& atlases() { return MgrSpriteAtlas::Instance(); }
};

TEST_F(MgrSpriteAtlasTest, EveryMonthHasItsOwnCupAndItsGreyForm) {
    std::set<std::tuple<int, int, int>> colours;
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        const std::string n = std::to_string((m - 1) / 4 + 1), name = "jiangbei" + std::to_string(m);
        auto coloured = atlases().GetSprite(std::string(CtrCupBase::ATLAS) + n, name);
        auto grey = atlases().GetSprite(std::string(CtrCupBase::GREY_ATLAS) + n, name);
        ASSERT_TRUE(coloured && grey);
        EXPECT_EQ(coloured->width(), 256.0f);
        EXPECT_EQ(grey->height(), 256.0f);
        // A point on the cup's bowl: the month's colour in one, grey in the other.
        const Rgb c = pixel(*coloured, 146, 140), g = pixel(*grey, 146, 140);
        EXPECT_GT(c.spread(), 30) << c.r << "," << c.g << "," << c.b;
        EXPECT_LT(g.spread(), 12) << g.r << "," << g.g << "," << g.b;
        colours.insert({c.r, c.g, c.b});
        // The corner is clear around the drawing.
        SDL_Surface* s = coloured->texture()->surface();
        const int px = static_cast<int>(std::lround(coloured->u0() * coloured->texture()->width()));
        const Uint32 corner = reinterpret_cast<const Uint32*>(s->pixels)[px + 2];
        Uint8 r, gg, b, a;
        SDL_GetRGBA(corner, s->format, &r, &gg, &b, &a);
        EXPECT_EQ(a, 0);
    }
    EXPECT_EQ(colours.size(), 12u) << "no two months share a colour";
}

TEST_F(MgrSpriteAtlasTest, SpritesComeByNameOrPlaceFromAnAtlasReadOnce) {
    const std::string third = std::string(CtrCupBase::ATLAS) + "3";
    // The atlas's own order: September to December, not sorted by name.
    for (auto [index, name] : {std::pair{0, "jiangbei9"}, std::pair{3, "jiangbei12"}}) {
        auto sprite = atlases().GetSprite(third, index);
        ASSERT_TRUE(sprite) << index;
        EXPECT_EQ(sprite->name(), third + "#" + name);
        EXPECT_EQ(sprite, atlases().GetSprite(third, std::string(name)));
    }
    EXPECT_EQ(atlases().LoadedAtlases(), 1u);
    {
        testsupport::ErrorLog errors;
        EXPECT_EQ(atlases().GetSprite(third, 4), nullptr);
        EXPECT_TRUE(errors.contains(third));
    }
    EXPECT_EQ(atlases().GetSprite(third, "jiangbei1"), nullptr) << "January is in the first atlas";
    atlases().Release();
    EXPECT_EQ(atlases().LoadedAtlases(), 0u);
    auto again = atlases().GetSprite(third, 1);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->name(), third + "#jiangbei10");
    EXPECT_EQ(atlases().LoadedAtlases(), 1u);
}

TEST_F(MgrSpriteAtlasTest, AWrongPathIsReportedOnceAndGivesNoSprites) {
    testsupport::ErrorLog errors;
    EXPECT_EQ(atlases().GetSprite("Cups/no_such_Atlas", "jiangbei1"), nullptr);
    EXPECT_EQ(atlases().GetSprite("Cups/no_such_Atlas", "anything"), nullptr);
    const auto reports = std::count_if(errors.lines().begin(), errors.lines().end(),
                                       [](const std::string& l) { return l.find("atlaPath is wrong :Cups/no_such_Atlas") != std::string::npos; });
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(atlases().LoadedAtlases(), 1u) << "kept as an empty atlas, not tried again";
}

}  // namespace
}  // namespace sudoku
