#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types/type.h"

namespace engine {

/// The types that can be asked for by name. Each folder adds its own in one function, before the first frame.
class TypeRegistry {
public:
    /// Adding a type again does nothing. Two types with one full name throw.
    template <class... Types>
    void Add() {
        (Add(TypeOf<Types>()), ...);
    }
    void Add(const TypeInfo& type);

    /// By full name; null if there is none.
    const TypeInfo* Find(std::string_view fullName) const;
    /// By full name, or by short name if only one type has it. Throws `FormatError` otherwise.
    const TypeInfo& Resolve(std::string_view name) const;
    /// `Resolve`, but null in place of the error.
    const TypeInfo* TryResolve(std::string_view name) const;
    /// In the order added.
    const std::vector<const TypeInfo*>& All() const { return _all; }

private:
    std::vector<const TypeInfo*> _all;
    std::map<std::string, const TypeInfo*, std::less<>> _byName;
    std::multimap<std::string, const TypeInfo*, std::less<>> _byShortName;
};

}  // namespace engine
