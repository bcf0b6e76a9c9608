#include "core/toolkit/adapt_dpi_drag_threshold.h"

#include "engine/system/screen.h"
#include "engine/ui/event_system.h"

namespace core {

void AdaptDpiDragThreshold::Describe(Type<AdaptDpiDragThreshold>& type) {
    type.Name("Tarvex.Tools.Class.AdaptDpiDragThreshold")
        .Field("referenceDpi", &AdaptDpiDragThreshold::referenceDpi,
               Above{0, "the drag is scaled by the screen's share of it"})
        .Field("referencePixelDrag", &AdaptDpiDragThreshold::referencePixelDrag,
               AtLeast{0, "a distance cannot be negative"});
}

void AdaptDpiDragThreshold::OnCreated() {
    const Ref<EventSystem> events = GetComponent<EventSystem>();
    Require(events, "EventSystem");
    events->SetPixelDragThreshold(RoundToInt(referencePixelDrag * Screen::Dpi() / static_cast<float>(referenceDpi)));
}

}  // namespace core
