#pragma once

#include "core/layer.h"
#include "engine/scene/component.h"

namespace core {

/// Destroys its scene object on the platforms it is not meant for. The desktop stands in for Android.
class Disabler : public Component {
public:
    static void Describe(Type<Disabler>& type);

    bool showOnIOS = false;
    bool showOnAndroid = false;
    bool showOnWebGL = false;

protected:
    void OnCreated() override;
};

}  // namespace core
