#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "devtools/editor/exposed_representation.h"

namespace engine {
class RectTransform;
}

namespace devtools {

class InGameEditorCell;

/// The header row of one shown object, or of a group's static members, with its member rows.
class CellGroupInstance {
public:
    CellGroupInstance(const std::string& groupName, const Ref<Object>& target, const std::string& name,
                      const TypeInfo& type, const Ref<RectTransform>& holder);

    Ref<InGameEditorCell> GetCellFor(const Representation& representation) const;
    Ref<InGameEditorCell> GetOrCreateCellFor(const Representation& representation, const TypeInfo& type);

    /// The row factory, also for the favourites strip. Unset for a method that takes arguments.
    static Ref<InGameEditorCell> CreateGenericCellFor(const TypeInfo& type, const Representation& representation,
                                                      const Ref<Object>& target, const Ref<RectTransform>& parent,
                                                      bool favorite);
    /// A value row with the widget for that member type.
    static Ref<InGameEditorCell> GetCellForType(const engine::ValueType& memberType, const Ref<RectTransform>& parent);

    Ref<InGameEditorCell> cell;
    Ref<Object> instance;
    const TypeInfo* type;
    std::vector<std::pair<Representation, Ref<InGameEditorCell>>> representations;
};

/// The header row of one group, with its shown objects and its static members.
class CellGroup {
public:
    CellGroup(const std::string& name, const Ref<RectTransform>& holder);

    /// Unset `target` is the static header.
    CellGroupInstance* GetInstanceCellFor(const Ref<Object>& target) const;
    CellGroupInstance& GetOrCreateInstanceCell(const Ref<Object>& target, const std::string& name, const TypeInfo& type,
                                               const Ref<RectTransform>& holder);

    Ref<InGameEditorCell> cell;
    std::vector<std::pair<Ref<Object>, std::unique_ptr<CellGroupInstance>>> groupInstances;
    std::unique_ptr<CellGroupInstance> staticInstance;
};

/// Groups of instances of members, in the order first met.
class CellTree {
public:
    CellGroup* GetGroup(const std::string& name) const;
    CellGroup& GetOrCreateGroup(const std::string& name, const Ref<RectTransform>& holder);
    /// Not the static headers.
    std::vector<CellGroupInstance*> GetAllInstances() const;
    /// An empty group name looks in every group; an unset object is the static header.
    CellGroupInstance* GetInstance(const Ref<Object>& target, const std::string& groupName) const;
    Ref<InGameEditorCell> CreateGenericCellFor(const TypeInfo& type, const Representation& representation,
                                               const std::string& groupName, const Ref<Object>& target,
                                               const std::string& instanceName, const Ref<RectTransform>& holder);

    std::vector<std::pair<std::string, std::unique_ptr<CellGroup>>> groups;
};

}  // namespace devtools
