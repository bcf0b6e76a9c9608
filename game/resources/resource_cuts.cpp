/*
 * Exposes a part's own cut count to content, with 0 as lower bound.
 */
#include "game/resources/resource_cuts.h"

namespace game {

void ResourceCuts::Describe(Type<ResourceCuts>& type) {
    type.Name("Resources.Behaviour.ResourceCuts")
        .Field("_cuts", &ResourceCuts::_cuts, AtLeast{0, "a count cannot be negative"});
}

}  // namespace game
