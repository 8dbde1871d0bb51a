/*
 * Loads the main scene into a test harness, looks up its main objects once, and drives them with
 * simulated pointer events. The static resets come before the load and again on destruction, so
 * one test's managers do not reach the next. Waiting goes through the harness, which advances
 * frames until a condition holds or the time is up.
 */
#include "content/MainSceneWorld.h"

#include <sstream>

#include "characters/NewCharacterManager.h"
#include "content/Content.h"
#include "content/MainScene.h"
#include "core/Globals.h"
#include "core/Manager.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/GameScreen.h"
#include "ui/ScreenManager.h"
#include "ui/TitleScreen.h"
#include "ui/UIManager.h"

namespace content_test {

MainSceneWorld::MainSceneWorld(testing_support::Harness& harness) : h(harness) {
    Globals::Reset();
    Manager::ResetForTests();
    UIManager::ResetForTests();
    ScreenManager::ResetForTests();
    Content::RegisterAll();
    engine::SceneManager::LoadScene(MainScene::NAME);

    // The true argument includes inactive objects, needed because the game screen starts hidden.
    // The scene owns these objects; a pointer stays null if nothing is found.
    manager = engine::GameObject::FindObjectOfType<Manager>(true);
    ui = engine::GameObject::FindObjectOfType<UIManager>(true);
    characters = engine::GameObject::FindObjectOfType<NewCharacterManager>(true);
    title = engine::GameObject::FindObjectOfType<TitleScreen>(true);
    game = engine::GameObject::FindObjectOfType<GameScreen>(true);
}

MainSceneWorld::~MainSceneWorld() {
    Manager::ResetForTests();
    UIManager::ResetForTests();
    ScreenManager::ResetForTests();
}

engine::Vector2 MainSceneWorld::ScreenCentre(const engine::Component* uiElement) {
    const auto* rect =
        uiElement ? dynamic_cast<const engine::RectTransform*>(uiElement->transform()) : nullptr;
    // A null element or one without a RectTransform gives a point outside the screen, so a tap
    // there hits no element instead of crashing.
    if (!rect) return {-1, -1};
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 are diagonally opposite, so their average is the centre.
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

void MainSceneWorld::Tap(engine::Vector2 screen) {
    engine::InputFeed::PointerDown(0, screen);
    // Press and release each get their own frame, so the input is handled as two separate steps.
    h.RunFrames(1);
    engine::InputFeed::PointerUp(0, screen);
    h.RunFrames(1);
}

std::string MainSceneWorld::Problems() const {
    std::ostringstream out;
    for (const auto& line : h.LogLines())
        if (line.level == engine::LogLevel::Warning || line.level == engine::LogLevel::Error)
            out << line.message << "\n";
    return out.str();
}

size_t MainSceneWorld::ProblemCount() const {
    size_t n = 0;
    for (const auto& line : h.LogLines())
        n += line.level == engine::LogLevel::Warning || line.level == engine::LogLevel::Error;
    return n;
}

bool MainSceneWorld::TitleTouchable() const {
    const engine::Button* play = title ? title->btnGame.get() : nullptr;
    const auto* image = play ? play->gameObject()->GetComponent<engine::Image>() : nullptr;
    return image && image->raycastTarget && play->gameObject()->activeInHierarchy();
}

bool MainSceneWorld::EnterInteractiveMode(double timeout) {
    if (!h.RunUntil([this] { return TitleTouchable(); }, timeout)) return false;
    int ready = 0;
    // Subscribed before the tap, so a signal raised during the tap's own frames still counts. The
    // timeout applies to each wait separately, so the whole call can take twice as long.
    const auto id = characters->ActionCharactersReady.Add([&ready] { ++ready; });
    Tap(title->btnGame.get());
    const bool arrived = h.RunUntil([&ready] { return ready > 0; }, timeout);
    // The listener refers to a local variable and must be gone before this returns, on success and
    // on timeout alike.
    characters->ActionCharactersReady.Remove(id);
    return arrived;
}

}  // namespace content_test
