/*
 * Builds a small animated scene out of pictures that are drawn in code when their path is
 * requested. Register ties the path prefix to DrawArt and the scene name to PrepareArt and Build.
 * PrepareArt requests every picture first, then Build asks for the same paths while it creates the
 * camera, sprites, particle system and UI. Build ends by handing the burst, bubble and star to a
 * DemoScene component, which moves the last two each frame and fires the burst on a button click.
 */
#include "support/DemoScene.h"

#include <cmath>
#include <string>

#include "art/Buttons.h"
#include "art/Canvas.h"
#include "art/Letters.h"
#include "art/Palette.h"
#include "art/Scenery.h"
#include "art/Shapes.h"
#include "engine/AudioManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Loads put this in front of a picture's name and DrawArt cuts it off again by length, so both
// sides must share this one constant.
constexpr const char* ART_PREFIX = "Art/Demo/";
// World units: the camera shows 10 units of height (80 pixels per unit at 800 pixels).
constexpr float PIXELS_PER_UNIT = 80;
// DrawArt takes a letter's colour from its position here, and Build reads the first three, one for
// each entry of its letterX. A change of length therefore needs a change in Build as well.
constexpr const char* LETTERS = "abc";

// The margin leaves space for the shadow around the card: 660 + 24 by 150 + 24 gives a 684 by 174
// texture, the exact size Build gives the Panel rect, so the picture is not stretched.
TexturePtr Panel() {
    const int w = 660, h = 150, margin = 12;
    art::Canvas c(w + 2 * margin, h + 2 * margin);
    c.DrawWithShadow({.offsetX = 0, .offsetY = 4, .blur = 10, .color = {0, 0, 0, 0.18f}},
                     [&](art::Canvas& layer) {
                         layer.AppendRoundedRect(margin, margin, w, h, 36);
                         layer.Fill(art::Palette::WithAlpha(art::Palette::CARD, 0.9f));
                     });
    return c.ToTexture("Art/Demo/Panel");
}

/// Draws the demo's pictures by path.
TexturePtr DrawArt(const std::string& path) {
    // "Art/Demo/Letter/a" becomes "Letter/a". A path shorter than the prefix would make substr
    // throw.
    std::string name = path.substr(std::string(ART_PREFIX).size());
    if (name == "Sky") return art::SkyTexture(4, 512);
    if (name == "Hills") return art::HillsTexture({.width = 1280, .height = 360});
    if (name == "Cloud") return art::CloudTexture(300);
    if (name == "Bubble") return art::BubbleTexture(150);
    if (name == "Star") return art::StarTexture(120);
    if (name == "Sparkle") return art::SparkleTexture(48);
    if (name == "Button") return art::ButtonTexture({.icon = art::Icon::Play, .diameter = 96});
    if (name == "Panel") return Panel();
    // "Letter/" has seven characters, so a length of eight admits exactly one more, at index 7.
    if (name.rfind("Letter/", 0) == 0 && name.size() == 8) {
        static const float HUES[] = {200, 330, 40};
        // A character that is not in LETTERS gives npos, which turns into -1 as an int and selects
        // the fallback hue 270. For 'b' the index is 1 and the hue 330.
        int index = static_cast<int>(std::string(LETTERS).find(name[7]));
        float hue = index >= 0 ? HUES[index % 3] : 270;
        return art::LetterTexture(
            {.text = name.substr(7), .size = 200, .fill = art::Palette::FromHsv(hue, 0.62f, 0.95f)});
    }
    // An unknown name is not fatal here: it logs a warning and yields a null texture.
    Log::Warning("[DemoScene] No demo artwork named '" + path + "'");
    return nullptr;
}

// Returns the renderer so that the caller can still change the scale or pivot. A picture's size in
// the world is its pixels divided by `ppu`: 1280 pixels at 80 are 16 units.
SpriteRenderer* AddSprite(const char* name, const std::string& art, Vector3 position, int order,
                          float ppu = PIXELS_PER_UNIT) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite.texture = Resources::LoadTexture(ART_PREFIX + art);
    r->sprite.pixelsPerUnit = ppu;
    r->sortingOrder = order;
    return r;
}

// Both anchors get the same point, so the rect does not stretch with its parent and `size` is its
// full size. `position` is then the offset of the pivot from that anchor point.
RectTransform* AddRect(const char* name, Transform* parent, Vector2 anchor, Vector2 pivot, Vector2 size,
                       Vector2 position) {
    GameObject* go = GameObject::Create<RectTransform>(name, parent);
    // The cast holds because the object was created with a RectTransform as its transform.
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

// Covers every path that Build loads. A new picture needs a name here as well as a case in
// DrawArt.
void PrepareArt() {
    for (const char* name : {"Sky", "Hills", "Cloud", "Bubble", "Star", "Sparkle", "Button", "Panel"})
        Resources::LoadTexture(std::string(ART_PREFIX) + name);
    for (const char* c = LETTERS; *c; ++c) Resources::LoadTexture(std::string(ART_PREFIX) + "Letter/" + *c);
}

// Drawing order comes from the sorting orders, not from the order of creation: sky -100, clouds
// -95, hills -90, letters 10, bubble and star 20, sparkles 30. The gaps leave space for more
// layers.
void Build() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographic = true;
    // Half the visible height, so the view runs from y = -5 to y = 5.
    camera->orthographicSize = 5;
    camera->backgroundColor = art::Palette::SKY_BOTTOM;

    // The sky: a thin gradient stretched across far more than any screen is wide.
    SpriteRenderer* sky = AddSprite("Sky", "Sky", {0, 0, 0}, -100, 512 / 10.0f);
    // At 51.2 pixels per unit the 512 pixel gradient is 10 units high, the height of the view. Its
    // 4 pixels of width make about 0.08 units, which this scale stretches to about 47.
    sky->transform()->SetLocalScale({600, 1, 1});
    // Hills tile sideways (their edges match); three copies cover wide windows, overlapping by a
    // hair so the soft edge columns never show as a seam.
    for (int i = -1; i <= 1; ++i)
        AddSprite("Hills", "Hills", {15.98f * static_cast<float>(i), -5 + 2.25f, 0}, -90);
    // Order -95 puts the clouds in front of the sky but behind the hills.
    AddSprite("Cloud", "Cloud", {-6.2f, 2.6f, 0}, -95);
    AddSprite("Cloud", "Cloud", {6.0f, 3.3f, 0}, -95)->transform()->SetLocalScale({0.7f, 0.7f, 1});

    // Letters stand on one ground line: their pivot is the bottom of their ink.
    const float letterX[] = {-3.2f, -0.4f, 2.4f};
    for (int i = 0; i < 3; ++i)
        AddSprite("Letter", std::string("Letter/") + LETTERS[i], {letterX[i], -3.0f, 0}, 10)->sprite.pivot = {
            0.5f, 0};
    SpriteRenderer* bubble = AddSprite("Bubble", "Bubble", {5.2f, 0.6f, 0}, 20);
    SpriteRenderer* star = AddSprite("Star", "Star", {-6.0f, 0.9f, 0}, 20);

    GameObject* burstObject = GameObject::Create("Sparkles");
    // Level with the middle letter, whose x is also -0.4.
    burstObject->transform()->SetPosition({-0.4f, 0.2f, 0});
    auto* burst = burstObject->AddComponent<ParticleSystem>();
    // With no start on awake, no loop and a rate of 0, the system emits nothing by itself;
    // sparkles come from the Emit call in OnButtonClicked.
    burst->playOnAwake = false;
    burst->loop = false;
    burst->emissionRate = 0;
    burst->startLifetime = 1.2f;
    burst->startSpeedMin = 2.5f;
    burst->startSpeedMax = 6.5f;
    burst->startSize = 0.45f;
    burst->coneAngle = 180;
    burst->shapeRadius = 0.3f;
    burst->gravity = {0, -6, 0};
    // Sparkles keep their own colours and fade from opaque to fully transparent over their
    // lifetime.
    burst->colorOverLifetime = Gradient(Color::white(), Color{1, 1, 1, 0});
    burst->sprite.texture = Resources::LoadTexture(std::string(ART_PREFIX) + "Sparkle");
    burst->sprite.pixelsPerUnit = PIXELS_PER_UNIT;
    burst->sortingOrder = 30;

    GameObject* canvasObject = GameObject::Create<RectTransform>("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, 800};
    // Weighs the width and height ratios equally. On a 1280 by 800 screen both are 1, so a canvas
    // unit is one pixel.
    scaler->matchWidthOrHeight = 0.5f;
    canvasObject->AddComponent<GraphicRaycaster>();

    RectTransform* panel =
        AddRect("Panel", canvasObject->transform(), {0.5f, 1}, {0.5f, 1}, {684, 174}, {0, -12});
    auto* panelImage = panel->gameObject()->AddComponent<Image>();
    panelImage->sprite.texture = Resources::LoadTexture(std::string(ART_PREFIX) + "Panel");

    // The 44 units from the panel's left edge are its 12 of shadow margin plus 32 inside the card.
    RectTransform* label = AddRect("Label", panel, {0, 0.5f}, {0, 0.5f}, {470, 120}, {44, 0});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->text = "Zorbly renderer demo\nTap the green button!";
    text->fontSize = 34;
    text->alignment = TextAnchor::MiddleLeft;
    text->color = art::Palette::INK;
    // Keeps the label from catching pointer hits, since it is there only to be read.
    text->raycastTarget = false;

    // The argument must equal the diameter DrawArt passes to ButtonTexture, or the picture would
    // be scaled to a rect of another size.
    float side = static_cast<float>(art::ButtonTextureSide(96));
    RectTransform* buttonRect = AddRect("Button", panel, {1, 0.5f}, {1, 0.5f}, {side, side}, {-36, 2});
    auto* buttonImage = buttonRect->gameObject()->AddComponent<Image>();
    buttonImage->sprite.texture = Resources::LoadTexture(std::string(ART_PREFIX) + "Button");
    // Pixels with an alpha below one half do not count as hits, so a tap on the clear corners of
    // the square rect misses the round button.
    buttonImage->alphaHitTestMinimumThreshold = 0.5f;
    auto* button = buttonRect->gameObject()->AddComponent<Button>();
    button->targetGraphic = buttonImage;

    // Delivers pointer events to the UI; the button gets no clicks without it.
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();

    // Comes last because it needs the objects made above. Its refs must be set before Start runs,
    // as Start reads the bubble's position through one of them.
    auto* demo = GameObject::Create("Demo")->AddComponent<DemoScene>();
    demo->burst = burst;
    demo->bubble = bubble->transform();
    demo->star = star->transform();
    button->onClick.Add(demo, &DemoScene::OnButtonClicked);
}

}  // namespace

// Only hands over callbacks, so it must run before the scene is loaded by name or a picture is
// requested under the prefix.
void DemoScene::Register() {
    Resources::RegisterTextureProvider(ART_PREFIX, DrawArt);
    SceneManager::RegisterScene(SCENE_NAME, {.prepare = PrepareArt, .build = Build});
}

// The cue plays even when the particle system is gone; only the sparkles depend on the ref.
void DemoScene::OnButtonClicked() {
    AudioManager::Instance().Play("chime");
    if (ParticleSystem* p = burst.get()) p->Emit(BURST_COUNT);
}

// Keeps the resting position that Update measures from. Adding each offset to the current position
// instead would make the bubble drift away.
void DemoScene::Start() {
    if (Transform* b = bubble.get()) bubbleHome_ = b->position();
}

void DemoScene::Update() {
    // Both motions are computed from the engine's time alone, not from the previous frame, so the
    // same time gives the same pose at any frame rate.
    float t = Engine::Current().time();
    if (Transform* b = bubble.get())
        b->SetPosition(bubbleHome_ + Vector3{0.15f * std::sin(t * 0.9f), 0.3f * std::sin(t * 1.4f), 0});
    // Rocks the star up to 8 degrees to either side.
    if (Transform* s = star.get()) s->SetLocalEulerAngles({0, 0, 8 * std::sin(t * 1.1f)});
}
