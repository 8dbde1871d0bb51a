/*
 * Keeps a UI image matched to a letter object in the world. Each LateUpdate adds to the age and
 * calls Follow, which picks the picture by the name of the first active child, then copies the
 * object's size, scale and tilt to the image. Follow does not set the image's position, only its
 * pivot.
 */
#include "content/RisingLetterPicture.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void RisingLetterPicture::LateUpdate() {
    age_ += engine::Time::deltaTime();
    Follow();
}

void RisingLetterPicture::Follow() {
    engine::Image* picture = image.get();
    if (!picture) return;

    // The letter: the instance's active child.
    std::string letter;
    engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        const engine::GameObject* child = t->GetChild(i)->gameObject();
        if (child->activeSelf()) {
            letter = child->name();
            break;
        }
    }
    if (letter != shown_) {
        // Remembered even when no picture is found, so a missing one is not looked up again until
        // the letter changes.
        shown_ = letter;
        picture->sprite = {};
        if (auto found = pictures.find(letter); found != pictures.end())
            picture->sprite.texture = engine::Resources::LoadTexture(found->second);
    }
    const engine::TexturePtr& texture = picture->sprite.texture;
    picture->SetEnabled(texture != nullptr);
    if (!texture) return;

    // World units to canvas units: the camera's pixels per unit over the canvas's scale.
    const engine::Camera* camera = engine::Camera::main();
    const int screenHeight = engine::Screen::height();
    const float pixelsPerWorldUnit = camera && camera->orthographicSize > 0
                                         ? static_cast<float>(screenHeight) / (2 * camera->orthographicSize)
                                         : 100.0f;
    const engine::Canvas* root = canvas.get();
    const float canvasScale = root && root->scaleFactor > 0 ? root->scaleFactor : 1.0f;
    // With a screen 1080 high, orthographic size 5, canvas scale 1.5 and pixelsPerUnit 100, this
    // is 108 / 1.5 / 100 = 0.72, so a texture 300 wide becomes 216 canvas units.
    const float unitsPerTexel = pixelsPerWorldUnit / canvasScale / pixelsPerUnit;

    auto* rect = static_cast<engine::RectTransform*>(picture->transform());
    rect->SetSizeDelta({static_cast<float>(texture->width()) * unitsPerTexel,
                        static_cast<float>(texture->height()) * unitsPerTexel});
    const engine::Vector3 scale = t->lossyScale();
    rect->SetLocalScale({scale.x, scale.y, 1});
    rect->SetLocalRotation(engine::Quaternion::Euler(0, 0, t->eulerAngles().z));
    const float settled = settleSeconds > 0 ? std::clamp(age_ / settleSeconds, 0.0f, 1.0f) : 1.0f;
    // Smoothstep moves the pivot from the bottom edge to the centre: halfway through settleSeconds
    // it is 0.25, at the end 0.5. A settleSeconds of zero or less centres it at once.
    rect->SetPivot({0.5f, 0.5f * settled * settled * (3 - 2 * settled)});
    picture->SetAlpha(alpha_);
}
