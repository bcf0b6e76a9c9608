#pragma once

#include <map>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/transform.h"

namespace engine {

struct AnimatedValueType;

/// Blends weighted clips, layer over layer, and writes the outcome to a tree of scene objects. What no clip drives is
/// left alone; what is no longer driven returns to the value it had when it was bound.
class PoseMixer {
public:
    explicit PoseMixer(Ref<Transform> root) : _root(root) {}

    /// Finds what the clip's tracks drive, and notes it as being at rest. A track that has no target is warned of.
    /// Gives each track's channel, or `UNBOUND`.
    const std::vector<int>& Bind(const Ref<AnimationClip>& clip);

    /// The weights of one layer add up to 1 at most; the layers before it fill the remainder.
    void Add(const Ref<AnimationClip>& clip, float time, float weight);
    void FinishLayer();
    void Write();

private:
    static constexpr int UNBOUND = -1;

    /// One property of one object.
    struct Channel {
        Vec4 Read() const;
        void Write(const Vec4& numbers) const;
        void Accumulate(Vec4 numbers, float weight);

        AnimatedProperty property;
        /// The transform, unless the property names a component.
        Ref<Component> target;
        const AnimatedValueType* type = nullptr;
        Vec4 rest;
        /// The blend of the finished layers.
        Vec4 value;
        Vec4 layerSum;
        float layerWeight = 0;
        bool driven = false;
        bool wasDriven = false;
    };

    int ChannelOf(const AnimatedProperty& property);

    Ref<Transform> _root;
    std::vector<Channel> _channels;
    std::map<Ref<AnimationClip>, std::vector<int>> _bindings;
};

}  // namespace engine
