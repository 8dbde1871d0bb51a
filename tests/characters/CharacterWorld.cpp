/*
 * Builds the small scene that the character tests run in and answers questions about it by letter.
 * The World constructor registers the templates first, then creates the camera, UI, rising letter,
 * manager and character row inside one BeginBuild/EndBuild pair, subscribes to the character
 * manager's events and runs one frame. BuildCharacter serves two paths: the constructor calls it
 * directly for the first row, and the registered templates call it for later loads. The lookup
 * methods turn a letter into its position in Globals::ALPHABET_ARR and read that slot from the
 * loader at call time, so they follow unloads and reloads.
 */
#include "CharacterWorld.h"

#include "characters/Body.h"
#include "characters/BodyAnimation.h"
#include "characters/BodyInteraction.h"
#include "characters/CharacterDynamicLoader.h"
#include "characters/NewCharacterManager.h"
#include "characters/RisingLetter.h"
#include "characters/SongModeWrapper.h"
#include "characters/SwipeDetector.h"
#include "core/CameraController.h"
#include "core/GameTransitionManager.h"
#include "core/Globals.h"
#include "core/Manager.h"
#include "core/SaveGameData.h"
#include "engine/Engine.h"
#include "engine/Quaternion.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/render/Animation.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "ui/GameButton.h"
#include "ui/GameSelectUI.h"
#include "ui/UIManager.h"

namespace chars_test {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using Anim = Enums::CharacterAnimations;

namespace {
// Linear search for the letter's position, which is also its slot number in the loader: "a" gives
// 0, "c" gives 2. A string outside the alphabet gives -1, which Character() turns into null.
int IndexOf(const std::string& letter) {
    for (size_t i = 0; i < Globals::ALPHABET_ARR.size(); ++i)
        if (Globals::ALPHABET_ARR[i] == letter) return static_cast<int>(i);
    return -1;
}

// Clip names are lower case, so Anim::Idle must end up as "idle" in "a_rig@idle". The cast to
// unsigned char is needed because std::tolower is undefined for negative char values.
std::string Lower(Anim kind) {
    std::string s(Enums::ToString(kind));
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

// Expects a letter of the alphabet, because the index is used for the position without a check.
// GAME_SELECT_PATH must already be registered, since the body loads that template here.
GameObject* BuildCharacter(const std::string& letter, Transform* parent, const CharacterOptions& options) {
    GameObject* go = GameObject::Create(letter, parent);
    // "c" has index 2 and so stands at local x = 14.
    go->transform()->SetLocalPosition({7.0f * static_cast<float>(IndexOf(letter)), 0, 0});
    go->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));

    // The body's clip player is the rig below the character, as in the authored characters.
    GameObject* rig = GameObject::Create(letter + "_rig", go->transform());
    auto* animation = rig->AddComponent<engine::Animation>();
    // Clips run only when something plays them, so activating a character does not start one by
    // itself.
    animation->playAutomatically = false;
    // Default-constructed durations supply the clip lengths. Only the song takes its length from
    // the options.
    const AnimationDurations nominal;
    const std::pair<Anim, float> clips[] = {
        {Anim::Idle, nominal.idle},
        {Anim::Song, options.songSeconds},
        {Anim::Blow_Bubbles, nominal.bubbles},
        {Anim::Frame_Catch, nominal.frameCatch},
        {Anim::Frame_Throw, nominal.frameThrow},
        {Anim::Heart_Rise, nominal.heart},
        {Anim::Jump_Offscreen, nominal.jump},
        {Anim::Wave, nominal.wave},
        {Anim::Look_At_Stars, nominal.stars},
    };
    for (const auto& [kind, seconds] : clips) {
        // Such a letter still gets its other eight clips, and its BodyAnimation still receives the
        // song duration below. Only the clip itself is absent.
        if (kind == Anim::Song && options.withoutSongClip.count(letter)) continue;
        // The same string is the clip's own name and the key it is added under, for example
        // "a_rig@idle".
        const std::string name = rig->name() + "@" + Lower(kind);
        animation->AddClip(std::make_shared<engine::AnimationClip>(name, seconds), name);
    }

    auto* collider = go->AddComponent<engine::BoxCollider2D>();
    collider->size = {2, 3};
    collider->offset = {0, 1};
    collider->SetEnabled(false);

    auto* body = go->AddComponent<Body>();
    body->gameUIPrefab = engine::Resources::LoadTemplate(GAME_SELECT_PATH);
    auto* bodyAnimation = go->AddComponent<BodyAnimation>();
    bodyAnimation->animationBody = animation;
    // Keeps the component's song duration equal to the length of the song clip added above.
    bodyAnimation->animationDurations.song = options.songSeconds;
    go->AddComponent<BodyInteraction>();
    return go;
}

// Game ids run from 1 to 4 while gameButtons counts from 0, so game id n is gameButtons[n - 1].
// Tests that index the buttons rely on this order.
GameObject* BuildGameSelect(Transform* parent) {
    GameObject* root = GameObject::Create("GameSelect", parent);
    auto* ui = root->AddComponent<GameSelectUI>();
    ui->soundPop = SOUND_POP;
    ui->soundAppear = SOUND_APPEAR;
    for (int id = 1; id <= 4; ++id) {
        GameObject* buttonGo = GameObject::Create("Button" + std::to_string(id), root->transform());
        auto* button = buttonGo->AddComponent<GameButton>();
        GameObject* star = GameObject::Create("Star", buttonGo->transform());
        button->star = star->AddComponent<engine::Image>();
        GameObject* glow = GameObject::Create("Glow", buttonGo->transform());
        button->glow = glow->AddComponent<engine::Image>();
        GameObject* sparkles = GameObject::Create("Sparkles", buttonGo->transform());
        auto* particles = sparkles->AddComponent<engine::ParticleSystem>();
        // The sparkles must stay off until a button starts them; otherwise a display with
        // unfinished games would already be emitting.
        particles->playOnAwake = false;
        button->particlesAllGamesComplete = particles;
        // The two images get separate texture objects, so a test can tell a lit star from an unlit
        // one by comparing texture pointers.
        button->offImage.texture = std::make_shared<engine::Texture>(2, 2);
        button->onImage.texture = std::make_shared<engine::Texture>(4, 4);
        ui->gameButtons.emplace_back(button);
    }
    return root;
}

// The character templates capture their options by value, so a load made long after this call
// still works. Changing World::options afterwards has no effect on them.
void RegisterTemplates(const CharacterOptions& options) {
    engine::Resources::RegisterTemplate(GAME_SELECT_PATH,
                                        [](Transform* parent) { return BuildGameSelect(parent); });
    engine::Resources::RegisterTemplate(LETTERS_PATH, [](Transform* parent) {
        GameObject* root = GameObject::Create("Letters", parent);
        for (const auto& letter : Globals::ALPHABET_ARR) {
            GameObject* child = GameObject::Create(letter, root->transform());
            child->AddComponent<engine::SpriteRenderer>();
            // Every letter starts hidden under an active root, so one can be shown without hiding
            // the others first.
            child->SetActive(false);
        }
        return root;
    });
    for (const auto& letter : Globals::ALPHABET_ARR) {
        const bool broken = options.brokenTemplates.count(letter) > 0;
        engine::Resources::RegisterTemplate("Prefabs/Characters/" + letter,
                                            [letter, options, broken](Transform* parent) -> GameObject* {
                                                // The path stays registered but builds nothing,
                                                // which stands for a failed load. BuildCharacter
                                                // does not look at brokenTemplates, so a direct call
                                                // still succeeds for the same letter.
                                                if (broken) return nullptr;
                                                return BuildCharacter(letter, parent, options);
                                            });
    }
}

// The harness is held by reference and must outlive the World. Event handlers capture this, so a
// World has to stay at the address where it was constructed.
World::World(testing_support::Harness& harness, CharacterOptions opts)
    : h(harness), options(std::move(opts)) {
    // Must come before any building, because the characters and the rising letter load templates
    // below. It reads the member, as the parameter has been moved from.
    RegisterTemplates(options);
    engine::Engine& e = h.engine();
    // Components are added and wired to each other before EndBuild, so references such as
    // manager->CameraController are in place before the first frame runs.
    e.BeginBuild();

    GameObject* cameraGo = GameObject::Create("Main Camera");
    cameraGo->SetTag("MainCamera");
    cameraGo->transform()->SetPosition({0, CAMERA_Y, CAMERA_Z});
    camera = cameraGo->AddComponent<engine::Camera>();
    cameraController = cameraGo->AddComponent<CameraController>();
    // Same point as the camera's initial placement, so the controller's start position also frames
    // "a".
    cameraController->characterStartPos = {0, CAMERA_Y, CAMERA_Z};

    GameObject* uiGo = GameObject::Create("UI");
    ui = uiGo->AddComponent<UIManager>();
    loadingWheel = GameObject::Create("LoadingWheel", uiGo->transform());
    ui->loadingWheel = loadingWheel;

    GameObject* risingGo = GameObject::Create("RisingLetter");
    rising = risingGo->AddComponent<RisingLetter>();
    rising->lettersPrefab = engine::Resources::LoadTemplate(LETTERS_PATH);
    rising->rotation = 20;
    rising->distance = 3;
    rising->duration = 1;

    GameObject* managerGo = GameObject::Create("Manager");
    manager = managerGo->AddComponent<Manager>();
    managerGo->AddComponent<GameTransitionManager>();
    manager->CameraController = cameraController;
    manager->RisingLetter = rising;

    GameObject* charactersGo = GameObject::Create("Characters");
    GameObject* rowGo = GameObject::Create("Row", charactersGo->transform());
    loader = rowGo->AddComponent<CharacterDynamicLoader>();
    // Builds all 26 directly, in alphabet order, instead of through the templates. Letters listed
    // in brokenTemplates are therefore present at first and go missing only after an unload and a
    // failed reload.
    for (const auto& letter : Globals::ALPHABET_ARR) BuildCharacter(letter, rowGo->transform(), options);
    characters = charactersGo->AddComponent<NewCharacterManager>();
    characters->characterDynamicLoader = loader;
    swipe = charactersGo->AddComponent<SwipeDetector>();
    song = charactersGo->AddComponent<SongModeWrapper>();
    song->charactersLinearMode.soundSongIntro = "song_intro";
    song->charactersLinearMode.soundSongOutro = "song_outro";
    manager->CharacterManager = characters;

    e.EndBuild();

    // Subscribed before the first frame, so events raised during that frame are counted too.
    characters->ActionCharactersReady.Add([this] { ++charactersReady; });
    characters->ActionAllCharactersLoaded.Add([this] { ++allCharactersLoaded; });
    characters->ActionSongModeComplete.Add([this](float d) { songModeComplete.push_back(d); });
    // One frame: every Start has run (the UI manager hides the wheel there).
    h.RunFrames(1);
}

// Manager and UIManager are reset through static calls because their static state would otherwise
// carry over into the next test's World.
World::~World() {
    Manager::ResetForTests();
    UIManager::ResetForTests();
}

SaveGameData& World::Saved() const {
    return *manager->SavedData();
}

// Null has two causes: the letter is not in the alphabet, or its slot is empty. BodyOf,
// AnimationOf and DisplayOf pass that null on instead of dereferencing it.
GameObject* World::Character(const std::string& letter) const {
    const int index = IndexOf(letter);
    return index < 0 ? nullptr : loader->CharacterGOs()[static_cast<size_t>(index)].get();
}

Body* World::BodyOf(const std::string& letter) const {
    GameObject* go = Character(letter);
    return go ? go->GetComponent<Body>() : nullptr;
}

BodyAnimation* World::AnimationOf(const std::string& letter) const {
    GameObject* go = Character(letter);
    return go ? go->GetComponent<BodyAnimation>() : nullptr;
}

GameSelectUI* World::DisplayOf(const std::string& letter) const {
    Body* body = BodyOf(letter);
    return body ? body->gameSelectUI.get() : nullptr;
}

// An empty slot leaves no gap in the string: with only "a", "b" and "d" loaded the result is
// "abd".
std::string World::LoadedLetters() const {
    std::string out;
    for (size_t i = 0; i < Globals::ALPHABET_ARR.size(); ++i)
        if (loader->IsLoaded(static_cast<int>(i))) out += Globals::ALPHABET_ARR[i];
    return out;
}

// Writes to the save data only, so the letter's character need not be loaded. The ids match those
// of the four buttons.
void World::CompleteLetter(const std::string& letter) const {
    for (int id = 1; id <= 4; ++id) Saved().SaveGameComplete(letter, id);
}

float World::CameraX() const {
    return camera->transform()->position().x;
}

// Reads the wheel's own flag, regardless of whether its parent is active.
bool World::WheelShown() const {
    return loadingWheel->activeSelf();
}

engine::Vector2 ScreenPointOf(const engine::Camera& camera, Vector3 world) {
    return camera.WorldToScreenPoint(world).xy();
}

}  // namespace chars_test
