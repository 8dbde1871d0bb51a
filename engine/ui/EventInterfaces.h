#pragma once
// The pointer handler interfaces. A component receives an event by implementing the interface
// (class Bubble : public Component, public IPointerClickHandler). The event system delivers each
// event to the first object, from the one under the pointer up through its parents, that has an
// enabled component implementing it — and there to every such component, in component order.
//
// Per pointer, in order: OnPointerDown at the press (and OnInitializePotentialDrag on the drag
// receiver); OnBeginDrag once the pointer has moved dragThreshold pixels from the press, then
// OnDrag on each frame it moves; at the release OnPointerUp, then OnPointerClick when it is
// released over the object that took the press and no drag began, else OnDrop on the object
// under the pointer when a drag was going on, then OnEndDrag.
namespace engine {

class PointerEventData;

class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

}  // namespace engine
