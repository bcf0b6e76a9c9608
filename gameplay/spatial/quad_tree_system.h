#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "gameplay/spatial/quad_tree.h"

namespace gameplay {

/// Keeps a quadtree of some live items, rebuilt every tenth frame before anything asks it. Items that are gone or
/// outside its bounds are left out. A subclass describes itself with `Base<QuadTreeSystem<T>>()`.
template <class T>
class QuadTreeSystem : public Component {
public:
    static constexpr int REFRESH_FRAMES_INTERVAL = 10;

    static void Describe(Type<QuadTreeSystem>& type) {
        type.Generic("Utils.QuadTreeSystem")
            .ExecutionOrder(-1000)
            .Field("_bounds", &QuadTreeSystem::_bounds)
            .Field("_maxObjectsPerCell", &QuadTreeSystem::_maxObjectsPerCell);
    }

    void Refresh() {
        _stale = false;
        _quadTree->Clear();
        for (const T& item : Items()) {
            if (item && _quadTree->Contains(item)) _quadTree->Insert(item);
        }
    }

    /// A `Refresh` that waits for the next query, so that many in a row cost one.
    void RefreshBeforeNextQuery() { _stale = true; }

    int GetItemsInArea(const Rect& area, std::span<T> items) { return Tree().GetItemsInArea(area, items); }

    template <class Visit>
    void ForEachInArea(const Rect& area, Visit&& visit) {
        Tree().ForEachInArea(area, visit);
    }

protected:
    virtual std::span<const T> Items() const = 0;

    /// An override calls this first.
    void OnCreated() override { _quadTree.emplace(_maxObjectsPerCell, _bounds); }

private:
    void Update() override {
        if (_framesCount == 0) Refresh();
        _framesCount = (_framesCount + 1) % REFRESH_FRAMES_INTERVAL;
    }

    const QuadTree<T>& Tree() {
        if (_stale) Refresh();
        return *_quadTree;
    }

    Rect _bounds;
    int _maxObjectsPerCell = 10;

    std::optional<QuadTree<T>> _quadTree;
    int _framesCount = 0;
    bool _stale = false;
};

}  // namespace gameplay
