#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/resources/resource_reward_collector_controller.h"

namespace game {

/// Pops up "+5" and the resource's icon when its hero picks something up. Its animator has a state "Collect".
class ResourceCollectUI : public EntityBehavior {
public:
    static void Describe(Type<ResourceCollectUI>& type);

protected:
    void OnCreated() override;

private:
    void OnCollected(Ref<ResourceRewardData> kind, int amount);

    Ref<Text> _amountText;
    Ref<Image> _icon;
    Ref<Animator> _animator;
    Ref<CollectEvent> _collectEvent;
};

}  // namespace game
