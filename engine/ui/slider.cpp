/*
 * Keeps a number within its range and shows it by the horizontal anchors of the fill and the
 * handle. Drags, range changes and code all end in SetValue, which rounds, clamps, places both
 * parts and then raises the event if asked to.
 */
#include "engine/ui/slider.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {

void Slider::Describe(Type<Slider>& type) {
    type.Name("Slider")
        .Base<Selectable>()
        .Field("value", &Slider::value)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("onValueChanged", &Slider::onValueChanged);
}

void Slider::OnCreated() {
    if (!targetGraphic && handleRect) targetGraphic = handleRect->GetComponent<Graphic>();
    // Brings the value that was loaded into its range and places the parts, without telling
    // listeners.
    SetValue(value, Raise::NO);
}

void Slider::SetValue(float newValue, Raise raise) {
    // NaN is unequal even to itself, so once stored it would look like a change on each call.
    if (std::isnan(newValue)) return;
    const float before = value;
    // The range has the last word over rounding: with whole numbers and a maximum of 2.5, a 3
    // becomes 2.5.
    value = Clamp(wholeNumbers ? std::nearbyint(newValue) : newValue, minValue, maxValue) + 0.0f;  // never -0

    const float along = NormalizedValue();
    // Runs even if the value is the same, since a new range moves the parts too. The vertical
    // anchors are kept.
    if (fillRect) fillRect->SetAnchors({{0, fillRect->AnchorMin().y}, {along, fillRect->AnchorMax().y}});
    if (handleRect) handleRect->SetAnchors({{along, handleRect->AnchorMin().y}, {along, handleRect->AnchorMax().y}});
    if (value != before && raise == Raise::YES) onValueChanged.Invoke(value);
}

// In doubles, because the range may be wider than the largest float.
float Slider::NormalizedValue() const {
    const double span = static_cast<double>(maxValue) - minValue;
    // A range from -10 to 30 puts 0 at 0.25. A range without width gives 0 instead of a division
    // by zero.
    return span > 0 ? Clamp01(static_cast<float>((static_cast<double>(value) - minValue) / span)) : 0;
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    SetValue(value, Raise::NO);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    SetValue(value, Raise::NO);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!AcceptsInput()) return;
    const Ref<RectTransform> moving = handleRect ? handleRect : fillRect;
    const RectTransform& track = moving && moving->ParentRect() ? *moving->ParentRect() : GetRectTransform();
    const std::optional<Vec2> point = ScreenToLocalPoint(track, event.position);
    if (!point) return;
    const Rect area = track.GetRect();
    const double along = InverseLerp(area.x, area.Max().x, point->x);
    // Weighs the two ends in doubles rather than adding a share of their difference, which could
    // overflow a float for a very wide range.
    SetValue(static_cast<float>(minValue * (1 - along) + maxValue * along));
}

}  // namespace engine
