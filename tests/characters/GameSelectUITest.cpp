// The four game buttons: stars per finished game, the pop in and out, the sparkles, a press.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CharacterWorld.h"
#include "core/SaveGameData.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "ui/GameButton.h"
#include "ui/GameSelectUI.h"

using chars_test::World;

namespace {

// The display is held through a Ref, which reads null once the object is destroyed. The raw
// pointers in buttons give no such sign and must not be used after the display has gone.
class GameSelectUITest : public ::testing::Test {
protected:
    // Games must be saved before this call to count as finished from the start, because Init reads
    // them. Buttons are appended, so call it once per test.
    void Make(const std::string& letter) {
        engine::GameObject* go = engine::Resources::LoadTemplate(chars_test::GAME_SELECT_PATH)->Instantiate();
        ui = go->GetComponent<GameSelectUI>();
        ui.get()->Init(letter);
        for (auto& b : ui.get()->gameButtons) buttons.push_back(b.get());
    }
    engine::GameObject* Star(int i) { return buttons[static_cast<size_t>(i)]->star.get()->gameObject(); }
    engine::GameObject* Glow(int i) { return buttons[static_cast<size_t>(i)]->glow.get()->gameObject(); }
    float StarScale(int i) { return Star(i)->transform()->localScale().x; }
    bool Lit(int i) {
        const GameButton* b = buttons[static_cast<size_t>(i)];
        // Compares texture objects, not their contents. The on and off images have different ones,
        // so equality means the star shows its on image.
        return b->star.get()->sprite.texture == b->onImage.texture;
    }
    bool Sparkling(int i) {
        return buttons[static_cast<size_t>(i)]->particlesAllGamesComplete.get()->isEmitting();
    }
    std::vector<double> CueTimes(const std::string& cue) {
        std::vector<double> out;
        for (const auto& e : h.CueEvents())
            if (e.kind == engine::CueEvent::Kind::Played && e.cue == cue) out.push_back(e.time);
        return out;
    }

    testing_support::Harness h;
    World world{h};
    engine::Ref<GameSelectUI> ui;
    std::vector<GameButton*> buttons;
};

TEST_F(GameSelectUITest, FinishedGamesLightTheirStarsAndButtonsPopInTurn) {
    world.Saved().SaveGameComplete("k", 1);
    world.Saved().SaveGameComplete("k", 3);
    Make("k");
    // Game id n sits at index n - 1, so finished games 1 and 3 give true at indices 0 and 2.
    EXPECT_EQ(ui.get()->gamesCompleteList, (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(ui.get()->AllGamesComplete());

    const double shown = h.Now();
    ui.get()->Show();
    // No frame has run since Show, so these are its immediate effects: stars at scale 0, yet
    // already accepting presses.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(StarScale(i), 0) << i;
        EXPECT_TRUE(buttons[static_cast<size_t>(i)]->star.get()->raycastTarget) << "pressable while shown";
    }
    EXPECT_TRUE(Lit(0));
    EXPECT_FALSE(Lit(1));
    EXPECT_TRUE(Lit(2));
    EXPECT_FALSE(Lit(3));

    // The last star starts its pop at 0.65 s, so by 1.2 s all four have reached full size.
    h.RunFor(1.2);
    const std::vector<double> appear = CueTimes(chars_test::SOUND_APPEAR);
    ASSERT_EQ(appear.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(appear[static_cast<size_t>(i)] - shown, 0.05 + 0.2 * i, 0.02) << i;
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(StarScale(i), 1) << i;

    h.RunFor(1.5);
    EXPECT_TRUE(Glow(0)->activeSelf());
    EXPECT_FLOAT_EQ(buttons[0]->glow.get()->GetAlpha(), 1) << "a lit star glows";
    EXPECT_TRUE(Glow(2)->activeSelf());
    EXPECT_FALSE(Glow(1)->activeSelf());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Sparkling(i)) << "sparkles only when all four are finished";
}

TEST_F(GameSelectUITest, AllFinishedButtonsSparkleAtThirtyPercentOfTheirPop) {
    world.CompleteLetter("k");
    Make("k");
    ASSERT_TRUE(ui.get()->AllGamesComplete());
    ui.get()->Show();
    const double start = h.Now();
    for (int i = 0; i < 4; ++i) {
        // Works out to 0.09, 0.15, 0.21 and 0.27 s for the four buttons.
        const double at = 0.3 * (0.2 * i + 0.3);
        // The wait is computed from the time already elapsed, so rounding to whole frames does not
        // build up from button to button. The checks fall about 0.02 s before and 0.01 s after the
        // expected moment.
        h.RunFor(at - (h.Now() - start) - 0.02);
        EXPECT_FALSE(Sparkling(i)) << i;
        h.RunFor(0.03);
        EXPECT_TRUE(Sparkling(i)) << i;
        EXPECT_TRUE(
            buttons[static_cast<size_t>(i)]->particlesAllGamesComplete.get()->gameObject()->activeSelf());
    }
}

TEST_F(GameSelectUITest, PressingAGamePopsItOutFirstAndRemovesTheDisplay) {
    Make("k");
    ui.get()->Show();
    // Lets every star finish its pop in, so the press meets a settled display.
    h.RunFor(1.5);
    std::vector<std::pair<int, float>> selected;
    ui.get()->GameSelectedEvent.Add([&](const std::string& letter, int id, float delay) {
        EXPECT_EQ(letter, "k");
        selected.emplace_back(id, delay);
    });
    // An empty entry means the event never fired. The handlers take the index by value because
    // they run after the loop has ended.
    std::vector<std::optional<double>> out(4);
    for (int i = 0; i < 4; ++i)
        buttons[static_cast<size_t>(i)]->animationOutCompleteEvent.Add(
            [&, i](GameButton*) { out[static_cast<size_t>(i)] = h.Now(); });

    const double pressed = h.Now();
    ui.get()->OnButtonClicked(3);
    // The event is raised inside the click itself, before any frame runs, with the game id and a
    // delay of 0.4 s.
    EXPECT_EQ(selected, (std::vector<std::pair<int, float>>{{3, 0.4f}}));
    EXPECT_EQ(h.CueCount(chars_test::SOUND_POP), 1u);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(buttons[static_cast<size_t>(i)]->star.get()->raycastTarget)
            << "a hiding star cannot be pressed";

    h.RunFor(0.6);
    // Each value is the button's wait plus 0.2 s of shrinking; the last one is 0.3 + 0.2 = 0.5 s.
    // Id 3 is the third entry.
    const double expected[] = {0.2, 0.3, 0.2, 0.5};  // pressed button at once, others after 0, 0.1, 0.3 s
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(out[static_cast<size_t>(i)]) << i;
        EXPECT_NEAR(*out[static_cast<size_t>(i)] - pressed, expected[i], 0.02) << i;
        EXPECT_FLOAT_EQ(StarScale(i), 0) << i;
    }
    ASSERT_NE(ui.get(), nullptr);
    // Brings the time since the press to 0.95 s, when the display must still exist. The next step
    // passes 1 s.
    h.RunFor(0.35);
    EXPECT_NE(ui.get(), nullptr);
    h.RunFor(0.1);
    EXPECT_EQ(ui.get(), nullptr) << "gone 1 s after the press";
}

TEST_F(GameSelectUITest, AGameFinishedSinceTheDisplayWasShownLightsItsStarASecondLater) {
    Make("k");
    ui.get()->Show();
    // Saved after Init has read the data, so the display can learn of these games only by checking
    // again while it is shown.
    world.Saved().SaveGameComplete("k", 2);
    world.Saved().SaveGameComplete("k", 4);
    // The check comes 1 s after Show: nothing has changed at 0.95 s, and the button is marked
    // complete by 1.05 s.
    h.RunFor(0.95);
    EXPECT_FALSE(Lit(1));
    h.RunFor(0.1);
    EXPECT_TRUE(buttons[1]->hasComplete);
    // At about 1.13 s the star is still shrinking with its old image. The image changes once it
    // has gone, at about 1.2 s, and the star is back at full size by 1.58 s.
    h.RunFor(0.08);
    EXPECT_FALSE(Lit(1)) << "the star first shrinks away (0.2 s)";
    h.RunFor(0.45);
    EXPECT_TRUE(Lit(1));
    EXPECT_FLOAT_EQ(StarScale(1), 1);
    EXPECT_TRUE(Glow(1)->activeSelf());
    // Games 2 and 4 were both saved, but only game 2 has been taken over so far.
    EXPECT_EQ(ui.get()->gamesCompleteList, (std::vector<bool>{false, true, false, false}))
        << "one star per check";
    EXPECT_FALSE(buttons[3]->hasComplete);
}

TEST_F(GameSelectUITest, ResetHidesTheGlowAtOnce) {
    world.Saved().SaveGameComplete("k", 1);
    Make("k");
    ui.get()->Show();
    h.RunFor(2.5);
    ASSERT_TRUE(Glow(0)->activeSelf());
    // The checks follow without a frame in between, so the glow must vanish directly and not
    // through a fade. The star goes dark although the game remains saved as finished.
    buttons[0]->Reset();
    EXPECT_FALSE(Glow(0)->activeSelf());
    EXPECT_FLOAT_EQ(buttons[0]->glow.get()->GetAlpha(), 0);
    EXPECT_FALSE(Lit(0));
}

}  // namespace
