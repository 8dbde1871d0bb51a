#pragma once
// BtnScale: press feedback — the local scale jumps to scaleDown while pressed and to scaleUp on
// release.
#include "engine/Component.h"
#include "engine/Vector3.h"
#include "engine/ui/EventInterfaces.h"

class BtnScale : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler {
public:
    engine::Vector3 scaleDown = engine::Vector3::one();
    engine::Vector3 scaleUp = engine::Vector3::one();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};
