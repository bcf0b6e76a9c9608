#pragma once

#include "engine/math/vector.h"

namespace engine {

/// One finger on the UI. Positions are in screen pixels.
struct PointerEvent {
    int finger = 0;
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    Vec2 pressPosition;
};

/// A rectangle catches touches while an active component beside it implements any of the interfaces below. An event
/// goes to the nearest object, at or above the one touched, that handles it.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
};

class IPointerDownHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Heard by the object that was pressed, wherever the finger lifts, and also when a drag above it takes the finger.
class IPointerUpHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// The finger has lifted on the object it pressed. It follows `OnPointerUp`.
class IPointerClickHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Entering and leaving are heard by every object above the one touched, too. A finger that lifts also leaves.
class IPointerEnterHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class IPointerExitHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// A drag begins once the finger has gone beyond the event system's threshold.
class IDragHandler : public virtual IPointerHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

/// The mouse wheel has turned over it. `delta` is in notches.
class IScrollHandler : public virtual IPointerHandler {
public:
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// Its object was the selected one, and a finger has pressed elsewhere.
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

}  // namespace engine
