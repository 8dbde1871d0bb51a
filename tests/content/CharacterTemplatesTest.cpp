// The 26 character templates: what each instance carries, how its clips are named and timed, the
// rest pose every clip returns to, and what a template that cannot be built leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "characters/Body.h"
#include "characters/BodyAnimation.h"
#include "characters/BodyInteraction.h"
#include "characters/KeepUnder.h"
#include "content/characters/CharacterArt.h"
#include "content/characters/CharacterClips.h"
#include "content/characters/CharacterEyes.h"
#include "content/characters/CharacterRig.h"
#include "content/characters/CharacterSong.h"
#include "content/characters/CharacterTemplates.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/render/Animation.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Harness.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Anim = Enums::CharacterAnimations;

// Maps 0 to "a" and 25 to "z". The index is not checked, so callers keep it within 0 to 25.
std::string Letter(int i) {
    return std::string(1, static_cast<char>('a' + i));
}

// Gives each test its own harness and the registered templates. The harness is a member, so it is
// already running when SetUp registers the templates, and it outlives the test body that uses the
// characters.
class CharacterTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override { CharacterTemplates::RegisterAll(); }

    /// An instance placed as the row places it: at 7 × index, turned 180° about y.
    GameObject* Make(const std::string& letter) {
        // A null result covers both a path without a template and a template that cannot be built,
        // so tests assert on it before touching the character.
        auto t = engine::Resources::LoadTemplate(CharacterTemplates::PathOf(letter));
        if (!t) return nullptr;
        GameObject* go = t->Instantiate();
        if (!go) return nullptr;
        // The place comes from the first character, which must be a lowercase letter: "d" is index
        // 3 and stands at x = 21.
        go->transform()->SetLocalPosition({7.0f * (letter[0] - 'a'), 0, 0});
        go->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
        return go;
    }
    static engine::Transform* Part(GameObject* go, const std::string& path) {
        return go->transform()->Find(path);
    }
    // A missing part gives null instead of a crash, so the caller can name the path in its failure
    // message.
    static engine::SpriteRenderer* Sprite(GameObject* go, const std::string& path) {
        engine::Transform* t = Part(go, path);
        return t ? t->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
    }
    // Looks through all lines the harness has logged so far, so it belongs at the end of a test.
    // Warnings and anything more severe fail, each with its own message.
    void ExpectQuietLog() {
        for (const auto& line : h.LogLines())
            EXPECT_LT(line.level, engine::LogLevel::Warning) << line.message;
    }

    testing_support::Harness h;
};

TEST_F(CharacterTemplatesTest, EveryLetterBuildsItsPartsComponentsAndColliderFacingTheCamera) {
    const std::vector<std::string> spritePaths = {
        CharacterRig::SHADOW,  CharacterRig::BODY,           CharacterRig::FOOT_L,
        CharacterRig::FOOT_R,  CharacterRig::ARM_L,          CharacterRig::ARM_R,
        CharacterRig::EYE_L,   CharacterRig::EYE_R,          CharacterRig::PUPIL_L,
        CharacterRig::PUPIL_R, CharacterRig::EYE_L + "/lid", CharacterRig::EYE_R + "/lid",
        CharacterRig::SMILE,   CharacterRig::MOUTH_OPEN,     CharacterRig::HEART,
        CharacterRig::FRAME};
    const int charactersLayer = engine::LayerMask::NameToLayer("Characters");
    // A negative index would mean that the layer name is unknown, and the layer comparisons below
    // would then say nothing useful.
    ASSERT_GE(charactersLayer, 0);

    for (int i = 0; i < 26; ++i) {
        const std::string letter = Letter(i);
        SCOPED_TRACE(letter);
        GameObject* go = Make(letter);
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->name(), letter);
        EXPECT_EQ(go->layer(), charactersLayer);

        for (const auto& path : spritePaths) {
            engine::SpriteRenderer* sr = Sprite(go, path);
            ASSERT_NE(sr, nullptr) << path;
            EXPECT_TRUE(sr->sprite.valid()) << path;
            // The layer is checked on every drawn part, because a right layer on the root does not
            // show that its children have it.
            EXPECT_EQ(sr->gameObject()->layer(), charactersLayer) << path;
        }

        // The row's turn is undone: the letter is not mirrored (its left edge is on the left).
        auto corners = Sprite(go, CharacterRig::BODY)->WorldCorners();
        // The corners run from bottom left through bottom right and top right to top left. The
        // half-turn alone would swap left and right, so this holds only if the rig turns its
        // picture back. The next check compares bottom left with top left, so the letter is
        // upright as well.
        EXPECT_LT(corners[0].x, corners[1].x);
        EXPECT_LT(corners[0].y, corners[3].y);

        auto* animation = go->GetComponent<engine::Animation>();
        auto* bodyAnimation = go->GetComponent<BodyAnimation>();
        auto* body = go->GetComponent<Body>();
        auto* interaction = go->GetComponent<BodyInteraction>();
        auto* collider = go->GetComponent<engine::BoxCollider2D>();
        // Stops here if one component is missing, since all the checks that follow dereference
        // these pointers.
        ASSERT_TRUE(animation && bodyAnimation && body && interaction && collider);
        EXPECT_EQ(bodyAnimation->animationBody.get(), animation);
        ASSERT_NE(bodyAnimation->animationPropBubbles.get(), nullptr);
        ASSERT_NE(bodyAnimation->animationPropSong.get(), nullptr);
        EXPECT_EQ(bodyAnimation->animationPropBubbles.get()->gameObject()->name(), letter + "_bubble_prop");
        EXPECT_EQ(bodyAnimation->animationPropSong.get()->gameObject()->name(), letter + "_song_prop");
        // The props start inactive. The clip test further down shows that playing the matching
        // animation switches them on.
        EXPECT_FALSE(bodyAnimation->animationPropBubbles.get()->gameObject()->activeSelf());
        EXPECT_FALSE(bodyAnimation->animationPropSong.get()->gameObject()->activeSelf());
        EXPECT_EQ(body->characterLetter, letter);
        EXPECT_EQ(interaction->bodyCollider.get(), collider);

        // The collider covers the letter's body and is off until the character is selected;
        // the game buttons sit above the head.
        EXPECT_FALSE(collider->enabled());
        // Switched on just while its bounds are read, then off again, so the later frames run with
        // the character in its unselected state.
        collider->SetEnabled(true);
        engine::Rect area = collider->bounds();
        collider->SetEnabled(false);
        // (The sprite's quad has a few transparent pixels round the outline.)
        const float margin = 0.06f;
        for (const auto& c : corners) {
            EXPECT_GE(c.x, area.x - margin);
            EXPECT_LE(c.x, area.x + area.width + margin);
            EXPECT_GE(c.y, area.y - margin);
            EXPECT_LE(c.y, area.y + area.height + margin);
        }
        // The top of the collider is its y plus its height, because y is the lower edge here.
        EXPECT_GE(body->gameUIPos.y, area.y + area.height);

        // The shadow follows the rig's pivot under the body's picture.
        auto* keepUnder = Part(go, CharacterRig::SHADOW)->gameObject()->GetComponent<KeepUnder>();
        ASSERT_NE(keepUnder, nullptr);
        ASSERT_EQ(keepUnder->targets.size(), 1u);
        EXPECT_EQ(keepUnder->targets[0].renderer.get(), Sprite(go, CharacterRig::BODY));
        ASSERT_EQ(keepUnder->targets[0].bones.size(), 1u);
        EXPECT_EQ(keepUnder->targets[0].bones[0].get(), Part(go, CharacterRig::PIVOT));
        EXPECT_GT(keepUnder->baseSize, CharacterClips::JUMP_HEIGHT);

        auto* eyes = Part(go, CharacterRig::FACE)->gameObject()->GetComponent<CharacterEyes>();
        ASSERT_NE(eyes, nullptr);
        EXPECT_EQ(eyes->lids.size(), 2u);
        EXPECT_EQ(eyes->glances.size(), 2u);
    }
    // Runs only after all 26 characters exist, so their first updates happen together and any
    // warning from them reaches the log check below.
    h.RunFrames(2);
    ExpectQuietLog();
}

TEST_F(CharacterTemplatesTest, EveryAnimationHasItsClipWithTheDurationsLength) {
    // The nominal durations; the song lasts as long as the letter's tune.
    struct Case {
        Anim kind;
        float seconds;
    };
    // Song is absent from this table because its length differs from letter to letter. It is
    // compared with the letter's own timing further down.
    const Case cases[] = {
        {Anim::Idle, 4},
        {Anim::Blow_Bubbles, 2.4f},
        {Anim::Cloud_Wrong, 1.6f},
        {Anim::Frame_Catch, 2},
        {Anim::Frame_Throw, 1.2f},
        {Anim::Heart_Rise, 2.4f},
        {Anim::Jump_Offscreen, 0.8f},
        {Anim::Jump_Off_Cloud, 0.8f},
        {Anim::Run_From_Left, 1.5f},
        {Anim::Run_From_Right, 1.5f},
        {Anim::Wave, 1.8f},
        {Anim::Look_At_Stars, 1.4f},
    };
    for (const std::string letter : {"a", "m", "z"}) {
        SCOPED_TRACE(letter);
        GameObject* go = Make(letter);
        ASSERT_NE(go, nullptr);
        auto* player = go->GetComponent<engine::Animation>();
        auto* bodyAnimation = go->GetComponent<BodyAnimation>();
        for (const auto& c : cases) {
            // A clip is named after its owner and the lowercase animation name, such as "m@wave".
            // The name is put together by hand here, so a change in the naming scheme is noticed.
            const std::string name = letter + "@" + CharacterClips::LowerName(c.kind);
            ASSERT_NE(player->GetState(name), nullptr) << name;
            EXPECT_NEAR(player->GetClipLength(name), c.seconds, 1e-4f) << name;
        }

        // The song: its clip and the durations' song agree with the tune (8–12 s).
        const float song = player->GetClipLength(letter + "@song");
        EXPECT_NEAR(song, CharacterSong::Timing(letter).seconds, 1e-4f);
        // The length is held in two places, the clip and the animation durations. If they drifted
        // apart, whoever waits for the song would go on too early or too late.
        EXPECT_NEAR(bodyAnimation->animationDurations.song, song, 1e-4f);
        EXPECT_GE(song, 8.0f);
        EXPECT_LE(song, 12.0f);

        // The props' players carry their clip under their own names.
        EXPECT_NE(bodyAnimation->animationPropBubbles.get()->GetState(letter + "_bubble_prop@blow_bubbles"),
                  nullptr);
        // A prop's clip carries the prop's name and not the letter's, such as "a_song_prop@song",
        // because the prop has its own player.
        EXPECT_NE(bodyAnimation->animationPropSong.get()->GetState(letter + "_song_prop@song"), nullptr);

        // Playing through the character's own BodyAnimation finds them by those names.
        EXPECT_NEAR(bodyAnimation->Play(Anim::Wave), 1.8f, 1e-4f);
        // Play returns the length of what it started, so this also shows that the song's length
        // reaches callers through BodyAnimation.
        EXPECT_NEAR(bodyAnimation->Play(Anim::Song), song, 1e-4f);
        EXPECT_TRUE(bodyAnimation->animationPropSong.get()->gameObject()->activeSelf());
        EXPECT_NEAR(bodyAnimation->Play(Anim::Blow_Bubbles), 2.4f, 1e-4f);
        EXPECT_TRUE(bodyAnimation->animationPropBubbles.get()->gameObject()->activeSelf());
        bodyAnimation->Stop();
    }
    // Checked once after the loop, as the log keeps the lines of all three letters. A lookup under
    // a wrong name would show up here.
    EXPECT_FALSE(h.HasLog(engine::LogLevel::Warning, "has no clip"));
}

// Samples the character's pose of every body channel.
std::vector<Vector3> PoseOf(GameObject* go) {
    // The values come out in the order of BodyChannels, and offRest relies on this when it pairs
    // pose[i] with rest[i].
    std::vector<Vector3> pose;
    for (const auto& c : CharacterRig::BodyChannels()) {
        engine::Transform* t = go->transform()->Find(c.path);
        if (!t) {
            // A missing part fails the test but still adds a zero entry. Without it, all later
            // values would move up one place and be compared with the wrong channel.
            ADD_FAILURE() << "no " << c.path;
            pose.push_back({});
            continue;
        }
        switch (c.property) {
            case engine::AnimationProperty::LocalPosition:
                pose.push_back(t->localPosition());
                break;
            case engine::AnimationProperty::LocalScale:
                pose.push_back(t->localScale());
                break;
            case engine::AnimationProperty::LocalEulerAngles: {
                Vector3 e = t->localEulerAngles();
                // Brings angles above 180 down by a full turn, so a slight turn backwards reads as
                // small: 350 becomes -10. Compared with a rest of 0 that is 10 degrees off, not
                // 350.
                auto wrap = [](float d) { return d > 180 ? d - 360 : d; };
                pose.push_back({wrap(e.x), wrap(e.y), wrap(e.z)});
                break;
            }
        }
    }
    return pose;
}

// Puts the character into one exact moment of a clip without running a frame. Stop ends whatever
// was playing, Play selects the clip, and the time is set before Sample writes the pose. The name
// must belong to a clip of this player, as the state is used unchecked.
void SampleAt(engine::Animation& player, const std::string& name, float time) {
    player.Stop();
    player.Play(name);
    player.GetState(name)->time = time;
    player.Sample();
}

TEST_F(CharacterTemplatesTest, ClipsLeaveTheRestPoseAndComeBackToIt) {
    GameObject* go = Make("g");
    ASSERT_NE(go, nullptr);
    auto* player = go->GetComponent<engine::Animation>();
    const auto& channels = CharacterRig::BodyChannels();
    std::vector<Vector3> rest;
    for (const auto& c : channels) rest.push_back(c.rest);
    // How far the pose is from rest in what can be seen: a hidden prop (scale 0) may wait
    // anywhere.
    auto offRest = [&](const std::string& what, bool report) {
        // Returns the largest distance of any visible channel from its rest value. With `report`
        // set, each channel that is too far off also fails by name; without it the result is only
        // measured, for moments when the character is meant to be moving.
        auto pose = PoseOf(go);
        float worst = 0;
        for (size_t i = 0; i < channels.size(); ++i) {
            const bool prop =
                channels[i].path == CharacterRig::HEART || channels[i].path == CharacterRig::FRAME;
            // Only the place and turn of a hidden prop are skipped. Its scale is still compared,
            // so a heart or frame left visible after a clip is caught.
            if (prop && channels[i].property != engine::AnimationProperty::LocalScale &&
                go->transform()->Find(channels[i].path)->localScale().magnitude() < 1e-4f)
                continue;
            // One limit serves every kind of channel, so 0.02 means world units for a position,
            // degrees for an angle and a plain factor for a scale.
            float d = (pose[i] - rest[i]).magnitude();
            if (report) {
                EXPECT_LT(d, 0.02f) << what << ": " << channels[i].path;
            }
            worst = std::max(worst, d);
        }
        return worst;
    };
    auto expectRest = [&](const std::string& what) { offRest(what, true); };
    expectRest("a fresh character");

    // Walks the enum by number from Idle to Look_At_Stars, so the values between them must be
    // consecutive and each must have a clip.
    for (int k = static_cast<int>(Anim::Idle); k <= static_cast<int>(Anim::Look_At_Stars); ++k) {
        const Anim kind = static_cast<Anim>(k);
        const std::string name = CharacterClips::ClipName("g", kind);
        const float length = player->GetClipLength(name);
        // Each clip moves something in its middle.
        SampleAt(*player, name, length * 0.3f);
        // The limit only has to tell movement from rounding, because the idle breathing changes a
        // scale by no more than 0.02.
        EXPECT_GT(offRest(name, false), 0.005f) << name << " does not move";
        if (kind == Anim::Jump_Offscreen || kind == Anim::Jump_Off_Cloud) {
            // These end out of the picture: above the top, below the bottom.
            SampleAt(*player, name, length);
            const float y = go->transform()->Find(CharacterRig::PIVOT)->localPosition().y;
            // The orthographic size is half the picture's height, so the pivot has to end more
            // than a full picture height away. The absolute value accepts the jump up and the jump
            // down alike.
            EXPECT_GT(std::fabs(y), CharacterTemplates::CAMERA_ORTHOGRAPHIC_SIZE * 2) << name;
        } else {
            SampleAt(*player, name, length);
            expectRest(name + " at its end");
        }
        // The two runs are left out because they begin away from the rest pose; their ends are
        // still checked above.
        if (kind != Anim::Run_From_Left && kind != Anim::Run_From_Right) {
            SampleAt(*player, name, 0);
            expectRest(name + " at its start");
        }
    }

    // Cut off in mid-air, the next clip puts every part back: nothing is left half-posed.
    SampleAt(*player, "g@frame_throw", 0.7f);
    SampleAt(*player, "g@jump_offscreen", 0.5f);
    // This works only if idle writes every body channel. A channel that idle left out would keep
    // the value from the throw or the jump, and the check below would name it.
    SampleAt(*player, "g@idle", 0);
    expectRest("idle after an interrupted jump");
}

TEST_F(CharacterTemplatesTest, IdleBreathesByOneToTwoPercentAndEveryMotionIsEased) {
    GameObject* go = Make("o");
    ASSERT_NE(go, nullptr);
    auto* player = go->GetComponent<engine::Animation>();
    engine::Transform* body = go->transform()->Find(CharacterRig::BODY);
    float most = 0;
    for (float t = 0; t <= 4; t += 0.02f) {
        SampleAt(*player, "o@idle", t);
        // Measures the change both ways from the normal height of 1, so stretching and squashing
        // count alike. Steps of 0.02 s take about 200 samples over the 4 s clip, close enough
        // together to meet the peak.
        most = std::max(most, std::fabs(body->localScale().y - 1));
    }
    EXPECT_GE(most, 0.01f);
    EXPECT_LE(most, 0.02f);

    // Nothing moves at a constant speed: along every moving channel the speed changes (a linear
    // move would keep it for the whole move). Checked on the jump, whose pivot travels furthest.
    engine::Transform* pivot = go->transform()->Find(CharacterRig::PIVOT);
    std::vector<float> speeds;
    float last = 0;
    // The time steps are equal, so the height gained in each one stands for the speed. The first
    // sample only sets `last`, since there is nothing before it to compare with.
    for (float t = 0.2f; t <= 0.8f; t += 0.05f) {
        SampleAt(*player, "o@jump_offscreen", t);
        float y = pivot->localPosition().y;
        if (t > 0.2f) speeds.push_back(y - last);
        last = y;
    }
    ASSERT_GE(speeds.size(), 3u);
    // A constant speed would make the first and last gains equal. Asking for more than double
    // rules that out with a wide margin.
    EXPECT_GT(speeds.front(), speeds.back() * 2) << "the jump slows as it rises";
}

TEST_F(CharacterTemplatesTest, PupilsStayInsideTheEyesInEveryClip) {
    // The smallest eyes and the roomiest ones.
    for (const std::string letter : {"c", "l", "o"}) {
        GameObject* go = Make(letter);
        ASSERT_NE(go, nullptr);
        auto layout = CharacterArt::Layout(letter);
        ASSERT_TRUE(layout);
        const float eye = layout->eyeRadius * CharacterArt::EM_UNITS;
        // The pupil's centre can move by the eye's radius less its own before the edges meet: an
        // eye of 0.5 has a pupil of 0.3 and leaves 0.2.
        const float room = eye - eye * 0.6f;  // the pupil is 0.6 of the eye
        auto* eyes = go->transform()->Find(CharacterRig::FACE)->gameObject()->GetComponent<CharacterEyes>();
        auto* player = go->GetComponent<engine::Animation>();
        engine::Transform* p = go->transform()->Find(CharacterRig::PUPIL_L);
        for (int k = static_cast<int>(Anim::Idle); k <= static_cast<int>(Anim::Look_At_Stars); ++k) {
            const Anim kind = static_cast<Anim>(k);
            const std::string name = CharacterClips::ClipName(letter, kind);
            // Glances (on top of the clip's pupils) happen while idling only.
            const float glance = kind == Anim::Idle ? eyes->glanceDistance : 0;
            const float length = player->GetClipLength(name);
            for (float t = 0; t <= length; t += 1.0f / 30) {
                SampleAt(*player, name, t);
                // Adding the two lengths assumes that glance and clip pull the pupil the same way,
                // which is the furthest it can get. The assertion ends the test at the first bad
                // moment, so one fault does not fill the log with failures for every later sample.
                ASSERT_LE(p->localPosition().magnitude() + glance, room) << name << " at " << t;
            }
        }
    }
}

TEST_F(CharacterTemplatesTest, TheShadowStaysUnderTheJumpAndShrinks) {
    GameObject* go = Make("d");
    ASSERT_NE(go, nullptr);
    // A few frames have to pass before the shadow is measured, because its size and place are set
    // by a component as frames run and not by the clips.
    h.RunFrames(3);
    engine::Transform* shadow = go->transform()->Find(CharacterRig::SHADOW);
    engine::Transform* pivot = go->transform()->Find(CharacterRig::PIVOT);
    EXPECT_NEAR(shadow->localScale().x, 1, 1e-3f) << "full size on the ground";

    auto* bodyAnimation = go->GetComponent<BodyAnimation>();
    bodyAnimation->Play(Anim::Run_From_Left);
    h.RunFor(0.5);
    // World positions are compared, as the run moves the pivot inside the character while the root
    // stays where it is.
    EXPECT_NEAR(shadow->position().x, pivot->position().x, 1e-3f) << "follows the run";

    // Cuts the run off a third of the way through, so the shadow also has to cope with a change of
    // clip in mid-movement.
    bodyAnimation->Play(Anim::Jump_Offscreen);
    float smallest = 1;
    // 48 frames at 60 a second are 0.8 s, the whole length of the jump.
    for (int f = 0; f < 48; ++f) {
        h.RunFrames(1);
        float s = shadow->localScale().x;
        // Zero is excluded even at the highest point: the shadow may become small but must not
        // vanish or turn inside out.
        EXPECT_GT(s, 0) << "frame " << f;
        smallest = std::min(smallest, s);
        // Measured against the root, which does not rise with the jump; the pivot does.
        EXPECT_NEAR(shadow->position().y, go->transform()->position().y, 1e-3f) << "stays on the ground";
    }
    EXPECT_LT(smallest, 0.5f);
}

TEST_F(CharacterTemplatesTest, LoadsInTheBackgroundWithItsPicturesDrawnThere) {
    // The row reloads characters this way; the preparation draws every picture on the worker.
    auto request = engine::Resources::LoadTemplateAsync(CharacterTemplates::PathOf("q"));
    // Frames keep running while the worker draws, as they would in play. The wait is limited, so a
    // request that never finishes fails the test instead of hanging it.
    ASSERT_TRUE(h.RunUntil([&] { return request->isDone(); }, 10));
    ASSERT_NE(request->asset, nullptr);
    // Checked before Instantiate, so the preparation must have been done by the loading itself and
    // not made up for when the character is built.
    EXPECT_TRUE(request->asset->prepared());
    GameObject* go = request->asset->Instantiate();
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(Sprite(go, CharacterRig::BODY)->sprite.valid());
    h.RunFrames(2);
    ExpectQuietLog();
}

TEST_F(CharacterTemplatesTest, TheSongLastsAsLongAsTheLettersTune) {
    // "a" sings 20 beats at 104 beats a minute.
    CharacterClips::SongTiming a = CharacterSong::Timing("a");
    EXPECT_NEAR(a.beatSeconds, 60.0f / 104, 1e-4f);
    // 20 beats of about 0.577 s make 11.54 s, which lies inside the 8 to 12 s that the clip test
    // allows.
    EXPECT_NEAR(a.seconds, 20 * 60.0f / 104, 1e-3f);
    // A letter without a tune in the table gets a usable song, and a warning.
    CharacterClips::SongTiming none = CharacterSong::Timing("?");
    // Exact equality is right here, because the fallback's length should come through unchanged.
    EXPECT_EQ(none.seconds, CharacterSong::FALLBACK.seconds);
    EXPECT_TRUE(h.HasLog(engine::LogLevel::Warning,
                         "[CharacterSong] No tune for the song cue \"az_letter_sound_?\""));
}

TEST_F(CharacterTemplatesTest, ALetterWithoutAGlyphBuildsNothingAndSaysWhich) {
    CharacterTemplates::Register(" ");
    auto t = engine::Resources::LoadTemplate(CharacterTemplates::PathOf(" "));
    ASSERT_NE(t, nullptr);
    // Registering and loading both succeed; the failure appears only when an instance is asked
    // for. Callers therefore have to check the instance as well as the template.
    EXPECT_EQ(t->Instantiate(), nullptr);
    // The path in the message ends with the space itself, so the log tells which template failed.
    EXPECT_TRUE(h.HasLog(engine::LogLevel::Error, "Prefabs/Characters/ "));
    EXPECT_TRUE(h.HasLog(engine::LogLevel::Error, "has no glyph"));
    // Takes the unusable entry out again, so it is not left behind among the registered templates.
    engine::Resources::UnregisterTemplate(CharacterTemplates::PathOf(" "));

    // The others are untouched.
    EXPECT_NE(Make("a"), nullptr);
}

}  // namespace
