/*
 * Shows one question at a time and remembers it in `current`. Open closes the previous dialog,
 * creates the new one and fills it; the buttons then lead to Answer, which closes the dialog
 * before running the chosen handler. A gated yes takes a detour: OnYes shows the sum, and
 * OnGateCorrect gives the answer.
 */
#include "parents/AlertDialog.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "parents/ParentGateMathsSum.h"

namespace {
engine::Ref<AlertDialog> current;
}  // namespace

AlertDialog* AlertDialog::Current() {
    return current.get();
}

AlertDialog* AlertDialog::Open(const std::string& templatePath, Spec spec) {
    // The old dialog goes without running a handler, and before the template is loaded, so a
    // failed Open leaves no dialog at all.
    if (AlertDialog* open = current.get()) open->Close();
    engine::TemplatePtr dialogTemplate = engine::Resources::LoadTemplate(templatePath);
    engine::GameObject* go = dialogTemplate ? dialogTemplate->Instantiate(nullptr) : nullptr;
    AlertDialog* dialog = go ? go->GetComponentInChildren<AlertDialog>(true) : nullptr;
    if (!dialog) {
        // A template without an AlertDialog must not leave its instance in the scene.
        if (go) engine::Object::Destroy(go);
        return nullptr;
    }
    dialog->Fill(std::move(spec));
    current = dialog;
    return dialog;
}

void AlertDialog::Fill(Spec spec) {
    spec_ = std::move(spec);
    answered_ = false;
    if (engine::Text* t = titleText.get()) t->text = spec_.title;
    if (engine::Text* t = messageText.get()) t->text = spec_.message;
    if (engine::Text* t = yesLabel.get()) t->text = spec_.yes;
    if (engine::Text* t = noLabel.get()) t->text = spec_.no;
    if (engine::Text* t = laterLabel.get()) t->text = spec_.later;
    if (engine::Button* later = laterButton.get()) {
        later->gameObject()->SetActive(!spec_.later.empty());
        // Two answers sit centred where three would: both move half a slot towards the third.
        engine::Button* yes = yesButton.get();
        engine::Button* no = noButton.get();
        auto* laterRect = dynamic_cast<engine::RectTransform*>(later->transform());
        auto* yesRect = yes ? dynamic_cast<engine::RectTransform*>(yes->transform()) : nullptr;
        auto* noRect = no ? dynamic_cast<engine::RectTransform*>(no->transform()) : nullptr;
        // With yes at -300, no at 0 and later at 300, the shift is 150 and the two end at -150 and
        // 150. The flag keeps a second Fill from shifting them again.
        if (spec_.later.empty() && !centred_ && laterRect && yesRect && noRect) {
            const float shift = (laterRect->anchoredPosition().x - noRect->anchoredPosition().x) / 2;
            for (engine::RectTransform* r : {yesRect, noRect})
                r->SetAnchoredPosition({r->anchoredPosition().x + shift, r->anchoredPosition().y});
            centred_ = true;
        }
    }
    if (ParentGateMathsSum* g = gate.get()) g->gameObject()->SetActive(false);
    if (engine::GameObject* c = card.get()) {
        c->SetActive(true);
        c->transform()->SetLocalScale({0.8f, 0.8f, 1});
        engine::Tween::Scale(c, {1, 1, 1}, 0.25f).SetEase(engine::EaseType::EaseOutBack);
    }
}

void AlertDialog::Answer(const std::function<void()>& handler) {
    if (answered_) return;
    answered_ = true;
    // The handler is a reference into spec_, which Close destroys together with this object, so it
    // is copied first. After Close only the local copy may be used. Closing first also lets the
    // handler open a new dialog.
    std::function<void()> run = handler;
    Close();
    if (run) run();
}

void AlertDialog::OnYes() {
    if (answered_) return;
    ParentGateMathsSum* g = gate.get();
    if (spec_.gateBeforeYes && g) {
        // answered_ stays false while the sum is shown; otherwise Answer would ignore the correct
        // result.
        if (engine::GameObject* c = card.get()) c->SetActive(false);
        g->ActionCorrectAnswer.Add(this, &AlertDialog::OnGateCorrect);
        g->gameObject()->SetActive(true);
        g->transform()->SetLocalScale({0, 0, 0});
        engine::Tween::Scale(g->gameObject(), {2, 2, 1}, 0.3f).SetEase(engine::EaseType::EaseOutBack);
        return;
    }
    Answer(spec_.onYes);
}

void AlertDialog::OnGateCorrect() {
    Answer(spec_.onYes);
}

void AlertDialog::OnNo() {
    Answer(spec_.onNo);
}

void AlertDialog::OnLater() {
    Answer(spec_.onLater);
}

void AlertDialog::Close() {
    if (ParentGateMathsSum* g = gate.get()) g->ActionCorrectAnswer.Remove(this, &AlertDialog::OnGateCorrect);
    // Only clears its own entry, so closing an older dialog cannot make a newer one forgotten.
    if (current.get() == this) current.Reset();
    // The whole dialog (its canvas root) goes at once, so nothing of it takes another tap.
    engine::Transform* root = transform();
    while (root->parent()) root = root->parent();
    // This object is gone after this call; no member may be touched afterwards, here or in the
    // callers.
    engine::Object::DestroyImmediate(root->gameObject());
}

// Covers a dialog destroyed in some other way than through Close.
void AlertDialog::OnDestroy() {
    if (current.get() == this) current.Reset();
}
