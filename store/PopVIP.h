#pragma once
// The VIP offer: the benefits, a weekly, monthly or yearly plan to choose, the plan terms, the
// privacy policy and terms of use, and the subscribe button that buys the chosen plan through
// the purchase manager. It closes itself when VIP turns on.
#include <string>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "store/StorePops.h"
#include "ui/framework/BasePop.h"

namespace runtime {
class Toggle;
class Text;
}  // namespace runtime

namespace sudoku {

enum class VIPChooseType : std::int32_t { Month = 0, Week = 1, Year = 2 };

// One plan: a toggle that grows a little and shows its frame while chosen.
class CtrVIPChoose : public runtime::Component {
public:
    static constexpr float ScaleSeconds = 0.15f;
    void Init(VIPChooseType type, float onScale);
    bool IsOn() const;
    void OnToggleValueChanged(bool on);
    VIPChooseType type = VIPChooseType::Week;
    float onScale = 1.06f;

private:
    runtime::Handle<runtime::Toggle> thisToggle;
    runtime::Handle<runtime::GameObject> choosenFrame;
    runtime::Handle<runtime::Text> cost;
};

class PopVIP : public BasePop {
public:
    static constexpr float SHOW_TIME = 0.5f;
    static constexpr float HIDE_TIME = 0.5f;

    std::string GetTemplatePath() override { return "UI/PageVIP/PageVIP"; }
    runtime::Image* FindBgImage() override;
    void LoadUI() override;
    void PlayShowAnimation(UIAction complete) override;
    void PlayHideAnimation(UIAction complete) override;
    void SetUIMaskActive(bool active) override;
    // Its own mask, not the one pop-ups share.
    bool MaskFades() override { return false; }
    void OnShow(const UIParam& param) override;
    void ApplyTheme(ThemeId theme) override;
    bool AnswersEscapeKey() const override { return true; }
    void OnEscapeKeyUp() override { Close(); }
    void onDestroy() override;

    void OnPopBegin();
    void OnSubscribeClick();
    void PurchaseSubscriptionProduct(VIPChooseType type);
    static std::string GetProductIdByVIPChooseType(VIPChooseType type);
    // The plans in display order.
    const std::vector<runtime::Handle<CtrVIPChoose>>& subChooses() const { return subChooses_; }
    void Close();

private:
    void OnVIPChanged(bool vip);
    std::vector<runtime::Handle<CtrVIPChoose>> subChooses_;
    MaskedSlideIn slide_;
    bool listening_ = false;
};

}  // namespace sudoku
