#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/curve.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/scene/layer_mask.h"
#include "engine/system/error.h"
#include "engine/types/json_value.h"
#include "engine/types/type_info.h"

namespace engine {

/// Follows where in a document a value is being read, and resolves references. On its own it knows no objects.
class ValueReader {
public:
    /// Content must not have unknown members; a stored record or a server's reply may, and may have nulls.
    enum class Mode { STRICT, LENIENT };

    explicit ValueReader(Mode mode = Mode::STRICT) : _mode(mode) {}
    virtual ~ValueReader() = default;

    /// After a throw, `Where` still names the value at fault.
    void ReadAt(std::string_view step, const ValueType& type, void* value, const JsonValue& json);
    void ReadFields(const TypeInfo& type, void* instance, const JsonValue& json);
    /// The object that `json` names, as a `target`.
    virtual Object* Resolve(const JsonValue& json, const TypeInfo& target);

    /// Such as "levels.2.price".
    std::string Where() const;

private:
    Mode _mode;
    std::vector<std::string> _steps;
};

/// While a tree is copied: which copy stands for which original.
class CopyMap {
public:
    virtual ~CopyMap() = default;
    /// Null for an object outside the tree.
    virtual Object* CopyOf(ObjectHandle original) const = 0;
};

JsonValue WriteFields(const TypeInfo& type, const void* instance);
void CopyFields(const TypeInfo& type, void* to, const void* from, const CopyMap& map);
std::string CppName(const std::type_info& type);
[[noreturn]] void ThrowWrongBox(const ValueType& wanted);

/// Describes an enumeration. Declare this beside it:
///
///     void Describe(EnumType<Mood>& type) { type.Name("Bot.Mood").Value("CALM", Mood::CALM).Value(...); }
template <class E>
class EnumType {
public:
    explicit EnumType(EnumInfo& info) : _info(info) {}

    EnumType& Name(std::string name) {
        _info.name = std::move(name);
        return *this;
    }
    EnumType& Value(const char* name, E value) {
        _info.enumerators.push_back({name, static_cast<std::int64_t>(value)});
        return *this;
    }

private:
    EnumInfo& _info;
};

template <class E>
const EnumInfo& EnumOf() {
    static const EnumInfo info = [] {
        EnumInfo described{CppName(typeid(E)), {}};
        EnumType<E> type(described);
        Describe(type);
        return described;
    }();
    return info;
}

template <class E>
std::string EnumName(E value) {
    return EnumOf<E>().NameOf(static_cast<std::int64_t>(value));
}

template <class V>
const ValueType& ValueTypeOf();

template <class T>
concept Described = requires(Type<T>& type) {
    T::Describe(type);
};

/// Specialise this to make another C++ type usable as a field. It needs `Name`, `Read` and `Write`, and `Copy` if
/// the value can hold references. Without a specialisation, a value is copied and boxed but has no form in JSON.
template <class V>
struct ValueCodec {
    static std::string Name() { return CppName(typeid(V)); }
    static void Read(V&, const JsonValue&, ValueReader&) { throw FormatError("cannot be set from a file"); }
    static JsonValue Write(const V&) { return {}; }
};

/// The values whose codecs are in value_type.cpp. In content, a vector is [x, y, z] or one number for all, a rotation
/// Euler angles, a colour "#RRGGBB", "#RRGGBBAA" or [r, g, b, a], a rectangle [x, y, width, height], and a box
/// {"center", "size"}.
template <class V>
struct BuiltInCodec {
    static std::string Name();
    static void Read(V& value, const JsonValue& json, ValueReader& reader);
    static JsonValue Write(const V& value);
};

template <class V, class... Listed>
concept OneOf = (std::same_as<V, Listed> || ...);

template <OneOf<bool, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t, std::int64_t,
                std::uint64_t, float, double, std::string, Vec2, Vec3, Vec4, Quat, Color, Rect, Bounds, Curve, Gradient,
                LayerMask, JsonValue>
              V>
struct ValueCodec<V> : BuiltInCodec<V> {};

std::int64_t ReadEnum(const EnumInfo& type, const JsonValue& json);

template <class E>
requires std::is_enum_v<E>
struct ValueCodec<E> {
    static std::string Name() { return EnumOf<E>().name; }
    static void Read(E& value, const JsonValue& json, ValueReader&) {
        value = static_cast<E>(ReadEnum(EnumOf<E>(), json));
    }
    static JsonValue Write(E value) { return EnumName(value); }
};

/// A record: a plain struct with a `Describe`. A rule between its fields, such as a least that is no more than a
/// most, goes in a `void Validate() const` that throws `FormatError`; it runs once the fields are read.
template <Described R>
struct ValueCodec<R> {
    static std::string Name() { return TypeOf<R>().name; }
    static void Read(R& value, const JsonValue& json, ValueReader& reader) {
        reader.ReadFields(TypeOf<R>(), &value, json);
        if constexpr (requires { value.Validate(); }) value.Validate();
    }
    static JsonValue Write(const R& value) { return WriteFields(TypeOf<R>(), &value); }
    static void Copy(R& to, const R& from, const CopyMap& map) { CopyFields(TypeOf<R>(), &to, &from, map); }
};

template <class T>
struct ValueCodec<Ref<T>> {
    using Target = T;

    static std::string Name() { return TypeOf<T>().name; }
    static void Read(Ref<T>& value, const JsonValue& json, ValueReader& reader) {
        value = json.IsNull() ? nullptr : dynamic_cast<T*>(reader.Resolve(json, TypeOf<T>()));
    }
    static JsonValue Write(const Ref<T>& value) { return value ? value.Handle().Find()->Path() : JsonValue(); }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CopyMap& map) {
        Object* copy = map.CopyOf(from.Handle());
        to = copy ? Ref<T>(dynamic_cast<T*>(copy)) : from;
    }
};

template <class V>
void CopyValue(V& to, const V& from, const CopyMap& map) {
    if constexpr (requires { ValueCodec<V>::Copy(to, from, map); }) {
        ValueCodec<V>::Copy(to, from, map);
    } else {
        to = from;
    }
}

template <class V>
struct ValueCodec<std::vector<V>> {
    using Element = V;

    static std::string Name() { return "List<" + ValueCodec<V>::Name() + ">"; }
    static void Read(std::vector<V>& values, const JsonValue& json, ValueReader& reader) {
        values.clear();
        for (const JsonValue& item : json.AsArray()) {
            V value{};
            reader.ReadAt(std::to_string(values.size()), ValueTypeOf<V>(), &value, item);
            values.push_back(std::move(value));
        }
    }
    static JsonValue Write(const std::vector<V>& values) {
        JsonValue::Array items;
        for (const auto& value : values) items.push_back(ValueCodec<V>::Write(value));
        return items;
    }
    static void Copy(std::vector<V>& to, const std::vector<V>& from,
                     const CopyMap& map) requires(!std::is_scalar_v<V>) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) CopyValue(to[i], from[i], map);
    }
};

template <class V>
struct ValueCodec<std::optional<V>> {
    static std::string Name() { return "Optional<" + ValueCodec<V>::Name() + ">"; }
    static void Read(std::optional<V>& value, const JsonValue& json, ValueReader& reader) {
        value.reset();
        if (!json.IsNull()) ValueCodec<V>::Read(value.emplace(), json, reader);
    }
    static JsonValue Write(const std::optional<V>& value) { return value ? ValueCodec<V>::Write(*value) : JsonValue(); }
    static void Copy(std::optional<V>& to, const std::optional<V>& from, const CopyMap& map) {
        to.reset();
        if (from) CopyValue(to.emplace(), *from, map);
    }
};

/// Named values in the order written. In content, an object.
template <class V>
using NamedList = std::vector<std::pair<std::string, V>>;

template <class Container, class V>
struct NamedValuesCodec {
    static std::string Name() { return "Map<" + ValueCodec<V>::Name() + ">"; }
    static void Read(Container& values, const JsonValue& json, ValueReader& reader) {
        values.clear();
        for (const auto& [key, item] : json.AsMembers()) {
            V value{};
            reader.ReadAt(key, ValueTypeOf<V>(), &value, item);
            values.insert(values.end(), {key, std::move(value)});
        }
    }
    static JsonValue Write(const Container& values) {
        JsonValue::Members members;
        for (const auto& [key, value] : values) members.emplace_back(key, ValueCodec<V>::Write(value));
        return members;
    }
    static void Copy(Container& to, const Container& from, const CopyMap& map) {
        to.clear();
        for (const auto& [key, value] : from) CopyValue(to.insert(to.end(), {key, V{}})->second, value, map);
    }
};

template <class V>
struct ValueCodec<NamedList<V>> : NamedValuesCodec<NamedList<V>, V> {};
template <class V, class Less>
struct ValueCodec<std::map<std::string, V, Less>> : NamedValuesCodec<std::map<std::string, V, Less>, V> {};

template <class V>
concept IsRef = requires {
    typename ValueCodec<V>::Target;
};

template <class V>
std::any Box(const V& value) {
    if constexpr (IsRef<V>) {
        return Ref<Object>(value.Handle().Find());
    } else if constexpr (std::is_enum_v<V>) {
        return EnumValue{&EnumOf<V>(), static_cast<std::int64_t>(value)};
    } else {
        return value;
    }
}

template <class V>
V Unbox(const std::any& boxed) {
    if constexpr (IsRef<V>) {
        if (const auto* object = std::any_cast<Ref<Object>>(&boxed)) {
            const V typed = object->As<typename ValueCodec<V>::Target>();
            if (typed || !*object) return typed;
        }
    } else if constexpr (std::is_enum_v<V>) {
        const auto* enumerator = std::any_cast<EnumValue>(&boxed);
        if (enumerator && enumerator->type == &EnumOf<V>()) return static_cast<V>(enumerator->value);
    } else if (const V* value = std::any_cast<V>(&boxed)) {
        return *value;
    }
    ThrowWrongBox(ValueTypeOf<V>());
}

template <class V>
const ValueType& ValueTypeOf() {
    using Codec = ValueCodec<V>;
    static const ValueType described = [] {
        ValueType type;
        type.cppType = &typeid(V);
        type.name = &Codec::Name;
        type.read = [](void* value, const JsonValue& json, ValueReader& reader) {
            Codec::Read(*static_cast<V*>(value), json, reader);
        };
        type.write = [](const void* value) { return Codec::Write(*static_cast<const V*>(value)); };
        type.copy = [](void* to, const void* from, const CopyMap& map) {
            CopyValue(*static_cast<V*>(to), *static_cast<const V*>(from), map);
        };
        type.box = [](const void* value) { return Box(*static_cast<const V*>(value)); };
        type.unbox = [](void* value, const std::any& boxed) { *static_cast<V*>(value) = Unbox<V>(boxed); };
        type.readBoxed = [](const JsonValue& json, ValueReader& reader) {
            V value{};
            Codec::Read(value, json, reader);
            return Box(value);
        };
        if constexpr (std::is_enum_v<V>) type.enumeration = &EnumOf<V>;
        if constexpr (IsRef<V>) type.target = &TypeOf<typename Codec::Target>;
        if constexpr (requires { typename Codec::Element; }) type.element = &ValueTypeOf<typename Codec::Element>();
        return type;
    }();
    return described;
}

// Compiled once, in value_type.cpp.
extern template const ValueType& ValueTypeOf<bool>();
extern template const ValueType& ValueTypeOf<int>();
extern template const ValueType& ValueTypeOf<float>();
extern template const ValueType& ValueTypeOf<std::string>();
extern template const ValueType& ValueTypeOf<Vec2>();
extern template const ValueType& ValueTypeOf<Vec3>();
extern template const ValueType& ValueTypeOf<Color>();
extern template const ValueType& ValueTypeOf<Curve>();

/// A record, or any other value, as JSON.
template <class V>
JsonValue ToJson(const V& value) {
    return ValueCodec<V>::Write(value);
}

void ReadValue(const ValueType& type, void* value, const JsonValue& json, ValueReader::Mode mode);

/// Fields that are left out keep their defaults. Throws a `FormatError` that names the field.
template <class V>
V FromJson(const JsonValue& json, ValueReader::Mode mode = ValueReader::Mode::LENIENT) {
    V value{};
    ReadValue(ValueTypeOf<V>(), &value, json, mode);
    return value;
}

}  // namespace engine
