#pragma once
// ScreenManager: switches the one current screen and lays pop-ups over it. Created by its
// singleton lookup when the scene has none.
//
// Showing the screen that is already current disables and re-enables it, so its steps for being
// disabled and enabled run again. A screen whose object has been destroyed counts as none.
#include <memory>

#include "core/Singleton.h"
#include "ui/IScreen.h"

namespace engine {
struct LifeToken;
}

class ScreenManager : public Singleton<ScreenManager> {
public:
    /// Makes `screen` the current screen (hiding the previous one first).
    void ShowScreen(IScreen* screen);
    /// Hides `screen` if it is the current one; there is then no current screen.
    void CloseScreen(IScreen* screen);
    /// Enables the pop-up over the current screen; the current screen stays.
    void ShowPopup(IScreen* popup);
    /// Disables the pop-up.
    void ClosePopup(IScreen* popup);

    /// The screen shown now, or null.
    IScreen* currentScreen() const { return currentScreen_.get(); }
    /// The screen about to be shown during ShowScreen, else null.
    IScreen* newScreen() const { return newScreen_.get(); }

private:
    /// A screen and, when it is a scene object, its liveness.
    struct Slot {
        IScreen* screen = nullptr;
        std::shared_ptr<engine::LifeToken> token;
        IScreen* get() const;
        void Set(IScreen* s);
    };
    Slot currentScreen_;
    Slot newScreen_;
};
