#pragma once

#include "engine/ui/selectable.h"

namespace engine {

/// A number chosen by dragging from left to right. It sets the anchors of its fill and its handle, each of which
/// travels across its own parent.
class Slider : public Selectable, public IDragHandler {
public:
    static void Describe(Type<Slider>& type);

    float Value() const { return value; }
    void SetValue(float newValue, Raise raise = Raise::YES);
    float NormalizedValue() const;
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    /// These two keep the value valid without raising `onValueChanged`.
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole);
    const Ref<RectTransform>& HandleRect() const { return handleRect; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    BindableEvent<float> onValueChanged;

protected:
    void OnCreated() override;

private:
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
};

}  // namespace engine
