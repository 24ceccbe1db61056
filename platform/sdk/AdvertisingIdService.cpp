/*
 * Answers from a copy of the configured value taken at request time, so a later Configure does not
 * change an answer already on its way.
 */
#include "platform/sdk/AdvertisingIdService.h"

#include "platform/sdk/MainThreadQueue.h"

namespace sudoku::platform {

bool AdvertisingIdService::RequestAsync(Callback callback) {
    if (!answer_) return false;
    MainThreadQueue::EnsureAttached();
    MainThreadQueue::Post([answer = *answer_, callback = std::move(callback)] {
        if (callback) callback(answer);
    });
    return true;
}

void AdvertisingIdService::Configure(std::optional<AdvertisingIdAnswer> answer) { answer_ = std::move(answer); }

}  // namespace sudoku::platform
