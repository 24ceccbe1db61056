// Costs of what runs on every text rebuild or theme change: the outline effect over a long
// label, letter spacing over a cell's note grid, and parsing a theme colour.
#include <benchmark/benchmark.h>

#include "runtime/core/Engine.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/MeshBuilder.h"
#include "runtime/ui/graphics/Text.h"
#include "ui/framework/SingletonBase.h"
#include "ui/text/OutlineEffects.h"
#include "ui/text/TextSpacing.h"
#include "ui/theme/ThemeColors.h"

namespace {

// Times two mesh effects on generated glyph quads and one colour lookup. The source mesh is built
// once and copied in every round, because ModifyMesh works on the mesh it is given and the changes
// would otherwise pile up. The copy is therefore part of the measured time.
runtime::MeshBuilder glyphs(int count) {
    runtime::MeshBuilder b;
    for (int i = 0; i < count; ++i) {
        const float x = 12.0f * static_cast<float>(i % 40), y = -20.0f * static_cast<float>(i / 40);
        auto v = [&](float dx, float dy, float u, float w) {
            return runtime::UIVertex::make({x + dx, y + dy, 0}, runtime::Color::white(), {u, w});
        };
        // Corners run clockwise from the bottom left around a 10 by 16 box.
        b.addQuad(v(0, 0, 0.1f, 0.2f), v(0, 16, 0.1f, 0.1f), v(10, 16, 0.2f, 0.1f), v(10, 0, 0.2f, 0.2f));
    }
    return b;
}

void BM_OutlineRebuild200Glyphs(benchmark::State& state) {
    runtime::log::setQuiet(true);
    runtime::Engine engine;
    auto* effect = engine.scene().createObject("Label")->addComponent<sudoku::OutlineUtil>();
    effect->OutlineWidth = 3;
    const runtime::MeshBuilder source = glyphs(200);
    for (auto _ : state) {
        runtime::MeshBuilder b = source;
        effect->ModifyMesh(b);
        benchmark::DoNotOptimize(b.vertices().data());
    }
    sudoku::SingletonBase::DestroyAll();
}
BENCHMARK(BM_OutlineRebuild200Glyphs);

// Says yes on a checkerboard, not everywhere: five of the nine cells in a three by three grid.
struct AllNoted : sudoku::CandidacyNotes {
    bool HasNote(int row, int column) const override { return (row + column) % 2 == 0; }
};

void BM_NoteGridSpacing(benchmark::State& state) {
    runtime::log::setQuiet(true);
    runtime::Engine engine;
    runtime::GameObject* o = engine.scene().createObject("Notes");
    auto* text = o->addComponent<runtime::Text>();
    text->setText("123\n456\n789");
    text->setAlignment(runtime::TextAnchor::MiddleCenter);
    auto* spacing = o->addComponent<sudoku::TextSpacingForCandidacy>();
    AllNoted notes;
    spacing->Init(&notes, text);
    // One quad for each of the nine digits; the line breaks get none.
    const runtime::MeshBuilder source = glyphs(9);
    for (auto _ : state) {
        runtime::MeshBuilder b = source;
        spacing->ModifyMesh(b);
        benchmark::DoNotOptimize(b.vertices().data());
    }
}
BENCHMARK(BM_NoteGridSpacing);

void BM_ThemeColourLookup(benchmark::State& state) {
    const sudoku::ThemeColors& t = sudoku::ThemeColors::Table();
    int theme = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sudoku::ThemeColors::Get(t.blockSameHighlight, static_cast<sudoku::ThemeId>(theme)));
        // Cycles through 0, 1 and 2, so successive lookups ask for different themes.
        theme = (theme + 1) % 3;
    }
}
BENCHMARK(BM_ThemeColourLookup);

}  // namespace
