#include "platform/sdl/MixerChunk.h"

#include <SDL_mixer.h>

#include <atomic>
#include <string>

#include "engine/Log.h"

namespace sdl {

namespace {
std::atomic<int> g_live{0};
}  // namespace

std::shared_ptr<MixerChunk> MixerChunk::Make(const engine::AudioClip& clip, float pitch,
                                             MixerPcm::Format device) {
    std::vector<int16_t> pcm = MixerPcm::Render(clip.Samples(), pitch, device);
    if (pcm.empty()) return nullptr;
    const std::size_t frames = pcm.size() / static_cast<std::size_t>(device.channels);
    std::shared_ptr<MixerChunk> made(new MixerChunk(std::move(pcm), frames));
    if (!made->chunk_) {
        engine::Log::Warning("[MixerChunk] SDL_mixer refused the clip '" + clip.Name() +
                             "': " + std::string(Mix_GetError()));
        return nullptr;
    }
    return made;
}

MixerChunk::MixerChunk(std::vector<int16_t> pcm, std::size_t frames) : pcm_(std::move(pcm)), frames_(frames) {
    // QuickLoad_RAW keeps our pointer and does not copy: the buffer must outlive the chunk, which
    // it does, being a member freed after the destructor's body. SDL_mixer only reads it.
    chunk_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pcm_.data()), static_cast<Uint32>(ByteSize()));
    if (chunk_) ++g_live;
}

MixerChunk::~MixerChunk() {
    if (!chunk_) return;
    Mix_FreeChunk(chunk_);
    --g_live;
}

int MixerChunk::LiveCount() {
    return g_live.load();
}

}  // namespace sdl
