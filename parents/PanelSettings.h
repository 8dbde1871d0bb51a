#pragma once
// PanelSettings: the parents' settings — letter sounds or letter names (two toggles that are
// always opposite), autoplay of the characters and the paint game's letter sounds (sliders used
// as two-position switches: the value truncated to an integer is stored), and the reset of all
// progress behind the delete pop-up.
//
// Every change is stored at once through the saved data's setters and takes effect at once:
// the game reads the settings when it uses them. When the store cannot be written, the setting
// still holds for this session (the store logs a warning).
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

class DeletePopup;
class SaveGameData;

namespace engine {
class Slider;
class Text;
class Toggle;
}  // namespace engine

class PanelSettings : public engine::Component {
public:
    engine::Ref<engine::Text> deleteAllText;
    engine::Ref<engine::Toggle> toggleLetterSounds, toggleLetterNameSounds;
    engine::Ref<DeletePopup> deletePopup;
    engine::Ref<engine::Slider> sliderAutoplay, sliderPlayPaintSounds;
    /// Cue played when a switch changes.
    std::string soundPop;

    void OnToggleLetterSounds();
    void OnToggleNameSounds();
    void OnDeleteSavedData();
    void OnAutoplayToggle();
    void OnPlayPaintSoundsToggle();

    void Awake() override;
    void Start() override;

private:
    static SaveGameData* Saved();
};
