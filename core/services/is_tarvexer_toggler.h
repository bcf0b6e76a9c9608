#pragma once

#include "core/layer.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace core {

/// Hides its scene object as soon as it is created.
class IsTarvexerToggler : public Component {
public:
    static void Describe(Type<IsTarvexerToggler>& type);

protected:
    void OnCreated() override { GetSceneObject().SetActive(false); }
};

}  // namespace core
