/*
 * Shows and hides a panel with one tick button and reports a win when the tick is pressed.
 * StartGame and StopGame set playing_ and leave the visible work to ShowPanel, which tweens the
 * panel and the tick. The tick is guarded twice, by playing_ and by its interactable flag, so one
 * start yields at most one win.
 */
#include "content/PlaceholderGame.h"

#include "core/MiniGameTable.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

// An unknown id or an empty label gives "Placeholder: this game is not built yet."
std::string PlaceholderGame::LabelText(int gameId) {
    std::string game = "this";
    if (const MiniGameTable::Row* row = MiniGameTable::Find(gameId))
        if (!row->Label().empty()) game = "the " + row->Label();
    return "Placeholder: " + game + " game is not built yet.";
}

void PlaceholderGame::Awake() {
    if (engine::GameObject* p = panel.get()) p->SetActive(false);
    if (engine::Button* done = doneButton.get()) done->interactable = false;
}

void PlaceholderGame::OnDestroy() {
    if (engine::GameObject* p = panel.get()) engine::Tween::Cancel(p);
    if (engine::Button* done = doneButton.get()) engine::Tween::Cancel(done->gameObject());
}

void PlaceholderGame::Init(const std::string& letter) {
    Game::Init(letter);
    if (engine::Text* text = label.get()) text->text = LabelText(id);
    // Nothing to prepare: ready at once.
    GameReady();
}

void PlaceholderGame::StartGame() {
    playing_ = true;
    ShowPanel(true);
}

void PlaceholderGame::StopGame() {
    playing_ = false;
    ShowPanel(false);
}

void PlaceholderGame::OnDoneClick() {
    if (!playing_) return;
    // Cleared before saving and completing, so a second press, even one arriving during those
    // calls, stops at the check above.
    playing_ = false;
    if (engine::Button* done = doneButton.get()) done->interactable = false;
    // Saved first, so the progress exists before the game is closed.
    SaveGameCompleteStatus();
    GameComplete();
}

void PlaceholderGame::ShowPanel(bool visible) {
    engine::GameObject* p = panel.get();
    if (!p) return;
    // A fade-out left running would, on completion, hide a panel that has just been shown again.
    engine::Tween::Cancel(p);
    engine::Ref<engine::GameObject> panelRef = p;
    engine::Button* done = doneButton.get();
    engine::GameObject* doneGo = done ? done->gameObject() : nullptr;
    if (doneGo) engine::Tween::Cancel(doneGo);

    if (visible) {
        p->SetActive(true);
        if (auto* group = p->GetComponent<engine::CanvasGroup>()) group->alpha = 0;
        engine::Tween::Alpha(p, 1, showDuration).SetEase(engine::EaseType::EaseOutSine);
        if (!doneGo) return;
        doneGo->transform()->SetLocalScale(engine::Vector3::zero());
        engine::Ref<engine::Button> doneRef = done;
        // The tick accepts presses only once fully grown, 0.1 + 0.4 = 0.5 s after the start with
        // the default showDuration.
        engine::Tween::Scale(doneGo, engine::Vector3::one(), showDuration)
            .SetDelay(0.1f)
            .SetEase(engine::EaseType::EaseOutBack)
            .SetOnComplete([doneRef] {
                if (engine::Button* b = doneRef.get()) b->interactable = true;
            });
        return;
    }
    if (done) done->interactable = false;
    if (doneGo)
        engine::Tween::Scale(doneGo, engine::Vector3::zero(), showDuration)
            .SetEase(engine::EaseType::EaseInBack);
    // The panel is deactivated only after the fade, which would otherwise not be seen. The Ref
    // covers a panel destroyed meanwhile.
    engine::Tween::Alpha(p, 0, showDuration).SetEase(engine::EaseType::EaseOutSine).SetOnComplete([panelRef] {
        if (engine::GameObject* go = panelRef.get()) go->SetActive(false);
    });
}
