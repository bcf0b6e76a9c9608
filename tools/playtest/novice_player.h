#pragma once

#include "tools/playtest/player.h"
#include "tools/playtest/screen_view.h"

namespace playtest {

/// Plays as someone in their first matches does: slow to decide, without a plan, and never on the defence. It knows
/// only what its screen shows it, and steers as a finger does.
class NovicePlayer : public Player {
public:
    const ScreenView& View() const { return _view; }
    /// Drags at a place as it does on its way anywhere, until its hero stands within `near` of it or it gives up.
    Routine DragTo(Vec3 place, float near);

private:
    using Where = std::function<std::optional<Vec3>()>;

    void Update() override;
    bool CanPlay() const;

    Routine LookUpThenPlay();
    Routine Play();
    Routine NextDeed();
    /// Of what the boards and the first card ask for, and it lacks.
    Routine Harvest(std::vector<ScreenView::Kind> wanted);
    Routine LookForNodes();
    Routine Raise(Ref<BuildingController> site);
    Routine Recruit(Ref<BuildingController> barracks);
    Routine Attack();
    /// Drags at a place until `done`, and leaves `_done` saying whether it came about.
    Routine DragAt(Where where, std::function<bool()> done);

    int Carried() const;
    /// The kinds that the building's board asks for more of than the counters show.
    void AddLacking(const Ref<BuildingController>& building, std::vector<ScreenView::Kind>& lacking) const;
    bool CarriesPriceOf(const Ref<BuildingController>& site) const;

    ScreenView _view;
    bool _playing = false;
    bool _attacking = false;
    /// It looked for trees and rocks, and found none.
    bool _nothingLeft = false;
    bool _done = false;
    double _nextLookUp = 0;
};

}  // namespace playtest
