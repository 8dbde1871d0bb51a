/*
 * Connects the title, game and parents screens to the manager, and leaves the actual switching to
 * ScreenManager. Screen clicks arrive here and go out again as this class's own events; the
 * manager's events come back and change what is shown. Home is the clearest case: a click only
 * raises an event, and the title appears once the manager raises HomeEvent. The parents area is
 * different, being created from a template on demand and destroyed on closing. Awake connects the
 * screens, Start connects the two managers, and OnDestroy undoes the subscriptions of both.
 */
#include "ui/UIManager.h"

#include "characters/CustomAssetsLoadedFromResources.h"
#include "core/AnalyticsHelper.h"
#include "core/Debug.h"
#include "core/Manager.h"
#include "engine/GC.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "parents/ParentsScreen.h"
#include "ui/GameScreen.h"
#include "ui/ScreenManager.h"
#include "ui/TitleScreen.h"
#include "ui/UIScreen.h"

void UIManager::Awake() {
    screens = {engine::Ref<UIScreen>(titleScreen.get()), engine::Ref<UIScreen>(gameScreen.get())};
    if (TitleScreen* title = titleScreen.get()) {
        title->PlayClickEvent.Add(this, &UIManager::OnTitlePlayClick);
        title->ParentsClickEvent.Add(this, &UIManager::OnTitleParentsClick);
    }
    if (GameScreen* game = gameScreen.get()) {
        game->HomeClickEvent.Add(this, &UIManager::OnGameHomeClick);
        game->ArrowClickEvent.Add(this, &UIManager::OnGameArrowClick);
    }
    // Both screens start disabled, so the ShowScreen call in Start enables the first one from a
    // known state; ScreenManager has no current screen yet and would not hide the other.
    for (const engine::Ref<UIScreen>& screen : screens)
        if (UIScreen* s = screen.get()) s->EnableScreen(false);
}

void UIManager::Start() {
    screenManager = ScreenManager::Instance();
    if (ScreenManager* screensShown = screenManager.get()) screensShown->ShowScreen(firstScreen.get());

    manager = Manager::Instance();
    if (Manager* m = manager.get()) {
        m->HomeEvent.Add(this, &UIManager::OnHomeEvent);
        m->MiniGameStartedEvent.Add(this, &UIManager::OnMiniStarted);
        m->MiniGameClosedEvent.Add(this, &UIManager::OnMiniClosed);
    }
    ShowLoadingWheel(false);
}

void UIManager::OnDestroy() {
    // Uses the reference kept since Start instead of asking for the instance again, so teardown
    // reaches the same manager that was subscribed to, or none if it is gone.
    if (Manager* m = manager.get()) {
        m->HomeEvent.Remove(this, &UIManager::OnHomeEvent);
        m->MiniGameStartedEvent.Remove(this, &UIManager::OnMiniStarted);
        m->MiniGameClosedEvent.Remove(this, &UIManager::OnMiniClosed);
    }
    if (TitleScreen* title = titleScreen.get()) {
        title->PlayClickEvent.Remove(this, &UIManager::OnTitlePlayClick);
        title->ParentsClickEvent.Remove(this, &UIManager::OnTitleParentsClick);
    }
    if (GameScreen* game = gameScreen.get()) {
        game->HomeClickEvent.Remove(this, &UIManager::OnGameHomeClick);
        game->ArrowClickEvent.Remove(this, &UIManager::OnGameArrowClick);
    }
    // The base class step comes last, after the handlers bound to this object have been removed.
    Singleton<UIManager>::OnDestroy();
}

void UIManager::ShowLoadingWheel(bool value) {
    if (engine::GameObject* wheel = loadingWheel.get()) wheel->SetActive(value);
}

void UIManager::ShowHideGameScreenButtons(bool visible, bool disableArrows) {
    if (GameScreen* game = gameScreen.get()) game->ShowButtons(visible, disableArrows);
}

void UIManager::OnTitlePlayClick(Enums::GameState gameState) {
    // The manager sets the new game state before the game screen's enabling reads it.
    GameModeSelectedEvent.Raise(gameState == Enums::GameState::Interactive);
    if (ScreenManager* screensShown = screenManager.get()) screensShown->ShowScreen(gameScreen.get());
}

void UIManager::OnTitleParentsClick() {
    // Serves as the open marker: it is set once the area exists and reset in OnParentsCloseClick,
    // so repeated holds cannot stack a second area.
    if (parentsScreenGO) return;  // already open
    Manager* m = manager.get();
    CustomAssetsLoadedFromResources* assets = m ? m->AssetsLoadedFromResources.get() : nullptr;
    // A missing manager, asset holder or prefab all end in the same null template and the warning
    // below.
    engine::TemplatePtr parentsTemplate = assets ? assets->GetSettingsPrefab() : nullptr;
    if (!parentsTemplate) {
        Debug::LogWarning("[UIManager] No parents-area template; the parents area cannot open.");
        return;
    }
    // Placed under the canvas when there is one, otherwise created without a parent.
    engine::GameObject* area =
        parentsTemplate->Instantiate(canvas.get() ? canvas.get()->transform() : nullptr);
    if (!area) return;
    parentsScreenGO = area;
    parentsScreen = area->GetComponent<ParentsScreen>();
    parentsPopup_ = parentsScreen.get();
    if (ParentsScreen* parents = parentsScreen.get())
        parents->HomeClickEvent.Add(this, &UIManager::OnParentsCloseClick);
    else
        Debug::LogWarning("[UIManager] The parents-area template has no ParentsScreen.");
    if (ScreenManager* screensShown = screenManager.get()) screensShown->ShowPopup(parentsPopup_.get());

    // Reached only after the area has been created, so a failed opening does not use up the first
    // click. The flag is cleared before tracking, which keeps the event to one report.
    if (Manager::IsFirstClick) {
        Manager::IsFirstClick = false;
        AnalyticsHelper::TrackCustomEvent(AnalyticsHelper::EventValues::FIRST_CLICK,
                                          {{"value", "PARENTS_SCREEN"}});
    }
}

void UIManager::OnParentsCloseClick() {
    // Closing comes first, while the pop-up still exists and can run its own steps for being
    // hidden. The references are dropped before the unload, which looks for assets no longer in
    // use.
    if (ScreenManager* screensShown = screenManager.get()) screensShown->ClosePopup(parentsPopup_.get());
    if (ParentsScreen* parents = parentsScreen.get())
        parents->HomeClickEvent.Remove(this, &UIManager::OnParentsCloseClick);
    parentsScreen.Reset();
    parentsPopup_.Reset();
    // At once, so the unload below can free what only the parents area held.
    if (engine::GameObject* area = parentsScreenGO.get()) engine::Object::DestroyImmediate(area);
    parentsScreenGO.Reset();
    engine::Resources::UnloadUnusedAssets();
    engine::GC::Collect();
}

void UIManager::OnGameArrowClick(Enums::Direction direction) {
    GameScreenArrowClickedEvent.Raise(direction);
}

void UIManager::OnGameHomeClick() {
    Manager* m = manager.get();
    if (!m) return;
    // One button serves two purposes, chosen by the manager's state: in Song or Interactive it
    // means home, in SubGame it means back. In None and Menus the press is ignored.
    switch (m->GameState()) {
        case Enums::GameState::Song:
        case Enums::GameState::Interactive:
            GameScreenHomeClickedEvent.Raise();
            break;
        case Enums::GameState::SubGame:
            GameScreenBackClickedEvent.Raise(false);
            break;
        case Enums::GameState::None:
        case Enums::GameState::Menus:
            break;
    }
}

void UIManager::OnHomeEvent() {
    // ScreenManager hides the current screen, normally the game screen, before enabling the title,
    // whose OnEnable starts the entrance again.
    if (ScreenManager* screensShown = screenManager.get()) screensShown->ShowScreen(titleScreen.get());
}

void UIManager::OnMiniStarted() {
    // The back button follows the mini-game: shown when one starts, and hidden again by
    // OnMiniClosed.
    if (GameScreen* game = gameScreen.get()) game->ShowBackButton(true);
}

void UIManager::OnMiniClosed() {
    if (GameScreen* game = gameScreen.get()) game->ShowBackButton(false);
}
