#pragma once
// UIManager: owns the screens (title, game, and the parents area created on demand), turns their
// button events into the events the application manager and the character manager listen to,
// and shows or hides the loading wheel.
//
// A home or back press of the game screen means, by game state: back to the title screen (Song,
// Interactive), quit the mini-game (SubGame), nothing (None, Menus).
#include <vector>

#include "core/Enums.h"
#include "core/Singleton.h"
#include "engine/Event.h"
#include "engine/Ref.h"

class GameScreen;
class Manager;
class ParentsScreen;
class ScreenManager;
class TitleScreen;
class UIScreen;

namespace engine {
class GameObject;
}

class UIManager : public Singleton<UIManager> {
public:
    // --- Events --------------------------------------------------------------------------------
    /// An arrow of the game screen was pressed.
    engine::Event<Enums::Direction> GameScreenArrowClickedEvent;
    /// Home or back while a mini-game runs; the argument ("completed") is always false here.
    engine::Event<bool> GameScreenBackClickedEvent;
    /// Home in song or interactive mode.
    engine::Event<> GameScreenHomeClickedEvent;
    /// A play button of the title screen: true = interactive mode, false = song mode.
    engine::Event<bool> GameModeSelectedEvent;

    // --- Scene values --------------------------------------------------------------------------
    engine::Ref<TitleScreen> titleScreen;
    engine::Ref<GameScreen> gameScreen;
    /// Parent of the parents-area pop-up.
    engine::Ref<engine::GameObject> canvas;
    /// The busy indicator.
    engine::Ref<engine::GameObject> loadingWheel;
    /// The screen shown at start (the title screen).
    engine::Ref<UIScreen> firstScreen;

    // --- State ---------------------------------------------------------------------------------
    engine::Ref<Manager> manager;
    engine::Ref<ScreenManager> screenManager;
    /// The title screen and the game screen, in that order; built at creation.
    std::vector<engine::Ref<UIScreen>> screens;
    /// The open parents area, if any.
    engine::Ref<engine::GameObject> parentsScreenGO;
    engine::Ref<ParentsScreen> parentsScreen;

    // --- Operations ----------------------------------------------------------------------------
    void ShowLoadingWheel(bool value);
    /// Forwards to the game screen's ShowButtons.
    void ShowHideGameScreenButtons(bool visible, bool disableArrows);

    // --- Handlers ------------------------------------------------------------------------------
    void OnTitlePlayClick(Enums::GameState gameState);
    void OnTitleParentsClick();
    void OnParentsCloseClick();
    void OnGameArrowClick(Enums::Direction direction);
    void OnGameHomeClick();
    void OnHomeEvent();
    void OnMiniStarted();
    void OnMiniClosed();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    /// The open parents area as a screen (ParentsScreen is a UIScreen).
    engine::Ref<UIScreen> parentsPopup_;
};
