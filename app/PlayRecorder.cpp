/*
 * Records a run through three callbacks: two audio observers that note which clips and streams
 * sound and when, and a Render-stage hook that does the writing. On a render, the hook writes as
 * many pictures as virtual time has made due, and after each picture mixes the noted sounds up to
 * that picture's end. The picture count decides how far the audio goes, which keeps the two
 * together. The callbacks hold the address of one heap-allocated Impl, so they must be removed
 * before it is freed. After the first encoder failure nothing more is written, and Finish reports
 * it.
 */
#include "app/PlayRecorder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/AudioManager.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/render/RenderQueue.h"
#include "engine/video/VideoWriter.h"
#include "platform/sdl/OffscreenTarget.h"

namespace {

constexpr int RATE = engine::VideoWriter::AUDIO_RATE;
/// The music bed's level beside the cues (the device backend's default music volume).
constexpr float MUSIC_GAIN = 0.6f;

// One playback of a clip, kept until MixTo has passed its end. Looping voices are the music bed.
struct Voice {
    std::shared_ptr<const engine::AudioClip> clip;
    double start = 0;    // virtual seconds
    double stop = 1e18;  // cut here
    float volume = 1, pitch = 1;
    bool loop = false;
};

struct Stream {
    double start = 0;
    float volume = 1;
    std::vector<int16_t> samples;  // interleaved stereo
    bool closed = false;
};

}  // namespace

struct PlayRecorder::Impl {
    engine::Engine& engine;
    const engine::ClipLibrary& clips;
    std::unique_ptr<engine::VideoWriter> writer;
    sdl::OffscreenTarget target;
    std::vector<uint8_t> rgba;
    engine::Engine::HookId hook = 0;
    engine::AudioManager* audio = nullptr;
    int cueObserver = 0, streamObserver = 0;

    std::vector<Voice> voices;
    std::map<int, Stream> streams;
    // Music: the bed playing and its gain over time (per frame).
    std::vector<std::pair<double, float>> musicGain;  // time → gain from then on
    int64_t pictures = 0;
    size_t mixedFrames = 0;  // audio frames written
    bool failed = false;
    std::string why;

    Impl(engine::Engine& e, const engine::ClipLibrary& c, int w, int h) : engine(e), clips(c), target(w, h) {
        rgba.resize(static_cast<size_t>(target.width()) * target.height() * 4);
    }

    void OnCue(const engine::CueEvent& event) {
        using Kind = engine::CueEvent::Kind;
        if (event.kind == Kind::Played || event.kind == Kind::PlaylistStarted) {
            // The old bed ends where the new one begins. This comes before the clip lookup, so it
            // ends even when the new clip is missing or empty.
            if (event.kind == Kind::PlaylistStarted)
                for (Voice& v : voices)
                    if (v.loop) v.stop = std::min(v.stop, event.time);
            Voice voice;
            voice.clip = clips.Get(event.cue);
            if (!voice.clip || voice.clip->Frames() == 0) return;
            // A voice stopped before its delay has run out ends up with stop before start and is
            // never heard.
            voice.start = event.time + event.delay;
            voice.volume = event.kind == Kind::Played ? event.volume : MUSIC_GAIN;
            // The floor keeps pitch above zero, because MixTo divides by it to find when the voice
            // ends.
            voice.pitch = event.kind == Kind::Played ? std::max(0.01f, event.pitch) : 1.0f;
            voice.loop = event.kind == Kind::PlaylistStarted;
            voices.push_back(std::move(voice));
        } else if (event.kind == Kind::Stopped) {
            // The most recent playback of that cue still sounding is the one that stopped.
            for (auto it = voices.rbegin(); it != voices.rend(); ++it)
                if (!it->loop && it->clip->Name() == event.cue && it->stop > event.time) {
                    it->stop = event.time;
                    break;
                }
        } else if (event.kind == Kind::PlaylistStopped) {
            for (Voice& v : voices)
                if (v.loop) v.stop = std::min(v.stop, event.time);
        }
    }

    // A null `frames` ends the stream but leaves the samples already held to be mixed. Each call
    // replaces the volume, which then applies to everything not yet mixed.
    void OnStream(int id, double start, const int16_t* frames, size_t count, float volume) {
        Stream& s = streams[id];
        s.start = start;
        s.volume = volume;
        if (!frames) {
            s.closed = true;
            return;
        }
        s.samples.insert(s.samples.end(), frames, frames + count * 2);
    }

    // Changes are appended in time order, so the last one not later than `t` wins; before the
    // first the gain is 1.
    float MusicGainAt(double t) const {
        float gain = 1;
        for (const auto& [when, g] : musicGain)
            if (when <= t) gain = g;
        return gain;
    }

    /// Mixes and writes the sound up to `untilFrame`.
    void MixTo(size_t untilFrame) {
        if (untilFrame <= mixedFrames || failed) return;
        const size_t n = untilFrame - mixedFrames;
        std::vector<float> mix(n * 2, 0.0f);
        const double first = static_cast<double>(mixedFrames) / RATE;
        for (const Voice& v : voices) {
            const auto& samples = v.clip->Samples();
            const double len = static_cast<double>(samples.size());
            for (size_t i = 0; i < n; ++i) {
                const double t = first + static_cast<double>(i) / RATE;
                if (t < v.start || t >= v.stop) continue;
                double pos = (t - v.start) * RATE * v.pitch;
                if (v.loop) pos = std::fmod(pos, len);
                if (pos >= len - 1) continue;
                const auto k = static_cast<size_t>(pos);
                const double frac = pos - static_cast<double>(k);
                // Position 10.25 takes three quarters of sample 10 and one quarter of sample 11,
                // which is why the last sample cannot be a starting point.
                float s = static_cast<float>((samples[k] * (1 - frac) + samples[k + 1] * frac) / 32768.0) *
                          v.volume;
                if (v.loop) s *= MusicGainAt(t);
                mix[2 * i] += s;
                mix[2 * i + 1] += s;
            }
        }
        for (auto& [id, s] : streams) {
            // Streams are placed by whole frames, without resampling: one starting at 0.5 s has
            // offset 22050, so output frame 22060 takes its frame 10.
            const auto offset = static_cast<int64_t>(std::llround(s.start * RATE));
            const size_t frames = s.samples.size() / 2;
            for (size_t i = 0; i < n; ++i) {
                const int64_t k = static_cast<int64_t>(mixedFrames + i) - offset;
                if (k < 0 || static_cast<size_t>(k) >= frames) continue;
                mix[2 * i] += s.samples[2 * k] / 32768.0f * s.volume;
                mix[2 * i + 1] += s.samples[2 * k + 1] / 32768.0f * s.volume;
            }
        }
        std::vector<int16_t> out(n * 2);
        // Clamped only after everything is summed: two sources at 0.7 make 1.4, which is held at 1
        // and written as 32767.
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = static_cast<int16_t>(std::lround(std::clamp(mix[i], -1.0f, 1.0f) * 32767));
        if (!writer->WriteAudio(out.data(), n)) Broken();
        mixedFrames = untilFrame;
        // What has been mixed past for good is let go.
        const double now = static_cast<double>(mixedFrames) / RATE;
        // A loop goes only once it has been cut. Pitch shortens the others: a three-second clip
        // started at 1 s with pitch 2 is done at 2.5 s.
        std::erase_if(voices, [now](const Voice& v) {
            return v.stop <= now || (!v.loop && v.start + v.clip->Length() / v.pitch <= now);
        });
        // An open stream stays even when all its samples are mixed, because the next chunk's
        // position is counted from the samples before it.
        std::erase_if(streams, [this](const auto& entry) {
            const Stream& s = entry.second;
            const auto end = static_cast<size_t>(std::llround(s.start * RATE)) + s.samples.size() / 2;
            return s.closed && end <= mixedFrames;
        });
    }

    void Broken() {
        if (!failed) why = "the encoder failed";
        failed = true;
    }

    void OnRender() {
        if (failed) return;
        const double now = engine.unscaledTimeAsDouble();
        const float gain = engine::AudioManager::Instance().PlaylistsMuted() ? 0.0f : 1.0f;
        // Only changes are noted, and before any mixing, so MixTo below already sees this frame's
        // value.
        if (musicGain.empty() || musicGain.back().second != gain) musicGain.emplace_back(now, gain);
        bool drawn = false;
        // One render may owe several pictures, or none. With 2 written and `now` at 0.1, pictures
        // 2 and 3 (0.067 s and 0.1 s) are both due and share one drawing. The tolerance keeps
        // rounding from putting off a picture due exactly at `now`.
        while (static_cast<double>(pictures) / FPS <= now + 1e-9) {
            if (!drawn) {
                target.Render(engine::RenderQueue::Build());
                target.ReadRgba(rgba.data());
                drawn = true;
            }
            if (!writer->WritePicture(rgba.data())) {
                Broken();
                return;
            }
            ++pictures;
            // At 1470 audio frames a picture, the third picture takes the sound to frame 4410.
            MixTo(static_cast<size_t>(pictures) * RATE / FPS);
        }
    }
};

PlayRecorder::PlayRecorder(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

PlayRecorder::~PlayRecorder() {
    if (!impl_) return;
    impl_->engine.RemoveStageHook(impl_->hook);
    // The current manager may have changed since Start; the stored pointer is then only compared,
    // never followed.
    if (impl_->audio && impl_->audio == &engine::AudioManager::Instance()) {
        impl_->audio->RemovePlayObserver(impl_->cueObserver);
        impl_->audio->RemoveStreamObserver(impl_->streamObserver);
    }
}

std::unique_ptr<PlayRecorder> PlayRecorder::Start(engine::Engine& engine, const engine::ClipLibrary& clips,
                                                  const std::filesystem::path& file, int width, int height,
                                                  std::string* error) {
    // Encoders take even sizes.
    width &= ~1;
    height &= ~1;
    auto impl = std::make_unique<Impl>(engine, clips, width, height);
    if (!impl->target.valid()) {
        if (error) *error = "cannot draw off-screen";
        return nullptr;
    }
    impl->writer = engine::VideoWriter::Create(file, {.width = width, .height = height, .fps = FPS}, error);
    if (!impl->writer) return nullptr;
    // The callbacks capture this pointer, which stays valid when the unique_ptr moves into the
    // recorder. Nothing is registered before this point, so the early returns above have nothing
    // to undo.
    Impl* raw = impl.get();
    raw->audio = &engine::AudioManager::Instance();
    raw->cueObserver = raw->audio->AddPlayObserver([raw](const engine::CueEvent& e) { raw->OnCue(e); });
    raw->streamObserver = raw->audio->AddStreamObserver(
        [raw](int id, double start, const int16_t* frames, size_t count, float volume) {
            raw->OnStream(id, start, frames, count, volume);
        });
    raw->hook = engine.AddStageHook(engine::FrameStage::Render, [raw](float) { raw->OnRender(); });
    return std::unique_ptr<PlayRecorder>(new PlayRecorder(std::move(impl)));
}

// Unhooks first, so no picture can reach the writer once it is being finished. After a failure the
// writer is not finished at all.
bool PlayRecorder::Finish(std::string* error) {
    impl_->engine.RemoveStageHook(impl_->hook);
    impl_->hook = 0;
    if (impl_->failed) {
        if (error) *error = impl_->why;
        return false;
    }
    return impl_->writer->Finish(error);
}

double PlayRecorder::Seconds() const {
    return static_cast<double>(impl_->pictures) / FPS;
}
