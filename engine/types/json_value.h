#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// A strict JSON document. Objects keep their members in order. The `As` functions throw `FormatError` for a value
/// of another kind.
class JsonValue {
public:
    using Array = std::vector<JsonValue>;
    using Member = std::pair<std::string, JsonValue>;
    using Members = std::vector<Member>;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool value) : _value(value) {}
    template <std::integral I>
    JsonValue(I value) : _value(static_cast<std::int64_t>(value)) {}
    JsonValue(double value) : _value(value) {}
    /// Keeps the shortest decimal form, so that 0.1f prints as 0.1.
    JsonValue(float value);
    JsonValue(std::string value) : _value(std::move(value)) {}
    JsonValue(const char* value) : _value(std::string(value)) {}
    JsonValue(Array items) : _value(std::move(items)) {}
    JsonValue(Members members) : _value(std::move(members)) {}

    JsonValue(const JsonValue&);
    JsonValue(JsonValue&&) noexcept;
    JsonValue& operator=(const JsonValue&);
    JsonValue& operator=(JsonValue&&) noexcept;
    ~JsonValue();

    /// Throws `FormatError`, also for a member that appears twice or nesting deeper than 256.
    static JsonValue Parse(std::string_view text);
    /// On one line. Invalid UTF-8 becomes the replacement mark, and a number that is not finite becomes null.
    std::string Dump() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
    bool IsText() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Members>(_value); }

    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    float AsFloat() const;
    const std::string& AsText() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Members& AsMembers() const;
    Members& AsMembers();

    /// Null when this is no object or has no such member.
    const JsonValue* Find(std::string_view key) const;
    JsonValue* Find(std::string_view key);
    /// A null value where `Find` finds nothing.
    const JsonValue& operator[](std::string_view key) const;
    /// Adds or replaces a member. A null value becomes an object first.
    JsonValue& Set(std::string_view key, JsonValue value);
    void Remove(std::string_view key);

    bool operator==(const JsonValue& other) const;

private:
    [[noreturn]] void ThrowExpected(std::string_view kind) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> _value;
};

}  // namespace engine
