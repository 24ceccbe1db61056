/*
 * Drives a panel for choosing the colour theme and, on request, the digit size. LoadUI finds the
 * buttons and attaches the clicks; OnShow puts the stored choices through SelectTheme and
 * SelectFontSize, the same methods the clicks use. A new theme goes out through UIManager, while
 * ApplyTheme takes a theme in, recolours the panel and moves the tick to match. PlayTransition
 * places the panel, animates it together with the mask and reports the end through its callback.
 */
#include "ui/pages/UITheme.h"

#include <algorithm>

#include "play/services/MgrSetting.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/tween/GraphicTweens.h"
#include "runtime/tween/Tweens.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIEnvironment.h"
#include "ui/framework/UIManager.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

using runtime::GameObject;
using runtime::Vec3;

// The same table entry that ApplyTheme paints the panel with, so an unselected button blends into
// its background.
const ThemeColorArray& CtrCellFontSize::bgUnSelected() { return ThemeColors::Table().pop_bg; }

// The theme has to be known before the first SetUISelected, which takes its colours from it;
// LoadUI keeps that order.
void CtrCellFontSize::Init(CellFontSize size) {
    size_ = size;
    theme_ = UIEnvironment::CurrentTheme();
}

// Repaints the whole button from the flag and the stored theme, so it serves for a change of
// either one.
void CtrCellFontSize::SetUISelected(bool on) {
    selected_ = on;
    if (GameObject* mark = gameObject()->find("Mark")) {
        mark->setActive(on);
        if (auto* image = mark->getComponent<runtime::Image>()) image->setColor(ThemeColors::Get(bgSelected, theme_));
    }
    if (auto* bg = gameObject()->getComponent<runtime::Image>())
        bg->setColor(ThemeColors::Get(on ? bgSelected : bgUnSelected(), theme_));
    if (GameObject* label = gameObject()->find("Text"))
        if (auto* text = label->getComponent<runtime::Text>()) text->setColor(ThemeColors::Get(on ? numSelected : numUnSelected(), theme_));
}

void CtrCellFontSize::ApplyTheme(ThemeId theme) {
    theme_ = theme;
    // The selection stays as it was; the call only paints it again in the new colours.
    SetUISelected(selected_);
}

runtime::Image* UITheme::FindBgImage() {
    GameObject* bg = panel() ? panel()->find("bg") : nullptr;
    return bg ? bg->getComponent<runtime::Image>() : nullptr;
}

GameObject* UITheme::GetBubbleMask() { return UIManager::Instance().ThrowawayMask(); }

void UITheme::LoadUI() {
    BaseThrowawayUI::LoadUI();
    GameObject* p = panel();
    GameObject* bg = p->find("bg");
    dayBtn_ = runtime::Handle<GameObject>(bg ? bg->find("dayBtn") : nullptr);
    eyeBtn_ = runtime::Handle<GameObject>(bg ? bg->find("eyeBtn") : nullptr);
    nightBtn_ = runtime::Handle<GameObject>(bg ? bg->find("nightBtn") : nullptr);
    fontChangeBG_ = runtime::Handle<GameObject>(p->find("fontChangeBG"));
    // Returns null when the row or the button is missing. The matching handle then stays empty and
    // the later loops skip it.
    auto sizeButton = [this](const char* name, CellFontSize size) -> CtrCellFontSize* {
        GameObject* o = fontChangeBG_ ? fontChangeBG_->find(name) : nullptr;
        if (!o) return nullptr;
        auto* ctr = o->addComponent<CtrCellFontSize>();
        ctr->Init(size);
        ctr->SetMark(false);
        runtime::Handle<CtrCellFontSize> h(ctr);
        MgrInputForClick::Get(o)->onClick = [this, h, size](GameObject*) {
            if (h) SelectFontSize(h.get(), size);
        };
        return ctr;
    };
    samllBtn_ = runtime::Handle<CtrCellFontSize>(sizeButton("Small", CellFontSize::Small));
    mediumBtn_ = runtime::Handle<CtrCellFontSize>(sizeButton("Medium", CellFontSize::Medium));
    largeBtn_ = runtime::Handle<CtrCellFontSize>(sizeButton("Large", CellFontSize::Large));
    auto themeButton = [this](GameObject* button, ThemeId theme) {
        if (!button) return;
        // All ticks start hidden; SelectTheme and ApplyTheme show the one that counts.
        if (GameObject* circle = button->find("Circle")) circle->setActive(false);
        MgrInputForClick::Get(button)->onClick = [this, theme](GameObject* clicked) { SelectTheme(clicked, theme); };
    };
    themeButton(dayBtn_.get(), ThemeId::Day);
    themeButton(eyeBtn_.get(), ThemeId::Eye);
    themeButton(nightBtn_.get(), ThemeId::Night);
}

// Null when the template lacks that button, so callers have to test the result.
GameObject* UITheme::buttonFor(ThemeId theme) const {
    switch (theme) {
        case ThemeId::Day: return dayBtn_.get();
        case ThemeId::Eye: return eyeBtn_.get();
        case ThemeId::Night: return nightBtn_.get();
    }
    return nullptr;
}

// The indices must follow the order of CellFontSize, because OnShow casts the same stored number
// to that enum. Any other number gives null, and then nothing is marked.
CtrCellFontSize* UITheme::sizeButtonFor(int size) const {
    switch (size) {
        case 0: return samllBtn_.get();
        case 1: return mediumBtn_.get();
        case 2: return largeBtn_.get();
        default: return nullptr;
    }
}

void UITheme::OnShow(const UIParam& param) {
    BaseThrowawayUI::OnShow(param);
    // The pointer form of any_cast gives null instead of throwing when the parameter is empty or
    // of another type; the size row is then hidden.
    const auto* info = std::any_cast<UIThemeParam>(&param);
    ShowFontSizeRow(info && info->showFontChangeUI);
    const ThemeId theme = UIEnvironment::CurrentTheme();
    // Passing the theme already in force only sets the tick: the bounce and the change for all
    // panels are skipped.
    SelectTheme(buttonFor(theme), theme);
    const int size = MgrSetting::Instance().FontSizeIndex();
    if (CtrCellFontSize* button = sizeButtonFor(size)) SelectFontSize(button, static_cast<CellFontSize>(size));
}

void UITheme::SelectTheme(GameObject* button, ThemeId theme) {
    if (!button) return;
    // Hiding comes before showing, so a tap on the button already chosen ends with its tick on.
    if (GameObject* previous = selectedCircle_.get()) previous->setActive(false);
    GameObject* circle = button->find("Circle");
    selectedCircle_ = runtime::Handle<GameObject>(circle);
    if (circle) circle->setActive(true);
    // Only a real change gets the bounce, 0.08 + 0.08 = 0.16 seconds up to 1.12 and back, and is
    // sent to all panels. The scale is set to 1 first so that each bounce starts from the normal
    // size.
    if (theme != UIEnvironment::CurrentTheme()) {
        ++themeAnimations_;
        runtime::tweens::kill(&button->rectTransform());
        button->rectTransform().setLocalScale({1, 1, 1});
        auto seq = runtime::tweens::sequence(*button);
        seq->append(runtime::tweens::scale(*button, 1.12f, 0.08f));
        seq->append(runtime::tweens::scale(*button, 1.0f, 0.08f));
        UIManager::Instance().ChangeThemeAll(theme);
    }
}

void UITheme::SelectFontSize(CtrCellFontSize* button, CellFontSize size) {
    // The old mark goes first, so choosing the same button again leaves it marked.
    if (CtrCellFontSize* previous = curCellFontCtr_.get()) previous->SetMark(false);
    if (!button) return;
    button->SetMark(true);
    curCellFontCtr_ = runtime::Handle<CtrCellFontSize>(button);
    MgrSetting::Instance().FontSize(size);
}

// The background is 370 high with the size row and 222 without it, so the row accounts for 148.
void UITheme::ShowFontSizeRow(bool show) {
    if (runtime::Image* bg = FindBgImage()) {
        auto& rt = bg->gameObject()->rectTransform();
        rt.setSizeWithCurrentAnchors(runtime::RectTransform::Axis::Vertical, show ? kRowHeight : kNoRowHeight);
    }
    if (GameObject* row = fontChangeBG_.get()) row->setActive(show);
}

void UITheme::ApplyTheme(ThemeId theme) {
    BaseThrowawayUI::ApplyTheme(theme);
    // The tick follows the theme however it changed while the panel is open.
    if (GameObject* button = buttonFor(theme)) {
        GameObject* circle = button->find("Circle");
        // A tick already in the right place, as after SelectTheme, is not switched off.
        if (GameObject* previous = selectedCircle_.get(); previous && previous != circle) previous->setActive(false);
        selectedCircle_ = runtime::Handle<GameObject>(circle);
        if (circle) circle->setActive(true);
    }
    const runtime::Color bg = ThemeColors::Get(ThemeColors::Table().pop_bg, theme);
    if (GameObject* p = panel()) {
        if (auto* image = p->getComponent<runtime::Image>()) image->setColor(bg);
        if (runtime::Image* inner = FindBgImage()) inner->setColor(bg);
        for (const char* label : {"bg/Title", "fontChangeBG/Caption"})
            if (GameObject* title = p->find(label))
                if (auto* text = title->getComponent<runtime::Text>())
                    text->setColor(ThemeColors::Get(ThemeColors::Table().settingItemTitle, theme));
    }
    for (auto* b : {samllBtn_.get(), mediumBtn_.get(), largeBtn_.get()})
        if (b) b->SetTheme(theme);
}

// The panel spans nearly the whole width: it is centred on the screen (a button near a side
// would push it off-centre or over the edge) and opens at the height it was asked for, kept
// below the top of the screen by a small margin.
Vec3 UITheme::KeepOnScreen(Vec3 at, GameObject& tree) {
    runtime::RectTransform& rect = tree.rectTransform();
    runtime::RectTransform* layer = rect.parent();
    // Without a parent there is no area to fit into, and the wanted place is returned unchanged.
    if (!layer) return at;
    const runtime::Rect area = layer->rect();
    // Adding half the width to the rectangle's own x makes this independent of the parent's pivot:
    // at width 1080, a centred pivot gives -540 + 540 = 0 and a left one 0 + 540 = 540. The point
    // is then turned into world coordinates, like the place asked for.
    const Vec3 centre = layer->transformPoint({area.x + area.width * 0.5f, 0, 0});
    // For a parent 1920 high with y at -960 the limit is -960 + 1920 - 20 = 940 in its own units.
    // Only the upper side is limited; a lower height passes through as it is.
    const float top = layer->transformPoint({0, area.y + area.height - kScreenMargin, 0}).y;
    return {centre.x, std::min(at.y, top), at.z};
}

void UITheme::PlayTransition(bool show, UIAction complete) {
    GameObject* p = panel();
    if (!p) {
        // Without a panel there is nothing to animate, but the caller still has to hear that the
        // transition is over.
        if (complete) complete();
        return;
    }
    if (const auto* info = std::any_cast<UIThemeParam>(&param())) {
        StartPos = KeepOnScreen(info->btnPos, *p);
        p->rectTransform().setPosition(StartPos);
    } else {
        StartPos = p->rectTransform().position();
    }
    GameObject* mask = GetMask();
    auto* maskGroup = mask ? mask->getComponent<runtime::CanvasGroup>() : nullptr;
    auto* group = p->getComponent<runtime::CanvasGroup>();
    // The move works in world units, so the 50 units of the layout are scaled: at a root scale of
    // 0.5 the panel goes down by 25.
    const float rootScale = p->rectTransform().parent() ? p->rectTransform().parent()->lossyScale().y : 1.0f;
    const Vec3 down = StartPos + Vec3{0, -50.0f * rootScale, 0};
    // A transition still running on the panel is stopped first, or its tweens would pull against
    // the new ones.
    runtime::tweens::kill(p);
    if (show) {
        if (mask) mask->setActive(true);
        if (maskGroup) {
            maskGroup->setAlpha(0);
            runtime::tweens::fade(*maskGroup, 1, kShowTime);
        }
        p->rectTransform().setLocalScale({0, 0, 1});
        if (group) {
            group->setAlpha(0);
            runtime::tweens::fade(*group, 1, kShowTime);
        }
        runtime::tweens::move(*p, down, kShowTime);
        // Fades, move and scale all last kShowTime, so the end of the scale stands for the end of
        // them all.
        runtime::tweens::scale(*p, 1.0f, kShowTime)->onComplete([complete] {
            if (complete) complete();
        });
        return;
    }
    // 0.15 + 0.05 = 0.2 seconds, as long as the closing sequence below: 0.05 for the swell and
    // 0.15 for the shrink.
    const float hide = kShowTime + kShowTime / 3.0f;
    if (maskGroup) {
        // The mask comes from UIManager and not from this panel, so the callback checks that it is
        // still there before switching it off.
        runtime::Handle<GameObject> m(mask);
        runtime::tweens::fade(*maskGroup, 0, hide)->onComplete([m] {
            if (m) m->setActive(false);
        });
    }
    if (group) runtime::tweens::fade(*group, 0, hide);
    auto seq = runtime::tweens::sequence(*p);
    seq->append(runtime::tweens::scale(*p, 1.05f, 0.05f));
    seq->append(runtime::tweens::move(*p, StartPos, kShowTime));
    // Joined, not appended: it runs alongside the move, and the callback follows when both are
    // done.
    seq->join(runtime::tweens::scale(*p, 0.0f, kShowTime));
    seq->onComplete([complete] {
        if (complete) complete();
    });
}

}  // namespace sudoku
