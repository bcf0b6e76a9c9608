/*
 * Turns a transform a little on each update while _launched is set. Trigger and Stop just flip
 * that flag, and content can set it to spin from the beginning.
 */
#include "gameplay/effects/forever_rotate.h"

#include "engine/system/time.h"

namespace gameplay {

void ForeverRotate::Describe(Type<ForeverRotate>& type) {
    type.Name("Effects.ForeverRotate")
        .Base<Effect>()
        .Field("_toRotate", &ForeverRotate::_toRotate)
        .Field("_speed", &ForeverRotate::_speed)
        .Field("_launched", &ForeverRotate::_launched);
}

void ForeverRotate::Update() {
    if (!_launched) return;
    Transform& spinning = _toRotate ? *_toRotate : GetTransform();
    // Multiplying on the right turns about the object's own axes. At 90 degrees a second, a 0.02
    // second frame adds 1.8 degrees.
    spinning.SetLocalRotation(spinning.LocalRotation() * FromEuler(_speed * Time::Delta()));
}

}  // namespace gameplay
