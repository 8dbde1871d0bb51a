#pragma once
// AlertDialogTemplate: "Prefabs/AlertDialog", the rate prompt's dialogs drawn in the game's own
// UI — an overlay canvas above everything (the parents area included), a dimming blocker that
// takes every touch, a white card with the title, the message and big buttons AlertYes, AlertNo
// and AlertLater (shown only when the dialog has a third answer), and a hidden sum gate for
// answers that leave the game.
#include <string>

class AlertDialogTemplate {
public:
    static inline const std::string PATH = "Prefabs/AlertDialog";
    /// Above the parents pop-up's canvas.
    static constexpr int SORTING_ORDER = 30;

    static void Register();
};
