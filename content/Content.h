#pragma once
// Content: registers every scene and template the game ships, once at start-up (the registries
// are process-wide). Calling it again registers the same things again.
//
// Mini-game scenes that nothing registers get a placeholder game, last, so a real scene always
// wins over a placeholder.
class Content {
public:
    static void RegisterAll();
};
