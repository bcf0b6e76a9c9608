/*
 * Keeps the parameters of an event as a flat list of pairs, in order of insertion. The functions
 * here search the list from the front before they add or rename, which is what keeps a key from
 * appearing twice. Callers get pointers and references into the list, so any change to it can make
 * these invalid.
 */
#include "analytics/center/event_parameters.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/toolkit/text.h"

namespace analytics {

ParameterValue TextOrNull(const std::optional<std::string>& text) {
    return text ? ParameterValue(*text) : ParameterValue();
}

std::string ParameterText(const ParameterValue& value) { return ObjectExtension::ToStringInvariantCulture(value); }

// Goes through Set, so a repeated key keeps its first place and takes its last value.
EventParameters::EventParameters(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
}

// Null means that the key is absent. A key with a null value is found, and gives a pointer to an
// empty variant.
const ParameterValue* EventParameters::Find(std::string_view key) const {
    const auto found = std::ranges::find(_entries, key, &Entry::first);
    return found == _entries.end() ? nullptr : &found->second;
}

// For keys that must be there: absence is an error here and not a null pointer.
const ParameterValue& EventParameters::At(std::string_view key) const {
    if (const ParameterValue* value = Find(key)) return *value;
    throw RangeError(fmt::format("The event has no parameter '{}'.", key));
}

// Gives copies, which stay valid while the parameters change.
std::vector<std::string> EventParameters::Keys() const {
    std::vector<std::string> keys;
    for (const Entry& entry : _entries) keys.push_back(entry.first);
    return keys;
}

void EventParameters::Set(std::string_view key, ParameterValue value) {
    const auto found = std::ranges::find(_entries, key, &Entry::first);
    if (found == _entries.end()) {
        _entries.emplace_back(key, std::move(value));
    } else {
        found->second = std::move(value);
    }
}

// Present values win: "a" with 1 takes from "a" with 2 and "b" with 3 only the "b".
void EventParameters::AddMissing(const EventParameters& others) {
    for (const Entry& entry : others) {
        if (!Contains(entry.first)) _entries.push_back(entry);
    }
}

// The value moves to the new key and replaces what was there. Renaming "a" to "b" in "a" with 1
// and "b" with 2 leaves "b" with 1.
void EventParameters::Rename(std::string_view from, std::string_view to) {
    const auto source = std::ranges::find(_entries, from, &Entry::first);
    // Equal names must stop here. Otherwise source and target would be the same entry, which would
    // be moved onto itself and then erased.
    if (source == _entries.end() || from == to) return;
    const auto target = std::ranges::find(_entries, to, &Entry::first);
    if (target == _entries.end()) {
        // Changes the key in place, so the parameter keeps its position.
        source->first = to;
    } else {
        target->second = std::move(source->second);
        _entries.erase(source);
    }
}

void EventParameters::Remove(std::string_view key) {
    const auto found = std::ranges::find(_entries, key, &Entry::first);
    if (found != _entries.end()) _entries.erase(found);
}

void EventParameters::RemoveNulls() {
    // Null is the monostate alternative only; an empty string stays.
    std::erase_if(_entries, [](const Entry& entry) { return std::holds_alternative<std::monostate>(entry.second); });
}

// NewEventId hashes this text, so the order of the parameters affects the number in the ID.
std::string EventParameters::ToString() const {
    std::string text;
    for (const auto& [key, value] : _entries) text += fmt::format("{}: {}\n", key, ParameterText(value));
    return text;
}

}  // namespace analytics
