#pragma once
// IScreen: a screen of the user interface, shown and hidden as a whole.

class IScreen {
public:
    virtual ~IScreen() = default;
    /// Shows (true) or hides (false) the screen.
    virtual void EnableScreen(bool isEnabled) = 0;

protected:
    IScreen() = default;
    IScreen(const IScreen&) = default;
    IScreen& operator=(const IScreen&) = default;
};
