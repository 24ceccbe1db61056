#pragma once
// Game tips: a small bubble with a short text over a cell for about a second, for example when
// the player tries to change a given digit. The manager hands bubbles out of a pool, keeps at
// most one per cell (a second tip on the same cell reuses its bubble and starts its time over)
// and keeps each bubble inside the game panel's width.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/core/Vector.h"
#include "runtime/routine/Routine.h"
#include "storage/ReusePool.h"
#include "ui/theme/ThemeId.h"

namespace runtime {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace runtime

namespace sudoku {

enum class GameTipType;

class CtrGameTip : public runtime::Component {
public:
    static constexpr const char* PreFilled_Num_Tip = "Can't fill in pre-filled cell";
    static constexpr const char* PreFilled_Note_Tip = "Can't fill in pre-filled cell";
    static constexpr const char* PreFilled_Erase_Tip = "Can't clear pre-filled cell";
    static constexpr const char* Right_Num_Tip = "Can't fill in correct cell";
    static constexpr const char* Right_Note_Tip = "Can't fill in correct cell";
    static constexpr const char* Right_Erase_Tip = "Can't clear correct cell";
    static constexpr float SHOW_TIP_ANI_TIME = 0.1f;
    // Empty for a value that names no tip.
    static std::string TextOf(GameTipType type);

    CtrGameTip* Init(runtime::GameObject* parent);
    void SetColor(const std::string& html);
    void ShowNormalTips(GameTipType type, runtime::Vec3 position, std::function<void()> onEnd, float time);
    void ShowGuideTips(const std::string& text, runtime::Vec3 position, std::function<void()> onEnd, float time);
    void ForceStopTip();
    // Pool hooks: back in place and shown, or parked off screen.
    void OnTaken();
    void OnReturned();
    bool Showing() const { return showing; }

    float show_tip_time = 0.8f;

private:
    static runtime::Routine ShowRoutine(CtrGameTip* self, float time);
    void SetText(const std::string& text);
    void StopFade();

    bool showing = false;
    runtime::Handle<runtime::Text> tipText;
    runtime::Handle<runtime::Image> bg;
    runtime::Handle<runtime::CanvasGroup> canvasGroup;
    runtime::RoutineHandle cor;
    std::function<void()> onEnd_;
};

class MgrGameTip : public runtime::Component {
public:
    static constexpr const char* GUIDE_COLOR = "#70b0ff";
    // World-space left and right edges of the game panel.
    static inline float leftX = 0, rightX = 0;

    // The page passes its game panel as parent and panel.
    void Init(runtime::GameObject* tipTemplate, runtime::GameObject* tipsParent, runtime::GameObject* panelRect);
    void AddTipsCorePlay(int cellIndex, runtime::Vec3 position, GameTipType type, float time,
                         std::function<void()> onTipEnd = nullptr);
    void AddTipsGuide(int cellIndex, runtime::Vec3 position, const std::string& text, float time,
                      std::function<void()> onTipEnd = nullptr);
    // Off while the tutorial explains a step: no bubble and no end action.
    bool ShowTip = true;
    // The theme whose colour normal tips take.
    ThemeId theme = ThemeId::Day;
    CtrGameTip* TipOf(int cellIndex) const;
    std::size_t PooledCount() const { return tipPool ? static_cast<std::size_t>(tipPool->IdleCount()) : 0; }

private:
    // A pooled bubble: the pool's hooks park it off screen and bring it back.
    struct PooledTip : IPoolItem {
        runtime::Handle<CtrGameTip> tip;
        void OnBackToPool() override;
        void OnOutPool() override;
    };
    using TipPtr = std::shared_ptr<PooledTip>;

    TipPtr NewTip();
    CtrGameTip* Take(int cellIndex);
    void Release(int cellIndex, const TipPtr& tip);
    std::function<void()> EndOf(int cellIndex, TipPtr tip, std::function<void()> onTipEnd);

    runtime::Handle<runtime::GameObject> tipTemplate_, tipsParent_;
    std::optional<ReusePool<PooledTip>> tipPool;
    std::map<int, TipPtr> blockIndex_CtrTip_Dic;
};

}  // namespace sudoku
