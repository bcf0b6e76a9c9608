#pragma once

#include <string>
#include <vector>

#include "core/layer.h"
#include "engine/scene/component.h"

namespace core {

/// Marks a shared data asset that components get by injection: `type.Mark(Dependency{})`.
struct Dependency {
    bool autoCreateDataAsset = false;
    std::string dataFolder = {};
};

/// Hints for tools, on a field. It is `Type::Inject` that has the loader fill one.
struct InjectAttribute {
    std::string dependencyName = {};
    std::vector<std::string> otherFieldsToFill = {};
};
struct ReadOnlyAttribute {};

/// A base for components with injected fields.
class DIBehavior : public Component {
public:
    static void Describe(Type<DIBehavior>& type) { type.Name("DependencyInjection.DIBehavior"); }
};

}  // namespace core
