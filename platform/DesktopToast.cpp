/*
 * Shows a toast by building its template under "UIRoot" and attaching the component that counts
 * down its time. The scene itself is the only record of the current toast: it is found again by
 * object name and component, so no pointer is kept that could outlive it.
 */
#include "platform/DesktopToast.h"

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/template/Templates.h"
#include "runtime/ui/graphics/Text.h"

namespace sudoku::platform {

runtime::GameObject* DesktopToast::Current() {
    runtime::Engine* engine = runtime::Engine::current();
    if (!engine) return nullptr;
    runtime::GameObject* found = engine->scene().find("Toast");
    if (!found) {
        if (runtime::GameObject* root = engine->scene().find("UIRoot")) found = root->find("Toast");
    }
    // The name alone is not enough, as another object may be called "Toast". One already marked
    // for destruction counts as gone.
    if (found && found->getComponent<DesktopToast>() && !found->getComponent<DesktopToast>()->destroyPending())
        return found;
    return nullptr;
}

void DesktopToast::Show(const std::string& message, double seconds) {
    runtime::Engine* engine = runtime::Engine::current();
    if (!engine) return;
    if (runtime::GameObject* old = Current()) old->getComponent<DesktopToast>()->gameObject()->destroy();
    runtime::GameObject* root = engine->scene().find("UIRoot");
    runtime::GameObject* tree = runtime::Templates::main().instantiate(TemplatePath, engine->scene(), root);
    if (!tree) {
        runtime::logError("Toast \"{}\" not shown: no template {}", message, TemplatePath);
        return;
    }
    // Current() searches for this name.
    tree->setName("Toast");
    if (runtime::GameObject* label = tree->find("Box/Text"))
        if (auto* text = label->getComponent<runtime::Text>()) text->setText(message);
    tree->addComponent<DesktopToast>()->remaining = seconds;
}

void DesktopToast::update() {
    // Unscaled time keeps the countdown independent of the game's time scale.
    remaining -= engine().time().unscaledDeltaTime();
    if (remaining <= 0.0) gameObject()->destroy();
    else engine().wakeWithin(remaining);
}

}  // namespace sudoku::platform
