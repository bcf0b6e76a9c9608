/*
 * Fills a type registry with the scene's types and DataAsset first, then lets physics, animation,
 * render and UI each add their own.
 */
#include "engine/register_types.h"

#include "engine/animation/register_types.h"
#include "engine/content/data_asset.h"
#include "engine/physics/register_types.h"
#include "engine/render/register_types.h"
#include "engine/scene/transform.h"
#include "engine/types/type_registry.h"
#include "engine/ui/register_types.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<SceneObject, Component, Transform, DataAsset>();
    RegisterPhysicsTypes(types);
    RegisterAnimationTypes(types);
    RegisterRenderTypes(types);
    RegisterUiTypes(types);
}

}  // namespace engine
