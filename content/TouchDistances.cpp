/*
 * Turns a reference-screen distance into pixels for the current screen and writes it to the swipe
 * detector and the loaded characters' taps. Start and Update run the same step, which keeps
 * nothing between calls.
 */
#include "content/TouchDistances.h"

#include <algorithm>
#include <cmath>

#include "characters/BodyInteraction.h"
#include "characters/CharacterDynamicLoader.h"
#include "characters/SwipeDetector.h"
#include "engine/GameObject.h"
#include "engine/render/Screen.h"

int TouchDistances::ForScreen(int width, int height, float distance, float referenceShortSide) {
    // At least 1, so a zero-sized screen cannot cause a division by zero when it also serves as
    // the reference.
    const float shortSide = static_cast<float>(std::max(1, std::min(width, height)));
    const float reference = referenceShortSide > 0 ? referenceShortSide : shortSide;
    // 70 against a reference of 800 on a 1200 × 600 screen: 70 * 600 / 800 = 52.5, rounded to 53.
    return std::max(1, static_cast<int>(std::lround(distance * shortSide / reference)));
}

void TouchDistances::Start() {
    Apply();
}

void TouchDistances::Update() {
    Apply();
}

void TouchDistances::Apply() {
    const int pixels =
        ForScreen(engine::Screen::width(), engine::Screen::height(), swipeDistance, referenceShortSide);
    if (SwipeDetector* swipe = swipeDetector.get()) swipe->minSwipeDistance = pixels;
    const CharacterDynamicLoader* row = loader.get();
    if (!row) return;
    for (const auto& slot : row->CharacterGOs())
        if (engine::GameObject* go = slot.get())
            if (BodyInteraction* tap = go->GetComponent<BodyInteraction>())
                tap->minClickDistance = static_cast<float>(pixels);
}
