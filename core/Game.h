#pragma once
// Game: the base of the four mini-games. Its life: Init (letter) → GameReady → TransitionIn →
// TransitionInComplete → StartGame → play → SaveGameCompleteStatus → GameComplete (or the child
// quits) → StopGame → TransitionOut → TransitionOutComplete.
//
// A derived game calls GameReady once it has prepared itself for the letter given to Init; when
// the child has won, it calls SaveGameCompleteStatus first and GameComplete afterwards, so the
// progress is saved before the game is closed.
//
// The slides move the game's own camera: the game's world is at camera height 0 while it is
// played, and data.GameStartOffsetY is the height it slides in from and out to.
#include <string>

#include "core/GameTransitionData.h"
#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
}

class Game : public engine::Component {
public:
    engine::Event<> GameReadyEvent;
    engine::Event<> GameCompleteEvent;
    engine::Event<> GameCompleteStatusEvent;
    engine::Event<> TransitionInCompleteEvent;
    engine::Event<> TransitionOutCompleteEvent;

    // --- Scene values --------------------------------------------------------------------------
    /// Game id: a row of MiniGameTable.
    int id = 0;
    /// The mini-game's own camera, moved by the slides.
    engine::Ref<engine::Camera> gameCamera;
    engine::EaseType transitionUp = engine::EaseType::EaseInOutQuad;
    engine::EaseType transitionDown = engine::EaseType::EaseOutQuad;
    /// The celebration component (CongratulationStarParticles) whose object is shown when won.
    engine::Ref<engine::Component> congratsParticles;

    /// The letter being played; set by Init.
    std::string characterLetter;

    int Id() const { return id; }

    // --- Life cycle, overridable in this order ------------------------------------------------
    /// Stores the letter. Derived games prepare themselves, then call GameReady.
    virtual void Init(const std::string& letter);
    virtual void StartGame() {}
    virtual void StopGame() {}
    /// Puts the camera GameStartOffsetY above its position and slides it to height 0 over
    /// DurationUp after DelayUp; TransitionInComplete at DelayUp + DurationUp + 0.1 s.
    virtual void TransitionIn(const GameTransitionData& transitionData);
    /// Slides the camera to GameStartOffsetY over DurationDown after DelayDown;
    /// TransitionOutComplete at DelayDown + DurationDown + 0.2 s.
    virtual void TransitionOut(const GameTransitionData& transitionData);
    virtual void TransitionInComplete();
    virtual void TransitionOutComplete();
    virtual void GameReady();
    virtual void GameComplete();
    virtual void SaveGameCompleteStatus();

    /// Activates the celebration's object.
    void ShowCongratulationsParticles();
};
