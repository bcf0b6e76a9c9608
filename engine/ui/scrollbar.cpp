/*
 * Turns touches on the track into a value from 0 to 1, and places the handle by its anchors. Value
 * and size together decide where the handle is: it starts at value * (1 - size) of the track. A
 * press records where on the handle the finger is, and drags keep it there.
 */
#include "engine/ui/scrollbar.h"

#include "engine/ui/canvas.h"

namespace engine {

void Scrollbar::Describe(Type<Scrollbar>& type) {
    type.Name("Scrollbar")
        .Base<Selectable>()
        .Field("value", &Scrollbar::value)
        .Field("size", &Scrollbar::size)
        .Field("vertical", &Scrollbar::vertical)
        .Field("handleRect", &Scrollbar::handleRect)
        .Field("onValueChanged", &Scrollbar::onValueChanged);
}

void Scrollbar::SetValue(float newValue, Raise raise) {
    // Compares the clamped value, so dragging on past an end raises nothing more.
    if (Clamp01(newValue) == value) return;
    value = Clamp01(newValue);
    Show();
    if (raise == Raise::YES) onValueChanged.Invoke(value);
}

void Scrollbar::SetSize(float share) {
    constexpr float SMALLEST_TO_HOLD = 0.1f;
    size = std::max(Clamp01(share), SMALLEST_TO_HOLD);
    Show();
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    const std::optional<float> along = TrackFraction(event.position);
    if (!along) return;
    // With value 0.5 and size 0.2 the handle starts at 0.4, so a touch at 0.45 grips it at 0.05. A
    // touch at 0.9 misses it: the handle then jumps to centre on the finger, as far as the track
    // allows.
    _grip = *along - value * (1 - size);
    if (_grip < 0 || _grip > size) {
        _grip = size / 2;
        OnDrag(event);
    }
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    const std::optional<float> along = TrackFraction(event.position);
    // A handle that fills the track has nowhere to go, and would divide by zero here.
    if (along && size < 1 && AcceptsInput()) SetValue((*along - _grip) / (1 - size));
}

std::optional<float> Scrollbar::TrackFraction(const Vec2& screen) const {
    const RectTransform& track =
        handleRect && handleRect->ParentRect() ? *handleRect->ParentRect() : GetRectTransform();
    const std::optional<Vec2> point = ScreenToLocalPoint(track, screen);
    if (!point) return std::nullopt;
    const Rect area = track.GetRect();
    return InverseLerp(area.Min()[GetAxis()], area.Max()[GetAxis()], (*point)[GetAxis()]);
}

void Scrollbar::Show() {
    if (!handleRect) return;
    // Across the other axis the handle fills the track.
    Anchors anchors = Anchors::Stretch();
    anchors.min[GetAxis()] = value * (1 - size);
    anchors.max[GetAxis()] = anchors.min[GetAxis()] + size;
    handleRect->SetAnchors(anchors);
}

}  // namespace engine
