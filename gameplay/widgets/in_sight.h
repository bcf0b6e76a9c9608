#pragma once

#include <optional>
#include <vector>

#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "gameplay/layer.h"

namespace gameplay {

/// Marks a figure that the player must always see, such as his own hero: the world's pieces that are told to
/// (`ClearOfHud`) keep off it.
class InSight : public Component {
public:
    static void Describe(Type<InSight>& type);

    /// In pixels, of every one that is active and before the camera.
    static std::vector<Rect> Taken();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    /// In pixels, around the figure drawn by its own renderer at rest; none while it is behind the camera.
    std::optional<Rect> PixelRect() const;
};

}  // namespace gameplay
