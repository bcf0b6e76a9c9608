#pragma once

#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/layer.h"

namespace gameplay {

/// Marks a part of a piece of world UI that the player reads, such as a building's hit-point bar, its recipe or a price
/// board.
class KeepClear : public UIComponent {
public:
    static void Describe(Type<KeepClear>& type);

    /// Every one that is active, in the order in which they became so.
    static const std::vector<Ref<KeepClear>>& All();
    /// Active, and neither shrunk to nothing nor faded out.
    bool Shown() const;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    /// The nearest at or above it, looked up when it becomes active, since the labels ask every frame.
    Ref<CanvasGroup> _group;
};

}  // namespace gameplay
