#pragma once

#include "gameplay/flow/flow_button.h"

namespace gameplay {

/// Forces the flow into a state.
class SetGameStateButton : public FlowButton {
public:
    static void Describe(Type<SetGameStateButton>& type);

private:
    void Apply(GameFlow& flow) const override;

    int gameStateId = 0;
};

}  // namespace gameplay
