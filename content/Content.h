#pragma once
// Content: registers every scene and template the game ships, once at start-up (the registries
// are process-wide). Calling it again registers the same things again.
//
// Order matters: stand-ins are registered first and the real registrations after them replace
// them path by path; mini-game scenes that nothing registered get a placeholder game last.
class Content {
public:
    static void RegisterAll();
};
