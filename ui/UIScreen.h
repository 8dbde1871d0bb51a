#pragma once
// UIScreen: the base component of the screens. Showing and hiding activates and deactivates the
// screen's own object, so its steps for being enabled and disabled run.
#include "engine/Component.h"
#include "ui/IScreen.h"

class UIScreen : public engine::Component, public IScreen {
public:
    void EnableScreen(bool isEnabled) override;
};
