#pragma once

#include <vector>

#include "tools/playtest/game_run.h"

namespace playtest {

/// The way from anywhere in the level to within some range of a goal, round whatever is solid now.
class Route {
public:
    Route(const Vec3& goal, float range);

    /// Where to head from there.
    Vec3 DirectionFrom(const Vec3& position) const;

private:
    using Cell = glm::ivec2;

    static Cell CellOf(const Vec3& position);
    static Vec3 CenterOf(const Cell& cell);
    static std::size_t IndexOf(const Cell& cell);

    void MarkSolids();
    void Flood(float range);
    Cell Downhill(const Cell& from) const;

    Vec3 _goal;
    /// Steps to the goal, for each cell.
    std::vector<int> _steps;
};

}  // namespace playtest
