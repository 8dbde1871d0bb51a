#pragma once
// MixerDevice: the open SDL audio device with SDL_mixer on it, and its channels.
//
// Channel 0 is reserved for the music bed (looped); every other channel plays one cue. A channel
// is busy from Play until the device has reported it finished (MixerFinishQueue, taken in Pump)
// or it is halted; only then is it handed out again, so a late report never frees a channel that
// already plays the next cue. Tickets carry a serial for the same reason: a ticket whose channel
// moved on to another cue does nothing.
//
// A cue whose owner is done with it (Release) plays out to its end on the device, but is halted
// at the deadline it was released with, so a device that runs behind cannot keep channels busy.
//
// Main thread only. One device per process (SDL_mixer is global): a second Open fails.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/MixerPcm.h"

namespace sdl {

class MixerChunk;

class MixerDevice {
public:
    struct Settings {
        int channels = 16;        ///< opened at the start, the reserved one included (≥ 2)
        int bufferFrames = 1024;  ///< device buffer, frames
    };
    /// One cue playback on a channel; the default ticket is none.
    struct Ticket {
        int channel = -1;
        uint64_t serial = 0;
        explicit operator bool() const { return channel >= 0; }
    };

    static constexpr int MUSIC_CHANNEL = 0;
    /// Channels are never grown past this; the oldest released one is taken over instead.
    static constexpr int MAX_CHANNELS = 256;

    /// Starts SDL's audio subsystem and opens the mixer at 44100 Hz, stereo, 16-bit (the device
    /// may choose another rate or channel count; Format() tells). null with *why filled when it
    /// cannot (no driver, no device, already open).
    static std::unique_ptr<MixerDevice> Open(const Settings& settings, std::string* why);
    /// Halts every channel, frees every chunk it holds, closes the mixer and the subsystem.
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    MixerPcm::Format Format() const { return format_; }
    /// The audio driver in use ("pulseaudio", "dummy", ...).
    const std::string& Driver() const { return driver_; }

    // --- Cue channels ----------------------------------------------------------------------
    /// Plays the chunk once at `gain` (0..1) on a free channel, adding channels when all are
    /// busy. A none ticket when no channel can be had (logged once).
    Ticket Play(std::shared_ptr<MixerChunk> chunk, float gain);
    void SetGain(const Ticket& ticket, float gain);
    /// Silences the playback at once and frees its channel.
    void Halt(const Ticket& ticket);
    /// The owner is done: the playback may finish on the device, but is halted once `deadline`
    /// (seconds, the caller's clock) has passed at a Pump.
    void Release(const Ticket& ticket, double deadline);
    /// Frees the channels the device finished with and halts released ones past their deadline.
    void Pump(double now);
    /// true while the ticket's channel still sounds for it.
    bool IsPlaying(const Ticket& ticket) const;

    // --- The music bed ---------------------------------------------------------------------
    /// Loops the chunk on the reserved channel at `gain`, replacing what played there.
    void PlayMusic(std::shared_ptr<MixerChunk> chunk, float gain);
    void SetMusicGain(float gain);
    void StopMusic();
    bool MusicPlaying() const;

    // --- State, for diagnostics and tests --------------------------------------------------
    /// Channels allocated in the mixer, the reserved one included.
    int ChannelCount() const { return static_cast<int>(slots_.size()); }
    /// Cue channels busy (playing, or finished but not yet reported).
    int BusyChannels() const;
    /// Gain the mixer applies on the channel now (0..1, in steps of 1/128).
    static float ChannelGain(int channel);

private:
    struct Slot {
        std::shared_ptr<MixerChunk> chunk;  // non-null while busy
        uint64_t serial = 0;
        bool released = false;
        double deadline = 0;
        uint64_t releasedOrder = 0;
    };

    MixerDevice() = default;
    Slot* Find(const Ticket& ticket);
    const Slot* Find(const Ticket& ticket) const;
    int FreeChannel();
    void Drain();
    void Free(int channel);
    void HaltChannel(int channel);

    MixerPcm::Format format_;
    std::string driver_;
    std::vector<Slot> slots_;  // index = channel; slots_[0] is the bed's
    uint64_t nextSerial_ = 1;
    uint64_t nextReleased_ = 1;
    bool warnedFull_ = false;
};

}  // namespace sdl
