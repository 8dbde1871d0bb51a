/*
 * Builds scene objects in code: most functions create a game object, add its components, set their
 * values and hand back the part a caller goes on to configure. Rect is the base of the UI pieces:
 * Picture puts an image on a Rect, and CandyButton puts a button on a Picture, so a change to
 * anchoring or sizing in the lower one reaches those above it. The functions keep no state of
 * their own, but NamedLayer writes to the engine's table of layer names, so its effect outlasts
 * the call.
 */
#include "content/SceneBuild.h"

#include "content/AtlasImage.h"
#include "content/MainArt.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/render/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/CongratulationStarParticles.h"

engine::GameObject* SceneBuild::Canvas(const std::string& name, int sortingOrder, bool touchable) {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {REFERENCE_WIDTH, REFERENCE_HEIGHT};
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
    // Halfway: a phone (wider) and a 4:3 tablet (taller) both keep the buttons a good size.
    scaler->matchWidthOrHeight = 0.5f;
    // Only a canvas with a raycaster takes part in touch handling, so a display-only overlay is
    // built without one.
    if (touchable) go->AddComponent<engine::GraphicRaycaster>();
    return go;
}

engine::RectTransform* SceneBuild::Rect(const std::string& name, engine::Transform* parent,
                                        engine::Vector2 anchor, engine::Vector2 position,
                                        engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name, parent);
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    // Both anchors sit on the same point, so the size delta is the rectangle's whole size and does
    // not change with the parent's.
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

engine::RectTransform* SceneBuild::Stretch(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name, parent);
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    // With the anchors on opposite corners the size delta is added to the parent's size, so zero
    // makes the two equal, and they stay equal when the parent is resized.
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

engine::Image* SceneBuild::Picture(const std::string& name, engine::Transform* parent,
                                   const std::string& texturePath, engine::Vector2 anchor,
                                   engine::Vector2 position) {
    engine::RectTransform* rect = Rect(name, parent, anchor, position, {100, 100});
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    // The 100 × 100 given to Rect stays when the load returns nothing. Otherwise the texture has
    // to be assigned before SetNativeSize, which takes the size from the sprite.
    if (engine::TexturePtr texture = engine::Resources::LoadTexture(texturePath)) {
        image->sprite.texture = texture;
        image->SetNativeSize();
    }
    return image;
}

engine::Button* SceneBuild::CandyButton(const std::string& name, engine::Transform* parent,
                                        const std::string& buttonName, engine::Vector2 anchor,
                                        engine::Vector2 position) {
    engine::Image* image = Picture(name, parent, MainArt::ButtonPath(buttonName), anchor, position);
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    // The button tints its target graphic, so without this link the pressed colour below would
    // have nothing to act on.
    button->targetGraphic = image;
    // A candy button darkens a touch while held; the default grey would look dirty on white icons.
    button->colors.pressedColor = engine::Color::Hex(0xDCDCDC);
    // White leaves the picture's colours as they are, so a disabled button looks the same as an
    // enabled one.
    button->colors.disabledColor = engine::Color::white();
    // On a small screen the button shows its picture from the low-resolution folder.
    image->gameObject()->AddComponent<AtlasImage>()->spriteName = buttonName;
    return button;
}

engine::SpriteRenderer* SceneBuild::Sprite(const std::string& name, engine::Transform* parent,
                                           const std::string& texturePath, float pixelsPerUnit,
                                           int sortingOrder, engine::Vector3 localPosition) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(localPosition);
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->sprite.texture = engine::Resources::LoadTexture(texturePath);
    // Sets the world size: a texture 200 pixels wide at 100 pixels per unit is 2 units wide at
    // scale 1.
    sprite->sprite.pixelsPerUnit = pixelsPerUnit;
    sprite->sortingOrder = sortingOrder;
    return sprite;
}

int SceneBuild::NamedLayer(const std::string& name) {
    // Looking up the name first means that repeated calls with one name share a layer instead of
    // each using up another.
    if (int found = engine::LayerMask::NameToLayer(name); found >= 0) return found;
    for (int l = 9; l < engine::LayerMask::MAX_LAYERS; ++l) {
        if (engine::LayerMask::LayerToName(l).empty()) {
            // Naming the layer is what claims it: the next call with this name finds it above, and
            // calls with other names skip it because it is no longer empty.
            engine::LayerMask::SetLayerName(l, name);
            return l;
        }
    }
    engine::Log::Warning("[SceneBuild] No free layer for '" + name + "'; it uses the default layer.");
    return 0;
}

CongratulationStarParticles* SceneBuild::StarCelebration(engine::Transform* parent, int layer,
                                                         const StarBurst& burst) {
    engine::GameObject* go = engine::GameObject::Create("CongratsParticles", parent);
    go->SetLayer(layer);
    auto* particles = go->AddComponent<engine::ParticleSystem>();
    particles->playOnAwake = false;
    particles->loop = false;
    // Emission lasts 1.5 seconds and each star lives 2.2, so the last ones fade out about 3.7
    // seconds after the start. With the default burst of 40 and rate of 14 that is about 40 + 1.5
    // × 14 = 61 stars.
    particles->duration = 1.5f;
    particles->burstCount = burst.burstCount;
    particles->emissionRate = burst.emissionRate;
    particles->startLifetime = 2.2f;
    particles->startSpeedMin = 3.0f;
    particles->startSpeedMax = burst.startSpeedMax;
    particles->startSize = burst.startSize;
    particles->colorOverLifetime = engine::Gradient(engine::Color::white(), engine::Color{1, 1, 1, 0});
    particles->coneAngle = 180;
    particles->gravity = {0, -4.0f, 0};
    particles->sprite = burst.sprite;
    particles->sortingOrder = burst.sortingOrder;
    auto* celebration = go->AddComponent<CongratulationStarParticles>();
    celebration->soundGameEnd = burst.soundGameEnd;
    // Written only when the caller set a delay, so that an unset one does not replace the
    // component's default with zero.
    if (burst.delay) celebration->delay = *burst.delay;
    // Switched off last, once everything is configured; whoever ends the game activates the
    // object.
    go->SetActive(false);
    return celebration;
}
