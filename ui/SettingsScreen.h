#pragma once
// SettingsScreen: a screen with no behaviour of its own beyond being shown and hidden.
#include "ui/UIScreen.h"

class SettingsScreen : public UIScreen {};
