/*
 * Shows the activity gallery as a long scrolling list built from a small, fixed set of line
 * objects. InitUI must run first, as it finds the scroll parts and measures the template line;
 * Init then fetches the items, sizes the content for all of them and fills the first lines. After
 * that, lateUpdate follows the content's movement and moves lines that left the viewport to the
 * other end, where SetData gives them their new item. Pictures load through callbacks, so a line
 * checks that it still shows the same item before accepting one.
 */
#include "daily/InfiniteScrollForActi.h"

#include <algorithm>

#include "daily/PageCupRoom.h"
#include "daily/PopActi.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/RawImage.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/ScrollRect.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIEnvironment.h"
#include "ui/framework/UIManager.h"
#include "ui/language/LanguageManager.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

using runtime::GameObject;

namespace {
void localized(GameObject* o, const std::string& key) {
    auto* text = o ? o->getComponent<runtime::Text>() : nullptr;
    if (!text) return;
    if (LanguageManager::Exists()) LanguageManager::Instance().ApplyText(text, key, true, true);
    else text->setText(key);
}
void setActive(GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}
}  // namespace

// ---- one picture

std::string CtrActiSprite::GetDateStr(const MyDateDtime& t) {
    return std::to_string(t.d) + "/" + std::to_string(t.mo) + "/" + std::to_string(t.y);
}

void CtrActiSprite::SetInfo(const std::optional<ActiSpriteInfo>& info) {
    actiSpriteInfo = info;
    if (GameObject* image = gameObject()->findChild("Image"))
        if (auto* raw = image->getComponent<runtime::RawImage>()) {
            raw->setTexture(info ? info->sprite : nullptr);
            // With no texture the picture turns fully transparent, so an empty cell does not show
            // a blank rectangle.
            raw->setColor(raw->texture() ? runtime::Color::white() : runtime::Color::clear());
        }
    localized(gameObject()->findChild("ActiName"), info ? info->json.actiName() : std::string());
    if (GameObject* date = gameObject()->findChild("Date"))
        if (auto* t = date->getComponent<runtime::Text>()) t->setText(info ? GetDateStr(info->obtainTime) : std::string());
}

void CtrActiSprite::onPointerClick(runtime::PointerEventData&) {
    // A cell without info, such as one still waiting for its picture, ignores taps.
    if (MgrInput::block() || !actiSpriteInfo || !UIManager::Exists()) return;
    UIManager::Instance().OpenPop<PopActiReward>(UIParam(this));
}

// ---- one line

void CtrActiContent::Init() {
    if (GameObject* title = gameObject()->findChild("Title")) titleRect = title->handle();
    if (GameObject* sprites = gameObject()->findChild("Sprites")) {
        spritesRect = sprites->handle();
        for (int i = 0; i < ROW_COUNT; ++i) {
            GameObject* cell = sprites->findChild("Sprite" + std::to_string(i));
            if (!cell) continue;
            auto* sprite = cell->getComponent<CtrActiSprite>();
            // A component already on the cell is reused, so the cell never ends up with two.
            if (!sprite) sprite = cell->addComponent<CtrActiSprite>();
            ctrActiSpriteArr[i] = runtime::Handle<CtrActiSprite>(sprite);
        }
    }
    // Lines are created when the list is filled, possibly after the last theme change, so each one
    // colours itself here.
    ApplyTheme(UIEnvironment::CurrentTheme());
}

void CtrActiContent::SetData(int index, const ActiGalleryItem& item) {
    // Set before any loading starts, because the load callback compares it with the index it was
    // started for.
    posIndex = index;
    actiScrollContent = item;
    const bool title = item.type == ActiGalleryItemType::ActiSort;
    setActive(titleRect.get(), title);
    setActive(spritesRect.get(), !title);
    if (title) {
        localized(titleRect ? titleRect->findChild("Text") : nullptr, item.actiSort);
        return;
    }
    for (int i = 0; i < ROW_COUNT; ++i) {
        CtrActiSprite* cell = ctrActiSpriteArr[i].get();
        if (!cell) continue;
        // A last row may be short: with one picture, cell 0 is used and the others are hidden.
        const bool used = i < static_cast<int>(item.saveJsonList.size());
        setActive(cell->gameObject(), used);
        if (!used) continue;
        // Cleared before the load begins, or a recycled cell would go on showing the previous
        // item's picture until the new one arrives.
        cell->SetInfo(std::nullopt);
        runtime::Handle<CtrActiSprite> target(cell);
        runtime::Handle<CtrActiContent> self(this);
        MgrActiSave::LoadSpriteInfo(item.saveJsonList[i], [target, self, index](std::optional<ActiSpriteInfo> info) {
            // The line may have moved on to another item meanwhile.
            CtrActiContent* line = self.get();
            // For example, a line that moved from item 3 to item 9 drops an answer meant for item
            // 3.
            if (CtrActiSprite* live = target.get(); live && line && line->posIndex == index) live->SetInfo(info);
        });
    }
}

// A line is as tall as whichever of its two parts is shown, so edges and height are measured on
// that part.
GameObject* CtrActiContent::Active() const {
    GameObject* t = titleRect.get();
    return t && t->activeSelf() ? t : spritesRect.get();
}

float CtrActiContent::GetTop() const {
    GameObject* a = Active();
    // Corners run from bottom left to top left first, so index 1 holds the upper edge and index 0
    // the lower one, in world space.
    return a ? a->rectTransform().worldCorners()[1].y : 0.0f;
}

float CtrActiContent::GetBottom() const {
    GameObject* a = Active();
    return a ? a->rectTransform().worldCorners()[0].y : 0.0f;
}

float CtrActiContent::Height() const {
    GameObject* a = Active();
    return a ? a->rectTransform().rect().height : 0.0f;
}

void CtrActiContent::ApplyTheme(ThemeId theme) {
    const ThemeColors& t = ThemeColors::Table();
    if (GameObject* title = titleRect ? titleRect->findChild("Text") : nullptr)
        if (auto* text = title->getComponent<runtime::Text>()) text->setColor(ThemeColors::Get(t.pageTitle, theme));
    for (const auto& h : ctrActiSpriteArr) {
        CtrActiSprite* cell = h.get();
        if (!cell) continue;
        if (auto* frame = cell->gameObject()->getComponent<runtime::Graphic>())
            frame->setColor(ThemeColors::Get(t.settingItemBG, theme));
        if (GameObject* name = cell->gameObject()->findChild("ActiName"))
            if (auto* text = name->getComponent<runtime::Text>()) text->setColor(ThemeColors::Get(t.pageTitle, theme));
        if (GameObject* date = cell->gameObject()->findChild("Date"))
            if (auto* text = date->getComponent<runtime::Text>()) text->setColor(ThemeColors::Get(t.sta_item_leftTxt, theme));
    }
}

// ---- the list

void InfiniteScrollForActi::InitUI(PageCupRoom*) {
    auto* scroll = gameObject()->getComponent<runtime::ScrollRect>();
    if (!scroll) {
        runtime::logError("InfiniteScrollForActi: no scroll view on {}", gameObject()->name());
        return;
    }
    scrollRect_ = runtime::Handle<runtime::ScrollRect>(scroll);
    if (GameObject* vp = scroll->viewport()) viewPort_ = vp->handle();
    if (GameObject* c = scroll->content()) content_ = c->handle();
    GameObject* line = content_ ? content_->findChild("Line") : nullptr;
    if (!line) {
        runtime::logError("InfiniteScrollForActi: no line template");
        return;
    }
    template_ = line->handle();
    // The template only serves for cloning and measuring; copies are switched on one by one in
    // Init.
    line->setActive(false);
    if (GameObject* title = line->findChild("Title")) TitleHeight = title->rectTransform().rect().height;
    if (GameObject* sprites = line->findChild("Sprites")) SpritesHeight = sprites->rectTransform().rect().height;
}

bool InfiniteScrollForActi::IsTitle(int item) const {
    // An index outside the list counts as no title, so neighbours can be asked about without a
    // range check.
    return item >= 0 && item < static_cast<int>(actiContentList.size()) && actiContentList[item].type == ActiGalleryItemType::ActiSort;
}

void InfiniteScrollForActi::Init() {
    actiContentList = MgrActiSave::Instance().BuildGalleryItems();
    const int items = static_cast<int>(actiContentList.size());
    if (GameObject* none = viewPort_ ? viewPort_->find("bg/NoData") : nullptr) none->setActive(items == 0);
    int titles = 0;
    for (int i = 0; i < items; ++i) titles += IsTitle(i) ? 1 : 0;
    GameObject* content = content_.get();
    GameObject* templ = template_.get();
    if (!content || !templ) return;
    // The content gets its full height although few lines exist, so the scroll range matches the
    // whole list. Two titles and five rows give one spacingY, two TitleHeight and five
    // SpritesHeight: the gap stands before each title except the first, as in LayoutItems.
    const float height = spacingY * static_cast<float>(std::max(titles - 1, 0)) + TitleHeight * static_cast<float>(titles) +
                         SpritesHeight * static_cast<float>(items - titles);
    content->rectTransform().setSizeDelta({content->rectTransform().sizeDelta().x, height});
    totalItemCount = items;
    fixedItemNum = std::min(items, MAXITEMCOUNT);
    // The pool only grows. A later Init with fewer items reuses the existing lines and hides the
    // surplus below.
    while (static_cast<int>(itemList.size()) < fixedItemNum) {
        GameObject* copy = templ->clone(content);
        copy->setName("Line" + std::to_string(itemList.size()));
        copy->setActive(true);
        auto* line = copy->addComponent<CtrActiContent>();
        line->Init();
        itemList.emplace_back(line);
    }
    for (int i = 0; i < static_cast<int>(itemList.size()); ++i)
        if (CtrActiContent* line = itemList[i].get()) setActive(line->gameObject(), i < fixedItemNum);
    LayoutItems();
    // Makes the next lateUpdate only record the content's position, since a difference from an
    // older lastY would look like scrolling.
    firstFrame_ = true;
    inited = true;
}

void InfiniteScrollForActi::LayoutItems() {
    float y = 0.0f;
    for (int i = 0; i < fixedItemNum; ++i) {
        CtrActiContent* line = itemList[i].get();
        if (!line) continue;
        // y grows downwards and is negated for the anchor. For title, row, title, the lines sit at
        // 0, -TitleHeight and -(TitleHeight + SpritesHeight + spacingY).
        if (i > 0 && IsTitle(i)) y += spacingY;
        line->SetData(i, actiContentList[i]);
        line->gameObject()->rectTransform().setAnchoredPosition({0.0f, -y});
        y += IsTitle(i) ? TitleHeight : SpritesHeight;
    }
    // These are slots in itemList, not item numbers. The first fixedItemNum slots form a ring,
    // which starts in list order here.
    top_Pos_Index = 0;
    bottom_Pos_Index = std::max(fixedItemNum - 1, 0);
}

void InfiniteScrollForActi::StopCheck() {
    // The remaining glide is stopped as well, because without the check the content could move on
    // with no lines being recycled.
    if (runtime::ScrollRect* s = scrollRect_.get()) s->setVelocity({0, 0});
    checkScroll = false;
}

void InfiniteScrollForActi::calcViewPort() {
    GameObject* vp = viewPort_.get();
    if (!vp) return;
    const auto corners = vp->rectTransform().worldCorners();
    // Measured once, at the first scroll check, and kept; the bounds are in world space like the
    // edges of the lines they are compared with.
    top_Bound = corners[1].y;
    bottom_Bound = corners[0].y;
    boundsKnown_ = true;
}

void InfiniteScrollForActi::lateUpdate() {
    if (!inited || totalItemCount <= 0 || !checkScroll) return;
    GameObject* content = content_.get();
    if (!content) return;
    const float y = content->rectTransform().anchoredPosition().y;
    offsetY = y - lastY;
    lastY = y;
    if (firstFrame_) {
        firstFrame_ = false;
        return;
    }
    if (!boundsKnown_) calcViewPort();
    // A growing y moves the content up, so lines leave at the top and are needed at the bottom.
    if (offsetY > 0) {
        // A fast swipe can pass several lines in one frame, so lines are moved until the top one
        // is in view again or the last item is reached.
        while (RecycleTopToBottom()) {}
    } else if (offsetY < 0) {
        while (RecycleBottomToTop()) {}
    }
}

// Acts only once the top line's lower edge has passed above the viewport and an item remains after
// the bottom line.
bool InfiniteScrollForActi::RecycleTopToBottom() {
    CtrActiContent* top = itemList[top_Pos_Index].get();
    CtrActiContent* bottom = itemList[bottom_Pos_Index].get();
    if (!top || !bottom || !(top->GetBottom() > top_Bound)) return false;
    const int b = bottom->posIndex;
    if (b >= totalItemCount - 1) return false;
    // The distance from item b to the next is b's own height, plus the gap when a title follows a
    // row. So row to row is SpritesHeight, and row to title is spacingY + SpritesHeight.
    const float d = IsTitle(b) ? TitleHeight : !IsTitle(b + 1) ? SpritesHeight : spacingY + SpritesHeight;
    const runtime::Vec2 at = bottom->gameObject()->rectTransform().anchoredPosition();
    top->gameObject()->rectTransform().setAnchoredPosition({at.x, at.y - d});
    top->SetData(b + 1, actiContentList[b + 1]);
    // The freed slot becomes the bottom and the next one the top: with 4 lines, top 0 and bottom 3
    // become top 1 and bottom 0.
    bottom_Pos_Index = top_Pos_Index;
    top_Pos_Index = (top_Pos_Index + 1) % fixedItemNum;
    return true;
}

// The mirror of RecycleTopToBottom: the bottom line moves above the top one once it lies wholly
// below the viewport, unless item 0 is already shown.
bool InfiniteScrollForActi::RecycleBottomToTop() {
    CtrActiContent* top = itemList[top_Pos_Index].get();
    CtrActiContent* bottom = itemList[bottom_Pos_Index].get();
    if (!top || !bottom || !(bottom->GetTop() < bottom_Bound)) return false;
    const int t = top->posIndex;
    if (t <= 0) return false;
    // Here the height of the item being added counts, t - 1, plus the gap if the present top item
    // is a title.
    const float d = IsTitle(t) ? spacingY + SpritesHeight : !IsTitle(t - 1) ? SpritesHeight : TitleHeight;
    const runtime::Vec2 at = top->gameObject()->rectTransform().anchoredPosition();
    bottom->gameObject()->rectTransform().setAnchoredPosition({at.x, at.y + d});
    bottom->SetData(t - 1, actiContentList[t - 1]);
    top_Pos_Index = bottom_Pos_Index;
    // Adding fixedItemNum first keeps the remainder from going negative: with 4 lines, slot 0
    // steps back to 3.
    bottom_Pos_Index = (bottom_Pos_Index + fixedItemNum - 1) % fixedItemNum;
    return true;
}

void InfiniteScrollForActi::ApplyTheme(ThemeId theme) {
    // Hidden surplus lines are coloured too, so they have the right theme if a later Init shows
    // them again.
    for (const auto& h : itemList)
        if (CtrActiContent* line = h.get()) line->ApplyTheme(theme);
    if (GameObject* none = viewPort_ ? viewPort_->find("bg/NoData") : nullptr)
        if (auto* text = none->getComponent<runtime::Text>())
            text->setColor(ThemeColors::Get(ThemeColors::Table().sta_item_leftTxt, theme));
}

}  // namespace sudoku
