/*
 * Blends sampled clips into one channel per animated property and writes the results to the scene.
 * Within a frame, `Add` gathers the weighted samples of a layer, `FinishLayer` lays their sum over
 * the result of the layers before, and `Write` applies the outcome once after the last layer. The
 * value read when a channel is first bound serves as its rest, which is the base that each frame
 * starts from and what the property returns to.
 */
#include "engine/animation/pose_mixer.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/animated_value.h"
#include "engine/system/log.h"

namespace engine {
namespace {

using Kind = AnimatedProperty::Kind;

Vec4 Numbers(const Quat& rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }

void* AddressOf(const FieldInfo& field, Component& component) {
    return field.Address(field.declaringType->fromObject(&component));
}

}  // namespace

Vec4 PoseMixer::Channel::Read() const {
    const Transform& transform = target->GetTransform();
    switch (property.kind) {
        case Kind::POSITION: return {transform.LocalPosition(), 0};
        case Kind::ROTATION: return Numbers(transform.LocalRotation());
        case Kind::SCALE: return {transform.LocalScale(), 0};
        case Kind::ACTIVE: return {target->GetSceneObject().IsActiveSelf(), 0, 0, 0};
        case Kind::ENABLED: return {target->IsEnabled(), 0, 0, 0};
        case Kind::MEMBER: break;
    }
    if (property.field) return type->load(AddressOf(*property.field, *target));
    return type->unbox(property.property->Get(target.Get()));
}

void PoseMixer::Channel::Write(const Vec4& numbers) const {
    Transform& transform = target->GetTransform();
    switch (property.kind) {
        case Kind::POSITION: return transform.SetLocalPosition(numbers);
        // The constructor takes w first, while `Numbers` stores it last.
        case Kind::ROTATION: return transform.SetLocalRotation(Quat(numbers.w, numbers.x, numbers.y, numbers.z));
        case Kind::SCALE: return transform.SetLocalScale(numbers);
        // Flags are blended as numbers, so the side with at least half of the weight decides.
        case Kind::ACTIVE: return target->GetSceneObject().SetActive(numbers.x >= 0.5f);
        case Kind::ENABLED: return target->SetEnabled(numbers.x >= 0.5f);
        case Kind::MEMBER: break;
    }
    if (property.field) {
        type->store(AddressOf(*property.field, *target), numbers);
        // Storing straight into the field runs no setter, so the component has to be told.
        target->OnFieldChanged();
    } else {
        property.property->Set(target.Get(), type->box(numbers));
    }
}

void PoseMixer::Channel::Accumulate(Vec4 numbers, float weight) {
    // A quaternion and its negative are one rotation, but only the nearer of the two blends the short way round.
    if (property.kind == Kind::ROTATION && Dot(numbers, layerSum) < 0) numbers = -numbers;
    layerSum += numbers * weight;
    layerWeight += weight;
}

const std::vector<int>& PoseMixer::Bind(const Ref<AnimationClip>& clip) {
    // Each clip is looked up once, so its warnings appear once and a track without a target is not
    // searched for again. The list runs parallel to the clip's tracks.
    const auto [binding, isNew] = _bindings.try_emplace(clip);
    if (!isNew) return binding->second;

    for (const AnimationTrack& track : clip->Tracks()) {
        const AnimatedProperty& property = track.target;
        binding->second.push_back(ChannelOf(property));
        if (binding->second.back() != UNBOUND) continue;
        Log::Warning(fmt::format("{}: the clip {} finds no {} at \"{}\"", _root->GetSceneObject().Path(), clip->Path(),
                                 property.component ? property.component->name : "object", property.path));
    }
    return binding->second;
}

int PoseMixer::ChannelOf(const AnimatedProperty& property) {
    // Clips that drive the same property share its channel; otherwise they would overwrite each
    // other instead of blending.
    const auto known = std::ranges::find(_channels, property, &Channel::property);
    if (known != _channels.end()) return static_cast<int>(known - _channels.begin());

    Ref<Component> target = property.path.empty() ? _root : _root->Find(property.path);
    if (target && property.component) target = target->GetSceneObject().GetComponent(*property.component);
    if (!target) return UNBOUND;

    Channel channel{property, target, &AnimatedValueType::Of(property.GetValueType())};
    // The rest is whatever the object shows at this moment, so binding has to come before another
    // clip has moved it.
    channel.rest = channel.value = channel.Read();
    _channels.push_back(std::move(channel));
    return static_cast<int>(_channels.size()) - 1;
}

void PoseMixer::Add(const Ref<AnimationClip>& clip, float time, float weight) {
    if (weight <= 0) return;
    const std::vector<int>& channels = Bind(clip);
    const std::span<const AnimationTrack> tracks = clip->Tracks();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (channels[i] == UNBOUND) continue;
        Channel& channel = _channels[channels[i]];
        Vec4 numbers = tracks[i].Sample(time);
        if (tracks[i].relative) numbers += channel.rest;
        // Rotation tracks give Euler angles, but the channel sums quaternions.
        if (channel.property.kind == Kind::ROTATION) numbers = Numbers(FromEuler(numbers));
        channel.Accumulate(numbers, weight);
    }
}

void PoseMixer::FinishLayer() {
    for (Channel& channel : _channels) {
        if (channel.layerWeight == 0) continue;
        // What the layer leaves open is filled from the layers before. A sample of 10 at weight
        // 0.4 over a value of 5 gives 4 + 3 = 7. Going through `Accumulate` also picks the right
        // sign for a rotation.
        channel.Accumulate(channel.value, 1 - channel.layerWeight);
        // A weighted sum of quaternions is generally shorter than 1 and is no rotation until it is
        // normalized.
        channel.value = channel.property.kind == Kind::ROTATION ? Normalized(channel.layerSum) : channel.layerSum;
        channel.layerSum = Vec4(0);
        channel.layerWeight = 0;
        channel.driven = true;
    }
}

void PoseMixer::Write() {
    for (Channel& channel : _channels) {
        // Puts the rest back as the base for the next frame, so layers do not pile up on the last
        // outcome.
        const Vec4 value = std::exchange(channel.value, channel.rest);
        // A channel that has just stopped being driven is due once more, which brings it back to
        // rest. After that it is left alone, and other code can change the property.
        const bool due = channel.driven || channel.wasDriven;
        channel.wasDriven = std::exchange(channel.driven, false);
        // A held pose must not keep transforms and layouts stale.
        if (due && channel.target && channel.Read() != value) channel.Write(value);
    }
}

}  // namespace engine
