/*
 * Adds the UI's component types to the registry it is given, in four groups: the canvas and its
 * helpers, what is drawn, what lays out, and the controls with the scrolling views.
 */
#include "engine/ui/register_types.h"

#include "engine/types/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/linear_layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& types) {
    types.Add<RectTransform, Canvas, CanvasScaler, CanvasGroup, Mask, EventSystem>();
    types.Add<Graphic, Image, RawImage, Text>();
    types.Add<LayoutElement, ContentSizeFitter, HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup>();
    // Within a call, a base stands before what derives from it: Selectable before Slider and
    // Scrollbar, and ScrollView before RecyclingList.
    types.Add<Selectable, Button, Toggle, Slider, Dropdown, InputField, Scrollbar, ScrollView, RecyclingList>();
}

}  // namespace engine
