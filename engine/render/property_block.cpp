/*
 * Keeps shader values in a vector sorted by property id, and fills such a block from JSON. `Set`
 * keeps each id unique, and the typed getters go through `Find` and `ValueOr`, which put a default
 * in place of a missing value. Thanks to the order, blocks with equal entries compare equal
 * however they were filled.
 */
#include "engine/render/property_block.h"

#include "engine/render/texture.h"

namespace engine {
namespace {

template <class T>
T ValueOr(const PropertyBlock::Value* value, const T& fallback) {
    // Null for a missing entry and for one of another type alike: `GetMatrix` on a colour gives
    // the identity.
    const T* typed = std::get_if<T>(value);
    return typed ? *typed : fallback;
}

template <class T>
T ReadAs(std::string_view name, const JsonValue& json, ValueReader& reader) {
    T value{};
    reader.ReadAt(name, ValueTypeOf<T>(), &value, json);
    return value;
}

}  // namespace

Vec4 PropertyBlock::GetVector(PropertyId id) const { return ValueOr(Find(id), Vec4(0)); }

Color PropertyBlock::GetColor(PropertyId id) const {
    const Vec4 channels = ValueOr(Find(id), Vec4(1));
    return {channels.r, channels.g, channels.b, channels.a};
}

Mat4 PropertyBlock::GetMatrix(PropertyId id) const { return ValueOr(Find(id), Mat4(1)); }

Ref<Texture> PropertyBlock::GetTexture(PropertyId id) const { return ValueOr(Find(id), Ref<Texture>()); }

void PropertyBlock::Set(PropertyId id, const Value& value) {
    const auto place = std::ranges::lower_bound(_entries, id, {}, &Entry::id);
    if (place != _entries.end() && place->id == id) {
        place->value = value;
    } else {
        _entries.insert(place, {id, value});
    }
}

// The pointer leads into the vector, so a later `Set` that inserts an entry can leave it dangling.
const PropertyBlock::Value* PropertyBlock::Find(PropertyId id) const {
    const auto found = std::ranges::find(_entries, id, &Entry::id);
    return found != _entries.end() ? &found->value : nullptr;
}

void ValueCodec<PropertyBlock>::Read(PropertyBlock& block, const JsonValue& json, ValueReader& reader) {
    for (const auto& [name, item] : json.AsMembers()) {
        if (name == "//") continue;
        if (item.IsNumber()) {
            block.SetFloat(name, item.AsFloat());
        } else if (item.IsArray()) {
            const auto numbers = ReadAs<std::vector<float>>(name, item, reader);
            // Keeps the loop below within the vector's four channels. Channels not given stay 0:
            // [0, 1] becomes (0, 1, 0, 0).
            if (numbers.size() > 4) throw FormatError(name + " has more than four numbers");
            Vec4 vector(0);
            for (int i = 0; i < std::ssize(numbers); ++i) vector[i] = numbers[i];
            block.SetVector(name, vector);
        } else if (item.IsText() && item.AsText().starts_with('#')) {
            block.SetColor(name, ReadAs<Color>(name, item, reader));
        } else {
            block.SetTexture(name, ReadAs<Ref<Texture>>(name, item, reader));
        }
    }
}

}  // namespace engine
