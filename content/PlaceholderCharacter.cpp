/*
 * Makes letter characters out of drawn pictures and lists of poses. RegisterAll ties resource
 * paths to code that runs later: texture providers that draw the pictures, and templates that call
 * Build with their letter's index. Build reads the same paths, sizes the layout from the letter's
 * picture, and hangs letter, eyes, shadow and bubble under one root before it wires up the
 * collider, the animations and Body. AddClips makes the clips from Pose lists and needs the root
 * named and the durations set beforehand.
 */
#include "content/PlaceholderCharacter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "art/Canvas.h"
#include "art/Letters.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "characters/Body.h"
#include "characters/BodyAnimation.h"
#include "characters/BodyInteraction.h"
#include "content/PlaceholderGameSelect.h"
#include "content/SceneBuild.h"
#include "core/Enums.h"
#include "core/Globals.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/LayerMask.h"
#include "engine/render/SpriteRenderer.h"

namespace {

namespace Palette = art::Palette;
using Anim = Enums::CharacterAnimations;
using engine::Vector3;

constexpr float PPU = 100;
constexpr int LETTER_SIZE = 420;
constexpr int SORT_SHADOW = 4, SORT_BODY = 10, SORT_EYES = 11, SORT_PROP = 12;
const std::string EYES = "Textures/Placeholder/CharacterEyes";
const std::string SHADOW = "Textures/Placeholder/CharacterShadow";
const std::string BUBBLE = "Textures/Placeholder/CharacterBubble";
// Serves both as the child's name in Build and as the curve path in Clip; if the two differed, the
// clips would find nothing to move.
const char* const BODY_CHILD = "Body";
const char* const BUBBLE_PROP = "BubbleProp";

/// A golden-angle walk round the colour wheel: neighbours in the row are never alike.
engine::Color Hue(size_t index) { return Palette::FromHsv(static_cast<float>(index) * 137.508f + 200, 0.6f, 0.93f); }

engine::TexturePtr Eyes() {
    art::Canvas canvas(180, 92);
    for (float cx : {46.0f, 134.0f}) {
        canvas.FillCircle(cx, 46, 40, Palette::INK);
        canvas.FillCircle(cx, 46, 35, engine::Color::white());
        canvas.FillCircle(cx + (cx < 90 ? 6.0f : -6.0f), 52, 17, Palette::INK);
        // The highlight lies 6 pixels left of each pupil's centre, at x 46 and 122, so both eyes
        // seem lit from one side.
        canvas.FillCircle(cx + (cx < 90 ? 0.0f : -12.0f), 44, 6, engine::Color::white());
    }
    return canvas.ToTexture("placeholder eyes");
}

engine::TexturePtr Bubble() {
    art::Canvas canvas(96, 96);
    art::DrawBubble(canvas, 48, 48, 42);
    return canvas.ToTexture("placeholder bubble");
}

void RegisterPicture(const std::string& path, std::function<engine::TexturePtr()> draw) {
    // Both lambdas keep their own copies, because they can be called after the caller's path and
    // drawing function are gone.
    engine::Resources::RegisterTextureProvider(
        path, [draw](const std::string&) { return draw(); }, [path] { return std::vector<std::string>{path}; });
}

// ---- Clips ----------------------------------------------------------------------------------

/// One pose of the "Body" child: a height, a squash and a tilt (degrees about z).
struct Pose {
    // Designated initialisers must follow declaration order, so moving a field here breaks the
    // pose lists below that name it.
    float t;
    float y = 0;
    float sx = 1, sy = 1;
    float tilt = 0;
    float x = 0;
};

// Writes every pose into all three curves, so a field left out of a pose is keyed at its rest
// value rather than left untouched. That is how Idle, which names no height, returns a character
// that has jumped away to y 0. Poses must come in rising time order, as nothing sorts them here.
engine::AnimationClipPtr Clip(const std::string& name, float length, const std::vector<Pose>& poses,
                              engine::WrapMode wrap = engine::WrapMode::Once, const std::string& path = BODY_CHILD) {
    engine::AnimationCurve position{path, engine::AnimationProperty::LocalPosition, {},
                                    engine::KeyInterpolation::EaseInOut};
    engine::AnimationCurve scale{path, engine::AnimationProperty::LocalScale, {}, engine::KeyInterpolation::EaseInOut};
    engine::AnimationCurve tilt{path, engine::AnimationProperty::LocalEulerAngles, {},
                                engine::KeyInterpolation::EaseInOut};
    for (const Pose& p : poses) {
        position.keys.push_back({p.t, {p.x, p.y, 0}});
        scale.keys.push_back({p.t, {p.sx, p.sy, 1}});
        tilt.keys.push_back({p.t, {0, 0, p.tilt}});
    }
    return std::make_shared<engine::AnimationClip>(name, length, std::vector{position, scale, tilt}, wrap);
}

/// Hops of `height` every `period` seconds for `length`, squashing on each landing.
std::vector<Pose> Hops(float length, float period, float height) {
    std::vector<Pose> poses;
    // The small tolerance keeps the last hop when summed floats drift past the length. For the 10
    // s song with period 0.5, take-offs fall at 0, 0.5 and so on up to 9.5, twenty hops, each
    // peaking 0.225 s after its take-off. A zero period would never end the loop.
    for (float t = 0; t + period <= length + 1e-3f; t += period) {
        poses.push_back({.t = t, .sx = 1.06f, .sy = 0.94f});
        poses.push_back({.t = t + period * 0.45f, .y = height, .sx = 0.97f, .sy = 1.04f});
    }
    poses.push_back({.t = length});
    return poses;
}

void AddClips(engine::Animation& animation, const AnimationDurations& d) {
    auto name = [&](Anim kind) { return BodyAnimation::ClipName(*animation.gameObject(), kind); };
    // Breathing: 1.5 % squash and stretch over one idle cycle.
    animation.AddClip(Clip(name(Anim::Idle), d.idle,
                           {{.t = 0},
                            {.t = d.idle * 0.25f, .sx = 1.015f, .sy = 0.985f},
                            {.t = d.idle * 0.5f},
                            {.t = d.idle * 0.75f, .sx = 0.985f, .sy = 1.015f},
                            {.t = d.idle}}));
    animation.AddClip(Clip(name(Anim::Song), d.song, Hops(d.song, 0.5f, 0.28f)));
    animation.AddClip(Clip(name(Anim::Blow_Bubbles), d.bubbles,
                           {{.t = 0}, {.t = 0.6f, .sx = 1.07f, .sy = 1.05f}, {.t = 1.0f, .sx = 0.95f, .sy = 0.97f},
                            {.t = d.bubbles}}));
    animation.AddClip(Clip(name(Anim::Cloud_Wrong), d.cloudWrong,
                           {{.t = 0}, {.t = 0.2f, .tilt = 9}, {.t = 0.45f, .tilt = -9}, {.t = 0.7f, .tilt = 6},
                            {.t = 0.95f, .tilt = -4}, {.t = d.cloudWrong}}));
    animation.AddClip(Clip(name(Anim::Frame_Catch), d.frameCatch, Hops(d.frameCatch, 1.0f, 0.6f)));
    animation.AddClip(Clip(name(Anim::Frame_Throw), d.frameThrow,
                           {{.t = 0}, {.t = 0.4f, .tilt = 12}, {.t = 0.7f, .tilt = -10}, {.t = d.frameThrow}}));
    animation.AddClip(Clip(name(Anim::Heart_Rise), d.heart,
                           {{.t = 0}, {.t = 0.8f, .y = 0.3f, .sx = 0.95f, .sy = 1.1f}, {.t = d.heart}}));
    // Up and out of the view; the next idle brings it back to the ground.
    animation.AddClip(Clip(name(Anim::Jump_Offscreen), d.jump,
                           {{.t = 0, .sx = 1.1f, .sy = 0.9f}, {.t = d.jump, .y = 12, .sx = 0.9f, .sy = 1.1f}}));
    animation.AddClip(Clip(name(Anim::Jump_Off_Cloud), d.cloudCorrect,
                           {{.t = 0}, {.t = 0.4f, .y = 1}, {.t = d.cloudCorrect, .y = -12}}));
    // The loader's half turn reverses x, so local 8 is 8 units towards world minus x; the body
    // slides from there to the root's own place.
    animation.AddClip(Clip(name(Anim::Run_From_Left), 1, {{.t = 0, .x = 8}, {.t = 1}}));
    animation.AddClip(Clip(name(Anim::Run_From_Right), 1, {{.t = 0, .x = -8}, {.t = 1}}));
    animation.AddClip(Clip(name(Anim::Wave), d.wave,
                           {{.t = 0}, {.t = 0.3f, .tilt = 7}, {.t = 0.75f, .tilt = -7}, {.t = 1.2f, .tilt = 7},
                            {.t = d.wave}}));
    animation.AddClip(Clip(name(Anim::Look_At_Stars), d.stars,
                           {{.t = 0}, {.t = 0.5f, .sx = 0.97f, .sy = 1.05f, .tilt = -6}, {.t = d.stars}}));
}

}  // namespace

std::string PlaceholderCharacter::BodyPicturePath(const std::string& letter) {
    return "Textures/Placeholder/Character/" + letter;
}

void PlaceholderCharacter::RegisterAll() {
    RegisterPicture(EYES, Eyes);
    RegisterPicture(SHADOW, [] { return art::BlobShadowTexture(200, 52); });
    RegisterPicture(BUBBLE, Bubble);
    PlaceholderGameSelect::Register();
    for (size_t i = 0; i < Globals::ALPHABET_ARR.size(); ++i) {
        const std::string letter = Globals::ALPHABET_ARR[i];
        const engine::Color hue = Hue(i);
        RegisterPicture(BodyPicturePath(letter),
                        [letter, hue] { return art::LetterTexture({.text = letter, .size = LETTER_SIZE, .fill = hue}); });
        engine::Resources::RegisterTemplate(
            "Prefabs/Characters/" + letter, [i](engine::Transform* parent) { return Build(i, parent); },
            [letter] {
                // Loads ahead what Build will ask for, so a new picture used there belongs in this
                // list too.
                engine::Resources::LoadTexture(BodyPicturePath(letter));
                engine::Resources::LoadTexture(EYES);
                engine::Resources::LoadTexture(SHADOW);
                engine::Resources::LoadTexture(BUBBLE);
                engine::Resources::LoadTemplate(PlaceholderGameSelect::TEMPLATE);
            });
    }
}

engine::GameObject* PlaceholderCharacter::Build(size_t index, engine::Transform* parent) {
    const std::string& letter = Globals::ALPHABET_ARR[index % Globals::ALPHABET_ARR.size()];
    engine::GameObject* root = engine::GameObject::Create(letter, parent);
    root->SetLayer(engine::LayerMask::NameToLayer("Characters"));

    const engine::TexturePtr picture = engine::Resources::LoadTexture(BodyPicturePath(letter));
    // A picture that failed to load counts as 1 by 1 unit, so the layout and the collider still
    // get a usable size.
    const float width = picture ? static_cast<float>(picture->width()) / PPU : 1;
    const float height = picture ? static_cast<float>(picture->height()) / PPU : 1;

    // The animated part: the letter and its eyes, pivoting at the feet.
    engine::GameObject* body = engine::GameObject::Create(BODY_CHILD, root->transform());
    // Raised by half its height so that its lower edge rests at y 0, the point that Body's squash
    // and tilt work from: 2.1 for a letter 4.2 units tall.
    engine::SpriteRenderer* letterSprite =
        SceneBuild::Sprite("Letter", body->transform(), BodyPicturePath(letter), PPU, SORT_BODY, {0, height / 2, 0});
    letterSprite->flipX = true;
    // At 125 pixels per unit the eyes are 1.44 units wide. They sit at 62 % of the letter's
    // height, 2.6 for 4.2, but not under 0.55, which takes over for letters lower than about 0.89
    // units.
    engine::SpriteRenderer* eyes = SceneBuild::Sprite("Eyes", body->transform(), EYES, PPU * 1.25f, SORT_EYES,
                                                      {0, std::max(height * 0.62f, 0.55f), 0});
    eyes->flipX = true;
    // Hangs on the root, not on Body, so it stays on the ground while the letter hops.
    SceneBuild::Sprite("Shadow", root->transform(), SHADOW, PPU, SORT_SHADOW, {0, -0.06f, 0});

    engine::GameObject* propGo = engine::GameObject::Create(BUBBLE_PROP, root->transform());
    propGo->transform()->SetLocalPosition({0, height * 0.6f, 0});
    SceneBuild::Sprite("Bubble", propGo->transform(), BUBBLE, PPU, SORT_PROP);
    auto* prop = propGo->AddComponent<engine::Animation>();
    prop->playAutomatically = false;
    // Named after the prop's own object, not the letter. The bubble swells from a fifth to full
    // size in 0.9 s, then floats up and sideways until 2.4 s.
    prop->AddClip(Clip(BodyAnimation::ClipName(*propGo, Anim::Blow_Bubbles), 2.4f,
                       {{.t = 0, .sx = 0.2f, .sy = 0.2f}, {.t = 0.9f}, {.t = 2.4f, .y = 3, .x = -0.6f}}, engine::WrapMode::Once,
                       ""));
    propGo->SetActive(false);

    auto* collider = root->AddComponent<engine::BoxCollider2D>();
    collider->size = {width, height};
    collider->offset = {0, height / 2};

    auto* animation = root->AddComponent<engine::Animation>();
    animation->playAutomatically = false;
    auto* bodyAnimation = root->AddComponent<BodyAnimation>();
    bodyAnimation->animationBody = animation;
    bodyAnimation->animationPropBubbles = prop;
    // Must precede AddClips, which reads it for the length and the number of hops of the song
    // clip.
    bodyAnimation->animationDurations.song = SONG_SECONDS;
    AddClips(*animation, bodyAnimation->animationDurations);

    root->AddComponent<BodyInteraction>()->bodyCollider = collider;
    auto* character = root->AddComponent<Body>();
    character->gameUIPrefab = engine::Resources::LoadTemplate(PlaceholderGameSelect::TEMPLATE);
    return root;
}
