/*
 * Sends the player's text to the server and plays a short thank-you on the page. LoadUI finds the
 * widgets once and keeps them as handles, and each later use checks its handle, so a template
 * without one of them loses that function but does not crash the page. OnOK takes the text through
 * SendFeedback, which builds the body and starts the post, and then straight on to PlayThanks. The
 * thanks therefore confirm the tap, not the delivery.
 */
#include "ads/PageFeedback.h"

#include "analytics/AnalyticsLogger.h"
#include "net/HttpUtil.h"
#include "net/ServerHosts.h"
#include "runtime/core/GameObject.h"
#include "runtime/json/JsonValue.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Graphic.h"
#include "runtime/ui/widgets/Button.h"
#include "runtime/ui/widgets/InputField.h"
#include "shell/DeviceInfo.h"
#include "ui/framework/PanelColours.h"
#include "ui/framework/SingletonBase.h"
#include "ui/framework/UITween.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

namespace {
// A missing root or path gives an empty handle, so callers need no null check until they use it.
runtime::Handle<runtime::GameObject> child(runtime::GameObject* root, const char* path) {
    runtime::GameObject* o = root ? root->find(path) : nullptr;
    return o ? o->handle() : runtime::Handle<runtime::GameObject>();
}
}  // namespace

runtime::GameObject* PageFeedback::GetBackBtn() { return panel() ? panel()->find("Top/backBtn") : nullptr; }

std::string PageFeedback::Url() { return ServerHosts::Url("feedback", Path); }

std::string PageFeedback::BuildBody(const std::string& message) {
    runtime::json::JsonValue body = DeviceInfo::GetDeviceInfo();
    // A key can only be set on an object, so a device description of another kind is replaced by
    // an empty one and the message still goes out.
    if (!body.is_object()) body = runtime::json::JsonValue::object();
    body["OtherQuestions"] = message;
    return runtime::json::dumpValue(body);
}

void PageFeedback::SendFeedback(const std::string& text) {
    HttpRequestParam p;
    p.url = Url();
    p.param = BuildBody(text);
    // The post is started through SingletonBase and no callbacks are set, so it needs no page
    // instance and its outcome never reaches the page.
    SingletonBase::StartRoutine(HttpUtil::Instance().postAsync(std::move(p)));
}

void PageFeedback::LoadUI() {
    BasePage::LoadUI();
    runtime::GameObject* root = panel();
    thankyouImg = child(root, "duigou");
    okBtn = child(root, "okBtn");
    if (runtime::GameObject* tick = thankyouImg.get()) {
        auto* group = tick->getComponent<runtime::CanvasGroup>();
        if (!group) group = tick->addComponent<runtime::CanvasGroup>();
        // The check mark is hidden by its alpha alone, which PlayThanks later animates; the object
        // itself is not switched off here.
        group->setAlpha(0.0f);
        thankyouCanvasGroup = runtime::Handle<runtime::CanvasGroup>(group);
    }
    if (runtime::GameObject* field = root ? root->find("Center/RequestInputField") : nullptr)
        input_message = runtime::Handle<runtime::InputField>(field->getComponent<runtime::InputField>());
    if (runtime::GameObject* ok = okBtn.get())
        if (auto* b = ok->getComponent<runtime::Button>()) {
            // The listener holds a handle rather than the page pointer, so a click after the page
            // is gone does nothing.
            runtime::Handle<PageFeedback> self(this);
            b->onClick.addListener([self] {
                if (PageFeedback* live = self.get()) live->OnOK();
            });
        }
}

void PageFeedback::OnShow(const UIParam& param) {
    BasePage::OnShow(param);
    // Each showing starts with an empty field; the text is cleared without notifying the field's
    // change listeners.
    if (runtime::InputField* field = input_message.get()) field->setTextWithoutNotify("");
}

void PageFeedback::OnOK() {
    AnalyticsLogger::LogEvent("C_F_O");
    const std::string text = input_message.get() ? input_message.get()->text() : std::string();
    // The tap is already reported by now, so empty attempts are counted too. Only a truly empty
    // text stops here; a single space is sent.
    if (text.empty()) return;
    SendFeedback(text);
    PlayThanks();
}

void PageFeedback::PlayThanks() {
    runtime::CanvasGroup* group = thankyouCanvasGroup.get();
    runtime::GameObject* tick = thankyouImg.get();
    if (!group || !tick) return;
    // A second OK during the animation ends the first sequence and starts again from alpha 0;
    // otherwise both would drive the same alpha.
    runtime::tweens::kill(tick);
    group->setAlpha(0.0f);
    // In over 0.2 s, held for a second, out over 0.2 s.
    auto seq = runtime::tweens::sequence(*tick);
    seq->append(UITween::FadeTo(*group, 1.0f, 0.2f));
    // Fading from 1 to 1 changes nothing visible and serves as the one-second hold, which makes
    // 1.4 s in all.
    seq->append(UITween::FadeTo(*group, 1.0f, 1.0f));
    seq->append(UITween::FadeTo(*group, 0.0f, 0.2f));
}

void PageFeedback::ApplyTheme(ThemeId theme) {
    BasePage::ApplyTheme(theme);
    ApplyPageTheme(theme);
    if (runtime::GameObject* top = panel() ? panel()->find("Top") : nullptr)
        TintGraphic(top, PanelColours::Current().pageBG[static_cast<int>(theme)]);
    const auto i = static_cast<std::size_t>(theme);
    runtime::GameObject* root = panel();
    // Only indexes 0 to 2 may reach the colour lists below. The unsigned cast turns a negative
    // theme into a huge number, so this one test stops it as well.
    if (i >= 3 || !root) return;
    const ThemeColors& c = ThemeColors::Table();
    TintGraphic(root->find("okBtn/Text"), c.popPause_continue_txt[i]);
    TintGraphic(root->find("Center/Title1"), c.feedback_son_title[i]);
    TintGraphic(root->find("Center/Title2"), c.feedback_son_title[i]);
    TintGraphic(root->find("Center/RequestInputField"), c.TextInputBG[i]);
    TintGraphic(root->find("Center/RequestInputField/Placeholder"), c.Placeholder[i]);
    TintGraphic(root->find("Center/RequestInputField/Placeholder/Text"), c.fillText[i]);
    if (auto* text = root->find("Center/RequestInputField/Text")) TintGraphic(text, c.fillText[i]);
}

}  // namespace sudoku
