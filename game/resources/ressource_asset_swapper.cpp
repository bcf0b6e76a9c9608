/*
 * Feeds hit point changes to the base class as wear. The init event must come first, since it
 * supplies the `Health` that each update reads: a coefficient of 0.75 becomes 0.25.
 */
#include "game/resources/ressource_asset_swapper.h"

namespace game {

void RessourceAssetSwapper::Describe(Type<RessourceAssetSwapper>& type) {
    type.Name("Resources.Behaviour.RessourceAssetSwapper")
        .Base<AssetsSwapper>()
        .Inject("_initEvent", &RessourceAssetSwapper::_initEvent)
        .Inject("_hpUpdateEvent", &RessourceAssetSwapper::_hpUpdateEvent);
}

void RessourceAssetSwapper::OnCreated() {
    AssetsSwapper::OnCreated();
    Listen(_initEvent, &RessourceAssetSwapper::OnInit);
    Listen(_hpUpdateEvent, &RessourceAssetSwapper::OnHpUpdated);
}

}  // namespace game
