/*
 * Splits the garden screen's controls into two plain controller objects, one per bar, and a set of
 * runtime components for the shelf map, its cells and the screen-fitting helpers. Each bar
 * receives its panel and the shared BehavShelf through Init, and its handles and pointers start
 * out empty before that. The bottom bar holds the map and a list of its cells, and each cell
 * presents one ShelfPtr. The top bar and the cells keep their event delegates as members beside
 * flags for what is subscribed. The fitting components need no such call, as they start from awake
 * or onEnable.
 */
#pragma once
// The garden's top bar (close, coins, sunshine, the show-all switch and the gift progress that
// takes the counters' place in the preview and decoration states), its bottom bar (play, the
// shelf map button and the "garden complete" hint) and the shelf map with one cell per garden.
#include <chrono>
#include <memory>
#include <vector>

#include "garden/GardenConf.h"
#include "garden/GardenPanel.h"
#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/core/Vector.h"
#include "runtime/event/Delegate.h"

namespace runtime {
class Animation;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace runtime

namespace sudoku {

class BehavShelf;
class BehavUIFadeInOut;
class CtrGiftSlider;
class InfiniteScroll;

class CtrGardenTopBar {
public:
    ~CtrGardenTopBar();
    void Init(runtime::GameObject* panel, BehavShelf* shelf);
    void SetState(GardenUIState next);
    void SwapGiftProgress(bool showProgress);
    void OnShowAllClick();
    runtime::Vec3 GetFlyCoinEndPos() const;
    void DoAdapt();
    void Dispose();

    runtime::Handle<runtime::CanvasGroup> progressCanvas, topMainCanvas;
    runtime::Handle<runtime::GameObject> btnClose, btnCoinShop, btnSunshine, btnShowAllCanBuild, checkAllIcon, returnIcon,
        gardenCoinIconPos, topRect;
    runtime::Handle<runtime::Text> coinText, sunShineText;
    runtime::Vec3 downArea, upArea;
    runtime::Handle<runtime::Animation> coinAnim;
    // Both start at the same value, so before the first change the previous state cannot be told
    // from the current one.
    GardenUIState state = GardenUIState::mianGardenUI, lastState = GardenUIState::mianGardenUI;
    runtime::Handle<BehavShelf> ctrShelf;
    // A raw pointer, unlike the handles around it: it is null at first, and its type says nothing
    // about who owns the object or whether it is still alive.
    CtrGiftSlider* ctrGiftSlider = nullptr;
    bool showIcon = true;
    // Starts at the clock's epoch, which reads as long past when compared with the current time.
    std::chrono::system_clock::time_point dateTime{};

private:
    void Listen(bool on);
    runtime::Delegate<void(int)> onSunshine_, onCoins_;
    runtime::Delegate<void(bool, float)> onGiftProgress_;
    runtime::Delegate<void()> onFlyCoinEnd_;
    bool listening_ = false;
};

class BehavShelfPreview : public runtime::Component {
public:
    // One flag shared by all cells, so clearing it for one clears it for the rest. It starts true,
    // and inline lets the header define it without duplicate symbols.
    static inline bool dirty = true;
    ~BehavShelfPreview() override;
    void Init(ShelfPtr shelf);
    void UpdateUI();
    void ShowExpressOrNum();
    // The middle argument keeps the parameter list in line with the onProgress_ delegate, which
    // carries (int, int, float).
    void UpdateProgress(int id, int unused, float fraction);
    void OnIconClick();
    void Dispose();
    // A cell without a shelf counts as locked: the null test comes first, so info is not
    // dereferenced when empty.
    bool isUnlock() const { return info && info->isUnlock; }
    // The three parts of the gift bar for u of c things (u outside 0..c: nothing).
    static bool BarFills(int u, int c, float out[3]);

    ShelfPtr info;
    runtime::Handle<runtime::Image> icon, downloadProgress;
    runtime::Handle<runtime::Text> size, progress;
    runtime::Handle<runtime::GameObject> lockIcon, building, select, download, reload, newSign, unlockProgress, unlockBarRoot;
    runtime::Handle<runtime::Image> unlockBar1, unlockBar2, unlockBar3;
    float unlockBar1Length = 0, unlockBar2Length = 0, unlockBar3Length = 0;
    runtime::Handle<runtime::GameObject> gift1, gift2, gift3;
    runtime::Handle<runtime::Text> gift1Txt, gift2Txt, gift3Txt;
    bool canUnlock = false;

private:
    void OnDownloadSuccess(int id);
    void OnDownloadFailed(int id);
    void ListenDownload(bool on);
    void OnCloseGarden();
    runtime::Delegate<void(int, int, float)> onProgress_;
    runtime::Delegate<void()> onGifts_, onClose_;
    runtime::Delegate<void(int)> onSuccess_, onFailed_;
    // Download and close listening have separate flags, so one subscription can end while the
    // other stays.
    bool found_ = false, bound_ = false, downloadListening_ = false, closeListening_ = false;
};

class CtrGardenShelf : public runtime::Component {
public:
    CtrGardenShelf* Init();
    void DoAdapt();
    void Show();
    void Close();

    runtime::Handle<runtime::GameObject> btnClose, title, titleText, bottomMask, scrollItems;
    runtime::Handle<runtime::Animation> animation;
    runtime::Handle<runtime::CanvasGroup> canvasGroup;

private:
    void FitTitle(runtime::GameObject& plate, runtime::GameObject& bar);
};

class CtrGardenBottomBar {
public:
    ~CtrGardenBottomBar();
    void Init(runtime::GameObject* panel, BehavShelf* shelf);
    void InitShelfMap();
    void OpenMap();
    void Refresh();
    void RefreshAfterUnlock();
    void FadeInButtons(float seconds);
    void FadeOutButtons(float seconds);
    void Dispose();

    runtime::Handle<runtime::GameObject> btnList, btnPlay, completeHint, tempItem;
    runtime::Handle<BehavShelf> ctrShelf;
    runtime::Handle<BehavUIFadeInOut> behavCompleteHint, behavBtnPreivew, behavBtnPlay;
    runtime::Handle<InfiniteScroll> previewScroll;
    runtime::Handle<CtrGardenShelf> ctrGardenShelf;
    std::vector<runtime::Handle<BehavShelfPreview>> ctrPreview;
    // -1 means no cell. Test for it before indexing ctrPreview, since as an unsigned subscript it
    // would become a huge number.
    int curShowingShelfPreview = -1;
};

// Keep rectangles inside the phone's safe area.
class AeraAdapterBase : public runtime::Component {
public:
    // Non-virtual entry point that awake also uses; subclasses vary only the DoAdapt hook, which
    // receives the rectangle by reference and so needs an existing object.
    void Adapt();
    runtime::GameObject* rectTransform = nullptr;

protected:
    void awake() override { Adapt(); }
    virtual void DoAdapt(runtime::GameObject& rect) = 0;
};
class AeraAdapterTop : public AeraAdapterBase {
protected:
    void DoAdapt(runtime::GameObject& rect) override;
};
class AeraAdapterMoveDown : public AeraAdapterBase {
protected:
    void DoAdapt(runtime::GameObject& rect) override;
};
class AeraAdapterPanel : public AeraAdapterBase {
protected:
    void DoAdapt(runtime::GameObject& rect) override;
};
// Lifts a background scaled up for a wide screen by (scale - 1) x unit.
class CtrGardenBgAdapter : public runtime::Component {
public:
    // With 490, a scale of 1.2 gives a lift of 0.2 x 490 = 98, and a scale of 1 gives none.
    float unit = 490.0f;
    void Apply();

protected:
    // Runs at every enable, not just the first, so repeated calls must not add one lift on top of
    // another.
    void onEnable() override { Apply(); }
};

}  // namespace sudoku
