/*
 * Scrolls content by moving its anchored position, whether a drag, the wheel, a scrollbar or code
 * asks for it. The offset is worked out from where the content lies in the viewport, and MoveTo
 * turns a wanted offset into a step from there. LateUpdate either coasts or, while a finger holds
 * the content, measures its speed for the fling to come. Report then compares the result with what
 * it last told, and passes changes to the bars, the subclass and the listeners.
 */
#include "engine/ui/scroll_view.h"

#include "engine/system/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/scrollbar.h"

namespace engine {
namespace {

/// Offsets grow to the right and downwards.
constexpr Vec2 FLIP_Y{1, -1};

// Rates are per second, and lengths in canvas units.
constexpr float FRICTION = 2.5f;
// An overshoot shrinks by exp(-14 * seconds), so about a quarter of it is left after a tenth of a
// second.
constexpr float SPRING = 14;
// At 60 frames a second the tracked velocity goes a third of the way to the newest measurement
// each frame, which evens out jerky fingers.
constexpr float VELOCITY_TRACKING = 20;
constexpr float RESTING_SPEED = 10;
constexpr float RESTING_DISTANCE = 0.5f;
constexpr float MAX_OVERSHOOT = 240;
constexpr float WHEEL_STEP = 120;

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Name("ScrollView")
        .Field("content", &ScrollView::content)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("horizontalScrollbar", &ScrollView::horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollView::verticalScrollbar)
        .Field("onValueChanged", &ScrollView::onValueChanged);
}

void ScrollView::OnCreated() {
    for (const Axis axis : {HORIZONTAL, VERTICAL}) {
        const Ref<Scrollbar>& bar = axis == HORIZONTAL ? horizontalScrollbar : verticalScrollbar;
        if (!bar) continue;
        bar->onValueChanged.AddListener(
            {this, [axis](ScrollView& self, float position) { self.SetNormalizedPosition(axis, position); }});
    }
}

// Forgets the finger and the fling, so that neither carries on when the view is active again.
void ScrollView::OnDeactivated() {
    _finger.reset();
    _velocity = Vec2(0);
}

// Reads content without a check, so whoever calls this, or the offset methods built on it, needs
// content to be set.
RectTransform& ScrollView::Viewport() const {
    RectTransform* parent = content->ParentRect();
    return parent ? *parent : GetRectTransform();
}

// Compares the top left corners of both rectangles in the viewport's space. With the viewport's
// top at 0 and the content's at 150, the content has moved up by 150 and the offset is 150.
Vec2 ScrollView::Offset() const {
    const Rect view = Viewport().GetRect();
    const Rect own = content->GetRect();
    const Vec2 corner = Vec2(content->LocalPosition()) + Vec2(own.x, own.Max().y);
    return (Vec2(view.x, view.Max().y) - corner) * FLIP_Y;
}

// Content smaller than the viewport gives 0 rather than a negative end, so both of its ends are
// the top left.
Vec2 ScrollView::MaxOffset() const { return glm::max(content->Size() - Viewport().Size(), 0.0f); }

void ScrollView::SetOffset(const Vec2& offset) {
    _velocity = Vec2(0);
    MoveTo(glm::clamp(offset, Vec2(0), MaxOffset()));
    Report();
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 offset = Offset();
    const Vec2 max = MaxOffset();
    return {InverseLerp(0, max.x, offset.x), 1 - InverseLerp(0, max.y, offset.y)};
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    Layout::Flush();
    Vec2 offset = Offset();
    // Vertical positions count from the bottom but offsets from the top: position 0.25 with a
    // largest offset of 400 gives 300.
    offset[axis] = MaxOffset()[axis] * (axis == HORIZONTAL ? position : 1 - position);
    SetOffset(offset);
}

// Does not clamp, because drags and flings may pass the ends. The two flags multiply the step as 0
// or 1, so an axis that is switched off stays put.
void ScrollView::MoveTo(const Vec2& offset) {
    const Vec2 step = (Offset() - offset) * FLIP_Y * Vec2(horizontal, vertical);
    content->SetAnchoredPosition(content->AnchoredPosition() + step);
}

// Turns a screen point into the direction of offsets: a finger that moves up by 30 units raises
// the vertical offset by 30.
std::optional<Vec2> ScrollView::FingerOffset(const Vec2& screen) const {
    const std::optional<Vec2> point = content ? ScreenToLocalPoint(Viewport(), screen) : std::nullopt;
    if (!point) return std::nullopt;
    return -*point * FLIP_Y;
}

void ScrollView::OnPointerDown(const PointerEvent&) { _velocity = Vec2(0); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // Takes hold where the finger was before this event's movement, so that movement is not lost.
    // A second finger cannot take over while one holds the content.
    const std::optional<Vec2> point = FingerOffset(event.position - event.delta);
    if (_finger || !point) return;
    _finger = event.finger;
    _grabPoint = *point;
    _grabOffset = Offset();
    _velocity = Vec2(0);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = FingerOffset(event.position);
    if (_finger != event.finger || !point) return;
    // Measured from the grab, not from the last event, so the damping below does not add up and
    // the content comes back the way it went.
    const Vec2 wanted = _grabOffset + *point - _grabPoint;
    const Vec2 allowed = glm::clamp(wanted, Vec2(0), MaxOffset());
    const Vec2 beyond = wanted - allowed;
    // Past an end the content lags more and more behind the finger and never gets beyond
    // MAX_OVERSHOOT: 480 units too far show as 120.
    MoveTo(allowed + beyond * MAX_OVERSHOOT / (glm::abs(beyond) + 2 * MAX_OVERSHOOT));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (_finger == event.finger) _finger.reset();
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (!content) return;
    // A view that does not scroll vertically turns the wheel's vertical movement into a horizontal
    // one.
    SetOffset(Offset() + (vertical ? event.delta * FLIP_Y : Vec2(event.delta.x - event.delta.y, 0)) * WHEEL_STEP);
}

void ScrollView::LateUpdate() {
    if (!content) return;
    // The ends must be those of the content as it will be drawn.
    Layout::Flush();
    const float seconds = Time::UnscaledDelta();
    if (!_finger) {
        Coast(seconds);
    } else if (seconds > 0) {
        // OnDrag moves without reporting, so the difference covers what the finger did since the
        // last report. The check above keeps a frame of no length from dividing by zero.
        _velocity = Lerp(_velocity, (Offset() - _reportedOffset) / seconds, VELOCITY_TRACKING * seconds);
    }
    Report();
}

void ScrollView::Coast(float seconds) {
    const Vec2 before = Offset();
    const Vec2 max = MaxOffset();
    Vec2 offset = before;
    for (const Axis axis : {HORIZONTAL, VERTICAL}) {
        if (!Scrolls(axis)) continue;
        float& speed = _velocity[axis];
        offset[axis] += speed * seconds;
        const float allowed = Clamp(offset[axis], 0.0f, max[axis]);
        const float beyond = Clamp(offset[axis] - allowed, -MAX_OVERSHOOT, MAX_OVERSHOOT);
        // The exponential makes the slowing the same at any frame rate. Beyond an end the speed
        // dies much faster, leaving the spring to bring the content back.
        speed *= std::exp(-(beyond == 0 ? FRICTION : 2 * SPRING) * seconds);
        if (std::abs(speed) < RESTING_SPEED) speed = 0;
        // The spring alone would never quite arrive, so the last half unit is dropped at once.
        offset[axis] = allowed + (std::abs(beyond) < RESTING_DISTANCE ? 0 : beyond * std::exp(-SPRING * seconds));
    }
    // Content at rest is left alone, so rounding in the offset does not nudge it every frame.
    if (Distance(offset, before) > 0.01f) MoveTo(offset);
}

void ScrollView::Report() {
    const Vec2 offset = Offset();
    const Vec2 view = Viewport().Size();
    const Vec2 whole = content->Size();
    // The sizes count as well, since they change the bars even when the offset stays. They start
    // at -1, which lets the first report through at offset zero.
    if (offset == _reportedOffset && view == _reportedViewport && whole == _reportedContent) return;
    // Stored before anyone is told, so a listener that scrolls again is compared with this state.
    _reportedOffset = offset;
    _reportedViewport = view;
    _reportedContent = whole;

    const Vec2 position = NormalizedPosition();
    for (const Axis axis : {HORIZONTAL, VERTICAL}) {
        const Ref<Scrollbar>& bar = axis == HORIZONTAL ? horizontalScrollbar : verticalScrollbar;
        if (!bar) continue;
        bar->SetSize(whole[axis] > view[axis] ? view[axis] / whole[axis] : 1);
        // Without Raise::NO the bar would call SetNormalizedPosition, which stops the fling that
        // is being reported.
        bar->SetValue(position[axis], Raise::NO);
    }
    OnScrolled();
    onValueChanged.Invoke(position);
}

}  // namespace engine
