#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/scene/ref.h"

namespace engine {

/// The active components of one type, oldest first, for a type that looks among all of them (the main camera, the
/// live view, the present sun). A component joins in `OnActivated` and leaves in `OnDeactivated`. One list per engine.
template <class T>
class ActiveList {
public:
    static const std::vector<Ref<T>>& All() { return Items(); }
    static void Add(T& item) { Items().emplace_back(item); }
    static void Remove(T& item) { std::erase(Items(), Ref<T>(item)); }
    /// Makes it the newest, if it is in the list.
    static void MoveToEnd(T& item) {
        if (std::erase(Items(), Ref<T>(item)) > 0) Items().emplace_back(item);
    }

private:
    static std::vector<Ref<T>>& Items() { return Engine::Slot<ActiveList>()._items; }

    std::vector<Ref<T>> _items;
};

}  // namespace engine
