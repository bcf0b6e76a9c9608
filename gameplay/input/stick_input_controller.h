#pragma once

#include "engine/scene/component.h"
#include "gameplay/layer.h"

namespace gameplay {

class StickController;

/// Connects a stick to the fingers for as long as it exists.
class StickInputController : public Component {
public:
    static void Describe(Type<StickInputController>& type);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Ref<StickController> _stickController;
};

}  // namespace gameplay
