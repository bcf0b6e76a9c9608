#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "analytics/layer.h"

namespace analytics {

/// A value reaches the providers with the type that its sender gave it. The first alternative is "null".
using ParameterValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;

/// Null for no text.
ParameterValue TextOrNull(const std::optional<std::string>& text);
/// The same in every locale. A bool is "True" or "False", and null is empty.
std::string ParameterText(const ParameterValue& value);

/// The parameters of one event, in the order in which they were added.
class EventParameters {
public:
    using Entry = std::pair<std::string, ParameterValue>;

    EventParameters() = default;
    EventParameters(std::initializer_list<Entry> entries);

    /// Null when there is no such key.
    const ParameterValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// Throws `RangeError` when there is no such key.
    const ParameterValue& At(std::string_view key) const;
    std::vector<std::string> Keys() const;

    /// Adds or replaces.
    void Set(std::string_view key, ParameterValue value);
    /// Adds those of `others` whose keys are not here yet.
    void AddMissing(const EventParameters& others);
    /// Moves a value, if there is one, and replaces whatever `to` held.
    void Rename(std::string_view from, std::string_view to);
    void Remove(std::string_view key);
    void RemoveNulls();

    /// One line of "key: value" for each.
    std::string ToString() const;

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool operator==(const EventParameters&) const = default;

    using value_type = Entry;
    using const_iterator = std::vector<Entry>::const_iterator;

private:
    std::vector<Entry> _entries;
};

}  // namespace analytics
