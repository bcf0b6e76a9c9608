#pragma once

#include <string>
#include <vector>

#include "core/layer.h"
#include "engine/scene/component.h"
#include "engine/types/bindable_event.h"

namespace core {

// Events with one argument, which content can wire to methods.
using LudexBoolEvent = BindableEvent<bool>;
using LudexStringEvent = BindableEvent<const std::string&>;
using LudexIntEvent = BindableEvent<int>;
using LudexFloatEvent = BindableEvent<float>;
using LudexDoubleEvent = BindableEvent<double>;
using LudexVector2Event = BindableEvent<Vec2>;
using LudexVector3Event = BindableEvent<Vec3>;
using LudexVector4Event = BindableEvent<Vec4>;
using LudexSceneObjectEvent = BindableEvent<Ref<SceneObject>>;
using LudexComponentEvent = BindableEvent<Ref<Component>>;

using LudexListBoolEvent = BindableEvent<const std::vector<bool>&>;
using LudexListStringEvent = BindableEvent<const std::vector<std::string>&>;
using LudexListIntEvent = BindableEvent<const std::vector<int>&>;
using LudexListFloatEvent = BindableEvent<const std::vector<float>&>;
using LudexListDoubleEvent = BindableEvent<const std::vector<double>&>;
using LudexListVector2Event = BindableEvent<const std::vector<Vec2>&>;
using LudexListVector3Event = BindableEvent<const std::vector<Vec3>&>;
using LudexListVector4Event = BindableEvent<const std::vector<Vec4>&>;
using LudexListSceneObjectEvent = BindableEvent<const std::vector<Ref<SceneObject>>&>;
using LudexListComponentEvent = BindableEvent<const std::vector<Ref<Component>>&>;

}  // namespace core
