#pragma once

#include "engine/ui/button.h"
#include "gameplay/layer.h"

namespace gameplay {

class GameFlow;

/// While enabled, does something to the flow when the button beside it is clicked.
class FlowButton : public Component {
protected:
    void OnCreated() override { _button = GetComponent<Button>(); }
    void OnActivated() override;
    void OnDeactivated() override;

    virtual void Apply(GameFlow& flow) const = 0;

private:
    void OnClick() const;

    Ref<Button> _button;
};

}  // namespace gameplay
