#pragma once
// The presenter of the `sudoku` program: a resizable portrait window (540 x 960 unless told
// otherwise), or, headless or when no display can be opened, an offscreen software surface
// of the same size. It turns window, mouse, finger, wheel, key and text events into input
// events (y flipped to the layout's lower-left origin), keeps the Screen equal to the window,
// and draws the scene's canvases after every frame that changed what is seen.
#include <map>
#include <memory>
#include <string>

#include "runtime/app/Presenter.h"
#include "runtime/render/Color.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/SceneRenderer.h"

namespace runtime {

class SdlPresenter : public Presenter {
public:
    // Never null: without a display it falls back to offscreen and fellBack() says so.
    // acceptInvisible takes SDL's invisible video drivers for a display (tests of the window
    // path on machines without one).
    static std::unique_ptr<SdlPresenter> create(bool headless, int width = 540, int height = 960,
                                                const std::string& title = "Sudoku", bool acceptInvisible = false);
    ~SdlPresenter() override;

    bool windowed() const { return renderer_->hasWindow(); }
    // True when a window was wanted but none could be opened.
    bool fellBack() const { return fellBack_; }
    Renderer& renderer() { return *renderer_; }
    void setClearColor(const Color& color) { clear_ = color; }
    // The next frame draws the whole picture even when nothing changed.
    void redrawWhole() { scene_->invalidate(); }

    PresenterSignals pollEvents(InputQueue& input) override;
    void present(Engine& engine) override;
    bool lastFrameDrew() const override { return drew_; }
    // Windowed: SDL's event wait, so a resting window costs no processor time.
    bool waitForEvents(double seconds) override;
    bool writeScreenshot(const std::string& path) override;

private:
    SdlPresenter() = default;
    int fingerSlot(long long fingerId);
    void syncScreen();

    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<SceneRenderer> scene_;
    bool fellBack_ = false;
    bool ownsVideo_ = false;
    bool textInput_ = false;
    bool drew_ = true;
    Color clear_ = Color::black();
    std::map<long long, int> fingers_;
};

}  // namespace runtime
