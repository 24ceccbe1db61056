// The same small panel drawn in English, Japanese, Arabic and Thai from the shipped tables:
// every language draws its own glyphs, and no two pictures are alike.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/render/Renderer.h"
#include "runtime/render/SceneRenderer.h"
#include "runtime/screen/Screen.h"
#include "runtime/ui/graphics/Canvas.h"
#include "runtime/ui/graphics/CanvasScaler.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "tests/ui/language/LanguageFixture.h"

namespace sudoku::langtest {
namespace {

// SDL allocates the surface, so it has to go back through SDL_FreeSurface and not through delete.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Leaves LanguageModel::reader null after the reset, so the tables don't come from the in-memory
// map that LanguageFixture serves.
struct ScreenshotFixture : ::testing::Test {
    testsupport::Harness h;
    std::unique_ptr<runtime::KeyValueStore> store =
        std::make_unique<runtime::KeyValueStore>(runtime::KeyValueStore::fileIn(h.persistentDir()));
    std::unique_ptr<runtime::Renderer> renderer;

    ScreenshotFixture() {
        ResetLanguageStatics();
        // A player from before the game spoke other languages starts in English.
        LanguageModel::registerTime = [] { return runtime::Clock::fromLocal(2021, 5, 1); };
        // The screen and the offscreen target share one size, so the layout and the pixel counts
        // below refer to the same 270 x 480 area.
        runtime::Screen::setSize(270, 480);
        renderer = runtime::Renderer::createOffscreen(270, 480);
    }
    // The singletons go first, while the store still exists. The statics and the screen size are
    // then put back, since they would carry over into later tests in the same process.
    ~ScreenshotFixture() override {
        SingletonBase::DestroyAll();
        ResetLanguageStatics();
        runtime::Screen::reset();
    }

    // A white card with a title and a button label, in the reference layout's units.
    runtime::GameObject* buildPanel() {
        runtime::GameObject* root = h.scene().createObject("UIRoot");
        root->addComponent<runtime::Canvas>();
        root->addComponent<runtime::CanvasScaler>();
        runtime::GameObject* card = h.scene().createObject("card", root);
        card->rectTransform().setSizeDelta({900, 600});
        card->addComponent<runtime::Image>()->setColor(runtime::Color::white());
        auto label = [&](const char* name, const char* key, float y, int size) {
            runtime::GameObject* o = h.scene().createObject(name, card);
            o->rectTransform().setAnchoredPosition({0, y});
            o->rectTransform().setSizeDelta({820, 160});
            auto* t = o->addComponent<runtime::Text>();
            // The text starts out as the key. The applier registered later replaces it with the
            // current language's words.
            t->setText(key);
            t->setFontSize(size);
            t->setAlignment(runtime::TextAnchor::MiddleCenter);
            t->setColor(runtime::Color::black());
        };
        // The labels are 160 units high, so they span 60 to 220 and -200 to -40. They neither
        // touch each other nor reach the card's edges at 300 and -300.
        label("title", "Settings", 140, 90);
        label("button", "New Game", -120, 72);
        return root;
    }

    Picture draw() {
        runtime::SceneRenderer scene(*renderer);
        scene.render(h.scene(), runtime::Color::black());
        // The Picture takes over the surface that readPixels() returns and frees it when it goes
        // out of scope.
        return Picture(renderer->readPixels());
    }

    // The card's 900 x 600 units come out at a quarter of their size. The scan covers 210 x 140
    // pixels, which leaves a margin of 7.5 pixels at the sides and 5 above and below, so the black
    // background outside the card is never counted as ink.
    static int inked(const Picture& p) {
        // Dark pixels inside the white card (225 x 150 pixels in the middle): the glyphs.
        int n = 0;
        for (int y = p->h / 2 - 70; y < p->h / 2 + 70; ++y)
            for (int x = p->w / 2 - 105; x < p->w / 2 + 105; ++x) {
                Uint8 r, g, b, a;
                // The pitch is a row's length in bytes and may include padding, so the row start
                // is found in bytes before x indexes whole 32-bit pixels.
                const Uint32 v = reinterpret_cast<const Uint32*>(static_cast<const char*>(p->pixels) + y * p->pitch)[x];
                SDL_GetRGBA(v, p->format, &r, &g, &b, &a);
                // Glyph edges blend into the white card. A pixel counts only when all three
                // channels are in the darker half, so faint edge pixels are left out.
                if (r < 128 && g < 128 && b < 128) ++n;
            }
        return n;
    }
    // Counts pixels whose raw values differ. Both pictures must have the same size and pixel
    // format, because a's bounds drive the loops for both; pictures from one renderer meet this.
    static int differing(const Picture& a, const Picture& b) {
        int n = 0;
        for (int y = 0; y < a->h; ++y)
            for (int x = 0; x < a->w; ++x) {
                const auto* ra = reinterpret_cast<const Uint32*>(static_cast<const char*>(a->pixels) + y * a->pitch);
                const auto* rb = reinterpret_cast<const Uint32*>(static_cast<const char*>(b->pixels) + y * b->pitch);
                if (ra[x] != rb[x]) ++n;
            }
        return n;
    }
};

TEST_F(ScreenshotFixture, EachLanguageDrawsItsOwnGlyphs) {
    LanguageManager& l = LanguageManager::Instance();
    l.Init(nullptr);
    ASSERT_TRUE(l.inited);
    ASSERT_EQ(l.CurrentCode(), "en");
    runtime::GameObject* root = buildPanel();
    l.RegisterApplier(root->addComponent<BehavApplyLanguage>());

    struct Shot {
        int number;
        const char* code;
        const char* title;
    };
    const std::vector<Shot> shots = {
        {10, "en", "Settings"}, {22, "ja", "設定"}, {1, "ar", "الإعدادات"}, {36, "th", "การตั้งค่า"}};
    std::map<std::string, Picture> pictures;
    std::map<std::string, int> inkOf;
    for (const Shot& shot : shots) {
        // English is already in use for the first row, and a switch to the current language never
        // calls back, so done would stay false there.
        if (l.CurrentCode() != shot.code) {
            bool done = false;
            l.SwitchLanguage(shot.number, [&done] { done = true; });
            ASSERT_TRUE(done) << shot.code;
        }
        // The switch itself has replaced the string by now, before a frame is stepped and the
        // picture taken.
        EXPECT_EQ(root->find("card/title")->getComponent<runtime::Text>()->text(), shot.title);
        h.step();
        pictures[shot.code] = draw();
        // SUDOKU_SHOT_DIR keeps the pictures for a look.
        const char* keep = std::getenv("SUDOKU_SHOT_DIR");
        // With the variable unset or empty, the pictures go to the harness's own directory.
        const std::filesystem::path dir = keep && *keep ? std::filesystem::path(keep) : h.persistentDir();
        EXPECT_TRUE(renderer->savePng((dir / (std::string("panel-") + shot.code + ".png")).string()));
        EXPECT_GT(inked(pictures[shot.code]), 250) << shot.code << ": the glyphs did not draw";
        inkOf[shot.code] = inked(pictures[shot.code]);
    }
    // Starting j at i + 1 compares each pair once and no picture with itself: four shots give six
    // pairs.
    for (std::size_t i = 0; i < shots.size(); ++i)
        for (std::size_t j = i + 1; j < shots.size(); ++j)
            EXPECT_GT(differing(pictures[shots[i].code], pictures[shots[j].code]), 500)
                << shots[i].code << " and " << shots[j].code << " look the same";
    // An empty card has no ink at all.
    root->find("card/title")->setActive(false);
    root->find("card/button")->setActive(false);
    h.step();
    // Zero here shows that the ink counted above came from the labels and not from the card or the
    // background.
    EXPECT_EQ(inked(draw()), 0);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
    // Puts the counts into the test report, which helps when the 250 limit has to be judged again.
    for (const auto& [code, ink] : inkOf) RecordProperty("ink_" + code, ink);
}

// Gives texts of different lengths the same box and font size, then checks which size best fit
// settled on. Equal bounds pin an exact size, as in 40 to 40, while 15 to 39 only asks for
// something strictly between the floor of 14 and the full 40.
TEST_F(ScreenshotFixture, BestFitShrinksFromTheFontSizeAndStopsAtFourteen) {
    LanguageManager& l = LanguageManager::Instance();
    l.Init(nullptr);
    runtime::GameObject* root = h.scene().createObject("UIRoot");
    root->addComponent<runtime::Canvas>();
    root->addComponent<runtime::CanvasScaler>();
    struct Row {
        const char* key;
        int lowest, highest;
    };
    const std::vector<Row> rows = {
        {"OK", 40, 40},                                              // fits: drawn at the font size
        {"Highlight Identical Numbers", 15, 39},                     // shrinks, not to the floor
        {"", 14, 14},  // far too long for the box: drawn at the floor
    };
    const std::string tooLong(400, 'W');
    std::vector<runtime::Text*> texts;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        runtime::GameObject* o = h.scene().createObject("fit" + std::to_string(i), root);
        // The rows sit at 300, 0 and -300, far enough apart for boxes 60 units high not to
        // overlap.
        o->rectTransform().setAnchoredPosition({0, 300.0f - 300.0f * static_cast<float>(i)});
        o->rectTransform().setSizeDelta({500, 60});
        auto* t = o->addComponent<runtime::Text>();
        t->setFontSize(40);
        t->setHorizontalOverflow(runtime::HorizontalWrapMode::Wrap);
        l.ApplyText(t, *rows[i].key ? std::string(rows[i].key) : tooLong, true, false);
        texts.push_back(t);
    }
    // The size used is a result of laying the text out, so a frame is stepped and drawn before it
    // is read.
    h.step();
    draw();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_GE(texts[i]->fontSizeUsedForBestFit(), rows[i].lowest) << rows[i].key;
        EXPECT_LE(texts[i]->fontSizeUsedForBestFit(), rows[i].highest) << rows[i].key;
    }
}

}  // namespace
}  // namespace sudoku::langtest
