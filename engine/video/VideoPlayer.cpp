/*
 * Runs a video through phases that Update moves along once per frame, on a stream opened by the
 * installed decoder. Play or Prepare leads to Open; Update then polls the stream until
 * BecomePrepared fills the texture, BeginPlaying fixes the start time, and Advance pulls picture
 * and sound by that clock. Stop and Fail drop both streams and release the wake source. Observers
 * and events run in the middle of these steps and may call back into the player, which is why
 * BecomePrepared looks at phase_ again after raising them.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <vector>

#include "engine/AudioManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/ui/RawImage.h"

namespace engine {

namespace {
double Now() {
    return Engine::Current().unscaledTimeAsDouble();
}
}  // namespace

// ---- Decoder installation ---------------------------------------------------------------------

VideoStream::~VideoStream() = default;
VideoDecoder::~VideoDecoder() = default;

namespace {
struct DecoderService {
    explicit DecoderService(Engine&) {}
    std::unique_ptr<VideoDecoder> decoder;
};
}  // namespace

// The service keeps ownership and a later Install destroys the decoder it replaces, so fetch the
// pointer for each use, as Open does. Null means there is no engine or no decoder was installed.
VideoDecoder* VideoDecoder::Installed() {
    if (!Engine::HasCurrent()) return nullptr;
    DecoderService* service = Engine::Current().FindService<DecoderService>();
    return service ? service->decoder.get() : nullptr;
}

void VideoDecoder::Install(std::unique_ptr<VideoDecoder> decoder) {
    Engine::Current().Service<DecoderService>().decoder = std::move(decoder);
}

// ---- The player -------------------------------------------------------------------------------

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

std::string VideoPlayer::Describe() const {
    return source == Source::Url ? url : clip;
}

namespace {
std::vector<std::pair<int, VideoPlayer::StateObserver>>& Observers() {
    static std::vector<std::pair<int, VideoPlayer::StateObserver>> observers;
    return observers;
}
}  // namespace

int VideoPlayer::AddStateObserver(StateObserver observer) {
    static int next = 1;
    Observers().emplace_back(next, std::move(observer));
    return next++;
}

void VideoPlayer::RemoveStateObserver(int id) {
    std::erase_if(Observers(), [id](const auto& entry) { return entry.first == id; });
}

void VideoPlayer::StayAwake(bool awake) {
    // A wake_ of 0 means no source is held. Returning when nothing changes keeps a repeated call
    // from registering a second source and losing the first one's id.
    if (awake == (wake_ != 0)) return;
    if (awake) {
        wake_ = Engine::Current().AddWakeSource([] { return 0.0; });
    } else {
        Engine::Current().RemoveWakeSource(wake_);
        wake_ = 0;
    }
}

void VideoPlayer::Notify(const char* state) const {
    // Iterates over a copy, since an observer may add or remove observers; one removed during the
    // round is still called in it.
    auto observers = Observers();
    for (auto& [id, observer] : observers) observer(*this, state);
}

bool VideoPlayer::isPrepared() const {
    return phase_ == Phase::Prepared || phase_ == Phase::Playing || phase_ == Phase::Ended;
}

double VideoPlayer::time() const {
    return phase_ == Phase::Playing ? std::max(0.0, Now() - startTime_) : 0.0;
}

void VideoPlayer::Start() {
    started_ = true;
    if (playOnAwake && phase_ == Phase::Idle) Play();
}

void VideoPlayer::OnEnable() {
    // An enable that comes before Start is left to Start. Later ones find the Idle phase left by
    // the Stop in OnDisable, while a failed player stays Failed and is not retried.
    if (started_ && playOnAwake && phase_ == Phase::Idle) Play();
}

void VideoPlayer::Prepare() {
    if (phase_ != Phase::Idle) return;
    Open();
}

void VideoPlayer::Play() {
    switch (phase_) {
        case Phase::Idle:
            playWhenPrepared_ = true;
            Open();
            break;
        case Phase::Preparing:
            playWhenPrepared_ = true;
            break;
        case Phase::Prepared:
            BeginPlaying();
            break;
        case Phase::Ended:
        case Phase::Playing:
            // From the start again: the stream has run on, so it opens anew.
            stream_.reset();
            sound_.reset();
            // Set before Open, which keeps a Playing phase as it is for the loop in Advance and
            // would then skip "preparing".
            phase_ = Phase::Idle;
            playWhenPrepared_ = true;
            Open();
            break;
        case Phase::Failed:
            break;
    }
}

void VideoPlayer::Stop() {
    sound_.reset();
    stream_.reset();
    playWhenPrepared_ = false;
    if (phase_ != Phase::Failed) phase_ = Phase::Idle;
    StayAwake(false);
}

void VideoPlayer::Open() {
    VideoDecoder* decoder = VideoDecoder::Installed();
    if (!decoder) {
        Fail("no video decoder");
        return;
    }
    VideoSource where;
    if (source == Source::Url) {
        where = {.kind = VideoSource::Kind::Url, .location = url};
    } else {
        where = {.kind = VideoSource::Kind::Clip, .location = clip};
    }
    if (where.location.empty()) {
        Fail("nothing to play");
        return;
    }
    stream_ = decoder->Open(where);
    if (phase_ != Phase::Playing) {
        phase_ = Phase::Preparing;
        Notify("preparing");
    }
    StayAwake(true);
    openedFrame_ = Engine::Current().frameCount();
}

void VideoPlayer::Fail(const std::string& why) {
    // The state is settled before anyone is told, so observers and errorReceived listeners meet a
    // failed player without a stream.
    sound_.reset();
    stream_.reset();
    phase_ = Phase::Failed;
    playWhenPrepared_ = false;
    StayAwake(false);
    Log::Warning("[VideoPlayer] Cannot play " + Describe() + ": " + why);
    Notify("failed");
    errorReceived.Raise(why);
}

void VideoPlayer::BecomePrepared() {
    info_ = stream_->info();
    // A texture of the right size is reused, so images already holding it show the new video
    // without being reassigned.
    if (!texture_ || texture_->width() != info_.width || texture_->height() != info_.height)
        texture_ = std::make_shared<Texture>(info_.width, info_.height, "video");
    pictureSerial_ = -1;
    phase_ = Phase::Prepared;
    // The first picture, so a prepared player shows something before it plays.
    if (stream_->PictureAt(0, SceneManager::deterministic(), texture_->mutableData(), pictureSerial_))
        texture_->MarkDirty();
    if (RawImage* raw = targetImage.get()) raw->texture = texture_;
    Notify("prepared");
    prepareCompleted.Raise();
    // A listener may have acted already: Play moves the phase to Playing and Stop to Idle, and
    // then neither branch may run.
    if (playWhenPrepared_ && phase_ == Phase::Prepared)
        BeginPlaying();
    else if (phase_ == Phase::Prepared)
        StayAwake(false);  // a prepared picture stands still until Play
}

void VideoPlayer::BeginPlaying() {
    playWhenPrepared_ = false;
    phase_ = Phase::Playing;
    startTime_ = Now();
    if (info_.hasAudio) {
        sound_ = AudioManager::Instance().OpenStream(startTime_);
        sound_->SetVolume(audioVolume);
    }
    StayAwake(true);
    Notify("playing");
}

void VideoPlayer::Update() {
    if (!stream_) return;
    const bool wait = SceneManager::deterministic();
    if (phase_ == Phase::Preparing) {
        // Never in the frame Prepare was asked in: a prepared player is always one frame later.
        if (Engine::Current().frameCount() <= openedFrame_) return;
        VideoStream::State state = wait ? stream_->WaitOpened(OPEN_WAIT_SECONDS) : stream_->state();
        // In deterministic mode a source still opening after the wait counts as failed; if it has
        // no error text, the time-out message is used.
        if (state == VideoStream::State::Opening && wait) state = VideoStream::State::Failed;
        if (state == VideoStream::State::Failed) {
            std::string why = stream_->error();
            Fail(why.empty() ? "it did not open in time" : why);
            return;
        }
        if (state == VideoStream::State::Ready) BecomePrepared();
        return;
    }
    if (phase_ == Phase::Playing) Advance();
}

void VideoPlayer::Advance() {
    const bool wait = SceneManager::deterministic();
    // One reading of the clock serves picture, sound and end check, so all three agree on the
    // moment.
    const double t = time();
    if (stream_->PictureAt(t, wait, texture_->mutableData(), pictureSerial_)) texture_->MarkDirty();
    if (sound_) {
        // Frames that should have been written by now, counted from the start of playback and not
        // from the previous update. At t = 2 the target is 2.05 seconds' worth; with 2.03 already
        // written, 0.02 is requested. If ReadAudio delivers less, the shortfall is still part of
        // the next difference.
        const size_t due = static_cast<size_t>((t + AUDIO_LEAD_SECONDS) * VideoStream::AUDIO_RATE);
        const size_t written = sound_->framesWritten();
        if (due > written) {
            std::vector<int16_t> block((due - written) * AudioStream::CHANNELS);
            const size_t got = stream_->ReadAudio(block.data(), due - written, wait);
            sound_->Write(block.data(), got);
        }
    }
    if (stream_->state() == VideoStream::State::Failed) {
        Fail(stream_->error());
        return;
    }
    if (stream_->EndedAt(t, wait)) {
        sound_.reset();
        if (isLooping) {
            // Round again without leaving the playing state: a new stream from the start.
            stream_.reset();
            Open();
            // Open may have failed and dropped the stream; going on would put a failed player back
            // to Playing.
            if (phase_ == Phase::Failed) return;
            phase_ = Phase::Playing;
            pictureSerial_ = -1;
            startTime_ = Now();
            if (info_.hasAudio) {
                sound_ = AudioManager::Instance().OpenStream(startTime_);
                sound_->SetVolume(audioVolume);
            }
        } else {
            phase_ = Phase::Ended;
            stream_.reset();
            StayAwake(false);
            Notify("ended");
        }
        // Raised last, for a loop and a final end alike, so a listener can call Play or Stop after
        // the phase has changed.
        loopPointReached.Raise();
    }
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::OnDestroy() {
    sound_.reset();
    stream_.reset();
    StayAwake(false);
}

}  // namespace engine
