#pragma once

#include <fmt/format.h>

#include <optional>

#include "engine/scene/component.h"
#include "engine/system/log.h"
#include "gameplay/spatial/quad_tree.h"

namespace gameplay {

/// Keeps a quadtree of some live items, rebuilt every tenth frame before anything asks it. Items that are gone or
/// outside its bounds are left out; the first one outside is named in a warning, since no query will find it.
/// A subclass describes itself with `Base<QuadTreeSystem<T>>()`.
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
            if (!item) continue;
            if (_quadTree->Contains(item)) {
                _quadTree->Insert(item);
            } else if (!std::exchange(_warnedOutside, true)) {
                WarnOutside(*item);
            }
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

    template <class Item>
    void WarnOutside(const Item& item) const {
        const Vec2 position = item.Position2D();
        std::string name = "an item";
        if constexpr (requires { item.Path(); }) name = item.Path();
        const Rect& bounds = _quadTree->GetBounds();
        Log::Warning(
            fmt::format("{} leaves out {} at ({}, {}), outside its bounds (x:{}, y:{}, width:{}, height:{}); "
                        "no query finds it. Further items outside are left out without a word.",
                        Path(), name, position.x, position.y, bounds.x, bounds.y, bounds.width, bounds.height));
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
    bool _warnedOutside = false;
};

}  // namespace gameplay
