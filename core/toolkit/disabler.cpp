/*
 * Registers three platform switches, and on creation destroys the scene object that holds the
 * component unless `showOnAndroid` is set.
 */
#include "core/toolkit/disabler.h"

#include "engine/scene/scene_object.h"

namespace core {

void Disabler::Describe(Type<Disabler>& type) {
    type.Name("Tarvex.Tools.Ludex.Disabler")
        .Field("showOnIOS", &Disabler::showOnIOS)
        .Field("showOnAndroid", &Disabler::showOnAndroid)
        .Field("showOnWebGL", &Disabler::showOnWebGL);
}

void Disabler::OnCreated() {
    if (!showOnAndroid) Destroy(GetSceneObject());
}

}  // namespace core
