#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/color.h"
#include "engine/types/value_type.h"

namespace engine {

class Texture;

/// The name of a shader property, as a number: `static constexpr PropertyId WIDTH{"_Width"};`
struct PropertyId {
    constexpr PropertyId(std::string_view name) {
        for (const char letter : name) hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619u;
    }
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    auto operator<=>(const PropertyId&) const = default;

    std::uint32_t hash = 2166136261u;
};

// These three travel with each instance, so renderers that differ only in them still share one draw call.
/// Multiplies the whole mesh.
inline constexpr PropertyId COLOR_PROPERTY{"_Color"};
/// Multiplies the parts that are marked for it: an army's colour.
inline constexpr PropertyId TINT_PROPERTY{"_Tint"};
/// Covers the lit colour as far as its alpha says.
inline constexpr PropertyId FLASH_PROPERTY{"_Flash"};

inline constexpr PropertyId MAIN_TEXTURE_PROPERTY{"_MainTex"};

/// Named values for a shader. One that is missing reads as zero, or as white, the identity or no texture.
class PropertyBlock {
public:
    /// A number is kept in x, and a colour as its four channels.
    using Value = std::variant<Vec4, Mat4, Ref<Texture>>;
    struct Entry {
        PropertyId id;
        Value value;

        bool operator==(const Entry&) const = default;
    };

    bool HasProperty(PropertyId id) const { return Find(id) != nullptr; }
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Vec4 GetVector(PropertyId id) const;
    Color GetColor(PropertyId id = COLOR_PROPERTY) const;
    Mat4 GetMatrix(PropertyId id) const;
    Ref<Texture> GetTexture(PropertyId id) const;

    void SetFloat(PropertyId id, float value) { Set(id, Vec4(value, 0, 0, 0)); }
    void SetVector(PropertyId id, const Vec4& value) { Set(id, value); }
    void SetVector(PropertyId id, const Vec3& value) { Set(id, Vec4(value, 0)); }
    void SetVector(PropertyId id, const Vec2& value) { Set(id, Vec4(value, 0, 0)); }
    void SetColor(PropertyId id, const Color& value) { Set(id, value.ToVec4()); }
    void SetColor(const Color& value) { SetColor(COLOR_PROPERTY, value); }
    void SetMatrix(PropertyId id, const Mat4& value) { Set(id, value); }
    void SetTexture(PropertyId id, const Ref<Texture>& value) { Set(id, value); }

    void Set(PropertyId id, const Value& value);
    const Value* Find(PropertyId id) const;
    /// In order of id.
    const std::vector<Entry>& Entries() const { return _entries; }

    bool operator==(const PropertyBlock&) const = default;

private:
    std::vector<Entry> _entries;
};

/// In content: {"_Width": 0.1, "_Color": "#FFFFFF", "_Origin": [0, 1], "_MainTex": "textures/grass"}.
template <>
struct ValueCodec<PropertyBlock> {
    static std::string Name() { return "PropertyBlock"; }
    static void Read(PropertyBlock& block, const JsonValue& json, ValueReader& reader);
    static JsonValue Write(const PropertyBlock&) { return {}; }
};

}  // namespace engine
