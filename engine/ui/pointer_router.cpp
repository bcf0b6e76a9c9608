/*
 * Each frame, takes the input's pointer changes in order and sends the matching UI events to scene
 * objects. A press opens a record for the finger, moves update it, and a lift closes it. The
 * record holds the chain of objects under the finger, from the element hit up through its
 * ancestors. The press and drag targets are picked from that chain at the press and do not follow
 * the finger afterwards. The wheel keeps no record and goes straight to the first scroll handler
 * under the pointer.
 */
#include "engine/ui/pointer_router.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_system.h"

namespace engine {
namespace {

std::vector<Ref<SceneObject>> WithAncestors(const Ref<SceneObject>& element) {
    std::vector<Ref<SceneObject>> chain;
    if (!element) return chain;
    for (Ref<Transform> node = element->GetTransform(); node; node = node->Parent()) {
        chain.emplace_back(node->GetSceneObject());
    }
    return chain;
}

/// The first object that has any of the handlers.
template <class... Handlers>
Ref<SceneObject> FirstWith(const std::vector<Ref<SceneObject>>& chain) {
    for (const Ref<SceneObject>& object : chain) {
        // The callback is empty: only the answer of `Notify` counts, as the sign that a handler
        // was there.
        if (object && (object->Notify<Handlers>([](Handlers&) {}) || ...)) return object;
    }
    return {};
}

Ref<SceneObject> PressTarget(const std::vector<Ref<SceneObject>>& chain) {
    return FirstWith<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(chain);
}

template <class Handler>
void Send(const Ref<SceneObject>& object, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    if (object) object->Notify<Handler>([&](Handler& handler) { (handler.*hook)(event); });
}

}  // namespace

PointerRouter::PointerRouter() { Engine::Current().At(FrameStep::POINTERS, {this, &PointerRouter::Step}); }

void PointerRouter::Select(const Ref<SceneObject>& object) {
    // The new selection is stored before the old one hears of it, so a handler that selects again
    // starts from the current state.
    const Ref<SceneObject> before = std::exchange(_selected, object);
    if (before && before != object) before->Notify<IDeselectHandler>([](IDeselectHandler& each) { each.OnDeselect(); });
}

void PointerRouter::Step() {
    // An element can slide away from under a finger that rests.
    for (Pointer& pointer : _pointers) {
        if (!pointer.hovered.empty()) Hover(pointer, EventSystem::Raycast(pointer.event.position));
    }

    using enum PointerChange::Kind;
    for (const PointerChange& change : Input::PointerChanges()) {
        if (change.kind == DOWN) {
            Pointer& pointer = _pointers.emplace_back();
            pointer.event = {change.finger, change.position, Vec2(0), change.position};
            Press(pointer);
            continue;
        }
        const auto pointer =
            std::ranges::find_if(_pointers, [&](const Pointer& each) { return each.event.finger == change.finger; });
        // A finger whose press was not seen here has no record, and its changes are dropped.
        if (pointer == _pointers.end()) continue;
        Move(*pointer, change.position);
        if (change.kind == MOVE) continue;
        // A change that is neither a press, a move nor `UP` still ends the touch, but without a
        // click.
        Lift(*pointer, change.kind == UP);
        _pointers.erase(pointer);
    }

    if (const Vec2 notches = Input::ScrollDelta(); notches != Vec2(0)) TurnWheel(notches);
}

void PointerRouter::Press(Pointer& pointer) {
    const Ref<SceneObject> element = EventSystem::Raycast(pointer.event.position);
    // Told here as well, because `Hover` returns at once when a new finger presses on no element.
    Input::SetOverUi(pointer.event.finger, static_cast<bool>(element));
    // Fills the chain that both targets are picked from, so it has to come first.
    Hover(pointer, element);
    pointer.pressed = PressTarget(pointer.hovered);
    pointer.dragged = FirstWith<IDragHandler>(pointer.hovered);
    Select(pointer.pressed ? pointer.pressed : element);
    Send(pointer.pressed, &IPointerDownHandler::OnPointerDown, pointer.event);
}

void PointerRouter::Move(Pointer& pointer, const Vec2& position) {
    PointerEvent& event = pointer.event;
    if (position == event.position) return;
    event.delta = position - event.position;
    event.position = position;
    Hover(pointer, EventSystem::Raycast(position));
    if (!pointer.dragged) return;

    if (!pointer.dragging) {
        const int threshold = settings ? settings->PixelDragThreshold() : EventSystem::DEFAULT_DRAG_THRESHOLD;
        if (Distance(position, event.pressPosition) < threshold) return;
        pointer.dragging = true;
        // The drag takes the finger from a different pressed object, which hears its release now.
        // Emptying `pressed` keeps `Lift` from sending it a second release or a click. An object
        // that is both keeps its press until the lift.
        if (pointer.pressed != pointer.dragged) {
            Send(std::exchange(pointer.pressed, {}), &IPointerUpHandler::OnPointerUp, event);
        }
        Send(pointer.dragged, &IDragHandler::OnBeginDrag, event);
    }
    Send(pointer.dragged, &IDragHandler::OnDrag, event);
}

void PointerRouter::Lift(Pointer& pointer, bool mayClick) {
    // Settled before `OnPointerUp`, whose handlers may change the objects in the chain. Two empty
    // targets also compare equal, and `Send` then does nothing.
    const bool clicks = mayClick && !pointer.dragging && PressTarget(pointer.hovered) == pointer.pressed;
    Send(pointer.pressed, &IPointerUpHandler::OnPointerUp, pointer.event);
    if (clicks) Send(pointer.pressed, &IPointerClickHandler::OnPointerClick, pointer.event);
    if (pointer.dragging) Send(pointer.dragged, &IDragHandler::OnEndDrag, pointer.event);
    // Not by `Hover`: the finger events of this frame must still find the finger over the UI.
    for (const Ref<SceneObject>& left : pointer.hovered) Send(left, &IPointerExitHandler::OnPointerExit, pointer.event);
}

void PointerRouter::Hover(Pointer& pointer, const Ref<SceneObject>& element) {
    if (pointer.hovered.empty() ? !element : pointer.hovered.front() == element) return;
    Input::SetOverUi(pointer.event.finger, static_cast<bool>(element));
    const std::vector<Ref<SceneObject>> before = std::exchange(pointer.hovered, WithAncestors(element));
    // The chains are compared object by object, so moving from one child to its sibling sends
    // nothing to the parents they share.
    for (const Ref<SceneObject>& object : before) {
        if (std::ranges::count(pointer.hovered, object) == 0) {
            Send(object, &IPointerExitHandler::OnPointerExit, pointer.event);
        }
    }
    for (const Ref<SceneObject>& object : pointer.hovered) {
        if (std::ranges::count(before, object) == 0) Send(object, &IPointerEnterHandler::OnPointerEnter, pointer.event);
    }
}

void PointerRouter::TurnWheel(const Vec2& notches) {
    const Vec2 position = Input::PointerPosition();
    Send(FirstWith<IScrollHandler>(WithAncestors(EventSystem::Raycast(position))), &IScrollHandler::OnScroll,
         {0, position, notches, position});
}

}  // namespace engine
