/*
 * A handle controls no audio itself: Stop goes to the manager in owner_, if set.
 */
#include "engine/SoundHandle.h"

#include <utility>

#include "engine/AudioManager.h"

namespace engine {

SoundHandle::SoundHandle(std::string cue) : cue_(std::move(cue)) {}

SoundHandle::~SoundHandle() = default;

void SoundHandle::Stop() {
    if (owner_) owner_->StopHandle(*this);
}

}  // namespace engine
