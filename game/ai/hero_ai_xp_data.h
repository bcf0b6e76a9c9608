#pragma once

#include "engine/content/data_asset.h"
#include "game/layer.h"
#include "gameplay/sets/range_value.h"

namespace game {

class PlayerProfile;
class XpData;

/// How long bots hesitate, by the level of the player.
class HeroAIXpData : public DataAsset {
public:
    static void Describe(Type<HeroAIXpData>& type);

    const RangeFloatValue& GetRandomWaitStateTime() const;

    /// Seconds, from the first level on. The last serves all higher ones.
    std::vector<RangeFloatValue> randomWaitStateTimes;

protected:
    void OnLoaded() override;

private:
    Ref<XpData> _xpData;
    Ref<PlayerProfile> _playerProfile;
};

}  // namespace game
