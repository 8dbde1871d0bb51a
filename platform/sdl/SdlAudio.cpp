/*
 * Plays the engine's cues and music bed, keeping a timeline of its own that the device only
 * follows. StartVoice records each cue as a Voice with a start and an end in virtual time, and
 * Launch gives it a channel when its start has come. DeliverFinished is the per-frame step: it
 * launches delayed cues, retires ended ones, runs their finished handlers, then moves the duck
 * fade and trims the chunk cache. Everything that decides timing reads voices_ and Now(), not the
 * device, so a null device_ changes no event.
 */
#include "platform/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/audio/ClipLibrary.h"
#include "platform/sdl/MixerChunk.h"
#include "platform/sdl/MixerStream.h"

namespace sdl {

namespace {

// NaN and the infinities give the fallback, since clamp would let a NaN through; other values are
// held to the range, so 1.5 becomes 1 and -0.2 becomes 0.
float Unit(float v, float fallback) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : fallback;
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Create(engine::ClipLibrary& library, SdlAudioOptions options) {
    return std::make_unique<SdlAudio>(library, std::move(options));
}

SdlAudio::SdlAudio(engine::ClipLibrary& library, SdlAudioOptions options)
    : library_(library), options_(std::move(options)) {
    // The options are cleaned before master_ is copied from them and before any gain is computed,
    // so the later products of these levels stay within 0..1.
    options_.masterVolume = Unit(options_.masterVolume, 1);
    options_.musicVolume = Unit(options_.musicVolume, 0.5f);
    options_.duckVolume = Unit(options_.duckVolume, 0.4f);
    master_ = options_.masterVolume;
    speechCues_.insert(options_.speechCues.begin(), options_.speechCues.end());
    // Gives the first UpdateMusic a sensible time step instead of one counted from zero.
    lastMusicUpdate_ = Now();

    std::string why = "muted";
    if (!options_.mute)
        device_ =
            MixerDevice::Open({.channels = options_.channels, .bufferFrames = options_.bufferFrames}, &why);
    if (!device_) engine::Log::Warning("[SdlAudio] No audio device (" + why + "); playing silently");
}

SdlAudio::~SdlAudio() {
    // Streams (a video's sound) go silent before the device closes under them.
    DetachStreams();
    // Chunks still on a channel are freed by the device once it has halted them.
    voices_.clear();
    chunks_.clear();
    device_.reset();
}

// Without a device there is no format to build a stream for, so the caller gets null and must cope
// with it.
std::unique_ptr<engine::AudioStreamSink> SdlAudio::OpenStreamSink() {
    if (!device_) return nullptr;
    return std::make_unique<MixerStream>(device_->Format());
}

bool SdlAudio::HasCue(const std::string& cue) const {
    return library_.Table().Has(cue);
}

// A length that is NaN, infinite or negative counts as 0. StartVoice then gets an end equal to the
// start, so the cue finishes at the next chance instead of hanging in voices_ or upsetting the
// sort by end time.
double SdlAudio::CueLength(const std::string& cue) const {
    const double length = library_.Length(cue);
    return std::isfinite(length) && length > 0 ? length : 0;
}

std::vector<std::string> SdlAudio::SoundGroupCues(const std::string& group) const {
    return library_.Table().Group(group);
}

std::string SdlAudio::Driver() const {
    return device_ ? device_->Driver() : std::string();
}

// The names given in the options win without a look at the recipe; a cue the table doesn't know is
// not speech.
bool SdlAudio::IsSpeechCue(const std::string& cue) const {
    if (speechCues_.count(cue) > 0) return true;
    const engine::CueRecipe* recipe = library_.Table().Find(cue);
    return recipe && std::holds_alternative<engine::SpeechRecipe>(*recipe);
}

void SdlAudio::SetMasterVolume(float volume) {
    // A volume that is not finite leaves the current one in place.
    master_ = Unit(volume, master_);
    if (!device_) return;
    // Each gain is worked out afresh from the voice's own volume, so repeated changes don't pile
    // up. Delayed cues pick up the new master in Launch.
    for (const Voice& v : voices_) device_->SetGain(v.ticket, v.volume * master_);
    device_->SetMusicGain(MusicGain());
}

// --- Cues ----------------------------------------------------------------------------------

bool SdlAudio::StartVoice(const std::shared_ptr<engine::SoundHandle>& handle,
                          const engine::PlayOptions& options) {
    const double now = Now();
    Voice v;
    // The voice holds the handle weakly, so dropping a handle elsewhere is possible while its cue
    // plays. The raw key is there to be compared in StopVoice and ChannelOf and must not be
    // dereferenced, as it may outlive the handle.
    v.handle = handle;
    v.key = handle.get();
    v.cue = handle->cueName();
    v.volume = options.volume;
    v.pitch = options.pitch;
    v.start = now + options.delay;
    // Pitch shortens the clip but not the delay: at time 10, a 3 s clip with delay 0.5 and pitch
    // 1.5 starts at 10.5 and ends at 12.5.
    v.end = v.start + CueLength(v.cue) / options.pitch;
    v.order = nextOrder_++;
    v.speech = IsSpeechCue(v.cue);
    // An undelayed cue sounds now, not at the next frame; a delayed one waits for its frame.
    if (options.delay <= 0) Launch(v, now);
    // Pushed after Launch, so that the stored copy carries the ticket and the started flag.
    voices_.push_back(std::move(v));
    return true;
}

void SdlAudio::Launch(Voice& voice, double now) {
    // Set even when no channel is taken: DeliverFinished must not launch the voice again, and a
    // silent speech cue still has to count in DuckTarget.
    voice.started = true;
    // A cue whose whole length went by between two frames is not worth a channel.
    if (!device_ || voice.end <= now) return;
    voice.ticket = device_->Play(ChunkFor(voice.cue, voice.pitch, now), voice.volume * master_);
}

void SdlAudio::StopVoice(engine::SoundHandle& handle) {
    // A cue whose end was already collected is no longer in voices_, so stopping it from a
    // finished handler does nothing here. One stopped in time is erased and so gets no finish from
    // DeliverFinished.
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.key == &handle; });
    if (it == voices_.end()) return;
    if (device_) device_->Halt(it->ticket);
    voices_.erase(it);
}

void SdlAudio::DeliverFinished() {
    const double now = Now();
    // The small allowance keeps rounding in start + length / pitch from pushing a cue that is due
    // now into the next frame.
    const double due = now + engine::TIME_EPSILON;
    if (device_) device_->Pump(now);

    for (Voice& v : voices_)
        if (!v.started && v.start <= due) Launch(v, now);

    // Collect first: finished handlers may start or stop cues. Those started now end in a later
    // frame at the earliest, since the end must lie before this frame's Audio stage.
    std::vector<Voice> ended;
    for (const Voice& v : voices_)
        if (v.end <= due) ended.push_back(v);
    if (!ended.empty()) {
        // Same test as the loop above, so exactly the voices copied into ended leave the list, and
        // they do so before any handler can touch it.
        std::erase_if(voices_, [&](const Voice& v) { return v.end <= due; });
        // Ends of 12.5 (order 4), 12.0 (order 7) and 12.5 (order 3) are reported as 7, 3, 4.
        std::stable_sort(ended.begin(), ended.end(), [](const Voice& a, const Voice& b) {
            return a.end != b.end ? a.end < b.end : a.order < b.order;
        });
        if (device_)
            for (const Voice& v : ended) device_->Release(v.ticket, now + RELEASE_GRACE);
        // Walks the copies, as a handler may add to or erase from voices_. A handle nobody holds
        // any more gets no report.
        for (const Voice& v : ended)
            if (auto handle = v.handle.lock()) FinishVoice(*handle);  // skips ones stopped meanwhile
    }

    // Runs after the handlers, so a speech cue started by one of them is already seen by
    // DuckTarget and the bed stays down between two lines played back to back.
    UpdateMusic(Now());
    EvictChunks(Now(), nullptr);
}

int SdlAudio::ChannelOf(const engine::SoundHandle& handle) const {
    if (!device_) return -1;
    for (const Voice& v : voices_)
        if (v.key == &handle) return device_->IsPlaying(v.ticket) ? v.ticket.channel : -1;
    return -1;
}

int SdlAudio::ChannelCount() const {
    return device_ ? device_->ChannelCount() : 0;
}

int SdlAudio::BusyChannels() const {
    return device_ ? device_->BusyChannels() : 0;
}

// --- Converted clips -----------------------------------------------------------------------

std::shared_ptr<MixerChunk> SdlAudio::ChunkFor(const std::string& cue, float pitch, double now) {
    // The pitch is part of the key because it is built into the converted samples: one cue at 1.0
    // and at 1.2 makes two chunks. Call this with a device only, as its format is read below;
    // Launch checks that.
    auto key = std::make_pair(cue, pitch);
    auto it = chunks_.find(key);
    if (it != chunks_.end()) {
        it->second.lastUsed = now;
        return it->second.chunk;
    }
    std::shared_ptr<const engine::AudioClip> clip = library_.Get(cue);
    // A miss is not cached, so the next play asks the library again.
    if (!clip) return nullptr;
    std::shared_ptr<MixerChunk> chunk = MixerChunk::Make(*clip, pitch, device_->Format());
    if (chunk) chunks_[key] = {chunk, now};
    return chunk;
}

void SdlAudio::EvictChunks(double now, const std::string* onlyCue) {
    // A chunk a channel still plays stays with the channel; the cache only drops its share.
    std::erase_if(chunks_, [&](const auto& entry) {
        // With a cue named, its chunks at every pitch go, whatever their age. Otherwise age
        // decides, counted from the last launch: a chunk last used at 10 goes in the first pass
        // after 13.
        if (onlyCue) return entry.first.first == *onlyCue;
        return entry.second.lastUsed + CHUNK_KEEP_SECONDS < now;
    });
}

// --- Sound groups --------------------------------------------------------------------------

void SdlAudio::PrepareCue(const std::string& cue) {
    library_.Prefetch({cue});
}

void SdlAudio::ReleaseCue(const std::string& cue) {
    library_.Release({cue});
    EvictChunks(Now(), &cue);
}

// --- Music bed -----------------------------------------------------------------------------

void SdlAudio::StartMusic(const std::string& name) {
    // A new bed takes its duck level at once, without a fade, so one that starts during a line
    // begins quiet.
    duck_ = DuckTarget();
    lastMusicUpdate_ = Now();
    if (!device_) return;
    std::shared_ptr<MixerChunk> chunk;
    // The bed is converted at normal pitch and kept out of chunks_, so EvictChunks has no say in
    // its life.
    if (auto clip = library_.Get(name)) chunk = MixerChunk::Make(*clip, 1.0f, device_->Format());
    device_->PlayMusic(std::move(chunk), MusicGain());
}

void SdlAudio::StopMusic() {
    if (device_) device_->StopMusic();
}

void SdlAudio::SetMusicMuted(bool /*muted*/) {
    // The argument is not needed because MusicGain asks PlaylistsMuted; that state must therefore
    // be up to date before this call.
    if (device_) device_->SetMusicGain(MusicGain());
}

float SdlAudio::MusicGain() const {
    if (CurrentPlaylist().empty() || PlaylistsMuted()) return 0;
    // With master 0.8, musicVolume 0.5 and the fade fully down at 0.4, the bed gets 0.16.
    return master_ * options_.musicVolume * duck_;
}

bool SdlAudio::MusicPlaying() const {
    return device_ && device_->MusicPlaying();
}

float SdlAudio::DuckTarget() const {
    // A delayed speech cue doesn't duck the bed until it has started.
    const bool speaking =
        std::any_of(voices_.begin(), voices_.end(), [](const Voice& v) { return v.speech && v.started; });
    return speaking ? options_.duckVolume : 1.0f;
}

void SdlAudio::UpdateMusic(double now) {
    // Held at 0 or more, so a clock that steps back cannot run the fade the wrong way.
    const double dt = std::max(0.0, now - lastMusicUpdate_);
    lastMusicUpdate_ = now;
    const float target = DuckTarget();
    // Leaves only after lastMusicUpdate_ has moved on; otherwise the idle time would count into
    // the next fade and make it jump.
    if (duck_ == target) return;
    // Full swing (1 → duckVolume) in DUCK_DOWN_SECONDS going down, DUCK_UP_SECONDS coming back.
    const double swing = std::max(1e-3, 1.0 - static_cast<double>(options_.duckVolume));
    // With duckVolume 0.4 the swing is 0.6, so a 0.02 s frame takes the fade from 1 to 0.85 going
    // down, but adds only about 0.034 coming back. The max and min land exactly on the target,
    // which lets the equality test above end the fade.
    if (target < duck_)
        duck_ = static_cast<float>(std::max<double>(target, duck_ - swing * dt / DUCK_DOWN_SECONDS));
    else
        duck_ = static_cast<float>(std::min<double>(target, duck_ + swing * dt / DUCK_UP_SECONDS));
    if (device_) device_->SetMusicGain(MusicGain());
}

}  // namespace sdl
