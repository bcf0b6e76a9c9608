#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace engine {

class AnimationClip;

/// The clips of a mesh with bones, sampled once into a table of poses that every figure shares.
class BakedAnimation : public DataAsset {
public:
    static constexpr float POSES_PER_SECOND = 60;

    static void Describe(Type<BakedAnimation>& type);

    const Ref<Mesh>& GetMesh() const { return mesh; }
    int ClipCount() const { return static_cast<int>(_clips.size()); }
    /// The pose that a clip shows after that many seconds. One that does not loop holds its last.
    int PoseAt(int clip, double seconds) const;
    /// For each pose, one matrix for each bone, from the mesh at rest to the mesh in that pose.
    const std::vector<Mat4>& Poses() const { return _poses; }

protected:
    void OnLoaded() override;

private:
    struct BakedClip {
        int firstPose = 0;
        int poseCount = 1;
        bool loops = false;
    };

    Ref<Mesh> mesh;
    std::vector<Ref<AnimationClip>> clips;

    std::vector<BakedClip> _clips;
    std::vector<Mat4> _poses;
};

/// Draws a figure of a crowd, and plays its clips by index. It has no scene object for a limb and no work in a frame:
/// the pose follows from the clock when a camera sees it, and all figures of a kind share one draw call.
class BakedAnimator : public MeshRenderer {
public:
    static void Describe(Type<BakedAnimator>& type);

    /// Starts a clip from its beginning, fading out of the present one. Throws `RangeError` for a clip it has not.
    void CrossFade(int clip, float seconds);
    void Restart();
    int CurrentClip() const { return _current.clip; }

    struct Blend {
        int pose = 0;
        int fadingPose = 0;
        /// The share of `fadingPose`.
        float fade = 0;
    };
    Blend CurrentBlend() const;

    void Submit(RenderQueue& queue) override;

protected:
    void OnCreated() override;

private:
    struct Playback {
        int clip = 0;
        double start = 0;
    };

    Ref<BakedAnimation> animation;

    Playback _current;
    Playback _fading;
    float _fadeSeconds = 0;
};

}  // namespace engine
