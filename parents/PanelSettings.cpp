/*
 * Mirrors the stored settings in toggles and sliders and writes each change back through the saved
 * data. Start copies the stored values into the controls; from then on the handlers carry values
 * the other way, from control to store. The two letter toggles are views of one stored flag, so
 * each handler also sets the other toggle to the opposite. Without saved data the controls still
 * respond, but nothing is stored.
 */
#include "parents/PanelSettings.h"

#include "core/AnalyticsHelper.h"
#include "core/Globals.h"
#include "core/Manager.h"
#include "core/SaveGameData.h"
#include "engine/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "parents/DeletePopup.h"

// Null when there is no Manager, so callers test the result before each use.
SaveGameData* PanelSettings::Saved() {
    Manager* manager = Manager::Instance();
    return manager ? manager->SavedData() : nullptr;
}

void PanelSettings::Awake() {
    if (DeletePopup* popup = deletePopup.get()) popup->gameObject()->SetActive(false);
}

void PanelSettings::Start() {
    if (engine::Text* t = deleteAllText.get()) t->text = Globals::Copy["settings"]["delete_all"].AsString();
    const SaveGameData* saved = Saved();
    // Without saved data the controls keep the state the scene gave them.
    if (!saved) return;
    // Shown as stored, without reporting a change.
    if (engine::Toggle* names = toggleLetterNameSounds.get())
        names->SetIsOnWithoutNotify(saved->HearLetterNames());
    if (engine::Toggle* sounds = toggleLetterSounds.get())
        sounds->SetIsOnWithoutNotify(!saved->HearLetterNames());
    if (engine::Slider* s = sliderAutoplay.get())
        s->SetValueWithoutNotify(static_cast<float>(saved->AutoPlayCharacters()));
    if (engine::Slider* s = sliderPlayPaintSounds.get())
        s->SetValueWithoutNotify(static_cast<float>(saved->PlayPaintSounds()));
}

void PanelSettings::OnToggleLetterSounds() {
    const engine::Toggle* sounds = toggleLetterSounds.get();
    if (!sounds) return;
    const bool soundsOn = sounds->isOn();
    if (SaveGameData* saved = Saved()) saved->SetHearLetterNames(!soundsOn);
    // Set without notifying, so that the partner's change handler does not run in turn and store
    // and report the same change again.
    if (engine::Toggle* names = toggleLetterNameSounds.get()) names->SetIsOnWithoutNotify(!soundsOn);
    AnalyticsHelper::TrackCustomEvent(AnalyticsHelper::EventValues::PARENTS_CHANGE_LETTER_MODE,
                                      {{"mode", "names"}});
}

void PanelSettings::OnToggleNameSounds() {
    const engine::Toggle* names = toggleLetterNameSounds.get();
    if (!names) return;
    const bool namesOn = names->isOn();
    if (SaveGameData* saved = Saved()) saved->SetHearLetterNames(namesOn);
    if (engine::Toggle* sounds = toggleLetterSounds.get()) sounds->SetIsOnWithoutNotify(!namesOn);
    AnalyticsHelper::TrackCustomEvent(AnalyticsHelper::EventValues::PARENTS_CHANGE_LETTER_MODE,
                                      {{"mode", "sounds"}});
}

void PanelSettings::OnDeleteSavedData() {
    if (DeletePopup* popup = deletePopup.get()) popup->gameObject()->SetActive(true);
}

void PanelSettings::OnAutoplayToggle() {
    const engine::Slider* slider = sliderAutoplay.get();
    if (!slider) return;
    // The cast drops the fraction: a slider at 0.9 stores 0, and only 1.0 or more stores 1.
    if (SaveGameData* saved = Saved()) saved->SetAutoPlayCharacters(static_cast<int>(slider->value()));
    engine::AudioManager::Instance().Play(soundPop);
}

void PanelSettings::OnPlayPaintSoundsToggle() {
    const engine::Slider* slider = sliderPlayPaintSounds.get();
    if (!slider) return;
    if (SaveGameData* saved = Saved()) saved->SetPlayPaintSounds(static_cast<int>(slider->value()));
    engine::AudioManager::Instance().Play(soundPop);
}
