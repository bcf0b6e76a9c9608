#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/profile/xp_data.h"

namespace analytics {
class AnalyticsManager;
}
namespace gameplay {
class TweenedProgressBar;
}

namespace game {

class AmountTweener;
class PlayerProfile;

/// Shows the player's level, badge and the points won in that level out of those it takes, and fills up through the
/// levels gained in a match.
class XpBar : public Component {
public:
    static void Describe(Type<XpBar>& type);

    void InitWithCurrentXp();
    void InitWithXpStep(const XpData::XpStep& step, int xp);
    /// Takes the place of a fill that is still running.
    void DoXpTween(int prev, int current, float delay);

protected:
    void OnCreated() override;

private:
    Routine ProgressRoutine(int prev, int current, float delay);
    void ShowLevel(const XpData::XpStep& step);
    void ShowGoal(const XpData::XpStep& step);
    void CountUp(const XpData::XpStep& step, std::int64_t from, std::int64_t to);

    Ref<TweenedProgressBar> progressBar;
    Ref<Text> xpStepText;
    Ref<AmountTweener> xpAmountTweener;
    Ref<Transform> toBump;
    Ref<Image> badgeImage;
    Ref<XpData> xpData;
    Ref<PlayerProfile> playerProfile;
    Ref<AnalyticsManager> analyticsManager;

    RoutineHandle _progressRoutine;
};

}  // namespace game
