/*
 * Owns the managers and drives them each frame. Register puts a manager in two lists: one owns it
 * together with its forget callback, the other holds plain pointers for the tick and reset passes.
 * TickAll calls these in order of registration and gathers the shared time that gates the fixed
 * step. Routines run on a component of a host object that is made when first asked for, which
 * needs a current engine.
 */
#include "ui/framework/SingletonBase.h"

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"

namespace sudoku {

std::vector<SingletonBase::Entry>& SingletonBase::entries() {
    static std::vector<Entry> all;
    return all;
}

runtime::GameObject* SingletonBase::singleRoot() {
    if (root_) return root_.get();
    runtime::Engine* engine = runtime::Engine::current();
    if (!engine) {
        runtime::logError("RootSingle needs a running engine");
        return nullptr;
    }
    runtime::GameObject* root = engine->scene().createObject("RootSingle");
    root_ = root->handle();
    host_ = runtime::Handle<RoutineHost>(root->addComponent<RoutineHost>());
    return root;
}

RoutineHost* SingletonBase::routineHost() {
    if (!host_) singleRoot();
    return host_.get();
}

const std::vector<SingletonBase*>& SingletonBase::listSingle() { return list_; }

runtime::GameObject* SingletonBase::GetHostObject() { return singleRoot(); }

void SingletonBase::Init(std::function<void()> callback) {
    inited = false;
    initing = true;
    initComplete = std::move(callback);
}

SingletonBase& SingletonBase::ResetState() {
    inited = false;
    initing = false;
    return *this;
}

runtime::RoutineHandle SingletonBase::StartRoutine(runtime::Routine routine) {
    RoutineHost* host = routineHost();
    if (!host) return {};
    return host->startRoutine(std::move(routine));
}

void SingletonBase::TickAll() {
    const runtime::Engine* engine = runtime::Engine::current();
    deltaTime_ += engine ? engine->time().deltaTime() : 0.0;
    // At most one fixed step per pass, with the rest carried over: 0.25 s gathered gives one step
    // and leaves 0.15, enough for another on the next pass.
    const bool fixedStep = deltaTime_ > FixedStep;
    // By index: managers made during the pass are ticked in the same pass.
    for (std::size_t i = 0; i < list_.size(); ++i) {
        current_ = list_[i];
        current_->Tick();
        if (fixedStep) current_->FixedTick(FixedStep);
    }
    current_ = nullptr;
    if (fixedStep) deltaTime_ -= FixedStep;
    bool fixedWork = false;
    for (const SingletonBase* manager : list_) fixedWork = fixedWork || manager->HasFixedWork();
    // With 0.04 s gathered, the engine is asked to wake within 0.06 s.
    if (fixedWork)
        if (runtime::Engine* running = runtime::Engine::current()) running->wakeWithin(FixedStep - deltaTime_);
}

void SingletonBase::LateTickAll() {
    // By index, since a LateTick that registers a manager may make the list reallocate.
    for (std::size_t i = 0; i < list_.size(); ++i) list_[i]->LateTick();
}

void SingletonBase::ResetAll() {
    for (SingletonBase* manager : list_) manager->ResetState();
}

void SingletonBase::Register(std::unique_ptr<SingletonBase> manager, std::function<void()> forget) {
    list_.push_back(manager.get());
    entries().push_back({std::move(manager), std::move(forget)});
}

void SingletonBase::DestroyAll() {
    auto& all = entries();
    while (!all.empty()) {
        Entry entry = std::move(all.back());
        all.pop_back();
        // The outside pointer is cleared first, so that nothing reaches the manager through its
        // holder while it is being destroyed.
        if (entry.forget) entry.forget();
        entry.manager.reset();
    }
    list_.clear();
    current_ = nullptr;
    deltaTime_ = 0.0;
    if (root_) root_->destroyImmediate();
    root_ = {};
    host_ = {};
}

}  // namespace sudoku
