/*
 * Sets up UI images in the fixture's scene and checks them in two ways: by reading the vertices of
 * their meshes, and by rendering and reading single pixels. Most tests first switch the canvas
 * scaler to constant pixel size, so that a length in canvas units is also a length on the 540 x
 * 960 screen and edges can be worked out by hand. The screen metrics and the sprite library are
 * shared state reached through static calls, so a test that changes them depends on what earlier
 * steps left there. The last test writes picture files and overwrites them between steps, so that
 * the colour drawn tells when a file was read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <SDL_image.h>

#include <filesystem>

#include "runtime/assets/Sprite.h"
#include "runtime/ui/graphics/RawImage.h"
#include "tests/runtime/graphics/SceneFixture.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/TempDir.h"

namespace {

using graphicstest::Rgba;
using runtime::Color;
using runtime::Image;
using runtime::Screen;

class ImageTest : public graphicstest::SceneFixture {
protected:
    // 30 x 30 picture: a 10-pixel red frame around a green middle, borders of 10 on each side.
    std::shared_ptr<runtime::Sprite> framedSprite() {
        // The two fills go straight into the texture's surface, the red over the whole and the
        // green over pixels 10 to 19 both ways. markDirty follows the last fill, so the finished
        // picture is the one announced as changed.
        auto tex = runtime::Texture::create(30, 30, "framed");
        SDL_Surface* s = tex->surface();
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
        SDL_Rect middle{10, 10, 10, 10};
        SDL_FillRect(s, &middle, SDL_MapRGBA(s->format, 0, 255, 0, 255));
        tex->markDirty();
        return std::make_shared<runtime::Sprite>("framed", tex, 0, 0, 30, 30, runtime::SpriteBorder{10, 10, 10, 10});
    }

    // The image is centred on the canvas, so at one unit per pixel a canvas point (x, y) lands at
    // screen pixel (270 + x, 480 - y): screen rows count downwards while canvas y goes up. White
    // leaves the sprite's own colours unchanged, which the exact pixel checks need.
    Image* imageAt(runtime::Vec2 size) {
        Image* img = box("Img", {0, 0}, size, Color::white());
        return img;
    }
};

TEST_F(ImageTest, SlicedImageKeepsItsBordersAtAnySize) {
    scaler->setUiScaleMode(runtime::CanvasScaler::ScaleMode::ConstantPixelSize);  // one unit per pixel
    Image* img = imageAt({200, 120});  // px 170..370, 420..540
    img->setSprite(framedSprite());
    img->setType(Image::Type::Sliced);
    const runtime::Mesh& mesh = img->mesh();
    // Nine patches with four vertices of their own, 36 in all; neighbours share no vertices. The
    // sets below fold the repeated coordinates into the distinct cut lines.
    EXPECT_EQ(mesh.vertices.size(), 9u * 4u);
    std::set<float> xs, us;
    for (const auto& v : mesh.vertices) {
        xs.insert(v.position.x);
        us.insert(v.uv0.x);
    }
    // Half of 200 is 100, and a 10-pixel border moves the inner cuts to -90 and 90.
    EXPECT_EQ(xs, (std::set<float>{-100, -90, 90, 100}));
    EXPECT_EQ(us.size(), 4u);
    // The second smallest u is the inner edge of the left border: 10 of the sprite's 30 pixels.
    EXPECT_NEAR(*std::next(us.begin()), 10.0f / 30.0f, 1e-5f);

    render();
    // The frame stays 10 pixels wide; the middle stretches.
    EXPECT_EQ(pixel(172, 480), (Rgba{255, 0, 0, 255}));
    // The left border covers columns 170 to 179, so 178 is still red and 182 is already green. The
    // top border covers rows 420 to 429 in the same way.
    EXPECT_EQ(pixel(178, 480), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixel(182, 480), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(pixel(270, 480), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(pixel(362, 480), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixel(270, 425), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixel(270, 432), (Rgba{0, 255, 0, 255}));

    // Without its middle only the frame draws; smaller than the borders, they shrink to meet.
    img->setFillCenter(false);
    render();
    EXPECT_EQ(pixel(270, 480), (Rgba{0, 0, 0, 255}));
    img->setFillCenter(true);
    // Two borders of 10 need 20 units but the image has 10, so unshrunk borders would cross and
    // put vertices outside -5 to 5.
    img->rectTransform().setSizeDelta({10, 10});
    for (const auto& v : img->mesh().vertices) {
        EXPECT_GE(v.position.x, -5.0f);
        EXPECT_LE(v.position.x, 5.0f);
    }
}

TEST_F(ImageTest, FilledImagesDrawTheirShareFromTheOrigin) {
    scaler->setUiScaleMode(runtime::CanvasScaler::ScaleMode::ConstantPixelSize);
    Image* img = imageAt({100, 100});  // px 220..320, 430..530
    img->setColor(Color::fromBytes(255, 255, 255));
    img->setType(Image::Type::Filled);
    struct Case {
        const char* what;
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        std::vector<std::pair<int, int>> lit, dark;  // screen pixels
    };
    // The image's middle is at (270, 480), and the points sit a few pixels off each cut. A
    // horizontal half ends at column 270, so 268 is lit and 275 is dark; a quarter from the top
    // ends at row 455, between 450 and 460. The corner sweep's two points lie on either side of
    // the diagonal from lower left to upper right.
    const Case cases[] = {
        {"horizontal from left", Image::FillMethod::Horizontal, 0, true, 0.5f, {{225, 480}, {268, 480}}, {{275, 480}, {315, 480}}},
        {"horizontal from right", Image::FillMethod::Horizontal, 1, true, 0.5f, {{275, 480}}, {{265, 480}}},
        {"vertical from top", Image::FillMethod::Vertical, 1, true, 0.25f, {{270, 435}, {270, 450}}, {{270, 460}, {270, 525}}},
        // From the bottom, clockwise: down, then left, then up: the left half.
        {"radial from bottom", Image::FillMethod::Radial360, 0, true, 0.5f, {{230, 480}, {265, 440}, {265, 520}}, {{275, 480}, {310, 440}}},
        {"radial anticlockwise", Image::FillMethod::Radial360, 0, false, 0.5f, {{310, 480}}, {{230, 480}}},
        // A quarter from the top, clockwise: the upper-right quarter.
        {"radial quarter from top", Image::FillMethod::Radial360, 2, true, 0.25f, {{300, 450}}, {{240, 450}, {300, 510}, {240, 510}}},
        {"three quarters", Image::FillMethod::Radial360, 0, true, 0.75f, {{240, 450}, {240, 510}, {300, 450}}, {{300, 510}}},
        {"corner sweep", Image::FillMethod::Radial90, 0, true, 0.5f, {{240, 440}}, {{310, 520}}},
        {"nothing", Image::FillMethod::Horizontal, 0, true, 0.0f, {}, {{270, 480}}},
    };
    // One image serves all cases, so each case sets all four fill properties and inherits nothing
    // from the case before.
    for (const Case& c : cases) {
        img->setFillMethod(c.method);
        img->setFillOrigin(c.origin);
        img->setFillClockwise(c.clockwise);
        img->setFillAmount(c.amount);
        render();
        for (auto [x, y] : c.lit) EXPECT_EQ(pixel(x, y), (Rgba{255, 255, 255, 255})) << c.what << " at " << x << "," << y;
        for (auto [x, y] : c.dark) EXPECT_EQ(pixel(x, y), (Rgba{0, 0, 0, 255})) << c.what << " at " << x << "," << y;
    }
    // Half of a horizontal fill is half the area.
    img->setFillMethod(Image::FillMethod::Horizontal);
    // Origin 0 and the clockwise flag still stand from the last case, whose amount was 0.
    img->setFillAmount(0.5f);
    render();
    // The counted region reaches past the image on all sides, so pixels drawn outside its
    // rectangle would also raise the count above 5000.
    EXPECT_EQ(countDiffering(200, 400, 340, 560, Rgba{0, 0, 0, 255}), 50 * 100);
    img->setFillAmount(2.0f);
    EXPECT_FLOAT_EQ(img->fillAmount(), 1.0f);
}

TEST_F(ImageTest, TiledImageRepeatsTheSpriteAtItsSize) {
    scaler->setUiScaleMode(runtime::CanvasScaler::ScaleMode::ConstantPixelSize);
    Image* img = imageAt({75, 40});
    img->setSprite(framedSprite());
    img->setType(Image::Type::Tiled);
    const auto& mesh = img->mesh();
    // 75 / 30 rounds up to 3 columns and 40 / 30 to 2 rows, with four vertices a tile. It is an
    // ASSERT because the indices 8 and 10 below need that many vertices.
    ASSERT_EQ(mesh.vertices.size(), 3u * 2u * 4u);  // 30-pixel tiles: 3 across, 2 up
    float maxU = 0;
    // No u goes past 1: the repeat comes from separate quads, not from texture coordinates that
    // run on.
    for (const auto& v : mesh.vertices) maxU = std::max(maxU, v.uv0.x);
    EXPECT_FLOAT_EQ(maxU, 1.0f);
    // The last column is cut, not squeezed: 15 of 30 pixels.
    const auto& last = mesh.vertices[8];
    // Vertices 8 to 11 are the third quad, the last of its row, and 8 and 10 are opposite corners.
    // The columns before it use 60 of the 75 units, which leaves 15, so u stops at 15 / 30.
    EXPECT_FLOAT_EQ(mesh.vertices[10].position.x - last.position.x, 15.0f);
    EXPECT_FLOAT_EQ(mesh.vertices[10].uv0.x, 0.5f);
}

// The first checks need the screen to start at 540 x 960 with no safe area set.
TEST_F(ImageTest, ScreenMetricsDefaultAndFollowWhatIsSet) {
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ((Screen::safeArea()), (runtime::ScreenRect{0, 0, 540, 960}));
    unsigned v = Screen::version();
    Screen::setSize(540, 960);
    EXPECT_EQ(Screen::version(), v);  // no change, no new version
    // Zero and negative sizes are raised to 1, so width and height stay positive.
    Screen::setSize(0, -5);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
    Screen::setSize(1080, 2340);
    EXPECT_EQ((Screen::safeArea()), (runtime::ScreenRect{0, 0, 1080, 2340}));  // follows the size
    // A safe area set by hand stays as it is through later size changes, even where it is larger
    // than the new screen, until resetSafeArea makes it follow the size again.
    Screen::setSafeArea({0, 90, 1080, 2160});
    Screen::setSize(1000, 2000);
    EXPECT_EQ((Screen::safeArea()), (runtime::ScreenRect{0, 90, 1080, 2160}));
    Screen::resetSafeArea();
    EXPECT_EQ((Screen::safeArea()), (runtime::ScreenRect{0, 0, 1000, 2000}));
    Screen::setDpi(480);
    EXPECT_FLOAT_EQ(Screen::dpi(), 480);
    EXPECT_GT(Screen::version(), v);
}

TEST_F(ImageTest, NativeSizeAndPreserveAspect) {
    scaler->setUiScaleMode(runtime::CanvasScaler::ScaleMode::ConstantPixelSize);
    auto tex = runtime::Texture::create(40, 20, "wide");
    SDL_FillRect(tex->surface(), nullptr, SDL_MapRGBA(tex->surface()->format, 0, 0, 255, 255));
    tex->markDirty();
    Image* img = imageAt({100, 100});
    img->setSprite(std::make_shared<runtime::Sprite>("wide", tex, 0, 0, 40, 20));
    img->setPreserveAspect(true);
    float minY = 1e9f, maxY = -1e9f;
    for (const auto& v : img->mesh().vertices) {
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    EXPECT_FLOAT_EQ(maxY - minY, 50.0f);  // 2:1 fitted in 100 x 100
    EXPECT_FLOAT_EQ(minY, -25.0f);        // centred on the pivot
    img->setNativeSize();
    EXPECT_EQ(img->rectTransform().sizeDelta(), (runtime::Vec2{40, 20}));

    auto* raw = child("Raw")->addComponent<runtime::RawImage>();
    raw->setTexture(tex);
    // The uv rectangle takes the right half of the texture, so the native size is 0.5 * 40 by 1 *
    // 20.
    raw->setUvRect({0.5f, 0, 0.5f, 1});
    raw->setNativeSize();
    EXPECT_EQ(raw->rectTransform().sizeDelta(), (runtime::Vec2{20, 20}));
    render();
    EXPECT_EQ(pixel(270, 480), (Rgba{0, 0, 255, 255}));
}

}  // namespace

namespace {

// Writes an 8 x 8 opaque picture in one colour, replacing a file already there. It returns void
// because ASSERT_EQ can only be used in such functions.
void writePng(const std::filesystem::path& file, Uint8 r, Uint8 g, Uint8 b) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
    SDL_FreeSurface(s);
}

}  // namespace

// Pages and pop-ups that start closed load their pictures when first drawn or asked for, not
// when they are made: the file read is the one there at that moment. Open ones load at once.
TEST_F(ImageTest, PicturesOfClosedObjectsLoadWhenFirstNeeded) {
    scaler->setUiScaleMode(runtime::CanvasScaler::ScaleMode::ConstantPixelSize);  // one unit per pixel
    testsupport::TempDir dir;
    // The library is one shared instance, so the last line of the test has to put the usual
    // directory back for the tests that follow.
    runtime::SpriteLibrary::instance().setResourceDir(dir.path().string());
    writePng(dir / "Sprites/open.png", 255, 0, 0);
    writePng(dir / "Sprites/closed.png", 255, 0, 0);
    writePng(dir / "Sprites/asked.png", 255, 0, 0);

    Image* open = box("Open", {-150, 0}, {100, 100}, Color::white());
    open->setSprite(std::string_view("Sprites/open"));
    runtime::GameObject* page = child("ClosedPage");
    // The page is closed before its images get their sprites; on an open page they would load at
    // once.
    page->setActive(false);
    Image* closed = box("Closed", {0, 0}, {100, 100}, Color::white(), page);
    closed->setSprite(std::string_view("Sprites/closed"));
    Image* asked = box("Asked", {150, 0}, {100, 100}, Color::white(), page);
    asked->setSprite(std::string_view("Sprites/asked"));
    Image* missing = box("Missing", {150, 150}, {100, 100}, Color::white(), page);
    testsupport::ErrorLog log;
    missing->setSprite(std::string_view("Sprites/none"));
    EXPECT_EQ(static_cast<int>(log.lines().size()), 0);

    // The files turn from red to green after the sprites were set, so red means read when set and
    // green means read later.
    for (const char* name : {"open", "closed", "asked"}) writePng(dir / (std::string("Sprites/") + name + ".png"), 0, 255, 0);
    ASSERT_TRUE(asked->sprite());  // asked for while closed: loaded now
    // Blue comes after the load, so a green pixel below also shows that the loaded picture is kept
    // and not read again.
    writePng(dir / "Sprites/asked.png", 0, 0, 255);
    page->setActive(true);
    render();
    const int x0 = Screen::width() / 2, y = Screen::height() / 2;
    const int step = 150;
    EXPECT_EQ(pixel(x0 - step, y), (Rgba{255, 0, 0, 255}));  // loaded when set
    EXPECT_EQ(pixel(x0, y), (Rgba{0, 255, 0, 255}));         // loaded when first drawn
    EXPECT_EQ(pixel(x0 + step, y), (Rgba{0, 255, 0, 255}));  // loaded when asked for
    EXPECT_FALSE(missing->sprite());
    // Both the drawing and the sprite() call needed the picture, yet there is one line in the log.
    EXPECT_EQ(static_cast<int>(log.lines().size()), 1);  // the missing picture is reported once it is needed
    runtime::SpriteLibrary::instance().setResourceDir(SUDOKU_RESOURCE_DIR);
}
