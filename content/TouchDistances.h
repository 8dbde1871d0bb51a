#pragma once
// TouchDistances: how far a finger must travel before a touch on the row is a swipe, scaled with
// the screen, and the same distance for the taps on the characters.
//
// Small hands wobble: a press that slips a little on the selected character is still a tap, and
// never also a swipe to the neighbouring letter. So the swipe detector's minSwipeDistance and
// every loaded character's minClickDistance are one distance: swipeDistance pixels on a screen
// whose shorter side is referenceShortSide pixels, in proportion on any other screen. Kept up to
// date every frame (the window can be resized, characters are loaded back from their templates).
#include "engine/Component.h"
#include "engine/Ref.h"

class CharacterDynamicLoader;
class SwipeDetector;

class TouchDistances : public engine::Component {
public:
    // --- Scene values --------------------------------------------------------------------------
    /// Pixels on the reference screen.
    float swipeDistance = 70;
    /// Shorter side of the reference screen, pixels.
    float referenceShortSide = 800;
    engine::Ref<SwipeDetector> swipeDetector;
    /// Its slots' characters get the same distance for their taps.
    engine::Ref<CharacterDynamicLoader> loader;

    /// The distance in pixels on a screen of `width` × `height`; at least 1.
    static int ForScreen(int width, int height, float distance, float referenceShortSide);

    void Start() override;
    void Update() override;

private:
    void Apply();
};
