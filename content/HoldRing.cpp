/*
 * Adds up unscaled time between press and release and shows it as the ring's fill; press, release
 * and disabling all restart it from zero.
 */
#include "content/HoldRing.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"

void HoldRing::Awake() {
    Show(0);
}

void HoldRing::OnPress() {
    holding_ = true;
    held_ = 0;
    Show(0);
}

void HoldRing::OnRelease() {
    holding_ = false;
    held_ = 0;
    Show(0);
}

void HoldRing::OnDisable() {
    OnRelease();
}

void HoldRing::Update() {
    if (!holding_) return;
    held_ += engine::Time::unscaledDeltaTime();
    // With holdSeconds at 2, 0.5 s held gives 0.25; zero or less skips the division and shows a
    // full ring.
    Show(holdSeconds > 0 ? std::min(1.0f, held_ / holdSeconds) : 1.0f);
}

void HoldRing::Show(float amount) {
    engine::Image* image = ring.get();
    if (!image) return;
    image->fillAmount = amount;
    image->SetEnabled(amount > 0);
}
