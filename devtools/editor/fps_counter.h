#pragma once

#include "devtools/layer.h"
#include "engine/async/routine.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace devtools {

/// Shows the frame rate, in real time, for testers only.
class FPSCounter : public Component {
public:
    static void Describe(Type<FPSCounter>& type);

    /// Green from 50, yellow from 30, red below.
    static Color GetTextColor(int fps);

    float _frequency = 0.5f;
    Ref<Text> _text;

protected:
    void OnActivated() override;

private:
    Routine FPSCount();

    std::int64_t _lastFrameCount = 0;
    double _lastTime = 0;
};

}  // namespace devtools
