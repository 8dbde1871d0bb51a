/*
 * Asks for confirmation before the progress is erased, and animates itself in and out. OnEnable
 * starts a new round by clearing closing_; an answer leads to ClosePanel, which sets it again,
 * shrinks the card and finally deactivates the object.
 */
#include "parents/DeletePopup.h"

#include "core/Globals.h"
#include "core/Manager.h"
#include "core/SaveGameData.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "parents/RateMe.h"

// Sets the hidden state from which the first showing animates; ClosePanel's tweens lead back to
// the same values.
void DeletePopup::Awake() {
    if (engine::Image* block = modelBlock.get()) block->SetAlpha(0);
    if (engine::RectTransform* p = panel.get()) p->SetLocalScale({0, 0, 0});
}

void DeletePopup::Start() {
    if (engine::Text* t = desc.get()) t->text = Globals::Copy["settings"]["delete_confirm_desc"].AsString();
}

void DeletePopup::OnEnable() {
    closing_ = false;
    if (engine::Image* block = modelBlock.get()) {
        engine::Tween::Cancel(block->gameObject());
        engine::Tween::Alpha(block->gameObject(), 1, 0.3f);
    }
    if (engine::RectTransform* p = panel.get()) {
        engine::Tween::Cancel(p->gameObject());
        engine::Tween::Scale(p->gameObject(), {1, 1, 1}, 0.3f).SetEase(engine::EaseType::EaseOutBack);
    }
}

void DeletePopup::OnClickYes() {
    if (closing_) return;
    Manager* manager = Manager::Instance();
    // Without a manager or save data nothing is erased, but the popup still closes.
    if (SaveGameData* saved = manager ? manager->SavedData() : nullptr) saved->DeleteAllSavedGameData();
    if (RateMe* rate = rateMe.get()) rate->ShowAlertPopupAfterReset();
    ClosePanel();
}

void DeletePopup::OnClickNo() {
    if (closing_) return;
    ClosePanel();
}

void DeletePopup::ClosePanel() {
    // Set before the animation, because the buttons are still there while the card shrinks.
    closing_ = true;
    if (engine::Image* block = modelBlock.get()) {
        engine::Tween::Cancel(block->gameObject());
        engine::Tween::Alpha(block->gameObject(), 0, 0.2f);
    }
    // The tween ends later, when the popup may already be destroyed, so the callback holds a Ref
    // and checks it.
    engine::Ref<engine::GameObject> self = gameObject();
    auto deactivate = [self] {
        if (engine::GameObject* go = self.get()) go->SetActive(false);
    };
    // The card's tween carries the deactivation; it lasts as long as the blocker's fade. Without a
    // card there is nothing to wait for.
    if (engine::RectTransform* p = panel.get()) {
        engine::Tween::Cancel(p->gameObject());
        engine::Tween::Scale(p->gameObject(), {0, 0, 0}, 0.2f)
            .SetEase(engine::EaseType::EaseOutSine)
            .SetOnComplete(deactivate);
    } else {
        deactivate();
    }
}
