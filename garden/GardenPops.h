#pragma once
// The garden's pop-ups: the download offer for a garden whose bundles are missing, the hint
// that the garden opens after more games, the notice that sunshine is short, and a garden
// message.
#include <functional>
#include <string>

#include "runtime/core/Handle.h"
#include "runtime/event/Delegate.h"
#include "ui/framework/BasePop.h"

namespace runtime {
class Slider;
class Text;
}  // namespace runtime

namespace sudoku {

// Wires a click on the object at `path` under the pop-up's panel.
void WireGardenButton(runtime::GameObject* root, const char* path, std::function<void()> action);

class PopGardenDownload : public BasePop {
public:
    std::string GetTemplatePath() override { return "UI/Garden/PopGardenDownload"; }
    void OnFirstInit() override;
    void OnShow(const UIParam& param) override;
    void OnHideEnd() override;
    void Dispose() override;
    ~PopGardenDownload() override;

    void OnDownloadClick();
    // The download size of a list of bundles, as the button shows it ("1545 KB").
    static std::string SizeText(int kilobytes);

    runtime::Handle<runtime::GameObject> btnClose, btnDownload;
    runtime::Handle<runtime::Text> sizeText, sizeTextShadow;
    runtime::Handle<runtime::Slider> progressImg;
    std::function<void()> closeAction;

private:
    void Unsubscribe();
    runtime::Delegate<void(int, int, float)> onProgress_;
    runtime::Delegate<void(int)> onSuccess_;
    bool listening_ = false;
};

class PopTipGardenUnlock : public BasePop {
public:
    std::string GetTemplatePath() override { return "UI/Garden/PopTipGardenUnlock"; }
    void OnFirstInit() override;
    void OnShow(const UIParam& param) override;
    void OnHideEnd() override;
    // max(1, 5 - lifetime wins).
    static int GamesToUnlock(int lifetimeWins);
    static void PlayAction();

    std::function<void()> onClose;
};

class PopNeedSunshine : public BasePop {
public:
    std::string GetTemplatePath() override { return "UI/Garden/PopNeedSunshine"; }
    void OnFirstInit() override;
    // The form for where the player is: inside the garden or outside it.
    static void Open();
};

// The same notice inside the garden (its own layout).
class PopNeedSunshineInGarden : public PopNeedSunshine {
public:
    std::string GetTemplatePath() override { return "UI/Garden/PopGardenUnlockInGarden"; }
};

class PopTipMessegeGarden : public BasePop {
public:
    std::string GetTemplatePath() override { return "UI/Garden/PopTipMessegeGarden"; }
    void OnFirstInit() override;
    void OnShow(const UIParam& param) override;

    static inline std::string tip;
    runtime::Handle<runtime::Text> txtMessege;
};

}  // namespace sudoku
