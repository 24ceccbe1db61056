/*
 * Collects a data request typed by the player and sends it. LoadUI finds the template's objects
 * and wires the button, OnShow clears the field and sets the texts, and OnSend limits data use,
 * checks the network, sends the message and plays the thank-you mark. The objects are held by
 * handle and tested at each use, so a missing one drops its own part of the page and the rest
 * still works.
 */
#include "ui/pages/PagePrivavyDetails.h"

#include <cctype>
#include <cstring>


#include "platform/AndroidPluginUtil.h"
#include "platform/MgrUMP.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Graphic.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/Button.h"
#include "runtime/ui/widgets/InputField.h"
#include "runtime/web/WebClient.h"
#include "play/common/WaitUtil.h"
#include "shell/DataCleanRequest.h"
#include "shell/PrivacyConsent.h"
#include "ui/framework/UITween.h"
#include "ui/language/BehavApplyLanguage.h"
#include "ui/framework/PanelColours.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

namespace {
// One literal per key, so the language check sees the whole key.
constexpr const char* RightsText = "You have the additional rights to request your data processing, such as delete your personal data or update your personal data.";
runtime::Graphic* Graphic(runtime::GameObject* o) { return o ? o->getComponent<runtime::Graphic>() : nullptr; }
// An absent object gives an empty handle without a log line; the methods below test for it.
runtime::Handle<runtime::GameObject> child(runtime::GameObject* root, const char* path) {
    runtime::GameObject* o = root ? root->find(path) : nullptr;
    return o ? o->handle() : runtime::Handle<runtime::GameObject>();
}
}  // namespace

runtime::GameObject* PagePrivavyDetails::GetBackBtn() { return panel() ? panel()->find("Top/backBtn") : nullptr; }

// The running web client is asked when there is one; otherwise the static probe answers, so the
// check also works before a client exists.
bool PagePrivavyDetails::NetworkReachable() {
    const runtime::WebClient* web = runtime::WebClient::current();
    return web ? web->reachability() != runtime::Reachability::None
               : runtime::WebClient::detectReachability() != runtime::Reachability::None;
}

void PagePrivavyDetails::LoadUI() {
    BasePage::LoadUI();
    runtime::GameObject* root = panel();
    thankyouImg = child(root, "duigou");
    okBtn = child(root, "okBtn");
    description = child(root, "Description");
    warningTxt = child(root, "TextWarning");
    if (runtime::GameObject* tick = thankyouImg.get()) {
        // The thank-you mark is hidden through its group's alpha rather than by switching it off,
        // since PlayThankYou fades that same alpha. The group is added when the template has none.
        auto* group = tick->getComponent<runtime::CanvasGroup>();
        if (!group) group = tick->addComponent<runtime::CanvasGroup>();
        group->setAlpha(0.0f);
        thankyouCanvasGroup = runtime::Handle<runtime::CanvasGroup>(group);
    }
    if (runtime::GameObject* field = root ? root->find("RequestInputField") : nullptr)
        input_message = runtime::Handle<runtime::InputField>(field->getComponent<runtime::InputField>());
    if (runtime::GameObject* ok = okBtn.get())
        if (auto* b = ok->getComponent<runtime::Button>()) {
            runtime::Handle<PagePrivavyDetails> self(this);
            b->onClick.addListener([self] {
                if (PagePrivavyDetails* live = self.get()) live->OnSend();
            });
        }
}

void PagePrivavyDetails::OnShow(const UIParam& param) {
    BasePage::OnShow(param);
    // The field is cleared at every show, so text from an earlier visit does not come back, and
    // without notifying listeners of a change.
    if (runtime::InputField* field = input_message.get()) field->setTextWithoutNotify("");
    auto setText = [](runtime::GameObject* o, const std::string& text) {
        if (auto* t = o ? o->getComponentInChildren<runtime::Text>() : nullptr) t->setText(text);
    };
    // Texts are translated at each show rather than once in LoadUI, so a language changed between
    // two visits is picked up.
    setText(description.get(), JoinSentences(BehavApplyLanguage::Translate(RightsText),
                                              BehavApplyLanguage::Translate("You can see more in our Privacy Policy.")));
    setText(warningTxt.get(), "* " + BehavApplyLanguage::Translate("We will tell you the processing result via email."));
    if (runtime::GameObject* w = warningTxt.get()) w->setActive(false);
}

// A space goes in only after ASCII punctuation and when the second part does not already start
// with one: "Done." and "Next" give "Done. Next". A UTF-8 full stop such as the Chinese one ends
// in a byte outside the list, so those sentences join directly. The cast to unsigned char is
// needed because isspace is undefined for negative values, which such bytes can be.
std::string PagePrivavyDetails::JoinSentences(const std::string& first, const std::string& second) {
    const bool spaced = !first.empty() && std::strchr(".!?:;,", first.back()) != nullptr && !second.empty() &&
                        !std::isspace(static_cast<unsigned char>(second.front()));
    return spaced ? first + " " + second : first + second;
}

// The limit on data use is applied before the network check, so it holds even when the request
// cannot be sent. Offline, the method stops after the toast and the typed text stays in the field
// for another try.
void PagePrivavyDetails::OnSend() {
    PrivacyConsent::Instance().LimitDataUse();
    const std::string message = input_message.get() ? input_message.get()->text() : std::string();
    if (!NetworkReachable()) {
        platform::AndroidPluginUtil::Toast(BehavApplyLanguage::Translate("Network Error"), 0);
        return;
    }
    DataCleanRequest::Send(DataCleanRequest::BuildBody(message));
    PlayThankYou();
    platform::MgrUMP::Instance().ShowUMPDialog();
}

void PagePrivavyDetails::PlayThankYou() {
    runtime::CanvasGroup* group = thankyouCanvasGroup.get();
    if (!group) return;
    // The alpha is reset so that a repeated request fades in from nothing again.
    group->setAlpha(0.0f);
    // The wait may end after the page is gone, so the callback holds a handle instead of the raw
    // group. The 1.2 s wait counts from the start of the fade-in: 0.2 s of fading plus 1 s of
    // holding.
    runtime::Handle<runtime::CanvasGroup> g(group);
    UITween::FadeTo(*group, 1.0f, 0.2f);
    // In for 0.2 s, held for 1 s, out over 0.2 s.
    WaitUtil::Instance().WaitSeconds(1.2, false, [g] {
        if (runtime::CanvasGroup* live = g.get()) UITween::FadeTo(*live, 0.0f, 0.2f);
    });
}

void PagePrivavyDetails::ApplyTheme(ThemeId theme) {
    BasePage::ApplyTheme(theme);
    ApplyPageTheme(theme);
    // The header takes the page's background like the settings page's does.
    if (runtime::GameObject* top = panel() ? panel()->find("Top") : nullptr)
        TintGraphic(top, PanelColours::Current().pageBG[static_cast<int>(theme)]);
    const auto i = static_cast<std::size_t>(theme);
    // The tables below are indexed directly, so a theme value outside 0 to 2 has to stop here.
    if (i >= 3 || !panel()) return;
    const ThemeColors& c = ThemeColors::Table();
    runtime::GameObject* root = panel();
    TintGraphic(root->find("okBtn/Text"), c.popPause_continue_txt[i]);
    TintGraphic(root->find("RequestInputField"), c.TextInputBG[i]);
    TintGraphic(root->find("EmailInputField"), c.TextInputBG[i]);
    // Both input fields have the same child layout, so one loop colours their placeholders.
    for (const char* field : {"RequestInputField", "EmailInputField"}) {
        const std::string f(field);
        if (auto* placeholder = Graphic(root->find(f + "/Placeholder"))) {
            runtime::Color colour = ThemeColors::Get(c.Placeholder, theme);
            // The theme's own alpha is scaled, not replaced: 1.0 becomes 0.7 and 0.5 becomes 0.35.
            // The change is made on a local copy, so the shared table keeps its value and repeated
            // theme changes do not fade the placeholder further.
            colour.a *= 0.7f;
            placeholder->setColor(colour);
        }
        TintGraphic(root->find(f + "/Placeholder/Text"), c.fillText[i]);
    }
    TintGraphic(root->find("EmailInputField/Image"), c.mail_icon[i]);
    TintGraphic(root->find("Description"), c.privavy_text[i]);
    TintGraphic(root->find("TextWarning"), c.warning_text[i]);
}

}  // namespace sudoku
