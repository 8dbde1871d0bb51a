/*
 * Builds the letter characters' animation clips in code, as keyed curves baked from eased moves
 * and sine layers. A public clip getter asks Shared for a clip; on a miss, MakeBody or a prop
 * maker fills a ClipBuilder with one Motion per animated channel, and Build samples these into
 * linear keys. Times in the design functions are literal seconds on the default duration, and
 * Build stretches them to the requested length. Clips are shared by the whole process, so
 * characters with equal lengths and beat play the same object. AddBodyClips registers the full set
 * on a player under that player's own names.
 */
#include "content/characters/CharacterClips.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

#include "content/characters/CharacterRig.h"
#include "engine/Ease.h"
#include "engine/Mathf.h"
#include "engine/render/Animation.h"

namespace {

using engine::AnimationCurve;
using engine::AnimationProperty;
using engine::EaseType;
using engine::Vector3;
using Anim = Enums::CharacterAnimations;
using P = AnimationProperty;
using E = EaseType;

constexpr float PI = engine::Mathf::PI;
// Counted in design seconds: a clip stretched to twice its design length has 30 keys per real
// second.
constexpr float BAKE_RATE = 60;  // keys per second

Vector3 V(float x, float y) {
    return {x, y, 0};
}
Vector3 S(float x, float y) {
    return {x, y, 1};
}
Vector3 S(float s) {
    return {s, s, s};
}
Vector3 Z(float degrees) {
    return {0, 0, degrees};
}
/// Squash (q > 0) or stretch (q < 0) keeping the volume about the same.
Vector3 Squash(float q) {
    return {1 + q, 1 - q, 1};
}
float Smooth(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// One channel's motion over a clip: eased moves from one value to the next (holding between
// them), plus additive layers for the oscillations (breathing, waving, hops).
class Motion {
public:
    explicit Motion(Vector3 rest) : rest_(rest) {}

    /// Moves from the value it has at `from` to `value`, arriving at `to`.
    Motion& Move(float from, float to, Vector3 value, EaseType ease) {
        // The start value is read now, from the moves added so far, so moves must be added in time
        // order without overlapping. Wave's pivot rises to 0.14 by 0.15 s, and its second move,
        // from 0.15 s, therefore starts at 0.14. Layers are left out of the start; otherwise they
        // would count twice.
        Vector3 start = Base(from);
        segments_.push_back({from, to, start, value, ease});
        breaks_.push_back(from);
        breaks_.push_back(to);
        return *this;
    }
    /// Jumps to `value` at `at`.
    Motion& Set(float at, Vector3 value) { return Move(at, at, value, E::Linear); }
    Motion& Add(std::function<Vector3(float)> layer) {
        // Layers are summed on top of the moves for the whole clip, so one meant for part of it
        // must return zero outside its own time span.
        layers_.push_back(std::move(layer));
        return *this;
    }
    /// Times the bake must key exactly (landings of a bounce, say).
    Motion& Break(float at) {
        breaks_.push_back(at);
        return *this;
    }

    Vector3 Evaluate(float t) const {
        // Layers add to the value and do not multiply it. A scale layer therefore returns a
        // difference from 1, such as Squash(q) - S(1).
        Vector3 v = Base(t);
        for (const auto& layer : layers_) v += layer(t);
        return v;
    }
    bool Moves() const { return !segments_.empty() || !layers_.empty(); }
    const std::vector<float>& Breaks() const { return breaks_; }

private:
    struct Segment {
        float from, to;
        Vector3 start, end;
        EaseType ease;
    };
    Vector3 Base(float t) const {
        Vector3 v = rest_;
        for (const auto& s : segments_) {
            // Segments are stored in the order they were added, so the first one still in the
            // future ends the search and the last finished value holds.
            if (t < s.from) break;
            // Testing the end before the division below also handles a Set, whose from and to are
            // equal: it takes its end value at once and never divides by zero.
            if (t >= s.to) {
                v = s.end;
                continue;
            }
            float u = (t - s.from) / (s.to - s.from);
            return Vector3::Lerp(s.start, s.end, engine::Ease::Evaluate(s.ease, u));
        }
        return v;
    }

    Vector3 rest_;
    std::vector<Segment> segments_;
    std::vector<std::function<Vector3(float)>> layers_;
    std::vector<float> breaks_;
};

// A clip under construction: motions by channel, designed on `design` seconds and stretched to
// the clip's real length when baked.
class ClipBuilder {
public:
    // Without a positive design length the clip is designed on its real length and not stretched.
    // The channel list is kept by reference, so it must outlive the builder.
    ClipBuilder(std::string name, float length, float design,
                const std::vector<CharacterRig::Channel>& channels)
        : name_(std::move(name)),
          length_(length),
          design_(design > 0 ? design : length),
          channels_(channels) {}

    // Returns the channel's one Motion, created at its rest value on first use, so repeated calls
    // extend the same motion. References stay valid while other channels are added, because map
    // nodes do not move. A path missing from the channel list rests at zero, and Build leaves it
    // out.
    Motion& operator()(const std::string& path, AnimationProperty property) {
        auto key = std::make_pair(path, property);
        auto it = motions_.find(key);
        if (it != motions_.end()) return it->second;
        Vector3 rest{};
        for (const auto& c : channels_)
            if (c.path == path && c.property == property) rest = c.rest;
        return motions_.emplace(key, Motion(rest)).first->second;
    }

    engine::AnimationClipPtr Build(engine::WrapMode wrap = engine::WrapMode::Default) {
        std::vector<AnimationCurve> curves;
        // Converts design seconds to clip seconds: a 1.5 s design played over 3 s has scale 2, so
        // a pose at 0.75 s is keyed at 1.5 s. A length of zero keeps the design times.
        const float scale = length_ > 0 ? length_ / design_ : 1.0f;
        // Goes through the channel list and not the motions, so a clip has a curve for each listed
        // channel. One that is not animated gets a single key at its rest value.
        for (const auto& c : channels_) {
            AnimationCurve curve{c.path, c.property, {}, engine::KeyInterpolation::Linear};
            auto it = motions_.find(std::make_pair(c.path, c.property));
            if (it == motions_.end() || !it->second.Moves()) {
                curve.keys.push_back({0, c.rest});
            } else {
                const Motion& m = it->second;
                std::vector<float> times;
                // At least one step, so the division below is defined even for a zero design. A
                // 1.5 s design gives 90 steps and 91 sample times, including both ends.
                int samples = std::max(1, static_cast<int>(std::ceil(design_ * BAKE_RATE)));
                for (int i = 0; i <= samples; ++i) times.push_back(design_ * i / samples);
                // The start and end of each move are keyed as well, so a pose falling between two
                // samples is reached exactly. Breaks past the design length are dropped.
                for (float b : m.Breaks())
                    if (b >= 0 && b <= design_) times.push_back(b);
                std::sort(times.begin(), times.end());
                // A break that coincides with a sample, to within 0.1 ms, would give two keys at
                // nearly one instant; the earlier of the two stays.
                times.erase(std::unique(times.begin(), times.end(),
                                        [](float a, float b) { return std::fabs(a - b) < 1e-4f; }),
                            times.end());
                for (float t : times) curve.keys.push_back({t * scale, m.Evaluate(t)});
                // A set (a jump at one instant) is keyed on both sides.
                for (float b : m.Breaks()) {
                    // A jump at 0 needs no key before it: the first key simply takes the new
                    // value.
                    if (b <= 0 || b > design_) continue;
                    Vector3 before = m.Evaluate(b - 1e-4f), at = m.Evaluate(b);
                    // Without this key the linear curve would ramp from the last sample.
                    // FrameCatch sets the frame's scale at 0.02 s; the sample before is at 0.0167
                    // s, and the extra key holds the old value until 0.0199 s. A fast continuous
                    // move can pass the test too, which only adds a key close to its path.
                    if ((before - at).magnitude() > 1e-4f) curve.keys.push_back({b * scale - 1e-4f, before});
                }
                // The keys before jumps were appended after the samples, so the list has to be put
                // back in time order.
                std::stable_sort(curve.keys.begin(), curve.keys.end(),
                                 [](const auto& a, const auto& b) { return a.time < b.time; });
            }
            curves.push_back(std::move(curve));
        }
        return std::make_shared<engine::AnimationClip>(name_, length_, std::move(curves), wrap);
    }

private:
    std::string name_;
    float length_, design_;
    const std::vector<CharacterRig::Channel>& channels_;
    std::map<std::pair<std::string, AnimationProperty>, Motion> motions_;
};

using R = CharacterRig;
constexpr float ARM = R::ARM_REST_DEGREES;
const Vector3 PUPIL = R::PUPIL_REST;

// --- Body clips ----------------------------------------------------------------------------
// Each writes its design (times in seconds of the durations' defaults) into the builder.

void Idle(ClipBuilder& c) {
    // Two slow breaths; starting and ending on the rest pose at the same phase, so idles loop
    // without a seam.
    auto breath = [](float t) { return std::sin(2 * PI * t / 2.0f); };
    // One breath lasts 2 s. At 0.5 s the body is 0.015 taller and 0.008 narrower than at rest, and
    // at 1 s it is back.
    c(R::BODY, P::LocalScale).Add([=](float t) { return V(-0.008f * breath(t), 0.015f * breath(t)); });
    c(R::ARM_L, P::LocalEulerAngles).Add([=](float t) { return Z(-2.5f * breath(t)); });
    c(R::ARM_R, P::LocalEulerAngles).Add([=](float t) { return Z(2.5f * breath(t)); });
}

// Built from layers alone, so it fits whatever length and beat it is given. The beat must be above
// zero: it is a divisor and also the step of the loop below.
void Song(ClipBuilder& c, float length, float beat) {
    // Eased in over the first beat and out over the last, so the song starts and ends at rest.
    auto envelope = [=](float t) {
        // Both fades are capped at a quarter of the length so that they cannot overlap in a short
        // song. With 8 s and a 0.5 s beat, it fades in over 0.5 s and out over the last 0.75 s.
        return Smooth(0, std::min(beat, length * 0.25f), t) *
               (1 - Smooth(length - std::min(beat * 1.5f, length * 0.25f), length, t));
    };
    // Zero on each beat and 1 halfway between, so the character lands on the beat.
    auto hop = [=](float t) { return std::fabs(std::sin(PI * t / beat)); };
    // A full sway takes four beats: furthest to one side on beat 1, upright on 2, to the other
    // side on 3, upright again on 4.
    auto sway = [=](float t) { return std::sin(PI * t / (2 * beat)); };
    c(R::PIVOT, P::LocalPosition).Add([=](float t) { return V(0, 0.16f * envelope(t) * hop(t)); });
    // The hop curve has a sharp corner at each landing. Samples at 60 per second would mostly miss
    // it and leave the character hovering slightly, so the landings are keyed exactly.
    for (float b = beat; b < length; b += beat) c(R::PIVOT, P::LocalPosition).Break(b);
    c(R::BODY, P::LocalScale).Add([=](float t) {
        float h = hop(t);
        // The sixth power confines the squash to the moment around the landing. At full envelope
        // the body is 1.06 by 0.94 on the ground and 0.975 by 1.025 at the top of the hop.
        float landing = std::pow(1 - h, 6.0f);  // squash as the hop lands, stretch in the air
        return Squash(envelope(t) * (0.06f * landing - 0.025f * h)) - S(1);
    });
    c(R::BODY, P::LocalEulerAngles).Add([=](float t) { return Z(5 * envelope(t) * sway(t)); });
    // The arms take turns: the left one swings out 40 degrees on beat 1, while sway is positive,
    // and the right one on beat 3, when it is negative.
    c(R::ARM_L, P::LocalEulerAngles).Add([=](float t) {
        return Z(-40 * envelope(t) * std::max(0.0f, sway(t)));
    });
    c(R::ARM_R, P::LocalEulerAngles).Add([=](float t) {
        return Z(40 * envelope(t) * std::max(0.0f, -sway(t)));
    });
    // The smile shrinks by exactly as much as the envelope grows, so it is gone while the open
    // mouth sings and returns at the end.
    c(R::SMILE, P::LocalScale).Add([=](float t) { return -S(envelope(t)); });
    // Changes only the height of the mouth: 0.3 open on the beat and fully open at the top of a
    // hop, so it never quite closes in mid-song.
    c(R::MOUTH_OPEN, P::LocalScale).Add([=](float t) {
        float e = envelope(t);
        return V(0, e * (0.3f + 0.7f * hop(t)));
    });
}

void Wave(ClipBuilder& c) {
    c(R::PIVOT, P::LocalPosition)
        .Move(0, 0.15f, V(0, 0.14f), E::EaseOutQuad)
        .Move(0.15f, 0.32f, V(0, 0), E::EaseInQuad);
    // The squash starts at 0.32 s, the moment the pivot's little hop above touches down; the two
    // times belong together.
    c(R::BODY, P::LocalScale)
        .Move(0.32f, 0.42f, Squash(0.05f), E::EaseOutQuad)
        .Move(0.42f, 0.7f, S(1), E::EaseOutBack);
    c(R::BODY, P::LocalEulerAngles)
        .Move(0.2f, 0.5f, Z(4), E::EaseOutSine)
        .Move(1.35f, 1.8f, Z(0), E::EaseInOutSine);
    c(R::ARM_R, P::LocalEulerAngles)
        .Move(0, 0.35f, Z(150), E::EaseOutBack)
        .Move(1.35f, 1.8f, Z(ARM), E::EaseInOutQuad)
        .Add([](float t) {
            // The waving fills the hold between the two moves of the arm. Its period is a third of
            // a second, so exactly three waves fit into 0.35 to 1.35 s, and it starts and stops at
            // zero without a jerk.
            if (t < 0.35f || t > 1.35f) return Z(0);
            return Z(18 * std::sin(2 * PI * (t - 0.35f) / (1.0f / 3)));
        });
    c(R::ARM_L, P::LocalEulerAngles)
        .Move(0.1f, 0.4f, Z(-ARM - 10), E::EaseOutSine)
        .Move(1.35f, 1.8f, Z(-ARM), E::EaseInOutSine);
    // Smile and open mouth replace each other: the smile is gone by 0.25 s while the mouth opens
    // from 0.2 s, and it starts back at 1.45 s, just before the mouth is flat at 1.5 s.
    c(R::SMILE, P::LocalScale)
        .Move(0.15f, 0.25f, S(0), E::EaseInQuad)
        .Move(1.45f, 1.7f, S(1), E::EaseOutBack);
    c(R::MOUTH_OPEN, P::LocalScale)
        .Move(0.2f, 0.4f, S(0.8f, 0.6f), E::EaseOutBack)
        .Move(1.3f, 1.5f, S(1, 0), E::EaseInQuad);
}

// One held pose: each channel moves out by 0.4 s, waits until 1.0 s and is back at 1.4 s, with the
// pupils leading.
void LookAtStars(ClipBuilder& c) {
    const Vector3 up = V(0.01f, 0.12f);
    for (const auto* pupil : {&R::PUPIL_L, &R::PUPIL_R})
        c(*pupil, P::LocalPosition)
            .Move(0, 0.25f, up, E::EaseOutBack)
            .Move(1.0f, 1.4f, PUPIL, E::EaseInOutSine);
    c(R::BODY, P::LocalScale)
        .Move(0, 0.3f, S(0.98f, 1.04f), E::EaseOutSine)
        .Move(1.0f, 1.4f, S(1), E::EaseInOutSine);
    c(R::BODY, P::LocalEulerAngles)
        .Move(0, 0.3f, Z(-3), E::EaseOutSine)
        .Move(1.0f, 1.4f, Z(0), E::EaseInOutSine);
    c(R::ARM_L, P::LocalEulerAngles)
        .Move(0.1f, 0.4f, Z(-55), E::EaseOutBack)
        .Move(1.0f, 1.4f, Z(-ARM), E::EaseInOutSine);
    c(R::ARM_R, P::LocalEulerAngles)
        .Move(0.1f, 0.4f, Z(55), E::EaseOutBack)
        .Move(1.0f, 1.4f, Z(ARM), E::EaseInOutSine);
    c(R::SMILE, P::LocalScale)
        .Move(0.1f, 0.4f, S(1.2f), E::EaseOutBack)
        .Move(1.0f, 1.4f, S(1), E::EaseInOutSine);
}

void BlowBubbles(ClipBuilder& c) {
    // The reference is kept so that the slow stretch and the puffs go into the same motion; the
    // puffs ride on top of the held stretch.
    auto& body = c(R::BODY, P::LocalScale);
    body.Move(0, 0.4f, S(0.97f, 1.05f), E::EaseInOutSine).Move(1.8f, 2.3f, S(1), E::EaseInOutSine);
    body.Add([](float t) {
        // A puff with every bubble.
        float q = 0;
        for (int k = 0; k < R::BUBBLES; ++k) {
            // These start times match the birth times in MakeBubbleProp, so each bubble leaves on
            // its puff; change both together. Puff 2 runs from 1.0 to 1.25 s and at its peak adds
            // 0.035 to the width and takes 0.035 from the height.
            float start = 0.5f + 0.25f * k;
            if (t < start || t > start + 0.25f) continue;
            q += 0.035f * std::sin(PI * (t - start) / 0.25f);
        }
        return Squash(q) - S(1);
    });
    c(R::SMILE, P::LocalScale).Move(0.3f, 0.4f, S(0), E::EaseInQuad).Move(1.95f, 2.25f, S(1), E::EaseOutBack);
    c(R::MOUTH_OPEN, P::LocalScale)
        .Move(0.35f, 0.5f, S(0.65f, 0.75f), E::EaseOutBack)
        .Move(1.8f, 2.0f, S(1, 0), E::EaseInQuad);
    for (const auto* pupil : {&R::PUPIL_L, &R::PUPIL_R})
        c(*pupil, P::LocalPosition)
            .Move(0.5f, 0.8f, V(0.06f, 0.09f), E::EaseOutSine)
            .Move(1.9f, 2.3f, PUPIL, E::EaseInOutSine);
    c(R::ARM_L, P::LocalEulerAngles)
        .Move(0.2f, 0.5f, Z(-40), E::EaseOutSine)
        .Move(1.9f, 2.3f, Z(-ARM), E::EaseInOutSine);
    c(R::ARM_R, P::LocalEulerAngles)
        .Move(0.2f, 0.5f, Z(40), E::EaseOutSine)
        .Move(1.9f, 2.3f, Z(ARM), E::EaseInOutSine);
}

void FrameCatch(ClipBuilder& c) {
    auto& frame = c(R::FRAME, P::LocalPosition);
    // The frame waits 7 units up, drops until 0.45 s, dips 0.1 under its weight and springs back.
    // The body's squash starts at the same 0.45 s, so the two read as one impact.
    frame.Set(0, V(0, 7))
        .Move(0.02f, 0.45f, V(0, 0), E::EaseInQuad)
        .Move(0.45f, 0.55f, V(0, -0.1f), E::EaseOutQuad)
        .Move(0.55f, 0.8f, V(0, 0), E::EaseOutBack)
        .Move(1.5f, 1.85f, V(0, 0.35f), E::EaseInBack);
    // Shown (out of the picture, high above) just after the start, so the clip starts at rest.
    c(R::FRAME, P::LocalScale).Set(0.02f, S(1)).Move(1.5f, 1.85f, S(0), E::EaseInBack);
    // Tilted 18 degrees in the same instant it is shown, then level on landing. The later rocking
    // is one full swing over the 0.7 s from 0.8 to 1.5 s, so it begins and ends at zero.
    c(R::FRAME, P::LocalEulerAngles)
        .Set(0.02f, Z(18))
        .Move(0.02f, 0.45f, Z(0), E::EaseOutSine)
        .Add([](float t) { return Z(t > 0.8f && t < 1.5f ? 3 * std::sin(2 * PI * (t - 0.8f) / 0.7f) : 0); });
    c(R::BODY, P::LocalScale)
        .Move(0.45f, 0.55f, Squash(0.1f), E::EaseOutQuad)
        .Move(0.55f, 0.9f, S(1), E::EaseOutBack);
    // The same swing as the frame's with the opposite sign, so body and frame tilt against each
    // other. Keep the two formulas in step.
    c(R::BODY, P::LocalEulerAngles).Add([](float t) {
        return Z(t > 0.8f && t < 1.5f ? -3 * std::sin(2 * PI * (t - 0.8f) / 0.7f) : 0);
    });
    for (const auto* pupil : {&R::PUPIL_L, &R::PUPIL_R})
        c(*pupil, P::LocalPosition)
            .Move(0.1f, 0.4f, V(0, 0.12f), E::EaseOutBack)
            .Move(1.5f, 1.9f, PUPIL, E::EaseInOutSine);
    c(R::ARM_L, P::LocalEulerAngles)
        .Move(0.6f, 0.9f, Z(-140), E::EaseOutBack)
        .Move(1.5f, 1.95f, Z(-ARM), E::EaseOutBack);
    c(R::ARM_R, P::LocalEulerAngles)
        .Move(0.6f, 0.9f, Z(140), E::EaseOutBack)
        .Move(1.5f, 1.95f, Z(ARM), E::EaseOutBack);
    c(R::SMILE, P::LocalScale).Move(0.5f, 0.6f, S(0), E::EaseInQuad).Move(1.55f, 1.8f, S(1), E::EaseOutBack);
    c(R::MOUTH_OPEN, P::LocalScale)
        .Move(0.5f, 0.7f, S(0.9f, 0.8f), E::EaseOutBack)
        .Move(1.4f, 1.6f, S(1, 0), E::EaseInQuad);
}

// Wind-up, throw, recovery: the body is squashed until 0.4 s, stretches to 0.93 by 1.07 at 0.55 s,
// and the frame leaves at 0.45 s, within that stretch.
void FrameThrow(ClipBuilder& c) {
    // The frame is hidden only from 1.17 s, after its flight has ended at 1.1 s high above, so its
    // vanishing is not part of the visible throw.
    c(R::FRAME, P::LocalScale).Move(0, 0.2f, S(1), E::EaseOutBack).Move(1.17f, 1.2f, S(0), E::EaseInQuad);
    c(R::FRAME, P::LocalPosition).Move(0.45f, 1.1f, V(0.5f, 7), E::EaseOutQuad);
    c(R::FRAME, P::LocalEulerAngles).Move(0.45f, 1.1f, Z(-25), E::EaseOutQuad);
    c(R::BODY, P::LocalScale)
        .Move(0.2f, 0.4f, Squash(0.09f), E::EaseOutQuad)
        .Move(0.4f, 0.55f, Squash(-0.07f), E::EaseOutQuad)
        .Move(0.55f, 0.9f, S(1), E::EaseOutBack);
    c(R::ARM_L, P::LocalEulerAngles)
        .Move(0.4f, 0.6f, Z(-150), E::EaseOutBack)
        .Move(0.8f, 1.2f, Z(-ARM), E::EaseInOutSine);
    c(R::ARM_R, P::LocalEulerAngles)
        .Move(0.4f, 0.6f, Z(150), E::EaseOutBack)
        .Move(0.8f, 1.2f, Z(ARM), E::EaseInOutSine);
    for (const auto* pupil : {&R::PUPIL_L, &R::PUPIL_R})
        c(*pupil, P::LocalPosition)
            .Move(0.45f, 0.7f, V(0.02f, 0.12f), E::EaseOutBack)
            .Move(0.9f, 1.2f, PUPIL, E::EaseInOutSine);
    c(R::SMILE, P::LocalScale)
        .Move(0.4f, 0.5f, S(1.25f), E::EaseOutBack)
        .Move(0.9f, 1.2f, S(1), E::EaseInOutSine);
}

void HeartRise(ClipBuilder& c) {
    auto& scale = c(R::HEART, P::LocalScale);
    // Pops in, beats twice (peaks of 1.18 at 0.65 and 1.05 s), swells while it rises, then bursts:
    // up to 1.45 at 2.12 s and down to 0 at 2.25 s.
    scale.Move(0.05f, 0.4f, S(1), E::EaseOutBack)
        .Move(0.5f, 0.65f, S(1.18f), E::EaseOutQuad)
        .Move(0.65f, 0.8f, S(1), E::EaseInQuad)
        .Move(0.9f, 1.05f, S(1.18f), E::EaseOutQuad)
        .Move(1.05f, 1.2f, S(1), E::EaseInQuad)
        .Move(1.2f, 2.0f, S(1.25f), E::EaseOutSine)
        .Move(2.0f, 2.12f, S(1.45f), E::EaseOutQuad)
        .Move(2.12f, 2.25f, S(0), E::EaseInBack);
    // The sideways wiggle starts with the rise at 1.2 s, where its sine is zero. It needs no end
    // of its own, since the heart has shrunk to nothing by 2.25 s.
    c(R::HEART, P::LocalPosition).Move(1.2f, 2.2f, V(0, 2.2f), E::EaseInOutSine).Add([](float t) {
        return V(t > 1.2f ? 0.15f * std::sin(2 * PI * (t - 1.2f) / 0.5f) : 0, 0);
    });
    c(R::BODY, P::LocalScale)
        .Move(0.05f, 0.2f, Squash(0.04f), E::EaseOutQuad)
        .Move(0.2f, 0.45f, S(1), E::EaseOutBack);
    // Two full sways of 0.75 s fit exactly between 0.4 and 1.9 s, so the body is upright at both
    // limits.
    c(R::BODY, P::LocalEulerAngles).Add([](float t) {
        return Z(t > 0.4f && t < 1.9f ? 3 * std::sin(2 * PI * (t - 0.4f) / 0.75f) : 0);
    });
    c(R::ARM_L, P::LocalEulerAngles)
        .Move(0.05f, 0.35f, Z(-75), E::EaseOutBack)
        .Move(1.9f, 2.4f, Z(-ARM), E::EaseInOutSine);
    c(R::ARM_R, P::LocalEulerAngles)
        .Move(0.05f, 0.35f, Z(75), E::EaseOutBack)
        .Move(1.9f, 2.4f, Z(ARM), E::EaseInOutSine);
    for (const auto* pupil : {&R::PUPIL_L, &R::PUPIL_R})
        c(*pupil, P::LocalPosition)
            .Move(1.2f, 1.8f, V(0, 0.12f), E::EaseInOutSine)
            .Move(2.05f, 2.4f, PUPIL, E::EaseInOutSine);
    c(R::SMILE, P::LocalScale)
        .Move(0.1f, 0.4f, S(1.25f), E::EaseOutBack)
        .Move(2.0f, 2.4f, S(1), E::EaseInOutSine);
}

// Unlike the clips that return to rest, this one ends up in the air, with raised arms and an open
// mouth. Whatever plays next has to put the pose back.
void JumpOffscreen(ClipBuilder& c) {
    c(R::BODY, P::LocalScale)
        .Move(0, 0.15f, Squash(0.13f), E::EaseOutQuad)
        .Move(0.15f, 0.3f, Squash(-0.12f), E::EaseOutQuad)
        .Move(0.3f, 0.8f, S(1), E::EaseInOutSine);
    // The lift starts at 0.15 s, when the crouch is deepest, so the body stretches as it leaves
    // the ground.
    c(R::PIVOT, P::LocalPosition).Move(0.15f, 0.8f, V(0, CharacterClips::JUMP_HEIGHT), E::EaseOutQuad);
    c(R::ARM_L, P::LocalEulerAngles).Move(0.1f, 0.3f, Z(-150), E::EaseOutBack);
    c(R::ARM_R, P::LocalEulerAngles).Move(0.1f, 0.3f, Z(150), E::EaseOutBack);
    for (const auto* pupil : {&R::PUPIL_L, &R::PUPIL_R})
        c(*pupil, P::LocalPosition).Move(0.1f, 0.3f, V(0, 0.12f), E::EaseOutBack);
    c(R::SMILE, P::LocalScale).Move(0.1f, 0.18f, S(0), E::EaseInQuad);
    c(R::MOUTH_OPEN, P::LocalScale).Move(0.15f, 0.3f, S(0.85f, 0.85f), E::EaseOutBack);
}

void JumpOffCloud(ClipBuilder& c) {
    c(R::BODY, P::LocalScale)
        .Move(0, 0.12f, Squash(0.11f), E::EaseOutQuad)
        .Move(0.12f, 0.25f, Squash(-0.1f), E::EaseOutQuad)
        .Move(0.25f, 0.6f, S(1), E::EaseInOutSine);
    // Up with an ease-out and down with an ease-in, so the speed is zero at the 1-unit peak, as in
    // a real jump. The clip ends at the bottom of the fall, not at rest.
    c(R::PIVOT, P::LocalPosition)
        .Move(0.12f, 0.35f, V(0, 1.0f), E::EaseOutQuad)
        .Move(0.35f, 0.8f, V(0, -CharacterClips::FALL_DEPTH), E::EaseInQuad);
    c(R::ARM_L, P::LocalEulerAngles).Move(0.12f, 0.3f, Z(-150), E::EaseOutBack);
    c(R::ARM_R, P::LocalEulerAngles).Move(0.12f, 0.3f, Z(150), E::EaseOutBack);
    // The eyes follow the motion: up for the hop, then down from 0.35 s, when the fall begins.
    for (const auto* pupil : {&R::PUPIL_L, &R::PUPIL_R})
        c(*pupil, P::LocalPosition)
            .Move(0.1f, 0.25f, V(0, 0.12f), E::EaseOutBack)
            .Move(0.35f, 0.5f, V(0, -0.12f), E::EaseOutBack);
    c(R::SMILE, P::LocalScale).Move(0.1f, 0.18f, S(0), E::EaseInQuad);
    c(R::MOUTH_OPEN, P::LocalScale).Move(0.15f, 0.3f, S(0.7f, 0.9f), E::EaseOutBack);
}

void CloudWrong(ClipBuilder& c) {
    c(R::BODY, P::LocalScale)
        .Move(0, 0.15f, S(0.95f, 1.06f), E::EaseOutQuad)
        .Move(0.15f, 0.5f, S(1), E::EaseOutBack);
    c(R::BODY, P::LocalEulerAngles).Add([](float t) {
        if (t < 0.1f || t > 1.2f) return Z(0);
        // Runs from 0 to 1 over the 1.1 s of the shake. Two full swings fade out linearly: the
        // first peak, at u = 0.125, is 7 * 0.875 = 6.1 degrees, the same side's next one, at
        // 0.625, is 2.6, and the last value is zero.
        float u = (t - 0.1f) / 1.1f;
        return Z(7 * std::sin(2 * PI * 2 * u) * (1 - u));
    });
    c(R::ARM_L, P::LocalEulerAngles)
        .Move(0.1f, 0.35f, Z(-95), E::EaseOutBack)
        .Move(1.1f, 1.5f, Z(-ARM), E::EaseInOutSine);
    c(R::ARM_R, P::LocalEulerAngles)
        .Move(0.1f, 0.35f, Z(95), E::EaseOutBack)
        .Move(1.1f, 1.5f, Z(ARM), E::EaseInOutSine);
    // The pupils glance to one side, then to the other, then return to rest.
    for (const auto* pupil : {&R::PUPIL_L, &R::PUPIL_R})
        c(*pupil, P::LocalPosition)
            .Move(0.1f, 0.3f, V(-0.08f, -0.06f), E::EaseOutBack)
            .Move(0.5f, 0.7f, V(0.08f, -0.06f), E::EaseInOutSine)
            .Move(1.1f, 1.4f, PUPIL, E::EaseInOutSine);
    c(R::SMILE, P::LocalScale).Move(0.05f, 0.15f, S(0), E::EaseInQuad).Move(1.2f, 1.5f, S(1), E::EaseOutBack);
    c(R::MOUTH_OPEN, P::LocalScale)
        .Move(0.1f, 0.3f, S(0.5f, 0.5f), E::EaseOutBack)
        .Move(1.1f, 1.3f, S(1, 0), E::EaseInQuad);
}

// Direction is 1 for a run from the left and -1 for one from the right; it mirrors the starting
// place, the lean and the gaze. The character runs towards its own place, so the pivot ends at
// zero.
void Run(ClipBuilder& c, float direction) {
    // Designed on 1.5 s: running until 1.25 s, then a braking squash.
    static constexpr float arrive = 1.25f;
    static constexpr int steps = 6;
    // Each step is half a sine wave of 1.25 / 6 = 0.208 s, and six of them end on the ground at
    // arrival. Past that the phase is held, so feet and hops stay still.
    auto phase = [](float t) { return PI * static_cast<float>(steps) * std::min(t, arrive) / arrive; };
    // Fades the steps out over the last 0.2 s before arrival, so the strides shorten instead of
    // stopping dead.
    auto running = [](float t) { return 1 - Smooth(arrive - 0.2f, arrive, t); };
    c(R::PIVOT, P::LocalPosition)
        .Set(0, V(-direction * CharacterClips::RUN_DISTANCE, 0))
        .Move(0, arrive, V(0, 0), E::EaseOutQuad)
        .Add([=](float t) { return V(0, 0.22f * running(t) * std::fabs(std::sin(phase(t)))); });
    // Keys the six landings exactly, since the hop's absolute sine has a sharp corner at each of
    // them.
    for (int k = 1; k <= steps; ++k)
        c(R::PIVOT, P::LocalPosition).Break(arrive * static_cast<float>(k) / steps);
    // Leans into the run by 8 degrees, tips back 4 degrees to brake around the arrival, then
    // straightens up.
    c(R::BODY, P::LocalEulerAngles)
        .Move(0, 0.15f, Z(-8 * direction), E::EaseOutSine)
        .Move(1.05f, 1.3f, Z(4 * direction), E::EaseOutSine)
        .Move(1.3f, 1.5f, Z(0), E::EaseOutBack);
    c(R::BODY, P::LocalScale)
        .Move(arrive, 1.33f, Squash(0.08f), E::EaseOutQuad)
        .Move(1.33f, 1.5f, S(1), E::EaseOutBack);
    // A foot is lifted only while its sine is positive, on the forward half of its stride, and
    // slides back on the ground. The right foot uses the negated sine, so the feet alternate.
    c(R::FOOT_L, P::LocalPosition).Add([=](float t) {
        float s = std::sin(phase(t));
        return V(0.12f * s, 0.1f * std::max(0.0f, s)) * running(t);
    });
    c(R::FOOT_R, P::LocalPosition).Add([=](float t) {
        float s = -std::sin(phase(t));
        return V(0.12f * s, 0.1f * std::max(0.0f, s)) * running(t);
    });
    // Each arm swings out during alternate steps: the left with the positive half of the phase,
    // the right with the negative half.
    c(R::ARM_L, P::LocalEulerAngles).Add([=](float t) {
        return Z(-28 * std::max(0.0f, std::sin(phase(t))) * running(t));
    });
    c(R::ARM_R, P::LocalEulerAngles).Add([=](float t) {
        return Z(28 * std::max(0.0f, -std::sin(phase(t))) * running(t));
    });
    for (const auto* pupil : {&R::PUPIL_L, &R::PUPIL_R})
        c(*pupil, P::LocalPosition)
            .Set(0, PUPIL + V(0.07f * direction, 0))
            .Move(1.0f, 1.4f, PUPIL, E::EaseInOutSine);
    c(R::SMILE, P::LocalScale).Move(0, 0.2f, S(1.2f), E::EaseOutSine).Move(1.2f, 1.5f, S(1), E::EaseOutBack);
}

/// The design length (seconds) of each kind's clip: the default durations.
float DesignLength(Anim kind) {
    // The times in the clip functions are literals written for these defaults. Shortening a
    // default cuts off the moves beyond it, and lengthening it adds a hold at the end, so change
    // the design along with it.
    return CharacterClips::Length(kind, AnimationDurations{});
}

engine::AnimationClipPtr MakeBody(Anim kind, float length, const CharacterClips::SongTiming& song) {
    std::string name = "character@" + CharacterClips::LowerName(kind);
    if (kind == Anim::Song) {
        // The song is designed on its real length, so it is never stretched and its hops stay on
        // the beat. The minimum beat of 0.2 s keeps Song's divisions and its loop valid.
        ClipBuilder c(name, length, length, R::BodyChannels());
        Song(c, length, std::max(0.2f, song.beatSeconds));
        return c.Build();
    }
    // For the other kinds a requested length different from the default plays the same design
    // faster or slower.
    ClipBuilder c(name, length, DesignLength(kind), R::BodyChannels());
    switch (kind) {
        case Anim::Idle:
            Idle(c);
            break;
        case Anim::Blow_Bubbles:
            BlowBubbles(c);
            break;
        case Anim::Cloud_Wrong:
            CloudWrong(c);
            break;
        case Anim::Frame_Catch:
            FrameCatch(c);
            break;
        case Anim::Frame_Throw:
            FrameThrow(c);
            break;
        case Anim::Heart_Rise:
            HeartRise(c);
            break;
        case Anim::Jump_Offscreen:
            JumpOffscreen(c);
            break;
        case Anim::Jump_Off_Cloud:
            JumpOffCloud(c);
            break;
        case Anim::Run_From_Left:
            Run(c, 1);
            break;
        case Anim::Run_From_Right:
            Run(c, -1);
            break;
        case Anim::Wave:
            Wave(c);
            break;
        case Anim::Look_At_Stars:
            LookAtStars(c);
            break;
        // None adds no motion, so its clip just holds the rest pose. Song has already returned
        // above and is listed to complete the switch.
        case Anim::None:
        case Anim::Song:
            break;
    }
    return c.Build();
}

std::vector<CharacterRig::Channel> BubbleChannels() {
    std::vector<CharacterRig::Channel> out;
    for (int k = 0; k < R::BUBBLES; ++k) {
        std::string name = "bubble_" + std::to_string(k);
        // Resting at scale 0 keeps a bubble invisible until its birth and again after its pop.
        // MakeBubbleProp must build the same names, or its motions would not be baked.
        out.push_back({name, P::LocalPosition, {0, 0, 0}});
        out.push_back({name, P::LocalScale, {0, 0, 0}});
    }
    return out;
}

std::vector<CharacterRig::Channel> NoteChannels() {
    std::vector<CharacterRig::Channel> out;
    for (int k = 0; k < R::NOTES; ++k) {
        std::string name = "note_" + std::to_string(k);
        // Notes also rest at scale 0, so each is unseen until its first scale move.
        out.push_back({name, P::LocalPosition, {0, 0, 0}});
        out.push_back({name, P::LocalScale, {0, 0, 0}});
        out.push_back({name, P::LocalEulerAngles, {0, 0, 0}});
    }
    return out;
}

engine::AnimationClipPtr MakeBubbleProp(float length) {
    // Static because the builder holds only a reference to the list, which also spares building it
    // for each length.
    static const std::vector<CharacterRig::Channel> channels = BubbleChannels();
    ClipBuilder c("bubble_prop@blow_bubbles", length, AnimationDurations{}.bubbles, channels);
    // Five bubbles, one per puff, drifting out to alternate sides first and then up (so they
    // never cover the face), each popping in turn.
    const float sizes[R::BUBBLES] = {0.9f, 0.7f, 1.05f, 0.8f, 0.95f};
    const Vector3 ends[R::BUBBLES] = {V(1.3f, 1.2f), V(-1.2f, 1.6f), V(1.6f, 2.3f), V(-1.5f, 2.5f),
                                      V(0.9f, 2.9f)};
    // Each pop must come after the bubble has finished growing, 0.3 s from birth: the last one is
    // born at 1.5 s, is full size at 1.8 s and pops at 2.3 s.
    const float pops[R::BUBBLES] = {1.5f, 1.75f, 2.0f, 2.15f, 2.3f};
    for (int k = 0; k < R::BUBBLES; ++k) {
        std::string name = "bubble_" + std::to_string(k);
        const float born = 0.5f + 0.25f * k, pop = pops[k];
        const Vector3 end = ends[k];
        // Grows, swells by a fifth in the 0.08 s before the pop, then collapses in 0.05 s. Bubble
        // 0 goes from 0.9 to 1.08 at 1.5 s and is gone at 1.55 s.
        c(name, P::LocalScale)
            .Move(born, born + 0.3f, S(sizes[k]), E::EaseOutBack)
            .Move(pop - 0.08f, pop, S(sizes[k] * 1.2f), E::EaseOutQuad)
            .Move(pop, pop + 0.05f, S(0), E::EaseInQuad);
        // Sideways travel is a move and the climb a layer, so each has its own easing. Halfway
        // through its life, bubble 0 has covered 87.5% of its sideways path but only half of its
        // climb.
        c(name, P::LocalPosition)
            .Move(born, pop, V(end.x, 0), E::EaseOutCubic)
            .Add([born, pop, end, k](float t) {
                if (t <= born) return V(0, 0);
                // Held at 1 after the pop, so the bubble does not keep climbing while it
                // collapses.
                float u = std::min(1.0f, (t - born) / (pop - born));
                float rise = end.y * engine::Ease::Evaluate(E::EaseInOutSine, u);
                // The wobble's period grows with the index, from 0.6 s for bubble 0 to 1.0 s for
                // bubble 4, so the bubbles do not sway in unison.
                return V(0.08f * std::sin(2 * PI * (t - born) / (0.6f + 0.1f * k)), rise);
            });
    }
    return c.Build();
}

engine::AnimationClipPtr MakeSongProp(const CharacterClips::SongTiming& song) {
    static const std::vector<CharacterRig::Channel> channels = NoteChannels();
    // One cycle is four beats, with the same minimum beat as the body's song clip, so both keep
    // the same tempo.
    const float cycle = 4 * std::max(0.2f, song.beatSeconds);
    ClipBuilder c("song_prop@song", cycle, cycle, channels);
    // Three notes rising in turn, swaying as they go, each a third of a cycle after the other;
    // each is gone (scale 0) at the cycle's seam, so the loop is seamless.
    for (int k = 0; k < R::NOTES; ++k) {
        std::string name = "note_" + std::to_string(k);
        // With a 0.5 s beat the cycle is 2 s: note 1 is born at 0.6 s and lives 1.1 s. It is full
        // size at 0.875 s, shrinks from 1.425 s and is gone at 1.7 s. Even notes drift to positive
        // x, odd ones to negative.
        float born = cycle * k / R::NOTES * 0.9f, life = cycle * 0.55f, side = k % 2 == 0 ? 1.0f : -1.0f;
        c(name, P::LocalScale)
            .Move(born, born + life * 0.25f, S(1), E::EaseOutBack)
            .Move(born + life * 0.75f, born + life, S(0), E::EaseInBack);
        // The jump to the starting place happens at birth, while the scale is still 0, so it is
        // not seen.
        c(name, P::LocalPosition)
            .Set(born, V(0.3f * side, 0))
            .Move(born, born + life, V(0.8f * side, 1.3f), E::EaseOutSine);
        // One full swing per life, zero at both ends, mirrored for the notes on the other side.
        c(name, P::LocalEulerAngles).Add([=](float t) {
            return Z(t > born && t < born + life ? 14 * std::sin(2 * PI * (t - born) / life) * side : 0);
        });
    }
    return c.Build(engine::WrapMode::Loop);
}

// Clips by what makes them: kind (or prop), length and beat. Built once per process.
constexpr int PROP_BUBBLES = 100;
// Both prop numbers share Shared's key with the animation kinds cast to int, so no kind may ever
// take the value 100 or 101.
constexpr int PROP_SONG = 101;

// Returns the stored clip for the key or makes and keeps it for the life of the process. The key
// must hold everything that shapes the clip. Floats are compared exactly, so lengths of 1.5 and
// 1.5001 give two clips.
engine::AnimationClipPtr Shared(int kind, float length, float beat,
                                const std::function<engine::AnimationClipPtr()>& make) {
    static std::mutex mutex;
    static std::map<std::tuple<int, float, float>, engine::AnimationClipPtr> clips;
    // Held while the clip is made, so two threads never build the same one and later callers wait.
    // For the same reason a maker must not call Shared itself: the mutex is not recursive.
    std::lock_guard lock(mutex);
    auto& clip = clips[{kind, length, beat}];
    if (!clip) clip = make();
    return clip;
}

}  // namespace

std::string CharacterClips::LowerName(Enums::CharacterAnimations kind) {
    std::string s(Enums::ToString(kind));
    // The cast to unsigned char matters: tolower is undefined for negative char values.
    // Underscores stay as they are.
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// The name under which a player knows the clip. The clip itself is shared and carries the neutral
// "character@" prefix from MakeBody.
std::string CharacterClips::ClipName(std::string_view player, Enums::CharacterAnimations kind) {
    return std::string(player) + "@" + LowerName(kind);
}

float CharacterClips::Length(Enums::CharacterAnimations kind, const AnimationDurations& d) {
    switch (kind) {
        case Anim::Idle:
            return d.idle;
        case Anim::Song:
            return d.song;
        case Anim::Blow_Bubbles:
            return d.bubbles;
        case Anim::Cloud_Wrong:
            return d.cloudWrong;
        case Anim::Frame_Catch:
            return d.frameCatch;
        case Anim::Frame_Throw:
            return d.frameThrow;
        case Anim::Heart_Rise:
            return d.heart;
        // Both jumps take the same duration, so lengthening one lengthens the other.
        case Anim::Jump_Offscreen:
        case Anim::Jump_Off_Cloud:
            return d.jump;
        case Anim::Run_From_Left:
        // Runs have a fixed length and ignore the durations passed in.
        case Anim::Run_From_Right:
            return RUN_SECONDS;
        case Anim::Wave:
            return d.wave;
        case Anim::Look_At_Stars:
            return d.stars;
        case Anim::None:
            return 0;
    }
    // Reached only for a value outside the enumeration; it counts as having no length.
    return 0;
}

engine::AnimationClipPtr CharacterClips::BodyClip(Enums::CharacterAnimations kind, float length,
                                                  const SongTiming& song) {
    // Shared: every character with the same lengths (and, for the song, the same tune's timing)
    // plays the very same clip, and a character loaded again reuses its clips.
    const float beat = kind == Anim::Song ? song.beatSeconds : 0;
    // The beat is zero in the key for kinds other than the song, so characters with different
    // tunes still share those clips. The lambda may capture by reference because Shared calls it
    // before returning.
    return Shared(static_cast<int>(kind), length, beat, [&] { return MakeBody(kind, length, song); });
}

engine::AnimationClipPtr CharacterClips::BubblePropClip(float length) {
    return Shared(PROP_BUBBLES, length, 0, [&] { return MakeBubbleProp(length); });
}

engine::AnimationClipPtr CharacterClips::SongPropClip(const SongTiming& song) {
    // The length in the key is 0 because the prop's cycle follows from the beat alone.
    return Shared(PROP_SONG, 0, song.beatSeconds, [&] { return MakeSongProp(song); });
}

void CharacterClips::AddBodyClips(engine::Animation& player, std::string_view playerName,
                                  const AnimationDurations& durations, const SongTiming& song) {
    // Relies on the kinds being consecutive from Idle to Look_At_Stars. A new kind outside that
    // range would not be added to players.
    for (int i = static_cast<int>(Anim::Idle); i <= static_cast<int>(Anim::Look_At_Stars); ++i) {
        Anim kind = static_cast<Anim>(i);
        player.AddClip(BodyClip(kind, Length(kind, durations), song), ClipName(playerName, kind));
    }
}
