/*
 * Builds each letter's character in code, as a tree of sprites placed from the letter's creature
 * layout, and registers one builder per letter with Resources. FigureBuilder makes the figure and
 * keeps pointers to its clip players; Build reads them afterwards to wire up the collider, Body,
 * BodyAnimation and BodyInteraction, while BuildFigure stops at the figure. Both look up the
 * layout first and return null without one. One song timing per build feeds the body clips, the
 * song prop's clip and the durations, so the three agree.
 */
#include "content/characters/CharacterTemplates.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "art/Creature.h"
#include "characters/Body.h"
#include "characters/BodyAnimation.h"
#include "characters/BodyInteraction.h"
#include "characters/KeepUnder.h"
#include "content/characters/CharacterArt.h"
#include "content/characters/CharacterClips.h"
#include "content/characters/CharacterEyes.h"
#include "content/characters/CharacterRig.h"
#include "content/characters/CharacterSong.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quaternion.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/render/Animation.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/LayerMask.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using art::CreaturePart;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using R = CharacterRig;

// Layout lengths are in ems; multiplying by E turns them into world units, so at 4.8 units to the
// em an offset of 0.5 em becomes 2.4 units.
constexpr float E = CharacterArt::EM_UNITS;

// Builds the objects of one character; positions are rig units (world units, y up).
class FigureBuilder {
public:
    FigureBuilder(std::string letter, const art::CreatureLayout& layout)
        : letter_(std::move(letter)),
          L(layout),
          layer_(engine::LayerMask::NameToLayer(CharacterTemplates::LAYER)) {
        // A negative index means the layer name is unknown; the objects then go on layer 0 instead
        // of getting an invalid index.
        if (layer_ < 0) layer_ = 0;
    }

    // The figure's objects are all made here, so each gets the character's layer. The position is
    // local to the parent, which is why callers subtract the parent's own offset first.
    GameObject* Object(const std::string& name, Transform* parent, Vector3 position = {}) {
        GameObject* go = GameObject::Create(name, parent);
        go->SetLayer(layer_);
        go->transform()->SetLocalPosition(position);
        return go;
    }
    // With flipX one picture serves both sides: the right foot and the right arm are the left ones
    // mirrored.
    engine::SpriteRenderer* Sprite(GameObject* go, CreaturePart part, int order, bool flipX = false) {
        auto* sr = go->AddComponent<engine::SpriteRenderer>();
        sr->sprite = CharacterArt::Sprite(letter_, part);
        sr->sortingOrder = order;
        sr->flipX = flipX;
        return sr;
    }
    // dy is in ems and is added before scaling. For a child of the body it is -bodyLift: with a
    // lift of 0.1, a point at y 0.3 gives (0.3 - 0.1) * 4.8 = 0.96 units above the body's origin.
    static Vector3 At(Vector2 layoutPoint, float dy = 0) {
        return {layoutPoint.x * E, (layoutPoint.y + dy) * E, 0};
    }

    /// Top of the head (the eyes peek over the letter), em.
    float HeadTop() const { return std::max(L.top(), L.eyeLeft.y + L.eyeRadius); }

    // Fills the public fields as it goes, so they may be read only after it returns; a second call
    // would point them at the new figure.
    GameObject* Build(const std::string& rootName, Transform* parent, const CharacterClips::SongTiming& song,
                      const AnimationDurations& durations) {
        GameObject* root = Object(rootName, parent);
        // The clip player comes first, so it poses the rig before anything that follows the rig
        // (the shadow) looks at it in the same frame.
        player = root->AddComponent<engine::Animation>();
        player->playAutomatically = false;
        GameObject* rig = Object("rig", root->transform());
        // The turn sits on the rig and not on the root, so whoever places the character can set
        // the root's rotation without losing it.
        rig->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));

        // A child of the rig beside the pivot, not below it: a jump that moves the pivot must not
        // carry the shadow off the ground.
        shadow = Object("shadow", rig->transform());
        shadowRenderer = Sprite(shadow, CreaturePart::Shadow, CharacterTemplates::ORDER_SHADOW);
        pivot = Object("pivot", rig->transform());

        // The feet hang from the pivot, not the body, so they stay planted while the body alone
        // moves. The socket holds the place and the inner object the picture. Index 5 of "foot_r"
        // is the side letter.
        for (auto [side, point] : {std::pair{"foot_l", L.footLeft}, std::pair{"foot_r", L.footRight}}) {
            GameObject* socket = Object(side, pivot->transform(), At(point));
            Sprite(Object("foot", socket->transform()), CreaturePart::Foot, CharacterTemplates::ORDER_FEET,
                   side[5] == 'r');
        }

        body = Object("body", pivot->transform(), {0, L.bodyLift * E, 0});
        bodyRenderer = Sprite(body, CreaturePart::Body, CharacterTemplates::ORDER_BODY);
        const float lift = -L.bodyLift;  // body space is lifted off the ground
        for (auto [side, point] : {std::pair{"arm_l", L.shoulderLeft}, std::pair{"arm_r", L.shoulderRight}}) {
            const bool right = side[4] == 'r';
            GameObject* socket = Object(side, body->transform(), At(point, lift));
            GameObject* arm = Object("arm", socket->transform());
            // Flipping the sprite mirrors the picture but not the rotation, so the two arms need
            // opposite signs to rest symmetrically.
            arm->transform()->SetLocalEulerAngles({0, 0, right ? R::ARM_REST_DEGREES : -R::ARM_REST_DEGREES});
            Sprite(arm, CreaturePart::Arm, CharacterTemplates::ORDER_ARMS, right);
        }

        GameObject* face = Object("face", body->transform(), At(L.face, lift));
        auto* eyes = face->AddComponent<CharacterEyes>();
        // The radius comes in pixels, so it is divided by pixels per unit, unlike the em lengths,
        // which are multiplied by E.
        const float lidTop = art::EyelidRadius(L, CharacterArt::EM_PIXELS) / CharacterArt::PIXELS_PER_UNIT;
        for (auto [side, point] : {std::pair{"eye_l", L.eyeLeft}, std::pair{"eye_r", L.eyeRight}}) {
            // The layout gives eye and mouth in the letter's space; taking off the face's point
            // makes them local to the face.
            GameObject* eye = Object(side, face->transform(), At({point.x - L.face.x, point.y - L.face.y}));
            Sprite(eye, CreaturePart::Eye, CharacterTemplates::ORDER_EYES);
            GameObject* glance = Object("glance", eye->transform());
            Sprite(Object("pupil", glance->transform(), R::PUPIL_REST), CreaturePart::Pupil,
                   CharacterTemplates::ORDER_PUPILS);
            // The lid hangs from the top of the eye and starts with no height, so the eye is open.
            // Only y is flattened, so closing it needs a change of y alone.
            GameObject* lid = Object("lid", eye->transform(), {0, lidTop, 0});
            lid->transform()->SetLocalScale({1, 0, 1});
            Sprite(lid, CreaturePart::Eyelid, CharacterTemplates::ORDER_LIDS);
            // Both lists grow in the same pass, so index 0 is the left eye and index 1 the right
            // in each.
            eyes->lids.emplace_back(lid->transform());
            eyes->glances.emplace_back(glance->transform());
        }
        const Vector3 mouthAt = At({L.mouth.x - L.face.x, L.mouth.y - L.face.y});
        GameObject* mouth = Object("mouth", face->transform(), mouthAt);
        Sprite(Object("smile", mouth->transform()), CreaturePart::MouthSmile,
               CharacterTemplates::ORDER_MOUTH);
        // The smile starts at full size and the open mouth with no height, so the face at rest
        // smiles.
        GameObject* open = Object("open", mouth->transform());
        open->transform()->SetLocalScale({1, 0, 1});
        Sprite(open, CreaturePart::MouthOpen, CharacterTemplates::ORDER_MOUTH);

        // Props: the heart at the chest, the picture frame resting on the head, both hidden
        // (scale 0) until a clip brings them; the bubbles come out of the mouth.
        GameObject* heartSocket =
            Object("heart_socket", body->transform(), {L.face.x * E, L.inkHeight * 0.42f * E, 0});
        GameObject* heart = Object("heart", heartSocket->transform());
        heart->transform()->SetLocalScale({0, 0, 0});
        Sprite(heart, CreaturePart::Heart, CharacterTemplates::ORDER_HEART);
        // Body space again, so the lift comes off: with a head top of 0.8 em and a lift of 0.1,
        // the socket is at (0.8 - 0.1 + 0.15) * 4.8 = 4.08 units.
        GameObject* frameSocket =
            Object("frame_socket", body->transform(), {0, (HeadTop() - L.bodyLift + 0.15f) * E, 0});
        GameObject* frame = Object("frame", frameSocket->transform());
        frame->transform()->SetLocalScale({0, 0, 0});
        Sprite(frame, CreaturePart::Frame, CharacterTemplates::ORDER_PROPS);

        // The prop is a child of the face, so mouthAt fits unchanged. The 0.05 drop is already in
        // world units and takes no E.
        bubbleProp = Object(R::BubblePropName(letter_), face->transform(), mouthAt + Vector3{0, -0.05f, 0});
        bubblePlayer = bubbleProp->AddComponent<engine::Animation>();
        bubblePlayer->playAutomatically = false;
        // The clip's name is made from the prop's object name, so renaming the object renames the
        // clip too.
        bubblePlayer->AddClip(
            CharacterClips::BubblePropClip(durations.bubbles),
            CharacterClips::ClipName(bubbleProp->name(), Enums::CharacterAnimations::Blow_Bubbles));
        for (int k = 0; k < R::BUBBLES; ++k) {
            GameObject* bubble = Object("bubble_" + std::to_string(k), bubbleProp->transform());
            bubble->transform()->SetLocalScale({0, 0, 0});
            Sprite(bubble, CreaturePart::Bubble, CharacterTemplates::ORDER_PROPS);
        }
        bubbleProp->SetActive(false);

        // This prop hangs from the pivot, whose origin is on the ground, so no lift is taken off
        // here: a head top of 0.8 em gives (0.8 + 0.08) * 4.8, about 4.22 units.
        songProp = Object(R::SongPropName(letter_), pivot->transform(), {0, (HeadTop() + 0.08f) * E, 0});
        songPlayer = songProp->AddComponent<engine::Animation>();
        songPlayer->playAutomatically = false;
        songPlayer->AddClip(CharacterClips::SongPropClip(song),
                            CharacterClips::ClipName(songProp->name(), Enums::CharacterAnimations::Song));
        for (int k = 0; k < R::NOTES; ++k) {
            GameObject* note = Object("note_" + std::to_string(k), songProp->transform());
            note->transform()->SetLocalScale({0, 0, 0});
            Sprite(note, CreaturePart::Note, CharacterTemplates::ORDER_PROPS);
        }
        songProp->SetActive(false);

        // The shadow stays on the ground under the pivot and shrinks as it rises.
        auto* keepUnder = shadow->AddComponent<KeepUnder>();
        keepUnder->targets.push_back({bodyRenderer, {pivot->transform()}});
        // The target lists a single bone, the pivot, so 0 is the only valid index.
        keepUnder->boneIndex = 0;
        keepUnder->baseSize = CharacterTemplates::SHADOW_BASE_SIZE;
        // The reciprocal of the base size, so that their product is 1, the shadow's full scale.
        keepUnder->scaleMultiplier = 1 / CharacterTemplates::SHADOW_BASE_SIZE;

        // Clip names begin with rootName, so the same letter can hold "b@idle" in one place and
        // "character_b@idle" in another.
        CharacterClips::AddBodyClips(*player, rootName, durations, song);
        return root;
    }

    GameObject *shadow = nullptr, *pivot = nullptr, *body = nullptr, *bubbleProp = nullptr,
               *songProp = nullptr;
    engine::SpriteRenderer *shadowRenderer = nullptr, *bodyRenderer = nullptr;
    engine::Animation *player = nullptr, *bubblePlayer = nullptr, *songPlayer = nullptr;

private:
    std::string letter_;
    // A reference, not a copy: the caller's layout must outlive the builder, as the local optional
    // does in Build and BuildFigure.
    const art::CreatureLayout& L;
    int layer_;
};

// Only the song's length depends on the letter; the other durations keep their defaults.
AnimationDurations DurationsFor(const CharacterClips::SongTiming& song) {
    AnimationDurations d;
    d.song = song.seconds;
    return d;
}

// Compares the full path, since the folder may hold other templates; null when none matches.
engine::TemplatePtr GameSelectTemplate() {
    // Looked for in its own folder, so that a game without the display loads nothing else and
    // logs nothing here (the Body says so when it needs it).
    for (auto& t : engine::Resources::LoadAllTemplates(CharacterTemplates::GAME_SELECT_FOLDER))
        if (t->path() == CharacterTemplates::GAME_SELECT_PATH) return t;
    return nullptr;
}

}  // namespace

void CharacterTemplates::RegisterAll() {
    CharacterArt::Register();
    for (char c = 'a'; c <= 'z'; ++c) Register(std::string(1, c));
}

// Builds nothing yet: it hands over one callback that builds and one that prepares the art. Both
// capture the letter by value, because they run after this call has returned.
void CharacterTemplates::Register(const std::string& letter) {
    engine::Resources::RegisterTemplate(
        PathOf(letter), [letter](Transform* parent) { return Build(letter, parent); },
        [letter] { CharacterArt::Prepare(letter); });
}

// Works from the layout alone, without creating objects. The width is the largest of the letter,
// the feet and the arms.
engine::Vector2 CharacterTemplates::FigureSize(const std::string& letter) {
    std::optional<art::CreatureLayout> layout = CharacterArt::Layout(letter);
    if (!layout) return {0, 0};
    const art::CreatureLayout& L = *layout;
    const float line = L.outline * E;
    // The outline counts once here, as height is measured from the ground, but twice in the
    // widths, which have two outer edges.
    const float headTop = std::max(L.top(), L.eyeLeft.y + L.eyeRadius) * E + line;
    const float feet = (L.footRight.x - L.footLeft.x + L.footWidth) * E + 2 * line;
    // The arms stand out from the shoulders at their resting angle.
    const float reach = L.armLength * std::cos(CharacterRig::ARM_REST_DEGREES * 3.14159265f / 180);
    const float arms = (L.shoulderRight.x - L.shoulderLeft.x + 2 * reach) * E;
    return {std::max({L.inkWidth * E + 2 * line, feet, arms}), headTop};
}

GameObject* CharacterTemplates::BuildFigure(const std::string& letter, const std::string& rootName,
                                            Transform* parent) {
    std::optional<art::CreatureLayout> layout = CharacterArt::Layout(letter);
    // Checked before any object is created, so a failure leaves nothing half built under the
    // parent.
    if (!layout) {
        engine::Log::Error("[CharacterTemplates] \"" + letter + "\" has no glyph to grow a character from");
        return nullptr;
    }
    const CharacterClips::SongTiming song = CharacterSong::Timing(letter);
    FigureBuilder figure(letter, *layout);
    return figure.Build(rootName, parent, song, DurationsFor(song));
}

GameObject* CharacterTemplates::Build(const std::string& letter, Transform* parent) {
    std::optional<art::CreatureLayout> layout = CharacterArt::Layout(letter);
    if (!layout) {
        engine::Log::Error("[CharacterTemplates] \"" + letter + "\" has no glyph to grow a character from; " +
                           PathOf(letter) + " builds nothing");
        return nullptr;
    }
    const CharacterClips::SongTiming song = CharacterSong::Timing(letter);
    const AnimationDurations durations = DurationsFor(song);
    FigureBuilder figure(letter, *layout);
    GameObject* root = figure.Build(letter, parent, song, durations);

    // The collider covers the letter with its outline, the feet and the eyes peeking over the top.
    const float line = layout->outline * E;
    const float headTop = figure.HeadTop() * E + line;
    // Outer edge to outer edge: feet centred at -0.2 and 0.2 em, each 0.2 wide, span 0.6 em, plus
    // the outline on both sides. The arms are left out of the collider, though FigureSize counts
    // them.
    const float feetSpan = (layout->footRight.x - layout->footLeft.x + layout->footWidth) * E + 2 * line;
    auto* collider = root->AddComponent<engine::BoxCollider2D>();
    collider->size = {std::max(layout->inkWidth * E + 2 * line, feetSpan), headTop};
    // Half the height up, so the box's lower edge lies on the ground: a height of 4 spans y 0 to
    // 4.
    collider->offset = {0, headTop * 0.5f};
    collider->SetEnabled(false);  // the Body enables it while the character is selected

    auto* body = root->AddComponent<Body>();
    // Looked up at each build, so the display must be registered before the character is built;
    // otherwise this is null.
    body->gameUIPrefab = GameSelectTemplate();
    body->gameUIPos = {0, headTop + GAME_UI_ABOVE_HEAD, 0.5f};
    auto* animation = root->AddComponent<BodyAnimation>();
    animation->animationBody = figure.player;
    animation->animationPropBubbles = figure.bubblePlayer;
    animation->animationPropSong = figure.songPlayer;
    // The same durations the clips were made with in figure.Build; change both together.
    animation->animationDurations = durations;
    auto* interaction = root->AddComponent<BodyInteraction>();
    interaction->bodyCollider = collider;
    return root;
}
