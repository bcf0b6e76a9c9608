/*
 * Turns values into JSON and back by their described types, and copies them field by field.
 * `ReadValue` starts a `ValueReader`; for a record, `ReadFields` finds the field for each JSON
 * member, reads it through `ReadAt` and then checks the field's marks. The reader keeps its path
 * through the document in `_steps`, and an error leaves that path standing so that `ReadValue` can
 * put it before the message. The `Read` and `Write` overloads further down hold the JSON form of
 * the built-in types, and `BUILT_IN_CODEC` ties them to their codecs.
 */
#include "engine/types/value_type.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>

#include "engine/types/field_limits.h"
#include "engine/types/type.h"

namespace engine {

namespace {

// The comparisons are negated so that a NaN, which fails every comparison, counts as outside. The
// first limit broken is reported: with `AtLeast` 0, the number -1 gives "-1 is less than 0: " and
// the reason.
std::string OutOfRange(const Marked& field, double value, const std::string& written) {
    if (const auto* limit = field.FindMark<AtLeast>(); limit && !(value >= limit->least)) {
        return fmt::format("{} is less than {}: {}", written, limit->least, limit->why);
    }
    if (const auto* limit = field.FindMark<Above>(); limit && !(value > limit->bound)) {
        return fmt::format("{} is not above {}: {}", written, limit->bound, limit->why);
    }
    if (const auto* limit = field.FindMark<AtMost>(); limit && !(value <= limit->most)) {
        return fmt::format("{} is more than {}: {}", written, limit->most, limit->why);
    }
    return {};
}

/// Empty when the value keeps to the field's limits; otherwise the fault, and in `steps` the way to the number at
/// fault. A limit on a list holds for each item, and a limit on a record, such as a range, for each number in it.
std::string OutsideLimits(const Marked& field, const JsonValue& json, std::vector<std::string>& steps) {
    if (json.IsNumber()) return OutOfRange(field, json.AsNumber(), json.Dump());
    const auto inner = [&](const std::string& step, const JsonValue& item) {
        steps.push_back(step);
        std::string fault = OutsideLimits(field, item, steps);
        // The step stays in place on a fault, so the path builds up as the calls return. For [1,
        // -2] with a least value of 0, `steps` gains "1", the index of -2.
        if (fault.empty()) steps.pop_back();
        return fault;
    };
    if (json.IsArray()) {
        for (std::size_t i = 0; i < json.AsArray().size(); ++i) {
            if (std::string fault = inner(std::to_string(i), json.AsArray()[i]); !fault.empty()) return fault;
        }
    } else if (json.IsObject()) {
        for (const auto& [key, member] : json.AsMembers()) {
            if (std::string fault = inner(key, member); !fault.empty()) return fault;
        }
    }
    // Text, booleans and null hold no number and pass.
    return {};
}

/// Empty when the value keeps to the field's marks.
std::string Unfit(const Marked& field, const JsonValue& json, std::vector<std::string>& steps) {
    // This looks at the items of the outer list and not at lists inside it.
    if (const auto* unset = field.FindMark<NoneUnset>(); unset && json.IsArray()) {
        const auto& items = json.AsArray();
        if (const auto null = std::ranges::find_if(items, &JsonValue::IsNull); null != items.end()) {
            steps.push_back(std::to_string(null - items.begin()));
            return fmt::format("it is not set: {}", unset->why);
        }
    }
    // Spares a field without limits the walk through its whole value.
    if (!field.FindMark<AtLeast>() && !field.FindMark<Above>() && !field.FindMark<AtMost>()) return {};
    return OutsideLimits(field, json, steps);
}

}  // namespace

void ValueReader::ReadAt(std::string_view step, const ValueType& type, void* value, const JsonValue& json) {
    _steps.emplace_back(step);
    type.read(value, json, *this);
    // Not reached when `read` throws. The step then stays in `_steps`, which is how `Where` can
    // name the place of the fault.
    _steps.pop_back();
}

// Fields that the JSON does not mention keep the value they had. In strict mode an unknown member
// is an error, and a static field counts as unknown.
void ValueReader::ReadFields(const TypeInfo& type, void* instance, const JsonValue& json) {
    for (const auto& [key, value] : json.AsMembers()) {
        const FieldInfo* field = type.FindField(key);
        if (field && !field->isStatic) {
            // Null leaves the field as it is and skips its marks too.
            if (value.IsNull()) continue;
            // The field may come from a base, and `Address` needs an instance of the type that
            // declared it, hence the upcast.
            ReadAt(key, *field->type, field->Address(type.Upcast(instance, *field->declaringType)), value);
            // `ReadAt` has already taken the key off the path, so it is put back here for a fault
            // in the marks. The check comes after the read, so the instance already holds the
            // refused value when this throws.
            std::vector<std::string> steps{key};
            if (const std::string fault = Unfit(*field, value, steps); !fault.empty()) {
                _steps.insert(_steps.end(), steps.begin(), steps.end());
                throw FormatError(fault);
            }
        } else if (_mode == Mode::STRICT && key != "//") {
            // A "//" member is let through in strict mode, which leaves room for remarks in the
            // JSON.
            _steps.push_back(key);
            throw FormatError(fmt::format("{} has no such field", type.ShortName()));
        }
    }
}

Object* ValueReader::Resolve(const JsonValue&, const TypeInfo&) {
    throw FormatError("only content can hold a reference");
}

// The steps "doors", "2" and "speed" give "doors.2.speed"; at the top level the result is empty.
std::string ValueReader::Where() const { return fmt::format("{}", fmt::join(_steps, ".")); }

void ReadValue(const ValueType& type, void* value, const JsonValue& json, ValueReader::Mode mode) {
    ValueReader reader(mode);
    try {
        type.read(value, json, reader);
    } catch (const FormatError& error) {
        // The fault lies in the outermost value, so there is no path to add and the error goes on
        // unchanged.
        if (reader.Where().empty()) throw;
        throw FormatError(reader.Where() + ": " + error.what());
    }
}

JsonValue WriteFields(const TypeInfo& type, const void* instance) {
    // Starting from an empty object makes a type without fields come out as {} and not as null.
    JsonValue json = JsonValue::Members();
    for (const FieldInfo* field : type.AllFields()) {
        if (field->isStatic) continue;
        void* owner = type.Upcast(const_cast<void*>(instance), *field->declaringType);
        // `AllFields` lists the bases first and `Set` replaces, so where a derived type reuses a
        // name, its own value is the one written.
        json.Set(field->name, field->type->write(field->Address(owner)));
    }
    return json;
}

// Both instances must be of exactly the type that `type` describes, seen at that type's address.
// The recursion casts both for each base, so that every field is located from an instance of its
// declaring type.
void CopyFields(const TypeInfo& type, void* to, const void* from, const CopyMap& map) {
    void* source = const_cast<void*>(from);
    for (const TypeInfo::Base& base : type.bases) CopyFields(*base.type, base.upcast(to), base.upcast(source), map);
    for (const FieldInfo& field : type.fields) {
        if (!field.isStatic) field.type->copy(field.Address(to), field.Address(source), map);
    }
}

std::string CppName(const std::type_info& type) {
    // The demangler allocates its result with `malloc`, so it must be released with `free`. It
    // returns null on failure, and the raw name is used then.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    // "engine::Door" becomes "engine.Door", so that `ShortName` can split it like a registered
    // name.
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, ".");
    return name;
}

void ThrowWrongBox(const ValueType& wanted) { throw ArgumentError("Expected a value of the type " + wanted.name()); }

std::int64_t ReadEnum(const EnumInfo& type, const JsonValue& json) {
    for (const auto& [name, value] : type.enumerators) {
        // Either the name or the number is accepted. A number that no enumerator has is refused,
        // and so is a sum of flags without an enumerator of its own.
        if (json == name || json == value) return value;
    }
    std::vector<std::string_view> names;
    for (const auto& enumerator : type.enumerators) names.push_back(enumerator.name);
    throw FormatError(fmt::format("expected one of {}", fmt::join(names, ", ")));
}

namespace {

template <glm::length_t N>
Vec<N> ReadNumbers(const JsonValue& json) {
    // The count must match exactly, as the loop below indexes the list without further checks.
    if (!json.IsArray() || json.AsArray().size() != N)
        throw FormatError(fmt::format("expected a list of {} numbers", N));
    Vec<N> numbers;
    for (glm::length_t i = 0; i < N; ++i) numbers[i] = json.AsArray()[i].AsFloat();
    return numbers;
}

void Read(bool& value, const JsonValue& json) { value = json.AsBool(); }
void Read(float& value, const JsonValue& json) { value = json.AsFloat(); }
void Read(double& value, const JsonValue& json) { value = json.AsNumber(); }
void Read(std::string& value, const JsonValue& json) { value = json.AsText(); }
void Read(JsonValue& value, const JsonValue& json) { value = json; }

template <std::integral I>
void Read(I& value, const JsonValue& json) {
    // The JSON number is 64 bits wide and is tested before it is narrowed: 300 for a "byte" is an
    // error and does not wrap to 44.
    if (!std::in_range<I>(json.AsInteger())) throw FormatError("the number is out of range");
    value = static_cast<I>(json.AsInteger());
}

template <glm::length_t N>
void Read(Vec<N>& value, const JsonValue& json) {
    // A single number fills all components, so 2 reads as (2, 2, 2) in a `Vec3`.
    value = json.IsNumber() ? Vec<N>(json.AsFloat()) : ReadNumbers<N>(json);
}

void Read(Quat& value, const JsonValue& json) { value = FromEuler(ReadNumbers<3>(json)); }

void Read(Color& value, const JsonValue& json) {
    if (json.IsArray()) {
        // Three channels get an alpha of 1. A list of any other length must hold four, and the
        // error for a wrong length asks for four.
        const Vec4 channels = json.AsArray().size() == 3 ? Vec4(ReadNumbers<3>(json), 1) : ReadNumbers<4>(json);
        value = {channels.r, channels.g, channels.b, channels.a};
    } else if (const auto color = json.IsText() ? Color::FromHex(json.AsText()) : std::nullopt) {
        value = *color;
    } else {
        // Reached both by other kinds of value and by text that `FromHex` does not accept.
        throw FormatError("expected a colour such as \"#2F80ED\"");
    }
}

void Read(Rect& value, const JsonValue& json) {
    const Vec4 numbers = ReadNumbers<4>(json);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void Read(Bounds& value, const JsonValue& json) {
    // Either member may be left out, and that part of the box then keeps its value.
    for (const auto& [key, member] : json.AsMembers()) {
        if (key != "center" && key != "size") throw FormatError("a box has only \"center\" and \"size\"");
        Read(key == "center" ? value.center : value.size, member);
    }
}

template <class Key>
void RequireOrder(const std::vector<Key>& keys) {
    // Equal times pass, so two keys may share a time to make a jump in value.
    if (!std::ranges::is_sorted(keys, {}, &Key::time)) throw FormatError("the keys must be in order of time");
}

void Read(Curve& value, const JsonValue& json) {
    const JsonValue::Array& items = json.AsArray();
    // Three numbers count as having slopes, and `ReadNumbers` then refuses them because it wants
    // four. A key is thus [time, value] or [time, value, in slope, out slope].
    const auto hasSlopes = [&](std::size_t i) { return items[i].AsArray().size() > 2; };
    value.keys.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Vec4 numbers = hasSlopes(i) ? ReadNumbers<4>(items[i]) : Vec4(ReadNumbers<2>(items[i]), 0, 0);
        Curve::Key& key = value.keys.emplace_back(Curve::Key{numbers[0], numbers[1], numbers[2], numbers[3]});
        // Two keys at one time have no slope between them, and the division below would be by
        // zero.
        if (i == 0 || key.time == value.keys[i - 1].time) continue;
        Curve::Key& previous = value.keys[i - 1];
        // A key without slopes gets those of the straight lines to its neighbours. For [[0, 0],
        // [2, 4]] the slope is 4 / 2 = 2, set as the first key's out slope and the second's in
        // slope. The outer slopes at both ends stay 0.
        const float slope = (key.value - previous.value) / (key.time - previous.time);
        if (!hasSlopes(i - 1)) previous.outSlope = slope;
        if (!hasSlopes(i)) key.inSlope = slope;
    }
    RequireOrder(value.keys);
}

void Read(Gradient& value, const JsonValue& json) {
    value.keys.clear();
    for (const JsonValue& item : json.AsArray()) {
        if (item.AsArray().size() != 2) throw FormatError("expected [time, colour]");
        // The key joins the list with its time, and its colour is then read in place, in any form
        // that a colour may take.
        Read(value.keys.emplace_back(Gradient::Key{item.AsArray()[0].AsFloat()}).color, item.AsArray()[1]);
    }
    RequireOrder(value.keys);
}

void Read(LayerMask& value, const JsonValue& json) {
    // Other text than "all" goes on to `AsArray` and fails there. An empty list gives an empty
    // mask.
    value = json == "all" ? LayerMask::All() : LayerMask();
    if (json == "all") return;
    for (const JsonValue& item : json.AsArray()) {
        // The test is made on the 64-bit number, before the cast to `int` could bring a huge one
        // back into range.
        if (item.AsInteger() < 0 || item.AsInteger() >= LAYER_COUNT) throw FormatError("a layer is from 0 to 31");
        value = value | LayerMask::Of(static_cast<int>(item.AsInteger()));
    }
}

// Takes the types that `JsonValue` can be built from directly, such as numbers and text. A `float`
// goes through the constructor that keeps its shortest decimal form.
template <std::convertible_to<JsonValue> V>
JsonValue Write(const V& value) {
    return value;
}

template <glm::length_t N>
JsonValue Write(const Vec<N>& value) {
    // Builds one JSON number per component, relying on the components lying next to each other in
    // memory.
    return JsonValue::Array(&value[0], &value[0] + N);
}

JsonValue Write(const Quat& value) { return Write(ToEuler(value)); }
// A colour read from hex text or from three channels is written as a list of four numbers.
JsonValue Write(const Color& value) { return Write(value.ToVec4()); }
JsonValue Write(const Rect& value) { return Write(Vec4(value.Min(), value.Size())); }

JsonValue Write(const Bounds& value) {
    return JsonValue::Members{{"center", Write(value.center)}, {"size", Write(value.size)}};
}

JsonValue Write(const Curve& value) {
    JsonValue::Array keys;
    // All four numbers are written, so slopes that `Read` worked out itself are taken as given the
    // next time and not worked out again.
    for (const Curve::Key& key : value.keys)
        keys.push_back(Write(Vec4(key.time, key.value, key.inSlope, key.outSlope)));
    return keys;
}

JsonValue Write(const Gradient& value) {
    JsonValue::Array keys;
    for (const Gradient::Key& key : value.keys) keys.push_back(JsonValue::Array{key.time, Write(key.color)});
    return keys;
}

JsonValue Write(const LayerMask& value) {
    JsonValue::Array layers;
    // A mask read from "all" is written as a list of its layers, not as the word.
    for (int layer = 0; layer < LAYER_COUNT; ++layer) {
        if (value.Contains(layer)) layers.emplace_back(layer);
    }
    return layers;
}

}  // namespace

template <class V>
void BuiltInCodec<V>::Read(V& value, const JsonValue& json, ValueReader&) {
    // The qualifier is needed: inside the codec a plain `Read` would find this member function and
    // hide the overloads above.
    engine::Read(value, json);
}

template <class V>
JsonValue BuiltInCodec<V>::Write(const V& value) {
    return engine::Write(value);
}

// `Name` must be specialised before the codec is instantiated, and both must follow the `Read` and
// `Write` overloads that the codec calls. A new built-in type therefore needs one overload of
// each, unless a template covers it, and a line in the list below.
#define BUILT_IN_CODEC(V, name)           \
    template <>                           \
    std::string BuiltInCodec<V>::Name() { \
        return name;                      \
    }                                     \
    template struct BuiltInCodec<V>;

BUILT_IN_CODEC(bool, "bool")
BUILT_IN_CODEC(std::int8_t, "sbyte")
BUILT_IN_CODEC(std::uint8_t, "byte")
BUILT_IN_CODEC(std::int16_t, "short")
BUILT_IN_CODEC(std::uint16_t, "ushort")
BUILT_IN_CODEC(std::int32_t, "int")
BUILT_IN_CODEC(std::uint32_t, "uint")
BUILT_IN_CODEC(std::int64_t, "long")
BUILT_IN_CODEC(std::uint64_t, "ulong")
BUILT_IN_CODEC(float, "float")
BUILT_IN_CODEC(double, "double")
BUILT_IN_CODEC(std::string, "string")
BUILT_IN_CODEC(Vec2, "Vec2")
BUILT_IN_CODEC(Vec3, "Vec3")
BUILT_IN_CODEC(Vec4, "Vec4")
BUILT_IN_CODEC(Quat, "Quat")
BUILT_IN_CODEC(Color, "Color")
BUILT_IN_CODEC(Rect, "Rect")
BUILT_IN_CODEC(Bounds, "Bounds")
BUILT_IN_CODEC(Curve, "Curve")
BUILT_IN_CODEC(Gradient, "Gradient")
BUILT_IN_CODEC(LayerMask, "LayerMask")
BUILT_IN_CODEC(JsonValue, "JsonValue")

template const ValueType& ValueTypeOf<bool>();
template const ValueType& ValueTypeOf<int>();
template const ValueType& ValueTypeOf<float>();
template const ValueType& ValueTypeOf<std::string>();
template const ValueType& ValueTypeOf<Vec2>();
template const ValueType& ValueTypeOf<Vec3>();
template const ValueType& ValueTypeOf<Color>();
template const ValueType& ValueTypeOf<Curve>();

}  // namespace engine
