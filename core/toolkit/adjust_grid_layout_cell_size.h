#pragma once

#include "core/layer.h"
#include "engine/scene/component.h"

namespace engine {
class GridLayoutGroup;
}

namespace core {

/// Keeps the cells of the grid beside it as large as its rectangle allows, and their aspect as it is.
class AdjustGridLayoutCellSize : public Component {
public:
    static void Describe(Type<AdjustGridLayoutCellSize>& type);

    /// From now on, the cells are fitted late in every frame.
    void UpdateCellSize() { shouldUpdate = true; }

    /// Otherwise only the axis with the fixed count is fitted, and the other may overflow.
    bool adjustBothAxis = true;

protected:
    void OnActivated() override { UpdateCellSize(); }

private:
    void LateUpdate() override;

    Ref<GridLayoutGroup> _grid;
    bool shouldUpdate = false;
};

}  // namespace core
