#pragma once

#include "engine/ui/selectable.h"

namespace engine {

/// Shows and sets how far a scroll view has gone, from 0 at the bottom or left to 1. The handle travels across its
/// own parent.
class Scrollbar : public Selectable, public IDragHandler {
public:
    static void Describe(Type<Scrollbar>& type);

    float Value() const { return value; }
    void SetValue(float newValue, Raise raise = Raise::YES);
    /// The handle's share of the track.
    float Size() const { return size; }
    void SetSize(float share);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    BindableEvent<float> onValueChanged;

protected:
    void OnCreated() override { Show(); }

private:
    Axis GetAxis() const { return vertical ? VERTICAL : HORIZONTAL; }
    std::optional<float> TrackFraction(const Vec2& screen) const;
    void Show();

    float value = 0;
    float size = 0.2f;
    bool vertical = true;
    Ref<RectTransform> handleRect;

    /// Where the finger holds the handle, from its start, as a share of the track.
    float _grip = 0;
};

}  // namespace engine
