/*
 * Reports an object released over this area, provided the releasing pointer is the one that holds
 * it.
 */
#include "minigames/favourites/DragTarget.h"

#include "engine/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "minigames/favourites/DragItem.h"

void DragTarget::OnDrop(engine::PointerEventData& eventData) {
    engine::GameObject* dragged = eventData.pointerDrag.get();
    if (!dragged) return;
    // An object without a DragItem passes this test and is reported too.
    if (const DragItem* item = dragged->GetComponent<DragItem>();
        item && !item->IsHeldBy(eventData.pointerId))
        return;
    DropEvent.Raise(this, dragged);
}
