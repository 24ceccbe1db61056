// The frame in which the hint panel appears: the panel given its title and explanation (the
// language service, markup, scroll reset), then the whole headless frame as the program runs
// it: engine step, layout, the text meshes rebuilt and the offscreen drawing. Each iteration
// shows the next of nine explanations of different lengths; p50 and p99 over the iterations.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessPlay.h"
#include "engine/solver/HintOperation.h"
#include "play/hints/CtrHintPanel.h"
#include "play/hints/HintTextBuilder.h"
#include "runtime/app/Host.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/input/InputEvent.h"
#include "runtime/log/Log.h"
#include "runtime/render/SdlPresenter.h"
#include "runtime/screen/Screen.h"
#include "runtime/template/Templates.h"
#include "runtime/time/Clock.h"
#include "ui/framework/SingletonBase.h"

namespace {

using namespace sudoku;

std::vector<std::pair<std::string, std::string>> Explanations() {
    std::vector<std::shared_ptr<HintOperation>> steps;
    auto a = std::make_shared<FullHouseStep>(1);
    a->fillNum = 4;
    steps.push_back(a);
    auto b = std::make_shared<HiddenSingleStep>(10);
    b->rcsType = 2;
    b->fillNum = 6;
    steps.push_back(b);
    auto c = std::make_shared<PointingStep>(12);
    c->removeNote = 2;
    steps.push_back(c);
    auto d = std::make_shared<NakedSubsetStep>(14);
    d->noteSet = {2, 3};
    steps.push_back(d);
    auto e = std::make_shared<NakedSubsetStep>(15);
    e->noteSet = {6, 9, 7};
    steps.push_back(e);
    auto f = std::make_shared<XWingStep>(17);
    f->refRCType = 1;
    f->toremoveNote = 9;
    steps.push_back(f);
    auto g = std::make_shared<XYWingStep>(18);
    g->threeNote = {4, 6, 9};
    g->removeNote = 6;
    steps.push_back(g);
    auto h = std::make_shared<UniqueRectangleStep>(20);
    h->removeNoteSet = {8, 9};
    steps.push_back(h);
    auto i = std::make_shared<BivalueGraveStep>(19);
    i->otherTwoNote = {6, 9};
    steps.push_back(i);
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& s : steps) out.emplace_back(HintTextBuilder::TechniqueName(s->methodID), HintTextBuilder::BuildExplanation(*s));
    return out;
}

void HintPanelShownFrame(benchmark::State& state) {
    const auto dataDir = bench::PrepareHeadless("sudoku-bench-hint-panel");
    auto host = bench::MakeHeadlessHost(dataDir);
    auto presenter = runtime::SdlPresenter::create(true);
    host->setPresenter(presenter.get());
    runtime::Engine& engine = host->engine();
    {
        runtime::GameObject* root = runtime::Templates::main().instantiate("UI/UIRoot", engine.scene());
        CtrHintPanel* panel = CtrHintPanel::Create(root->find("CanvasPage"));
        const auto texts = Explanations();
        auto frame = [&] {
            presenter->pollEvents(runtime::InputQueue::main());
            engine.step(1.0 / 60.0);
            presenter->present(engine);
        };
        // Warm up: the template read, the sprites and the glyphs of every text.
        for (const auto& [title, text] : texts) {
            panel->Show(title, text);
            frame();
        }
        std::vector<double> micros;
        std::size_t next = 0;
        for (auto _ : state) {
            const auto& [title, text] = texts[next++ % texts.size()];
            panel->Hide();
            const auto t0 = std::chrono::steady_clock::now();
            panel->Show(title, text);
            frame();
            micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        }
        state.counters["p50_us"] = bench::Percentile(micros, 0.50);
        state.counters["p99_us"] = bench::Percentile(micros, 0.99);
    }
    SingletonBase::DestroyAll();
    host->setPresenter(nullptr);
    host.reset();
    presenter.reset();
    bench::EndHeadless(dataDir);
}

BENCHMARK(HintPanelShownFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
