#pragma once
// ParentGateTemplates: the two parent gates as templates, for every scene that guards a link.
//
//   "Prefabs/ParentGate" (CODE_GATE): a full-screen code gate — a dimming blocker (ModalBlock),
//     a white card with the code in words, four entry boxes ("Box0" … "Box3", each tappable),
//     a keypad "Key0" … "Key9" and a close button "btnClose". Instantiate it under an overlay
//     canvas, subscribe to Event_Success / Event_Close, Show() it; on success destroy it with
//     Hide(). It draws a code each time it is enabled.
//   "Prefabs/ParentGateMathsSum" (SUM_GATE): a sum gate card (no blocker of its own) laid out
//     at half its shown size: owners open it by scaling it to (2, 2, 1), as the information
//     panel does. Its keypad is "Key0" … "Key9"; its close button "btnClose" is left for the
//     owner to wire (the gate itself has no close). Instantiate it as a hidden child of the
//     owner's panel and add the owner's handler to ActionCorrectAnswer.
//
// BuildCodeGate / BuildSumGate build the same trees directly under a parent (inside another
// template's build).
#include <string>

class ParentGate;
class ParentGateMathsSum;

namespace engine {
class Transform;
}

class ParentGateTemplates {
public:
    static inline const std::string CODE_GATE = "Prefabs/ParentGate";
    static inline const std::string SUM_GATE = "Prefabs/ParentGateMathsSum";

    /// Size of the sum gate's card before the owner's 2× opening, reference pixels.
    static constexpr float SUM_CARD_WIDTH = 290;
    static constexpr float SUM_CARD_HEIGHT = 330;
    /// The scale the owners open the sum gate to.
    static constexpr float SUM_OPEN_SCALE = 2;

    static ParentGate* BuildCodeGate(engine::Transform* parent);
    static ParentGateMathsSum* BuildSumGate(engine::Transform* parent);

    /// Registers both templates (and the area's pictures).
    static void Register();
};
