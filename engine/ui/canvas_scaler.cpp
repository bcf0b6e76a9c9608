/*
 * Works out how many pixels a canvas unit takes, and refits the canvas beside it once created.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>

#include "engine/system/screen.h"
#include "engine/ui/canvas.h"

namespace engine {

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
    type.Name("CanvasScaler").ExecutionOrder(-30000).Field("referenceResolution", &CanvasScaler::referenceResolution);
}

float CanvasScaler::ScaleFactor() const {
    // On 540 by 1200 with the default reference, the ratios are 0.5 and 0.625; the smaller one
    // keeps both sides in view.
    const Vec2 ratio = Screen::Size() / glm::max(referenceResolution, 1.0f);
    return std::min(ratio.x, ratio.y);
}

void CanvasScaler::OnCreated() {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->Fit();
}

}  // namespace engine
