/*
 * Lists the values of a described enumeration and picks from that list by index or at random. The
 * other templates go through `GetValues`, which builds and sorts a new vector on each call.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "core/toolkit/collections.h"

namespace core {

/// Helpers for described enumerations.
struct EnumUtils {
    /// In ascending order of their numbers taken as unsigned, so negative ones come last.
    template <class E>
    static std::vector<E> GetValues() {
        std::vector<E> values;
        for (const auto& enumerator : EnumOf<E>().enumerators) values.push_back(static_cast<E>(enumerator.value));
        std::ranges::sort(values, {}, [](E value) { return static_cast<std::uint64_t>(value); });
        return values;
    }
    // The argument's value is ignored; it only lets the compiler deduce E.
    template <class E>
    static std::vector<E> GetEnumValues(E) {
        return GetValues<E>();
    }
    template <class E>
    static std::vector<E> GetValuesAsList() {
        return GetValues<E>();
    }
    template <class E>
    static E LoopElement(int index) {
        return ListExtension::LoopElement(GetValues<E>(), index);
    }
    template <class E>
    static E RandomElement() {
        return ListExtension::RandomElement(GetValues<E>());
    }
    // True if `me` has all bits of `flag`: 5 has 4 but not 6, and a `flag` of 0 always passes.
    static constexpr bool HasFlag(int me, int flag) { return (flag & ~me) == 0; }
};

}  // namespace core
