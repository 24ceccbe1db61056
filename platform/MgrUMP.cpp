/*
 * Asks the player for consent at most once at a time and passes the answer to everyone waiting.
 * Both requests queue their completion and open the form; a button click, or a missing template,
 * ends in Answer, which stores the choice and empties the queue.
 */
#include "platform/MgrUMP.h"

#include <memory>

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "runtime/template/Templates.h"
#include "runtime/ui/widgets/Button.h"

namespace sudoku::platform {

namespace {
std::unique_ptr<MgrUMP>& slot() {
    static std::unique_ptr<MgrUMP> instance;
    return instance;
}
}  // namespace

MgrUMP& MgrUMP::Instance() {
    if (!slot()) slot() = std::make_unique<MgrUMP>();
    return *slot();
}

// Waiting completions are dropped without being called. The listener is static, so it has to be
// cleared separately.
void MgrUMP::Reset() {
    slot().reset();
    onAnswer = nullptr;
}

int MgrUMP::StoredAnswer() {
    const runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    return store ? store->getInt(Key_Consent, -1) : -1;
}

void MgrUMP::RequestUMP(std::function<void(bool consent)> done) {
    const int stored = StoredAnswer();
    // A stored answer completes at once, inside this call; only 1 counts as yes.
    if (stored >= 0) {
        if (done) done(stored == 1);
        return;
    }
    // Queued before the form opens, since a missing template answers during ShowForm.
    if (done) waiting_.push_back(std::move(done));
    ShowForm();
}

void MgrUMP::ShowUMPDialog(std::function<void(bool consent)> done) {
    if (done) waiting_.push_back(std::move(done));
    ShowForm();
}

void MgrUMP::ShowForm() {
    // A form already open serves later requests too.
    if (form_.get()) return;
    runtime::Engine* engine = runtime::Engine::current();
    if (!engine) return;
    runtime::GameObject* root = engine->scene().find("UIRoot");
    runtime::GameObject* tree = runtime::Templates::main().instantiate(TemplatePath, engine->scene(), root);
    if (!tree) {
        // Without a form nobody can say yes: ads stay non-personalised.
        runtime::logError("Consent form {} missing; consent taken as refused", TemplatePath);
        Answer(false);
        return;
    }
    tree->setName("PopConsent");
    form_ = tree->handle();
    auto wire = [&](const char* path, bool consent) {
        runtime::GameObject* button = tree->find(path);
        auto* b = button ? button->getComponent<runtime::Button>() : nullptr;
        if (!b) {
            runtime::logError("Consent form has no button {}", path);
            return;
        }
        // Looks the instance up at click time, so a click after Reset does nothing.
        b->onClick.addListener([consent] {
            if (slot()) slot()->Answer(consent);
        });
    };
    wire("Box/Accept", true);
    wire("Box/Decline", false);
}

void MgrUMP::Answer(bool consent) {
    if (runtime::KeyValueStore* store = runtime::KeyValueStore::current()) store->setInt(Key_Consent, consent ? 1 : 0);
    if (runtime::GameObject* form = form_.get()) form->destroy();
    form_ = {};
    if (onAnswer) onAnswer(consent);
    // Moved to a local list first, because a completion may ask again and add to waiting_ during
    // the loop.
    std::vector<std::function<void(bool)>> run;
    run.swap(waiting_);
    for (auto& done : run) done(consent);
}

}  // namespace sudoku::platform
