// A character's body: clips and their completion, idling and waving, selection, taps, songs and
// the choice of a mini-game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharacterWorld.h"
#include "characters/Body.h"
#include "characters/BodyAnimation.h"
#include "characters/BodyInteraction.h"
#include "characters/NewCharacterManager.h"
#include "characters/RisingLetter.h"
#include "core/Manager.h"
#include "core/SaveGameData.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/SoundHandle.h"
#include "engine/Transform.h"
#include "engine/render/Animation.h"
#include "engine/render/BoxCollider2D.h"
#include "ui/GameSelectUI.h"

using chars_test::World;
using engine::LogLevel;
using Anim = Enums::CharacterAnimations;
using State = Enums::GameState;

namespace {

// Each test gets a fresh world and works on the character "a". Its finished clips are collected in
// completed, in the order they are reported, so that tests can check both which clips ended and
// how often.
class BodyTest : public ::testing::Test {
protected:
    void SetUp() override {
        body = world.BodyOf("a");
        animation = world.AnimationOf("a");
        animation->AnimationCompleteEvent.Add([this](Anim kind) { completed.push_back(kind); });
    }
    /// Interactive mode with "a" selected (camera arrived).
    void SelectA() {
        // The game state has to be interactive before the mode is chosen. The wait then ends when
        // the world has counted a charactersReady, or fails after 3 seconds.
        world.manager->SetGameState(State::Interactive);
        world.characters->ModeSelectedFromTitleScreen(true);
        ASSERT_TRUE(h.RunUntil([&] { return world.charactersReady > 0; }, 3));
    }
    // Raises the tap event directly, without pointer or collider. A tap therefore reaches the body
    // even while its collider is disabled, which lets tests check that the body itself ignores it.
    void Tap() { world.BodyOf("a")->bodyInteraction.get()->BodyInteractionEvent.Raise(Anim::Song); }
    int RisingLetters() { return world.rising->transform()->childCount(); }
    // False both when the character holds no display and when its display is inactive. Tests that
    // need to tell the two apart ask DisplayOf as well.
    bool ShowsButtons() {
        GameSelectUI* ui = world.DisplayOf("a");
        return ui && ui->gameObject()->activeInHierarchy();
    }

    testing_support::Harness h;
    World world{h};
    Body* body = nullptr;
    BodyAnimation* animation = nullptr;
    std::vector<Anim> completed;
};

// ---- BodyAnimation ---------------------------------------------------------------------------

TEST_F(BodyTest, ClipNamesJoinThePlayerNameAndTheLowerCaseKind) {
    // The prefix of a clip name is the name of the object carrying the animation player, here
    // "a_rig", and not the character's own name. The kind follows after "@" in lower case with its
    // underscores kept.
    const engine::GameObject& rig = *animation->animationBody.get()->gameObject();
    const std::pair<Anim, const char*> names[] = {
        {Anim::Idle, "a_rig@idle"},
        {Anim::Blow_Bubbles, "a_rig@blow_bubbles"},
        {Anim::Jump_Off_Cloud, "a_rig@jump_off_cloud"},
        {Anim::Run_From_Right, "a_rig@run_from_right"},
        {Anim::Look_At_Stars, "a_rig@look_at_stars"},
    };
    for (const auto& [kind, name] : names) EXPECT_EQ(BodyAnimation::ClipName(rig, kind), name);
}

TEST_F(BodyTest, NominalDurations) {
    // The song's duration is a setting of the component, so a value is put in here and must come
    // back in the table below.
    animation->animationDurations.song = 12;
    // Kinds listed with 0 have no nominal duration. That says nothing about their clips: Wave is 0
    // here, yet playing it runs a clip of 1.8 s.
    const std::pair<Anim, float> table[] = {
        {Anim::Idle, 4},
        {Anim::Song, 12},
        {Anim::Blow_Bubbles, 2.4f},
        {Anim::Cloud_Wrong, 1.6f},
        {Anim::Frame_Catch, 2},
        {Anim::Frame_Throw, 1.2f},
        {Anim::Heart_Rise, 2.4f},
        {Anim::Jump_Offscreen, 0.8f},
        {Anim::Jump_Off_Cloud, 0.8f},
        {Anim::Look_At_Stars, 1.4f},
        {Anim::None, 0},
        {Anim::Run_From_Left, 0},
        {Anim::Run_From_Right, 0},
        {Anim::Wave, 0},
    };
    for (const auto& [kind, seconds] : table)
        EXPECT_FLOAT_EQ(animation->GetAnimationDuration(kind), seconds) << Enums::ToString(kind);
}

TEST_F(BodyTest, ClipRunsItsLengthAndOnlyTheLastStartedReportsCompletion) {
    // Outside interactive mode no idling follows a finished clip, so completed holds nothing but
    // what this test started.
    world.manager->SetGameState(State::Menus);
    EXPECT_FLOAT_EQ(animation->Play(Anim::Wave), 1.8f);
    EXPECT_TRUE(animation->animationBody.get()->IsPlaying("a_rig@wave"));
    h.RunFor(0.5);
    EXPECT_FLOAT_EQ(animation->Play(Anim::Look_At_Stars), 1.4f);
    // Now at 1.85 s. The wave would have ended at 1.8 s, but Look_At_Stars replaced it at 0.5 s
    // and ends at 0.5 + 1.4 = 1.9 s. An empty list proves that the replaced clip reports nothing.
    h.RunFor(1.35);
    EXPECT_TRUE(completed.empty());
    h.RunFor(0.1);
    EXPECT_EQ(completed, std::vector<Anim>{Anim::Look_At_Stars});
    h.RunFor(10);
    EXPECT_EQ(completed.size(), 1u) << "outside interactive mode nothing follows a finished clip";
}

TEST_F(BodyTest, MissingClipLastsThreeSecondsAndMissingPlayerIsReportedOnStop) {
    world.manager->SetGameState(State::Menus);
    // The rig has no clip for this kind, so Play falls back to 3 s instead of the nominal 1.6 s.
    // Completion is still reported after that time, so code waiting for it does not hang.
    EXPECT_FLOAT_EQ(animation->Play(Anim::Cloud_Wrong), 3.0f);
    EXPECT_TRUE(h.HasLog(LogLevel::Warning, "a_rig@cloud_wrong"));
    h.RunFor(2.95);
    EXPECT_TRUE(completed.empty());
    h.RunFor(0.1);
    EXPECT_EQ(completed, std::vector<Anim>{Anim::Cloud_Wrong});

    // Without a player Stop logs an error that names the character, and Play still returns the 3 s
    // fallback.
    animation->animationBody = nullptr;
    animation->Stop();
    EXPECT_TRUE(h.HasLog(LogLevel::Error, "a does not have an animationBody"));
    EXPECT_FLOAT_EQ(animation->Play(Anim::Idle), 3.0f);
}

TEST_F(BodyTest, InteractiveIdlingWavesOnlyAfterFiveIdleCyclesInARow) {
    struct Case {
        float randomIdleValue;
        int idlesBeforeWave;  // −1: never waves
    };
    for (const Case& c : {Case{-1.0f, 5}, Case{2.0f, -1}}) {
        SCOPED_TRACE(c.randomIdleValue);
        world.manager->SetGameState(State::Interactive);
        // The two values force the choice one way or the other, so the test does not depend on
        // chance: with -1 the wave comes as soon as enough idles have passed, with 2 it does not
        // come at all.
        animation->randomIdleValue = c.randomIdleValue;
        completed.clear();
        // The component is shared by both cases, so the count left by the first must not carry
        // over into the second.
        animation->idleCount = 0;
        animation->Play(Anim::Idle);
        // Six idle cycles of 4 s and a small margin, 24.5 s. In the waving case five idles end at
        // 20 s and the wave at 21.8 s; the idle after it would end at 25.8 s, past the end of the
        // run.
        h.RunFor(4.0 * 6 + 0.5);
        std::vector<Anim> expected;
        if (c.idlesBeforeWave < 0)
            expected.assign(6, Anim::Idle);
        else {
            expected.assign(static_cast<size_t>(c.idlesBeforeWave), Anim::Idle);
            expected.push_back(Anim::Wave);  // 1.8 s, then idling again
        }
        // Must stop the test on failure, because the comparison below takes that many elements
        // from the start of completed.
        ASSERT_GE(completed.size(), expected.size());
        EXPECT_EQ(
            std::vector<Anim>(completed.begin(), completed.begin() + static_cast<long>(expected.size())),
            expected);
    }
}

TEST_F(BodyTest, SongStartsTheLetterSongWithItsPropAndParticlesAndStopEndsTheCue) {
    world.manager->SetGameState(State::Menus);
    // The prop's clip is named after the prop's own object, by the same rule as the clips of the
    // rig.
    engine::GameObject* prop = engine::GameObject::Create("a_song_prop", body->transform());
    auto* propPlayer = prop->AddComponent<engine::Animation>();
    propPlayer->AddClip(std::make_shared<engine::AnimationClip>("a_song_prop@song", 10), "a_song_prop@song");
    engine::GameObject* particles = engine::GameObject::Create("a_notes", body->transform());
    animation->animationPropSong = propPlayer;
    animation->animationParticles = particles;
    // Both start hidden, so finding them active later proves that Play switched them on.
    prop->SetActive(false);
    particles->SetActive(false);

    EXPECT_FLOAT_EQ(animation->Play(Anim::Song), 10);
    EXPECT_EQ(h.CueCount("az_letter_sound_a"), 1u);
    ASSERT_NE(animation->songAudio, nullptr);
    EXPECT_TRUE(animation->songAudio->IsPlaying());
    EXPECT_TRUE(prop->activeSelf());
    EXPECT_TRUE(propPlayer->IsPlaying("a_song_prop@song"));
    EXPECT_TRUE(particles->activeSelf());

    // Stop has to silence all that Play started, both the cue and the prop's own player. The
    // handle in songAudio stays valid and can still be asked.
    animation->Stop();
    EXPECT_FALSE(animation->songAudio->IsPlaying());
    EXPECT_FALSE(propPlayer->isPlaying());

    animation->Play(Anim::Song);
    // Just past the 10 s of the clip. Particles and prop leave at different moments: the particles
    // when the clip ends, the prop only when the next animation starts.
    h.RunFor(10.05);
    EXPECT_FALSE(particles->activeSelf()) << "hidden when the song's clip ends";
    animation->Play(Anim::Idle);
    EXPECT_FALSE(prop->activeSelf()) << "props hide with the next animation";
}

TEST_F(BodyTest, BubblesNeedTheirProp) {
    world.manager->SetGameState(State::Menus);
    // No bubble prop is assigned yet, so Play has to cope with a null prop and leaves a warning.
    animation->Play(Anim::Blow_Bubbles);
    EXPECT_TRUE(h.HasLog(LogLevel::Warning, "no bubble prop"));

    engine::GameObject* bubbles = engine::GameObject::Create("a_bubbles", body->transform());
    auto* player = bubbles->AddComponent<engine::Animation>();
    player->AddClip(std::make_shared<engine::AnimationClip>("a_bubbles@blow_bubbles", 2.4f),
                    "a_bubbles@blow_bubbles");
    // Hidden first, so the check below shows that Play activates the prop before or while starting
    // its clip.
    bubbles->SetActive(false);
    animation->animationPropBubbles = player;
    animation->Play(Anim::Blow_Bubbles);
    EXPECT_TRUE(bubbles->activeSelf());
    EXPECT_TRUE(player->IsPlaying("a_bubbles@blow_bubbles"));
}

// ---- Body ------------------------------------------------------------------------------------

TEST_F(BodyTest, SelectionShowsTheButtonsAboveTheCharacterThenLooksAtTheStars) {
    SelectA();
    GameSelectUI* ui = world.DisplayOf("a");
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ShowsButtons());
    EXPECT_EQ(ui->characterLetter, "a");
    // The display is a child of the body, so the position and rotation checked here are relative
    // to the character and hold wherever it stands in the row.
    engine::Transform* display = ui->transform();
    EXPECT_EQ(display->parent(), body->transform());
    EXPECT_FLOAT_EQ(display->localPosition().y, 0.54f);
    EXPECT_FLOAT_EQ(display->localPosition().z, 0.5f);
    EXPECT_LT(engine::Quaternion::Angle(display->localRotation(), engine::Quaternion::Euler(6.5f, 180, 0)),
              0.01f);
    EXPECT_TRUE(body->GetComponent<engine::BoxCollider2D>()->enabled()) << "tappable while selected";

    // The look at the stars comes one second after the selection. It is checked just before, at
    // 0.95 s, and just after, at 1.05 s.
    h.RunFor(0.95);
    EXPECT_NE(animation->currentAnimation, Anim::Look_At_Stars);
    h.RunFor(0.1);
    EXPECT_EQ(animation->currentAnimation, Anim::Look_At_Stars);
}

TEST_F(BodyTest, TapOnAnUnfinishedLetterRaisesOneLetterPerTapAndKeepsTheAnimation) {
    SelectA();
    // Remembered because the taps must leave the running animation alone; only a finished letter
    // answers a tap with its song.
    const Anim before = animation->currentAnimation;
    h.ClearEvents();
    Tap();
    Tap();
    EXPECT_TRUE(h.Events().empty()) << "a tap reports no analytics event";
    EXPECT_EQ(RisingLetters(), 2);
    EXPECT_EQ(h.CueCount("a_letter_sound1"), 2u);
    EXPECT_EQ(animation->currentAnimation, before);
    EXPECT_TRUE(ShowsButtons());
}

TEST_F(BodyTest, TapOnAFinishedLetterSingsAndTheButtonsReturnAfterTheSong) {
    world.Saved().SetAutoPlayCharacters(0);
    SelectA();
    world.CompleteLetter("a");
    GameSelectUI* ui = world.DisplayOf("a");
    ASSERT_NE(ui, nullptr);
    // The display was created before the letter was completed, so it has to check the games again
    // before the tap can count as one on a finished letter.
    ui->CheckGamesCompleteStatus();
    Tap();
    EXPECT_FALSE(ShowsButtons());
    EXPECT_EQ(world.DisplayOf("a"), nullptr);
    EXPECT_EQ(h.CueCount("az_letter_sound_a"), 1u);
    EXPECT_TRUE(body->IsAnimating());
    EXPECT_EQ(RisingLetters(), 0);

    Tap();  // while singing: no display is held, the tap is ignored
    EXPECT_EQ(h.CueCount("az_letter_sound_a"), 1u);

    // Just past the 10 s song. The buttons come back with its end, and the one-second wait before
    // looking at the stars starts anew from there.
    h.RunFor(10.05);
    EXPECT_TRUE(ShowsButtons());
    h.RunFor(1.0);
    EXPECT_EQ(animation->currentAnimation, Anim::Look_At_Stars);
}

TEST_F(BodyTest, ChoosingAGameHandsItToTheManagerAndIgnoresFurtherTaps) {
    SelectA();
    // Held as a Ref and not as a plain pointer, because the display is destroyed during the test
    // and the Ref then reads as null.
    engine::Ref<GameSelectUI> ui = world.DisplayOf("a");
    ASSERT_NE(ui.get(), nullptr);
    std::vector<int> chosen;
    ui.get()->GameSelectedEvent.Add([&](const std::string& letter, int id, float delay) {
        EXPECT_EQ(letter, "a");
        EXPECT_FLOAT_EQ(delay, 0.4f);
        chosen.push_back(id);
    });
    // The press must reach the listener once, with the letter, the id of the button and the delay
    // of 0.4 s, and must leave the manager in the sub-game state with the same id.
    ui.get()->OnButtonClicked(2);
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_EQ(h.CueCount(chars_test::SOUND_POP), 1u);
    EXPECT_EQ(world.manager->GameState(), State::SubGame);
    EXPECT_EQ(world.manager->GameId(), 2);
    EXPECT_TRUE(body->isLoadingMiniGame);
    EXPECT_FALSE(body->GetComponent<engine::BoxCollider2D>()->enabled());
    // The body lets go of the display at once, although the object lives on for about a second, as
    // the last check shows.
    EXPECT_EQ(body->gameSelectUI.get(), nullptr);
    EXPECT_EQ(world.LoadedLetters(), "abcdef") << "the far characters are unloaded";

    // The collider is already off, but this call goes around it, so the body's own check has to
    // turn the tap away.
    Tap();
    EXPECT_EQ(RisingLetters(), 0);
    h.RunFor(1.05);
    EXPECT_EQ(ui.get(), nullptr) << "the display is gone a second after the press";
}

TEST_F(BodyTest, DeselectingHidesTheButtonsAndDisablesTaps) {
    SelectA();
    engine::Ref<GameSelectUI> ui = world.DisplayOf("a");
    ASSERT_NE(ui.get(), nullptr);
    // Ends the selection without choosing a game. As with a chosen game, the reference is dropped
    // and taps are disabled at once, while the display itself goes about a second later.
    body->Deselected();
    EXPECT_EQ(body->gameSelectUI.get(), nullptr);
    EXPECT_FALSE(body->GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_FALSE(body->IsAnimating());
    Tap();
    EXPECT_EQ(RisingLetters(), 0);
    h.RunFor(1.05);
    EXPECT_EQ(ui.get(), nullptr);
}

}  // namespace
