/*
 * Remembers where a press began and, on release, lets ProcessSwipe classify the movement and raise
 * the events. startPos carries the gesture from frame to frame.
 */
#include "characters/SwipeDetector.h"

#include <cmath>

#include "engine/input/Input.h"

using engine::Input;

void SwipeDetector::Update() {
    const int count = Input::touchCount();
    if (count > 0 && count == requiredTouchCount) {
        const engine::Touch touch = Input::GetTouch(0);
        if (touch.phase == engine::TouchPhase::Began) {
            startPos = touch.position;
        } else if (touch.phase == engine::TouchPhase::Ended) {
            endPos = touch.position;
            ProcessSwipe();
        }
        // Leaving here keeps one gesture from being processed twice where touches are also
        // reported as mouse input.
        return;
    }
    // No finger, or a different number of fingers than required: the primary pointer decides.
    if (Input::GetMouseButtonDown(0)) {
        startPos = Input::mousePosition().xy();
    } else if (Input::GetMouseButtonUp(0)) {
        endPos = Input::mousePosition().xy();
        ProcessSwipe();
    }
}

void SwipeDetector::ProcessSwipe() {
    swipeVector = endPos - startPos;
    if (swipeVector.magnitude() < static_cast<float>(minSwipeDistance)) {
        swipeDirection = SwipeDirection::None;
        return;
    }
    // With minSwipeDistance at 0 a motionless tap passes the length test; without this line its
    // zero vector would fall through both comparisons and count as Up.
    if (endPos == startPos) return;

    if (std::fabs(swipeVector.x) > std::fabs(swipeVector.y))
        swipeDirection = swipeVector.x < 0 ? SwipeDirection::Left : SwipeDirection::Right;
    else
        swipeDirection = swipeVector.y < 0 ? SwipeDirection::Down : SwipeDirection::Up;

    // The local copy keeps the second test on the same direction even if a handler of the first
    // event changes swipeDirection.
    const SwipeDirection reported = swipeDirection;
    SwipeDirectionEvent.Raise(reported);
    if (reported == requiredSwipeDirection) SwipeSuccessEvent.Raise();
    swipeDirection = SwipeDirection::None;
}
