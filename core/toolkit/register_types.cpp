#include "core/toolkit/register_types.h"

#include "core/toolkit/adapt_dpi_drag_threshold.h"
#include "core/toolkit/adjust_grid_layout_cell_size.h"
#include "core/toolkit/deform.h"
#include "core/toolkit/directional_blur.h"
#include "core/toolkit/disabler.h"
#include "core/toolkit/dissolve.h"
#include "core/toolkit/main_thread_executor.h"
#include "core/toolkit/object_extensions.h"
#include "core/toolkit/shock_wave.h"
#include "core/toolkit/ui_rotator.h"
#include "core/toolkit/vessor_log.h"
#include "core/toolkit/vessor_static_data.h"
#include "engine/types/type_registry.h"

namespace core {

void RegisterToolkitTypes(TypeRegistry& types) {
    types.Add<MainThreadExecutor, ConsoleTagEnablerObject, VessorStaticData, Disabler>();
    types.Add<AdjustGridLayoutCellSize, AdaptDpiDragThreshold, UIRotator>();
    types.Add<ShockWave, Deform, DirectionalBlur, Dissolve>();
}

}  // namespace core
