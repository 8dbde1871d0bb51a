#pragma once
// SwipeDetector: recognises a swipe anywhere on the screen and reports its direction.
//
// Every frame while enabled: with exactly requiredTouchCount fingers down it reads the first
// touch (Began records the start, Ended the end and processes the swipe); otherwise it reads the
// primary mouse button (pressed / released this frame). A movement shorter than minSwipeDistance
// pixels is no swipe. Horizontal wins only when |x| > |y|; ties count as vertical. Screen y grows
// upward, so a drag toward the top of the screen is Up.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Vector2.h"

class SwipeDetector : public engine::Component {
public:
    enum class SwipeDirection : int { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

    /// A swipe in requiredSwipeDirection happened.
    engine::Event<> SwipeSuccessEvent;
    /// Every recognised swipe, with its direction.
    engine::Event<SwipeDirection> SwipeDirectionEvent;

    // --- Scene values --------------------------------------------------------------------------
    SwipeDirection requiredSwipeDirection = SwipeDirection::None;
    /// Fingers for touch swipes.
    int requiredTouchCount = 1;
    /// Screen pixels; shorter movements are no swipe.
    int minSwipeDistance = 10;

    // --- State ---------------------------------------------------------------------------------
    /// Direction of the swipe being reported; None outside a report.
    SwipeDirection swipeDirection = SwipeDirection::None;
    /// The last gesture, screen pixels.
    engine::Vector2 swipeVector;
    engine::Vector2 startPos;
    engine::Vector2 endPos;

    void Update() override;

    /// Processes the gesture from startPos to endPos (the step after a release).
    void ProcessSwipe();
};
