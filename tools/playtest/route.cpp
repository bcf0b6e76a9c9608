/*
 * Finds ways over a flat grid of half-unit cells. The constructor marks the solid cells first,
 * then floods outwards from the goal, so that each cell it reaches holds its number of steps;
 * DirectionFrom walks down those numbers. Nothing updates the grid afterwards, so solids that move
 * later call for a new Route.
 */
#include "tools/playtest/route.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/common/layer_tag_constants.h"

namespace playtest {

namespace {

constexpr float CELL_SIZE = 0.5f;
/// A square about the origin, larger than any level.
constexpr int CELLS_ACROSS = 160;
/// A little more than a hero's radius.
constexpr float CLEARANCE = 0.6f;
constexpr int LOOK_AHEAD = 3;

// Must stay below SOLID and above any real count: Downhill can then leave a solid cell for an
// unreached one, and one comparison in DirectionFrom catches both.
constexpr int UNREACHED = std::numeric_limits<int>::max() - 1;
constexpr int SOLID = std::numeric_limits<int>::max();

}  // namespace

Route::Route(const Vec3& goal, float range) : _goal(Flat(goal)), _steps(CELLS_ACROSS * CELLS_ACROSS, UNREACHED) {
    MarkSolids();
    Flood(range);
}

// Never on the rim, so that every cell it gives has all its neighbours.
Route::Cell Route::CellOf(const Vec3& position) {
    // The origin falls in cell 80: x = 1.3 gives 82.6, so cell 82, whose center is at 1.25.
    const Cell cell(FloorToInt(position.x / CELL_SIZE + CELLS_ACROSS / 2),
                    FloorToInt(position.z / CELL_SIZE + CELLS_ACROSS / 2));
    return glm::clamp(cell, 1, CELLS_ACROSS - 2);
}

Vec3 Route::CenterOf(const Cell& cell) {
    const Vec2 center = (Vec2(cell - CELLS_ACROSS / 2) + 0.5f) * CELL_SIZE;
    return {center.x, 0, center.y};
}

std::size_t Route::IndexOf(const Cell& cell) { return cell.y * CELLS_ACROSS + cell.x; }

void Route::MarkSolids() {
    for (int i = 0; i < CELLS_ACROSS; ++i) {
        for (const Cell& rim : {Cell(i, 0), Cell(0, i), Cell(i, CELLS_ACROSS - 1), Cell(CELLS_ACROSS - 1, i)}) {
            _steps[IndexOf(rim)] = SOLID;
        }
    }
    for (const Ref<Collider>& collider : FindComponents<Collider>()) {
        if (collider->Layer() != LayerTagConstants::DefaultLayer || collider->IsTrigger() || !collider->IsEnabled())
            continue;
        const Bounds box = collider->WorldBounds();
        // Half a cell either way makes this mark the cells whose centers lie in the widened box. A
        // box from 1 to 2 widens to 0.4 to 2.6 and takes cells 81 to 84, with centers from 0.75 to
        // 2.25.
        const Cell min = CellOf(box.Min() - CLEARANCE + CELL_SIZE / 2);
        const Cell max = CellOf(box.Max() + CLEARANCE - CELL_SIZE / 2);
        for (int y = min.y; y <= max.y; ++y) {
            for (int x = min.x; x <= max.x; ++x) _steps[IndexOf({x, y})] = SOLID;
        }
    }
}

void Route::Flood(float range) {
    std::vector<Cell> front;
    const auto reach = [&](const Cell& cell, int steps) {
        if (_steps[IndexOf(cell)] != UNREACHED) return;
        _steps[IndexOf(cell)] = steps;
        front.push_back(cell);
    };
    const Cell min = CellOf(_goal - range);
    const Cell max = CellOf(_goal + range);
    for (int y = min.y; y <= max.y; ++y) {
        for (int x = min.x; x <= max.x; ++x) {
            if (Distance(CenterOf({x, y}), _goal) <= range) reach({x, y}, 0);
        }
    }
    for (std::size_t i = 0; i < front.size(); ++i) {
        // A copy, since `reach` adds to `front` and may move its cells in memory.
        const Cell cell = front[i];
        for (const Cell& side : {Cell(1, 0), Cell(-1, 0), Cell(0, 1), Cell(0, -1)}) {
            reach(cell + side, _steps[IndexOf(cell)] + 1);
        }
    }
}

Route::Cell Route::Downhill(const Cell& from) const {
    Cell best = from;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            const Cell cell = from + Cell(x, y);
            // A diagonal step between two solid cells is no way through.
            const bool squeezes =
                _steps[IndexOf({cell.x, from.y})] == SOLID && _steps[IndexOf({from.x, cell.y})] == SOLID;
            if (!squeezes && _steps[IndexOf(cell)] < _steps[IndexOf(best)]) best = cell;
        }
    }
    return best;
}

Vec3 Route::DirectionFrom(const Vec3& position) const {
    Cell ahead = CellOf(position);
    for (int i = 0; i < LOOK_AHEAD; ++i) ahead = Downhill(ahead);
    const int stepsLeft = _steps[IndexOf(ahead)];
    // With no lower neighbour, or where the flood never came, there is nothing to follow, so it
    // heads straight for the goal.
    const bool straightOn = ahead == CellOf(position) || stepsLeft >= UNREACHED;
    return Normalized((straightOn ? _goal : CenterOf(ahead)) - Flat(position));
}

}  // namespace playtest
