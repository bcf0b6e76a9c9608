/*
 * Holds a JSON value as a variant, and leaves the text format to the nlohmann library. `Parse` has
 * the library send events to `DocumentBuilder`, which builds the tree on a stack of open
 * containers; `Dump` goes the other way through `ToLibrary`. The `As` methods throw a
 * `FormatError` on the wrong kind, while `Find` and `operator[]` accept any kind and answer with
 * null. Objects are lists of members, so they keep their order and are searched by walking.
 */
#include "engine/types/json_value.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <unordered_set>

#include "engine/math/scalar.h"
#include "engine/system/error.h"

namespace engine {

namespace {

// Also bounds how deep `ToLibrary` calls itself for a parsed document. 256 lists within each other
// pass, and the 257th throws.
constexpr std::size_t MAX_DEPTH = 256;

/// Receives the parser's events. The names are the library's.
class DocumentBuilder {
public:
    JsonValue document;

    bool null() { return Add({}); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(std::int64_t value) { return Add(value); }
    bool number_unsigned(std::uint64_t value) {
        // What is too large for a signed integer becomes a double: 9223372036854775808 is the
        // first such number.
        return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    // JSON text has no binary values; only the library's binary formats do.
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) {
        // Grows and shrinks together with the objects in `_open`, so that its last set belongs to
        // the innermost object.
        _names.emplace_back();
        return Open(JsonValue::Members());
    }
    bool start_array(std::size_t) { return Open(JsonValue::Array()); }
    bool end_object() {
        _names.pop_back();
        return Close();
    }
    bool end_array() { return Close(); }

    bool key(std::string& name) {
        // `insert` copies the name, which is moved away only further down.
        if (!_names.back().insert(name).second) {
            throw FormatError(fmt::format("the member \"{}\" appears twice", name));
        }
        // The null holds the place until `Add` puts in the value that follows.
        _open.back().AsMembers().emplace_back(std::move(name), JsonValue());
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const std::exception& error) {
        // Without the library's prefix, and without its quotation of the text, which may be a secret.
        std::string_view message = error.what();
        // The library's messages start with an identifier in square brackets, which ends at "] ".
        message.remove_prefix(message.find("] ") + 2);
        throw FormatError(std::string(message.substr(0, message.find("; last read"))));
    }

private:
    bool Add(JsonValue value) {
        // With nothing open, the value is the whole document. Otherwise it joins the innermost
        // list, or fills the member that `key` has just added.
        if (_open.empty()) {
            document = std::move(value);
        } else if (_open.back().IsArray()) {
            _open.back().AsArray().push_back(std::move(value));
        } else {
            _open.back().AsMembers().back().second = std::move(value);
        }
        return true;
    }

    bool Open(JsonValue container) {
        if (_open.size() == MAX_DEPTH) throw FormatError("nested too deeply");
        _open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        // Taken off the stack before it is added, so that `Add` sees its parent. In [[1]] the
        // inner list goes into the outer one, which then becomes the document.
        JsonValue container = std::move(_open.back());
        _open.pop_back();
        return Add(std::move(container));
    }

    std::vector<JsonValue> _open;
    /// For each open object, the names that it has so far: a repeat is found without a walk of its members.
    std::vector<std::unordered_set<std::string>> _names;
};

nlohmann::ordered_json ToLibrary(const JsonValue& value) {
    if (value.IsBool()) return value.AsBool();
    // Must come before `IsNumber`, which is true for integers too; else 5 would be written as 5.0.
    if (value.IsInteger()) return value.AsInteger();
    if (value.IsNumber()) return value.AsNumber();
    if (value.IsText()) return value.AsText();
    // Stays null if the value is neither a list nor an object.
    nlohmann::ordered_json result;
    if (value.IsArray()) {
        result = nlohmann::ordered_json::array();
        for (const JsonValue& item : value.AsArray()) result.push_back(ToLibrary(item));
    } else if (value.IsObject()) {
        // The library's object finds a key by walking its members, so a large one is filled through its list: a
        // name given twice still keeps its first place and its last value.
        constexpr std::size_t SHORT_WALK = 16;
        result = nlohmann::ordered_json::object();
        if (value.AsMembers().size() <= SHORT_WALK) {
            for (const auto& [key, member] : value.AsMembers()) result[key] = ToLibrary(member);
            return result;
        }
        auto& members = static_cast<std::vector<std::pair<const std::string, nlohmann::ordered_json>>&>(
            result.get_ref<nlohmann::ordered_json::object_t&>());
        std::unordered_map<std::string_view, std::size_t> places;
        for (const auto& [key, member] : value.AsMembers()) {
            // `members.size()` is the place that a new entry is about to take. The keys are views
            // into `value`, which outlives the map.
            if (const auto [place, added] = places.try_emplace(key, members.size()); !added) {
                members[place->second].second = ToLibrary(member);
            } else {
                members.emplace_back(key, ToLibrary(member));
            }
        }
    }
    return result;
}

// Widened directly, 0.1f would become 0.10000000149011612. By way of its shortest text, "0.1", it
// becomes the double 0.1.
double ShortestDouble(float value) {
    const std::string text = fmt::format("{}", value);
    double widened = value;
    std::from_chars(text.data(), text.data() + text.size(), widened);
    return widened;
}

}  // namespace

JsonValue::JsonValue(float value) : _value(ShortestDouble(value)) {}
JsonValue::JsonValue(const JsonValue&) = default;
JsonValue::JsonValue(JsonValue&&) noexcept = default;
JsonValue& JsonValue::operator=(const JsonValue&) = default;
JsonValue& JsonValue::operator=(JsonValue&&) noexcept = default;
JsonValue::~JsonValue() = default;

JsonValue JsonValue::Parse(std::string_view text) {
    // The parser takes a NUL byte for the end of the text, and would let through whatever follows it. It stands
    // nowhere in JSON: within a string it is written "\\u0000".
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        throw FormatError(fmt::format("a NUL byte at byte {}, which JSON holds nowhere", nul));
    }
    DocumentBuilder builder;
    // The result needs no look, since `parse_error` throws.
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.document);
}

std::string JsonValue::Dump() const {
    // No indentation, and invalid UTF-8 is replaced instead of making the library throw.
    return ToLibrary(*this).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonValue::ThrowExpected(std::string_view kind) const {
    // Indexed by the variant's alternative, so it must keep their order. Integers and doubles have
    // separate entries: asking 2.5 for an integer says "expected a whole number, found a
    // fraction".
    static constexpr std::array FOUND{"null",   "true or false", "a number", "a fraction",
                                      "a text", "a list",        "an object"};
    throw FormatError(fmt::format("expected {}, found {}", kind, FOUND[_value.index()]));
}

bool JsonValue::AsBool() const {
    if (!IsBool()) ThrowExpected("true or false");
    return std::get<bool>(_value);
}

std::int64_t JsonValue::AsInteger() const {
    if (IsInteger()) return std::get<std::int64_t>(_value);
    // A double without a fraction passes, so 3.0 gives 3, while 3.5 throws. NaN throws too, as it
    // never equals itself.
    if (!IsNumber() || AsNumber() != std::trunc(AsNumber())) ThrowExpected("a whole number");
    return TruncateToInt<std::int64_t>(AsNumber());
}

double JsonValue::AsNumber() const {
    if (!IsNumber()) ThrowExpected("a number");
    return IsInteger() ? static_cast<double>(std::get<std::int64_t>(_value)) : std::get<double>(_value);
}

float JsonValue::AsFloat() const {
    // Casting a double beyond the range of a float is undefined, so 1e300 becomes the largest
    // float.
    constexpr double LARGEST = std::numeric_limits<float>::max();
    return static_cast<float>(Clamp(AsNumber(), -LARGEST, LARGEST));
}

const std::string& JsonValue::AsText() const {
    if (!IsText()) ThrowExpected("a text");
    return std::get<std::string>(_value);
}

const JsonValue::Array& JsonValue::AsArray() const {
    if (!IsArray()) ThrowExpected("a list");
    return std::get<Array>(_value);
}

const JsonValue::Members& JsonValue::AsMembers() const {
    if (!IsObject()) ThrowExpected("an object");
    return std::get<Members>(_value);
}

// Casting const away is allowed here, since the value was not const to begin with.
JsonValue::Array& JsonValue::AsArray() { return const_cast<Array&>(std::as_const(*this).AsArray()); }
JsonValue::Members& JsonValue::AsMembers() { return const_cast<Members&>(std::as_const(*this).AsMembers()); }

const JsonValue* JsonValue::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    const auto found = std::ranges::find(AsMembers(), key, &Member::first);
    return found == AsMembers().end() ? nullptr : &found->second;
}

JsonValue* JsonValue::Find(std::string_view key) { return const_cast<JsonValue*>(std::as_const(*this).Find(key)); }

const JsonValue& JsonValue::operator[](std::string_view key) const {
    // Stands in for what is absent, so lookups can be chained: in json["a"]["b"] a missing "a"
    // just gives null again.
    static const JsonValue NONE;
    const JsonValue* found = Find(key);
    return found ? *found : NONE;
}

JsonValue& JsonValue::Set(std::string_view key, JsonValue value) {
    // A null turns into an object on its first member. Any other kind that is no object throws in
    // `AsMembers` below.
    if (IsNull()) _value = Members();
    // A known key keeps its place among the members, and only its value changes.
    if (JsonValue* found = Find(key)) return *found = std::move(value);
    return AsMembers().emplace_back(key, std::move(value)).second;
}

void JsonValue::Remove(std::string_view key) {
    if (IsObject()) std::erase_if(AsMembers(), [&](const Member& member) { return member.first == key; });
}

bool JsonValue::operator==(const JsonValue& other) const {
    // The variant holds 1 and 1.0 as different alternatives, which never compare equal, so mixed
    // numbers are compared as doubles.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsNumber() == other.AsNumber();
    // Members are compared in order, so the same ones in another order make a different object.
    return _value == other._value;
}

}  // namespace engine
