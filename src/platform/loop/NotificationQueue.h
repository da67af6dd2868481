#pragma once
// Work handed to the event loop, possibly from another thread (a platform
// service answering), run on the loop in the order posted.

#include <deque>
#include <functional>
#include <mutex>

namespace platform {

class NotificationQueue {
public:
    // `wake` is called after each post, from the posting thread, to rouse a
    // sleeping loop.
    explicit NotificationQueue(std::function<void()> wake = {}) : _wake(std::move(wake)) {}

    void post(std::function<void()> notification);
    // Runs what was posted before this call; what those post runs next time.
    // Returns the number run.
    int runPending();

private:
    std::mutex _mutex;
    std::deque<std::function<void()>> _pending;
    std::function<void()> _wake;
};

}  // namespace platform
