#pragma once

#include "engine/scene/component.h"
#include "game/layer.h"

namespace game {

/// Beside a `MeshSlicer`: that part breaks with another number of cuts.
class ResourceCuts : public Component {
public:
    static void Describe(Type<ResourceCuts>& type);

    int Cuts() const { return _cuts; }

private:
    int _cuts = 2;
};

}  // namespace game
