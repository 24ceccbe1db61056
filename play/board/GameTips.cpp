/*
 * Carries a bubble from request to return. An AddTips call takes the cell's current bubble or one
 * from the pool, colours it and starts its show routine with an end action wrapped by EndOf. The
 * routine waits a frame, fits the background to the text, fades in, holds, fades out and then runs
 * that action, which gives the bubble back before the caller's own callback runs. The manager's
 * Init has to come first, since it sets the pool, the parent and the panel edges.
 */
#include "play/board/GameTips.h"

#include "common/LocalText.h"
#include "play/debug/ObjectUtil.h"
#include "play/page/PageCorePlay.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/render/Color.h"
#include "runtime/tween/GraphicTweens.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

using runtime::GameObject;

std::string CtrGameTip::TextOf(GameTipType type) {
    switch (type) {
        case GameTipType::PreFilled_Num: return PreFilled_Num_Tip;
        case GameTipType::PreFilled_Note: return PreFilled_Note_Tip;
        case GameTipType::PreFilled_Erase: return PreFilled_Erase_Tip;
        case GameTipType::Right_Num: return Right_Num_Tip;
        case GameTipType::Right_Note: return Right_Note_Tip;
        case GameTipType::Right_Erase: return Right_Erase_Tip;
    }
    return {};
}

CtrGameTip* CtrGameTip::Init(GameObject* parent) {
    GameObject* self = gameObject();
    // Expects a child "bg" with "tipContent" under it. A handle stays empty when its object is
    // missing, and the show routine then skips the fitting.
    if (GameObject* b = self->find("bg")) {
        bg = runtime::Handle<runtime::Image>(b->getComponent<runtime::Image>());
        if (GameObject* t = b->find("tipContent")) tipText = runtime::Handle<runtime::Text>(t->getComponent<runtime::Text>());
    }
    runtime::CanvasGroup* group = self->getComponent<runtime::CanvasGroup>();
    if (!group) group = self->addComponent<runtime::CanvasGroup>();
    canvasGroup = runtime::Handle<runtime::CanvasGroup>(group);
    if (parent && self->parent() != parent) self->setParent(parent, false);
    self->setActive(false);
    return this;
}

// A string that does not parse leaves the bubble in its former colour, and the log gets at most
// its first 16 characters.
void CtrGameTip::SetColor(const std::string& html) {
    const auto colour = runtime::parseHtmlColor(html);
    if (!colour) {
        runtime::logError("game tip: not a colour \"{}\"", html.substr(0, 16));
        return;
    }
    if (auto* own = gameObject()->getComponent<runtime::Image>()) own->setColor(*colour);
    if (runtime::Image* b = bg.get()) b->setColor(*colour);
}

void CtrGameTip::SetText(const std::string& text) {
    // Translated, fitted, and rewritten should the language change while it shows.
    LocalText::SetText(tipText.get(), text);
}

// The group is the target of the fades, so this ends whichever one is running. Without it an old
// fade-out would go on working against the next fade-in.
void CtrGameTip::StopFade() {
    if (runtime::CanvasGroup* g = canvasGroup.get()) runtime::tweens::kill(g);
}

void CtrGameTip::ShowNormalTips(GameTipType type, runtime::Vec3 position, std::function<void()> onEnd, float time) {
    ShowGuideTips(TextOf(type), position, std::move(onEnd), time);
}

void CtrGameTip::ShowGuideTips(const std::string& text, runtime::Vec3 position, std::function<void()> onEnd, float time) {
    GameObject* self = gameObject();
    // ForceStopTip leaves this flag set, so a bubble taken again in mid-show comes through here
    // and keeps its present opacity.
    if (showing) {
        // The bubble stays where it is with the new text and its time starts over.
        StopFade();
        SetText(text);
        if (cor) cor.stop();
    } else {
        showing = true;
        if (runtime::CanvasGroup* g = canvasGroup.get()) g->setAlpha(0.0f);
        SetText(text);
        self->rectTransform().setPosition(position);
        self->setAsLastSibling();
        self->setActive(true);
    }
    // On a reused bubble this replaces the end action of the interrupted show, which is never run;
    // the new one does the returning.
    onEnd_ = std::move(onEnd);
    cor = startRoutine(ShowRoutine(this, time));
}

runtime::Routine CtrGameTip::ShowRoutine(CtrGameTip* self, float time) {
    // The text has its final size one frame on.
    co_await runtime::nextFrame();
    runtime::Image* b = self->bg.get();
    runtime::Text* t = self->tipText.get();
    if (b && t) {
        auto& rt = b->gameObject()->rectTransform();
        // The background is a tenth wider than the text: a preferred width of 200 gives 220. Its
        // height is kept.
        const float width = t->preferredWidth() * 1.1f;
        rt.setSizeDelta({width, rt.sizeDelta().y});
        const float scale = self->gameObject()->rectTransform().lossyScale().x;
        // A zero scale would make the division below fail.
        if (scale > 0) {
            const float half = scale * width * 0.5f;
            const float x = self->gameObject()->rectTransform().position().x;
            // Here x is the bubble's centre and half its half width, both in world units. With
            // edges 0 and 720 and half 100, a centre at 60 is moved right by 40 and one at 680
            // left by 60. If both sides overflow, the right edge decides.
            float shift = half > x - MgrGameTip::leftX ? half - (x - MgrGameTip::leftX) : 0.0f;
            if (MgrGameTip::rightX - x < half) shift = MgrGameTip::rightX - x - half;
            const runtime::Vec3 local = rt.localPosition();
            // Dividing by the scale turns the world shift into local units. The offset is set and
            // not added, so a reused bubble with a shorter text can move back to the centre.
            rt.setLocalPosition({shift / scale, local.y, local.z});
        }
    }
    if (runtime::CanvasGroup* g = self->canvasGroup.get()) {
        // The fade-in takes time only for the opacity still missing: from 0 it lasts 0.1 s, from
        // 0.4 it lasts 0.06 s, and at full opacity no time at all.
        const float in = (1.0f - g->alpha()) * CtrGameTip::SHOW_TIP_ANI_TIME;
        runtime::tweens::fade(*g, 1.0f, in);
        co_await runtime::seconds(in);
    }
    co_await runtime::seconds(time);
    if (runtime::CanvasGroup* g = self->canvasGroup.get()) {
        runtime::tweens::fade(*g, 0.0f, CtrGameTip::SHOW_TIP_ANI_TIME);
        co_await runtime::seconds(CtrGameTip::SHOW_TIP_ANI_TIME);
    }
    self->showing = false;
    self->gameObject()->setActive(false);
    // The action returns the bubble to the pool, and OnReturned clears onEnd_. Moving it into a
    // local first keeps it alive while it runs.
    std::function<void()> end = std::move(self->onEnd_);
    self->onEnd_ = nullptr;
    if (end) end();
}

// Halts the show without finishing it: the end action is not run and the bubble stays visible,
// ready for a new text.
void CtrGameTip::ForceStopTip() {
    StopFade();
    if (cor) cor.stop();
    stopAllRoutines();
}

void CtrGameTip::OnTaken() { ObjectUtil::SetVisibleByOffset(gameObject(), true); }

void CtrGameTip::OnReturned() {
    // Called from the end of the show routine itself, which is finishing: only its fades stop.
    StopFade();
    // With the flag down, the next show takes the full opening path and sets the position anew.
    showing = false;
    onEnd_ = nullptr;
    ObjectUtil::SetVisibleByOffset(gameObject(), false);
}

// ---------------------------------------------------------------------------------------------

void MgrGameTip::Init(GameObject* tipTemplate, GameObject* tipsParent, GameObject* panelRect) {
    tipsParent_ = tipsParent ? tipsParent->handle() : runtime::Handle<GameObject>();
    if (panelRect) {
        // The edges are measured once, here; a panel at x 100 with width 500 gives 100 and 600.
        // Without a panel the former values stay.
        const runtime::Rect r = panelRect->rectTransform().worldBounds();
        leftX = r.x;
        rightX = r.x + r.width;
    }
    tipTemplate_ = tipTemplate ? tipTemplate->handle() : runtime::Handle<GameObject>();
    // A repeated Init replaces the pool and forgets which cell had which bubble.
    tipPool.emplace([this] { return NewTip(); });
    blockIndex_CtrTip_Dic.clear();
}

void MgrGameTip::PooledTip::OnBackToPool() {
    if (CtrGameTip* t = tip.get()) t->OnReturned();
}

void MgrGameTip::PooledTip::OnOutPool() {
    if (CtrGameTip* t = tip.get()) t->OnTaken();
}

CtrGameTip* MgrGameTip::TipOf(int cellIndex) const {
    auto it = blockIndex_CtrTip_Dic.find(cellIndex);
    return it == blockIndex_CtrTip_Dic.end() ? nullptr : it->second->tip.get();
}

MgrGameTip::TipPtr MgrGameTip::NewTip() {
    GameObject* tmpl = tipTemplate_.get();
    GameObject* parent = tipsParent_.get();
    if (!tmpl || !parent) {
        runtime::logError("game tip: no bubble template or parent");
        return nullptr;
    }
    GameObject* o = tmpl->clone(parent);
    o->setName("GameTip");
    auto item = std::make_shared<PooledTip>();
    item->tip = runtime::Handle<CtrGameTip>(o->addComponent<CtrGameTip>()->Init(parent));
    return item;
}

CtrGameTip* MgrGameTip::Take(int cellIndex) {
    auto it = blockIndex_CtrTip_Dic.find(cellIndex);
    if (it != blockIndex_CtrTip_Dic.end()) {
        // The cell still has a living bubble, so only its show is halted; the entry stays, and the
        // caller restarts it.
        if (CtrGameTip* shown = it->second->tip.get()) {
            shown->ForceStopTip();
            return shown;
        }
        blockIndex_CtrTip_Dic.erase(it);
    }
    if (!tipPool) return nullptr;
    // A bubble destroyed with its panel is dropped; the pool's factory makes a new one.
    TipPtr item = tipPool->Take();
    while (item && !item->tip.get()) item = tipPool->Take();
    if (!item) return nullptr;
    blockIndex_CtrTip_Dic[cellIndex] = item;
    return item->tip.get();
}

void MgrGameTip::Release(int cellIndex, const TipPtr& tip) {
    auto it = blockIndex_CtrTip_Dic.find(cellIndex);
    // The entry goes only if it still names this bubble, so a late return cannot remove another
    // bubble's entry for the cell.
    if (it != blockIndex_CtrTip_Dic.end() && it->second == tip) blockIndex_CtrTip_Dic.erase(it);
    if (tipPool) tipPool->Give(tip);
}

std::function<void()> MgrGameTip::EndOf(int cellIndex, TipPtr tip, std::function<void()> onTipEnd) {
    // The action may outlive the manager, so it holds a handle and not a plain pointer. With the
    // manager gone the return is skipped but the caller's callback still runs.
    runtime::Handle<MgrGameTip> self(this);
    return [self, tip = std::move(tip), cellIndex, onTipEnd = std::move(onTipEnd)] {
        // Releasing comes first, so that a callback which asks for a new tip on the same cell
        // finds the cell free.
        if (MgrGameTip* m = self.get()) m->Release(cellIndex, tip);
        if (onTipEnd) onTipEnd();
    };
}

void MgrGameTip::AddTipsCorePlay(int cellIndex, runtime::Vec3 position, GameTipType type, float time,
                                 std::function<void()> onTipEnd) {
    if (!ShowTip) return;
    CtrGameTip* tip = Take(cellIndex);
    if (!tip) return;
    tip->SetColor(ThemeColors::Get(ThemeColors::Table().gameTipNormal, theme).toHtml());
    // Take has just made sure that the cell has an entry, so the lookup yields the bubble being
    // shown.
    tip->ShowNormalTips(type, position, EndOf(cellIndex, blockIndex_CtrTip_Dic[cellIndex], std::move(onTipEnd)), time);
}

void MgrGameTip::AddTipsGuide(int cellIndex, runtime::Vec3 position, const std::string& text, float time,
                              std::function<void()> onTipEnd) {
    if (!ShowTip) return;
    CtrGameTip* tip = Take(cellIndex);
    if (!tip) return;
    tip->SetColor(GUIDE_COLOR);
    tip->ShowGuideTips(text, position, EndOf(cellIndex, blockIndex_CtrTip_Dic[cellIndex], std::move(onTipEnd)), time);
}

}  // namespace sudoku
