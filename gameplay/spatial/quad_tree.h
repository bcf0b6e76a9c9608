#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <vector>

#include "engine/math/rect.h"
#include "engine/system/error.h"
#include "gameplay/layer.h"

namespace gameplay {

/// Something that a quadtree can hold.
class IQuadTreeItem {
public:
    virtual ~IQuadTreeItem() = default;
    /// On the ground: the world's x and z.
    virtual Vec2 Position2D() const = 0;
};

/// A point quadtree. `T` is a `Ref` or a shared pointer to something with `Position2D`. An item is found where it was
/// when it was inserted, so a query never follows one, and may give one that has since been destroyed.
/// Clearing keeps the nodes, so that a rebuild allocates nothing.
template <class T>
class QuadTree {
public:
    /// A leaf this deep grows instead of splitting, since items on one point can never be parted.
    static constexpr int MAX_DEPTH = 10;

    QuadTree(int capacity, const Rect& bounds, int depth = 0) : _bounds(bounds), _capacity(capacity), _depth(depth) {}

    const Rect& GetBounds() const { return _bounds; }
    bool HasChildren() const { return _hasChildren; }
    bool Contains(const T& item) const { return _bounds.Contains(item->Position2D()); }

    /// Throws `RangeError` for an item outside the bounds.
    void Insert(const T& item) {
        const Vec2 position = item->Position2D();
        RequireInside(position);
        Insert({position, item});
    }

    void Remove(const T& item) {
        if (_hasChildren) {
            for (QuadTree& quadrant : _quadrants) quadrant.Remove(item);
        } else if (const auto found = std::ranges::find(_storedItems, item, &Stored::item);
                   found != _storedItems.end()) {
            _storedItems.erase(found);
        }
    }

    void Clear() {
        _storedItems.clear();
        if (!std::exchange(_hasChildren, false)) return;
        for (QuadTree& quadrant : _quadrants) quadrant.Clear();
    }

    /// Of a node that has been split.
    const QuadTree& GetQuadrant(const T& item) const {
        RequireInside(item->Position2D());
        return _quadrants.at(QuadrantIndex(item->Position2D()));
    }

    /// `visit` must not change the tree.
    template <class Visit>
    void ForEachInArea(const Rect& area, Visit&& visit) const {
        if (!_bounds.Overlaps(area)) return;
        if (_hasChildren) {
            for (const QuadTree& quadrant : _quadrants) quadrant.ForEachInArea(area, visit);
        }
        for (const Stored& stored : _storedItems) {
            if (area.Contains(stored.position)) visit(stored.item);
        }
    }

    /// Fills the front of `items` and says how many it found. Throws `RangeError` when they do not fit.
    int GetItemsInArea(const Rect& area, std::span<T> items) const {
        std::size_t count = 0;
        ForEachInArea(area, [&](const T& item) {
            if (count == items.size()) {
                throw RangeError(fmt::format("items array provided is too short need {}, has {}", count, items.size()));
            }
            items[count++] = item;
        });
        return static_cast<int>(count);
    }

private:
    struct Stored {
        Vec2 position;
        T item;
    };

    void RequireInside(const Vec2& position) const {
        if (_bounds.Contains(position)) return;
        throw RangeError(fmt::format(
            "item ({}, {}) not contained in any quadrant, maybe size of bounds is too small (x:{}, y:{}, width:{}, "
            "height:{})",
            position.x, position.y, _bounds.x, _bounds.y, _bounds.width, _bounds.height));
    }

    /// By the centre rather than by the children's bounds, between which rounding could leave a crack.
    std::size_t QuadrantIndex(const Vec2& position) const {
        const Vec2 center = _bounds.Center();
        return (position.x >= center.x ? 1 : 0) + (position.y >= center.y ? 2 : 0);
    }

    void Insert(Stored&& stored) {
        if (_hasChildren) return _quadrants[QuadrantIndex(stored.position)].Insert(std::move(stored));
        _storedItems.push_back(std::move(stored));
        if (std::ssize(_storedItems) >= _capacity && _depth < MAX_DEPTH) Split();
    }

    void Split() {
        const Vec2 half = _bounds.Size() * 0.5f;
        for (auto i = static_cast<int>(_quadrants.size()); i < 4; ++i) {
            const Vec2 corner = _bounds.Min() + half * Vec2(i % 2, i / 2);
            _quadrants.emplace_back(_capacity, Rect{corner.x, corner.y, half.x, half.y}, _depth + 1);
        }
        _hasChildren = true;
        for (Stored& stored : _storedItems) Insert(std::move(stored));
        _storedItems.clear();
    }

    Rect _bounds;
    int _capacity;
    int _depth;
    bool _hasChildren = false;
    std::vector<Stored> _storedItems;
    std::vector<QuadTree> _quadrants;
};

}  // namespace gameplay
