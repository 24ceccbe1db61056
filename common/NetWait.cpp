/*
 * Polls reachability from a routine and runs the callback once, on the first check that succeeds.
 */
#include "common/NetWait.h"

#include "runtime/routine/Routine.h"
#include "runtime/web/WebClient.h"
#include "ui/framework/SingletonBase.h"

namespace sudoku {
namespace {

runtime::Routine WaitRoutine(std::function<void()> callback) {
    // These ten waits happen even when the network is already up.
    for (int i = 0; i < 10; ++i) co_await runtime::nextFrame();
    while (!NetWait::Reachable()) co_await runtime::nextFrame();
    if (callback) callback();
}

}  // namespace

bool NetWait::Reachable() {
    // An installed check overrides everything; the device itself is asked only when no web client
    // exists.
    if (reachable) return reachable();
    if (runtime::WebClient* client = runtime::WebClient::current())
        return client->reachability() != runtime::Reachability::None;
    return runtime::WebClient::detectReachability() != runtime::Reachability::None;
}

void NetWait::WhenReachable(std::function<void()> callback) { SingletonBase::StartRoutine(WaitRoutine(std::move(callback))); }

}  // namespace sudoku
