/*
 * Samples the clips of an asset into one table of bone matrices on loading, so that playing a clip
 * is a choice of rows by the clock. BakedAnimation builds the table and maps a clip and a time to
 * a pose. BakedAnimator keeps which clips it plays and since when, and works out the blend when it
 * is submitted.
 */
#include "engine/render/baked_animator.h"

#include <fmt/format.h>

#include "engine/animation/animation_clip.h"
#include "engine/render/mesh.h"
#include "engine/render/render_queue.h"
#include "engine/system/time.h"

namespace engine {
namespace {

/// The poses are the rows of one texture, and every device allows this many.
constexpr int MAX_POSES = 2048;

void AppendPose(std::vector<Mat4>& poses, const Mesh& mesh, const AnimationClip& clip, float seconds) {
    std::vector<Mat4> toMesh;
    for (const Mesh::Bone& bone : mesh.Bones()) {
        const LocalPose pose = clip.SamplePose(bone.path, seconds, {bone.position, bone.rotation, bone.scale});
        const Mat4 local = ComposeMatrix(pose.position, pose.rotation, pose.scale);
        // One pass is enough only if a parent stands ahead of its children in Bones(); a child
        // listed first would read past the end of toMesh.
        toMesh.push_back(bone.parent < 0 ? local : toMesh[bone.parent] * local);
        poses.push_back(toMesh.back() * bone.inverseRest);
    }
}

void RequireBones(const Mesh& mesh, const AnimationClip& clip) {
    for (const AnimationTrack& track : clip.Tracks()) {
        // AppendPose walks the bones, so a track for any other path would have no effect and give
        // no message.
        if (std::ranges::find(mesh.Bones(), track.target.path, &Mesh::Bone::path) == mesh.Bones().end()) {
            throw FormatError(fmt::format("clips: {} moves {}, which is no bone", clip.Path(), track.target.path));
        }
    }
}

}  // namespace

void BakedAnimation::Describe(Type<BakedAnimation>& type) {
    type.Name("BakedAnimation").Field("mesh", &BakedAnimation::mesh).Field("clips", &BakedAnimation::clips);
}

void BakedAnimation::OnLoaded() {
    Require(mesh, "mesh");
    if (clips.empty()) ThrowMissing("clips");
    int poseCount = 0;
    for (const Ref<AnimationClip>& clip : clips) {
        Require(clip, "clips");
        RequireBones(*mesh, *clip);
        // A clip of 0.51 seconds gets 30.6, rounded to 31 steps, spread evenly over its length.
        // The minimum of 1 keeps the division by steps valid for a clip of no length.
        const int steps = Clamp(RoundToInt(clip->Length() * POSES_PER_SECOND), 1, MAX_POSES);
        // The last pose of a loop is its first.
        const BakedClip baked{poseCount, clip->IsLooping() ? steps : steps + 1, clip->IsLooping()};
        poseCount += baked.poseCount;
        if (poseCount > MAX_POSES) throw FormatError("clips: they are too long to bake");
        for (int i = 0; i < baked.poseCount; ++i) AppendPose(_poses, *mesh, *clip, clip->Length() * i / steps);
        _clips.push_back(baked);
    }
}

int BakedAnimation::PoseAt(int clip, double seconds) const {
    const BakedClip& baked = _clips.at(clip);
    const int step = std::max(RoundToInt(seconds * POSES_PER_SECOND), 0);
    // With firstPose 10 and 0.75 seconds, step is 45: a loop of 30 poses shows 10 + 45 % 30 = 25,
    // and a clip of 31 poses that does not loop holds 10 + 30 = 40.
    return baked.firstPose + (baked.loops ? step % baked.poseCount : std::min(step, baked.poseCount - 1));
}

void BakedAnimator::Describe(Type<BakedAnimator>& type) {
    type.Name("BakedAnimator").Base<MeshRenderer>().Field("animation", &BakedAnimator::animation);
}

void BakedAnimator::OnCreated() {
    Require(animation, "animation");
    mesh = animation->GetMesh();
    Restart();
}

void BakedAnimator::CrossFade(int clip, float seconds) {
    Require(animation, "animation");
    if (clip < 0 || clip >= animation->ClipCount()) {
        throw RangeError(fmt::format("{} has no clip {}", animation->Path(), clip));
    }
    // The old clip keeps its start and so plays on while it fades. A call during a fade drops the
    // clip that was fading before.
    _fading = std::exchange(_current, {clip, Time::Now()});
    _fadeSeconds = seconds;
}

void BakedAnimator::Restart() {
    _current.start = Time::Now();
    _fadeSeconds = 0;
}

BakedAnimator::Blend BakedAnimator::CurrentBlend() const {
    const double now = Time::Now();
    const double elapsed = std::max(now - _current.start, 0.0);
    const int pose = animation->PoseAt(_current.clip, elapsed);
    // Also catches a fade of 0 seconds before the division below. With 0.125 of 0.5 seconds gone,
    // the old clip's share is 0.75.
    if (elapsed >= _fadeSeconds) return {pose};
    return {pose, animation->PoseAt(_fading.clip, now - _fading.start), 1 - static_cast<float>(elapsed) / _fadeSeconds};
}

void BakedAnimator::Submit(RenderQueue& queue) {
    if (Cull(queue, 0.5f)) return;
    queue.AddFigure(animation, CurrentBlend(), GetTransform().LocalToWorld(), queue.LookOf(*this));
}

}  // namespace engine
