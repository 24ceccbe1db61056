#pragma once
// The trophy room's pictures tab: every picture obtained in activities, under the titles of
// their categories, three to a row, each with its event's name and the date it was obtained.
// At most seven line controls exist; a line that leaves the view at one end is moved to the
// other end and shows the next item there.
#include <array>
#include <string>
#include <vector>

#include "daily/ActiPuzzleRes.h"
#include "daily/MgrActiSave.h"
#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/input/EventHandlers.h"
#include "ui/theme/ThemeId.h"

namespace runtime {
class ScrollRect;
}

namespace sudoku {

class PageCupRoom;

// One picture of a row; a tap shows it large.
class CtrActiSprite : public runtime::Component, public runtime::PointerClickHandler {
public:
    void SetInfo(const std::optional<ActiSpriteInfo>& info);
    const std::optional<ActiSpriteInfo>& GetSpriteInfo() const { return actiSpriteInfo; }
    // "{0}/{1}/{2}": day, month, year.
    static std::string GetDateStr(const MyDateDtime& t);
    void onPointerClick(runtime::PointerEventData& data) override;

private:
    std::optional<ActiSpriteInfo> actiSpriteInfo;
};

// One line: a category title or a row of up to three pictures.
class CtrActiContent : public runtime::Component {
public:
    static constexpr int ROW_COUNT = 3;
    void Init();
    void SetData(int index, const ActiGalleryItem& item);
    void ApplyTheme(ThemeId theme);
    float GetTop() const;
    float GetBottom() const;
    float Height() const;
    int posIndex = -1;
    const ActiGalleryItem& Item() const { return actiScrollContent; }
    CtrActiSprite* Sprite(int i) const { return i >= 0 && i < ROW_COUNT ? ctrActiSpriteArr[i].get() : nullptr; }

private:
    runtime::GameObject* Active() const;
    ActiGalleryItem actiScrollContent;
    std::array<runtime::Handle<CtrActiSprite>, ROW_COUNT> ctrActiSpriteArr;
    runtime::Handle<runtime::GameObject> titleRect, spritesRect;
};

class InfiniteScrollForActi : public runtime::Component {
public:
    static constexpr int MAXITEMCOUNT = 7;
    float spacingY = 40.0f;

    void InitUI(PageCupRoom* page);
    void Init();
    void StartCheck() { checkScroll = true; }
    void StopCheck();
    void ApplyTheme(ThemeId theme);
    void lateUpdate() override;

    int TotalItemCount() const { return totalItemCount; }
    int FixedItemNum() const { return fixedItemNum; }
    const std::vector<runtime::Handle<CtrActiContent>>& Lines() const { return itemList; }
    float TitleHeight = 0.0f, SpritesHeight = 0.0f;
    int TopPosIndex() const { return top_Pos_Index; }
    int BottomPosIndex() const { return bottom_Pos_Index; }

private:
    void LayoutItems();
    bool IsTitle(int item) const;
    bool RecycleTopToBottom();
    bool RecycleBottomToTop();
    void calcViewPort();

    runtime::Handle<runtime::ScrollRect> scrollRect_;
    runtime::Handle<runtime::GameObject> viewPort_, content_, template_;
    bool inited = false;
    bool checkScroll = true;
    bool firstFrame_ = true;
    bool boundsKnown_ = false;
    std::vector<runtime::Handle<CtrActiContent>> itemList;
    int top_Pos_Index = 0, bottom_Pos_Index = 0;
    float top_Bound = 0.0f, bottom_Bound = 0.0f;
    float offsetY = 0.0f, lastY = 0.0f;
    int totalItemCount = 0;
    int fixedItemNum = MAXITEMCOUNT;
    std::vector<ActiGalleryItem> actiContentList;
};

}  // namespace sudoku
