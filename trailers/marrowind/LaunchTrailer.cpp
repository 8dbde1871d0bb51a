/*
 * Connects the downloaded button to the pop-up through events. A tap copies the record, mutes the
 * music and builds the pop-up; the pop-up later reports a passed gate or its closing, and the
 * handlers here open the stored address or unmute. The button's subscription lasts as long as this
 * component, the pop-up's from its creation until it reports closing.
 */
#include "trailers/marrowind/LaunchTrailer.h"

#include "core/Debug.h"
#include "engine/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UrlOpener.h"
#include "trailers/marrowind/UIVideoPlayer.h"
#include "trailers/marrowind/VideoTrailer.h"

namespace Marrowind {

void LaunchTrailer::Awake() {
    trailerButton = GetComponent<TrailerButton>();
    if (TrailerButton* button = trailerButton.get())
        button->Event_ButtonClick.Add(this, &LaunchTrailer::OnTrailerClick);
}

void LaunchTrailer::OnDestroy() {
    if (TrailerButton* button = trailerButton.get())
        button->Event_ButtonClick.Remove(this, &LaunchTrailer::OnTrailerClick);
}

void LaunchTrailer::OnTrailerClick(const TrailerButton::TrailerData& data) {
    // Copied because `data` refers to the button's own record, while the store address is needed
    // later, when the gate is passed.
    trailerData = data;
    engine::AudioManager::Instance().MuteAllPlaylists();
    engine::GameObject* popup = trailerPrefab ? trailerPrefab->Instantiate() : nullptr;
    VideoTrailer* view = popup ? popup->GetComponentInChildren<VideoTrailer>(true) : nullptr;
    // A failed creation undoes what was done so far: the instance, if there is one, is destroyed
    // and the music unmuted.
    if (!view) {
        Debug::LogError("[LaunchTrailer] The trailer template has no VideoTrailer.");
        if (popup) engine::Object::Destroy(popup);
        engine::AudioManager::Instance().UnmuteAllPlaylists();
        return;
    }
    popup->transform()->SetPosition(engine::Vector3::zero());
    popup->transform()->SetRotation(engine::Quaternion::identity());
    trailer = view;
    view->Event_OpenURL.Add(this, &LaunchTrailer::OnTrailerOpenURL);
    view->Event_Closed.Add(this, &LaunchTrailer::OnTrailerClosed);
    // The pop-up calls Play() after its opening tween, so the address is set in time. CDN ends in
    // "/", so the address is not empty and the player takes it instead of its clip.
    if (UIVideoPlayer* player = view->GetUIVideoPlayer()) player->videoToPlayURL = data.CDN + data.VideoUrl;
}

void LaunchTrailer::OnTrailerOpenURL() {
    // The Android store's address whatever the device; the opener refuses (and names) anything
    // that is not an http(s) address.
    engine::UrlOpener::OpenURL(trailerData.AppUrl_Google);
}

void LaunchTrailer::OnTrailerClosed() {
    if (VideoTrailer* view = trailer.get()) {
        view->Event_OpenURL.Remove(this, &LaunchTrailer::OnTrailerOpenURL);
        view->Event_Closed.Remove(this, &LaunchTrailer::OnTrailerClosed);
    }
    engine::AudioManager::Instance().UnmuteAllPlaylists();
}

}  // namespace Marrowind
