/*
 * Compiles a clip's JSON tracks into typed targets with sorted keys, and samples them. On loading,
 * each entry's name is resolved to a `Kind`, its values are unboxed into `Vec4` keys, and the
 * clip's length and events are settled and checked. `SamplePose` then reads the compiled tracks,
 * of which it uses only position, rotation and scale.
 */
#include "engine/animation/animation_clip.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/animated_value.h"
#include "engine/engine.h"
#include "engine/types/type_registry.h"

namespace engine {
namespace {

using Kind = AnimatedProperty::Kind;

constexpr std::string_view OFFSET = "offset";

AnimatedProperty ReadTarget(const std::string& path, const std::string& name) {
    if (name == "position" || name == OFFSET) return {path, Kind::POSITION};
    if (name == "rotation") return {path, Kind::ROTATION};
    if (name == "scale") return {path, Kind::SCALE};
    if (name == "active") return {path, Kind::ACTIVE};

    // The last dot splits the name, so a component's name may hold dots itself: "A.B.speed" is
    // member "speed" of "A.B".
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) {
        throw FormatError("expected position, offset, rotation, scale, active or Component.member");
    }
    const TypeInfo& component = Engine::Current().Types().Resolve(name.substr(0, dot));
    const std::string member = name.substr(dot + 1);
    // This is taken before the lookup of members, so "enabled" always means the component's own
    // switch.
    if (member == "enabled") return {path, Kind::ENABLED, &component};
    // A field comes first: it is written without boxing.
    if (const FieldInfo* field = component.FindField(member)) return {path, Kind::MEMBER, &component, field};

    const PropertyInfo* property = component.FindProperty(member);
    if (!property || !property->CanWrite()) throw FormatError(component.name + " has no writable member " + member);
    return {path, Kind::MEMBER, &component, nullptr, property};
}

AnimationTrack ReadTrack(const std::string& path, const std::string& name, const JsonValue& json, TweenEase ease) {
    // "offset" and "position" share one kind; this flag alone tells them apart when sampling.
    AnimationTrack track{.target = ReadTarget(path, name), .relative = name == OFFSET};
    const ValueType& type = track.target.GetValueType();
    const AnimatedValueType& animated = AnimatedValueType::Of(type);
    const auto readValue = [&](const JsonValue& value) {
        ValueReader reader;
        return animated.unbox(type.readBoxed(value, reader));
    };

    // The first element decides: [1, 2, 3] is one constant value, while [[0, [1, 2, 3]]] is a list
    // with one key.
    const bool hasKeys = json.IsArray() && !json.AsArray().empty() && json.AsArray().front().IsArray();
    if (!hasKeys) {
        // A constant is a single key at time 0, which keeps `keys` from being empty.
        track.keys.push_back({.value = readValue(json)});
        return track;
    }

    // This changes only the default; a key that names an ease of its own keeps it.
    if (*type.cppType == typeid(bool)) ease = TweenEase::STEP;
    for (const JsonValue& item : json.AsArray()) {
        const JsonValue::Array& key = item.AsArray();
        if (key.size() != 2 && key.size() != 3) throw FormatError("a key is [time, value] or [time, value, ease]");
        const float time = key[0].AsFloat();
        // The first key is compared with 0, so negative times fail. Equal times pass, which allows
        // a jump at one moment.
        if (time < (track.keys.empty() ? 0 : track.keys.back().time)) throw FormatError("keys go in order of time");
        track.keys.push_back({time, readValue(key[1]), key.size() == 3 ? FromJson<TweenEase>(key[2]) : ease});
    }
    return track;
}

}  // namespace

const ValueType& AnimatedProperty::GetValueType() const {
    // A `MEMBER` must have its field or its property set, as `ReadTarget` ensures.
    if (kind == Kind::MEMBER) return field ? *field->type : *property->type;
    return kind == Kind::ACTIVE || kind == Kind::ENABLED ? ValueTypeOf<bool>() : ValueTypeOf<Vec3>();
}

Vec4 AnimationTrack::Sample(float time) const {
    // Finds the first key strictly after `time`; of several keys at one moment, the last one
    // therefore counts. The span between `last` and `next` is never 0, since `last.time` <= `time`
    // < `next->time`. With keys at 0 and 2 and `time` 1, the ease of the key at 2 gets 0.5.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& last = *std::prev(next);
    return LerpUnclamped(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

void AnimationEvent::Describe(Type<AnimationEvent>& type) {
    type.Name("AnimationEvent")
        .Field("time", &AnimationEvent::time, AtLeast{0, "a time cannot be negative"})
        .Field("method", &AnimationEvent::method)
        .Field("target", &AnimationEvent::target);
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Name("AnimationClip")
        .Field("length", &AnimationClip::length, AtLeast{0, "a time cannot be negative"})
        .Field("loop", &AnimationClip::loop)
        .Field("ease", &AnimationClip::ease)
        .Field("tracks", &AnimationClip::tracks)
        .Field("events", &AnimationClip::events);
}

void AnimationClip::OnLoaded() {
    float lastMoment = 0;
    for (const auto& [path, properties] : tracks) {
        for (const auto& [name, json] : properties) {
            // An entry with this name is skipped unread, so it can hold a note.
            if (name == "//") continue;
            try {
                _tracks.push_back(ReadTrack(path, name, json, ease));
            } catch (const Error& error) {
                // The path and the name are added here, since the errors thrown below do not know
                // them.
                throw FormatError(fmt::format("tracks.{}.{}: {}", path, name, error.what()));
            }
            lastMoment = std::max(lastMoment, _tracks.back().keys.back().time);
        }
    }

    // Events at the same time keep the order of the file. The sort must come before the length,
    // which reads the last event: a last key at 1.5 and a last event at 2 give a length of 2.
    std::ranges::stable_sort(events, {}, &AnimationEvent::time);
    if (length <= 0) length = std::max(lastMoment, events.empty() ? 0 : events.back().time);

    const std::vector<const TypeInfo*>& types = Engine::Current().Types().All();
    for (const AnimationEvent& event : events) {
        if (event.time < 0 || event.time > length)
            throw FormatError("events: " + event.method + " is outside the clip");
        // This checks only that some registered type has the method, not that the event's target
        // does.
        if (std::ranges::none_of(types, [&](const TypeInfo* type) { return type->FindMethod(event.method); })) {
            throw FormatError("events: no type has a method " + event.method);
        }
    }
}

LocalPose AnimationClip::SamplePose(std::string_view path, float seconds, const LocalPose& rest) const {
    const float time = loop ? Repeat(seconds, length) : std::min(seconds, length);
    LocalPose pose = rest;
    for (const AnimationTrack& track : _tracks) {
        if (track.target.path != path) continue;
        const Vec3 value = track.Sample(time);
        // A relative track adds to `rest` and not to `pose`, so it does not build on a position
        // track read before it.
        if (track.target.kind == Kind::POSITION) pose.position = track.relative ? rest.position + value : value;
        if (track.target.kind == Kind::ROTATION) pose.rotation = FromEuler(value);
        if (track.target.kind == Kind::SCALE) pose.scale = value;
    }
    return pose;
}

}  // namespace engine
