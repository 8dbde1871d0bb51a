/*
 * Passes finished channel numbers from the mixer's callback to the caller of TakeAll, through one
 * mutex-guarded vector.
 */
#include "platform/sdl/MixerFinishQueue.h"

#include <mutex>
#include <utility>

namespace sdl {

namespace {

struct Queue {
    std::mutex mutex;
    std::vector<int> channels;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

}  // namespace

void MixerFinishQueue::OnChannelFinished(int channel) {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.channels.push_back(channel);
}

std::vector<int> MixerFinishQueue::TakeAll() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    // Swaps in an empty vector under the lock, so each report is handed out once.
    return std::exchange(q.channels, {});
}

void MixerFinishQueue::Clear() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.channels.clear();
}

}  // namespace sdl
