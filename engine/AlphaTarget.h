#pragma once
// AlphaTarget: something whose opacity can be faded — sprite renderers, UI images and texts,
// canvas groups. Implement it on a Component subclass:
//
//   class SpriteRenderer : public Component, public AlphaTarget { ... };
//
// The alpha tween (Tween::Alpha) finds every live component of its object that implements it
// (and, when asked, of the object's children) when the tween starts, and drives them all.
// It is an interface only, not an Object; GameObject::GetComponent<AlphaTarget>() finds it,
// as does a walk of the components with a dynamic_cast.

namespace engine {

class AlphaTarget {
public:
    virtual ~AlphaTarget() = default;

    /// Opacity, 0 (invisible) .. 1 (opaque).
    virtual float GetAlpha() const = 0;
    /// Sets the opacity. The tweening facility only passes values within 0..1.
    virtual void SetAlpha(float alpha) = 0;

protected:
    AlphaTarget() = default;
    AlphaTarget(const AlphaTarget&) = default;
    AlphaTarget& operator=(const AlphaTarget&) = default;
};

}  // namespace engine
