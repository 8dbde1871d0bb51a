#pragma once
// CharactersLinearMode: song mode, the sing-along across the whole row. The camera travels from
// "a" to "z" and each character in turn sings its letter song while the camera pans across it.
//
// A plain record of settings and state, held and configured in the scene by SongModeWrapper.
// The whole sequence is carried by tweens and delayed calls on the camera's object: each step
// starts the next when its camera move completes. So cancelling the camera's tweens (every camera
// move does) ends the sequence wherever it is, with no further event; the list is then kept
// until the next Init replaces it.
//
// Timing: introSongDuration (or cameraMoveOnDuration) + Σ 0.95 × each song clip + the outro
// wait outroSongDuration; CompleteEvent then carries outroDuration.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ease.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class CharactersLinearMode {
public:
    /// A character (by index) is about to perform.
    engine::Event<int> CharacterReadyEvent;
    /// The current performer's camera pan has ended.
    engine::Event<> CharacterFinishedEvent;
    /// The sequence is over; carries outroDuration.
    engine::Event<float> CompleteEvent;

    // --- Scene values --------------------------------------------------------------------------
    /// World units: the camera pans from this far left of a performer to this far right of it.
    float cameraOffset = 0.2f;
    /// Seconds of the opening camera move when no intro duration is set.
    float cameraMoveOnDuration = 1;
    /// Ease of the pan across a performer.
    engine::EaseType cameraOffsetEase = engine::EaseType::Linear;
    /// Seconds; passed with CompleteEvent.
    float outroDuration = 0.2f;
    /// Cue played when the sequence starts.
    std::string soundSongIntro;
    /// Seconds of the opening camera move (the intro music's length).
    float introSongDuration = 0;
    /// Cue played after the last performer.
    std::string soundSongOutro;
    /// Seconds of waiting after the last performer before CompleteEvent.
    float outroSongDuration = 0;
    /// A prop shown during song mode and shrunk away at its end; looked up by zBedName when unset.
    engine::Ref<engine::GameObject> zBed;
    std::string zBedName = "zbed_rig_asset:zBed_geo_grp";

    // --- State ---------------------------------------------------------------------------------
    /// Index of the performer in `characters`.
    int currentId = 0;
    /// The row, copied at Init.
    std::vector<engine::Ref<engine::GameObject>> characters;
    /// The current camera move's start and end.
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    /// The camera controller's main camera.
    engine::Ref<engine::Camera> cam;

    // --- Operations ----------------------------------------------------------------------------
    /// Starts the sequence at the first character.
    void Init(const std::vector<engine::Ref<engine::GameObject>>& characterList);
    /// Forgets the characters and the camera.
    void Reset();
    /// The character at currentId performs.
    void Play();
    /// The opening camera move; `delay` is not used; a duration ≤ 0 uses cameraMoveOnDuration.
    void MoveCameraToStartForSongMode(float delay, float duration);
    /// The camera moves across the performer: to startPos in 0.1 × d, then to endPos in 0.85 × d.
    void MoveCameraToCharacterPos(float duration);
    /// Raises CharacterReadyEvent(currentId) after `delay` seconds (bound to the camera).
    void DispatchCharacterReady(float delay);
    /// After `duration` seconds (bound to the camera): Reset, then CompleteEvent(outroDuration).
    void DispatchComplete(float duration);
    /// Ends the current performer's turn.
    void CameraAnimationComplete();

private:
    engine::GameObject* CameraObject() const;
    engine::GameObject* FindBed();
    /// After the last performer: outro cue, bed shrinking, CompleteEvent after outroSongDuration.
    void Finish();

    /// This record's own token: a copy gets a fresh one, and assigning keeps the token it has,
    /// so a copy's callbacks never take a token of the record they were copied from for theirs.
    struct Lifetime {
        std::shared_ptr<int> token = std::make_shared<int>(0);
        Lifetime() = default;
        Lifetime(const Lifetime&) {}
        Lifetime& operator=(const Lifetime&) { return *this; }
    };
    /// Tween and delayed-call callbacks hold it weakly: once this record is gone they do nothing.
    Lifetime lifetime_;
};
