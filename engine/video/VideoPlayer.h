#pragma once
// VideoPlayer: plays a video clip or an address into a texture, its sound through the audio
// manager (an AudioStream), on the installed VideoDecoder.
//
//   auto* player = go->AddComponent<engine::VideoPlayer>();
//   player->playOnAwake = false;
//   player->url = "https://content.example/trailer.webm";     // else `clip`, a resource path
//   player->Prepare();
//   ... player->isPrepared() ... raw->texture = player->texture(); player->Play();
//   ... while (player->isPlaying()) ...
//
// States: idle → preparing → prepared → playing → ended (or failed at any point). Play() from
// idle prepares first and plays once prepared. A source that cannot be opened or decoded leaves
// the player failed: never prepared, not playing, one warning naming the source.
//
// Time: the picture shown is the one at (unscaled engine time − the time playback started). In
// deterministic mode (SceneManager::deterministic(): tests and headless runs) the player waits
// for the decoder at each frame — preparation completes in the first frame after Prepare, each
// frame shows exactly the picture due then — so a run gives the same pictures and the same
// trace on every machine. Otherwise it never waits: a late picture is skipped, a slow source
// stays preparing. The sound is written a little ahead of the picture (AUDIO_LEAD_SECONDS) so
// the device never runs dry; it starts and stops with the picture.
//
// Deactivating the object or destroying the component stops playback (the decoder's worker is
// joined). Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Texture.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

class AudioStream;
class RawImage;

class VideoPlayer : public Component {
public:
    enum class Source { VideoClip, Url };
    static constexpr double AUDIO_LEAD_SECONDS = 0.05;
    /// Deterministic mode gives up on a source that has not opened in this many (wall) seconds.
    static constexpr double OPEN_WAIT_SECONDS = 30;

    VideoPlayer();
    ~VideoPlayer() override;

    /// Which of `clip` and `url` plays.
    Source source = Source::VideoClip;
    /// Resource path of the clip (VideoClips).
    std::string clip;
    /// Address of the video (http or https).
    std::string url;
    /// Play when the component starts.
    bool playOnAwake = true;
    bool isLooping = false;
    /// Linear, 0..1.
    float audioVolume = 1;
    /// Shows the picture once prepared, when set.
    Ref<RawImage> targetImage;

    Event<> prepareCompleted;
    /// Playback reached the end (each time round when looping).
    Event<> loopPointReached;
    Event<const std::string&> errorReceived;

    void Prepare();
    /// Plays from the start, preparing first when needed.
    void Play();
    /// Stops and forgets the source's stream; the texture keeps its last picture.
    void Stop();

    bool isPrepared() const;
    bool isPlaying() const { return phase_ == Phase::Playing; }
    bool hasFailed() const { return phase_ == Phase::Failed; }
    /// The picture; null until prepared.
    TexturePtr texture() const { return texture_; }
    /// Seconds into the video; 0 when not playing.
    double time() const;
    /// Seconds of the video; 0 when unknown or not prepared.
    double length() const { return info_.duration; }
    int width() const { return info_.width; }
    int height() const { return info_.height; }

    /// Observers of every player's changes of state ("preparing", "prepared", "playing",
    /// "ended", "failed"), for traces. Process-wide, main thread.
    using StateObserver = std::function<void(const VideoPlayer& player, const char* state)>;
    static int AddStateObserver(StateObserver observer);
    static void RemoveStateObserver(int id);
    /// The clip path or the address.
    std::string Describe() const;

    void Start() override;
    /// A player that played on awake plays again when its object comes back.
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class Phase { Idle, Preparing, Prepared, Playing, Ended, Failed };
    void Open();
    void BecomePrepared();
    void BeginPlaying();
    void Advance();
    void Fail(const std::string& why);
    void Notify(const char* state) const;
    /// While preparing or playing, the frame loop never sleeps on a still picture.
    void StayAwake(bool awake);

    Phase phase_ = Phase::Idle;
    bool playWhenPrepared_ = false;
    std::unique_ptr<VideoStream> stream_;
    std::unique_ptr<AudioStream> sound_;
    TexturePtr texture_;
    VideoInfo info_;
    int64_t pictureSerial_ = -1;
    double startTime_ = 0;
    int openedFrame_ = 0;
    bool started_ = false;
    int wake_ = 0;
};

}  // namespace engine
