#pragma once
// The bubble above a thing that can be bought: one of its kind's icon (with a red point when
// it can be afforded), a lock, a green mark (every variant of a place owned), a yellow mark
// (n of 3 owned) or the sunshine price. The bubble is kept inside the screen and swallows taps.
#include <array>
#include <functional>
#include <string>

#include "runtime/core/Handle.h"
#include "runtime/core/Vector.h"

namespace runtime {
class Animation;
class GameObject;
class Text;
}  // namespace runtime

namespace sudoku {

enum class ThingMarkIcon : int { plantIcon = 0, buildIcon = 1, clearIcon = 2 };
enum class ThingMarkState : int { defaultMark = 0, loackMark = 1, changeGreen = 2, changeYellow = 3, priceMark = 4, empty = 5 };

class CtrThingMark {
public:
    static constexpr int PLANT = 0, BUILD = 1, CLEAR = 2, iconTypeLength = 3, mrakCount = 5;
    static constexpr std::array<const char*, 3> typeName = {"plant", "build", "clear"};

    void Bind(runtime::GameObject* bubbleObject);
    void SetIconType(ThingMarkIcon kind);
    void ShowDefaultMark(bool affordable);
    void ShowPrice(int price);
    void ShowChangeGreen();
    void ShowChangeYellow(int owned, int total);
    void ShowLock();
    void Hide();
    bool IsShowingPrice() const { return state == ThingMarkState::priceMark; }
    runtime::Vec3 GetSunIconPos() const;
    void PlayBuyBounce();
    void OnDefaultClick(std::function<void()> callback);
    void OnPriceClick(std::function<void()> callback);
    void OnChangeClick(std::function<void()> callback);
    bool Bound() const { return static_cast<bool>(bubble); }
    // "1l3": owned and total as the yellow mark writes them.
    static std::string ChangeText(int owned, int total);

    runtime::Handle<runtime::Text> priceText, changeText;
    runtime::Handle<runtime::GameObject> defaultMark, lockMark, changeGreen, changeYellow, priceMark, redPoint;
    std::array<runtime::Handle<runtime::GameObject>, 5> markIconArray;
    std::array<runtime::Handle<runtime::GameObject>, 3> priceIconArray, buildIconArray;
    runtime::Handle<runtime::GameObject> bubble, sunShineIcon, parent, efGrow;
    ThingMarkIcon type = ThingMarkIcon::plantIcon;
    runtime::Vec2 priceOriginPos;
    runtime::Handle<runtime::Animation> sunAnim;
    ThingMarkState state = ThingMarkState::empty;

private:
    void Show(ThingMarkState s, int index);
    void SetClick(const runtime::Handle<runtime::GameObject>& mark, std::function<void()> callback);
};

// Canvas-unit helpers: the canvas under which the garden hangs measures the interface.
struct GardenCanvas {
    static float Width();
    static float Height();
    // A world point in canvas units, the canvas centre being (0, 0).
    static runtime::Vec2 ToCanvas(runtime::Vec3 world);
    static runtime::Vec3 ToWorld(runtime::Vec2 canvas);
    // The safe-area bands in canvas units.
    static float SafeTop();
    static float SafeBottom();
};

}  // namespace sudoku
