#pragma once
// MixerChunk: one clip, converted for the open device at one pitch, as an SDL_mixer chunk. The
// PCM buffer belongs to this object (the chunk only points at it), and the chunk is freed with
// it. Shared (std::shared_ptr) between the chunk cache and every channel playing it, so it
// lives until the last channel has let go.
//
// Main thread only, and only while the mixer is open. Must not be destroyed while a channel
// still plays it: SDL_mixer would silence that channel without telling anyone.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "platform/sdl/MixerPcm.h"

struct Mix_Chunk;

namespace sdl {

class MixerChunk {
public:
    /// null for an empty clip (nothing to play) or when SDL_mixer refuses the buffer (logged).
    static std::shared_ptr<MixerChunk> Make(const engine::AudioClip& clip, float pitch,
                                            MixerPcm::Format device);
    ~MixerChunk();
    MixerChunk(const MixerChunk&) = delete;
    MixerChunk& operator=(const MixerChunk&) = delete;

    Mix_Chunk* chunk() const { return chunk_; }
    /// bytes of PCM held
    std::size_t ByteSize() const { return pcm_.size() * sizeof(int16_t); }
    /// device frames
    std::size_t Frames() const { return frames_; }

    /// Chunks alive in the process (every one still owns a Mix_Chunk): 0 once audio is closed.
    static int LiveCount();

private:
    MixerChunk(std::vector<int16_t> pcm, std::size_t frames);

    std::vector<int16_t> pcm_;
    std::size_t frames_ = 0;
    Mix_Chunk* chunk_ = nullptr;
};

}  // namespace sdl
