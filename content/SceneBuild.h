#pragma once
// SceneBuild: the small vocabulary the scene builders of content/ are written in — overlay
// canvases made for the 1280×800 reference screen, rectangles placed by anchor, images and
// candy buttons from resource paths, and world sprites. Call them inside a scene or template
// build, where every Awake waits until the whole tree exists.
//
// Units: UI positions and sizes are reference pixels (the canvas scaler maps them to the
// screen); world positions are world units; pixelsPerUnit is texture pixels per world unit.
#include <optional>
#include <string>

#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/render/SpriteRef.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class SpriteRenderer;
class Transform;
}  // namespace engine

class CongratulationStarParticles;

class SceneBuild {
public:
    /// The screen the UI is laid out for.
    static constexpr float REFERENCE_WIDTH = 1280;
    static constexpr float REFERENCE_HEIGHT = 800;

    /// A root overlay canvas scaled from the reference screen (width and height weighed
    /// equally), with a GraphicRaycaster when it takes touches.
    static engine::GameObject* Canvas(const std::string& name, int sortingOrder, bool touchable);

    /// A rectangle under `parent`, anchored at one point of the parent (0..1 each way) with
    /// its centre `position` away from it.
    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent,
                                       engine::Vector2 anchor, engine::Vector2 position,
                                       engine::Vector2 size);
    /// A rectangle covering its parent.
    static engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent);

    /// An image of the texture at `texturePath`, at the picture's own size (100 × 100 and an
    /// error from Resources when the path has no picture).
    static engine::Image* Picture(const std::string& name, engine::Transform* parent,
                                  const std::string& texturePath, engine::Vector2 anchor,
                                  engine::Vector2 position);
    /// A candy button (MainArt::Buttons by name): its picture with a Button on the same object,
    /// dimming slightly while pressed.
    static engine::Button* CandyButton(const std::string& name, engine::Transform* parent,
                                       const std::string& buttonName, engine::Vector2 anchor,
                                       engine::Vector2 position);

    /// The layer called `name`: found by name, else claimed from the first unnamed layer from 9 up
    /// (a game's own layer, so its rays and cameras see only its objects). With no layer free, a
    /// warning and the default layer 0.
    static int NamedLayer(const std::string& name);

    /// How a game's celebration looks: stars bursting from a point and falling away.
    struct StarBurst {
        engine::SpriteRef sprite;
        int sortingOrder = 0;
        std::string soundGameEnd;
        int burstCount = 40;
        float emissionRate = 14;
        float startSpeedMax = 7.0f;
        float startSize = 0.55f;
        /// When the cue and the burst come; unset keeps the celebration's own default.
        std::optional<float> delay;
    };
    /// A game's celebration ("CongratsParticles", switched off until the game ends) under
    /// `parent` on `layer`: one and a half seconds of the burst, falling under gravity and fading.
    static CongratulationStarParticles* StarCelebration(engine::Transform* parent, int layer,
                                                        const StarBurst& burst);

    /// A world sprite of the whole texture at `texturePath`, centred on its object.
    static engine::SpriteRenderer* Sprite(const std::string& name, engine::Transform* parent,
                                          const std::string& texturePath, float pixelsPerUnit,
                                          int sortingOrder, engine::Vector3 localPosition = {});
};
