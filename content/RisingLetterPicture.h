#pragma once
// RisingLetterPicture: shows a rising letter (an instance of the rising-letters template, which
// lives in the world where the rising-letter effect moves, turns, scales and fades it) as a
// picture in an overlay canvas of its own, so that it is drawn in front of everything: the world,
// the character's game buttons and the game screen's buttons. The overlay's anchor is kept over
// the instance's world point by a WorldOverlay on the same object; this component gives the
// picture the letter of the instance's active child, the instance's scale and turn, and the
// opacity that fades set on it (it is the instance's fading target).
//
// Size: a picture of P texture pixels stands P / pixelsPerUnit world units at scale 1, whatever
// the screen. A new letter stands on its point (the touch), above the finger and the face it
// touched, and settles to be centred on it over `settleSeconds` while it rises.
#include <map>
#include <string>

#include "engine/AlphaTarget.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

class RisingLetterPicture : public engine::Component, public engine::AlphaTarget {
public:
    // --- Scene values --------------------------------------------------------------------------
    /// The picture in the overlay, and the overlay's canvas.
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Canvas> canvas;
    /// Picture paths by letter (the names of the instance's children).
    std::map<std::string, std::string> pictures;
    /// Texture pixels per world unit.
    float pixelsPerUnit = 100;
    float settleSeconds = 0.5f;

    float GetAlpha() const override { return alpha_; }
    void SetAlpha(float alpha) override { alpha_ = alpha; }

    /// Brings the picture up to date with the instance now.
    void Follow();

    void LateUpdate() override;

private:
    float alpha_ = 1;
    float age_ = 0;
    std::string shown_;
};
