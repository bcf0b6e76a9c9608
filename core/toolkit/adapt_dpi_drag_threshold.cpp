#include "core/toolkit/adapt_dpi_drag_threshold.h"

#include "engine/system/screen.h"
#include "engine/ui/event_system.h"

namespace core {

void AdaptDpiDragThreshold::Describe(Type<AdaptDpiDragThreshold>& type) {
    type.Name("Tarvex.Tools.Class.AdaptDpiDragThreshold")
        .Field("referenceDpi", &AdaptDpiDragThreshold::referenceDpi)
        .Field("referencePixelDrag", &AdaptDpiDragThreshold::referencePixelDrag);
}

void AdaptDpiDragThreshold::OnCreated() {
    const Ref<EventSystem> events = GetComponent<EventSystem>();
    Require(events, "EventSystem");
    events->SetPixelDragThreshold(RoundToInt(referencePixelDrag * Screen::Dpi() / static_cast<float>(referenceDpi)));
}

}  // namespace core
