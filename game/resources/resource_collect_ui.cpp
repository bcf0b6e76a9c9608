/*
 * Shows the latest pickup. OnCreated subscribes to the collect event, and OnCollected restarts the
 * animation and fills in amount and icon.
 */
#include "game/resources/resource_collect_ui.h"

#include <fmt/format.h>

#include "engine/math/name_hash.h"
#include "game/resources/resource_reward_data.h"

namespace game {
namespace {

const int COLLECT_ANIM = NameHash("Collect");

}  // namespace

void ResourceCollectUI::Describe(Type<ResourceCollectUI>& type) {
    type.Name("ResourceRewardCollector.UI.ResourceCollectUI")
        .Base<EntityBehavior>()
        .Field("_amountText", &ResourceCollectUI::_amountText)
        .Field("_icon", &ResourceCollectUI::_icon)
        .Sibling("_animator", &ResourceCollectUI::_animator)
        .Inject("_collectEvent", &ResourceCollectUI::_collectEvent);
}

void ResourceCollectUI::OnCreated() {
    EntityBehavior::OnCreated();
    Listen(_collectEvent, &ResourceCollectUI::OnCollected);
}

// Amounts are not added up: 5 followed by 3 leaves "+3" on the popup. The kind is dereferenced, so
// the event must carry one.
void ResourceCollectUI::OnCollected(Ref<ResourceRewardData> kind, int amount) {
    _animator->Play(COLLECT_ANIM);
    _amountText->SetText(fmt::format("+{}", amount));
    _icon->SetSprite(kind->icon);
}

}  // namespace game
