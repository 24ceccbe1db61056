/*
 * Fills, themes and closes the event notices, the paged help and the picture reward. A notice
 * receives its event id as the show parameter, looks the record up in MgrActiConf, requests the
 * cover asynchronously and leaves the wording to its subclass through SetMainText. The reward
 * takes its picture from the activity page or from a gallery tile, and that source decides what
 * its OK button does. Taps and late answers go through a Handle to the pop-up, which is tested
 * before use because the pop-up may be gone by then. LoadUI has to come before OnShow, since the
 * showing code reaches the layout through the handles stored there.
 */
#include "daily/PopActi.h"

#include "common/LocalText.h"
#include "daily/InfiniteScrollForActi.h"
#include "daily/MgrActiConf.h"
#include "daily/MgrActivity.h"
#include "daily/PageActivityPuzzle.h"
#include "daily/PopQueue.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/graphics/Graphic.h"
#include "runtime/ui/graphics/RawImage.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/ScrollRect.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIManager.h"
#include "ui/language/BehavApplyLanguage.h"
#include "ui/lists/CarouselFigure.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

using runtime::GameObject;

namespace {

// Gives null when the root, the node or its Text component is missing, so callers test one result
// instead of three.
runtime::Text* textAt(GameObject* root, const char* path) {
    GameObject* o = root ? root->find(path) : nullptr;
    return o ? o->getComponent<runtime::Text>() : nullptr;
}

// Assigns the handler rather than adding one, so wiring the same node twice keeps the later
// action. A tap made while input is blocked is dropped, not kept for later. A missing node is
// logged and the remaining buttons can still be wired.
void onClick(GameObject* root, const char* path, std::function<void()> action) {
    GameObject* o = root ? root->find(path) : nullptr;
    if (!o) {
        runtime::logError("activity pop-up: no {}", path);
        return;
    }
    MgrInputForClick::Get(o)->onClick = [action = std::move(action)](GameObject*) {
        if (!MgrInput::block() && action) action();
    };
}

// A null texture makes the image fully transparent, which is how a picture is hidden while its
// successor loads. The colour is chosen from the texture read back from the image, because the
// argument has already been moved from.
void showTexture(GameObject* image, TexturePtr texture) {
    auto* raw = image ? image->getComponent<runtime::RawImage>() : nullptr;
    if (!raw) return;
    raw->setTexture(std::move(texture));
    raw->setColor(raw->texture() ? runtime::Color::white() : runtime::Color::clear());
}

}  // namespace

// ---- notices

std::string PopActiBase::StripSpacesForCjk(const std::string& text) {
    // With no language manager the code counts as English and the text comes back unchanged.
    const std::string code = LanguageManager::Exists() ? LanguageManager::Instance().CurrentCode() : std::string("en");
    if (code != "zh-CN" && code != "ja" && code != "zh-TW" && code != "zh") return text;
    std::string out;
    // Going byte by byte cannot split a UTF-8 character, as the byte of a plain space does not
    // occur inside a multibyte one. Full-width spaces stay.
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

void PopActiBase::LoadUI() {
    BasePop::LoadUI();
    GameObject* p = panel();
    auto keep = [&](const char* path) { GameObject* o = p ? p->find(path) : nullptr; return o ? o->handle() : runtime::Handle<GameObject>(); };
    actiBGImg_ = keep("actiBG");
    actiImg_ = keep("actiBG/Mask/Image");
    actiNameTxt_ = runtime::Handle<runtime::Text>(textAt(p, "actiBG/Title"));
    papkerWorkTxt_ = runtime::Handle<runtime::Text>(textAt(p, "Text"));
    runtime::Handle<PopActiBase> self(this);
    // OnOk is virtual, so this one wiring serves each kind of notice.
    onClick(panel(), "Bottom/OKBtn", [self] {
        if (PopActiBase* pop = self.get()) pop->OnOk();
    });
}

void PopActiBase::OnShow(const UIParam& param) {
    BasePop::OnShow(param);
    // The pointer form of any_cast gives null on a mismatch instead of throwing. The id must have
    // been stored as exactly an int; another integer type would not match.
    const int* id = std::any_cast<int>(&param);
    if (!id) {
        runtime::logError("acti no param");
        return;
    }
    SetActiInfo(*id);
}

void PopActiBase::SetActiInfo(int id) {
    // Stored before the lookup, so ActiID() names the requested event even when no record is
    // found.
    actiID_ = id;
    const auto record = MgrActiConf::Instance().GetJson(id);
    if (!record) {
        runtime::logError("activity pop-up: no activity {}", id);
        return;
    }
    GameObject* image = actiImg_.get();
    // The old cover is cleared first; otherwise the previous event's picture would stand beside
    // the new name until the load ends.
    showTexture(image, nullptr);
    // The picture may come after the pop-up closed and opened again for another event: only
    // the answer to its latest request is shown.
    const int request = ++pictureRequest_;
    runtime::Handle<PopActiBase> self(this);
    runtime::Handle<GameObject> target(image);
    // The request number is raised before this call, so an answer that comes at once still
    // matches. If event 5 was request 1 and event 6 is request 2, a late cover for 5 carries 1,
    // differs from 2 and is dropped.
    MgrActiConf::Instance().LoadSpriteAsyncById(id, 0, [self, request, target](TexturePtr texture) {
        if (PopActiBase* pop = self.get(); pop && pop->pictureRequest_ == request) showTexture(target.get(), std::move(texture));
    });
    LocalText::SetText(actiNameTxt_.get(), record->actiName());
    SetMainText(record->actiName());
}

// Keeps mainText_ equal to what the label shows. When no label comes back, the translation is
// stored instead, so MainText() still has the sentence.
void PopActiBase::SetSentence(const std::string& key, const FormatArgs& args) {
    // The sentence keeps the layout's font size; it wraps rather than shrinks.
    if (runtime::Text* text = LocalText::SetTextNoFit(papkerWorkTxt_.get(), key, args)) mainText_ = text->text();
    else mainText_ = LanguageManager::Instance().Translate(key, args);
}

void PopActiBase::ApplyTheme(ThemeId theme) {
    BasePop::ApplyTheme(theme);
    ApplyPopTheme(theme);
    const ThemeColors& t = ThemeColors::Table();
    for (runtime::Text* text : {papkerWorkTxt_.get(), actiNameTxt_.get()})
        if (text) text->setColor(ThemeColors::Get(t.pop_title, theme));
}

// The untouched name is the translation key, so spaces are stripped only from the result;
// stripping first would look up a different key.
static std::string TranslatedName(const std::string& name) { return PopActiBase::StripSpacesForCjk(BehavApplyLanguage::Translate(name)); }

void PopActiStart::SetMainText(const std::string& actiName) {
    // The English sentence is itself the translation key. Changing a word or a space here also
    // means changing the key in the language tables.
    SetSentence("{0} event has started, take part in it to get the beautiful pictures.", {TranslatedName(actiName)});
}

void PopActiOver::SetMainText(const std::string& actiName) {
    SetSentence("{0} event is over, please look forward to the next event.", {TranslatedName(actiName)});
}

void PopActiTrailer::OnShow(const UIParam& param) {
    // The queue is held before anything is shown, and OnOk hands it back. A new way to close this
    // pop-up must release it too, or the queue stays held.
    if (PopQueue::Exists()) PopQueue::Instance().SetCanGoNext(false);
    PopActiBase::OnShow(param);
}
void PopActiTrailer::SetMainText(const std::string& actiName) {
    // The remaining time is read once per showing, so the sentence does not count down while open.
    // Without the activity manager {1} is filled with an empty string.
    const std::string span = MgrActivity::Exists() ? MgrActivity::FormatTimeSpan(MgrActivity::Instance().GetTimeToStart()) : "";
    SetSentence("{0} event will start in {1}, please wait for it!", {TranslatedName(actiName), StripSpacesForCjk(span)});
}
void PopActiTrailer::OnOk() {
    // The queue is released in the close callback rather than right after the call, so the next
    // pop-up waits for this one to close.
    UIManager::Instance().ClosePop<PopActiTrailer>({}, false, [] {
        if (PopQueue::Exists()) PopQueue::Instance().SetCanGoNext(true);
    });
}

// ---- help

void PopActiHelp::LoadUI() {
    BasePop::LoadUI();
    GameObject* p = panel();
    GameObject* view = p ? p->find("Center/Scroll View") : nullptr;
    CarouselFigure* cf = CarouselFigure::OnScrollView(view);
    if (!cf) {
        runtime::logError("PopActiHelp: no Center/Scroll View");
        return;
    }
    cf_ = runtime::Handle<CarouselFigure>(cf);
    cf->Init(totalCount, 0, false);
    runtime::Handle<PopActiHelp> self(this);
    // The arrows are refreshed from the carousel's own report, so a page change by swipe and one
    // by arrow tap take the same path.
    cf->OnContentChanged.addListener([self](int page) {
        if (PopActiHelp* pop = self.get()) pop->OnContentChanged(page);
    });
    leftBtn_ = runtime::Handle<GameObject>(p->find("leftArrow"));
    rightBtn_ = runtime::Handle<GameObject>(p->find("rightArrow"));
    // The right arrow holds both an image and this text. The last page swaps the first for the
    // second, and the text has its own click that closes the help.
    doneBtn_ = runtime::Handle<GameObject>(rightBtn_ ? rightBtn_->find("Text") : nullptr);
    closeBtn_ = runtime::Handle<GameObject>(p->find("Top/closeBtn"));
    auto close = [] { UIManager::Instance().ClosePop<PopActiHelp>(); };
    onClick(p, "Top/closeBtn", close);
    onClick(p, "rightArrow/Text", close);
    // Positions run from 0 to totalCount - 1; the check keeps a tap on the first page from asking
    // for position -1.
    onClick(p, "leftArrow", [self] {
        PopActiHelp* pop = self.get();
        if (pop && pop->cf_ && pop->cf_->CurPosIndex() > 0) pop->cf_->MoveToPos(pop->cf_->CurPosIndex() - 1, -1.0f, false);
    });
    // On the last page, position 2 of 0 to 2, this does nothing; closing is left to the nested
    // text.
    onClick(p, "rightArrow", [self] {
        PopActiHelp* pop = self.get();
        if (pop && pop->cf_ && pop->cf_->CurPosIndex() < totalCount - 1)
            pop->cf_->MoveToPos(pop->cf_->CurPosIndex() + 1, -1.0f, false);
    });
    if (GameObject* left = leftBtn_.get()) left->setActive(false);
}

void PopActiHelp::OnShow(const UIParam& param) {
    BasePop::OnShow(param);
    if (CarouselFigure* cf = cf_.get()) cf->MoveToPos(0, 0.0f, false);
    // Called directly so that the arrows are right even if the carousel was already on the first
    // page and reports no change.
    OnContentChanged(0);
}

// With three pages, page 0 hides the left arrow, page 1 shows both arrows, and page 2 replaces the
// right arrow's image with the closing text.
void PopActiHelp::OnContentChanged(int page) {
    GameObject* left = leftBtn_.get();
    GameObject* right = rightBtn_.get();
    if (left) left->setActive(page != 0);
    if (GameObject* arrow = right ? right->find("Image") : nullptr) arrow->setActive(page != totalCount - 1);
    if (GameObject* done = doneBtn_.get()) done->setActive(page == totalCount - 1);
}

void PopActiHelp::ApplyTheme(ThemeId theme) {
    BasePop::ApplyTheme(theme);
    ApplyPopTheme(theme);
    const ThemeColors& t = ThemeColors::Table();
    for (int i = 1; i <= totalCount; ++i) {
        // The page nodes are numbered from 1 while carousel positions start at 0, so position 0 is
        // Page1.
        const std::string path = "Center/Scroll View/Viewport/Content/Page" + std::to_string(i) + "/Text";
        if (runtime::Text* text = textAt(panel(), path.c_str())) text->setColor(ThemeColors::Get(t.pop_title, theme));
    }
    if (runtime::Text* title = textAt(panel(), "Top/Title")) title->setColor(ThemeColors::Get(t.pop_title, theme));
}

// ---- a collected picture

void PopActiReward::LoadUI() {
    BasePop::LoadUI();
    GameObject* p = panel();
    auto keep = [&](const char* path) { GameObject* o = p ? p->find(path) : nullptr; return o ? o->handle() : runtime::Handle<GameObject>(); };
    spriteImg_ = keep("Center/Image");
    okBtn_ = keep("Bottom/OkBtn");
    actiNameTxt_ = runtime::Handle<runtime::Text>(textAt(p, "Center/ActiName"));
    dateTxt_ = runtime::Handle<runtime::Text>(textAt(p, "Center/Date"));
    // The parent and position are recorded here, before a first flight can change them, because
    // OnOk moves this object out of the pop-up.
    if (GameObject* ani = p ? p->find("Center/ImageForAni") : nullptr) {
        spriteImgForAni_ = ani->handle();
        aniHome_ = ani->parent()->handle();
        aniPos_ = ani->rectTransform().anchoredPosition();
    }
    runtime::Handle<PopActiReward> self(this);
    onClick(panel(), "Bottom/OkBtn", [self] {
        if (PopActiReward* pop = self.get()) pop->OnOk();
    });
}

void PopActiReward::OnShow(const UIParam& param) {
    BasePop::OnShow(param);
    // Cleared on each showing, so Info() does not report the last picture while a new one is
    // awaited.
    info_.reset();
    page_ = {};
    // OnOk hides this picture when the flight starts, so a reused pop-up has to turn it on again.
    if (GameObject* image = spriteImg_.get()) image->setActive(true);
    if (GameObject* ani = spriteImgForAni_.get()) {
        // Back from its last flight.
        runtime::tweens::kill(ani);
        // The parent is restored before the position, because an anchored position only has
        // meaning relative to its parent.
        if (GameObject* home = aniHome_.get(); home && ani->parent() != home) ani->setParent(home, false);
        ani->rectTransform().setAnchoredPosition(aniPos_);
        ani->rectTransform().setLocalScale({1, 1, 1});
        ani->setActive(false);
    }
    runtime::Handle<PopActiReward> self(this);
    auto set = [self](std::optional<ActiSpriteInfo> info) {
        if (PopActiReward* pop = self.get()) pop->SetInfo(info);
    };
    // std::any matches the exact stored type and knows nothing of inheritance. A page passed as
    // BasePage* therefore misses this branch and needs the next one, where dynamic_cast checks
    // what it really is.
    if (const auto* page = std::any_cast<PageActivityPuzzle*>(&param); page && *page) {
        source_ = Source::Page;
        page_ = runtime::Handle<PageActivityPuzzle>(*page);
        (*page)->GetCurActiSpriteInfo(set);
    } else if (const auto* base = std::any_cast<BasePage*>(&param); base && dynamic_cast<PageActivityPuzzle*>(*base)) {
        source_ = Source::Page;
        page_ = runtime::Handle<PageActivityPuzzle>(static_cast<PageActivityPuzzle*>(*base));
        page_->GetCurActiSpriteInfo(set);
    } else if (const auto* tile = std::any_cast<CtrActiSprite*>(&param); tile && *tile) {
        source_ = Source::Gallery;
        SetInfo((*tile)->GetSpriteInfo());
    } else {
        // Only a parameter without a value counts as None. A value of another type, or a null
        // pointer, becomes Other, and OnOk treats the two differently.
        source_ = param.has_value() ? Source::Other : Source::None;
    }
}

// An empty result changes nothing, so the state left by OnShow remains. The texture goes to both
// images because the second replaces the first during the flight.
void PopActiReward::SetInfo(const std::optional<ActiSpriteInfo>& info) {
    if (!info) return;
    info_ = info;
    showTexture(spriteImg_.get(), info->sprite);
    showTexture(spriteImgForAni_.get(), info->sprite);
    LocalText::SetText(actiNameTxt_.get(), info->json.actiName());
    LocalText::SetText(dateTxt_.get(), CtrActiSprite::GetDateStr(info->obtainTime));
}

void PopActiReward::OnOk() {
    switch (source_) {
        case Source::Page: {
            GameObject* image = spriteImg_.get();
            GameObject* ani = spriteImgForAni_.get();
            PageActivityPuzzle* page = page_.get();
            // Hidden because the flying copy takes its place; its position can still be read
            // below.
            if (image) image->setActive(false);
            if (ani && image && page) {
                // The flying picture leaves the pop-up so that it outlives its closing; it stays
                // in the pop-up layer, which draws over the page it flies to (the root beneath
                // the layers draws under the pages).
                const runtime::Vec3 at = image->rectTransform().position();
                GameObject* layer = UIManager::Instance().PopParent();
                ani->rectTransform().setLocalScale({1, 1, 1});
                if (layer) ani->setParent(layer, true);
                // Set after the change of parent and in world coordinates, so the copy starts
                // exactly where the hidden picture was, whatever layer it now belongs to.
                ani->rectTransform().setPosition(at);
                page->PlayAni(ani);
            } else if (page) {
                // The page is still told when there is no picture to fly, so it gets its call on
                // both paths.
                page->PlayAni(nullptr);
            }
            // Closing comes last: by now the copy hangs under the layer, outside the panel that
            // closes.
            UIManager::Instance().ClosePop<PopActiReward>();
            break;
        }
        case Source::Gallery: UIManager::Instance().ClosePop<PopActiReward>(); break;
        case Source::None:
            runtime::logError(" no param");
            UIManager::Instance().ClosePop<PopActiReward>();
            break;
        case Source::Other: break;
    }
}

void PopActiReward::ApplyTheme(ThemeId theme) {
    BasePop::ApplyTheme(theme);
    ApplyPopTheme(theme);
    const ThemeColors& t = ThemeColors::Table();
    for (const char* path : {"Center/ActiName", "Center/Title"})
        if (runtime::Text* text = textAt(panel(), path)) text->setColor(ThemeColors::Get(t.pop_title, theme));
    if (runtime::Text* date = textAt(panel(), "Center/Date")) date->setColor(ThemeColors::Get(t.sta_item_leftTxt, theme));
}

}  // namespace sudoku
