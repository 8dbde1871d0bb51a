/*
 * Plays a video through a player component created for that playback. Play() starts a routine that
 * adds, prepares and watches the player, while Stop() destroys it from outside; the routine learns
 * of this when its Ref turns null.
 */
#include "trailers/marrowind/UIVideoPlayer.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

namespace Marrowind {

void UIVideoPlayer::Start() {
    if (autoPlay) Play();
}

void UIVideoPlayer::Play() {
    StartCoroutine(PlayVideoCoroutine());
}

void UIVideoPlayer::Stop() {
    if (engine::VideoPlayer* player = videoPlayer.get()) {
        player->Stop();
        engine::Object::Destroy(player);
    }
    videoPlayer = nullptr;
}

engine::Routine UIVideoPlayer::PlayVideoCoroutine() {
    auto* player = gameObject()->AddComponent<engine::VideoPlayer>();
    player->playOnAwake = false;
    videoPlayer = player;
    if (videoToPlayURL.empty()) {
        player->source = engine::VideoPlayer::Source::VideoClip;
        player->clip = videoToPlay;
    } else {
        player->source = engine::VideoPlayer::Source::Url;
        player->url = videoToPlayURL;
    }
    player->Prepare();
    // The routine watches its own Ref and not the `videoPlayer` member, which Stop() clears and
    // another Play() replaces.
    engine::Ref<engine::VideoPlayer> ref = player;
    for (;;) {
        engine::VideoPlayer* p = ref.get();
        // A stop during preparation ends here without raising Event_VideoComplete; a stop during
        // playback leaves the loop below and does raise it.
        if (!p) co_return;  // stopped
        if (p->isPrepared()) break;
        co_await engine::NextFrame{};
    }
    if (engine::VideoPlayer* p = ref.get()) {
        if (engine::RawImage* raw = image.get()) raw->texture = p->texture();
        p->Play();
    }
    for (;;) {
        engine::VideoPlayer* p = ref.get();
        if (!p || !p->isPlaying()) break;
        co_await engine::NextFrame{};
    }
    Event_VideoComplete.Raise();
}

}  // namespace Marrowind
