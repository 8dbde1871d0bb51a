/*
 * Opens SDL_mixer once per process and books each channel's sound in a slot that owns the chunk
 * being played. Play drains finished reports, finds a free slot, starts the channel and returns a
 * ticket; later calls reach that slot through Find, which checks the ticket's serial. A slot is
 * busy exactly while it holds a chunk, and cue slots are emptied only through Free, after a
 * drained report or a halt. Pump must be called regularly, since deadlines are enforced nowhere
 * else. The music bed in slot 0 bypasses tickets and reports altogether.
 */
#include "platform/sdl/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/Log.h"
#include "platform/sdl/MixerChunk.h"
#include "platform/sdl/MixerFinishQueue.h"

namespace sdl {

namespace {

std::atomic<bool> g_open{false};

// Maps 0..1 to the mixer's integer steps: 0.5 becomes 64 of 128. NaN would pass through clamp, so
// it gives silence, as does infinity.
int ToVolume(float gain) {
    if (!std::isfinite(gain)) return 0;
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerDevice> MixerDevice::Open(const Settings& settings, std::string* why) {
    auto fail = [&](std::string reason) {
        if (why) *why = std::move(reason);
        return nullptr;
    };
    // Testing and claiming the flag is one atomic step. Each failure below must reset it, or no
    // later Open could succeed.
    if (g_open.exchange(true)) return fail("another audio manager has the device open");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        g_open = false;
        return fail(SDL_GetError());
    }
    // SDL_mixer keeps S16 (we ask for no format change) but may take another rate or channel
    // count; MixerPcm converts to whatever it picked.
    if (Mix_OpenAudio(engine::AudioClip::SAMPLE_RATE, AUDIO_S16SYS, 2, std::max(64, settings.bufferFrames)) !=
        0) {
        std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_open = false;
        return fail(reason);
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS || rate <= 0 ||
        channels <= 0) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_open = false;
        return fail("the device offers no 16-bit output");
    }

    // The constructor is private, so make_unique cannot be used. From here on the destructor does
    // the cleanup.
    std::unique_ptr<MixerDevice> device(new MixerDevice());
    device->format_ = {.rate = rate, .channels = channels};
    const char* driver = SDL_GetCurrentAudioDriver();
    device->driver_ = driver ? driver : "";
    // At least 2, so one cue channel is left beside the bed's.
    const int count = std::clamp(settings.channels, 2, MAX_CHANNELS);
    Mix_AllocateChannels(count);
    Mix_ReserveChannels(1);  // the bed's channel never goes to a cue
    device->slots_.resize(static_cast<size_t>(count));
    // Emptied before the callback is installed, so no old channel number can free a slot of this
    // device.
    MixerFinishQueue::Clear();
    Mix_ChannelFinished(&MixerFinishQueue::OnChannelFinished);
    return device;
}

MixerDevice::~MixerDevice() {
    // Halting first makes freeing the chunks safe: no channel reads them any more.
    Mix_HaltChannel(-1);
    Mix_ChannelFinished(nullptr);
    // Left to member destruction, the chunks would be let go only after the mixer had closed.
    slots_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    MixerFinishQueue::Clear();
    // Cleared last, so a new Open cannot start while this device is still shutting down.
    g_open = false;
}

// --- Cue channels --------------------------------------------------------------------------

MixerDevice::Ticket MixerDevice::Play(std::shared_ptr<MixerChunk> chunk, float gain) {
    if (!chunk) return {};
    // Channels that have ended since the last Pump become available to this cue.
    Drain();
    const int channel = FreeChannel();
    if (channel < 0) {
        if (!warnedFull_) {
            warnedFull_ = true;
            engine::Log::Warning("[MixerDevice] All " + std::to_string(slots_.size()) +
                                 " channels are busy; a cue plays without sound");
        }
        return {};
    }
    // Our books say the channel is free; should the mixer disagree, playing over it would report
    // the new cue finished. Halt it and take that report first.
    if (Mix_Playing(channel) != 0) {
        Mix_HaltChannel(channel);
        Drain();
    }
    // Set before playback starts, because the channel still has the volume of its previous cue.
    Mix_Volume(channel, ToVolume(gain));
    if (Mix_PlayChannel(channel, chunk->chunk(), 0) != channel) {
        engine::Log::Warning(std::string("[MixerDevice] A channel would not play: ") + Mix_GetError());
        return {};
    }
    // Booked only once playback has started, so a failed start leaves the slot free. The reference
    // is taken after FreeChannel, whose resize may move the slots.
    Slot& slot = slots_[static_cast<size_t>(channel)];
    slot.chunk = std::move(chunk);
    slot.serial = nextSerial_++;
    slot.released = false;
    return {.channel = channel, .serial = slot.serial};
}

// Returns the lowest free cue channel, else grows the pool, else takes over a released one; -1
// when every cue still has an owner.
int MixerDevice::FreeChannel() {
    for (size_t i = 1; i < slots_.size(); ++i)
        if (!slots_[i].chunk) return static_cast<int>(i);
    if (slots_.size() < static_cast<size_t>(MAX_CHANNELS)) {
        // Doubles up to the limit: 16 channels become 32 and the result is 16, the first new one;
        // 200 become 256.
        const size_t grown = std::min(slots_.size() * 2, static_cast<size_t>(MAX_CHANNELS));
        const size_t first = slots_.size();
        Mix_AllocateChannels(static_cast<int>(grown));
        slots_.resize(grown);
        return static_cast<int>(first);
    }
    // Every channel is taken: the cue released longest ago makes room (its owner is done).
    int oldest = -1;
    for (size_t i = 1; i < slots_.size(); ++i) {
        const Slot& s = slots_[i];
        if (s.released && (oldest < 0 || s.releasedOrder < slots_[static_cast<size_t>(oldest)].releasedOrder))
            oldest = static_cast<int>(i);
    }
    if (oldest >= 0) HaltChannel(oldest);
    return oldest;
}

void MixerDevice::SetGain(const Ticket& ticket, float gain) {
    if (Find(ticket)) Mix_Volume(ticket.channel, ToVolume(gain));
}

void MixerDevice::Halt(const Ticket& ticket) {
    if (Find(ticket)) HaltChannel(ticket.channel);
}

// Only the first release counts: a repeated one changes neither the deadline nor the place in the
// takeover order.
void MixerDevice::Release(const Ticket& ticket, double deadline) {
    Slot* slot = Find(ticket);
    if (!slot || slot->released) return;
    slot->released = true;
    slot->deadline = deadline;
    slot->releasedOrder = nextReleased_++;
}

void MixerDevice::Pump(double now) {
    Drain();
    for (size_t i = 1; i < slots_.size(); ++i) {
        const Slot& s = slots_[i];
        // The deadline is inclusive: one of 5.0 is halted by Pump(5.0). Halting drains too and may
        // free other slots, which the chunk test then skips.
        if (s.chunk && s.released && s.deadline <= now) HaltChannel(static_cast<int>(i));
    }
}

bool MixerDevice::IsPlaying(const Ticket& ticket) const {
    // Both tests are needed: a slot stays booked after its sound ends until the report is drained.
    return Find(ticket) && Mix_Playing(ticket.channel) != 0;
}

void MixerDevice::HaltChannel(int channel) {
    // The finished callback runs inside the halt, on this thread: the report it queues is taken
    // at once, so the channel is free when this returns.
    Mix_HaltChannel(channel);
    Drain();
    // Covers a halt that yields no report; freeing a slot twice does no harm.
    Free(channel);
}

void MixerDevice::Drain() {
    // The bed's reports are dropped, as PlayMusic and StopMusic manage its chunk themselves.
    for (int channel : MixerFinishQueue::TakeAll())
        if (channel != MUSIC_CHANNEL) Free(channel);
}

// The serial may stay, since Find rejects any slot without a chunk.
void MixerDevice::Free(int channel) {
    if (channel <= 0 || static_cast<size_t>(channel) >= slots_.size()) return;
    Slot& slot = slots_[static_cast<size_t>(channel)];
    slot.chunk.reset();
    slot.released = false;
}

MixerDevice::Slot* MixerDevice::Find(const Ticket& ticket) {
    // Rejects the default ticket (-1) and channel 0, so no ticket can reach the bed.
    if (ticket.channel <= 0 || static_cast<size_t>(ticket.channel) >= slots_.size()) return nullptr;
    Slot& slot = slots_[static_cast<size_t>(ticket.channel)];
    return slot.chunk && slot.serial == ticket.serial ? &slot : nullptr;
}

const MixerDevice::Slot* MixerDevice::Find(const Ticket& ticket) const {
    // Casting const away is harmless here, as the other overload only reads.
    return const_cast<MixerDevice*>(this)->Find(ticket);
}

int MixerDevice::BusyChannels() const {
    return static_cast<int>(
        std::count_if(slots_.begin() + 1, slots_.end(), [](const Slot& s) { return s.chunk; }));
}

float MixerDevice::ChannelGain(int channel) {
    // A volume of -1 queries without changing anything. A gain of 0.3 was stored as 38 and reads
    // back as 0.296875.
    return static_cast<float>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME;
}

// --- The music bed -------------------------------------------------------------------------

void MixerDevice::PlayMusic(std::shared_ptr<MixerChunk> chunk, float gain) {
    StopMusic();
    // A null chunk therefore just stops the bed.
    if (!chunk) return;
    Mix_Volume(MUSIC_CHANNEL, ToVolume(gain));
    if (Mix_PlayChannel(MUSIC_CHANNEL, chunk->chunk(), -1) != MUSIC_CHANNEL) {
        engine::Log::Warning(std::string("[MixerDevice] The music bed would not play: ") + Mix_GetError());
        return;
    }
    slots_[MUSIC_CHANNEL].chunk = std::move(chunk);
}

void MixerDevice::SetMusicGain(float gain) {
    Mix_Volume(MUSIC_CHANNEL, ToVolume(gain));
}

void MixerDevice::StopMusic() {
    // The halt comes first, so the mixer no longer reads the chunk when its owner lets go.
    Mix_HaltChannel(MUSIC_CHANNEL);
    slots_[MUSIC_CHANNEL].chunk.reset();
}

bool MixerDevice::MusicPlaying() const {
    return slots_[MUSIC_CHANNEL].chunk && Mix_Playing(MUSIC_CHANNEL) != 0;
}

}  // namespace sdl
