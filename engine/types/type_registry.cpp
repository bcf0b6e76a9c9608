/*
 * Keeps described types findable by full and by short name. `Add` enters a type in both maps and
 * the list, and `Resolve` turns a failed `TryResolve` into an error that tells an unknown name
 * from an ambiguous one.
 */
#include "engine/types/type_registry.h"

#include <fmt/format.h>

namespace engine {

void TypeRegistry::Add(const TypeInfo& type) {
    // `emplace` leaves an existing entry as it is, so a different pointer here means that another
    // type took the name first. The throw comes before the other containers change.
    const auto [entry, added] = _byName.emplace(type.name, &type);
    if (entry->second != &type) throw InvalidOperationError("Two types are called " + type.name);
    if (!added) return;
    _byShortName.emplace(type.ShortName(), &type);
    _all.push_back(&type);
}

const TypeInfo* TypeRegistry::Find(std::string_view fullName) const {
    const auto found = _byName.find(fullName);
    return found == _byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::TryResolve(std::string_view name) const {
    if (const TypeInfo* type = Find(name)) return type;
    // With "A.Door" and "B.Door" added, "Door" counts 2 and gives null.
    return _byShortName.count(name) == 1 ? _byShortName.find(name)->second : nullptr;
}

const TypeInfo& TypeRegistry::Resolve(std::string_view name) const {
    if (const TypeInfo* type = TryResolve(name)) return *type;
    if (!_byShortName.contains(name)) throw FormatError(fmt::format("unknown type \"{}\"", name));
    throw FormatError(fmt::format("several types are called \"{}\": use the full name", name));
}

}  // namespace engine
