/*
 * Turns a press into a rising letter with its sound. Update picks the current character's letter
 * through the manager and passes it to CreateLetter, which outside callers can also call directly
 * with a letter of their own. CreateLetter places a copy of the template under the pointer,
 * activates the matching child and starts tweens that finish and destroy the copy without further
 * help from Update. The sound plays even when no letter can be shown.
 */
#include "characters/RisingLetter.h"

#include <cctype>

#include "characters/NewCharacterManager.h"
#include "core/CameraController.h"
#include "core/Debug.h"
#include "core/Globals.h"
#include "core/Manager.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

using engine::Tween;
using engine::Vector3;

namespace {
/// Seconds of the pop in (scale and fade).
constexpr float POP_SECONDS = 0.3f;
}  // namespace

void RisingLetter::Awake() {
    manager = Manager::Instance();
}

void RisingLetter::OnDestroy() {
    manager.Reset();
}

void RisingLetter::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    const Manager* m = manager.get();
    // Without a manager song mode cannot be confirmed, so the press is ignored. Clearing
    // onlyInSongMode lifts only this test; the letter still comes from the manager's
    // CharacterManager.
    if (onlyInSongMode && (!m || m->GameState() != Enums::GameState::Song)) return;
    const NewCharacterManager* characters = m ? m->CharacterManager.get() : nullptr;
    if (!characters) return;
    const int id = characters->CurrentId();
    if (id < 0 || id >= static_cast<int>(Globals::ALPHABET_ARR.size())) return;  // between performers
    CreateLetter(Globals::ALPHABET_ARR[static_cast<size_t>(id)]);
}

void RisingLetter::CreateLetter(const std::string& letter) {
    const Manager* m = manager.get();
    const CameraController* controller = m ? m->CameraController.get() : nullptr;
    engine::Camera* camera = controller ? controller->MainCamera() : nullptr;
    if (!camera) camera = engine::Camera::main();
    if (!camera || !lettersPrefab) {
        Debug::LogWarning("[RisingLetter] No camera or letters template; " + letter + " cannot rise.");
        Globals::PlayLetterSoundOrName(letter);
        return;
    }

    const Vector3 pointer = engine::Input::mousePosition();
    // The depth is measured from the camera: at z = -10 with zOffset 1 it is 9, so a camera
    // looking straight along +z puts the letter at z = -1.
    const float depth = -(camera->transform()->position().z + zOffset);
    const Vector3 spawn = camera->ScreenToWorldPoint({pointer.x, pointer.y, depth});

    engine::GameObject* instance = lettersPrefab->Instantiate(transform());
    if (instance) {
        engine::Transform* t = instance->transform();
        t->SetPosition(spawn);
        t->SetRotation(engine::Quaternion::identity());
        t->SetLocalScale(Vector3::zero());

        std::string childName = letter;
        // The cast to unsigned char matters because std::tolower is undefined for negative values
        // other than EOF, which a plain char can hold.
        for (char& c : childName) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (engine::Transform* child = t->Find(childName))
            child->gameObject()->SetActive(true);
        else
            Debug::LogWarning("[RisingLetter] The letters template has no letter " + childName + ".");

        const float angle = engine::Random::Range(-rotation, rotation);
        Tween::Scale(instance, Vector3::zero(), 0);
        Tween::Alpha(instance, 0, 0).SetIncludeChildren();
        Tween::Scale(instance, Vector3{scale, scale, scale}, POP_SECONDS)
            .SetEase(engine::EaseType::EaseOutBack)
            .SetFrom(Vector3::zero());
        Tween::Alpha(instance, 1, POP_SECONDS)
            .SetEase(engine::EaseType::EaseOutSine)
            .SetIncludeChildren()
            .SetFrom(0.0f);
        // Quick off the touch point (the face that was tapped), easing out near the top.
        Tween::MoveLocalY(instance, transform()->position().y + distance, duration)
            .SetEase(engine::EaseType::EaseOutExpo);
        // This tween also ends the letter's life, so duration should not be below POP_SECONDS, or
        // the letter disappears before it has fully popped in.
        Tween::Rotate(instance, Vector3{0, 0, angle}, duration).SetDestroyOnComplete();
    }
    Globals::PlayLetterSoundOrName(letter);
}
