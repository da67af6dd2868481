/*
 * Moves callables from posting threads to the loop through one deque under a mutex, with the lock
 * released before outside code runs.
 */
#include "platform/loop/NotificationQueue.h"

namespace platform {

void NotificationQueue::post(std::function<void()> notification) {
    {
        std::lock_guard lock(_mutex);
        _pending.push_back(std::move(notification));
    }
    if (_wake) _wake();
}

int NotificationQueue::runPending() {
    std::deque<std::function<void()>> now;
    {
        std::lock_guard lock(_mutex);
        // Swapping empties the queue in one short lock, so a notification may post again without
        // deadlock.
        now.swap(_pending);
    }
    for (auto& n : now) n();
    return static_cast<int>(now.size());
}

}  // namespace platform
