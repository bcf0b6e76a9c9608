#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "gameplay/entities/health.h"

namespace gameplay {

class TweenedProgressBar;

/// Shows its entity's hit points as a bar and a number, while the entity lives.
class HpBar : public EntityBehavior {
public:
    static void Describe(Type<HpBar>& type);

protected:
    void OnCreated() override;

private:
    void OnInit(Ref<Health> health);
    void OnHpUpdated();
    void OnDeath();
    void ShowNumber();

    Ref<TweenedProgressBar> _progressBar;
    /// Optional.
    Ref<Text> _hpText;
    Ref<CanvasGroup> _canvasGroup;
    Ref<InitEvent> _initEvent;
    Ref<HpUpdateEvent> _hpUpdateEvent;
    Ref<DeathEvent> _deathEvent;

    Ref<Health> _health;
};

}  // namespace gameplay
