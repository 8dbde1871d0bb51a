/*
 * Answers a shake by playing the selected character's letter and rocking the character with a
 * tween. OnShake passes a chain of checks, remembers the character and its rotation, and starts a
 * tween owned by this object; EndWiggle puts the rotation back, on completion or on destruction.
 */
#include "content/ShakeReaction.h"

#include <cmath>

#include "characters/Body.h"
#include "characters/NewCharacterManager.h"
#include "characters/SwipeDetector.h"
#include "core/Globals.h"
#include "core/Manager.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

void ShakeReaction::OnShake() {
    if (engine::Tween::IsTweening(gameObject())) return;  // still wiggling from the last shake
    Manager* manager = Manager::Instance();
    if (!manager || manager->GameState() != Enums::GameState::Interactive) return;
    const NewCharacterManager* characters = manager->CharacterManager.get();
    if (!characters) return;
    // The swipe detector is on exactly while the row is interactive (not gliding, no mini-game).
    const SwipeDetector* swipes = characters->swipeDetector.get();
    if (!swipes || !swipes->enabled()) return;
    engine::GameObject* character = characters->CurrentCharacterGO();
    // The body and the selected object are held separately, so they must agree before the body's
    // state says anything about this character.
    const Body* body = characters->currentCharacterBody.get();
    const int id = characters->CurrentId();
    if (!character || !body || body->gameObject() != character || body->IsAnimating() ||
        body->isLoadingMiniGame)
        return;
    if (id < 0 || id >= static_cast<int>(Globals::ALPHABET_ARR.size())) return;

    Globals::PlayLetterSoundOrName(Globals::ALPHABET_ARR[static_cast<size_t>(id)]);
    wiggling_ = character;
    rest_ = character->transform()->localRotation();
    engine::Ref<ShakeReaction> self(this);
    const float degrees = wiggleDegrees, cycles = wiggleCycles;
    engine::Tween::Value(gameObject(), 0.0f, 1.0f, wiggleDuration, [self, degrees, cycles](float t) {
        ShakeReaction* me = self.get();
        engine::GameObject* go = me ? me->wiggling_.get() : nullptr;
        if (!go) return;
        // A sine under a shrinking envelope. With 9 degrees and 3 cycles the first peak, at t =
        // 1/12, is 9 × 11/12 = 8.25 degrees, and the opposite one, at t = 1/4, is 6.75. The factor
        // reaches 0 at t = 1, so the swing ends at rest.
        const float angle = degrees * std::sin(t * cycles * 2 * engine::Mathf::PI) * (1 - t);
        go->transform()->SetLocalRotation(me->rest_ * engine::Quaternion::Euler(0, 0, angle));
    }).SetOnComplete([self] {
        if (ShakeReaction* me = self.get()) me->EndWiggle();
    });
}

void ShakeReaction::EndWiggle() {
    if (engine::GameObject* go = wiggling_.get()) go->transform()->SetLocalRotation(rest_);
    wiggling_ = nullptr;
}

void ShakeReaction::OnDestroy() {
    // The tween goes first so that no later step can tilt the character again after EndWiggle
    // restores it.
    engine::Tween::Cancel(gameObject());
    EndWiggle();
}
