// The characters' eyes: blinks every 3–6 s, replayed exactly from the seed, glances only while
// idling.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "characters/BodyAnimation.h"
#include "content/characters/CharacterEyes.h"
#include "content/characters/CharacterRig.h"
#include "content/characters/CharacterTemplates.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "support/Harness.h"

namespace {

using engine::GameObject;

// The seconds at which the left lid starts closing, over `seconds` of play.
std::vector<double> BlinkStarts(testing_support::Harness& h, GameObject* figure, double seconds) {
    // The lid's vertical scale is its closure: 0 is open, 1 is shut. Reading it through the
    // transform checks what is drawn, not just the component's own numbers.
    engine::Transform* lid = figure->transform()->Find(CharacterRig::EYE_L + "/lid");
    engine::Transform* otherLid = figure->transform()->Find(CharacterRig::EYE_R + "/lid");
    std::vector<double> starts;
    float last = 0;
    for (double t = 0; t < seconds; t += h.frameSeconds()) {
        h.RunFrames(1);
        float closure = lid->localScale().y;
        EXPECT_FLOAT_EQ(closure, otherLid->localScale().y) << "both eyes blink together";
        // A start is the step from exactly 0 to anything above it, so the later frames of the same
        // blink add nothing. This needs an open lid to sit at exactly 0. Because `last` begins at
        // 0, a lid already partly shut in the first frame would count as a start too.
        if (closure > 0 && last == 0) starts.push_back(h.Now());
        last = closure;
    }
    return starts;
}

TEST(CharacterEyes, BlinkEveryThreeToSixSecondsWithAFullQuickClose) {
    testing_support::Harness h;
    CharacterTemplates::RegisterAll();
    GameObject* figure = CharacterTemplates::BuildFigure("e", "e", nullptr);
    ASSERT_NE(figure, nullptr);
    engine::Transform* lid = figure->transform()->Find(CharacterRig::EYE_L + "/lid");
    EXPECT_EQ(lid->localScale().y, 0) << "open at first";

    // Six starts are sure to fit into 40 s: the first comes by 6.1 s and five more gaps of at most
    // about 6.2 s end near 37 s.
    auto starts = BlinkStarts(h, figure, 40);
    ASSERT_GE(starts.size(), 6u);
    EXPECT_LE(starts.front(), 6.1);
    for (size_t i = 1; i < starts.size(); ++i) {
        const double gap = starts[i] - starts[i - 1];
        EXPECT_GE(gap, 3.0) << "blink " << i;
        // The gap runs from start to start, so the longest wait of 6 s is joined by the 0.18 s the
        // blink itself takes. The two extra frames allow for starts being noticed only at frame
        // ends.
        EXPECT_LE(gap, 6.0 + 0.18 + 2 * h.frameSeconds()) << "blink " << i;
    }

    // The lids shut fully in the middle of a blink and are open again after it.
    EXPECT_NEAR(CharacterEyes::LidClosure(0.18f * 0.4f, 0.18f), 1, 1e-5f);
    // Exactly 0 matters at the end of the blink, since BlinkStarts finds the next one by comparing
    // the previous closure with 0.
    EXPECT_EQ(CharacterEyes::LidClosure(0.18f, 0.18f), 0);
    EXPECT_GT(CharacterEyes::LidClosure(0.03f, 0.18f), 0);
}

TEST(CharacterEyes, ASeededSessionBlinksTheSameAndDrawsOnceFromTheSharedRandom) {
    auto run = [](uint64_t seed, uint64_t* draws) {
        testing_support::Harness h({.seed = seed});
        CharacterTemplates::RegisterAll();
        GameObject* figure = CharacterTemplates::BuildFigure("k", "k", nullptr);
        h.RunFrames(1);  // Start: the one draw
        // The count is taken after the first frame, so the draw made at the start is left out and
        // only draws made while blinking remain.
        const uint64_t afterStart = engine::Random::DrawCount();
        auto starts = BlinkStarts(h, figure, 20);
        *draws = engine::Random::DrawCount() - afterStart;
        return starts;
    };
    // 99 cannot be mistaken for a pass: the check for 0 draws holds only if the run really wrote
    // its count.
    uint64_t draws = 99;
    auto first = run(7, &draws);
    EXPECT_EQ(draws, 0u) << "blinking never draws from the shared source after its start";
    auto again = run(7, &draws);
    // Comparing the doubles exactly is intended. Both runs step through the same frames, so one
    // different wait would shift a start by whole frames.
    EXPECT_EQ(first, again);
    auto other = run(8, &draws);
    EXPECT_NE(first, other);

    testing_support::Harness h;
    CharacterTemplates::RegisterAll();
    // Taken before the figures are built, so a draw made during building would count as well as
    // one made in the first frame.
    const uint64_t before = engine::Random::DrawCount();
    CharacterTemplates::BuildFigure("k", "k", nullptr);
    CharacterTemplates::BuildFigure("q", "q", nullptr);
    h.RunFrames(1);
    EXPECT_EQ(engine::Random::DrawCount() - before, 2u) << "one seed per character";
}

TEST(CharacterEyes, GlanceAroundOnlyWhileIdling) {
    testing_support::Harness h;
    CharacterTemplates::RegisterAll();
    GameObject* go = engine::Resources::LoadTemplate(CharacterTemplates::PathOf("s"))->Instantiate();
    ASSERT_NE(go, nullptr);
    engine::Transform* glance = go->transform()->Find(CharacterRig::EYE_L + "/glance");
    auto* eyes = go->transform()->Find(CharacterRig::FACE)->gameObject()->GetComponent<CharacterEyes>();
    auto* animation = go->GetComponent<BodyAnimation>();

    // Idling (the character starts so): within two of the longest intervals it looks aside.
    float widest = 0;
    for (int f = 0; f < static_cast<int>(2 * eyes->glanceIntervalMax * 60); ++f) {
        h.RunFrames(1);
        // The absolute value lets a glance to either side count.
        widest = std::max(widest, std::fabs(glance->localPosition().x));
    }
    EXPECT_GT(widest, eyes->glanceDistance * 0.9f);
    EXPECT_LE(widest, eyes->glanceDistance * 1.15f) << "a small overshoot at most";

    // Busy with anything else: the eyes stay with the clip.
    ASSERT_EQ(animation->currentAnimation, Enums::CharacterAnimations::Idle);
    animation->Play(Enums::CharacterAnimations::Wave);
    // One frame passes before the strict check, so the eyes can leave a glance begun while idling.
    // From then on the offset must be exactly 0 in every frame.
    h.RunFrames(1);
    for (int f = 0; f < static_cast<int>(2 * eyes->glanceIntervalMax * 60); ++f) {
        h.RunFrames(1);
        ASSERT_EQ(glance->localPosition().x, 0) << "frame " << f;
    }
}

}  // namespace
