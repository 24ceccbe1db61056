/*
 * Checks text drawing from two sides: the mesh a Text builds (quad counts, positions, colours,
 * texture coordinates) and the pixels of the rendered picture. A test puts a label in the scene,
 * asks for mesh(), which builds on demand, or calls render(), and reads the result back. Most
 * index arithmetic rests on one rule: a character takes four consecutive vertices in text order,
 * so character k starts at vertex 4k. Small mesh effects step in between building and drawing to
 * record or alter those vertices. The glyph atlas is a single shared instance, so the tests that
 * fill it compare with values taken beforehand, not with fixed ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "runtime/assets/GlyphAtlas.h"
#include "runtime/ui/graphics/Material.h"
#include "runtime/ui/graphics/MeshEffect.h"
#include "runtime/ui/graphics/Text.h"
#include "tests/runtime/graphics/SceneFixture.h"
#include "tests/support/ErrorLog.h"

namespace {

using graphicstest::Rgba;
using runtime::Color;
using runtime::Text;
using runtime::TextAnchor;

class TextTest : public graphicstest::SceneFixture {
protected:
    // With constant pixel size one layout unit is one pixel, which is what makes the pixel ranges
    // in the tests computable: a centred label 400 wide on the 540 wide screen covers 270 - 200 =
    // 70 to 270 + 200 = 470.
    TextTest() { scaler->setUiScaleMode(runtime::CanvasScaler::ScaleMode::ConstantPixelSize); }

    // Labels keep the default anchored position, so two of them alive at once would be drawn over
    // each other. Tests that loop over cases therefore destroy each label before making the next.
    Text* label(const std::string& s, runtime::Vec2 size, int fontSize = 32) {
        runtime::GameObject* o = child("Label");
        o->rectTransform().setSizeDelta(size);
        auto* t = o->addComponent<Text>();
        t->setFont("Arial");
        t->setFontSize(fontSize);
        t->setText(s);
        return t;
    }
};

// Records what it saw and, when asked, paints every vertex.
class ProbeEffect : public runtime::MeshEffect {
public:
    // Stays -1 until the effect has run, which tells "never called" apart from "called with an
    // empty mesh".
    int seenVertices = -1;
    int seenStream = -1;
    // Left empty, the vertices keep the colours the text gave them.
    std::optional<Color> paint;
    float shiftX = 0;
    // Takes the mesh apart into a plain triangle list, edits that and puts it back, so the test
    // also covers the round trip through the stream. The list repeats the corners shared by a
    // quad's two triangles: 4 vertices become 6.
    void modifyMesh(runtime::MeshBuilder& b) override {
        seenVertices = b.vertexCount();
        std::vector<runtime::UIVertex> stream;
        b.getTriangleStream(stream);
        seenStream = static_cast<int>(stream.size());
        for (auto& v : stream) {
            if (paint) v.color = *paint;
            v.position.x += shiftX;
        }
        // The stream holds the whole mesh already; without clearing first, the old quads would
        // remain beside the edited ones.
        b.clear();
        b.addTriangleStream(stream);
    }
};

TEST_F(TextTest, MeshEffectSeesFourVerticesPerCharacterAndItsChangesAreDrawn) {
    Text* t = label("Ab 9\nxy", {400, 200});  // px 70..470, 380..580
    auto* probe = t->gameObject()->addComponent<ProbeEffect>();
    render();
    EXPECT_EQ(probe->seenVertices, 6 * 4);  // the line feed makes no quad, the space does
    // Two triangles of three corners per quad: 6 visible characters give 36 stream entries, and
    // the rebuilt mesh must have as many indices.
    EXPECT_EQ(probe->seenStream, 6 * 6);
    EXPECT_EQ(static_cast<int>(t->mesh().indices.size()), 6 * 6);
    int white = 0;
    // White needs both red and green to be high, so the same test applied after the repaint no
    // longer counts red glyphs.
    for (int y = 380; y < 580; ++y)
        for (int x = 70; x < 470; ++x)
            if (pixel(x, y).r > 200 && pixel(x, y).g > 200) ++white;
    EXPECT_GT(white, 50);

    probe->paint = Color::fromBytes(255, 0, 0);
    // The effect's fields are plain data, and changing one tells the text nothing. The mesh has to
    // be marked dirty by hand, or the next render would draw the old one.
    t->setVerticesDirty();
    render();
    int red = 0, whiteAfter = 0;
    for (int y = 380; y < 580; ++y)
        for (int x = 70; x < 470; ++x) {
            Rgba p = pixel(x, y);
            if (p.r > 200 && p.g < 30) ++red;
            if (p.r > 200 && p.g > 200) ++whiteAfter;
        }
    EXPECT_GT(red, 50);
    EXPECT_EQ(whiteAfter, 0);

    // Moving the glyphs out of the rectangle empties it.
    probe->shiftX = 1000;
    t->setVerticesDirty();
    render();
    EXPECT_EQ(countDiffering(70, 380, 470, 580, Rgba{0, 0, 0, 255}), 0);

    // A disabled effect no longer runs; its switch alone rebuilds the mesh.
    probe->setEnabled(false);
    render();
    // The paint and the shift of 1000 are still set on the effect, so ink back inside the
    // rectangle proves that the effect was skipped.
    EXPECT_GT(countDiffering(70, 380, 470, 580, Rgba{0, 0, 0, 255}), 50);
}

// Tests the chosen size from both sides: it must fit, and one size more must not. This pins the
// exact maximum without writing down numbers that depend on the fonts.
TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    struct Case {
        const char* text;
        float w, h;
        runtime::HorizontalWrapMode wrap;
    };
    const Case cases[] = {
        {"Daily challenge", 300, 60, runtime::HorizontalWrapMode::Wrap},
        {"Daily challenge", 300, 200, runtime::HorizontalWrapMode::Overflow},
        {"One two three four five six seven eight", 200, 150, runtime::HorizontalWrapMode::Wrap},
        {"数独パズル", 120, 300, runtime::HorizontalWrapMode::Wrap},
    };
    for (const Case& c : cases) {
        Text* t = label(c.text, {c.w, c.h}, 20);
        t->setHorizontalOverflow(c.wrap);
        t->setResizeTextForBestFit(true);
        t->setResizeTextMinSize(8);
        t->setResizeTextMaxSize(120);
        // The best-fit size is worked out while the mesh is built, so it has to be built before
        // the size is read.
        t->mesh();
        const int chosen = t->fontSizeUsedForBestFit();
        // A result on either limit could come from clamping, and then the check at chosen + 1
        // would say nothing about fitting. Hence both comparisons are strict.
        ASSERT_GT(chosen, 8) << c.text;
        ASSERT_LT(chosen, 120) << c.text;
        // Measures independently of the best-fit search, by setting the font size and asking for
        // the preferred sizes. Width counts only with Overflow, since wrapping turns excess width
        // into extra lines and so into height. The half unit absorbs rounding.
        auto fits = [&](int size) {
            t->setFontSize(size);
            return t->preferredHeight() <= c.h + 0.5f &&
                   (c.wrap == runtime::HorizontalWrapMode::Wrap || t->preferredWidth() <= c.w + 0.5f);
        };
        EXPECT_TRUE(fits(chosen)) << c.text << " at " << chosen;
        EXPECT_FALSE(fits(chosen + 1)) << c.text << " at " << chosen + 1;
        t->gameObject()->destroyImmediate();
    }
    // Nothing fits: the minimum is used.
    Text* t = label("far too long a text for this", {20, 10});
    // The label's own size is 32 and the maximum 40, so the expected 12 can only come from the
    // minimum.
    t->setResizeTextForBestFit(true);
    t->setResizeTextMinSize(12);
    t->setResizeTextMaxSize(40);
    t->mesh();
    EXPECT_EQ(t->fontSizeUsedForBestFit(), 12);
}

TEST_F(TextTest, MarkupColoursCharactersAndMakesNoQuads) {
    Text* t = label("<color=#ff0000>A</color><b>B</b><size=50>C</size><color=nope>", {400, 100});
    t->setColor(Color(1, 1, 1, 0.5f));
    const auto& mesh = t->mesh();
    const std::string literal = "<color=nope>";
    // A, B and C plus the 12 characters of the unparsed tag make 15 quads, or 60 vertices.
    ASSERT_EQ(mesh.vertices.size(), (3 + literal.size()) * 4);  // a tag that does not parse is text
    EXPECT_EQ(mesh.vertices[0].color, Color(1, 0, 0, 0.5f));  // markup colour, text's opacity
    EXPECT_EQ(mesh.vertices[4].color, Color(1, 1, 1, 0.5f));
    // B owns vertices 4 to 7 and C 8 to 11; in each quad the first vertex is the bottom left
    // corner and the second the top left, so their difference is the quad's height. Sizes 50 and
    // 32 have a ratio of about 1.56, and the factor 1.3 leaves room for the letters' different
    // shapes.
    float hB = mesh.vertices[5].position.y - mesh.vertices[4].position.y;
    float hC = mesh.vertices[9].position.y - mesh.vertices[8].position.y;
    EXPECT_GT(hC, hB * 1.3f);
    // Set before markup is switched off: the tags then become visible text far longer than the
    // rectangle is wide, and wrapped lines that do not fit the height would be dropped along with
    // their quads.
    t->setHorizontalOverflow(runtime::HorizontalWrapMode::Overflow);
    t->setSupportRichText(false);
    // The string is plain ASCII, so its byte length equals its character count.
    EXPECT_EQ(t->mesh().vertices.size(), std::string("<color=#ff0000>A</color><b>B</b><size=50>C</size><color=nope>").size() * 4);
    EXPECT_EQ(runtime::stripMarkup("<b>1</b>2<color=red>3</color>"), "123");
}

TEST_F(TextTest, AlignmentWrappingAndTruncation) {
    Text* t = label("Hi", {300, 200});  // local rect -150..150, -100..100
    // Bounding box of all quads as left, right, bottom, top, in the label's local space where y
    // grows upwards. It asks for the mesh anew each time, so it follows the alignment just set.
    auto extent = [&] {
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (const auto& v : t->mesh().vertices) {
            x0 = std::min(x0, v.position.x);
            x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y);
            y1 = std::max(y1, v.position.y);
        }
        return std::array<float, 4>{x0, x1, y0, y1};
    };
    struct Case {
        TextAnchor anchor;
        int column, row;  // 0 left/top, 1 middle, 2 right/bottom
    };
    const Case cases[] = {{TextAnchor::UpperLeft, 0, 0},    {TextAnchor::MiddleCenter, 1, 1},
                          {TextAnchor::LowerRight, 2, 2},   {TextAnchor::UpperRight, 2, 0},
                          {TextAnchor::LowerLeft, 0, 2},    {TextAnchor::MiddleLeft, 0, 1}};
    for (const Case& c : cases) {
        t->setAlignment(c.anchor);
        auto e = extent();
        float cx = (e[0] + e[1]) / 2, cy = (e[2] + e[3]) / 2;
        // The left edge lies at -150, so the glyphs must begin within 10 units of it. The vertical
        // limits below are looser, because a glyph need not reach the top or bottom of its line.
        if (c.column == 0) {
            EXPECT_LT(e[0], -140) << int(c.anchor);
        }
        if (c.column == 1) {
            EXPECT_NEAR(cx, 0, 4) << int(c.anchor);
        }
        if (c.column == 2) {
            EXPECT_GT(e[1], 140) << int(c.anchor);
        }
        if (c.row == 0) {
            EXPECT_GT(e[3], 60) << int(c.anchor);
        }
        if (c.row == 1) {
            EXPECT_NEAR(cy, 0, 12) << int(c.anchor);
        }
        if (c.row == 2) {
            EXPECT_LT(e[2], -70) << int(c.anchor);
        }
        // Whatever the anchor, the text stays inside the rectangle's width, give or take one unit.
        EXPECT_GE(e[0], -151) << int(c.anchor);
        EXPECT_LE(e[1], 151) << int(c.anchor);
    }

    t->setAlignment(TextAnchor::UpperLeft);
    t->setText("alpha beta gamma delta epsilon zeta eta theta");
    t->mesh();
    const int wrapped = t->lineCount();
    EXPECT_GE(wrapped, 3);
    for (const auto& v : t->mesh().vertices) EXPECT_LE(v.position.x, 151);
    t->setHorizontalOverflow(runtime::HorizontalWrapMode::Overflow);
    t->mesh();
    EXPECT_EQ(t->lineCount(), 1);
    // One line alone could also mean that text was lost; a preferred width above the rectangle's
    // 300 shows that the line really runs past it.
    EXPECT_GT(t->preferredWidth(), 300);
    // Taller line spacing pushes lines out of the rectangle; truncation drops them.
    t->setHorizontalOverflow(runtime::HorizontalWrapMode::Wrap);
    t->setLineSpacing(3.0f);
    t->mesh();
    EXPECT_LT(t->lineCount(), wrapped);
    // With overflow allowed, the count returns to the earlier one at the same spacing. Line
    // spacing thus decides which lines are kept, not where the text is broken.
    t->setVerticalOverflow(runtime::VerticalWrapMode::Overflow);
    t->mesh();
    EXPECT_EQ(t->lineCount(), wrapped);
}

TEST_F(TextTest, LatinCyrillicJapaneseArabicAndThaiAllShowGlyphs) {
    struct Case {
        const char* text;
        const char* what;
    };
    const Case cases[] = {{"Sudoku", "Latin"},     {"Судоку", "Cyrillic"}, {"数独ゲーム", "Japanese"},
                          {"سودوكو", "Arabic"},    {"ซูโดกุ", "Thai"},     {"스도쿠", "Korean"}};
    for (const Case& c : cases) {
        Text* t = label(c.text, {500, 120}, 48);  // px 20..520, 420..540
        t->setAlignment(TextAnchor::MiddleCenter);
        render();
        int ink = countDiffering(20, 420, 520, 540, Rgba{0, 0, 0, 255});
        // The ink count checks the drawing, the vertex count below checks the mesh. Combining
        // signs get quads of their own: the Thai word is six code points, so 24 vertices.
        EXPECT_GT(ink, 300) << c.what;
        // One quad per character, whatever the script.
        EXPECT_EQ(t->mesh().vertices.size(), runtime::decodeUtf8(c.text).size() * 4) << c.what;
        t->gameObject()->destroyImmediate();
    }
}

TEST_F(TextTest, ArabicRunsRightToLeft) {
    Text* t = label("سلام", {400, 100});
    const auto& v = t->mesh().vertices;
    // Four letters, four quads. Vertices stay in text order even though the letters run the other
    // way on screen, so vertex 0 belongs to the first letter and vertex 12 to the last.
    ASSERT_EQ(v.size(), 16u);
    // The first letter in the text stands rightmost.
    float firstX = v[0].position.x, lastX = v[12].position.x;
    EXPECT_GT(firstX, lastX);
    // In a mixed line the Latin word keeps its own order.
    t->setText("Sudoku سلام");
    const auto& m = t->mesh().vertices;
    EXPECT_LT(m[0].position.x, m[4].position.x);
}

// Read from the right, "(7 أيام)" opens with the bracket on its right and closes with the one
// on its left: each bracket is drawn as its mirror image, and encloses the words between them.
// In a left-to-right line the same brackets stay as they are.
TEST_F(TextTest, BracketsInRightToLeftTextFaceTheWordsTheyEnclose) {
    // A left-to-right line with no letters around the brackets supplies the unmirrored pictures.
    // The cases compare against it, so they must use the same font size, here the helper's
    // default, because glyphs are made per size.
    Text* reference = label("()[]", {400, 100});
    const auto ref = reference->mesh().vertices;
    ASSERT_EQ(ref.size(), 16u);
    // Texture coordinates of the glyph drawn by the quad of character i.
    auto glyphOf = [](const std::vector<runtime::UIVertex>& v, int i) { return std::pair{v[i * 4].uv0.x, v[i * 4 + 2].uv0.x}; };
    const auto open = glyphOf(ref, 0), close = glyphOf(ref, 1), openSquare = glyphOf(ref, 2), closeSquare = glyphOf(ref, 3);
    // If both brackets shared one picture, mirroring could not be seen and the cases below would
    // pass for nothing.
    ASSERT_NE(open, close);
    reference->gameObject()->destroyImmediate();

    struct Case {
        const char* text;
        int opening, closing;  // character indexes of the brackets
        bool mirrored;
    };
    // Indexes count characters, not bytes. In the first case four letters and a space come before
    // the opening bracket, which is therefore character 5; the closing one, after "7", a space and
    // four letters, is character 12.
    const Case cases[] = {
        {"نسبة (7 أيام)", 5, 12, true},
        {"نسبة الفوز (30 يومًا)", 11, 20, true},
        {"أيام [7]", 5, 7, true},
        {"Win rate (7 days)", 9, 16, false},
        {"Win rate (أيام)", 9, 14, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Text* t = label(c.text, {600, 100});
        const auto& v = t->mesh().vertices;
        ASSERT_EQ(v.size(), runtime::decodeUtf8(c.text).size() * 4);
        const std::u32string chars = runtime::decodeUtf8(c.text);
        const bool square = chars[c.opening] == U'[';
        // A mirrored opening bracket borrows the closing one's picture and the other way round;
        // only the picture is exchanged, the character keeps its index and its quad.
        const auto expectOpen = c.mirrored ? (square ? closeSquare : close) : (square ? openSquare : open);
        const auto expectClose = c.mirrored ? (square ? openSquare : open) : (square ? closeSquare : close);
        EXPECT_EQ(glyphOf(v, c.opening), expectOpen);
        EXPECT_EQ(glyphOf(v, c.closing), expectClose);
        // What they enclose stands between them.
        const float openX = v[c.opening * 4].position.x, closeX = v[c.closing * 4].position.x;
        const float insideX = v[(c.opening + 1) * 4].position.x;
        EXPECT_GT(insideX, std::min(openX, closeX));
        EXPECT_LT(insideX, std::max(openX, closeX));
        // In a right-to-left line the opening bracket has the larger x. The case "Win rate (أيام)"
        // has Arabic inside but starts with Latin, so its brackets keep their order.
        EXPECT_EQ(openX > closeX, c.mirrored) << "the opening bracket stands on the side the line starts from";
        t->gameObject()->destroyImmediate();
    }
}

TEST_F(TextTest, OutlineAndShadowShadersDrawTheirColoursAroundAndBelowGlyphs) {
    Text* t = label("O", {200, 200}, 80);  // px 170..370, 380..580
    t->setAlignment(TextAnchor::MiddleCenter);
    // Drawn with the plain material first: the rows found here tell where the glyph itself ends,
    // and colour outside them later must come from the shader.
    render();
    // Rows of the glyph's ink.
    int inkTop = 580, inkBottom = 380;
    for (int y = 380; y < 580; ++y)
        for (int x = 170; x < 370; ++x)
            if (pixel(x, y).r > 128) {
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
            }
    ASSERT_LT(inkTop, inkBottom);
    // Counts strongly blue pixels in rows y0 up to but not including y1. Low red keeps white glyph
    // pixels and their blends with blue out of the count.
    auto blueRows = [&](int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 170; x < 370; ++x)
                if (pixel(x, y).b > 200 && pixel(x, y).r < 50) ++n;
        return n;
    };
    struct Case {
        const char* shader;
        const char* colourProperty;
        const char* widthProperty;
        bool above, below;
    };
    // The last row is the control: the same properties set on a shader without an outline must add
    // nothing. For the combined shader only the shadow's properties are set, so the blue counted
    // there is the shadow's.
    const Case cases[] = {
        {"MyUI/OutlineShader", "_OutlineColor", "_OutlineWidth", true, true},
        {"MyUI/ShadowShader", "_OutlineColor", "_OutlineWidth", false, true},
        {"MyUI/OutlineAndShadowShader", "_ShadowColor", "_ShadowWidth", false, true},
        {"UI/Default", "_OutlineColor", "_OutlineWidth", false, false},
    };
    for (const Case& c : cases) {
        auto mat = runtime::Material::create(c.shader);
        mat->setColor(c.colourProperty, Color::fromBytes(0, 0, 255));
        mat->setFloat(c.widthProperty, 4);
        t->setMaterial(mat);
        render();
        // Looks at the five rows just above the ink and then the five just below it, enough to
        // contain a width of 4. An outline shows in both, a shadow only below.
        EXPECT_EQ(blueRows(inkTop - 5, inkTop) > 20, c.above) << c.shader;
        EXPECT_EQ(blueRows(inkBottom + 1, inkBottom + 6) > 20, c.below) << c.shader;
    }
}

TEST_F(TextTest, ATextRebuildsWhenTheCanvasScaleOrTheAtlasChanges) {
    Text* t = label("Same", {300, 100});
    t->mesh();
    // Counts are compared with this baseline, so it does not matter how many builds the set-up
    // took. Asking again with nothing changed must return the stored mesh.
    int before = t->rebuildCount();
    t->mesh();
    EXPECT_EQ(t->rebuildCount(), before);
    scaler->setScaleFactor(2.0f);
    t->mesh();
    EXPECT_EQ(t->rebuildCount(), before + 1);
    runtime::GlyphAtlas::instance().clear();
    t->mesh();
    EXPECT_EQ(t->rebuildCount(), before + 2);
    // Setting the text it already has is no change and must not cost a rebuild.
    t->setText("Same");
    t->mesh();
    EXPECT_EQ(t->rebuildCount(), before + 2);
}

}  // namespace

namespace {

// Grows every glyph quad by w on all sides with its texture coordinates shifted to match, and
// stores the glyph's texture rectangle in uv1 and uv2: what an outline effect hands over.
class GrowGlyphs : public runtime::MeshEffect {
public:
    float w = 6;
    void modifyMesh(runtime::MeshBuilder& b) override {
        // Steps quad by quad; the bound on q + 3 leaves out an incomplete quad at the end.
        for (int q = 0; q + 3 < b.vertexCount(); q += 4) {
            runtime::UIVertex v[4];
            for (int k = 0; k < 4; ++k) v[k] = b.vertex(q + k);
            // Corners run bottom left, top left, top right, bottom right. Texture v grows
            // downwards, so the bottom corner has the larger v, and the differences below come out
            // positive.
            float x0 = v[0].position.x, x1 = v[2].position.x, y0 = v[0].position.y, y1 = v[1].position.y;
            float u0 = v[0].uv0.x, u1 = v[2].uv0.x, vb = v[0].uv0.y, vt = v[1].uv0.y;
            // A quad without area would divide by zero below, so it is passed on unchanged.
            if (x1 <= x0 || y1 <= y0) continue;
            // Texture distance that matches w units, so the glyph keeps its scale inside the
            // larger quad. A quad 30 wide spanning u 0.30 to 0.36 gets du = 0.06 / 30 * 6 = 0.012:
            // it becomes 42 wide and spans 0.288 to 0.372.
            float du = (u1 - u0) / (x1 - x0) * w, dv = (vb - vt) / (y1 - y0) * w;
            runtime::Vec2 lo{u0, vt}, hi{u1, vb};
            const float sx[4] = {-1, -1, 1, 1}, sy[4] = {-1, 1, 1, -1};
            for (int k = 0; k < 4; ++k) {
                v[k].position.x += sx[k] * w;
                v[k].position.y += sy[k] * w;
                v[k].uv0.x += sx[k] * du;
                // Subtracted because v runs against y: the top corners move up on screen and
                // towards smaller v.
                v[k].uv0.y -= sy[k] * dv;
                v[k].uv1 = lo;
                v[k].uv2 = hi;
                b.setVertex(q + k, v[k]);
            }
        }
    }
};

class OutlineTest : public graphicstest::SceneFixture {};

TEST_F(OutlineTest, GrownGlyphQuadsDrawTheSameGlyphsPlusTheOutline) {
    scaler->setUiScaleMode(runtime::CanvasScaler::ScaleMode::ConstantPixelSize);
    runtime::GameObject* o = child("Outlined");
    o->rectTransform().setSizeDelta({500, 150});  // px 20..520, 405..555
    auto* t = o->addComponent<runtime::Text>();
    t->setFontSize(60);
    t->setAlignment(runtime::TextAnchor::MiddleCenter);
    t->setText("Hello 42");
    render();
    std::vector<graphicstest::Rgba> plain;
    for (int y = 405; y < 555; ++y)
        for (int x = 20; x < 520; ++x) plain.push_back(pixel(x, y));

    // Grown quads without the outline shader sample their neighbours in the atlas: the
    // outline shader must bring them back to the glyph rectangle.
    o->addComponent<GrowGlyphs>();
    auto mat = runtime::Material::create("MyUI/OutlineShader");
    mat->setColor("_OutlineColor", Color::fromBytes(0, 0, 255));
    // Width 0 leaves only the glyph, so the picture can be compared with the plain one pixel by
    // pixel. A neighbour's pixels leaking in from the atlas would show up as differences.
    mat->setFloat("_OutlineWidth", 0);
    t->setMaterial(mat);
    render();
    int differing = 0, i = 0;
    for (int y = 405; y < 555; ++y)
        for (int x = 20; x < 520; ++x)
            if (!(pixel(x, y) == plain[i++])) ++differing;
    EXPECT_LT(differing, 40);  // edge pixels may round differently

    // Changed on the material already in use; the new value has to reach the next render without
    // setting the material again.
    mat->setFloat("_OutlineWidth", 3);
    render();
    int blue = 0;
    for (int y = 405; y < 555; ++y)
        for (int x = 20; x < 520; ++x)
            if (pixel(x, y).b > 200 && pixel(x, y).r < 60) ++blue;
    EXPECT_GT(blue, 300);
}

}  // namespace

namespace {

// Moves every vertex's texture coordinates far outside the range 0 to 1, and onto one single
// point.
class WildUv : public runtime::MeshEffect {
public:
    void modifyMesh(runtime::MeshBuilder& b) override {
        for (int i = 0; i < b.vertexCount(); ++i) {
            runtime::UIVertex v = b.vertex(i);
            v.uv0 = {-5, 7};
            b.setVertex(i, v);
        }
    }
};

class BatchTest : public graphicstest::SceneFixture {};

TEST_F(BatchTest, OneGraphicWithTextureCoordinatesOutOfRangeDoesNotBlankItsNeighbours) {
    scaler->setUiScaleMode(runtime::CanvasScaler::ScaleMode::ConstantPixelSize);
    auto make = [&](const char* name, float y) {
        runtime::GameObject* o = child(name);
        o->rectTransform().setAnchoredPosition({0, y});
        o->rectTransform().setSizeDelta({400, 100});
        auto* t = o->addComponent<runtime::Text>();
        t->setFontSize(50);
        t->setText("Batch");
        return t;
    };
    make("Wild", 200)->gameObject()->addComponent<WildUv>();
    make("Fine", -200);  // px 630..730
    // Must exist before render(), so that errors reported while drawing end up in it.
    testsupport::ErrorLog log;
    render();
    EXPECT_GT(countDiffering(70, 630, 470, 730, Rgba{0, 0, 0, 255}), 100);
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace

namespace {

class AtlasTest : public graphicstest::SceneFixture {
protected:
    // A text on one line (and, when `tall`, running out of its rectangle downwards), drawn at its
    // own pixel size.
    runtime::Text* text(const std::string& name, runtime::Vec2 pos, runtime::Vec2 size, int fontSize, const std::string& content,
                        bool tall = false) {
        scaler->setUiScaleMode(runtime::CanvasScaler::ScaleMode::ConstantPixelSize);
        runtime::GameObject* o = child(name);
        o->rectTransform().setAnchoredPosition(pos);
        o->rectTransform().setSizeDelta(size);
        auto* t = o->addComponent<runtime::Text>();
        t->setFontSize(fontSize);
        t->setHorizontalOverflow(runtime::HorizontalWrapMode::Overflow);
        if (tall) t->setVerticalOverflow(runtime::VerticalWrapMode::Overflow);
        t->setText(content);
        return t;
    }
    // Consecutive code points from U+4E00, none repeated, so each asks the atlas for a picture of
    // its own: 60 of them end at U+4E3B.
    static std::string ideographs(int count) {
        std::u32string many;
        for (char32_t c = 0x4E00; c < 0x4E00 + static_cast<char32_t>(count); ++c) many.push_back(c);
        return runtime::encodeUtf8(many);
    }
};

TEST_F(AtlasTest, TextsSurviveTheGlyphAtlasFillingUp) {
    text("Kanji", {0, 0}, {500, 300}, 120, "数独");  // px 20..520, 330..630
    int rebuilt = 0;
    int id = runtime::GlyphAtlas::instance().addRebuildListener([&] { ++rebuilt; });
    render();
    const int before = countDiffering(20, 330, 520, 630, Rgba{0, 0, 0, 255});
    ASSERT_GT(before, 500);
    // Hundreds of large ideographs (off screen, still built) cannot all fit: the atlas empties
    // itself and goes on.
    runtime::Text* big = text("Filler", {0, 5000}, {500, 300}, 160, ideographs(260), true);
    render();
    EXPECT_GE(rebuilt, 1);
    // With the filler switched off, the atlas space is left to the small text, which must come
    // back with exactly as many inked pixels as before.
    big->setEnabled(false);
    render();
    render();
    EXPECT_EQ(countDiffering(20, 330, 520, 630, Rgba{0, 0, 0, 255}), before);
    runtime::GlyphAtlas::instance().removeRebuildListener(id);
}

// A text rebuilt in the frame in which the glyph atlas grows, before the growth, is drawn right
// in that frame: it keeps the texture it was built on, whose pictures the bigger one keeps too.
TEST_F(AtlasTest, ATextBuiltJustBeforeTheAtlasGrowsIsDrawnRightInThatFrame) {
    runtime::GlyphAtlas& atlas = runtime::GlyphAtlas::instance();
    // The atlas is shared by the whole process and may already have been grown by earlier tests;
    // at its largest size the situation under test cannot arise.
    if (atlas.size() >= runtime::GlyphAtlas::kSize) GTEST_SKIP() << "the atlas is at its largest already";
    runtime::Text* word = text("Word", {0, 0}, {500, 300}, 90, "Sudoku");  // px 20..520, 330..630
    render();
    auto region = [&] {
        std::vector<Rgba> out;
        for (int y = 330; y < 630; ++y)
            for (int x = 20; x < 520; ++x) out.push_back(pixel(x, y));
        return out;
    };
    const std::vector<Rgba> alone = region();
    ASSERT_GT(countDiffering(20, 330, 520, 630, Rgba{0, 0, 0, 255}), 500);
    // Setting an equal text does not rebuild it, so the word is changed and drawn once. Only then
    // does returning to "Sudoku" force a build in the frame under test.
    word->setText("Sudo");
    render();
    // One frame: the word is built again, then a text after it needs more room than the atlas has.
    word->setText("Sudoku");
    // Taken before the frame under test. The later asserts need them to show that the atlas really
    // grew, and only once, during that render; otherwise an unchanged picture would prove nothing.
    const int side = atlas.size();
    const unsigned generation = atlas.generation();
    text("Filler", {0, 5000}, {500, 300}, 100, ideographs(60), true);  // off screen, still built
    render();
    ASSERT_GT(atlas.size(), side) << "the atlas grew in that frame";
    ASSERT_EQ(atlas.generation(), generation + 1) << "and kept its pictures";
    EXPECT_TRUE(region() == alone);
}

}  // namespace

namespace {

class NoteGridTest : public graphicstest::SceneFixture {};

// Letter-spacing and note effects find a character's quad by counting: the k-th quad is the
// k-th character, line feeds and markup left out.
TEST_F(NoteGridTest, QuadsFollowTheCharactersOfTheGridWhateverTheMarkup) {
    scaler->setUiScaleMode(runtime::CanvasScaler::ScaleMode::ConstantPixelSize);
    runtime::GameObject* o = child("Note");
    o->rectTransform().setSizeDelta({120, 120});
    auto* t = o->addComponent<runtime::Text>();
    t->setFontSize(30);
    t->setAlignment(runtime::TextAnchor::MiddleCenter);
    t->setText("123\n456\n789");
    // A copy, not a reference: the next text replaces the mesh, and both versions are needed side
    // by side.
    const std::vector<runtime::UIVertex> plain = t->mesh().vertices;
    ASSERT_EQ(plain.size(), 9u * 4u);
    t->setText("123\n4<b><color=#1a54b0>5</color></b>6\n789");
    const auto& marked = t->mesh().vertices;
    ASSERT_EQ(marked.size(), 9u * 4u);
    auto centre = [](const std::vector<runtime::UIVertex>& v, int q) {
        return runtime::Vec2{(v[q * 4].position.x + v[q * 4 + 2].position.x) / 2,
                             (v[q * 4].position.y + v[q * 4 + 1].position.y) / 2};
    };
    // A bold digit may be wider, and in a centred row that also shifts its neighbours a little,
    // hence the tolerance of 3.
    for (int q = 0; q < 9; ++q) {
        runtime::Vec2 a = centre(plain, q), b = centre(marked, q);
        EXPECT_NEAR(a.x, b.x, 3) << "digit " << q + 1;
        EXPECT_NEAR(a.y, b.y, 3) << "digit " << q + 1;
    }
    // Rows from the top, columns from the left.
    EXPECT_LT(centre(plain, 0).x, centre(plain, 1).x);
    EXPECT_GT(centre(plain, 0).y, centre(plain, 3).y);
    EXPECT_NEAR(centre(plain, 4).x, 0, 3);
    // Vertex 16 is the first of quad 4, the digit 5 in the middle, which is the one inside the
    // colour tag.
    EXPECT_EQ(marked[16].color, *runtime::parseHtmlColor("#1a54b0"));
}

}  // namespace

namespace {

class LongTextTest : public graphicstest::SceneFixture {};

// With no space to break at, the text can stay within the rectangle only if lines may break inside
// the word. The 600 quads count characters, although each Thai character takes three bytes in
// UTF-8.
TEST_F(LongTextTest, AVeryLongWordWithoutSpacesStillGetsOneQuadPerCharacterAndWraps) {
    scaler->setUiScaleMode(runtime::CanvasScaler::ScaleMode::ConstantPixelSize);
    std::string thai;
    for (int i = 0; i < 60; ++i) thai += "สวัสดีครับ";  // 600 characters, no space
    runtime::GameObject* o = child("Long");
    o->rectTransform().setSizeDelta({500, 900});
    auto* t = o->addComponent<runtime::Text>();
    t->setFontSize(20);
    // Keeps lines from being dropped at the bottom, which would spoil the quad count.
    t->setVerticalOverflow(runtime::VerticalWrapMode::Overflow);
    t->setText(thai);
    const auto& mesh = t->mesh();
    EXPECT_EQ(mesh.vertices.size(), 600u * 4u);
    EXPECT_GT(t->lineCount(), 5);
    // Half the width of 500 is 250; one more unit allows for rounding at the edges.
    for (const auto& v : mesh.vertices) {
        EXPECT_GE(v.position.x, -251);
        EXPECT_LE(v.position.x, 251);
    }
    render();
    EXPECT_GT(countDiffering(20, 30, 520, 930, Rgba{0, 0, 0, 255}), 2000);
}

}  // namespace
