#pragma once
// DragTarget: the drop area of the favourites game, laid over the heart. A drag released over it
// raises DropEvent with the dragged object. Only the finger that drags an item can drop it: a
// second finger that landed on the same item and is lifted over the area drops nothing.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class GameObject;
}

class DragTarget : public engine::Component, public engine::IDropHandler {
public:
    /// The area and the object dropped on it.
    engine::Event<DragTarget*, engine::GameObject*> DropEvent;

    void OnDrop(engine::PointerEventData& eventData) override;
};
