#pragma once

#include <vector>

#include "engine/math/random.h"
#include "engine/render/renderer.h"

namespace engine {

class Mesh;
class Sprite;

/// Throws out small meshes, or sprites that face the camera. A range is [least, most], or one number.
/// Its randomness never disturbs play.
class ParticleSystem : public Renderer {
public:
    /// The most that `maxParticles` and `burst` may be.
    static constexpr int MAX_PARTICLES = 10'000;

    static void Describe(Type<ParticleSystem>& type);

    /// Starts from the beginning, with the systems below it.
    void Play();
    /// Stops emitting, with the systems below it. The particles in flight live on.
    void Stop();
    void Clear() { _particles.clear(); }
    void Emit(int count);
    /// True while it emits.
    bool IsPlaying() const { return _playing; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Submit(RenderQueue& queue) override;

    bool playOnActivation = true;
    bool loop = false;
    float duration = 1;
    /// Particles at the start of each round, and in each second.
    int burst = 0;
    float rate = 0;
    int maxParticles = 256;

    /// They start inside this ellipsoid, and fly off within `spread` degrees of the object's up.
    Vec3 radius;
    float spread = 180;
    Vec2 speed{2};
    Vec2 lifetime{1};
    Vec2 size{0.2f};
    /// Degrees a second, about an axis of each particle's own.
    Vec2 spin;
    /// Downwards, in units a second squared.
    float gravity = 0;
    /// The rate, per second, at which speed is lost.
    float drag = 0;
    /// They come to rest on the ground instead of falling through it.
    bool landOnGround = false;
    /// They move with the scene object.
    bool local = false;

    /// Each particle takes one of these.
    std::vector<Color> colors;
    Gradient colorOverLife;
    /// Without keys, the size stays.
    Curve sizeOverLife;
    /// With neither, a particle is a soft dot.
    Ref<Mesh> mesh;
    Ref<Sprite> sprite;
    bool additive = false;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 axis;
        Color color;
        float angle = 0;
        float spin = 0;
        float size = 0;
        float age = 0;
        float lifetime = 1;
    };

    void LateUpdate() override;
    void Start();
    void Advance(float seconds);

    std::vector<Particle> _particles;
    RandomGenerator _random;
    bool _playing = false;
    bool _burstDue = false;
    float _elapsed = 0;
    float _owed = 0;
};

}  // namespace engine
