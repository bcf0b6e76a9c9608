#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "core/toolkit/text.h"
#include "engine/math/random.h"
#include "engine/system/log.h"

namespace core {

template <class List>
using ElementOf = std::iter_value_t<decltype(std::begin(std::declval<const List&>()))>;

/// Helpers for anything with a size and an index. A position that does not exist throws `RangeError`.
/// Chance comes from the engine's generator unless another is given, so that a seed replays a match.
class ListExtension {
public:
    template <class List>
    static ElementOf<List> RandomElement(const List& list, RandomGenerator& random = Random()) {
        return At(list, random.Range(0, CountOfFilled(list)));
    }

    template <class List>
    static void Shuffle(List& list, RandomGenerator& random = Random()) {
        for (int n = Count(list); n > 1; --n)
            std::iter_swap(std::begin(list) + random.Range(0, n), std::begin(list) + n - 1);
    }
    template <class List>
    static List Shuffled(List list, RandomGenerator& random = Random()) {
        Shuffle(list, random);
        return list;
    }

    template <class List>
    static ElementOf<List> ClampElement(const List& list, int index) {
        return At(list, Clamp(index, 0, Count(list) - 1));
    }
    template <class List>
    static ElementOf<List> LoopElement(const List& list, int index) {
        return At(list, index < 0 ? index : index % CountOfFilled(list));
    }
    /// Of three elements: 0, 1, 2, 2, 1, 0, 0, 1...
    template <class List>
    static ElementOf<List> PingPongElement(const List& list, int index) {
        const int count = CountOfFilled(list);
        const int position = index % count;
        return At(list, index / count % 2 != 0 ? count - 1 - position : position);
    }

    static bool IsInRange(const auto& list, int index) { return index >= 0 && index < Count(list); }

    template <class List>
    static std::vector<ElementOf<List>> GetFirstXItem(const List& list, int count) {
        return {std::begin(list), std::begin(list) + Clamp(count, 0, Count(list))};
    }

    /// The count, then one element to a line.
    static std::string GetString(const auto& list) {
        std::string text = "[" + std::to_string(Count(list)) + "]:\n";
        for (int i = 0; i < Count(list); ++i) text += (i == 0 ? "\t" : ",\n\t") + ToText(At(list, i));
        return text;
    }
    static void Print(const auto& list) { Log::Info(GetString(list)); }

private:
    static int Count(const auto& list) { return static_cast<int>(std::size(list)); }
    static int CountOfFilled(const auto& list) {
        if (std::empty(list)) throw RangeError("The list is empty");
        return Count(list);
    }
    template <class List>
    static ElementOf<List> At(const List& list, int index) {
        if (!IsInRange(list, index)) throw RangeError("No element at index " + std::to_string(index));
        return std::begin(list)[index];
    }
};

/// The same, and the helpers that answer an empty collection with the element's default.
struct ArrayExtension : ListExtension {
    template <class List>
    static ElementOf<List> First(const List& list) {
        return std::empty(list) ? ElementOf<List>{} : *std::begin(list);
    }
    template <class List>
    static ElementOf<List> Last(const List& list) {
        return std::empty(list) ? ElementOf<List>{} : *std::prev(std::end(list));
    }
    template <class List>
    static ElementOf<List> Random(const List& list) {
        return std::empty(list) ? ElementOf<List>{} : RandomElement(list);
    }
    /// -1 when no element equals it.
    static int IndexOf(const auto& list, const auto& element) {
        const auto found = std::find(std::begin(list), std::end(list), element);
        return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
    }
};

/// Copies and edits of lists, by value or by a test.
struct IEnumerableExtensions {
    /// A new list with the element at its end.
    template <class List>
    static std::vector<ElementOf<List>> Add(const List& list, ElementOf<List> element) {
        std::vector<ElementOf<List>> longer(std::begin(list), std::end(list));
        longer.push_back(std::move(element));
        return longer;
    }

    /// For an empty list these give 0 and the element's default, and draw nothing.
    static int GetRandomIndex(const auto& list) {
        return std::empty(list) ? 0 : Random().Range(0, static_cast<int>(std::size(list)));
    }
    template <class List>
    static ElementOf<List> GetRandomElement(const List& list) {
        return ArrayExtension::Random(list);
    }

    template <class T, class Filter>
    static std::vector<T>& RemoveFilter(std::vector<T>& list, Filter filter) {
        for (std::size_t i = list.size(); i-- > 0;) {
            if (filter(list[i])) list.erase(std::find(list.begin(), list.end(), list[i]));
        }
        return list;
    }
    /// Each replacement goes to the end of the list.
    template <class T, class Filter>
    static std::vector<T>& ReplaceFilter(std::vector<T>& list, std::type_identity_t<T> replacement, Filter filter) {
        for (std::size_t i = list.size(); i-- > 0;) {
            if (!filter(list[i])) continue;
            list.erase(std::find(list.begin(), list.end(), list[i]));
            list.push_back(replacement);
        }
        return list;
    }
};

/// Chance, from the engine's generator.
struct RandomUtils {
    static bool RandomBool(float successRate) { return successRate >= Random().Value(); }
};

}  // namespace core
