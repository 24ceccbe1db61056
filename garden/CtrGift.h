#pragma once
// The gift box that opens when a box of a garden's progress is reached: its arrival, the two
// rewards (coins and hints), a plain claim or a claim after a rewarded video that triples the
// coins. Claiming records the box as opened, pays, flies the rewards and hands back to the
// gift slider.
#include <array>
#include <functional>
#include <string>

#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/render/Color.h"

namespace runtime {
class GameObject;
class Text;
}  // namespace runtime

namespace sudoku {

class CtrGiftSlider;

// The three box colours (closed bottom, bottom, cap), by box number - 1.
struct CtrGiftBoxSkin {
    std::array<runtime::Color, 3> boxBottomCloseList{runtime::Color::fromBytes(0xE0, 0x57, 0x4F), runtime::Color::fromBytes(0x4F, 0x8F, 0xE0),
                                                     runtime::Color::fromBytes(0x9B, 0x5D, 0xE5)};
    std::array<runtime::Color, 3> boxBottomList{runtime::Color::fromBytes(0xF0, 0x6A, 0x60), runtime::Color::fromBytes(0x62, 0xA3, 0xF2),
                                                runtime::Color::fromBytes(0xAE, 0x74, 0xF0)};
    std::array<runtime::Color, 3> boxCapList{runtime::Color::fromBytes(0xFF, 0xC9, 0x3C), runtime::Color::fromBytes(0xFF, 0xC9, 0x3C),
                                             runtime::Color::fromBytes(0xFF, 0xD1, 0x66)};
    runtime::Color GetBoxBottomClose(int n) const { return boxBottomCloseList[static_cast<std::size_t>(n - 1)]; }
    runtime::Color GetBoxBottom(int n) const { return boxBottomList[static_cast<std::size_t>(n - 1)]; }
    runtime::Color GetBoxCap(int n) const { return boxCapList[static_cast<std::size_t>(n - 1)]; }
};

class CtrGift : public runtime::Component {
public:
    static constexpr float ArrivalSeconds = 2.4f;
    static constexpr const char* VideoPlacement = "VGG";

    // The rewarded-video service, when the game has one: whether a video is ready, and showing
    // one (placement, rewarded, closed). Without it the video claim shows its inactive look.
    static inline std::function<bool()> videoReady;
    static inline std::function<void(const std::string&, std::function<void()>, std::function<void()>)> showVideo;

    // Coins and hints of box n (1 to 3); other numbers pay as box 1 (logged).
    static int CoinsOf(int box);
    static int HintsOf(int box);

    void Init(int gardenId, int box, CtrGiftSlider* slider);
    void Dipose();
    void OnClaim();
    void OnVideo();
    void AddGold(bool rewarded);
    void AddTip();

    int thisGarden = 0;
    int giftID = 0;
    bool finishMove = false;
    bool isrewarded = false;
    bool getTweCoin = false;
    int allGetMoney = 0;
    CtrGiftBoxSkin ctrGiftBoxSkin;

protected:
    void onDestroy() override { Dipose(); }

private:
    void FindParts();
    void ApplySkin();
    void ShowBox();
    void RefreshVideoButton();
    void Claim();
    void FlyRewards();

    CtrGiftSlider* ctrGiftSlider = nullptr;
    bool found_ = false;
    bool listening_ = false;
    int serial_ = 0;  // arrivals; a late timer of an earlier opening is ignored
    runtime::Handle<runtime::GameObject> reward, CalimBtn, VideoBtn, GrayBtn, gift1Coin, gift1Good, tipGood;
    runtime::Handle<runtime::GameObject> boxBottomClose, boxBottom, boxCapClose, boxCap;
    runtime::Text* reward2CoinText = nullptr;
    runtime::Text* reward1GoodNum = nullptr;
};

}  // namespace sudoku
