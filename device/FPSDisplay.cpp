#include "device/FPSDisplay.h"

#include <cmath>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

std::string FPSDisplay::FormatReadout(float frameSeconds) {
    const double fps = frameSeconds > 0 ? 1.0 / frameSeconds : 0.0;
    char text[64];
    std::snprintf(text, sizeof text, "%.0f fps (%.0f ms)", std::round(fps),
                  std::round(static_cast<double>(frameSeconds) * 1000));
    return text;
}

void FPSDisplay::Start() {
    const int w = engine::Screen::width(), h = engine::Screen::height() * 2 / 100;
    rect = {5, 2, static_cast<float>(w), static_cast<float>(h)};
    style = {
        .alignment = engine::TextAnchor::UpperLeft, .fontSize = h, .textColor = {0.3f, 0.3f, 0.3f, 0.9f}};

    // One canvas unit is one screen pixel: no scaler.
    engine::GameObject* canvasGo =
        engine::GameObject::Create<engine::RectTransform>("FPSCanvas", transform());
    canvasGo->AddComponent<engine::Canvas>()->sortingOrder = SORTING_ORDER;
    engine::GameObject* go =
        engine::GameObject::Create<engine::RectTransform>("FPSLabel", canvasGo->transform());
    auto* box = static_cast<engine::RectTransform*>(go->transform());
    box->SetAnchorMin({0, 1});
    box->SetAnchorMax({0, 1});
    box->SetPivot({0, 1});
    // The glyphs of an h-pixel font reach below a box h high (descenders, line gap): the text's
    // box runs on below the rectangle rather than cut them off, as an overflowing label would.
    box->SetSizeDelta({rect.width, rect.height * LABEL_OVERFLOW});
    box->SetAnchoredPosition({rect.x, -rect.y});
    auto* text = go->AddComponent<engine::Text>();
    text->raycastTarget = false;
    text->alignment = style.alignment;
    text->fontSize = style.fontSize;
    text->color = style.textColor;
    text->wrap = false;
    label_ = text;
}

void FPSDisplay::Update() {
    deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
}

void FPSDisplay::LateUpdate() {
    if (engine::Text* text = label_.get()) text->text = FormatReadout(deltaTime);
}
