/*
 * Emits, moves and draws short-lived particles. LateUpdate first ages those in flight and then
 * emits the burst and the steady stream, so a new particle is not moved in its first frame.
 * Particles are kept in world space, or in the object's space when `local` is set; Emit and Submit
 * each apply the object's matrix in just one of the two cases, so it counts once. Stopping only
 * ends emission, while deactivation also clears what is in flight.
 */
#include "engine/render/particle_system.h"

#include "engine/engine.h"
#include "engine/render/mesh.h"
#include "engine/render/render_queue.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

// One generator shared by the systems of an engine. Each system takes a single seed from it when
// created and then draws from its own.
struct ParticleSeeds {
    RandomGenerator random = IndependentRandom(PropertyId("particles").hash);
};

float Draw(RandomGenerator& random, const Vec2& range) { return random.Range(range.x, range.y); }

/// Evenly spread over a cap of the unit sphere.
Vec3 DirectionNearUp(RandomGenerator& random, float degrees) {
    // On a sphere, equal steps of height cover equal areas, so a uniform height spreads evenly
    // where a uniform angle would crowd the pole. 0 degrees gives straight up, 90 the upper half
    // and 180 the whole sphere.
    const float height = random.Range(std::cos(degrees * DEG_TO_RAD), 1.0f);
    const float around = random.Range(0.0f, 2 * PI);
    // Rounding could take the difference just below zero, whose root is not a number.
    const float sideways = std::sqrt(std::max(1 - height * height, 0.0f));
    return {std::sin(around) * sideways, height, std::cos(around) * sideways};
}

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    using P = ParticleSystem;
    type.Name("ParticleSystem").Base<Renderer>();
    type.Field("playOnActivation", &P::playOnActivation)
        .Field("loop", &P::loop)
        .Field("duration", &P::duration, AtLeast{0, "a time cannot be negative"});
    // 10,000 particles of 16 x 16 pixels cover a phone's screen of 1080 x 2400 side by side: more show as no more.
    // At 60 frames a second, 600,000 a second make all of them in each frame.
    type.Field("burst", &P::burst, AtLeast{0, "a count cannot be negative"},
               AtMost{MAX_PARTICLES, "more particles than a screen can show apart"})
        .Field("rate", &P::rate, AtLeast{0, "a rate cannot be negative"},
               AtMost{MAX_PARTICLES * 60.0, "at 60 frames a second, more than a screen can show apart in each"})
        .Field("maxParticles", &P::maxParticles, AtLeast{0, "a count cannot be negative"},
               AtMost{MAX_PARTICLES, "more particles than a screen can show apart"});
    type.Field("radius", &P::radius, AtLeast{0, "a size cannot be negative"})
        .Field("spread", &P::spread)
        .Field("speed", &P::speed);
    type.Field("lifetime", &P::lifetime, AtLeast{0, "a time cannot be negative"})
        .Field("size", &P::size)
        .Field("spin", &P::spin);
    type.Field("gravity", &P::gravity)
        .Field("drag", &P::drag, AtLeast{0, "a force cannot be negative"})
        .Field("landOnGround", &P::landOnGround);
    type.Field("local", &P::local).Field("colors", &P::colors).Field("colorOverLife", &P::colorOverLife);
    type.Field("sizeOverLife", &P::sizeOverLife).Field("mesh", &P::mesh).Field("sprite", &P::sprite);
    type.Field("additive", &P::additive).Method("Play", &P::Play).Method("Stop", &P::Stop).Method("Emit", &P::Emit);
}

void ParticleSystem::OnCreated() { _random = RandomGenerator(Engine::Slot<ParticleSeeds>().random.Next()); }

void ParticleSystem::OnActivated() {
    Renderer::OnActivated();
    if (playOnActivation) Start();
}

void ParticleSystem::OnDeactivated() {
    Renderer::OnDeactivated();
    _playing = false;
    Clear();
}

void ParticleSystem::Play() {
    for (const auto& system : GetSceneObject().GetComponentsInChildren<ParticleSystem>()) system->Start();
}

void ParticleSystem::Stop() {
    // Only the flag changes: LateUpdate goes on advancing the particles until they expire.
    for (const auto& system : GetSceneObject().GetComponentsInChildren<ParticleSystem>()) system->_playing = false;
}

void ParticleSystem::Start() {
    _playing = true;
    // The burst waits for the next update, because a pooled effect is activated before it is put in its place.
    _burstDue = true;
    _elapsed = 0;
    _owed = 0;
}

void ParticleSystem::Emit(int count) {
    const Mat4 toSpace = local ? Mat4(1) : GetTransform().LocalToWorld();
    const float scale = Length(Vec3(toSpace[0]));
    // The count is cut to the room left under maxParticles. When there is none, or the count is
    // negative, the loop does not run.
    for (int i = std::min(count, maxParticles - ParticleCount()); i > 0; --i) {
        Particle& particle = _particles.emplace_back();
        particle.position = toSpace * Vec4(_random.InsideUnitSphere() * radius, 1);
        // The 0 as fourth component leaves out the object's position, while its rotation and scale
        // still act on the velocity.
        particle.velocity = toSpace * Vec4(DirectionNearUp(_random, spread), 0);
        particle.velocity *= Draw(_random, speed);
        particle.axis = _random.OnUnitSphere();
        if (!colors.empty()) particle.color = colors[_random.Range(0, static_cast<int>(colors.size()))];
        particle.spin = Draw(_random, spin);
        // Only spinning particles start at a random angle; the others stay upright.
        particle.angle = particle.spin != 0 ? _random.Range(0.0f, 360.0f) : 0;
        particle.size = Draw(_random, size) * scale;
        particle.lifetime = Draw(_random, lifetime);
    }
}

void ParticleSystem::LateUpdate() {
    const float seconds = Time::Delta();
    if (!_particles.empty()) Advance(seconds);
    if (!_playing) return;

    // The exchange clears the flag as it reads it, so each burst is emitted once.
    if (std::exchange(_burstDue, false)) Emit(burst);
    // Fractions of a particle carry over between frames: a rate of 30 at 60 frames a second adds
    // 0.5 each time, which emits one every second frame. What Emit turns away for lack of room is
    // not owed again.
    _owed += rate * seconds;
    const int due = FloorToInt(_owed);
    _owed -= static_cast<float>(due);
    if (due > 0) Emit(due);

    _elapsed += seconds;
    if (_elapsed < duration) return;
    _elapsed = 0;
    // A looping system plays on, with its next burst at the following update. Otherwise both flags
    // fall and emission ends. With a duration of 0, a round lasts one update.
    _playing = _burstDue = loop;
}

void ParticleSystem::Advance(float seconds) {
    // The exponential makes the loss independent of the frame rate: with a drag of 1, one step of
    // a second and two of half a second both keep about 37%.
    const float kept = std::exp(-drag * seconds);
    // Local positions cannot be compared with a ground height in the world, so local particles
    // never land. Minus infinity switches the test off.
    const float floor = landOnGround && !local ? Sun::Current().groundHeight : -INFINITE;
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity - UP * (gravity * seconds)) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        // Rests at half its size above the ground. Asking for downward motion too keeps a particle
        // that has just bounced from being turned back.
        if (const float rest = floor + particle.size / 2; particle.position.y < rest && particle.velocity.y < 0) {
            particle.position.y = rest;
            // Falling at 2, it rises again at 0.6 and keeps half its sideways speed, so the
            // bounces die out.
            particle.velocity *= Vec3(0.5f, -0.3f, 0.5f);
            particle.spin *= 0.5f;
        }
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Submit(RenderQueue& queue) {
    if (_particles.empty()) return;
    const Mat4 toWorld = local ? GetTransform().LocalToWorld() : Mat4(1);
    const float scale = Length(Vec3(toWorld[0]));
    const Color tone = GetColor();
    RenderQueue::Look look = queue.LookOf(*this);
    Brush brush{.additive = additive};
    // A mesh takes precedence over a sprite, and the soft dot serves when there is neither.
    if (!mesh) brush.texture = sprite ? sprite->GetTexture() : queue.SoftDot();
    if (sprite) brush.uv = sprite->Uv();

    for (const Particle& particle : _particles) {
        const float life = Clamp01(particle.age / particle.lifetime);
        const float side = particle.size * scale * (sizeOverLife.keys.empty() ? 1 : sizeOverLife.Evaluate(life));
        const Vec3 center = toWorld * Vec4(particle.position, 1);
        // The box is twice the side because a turned quad reaches further than its side: its
        // diagonal is about 1.41 times as long.
        if (side <= 0 || !queue.Sees({center, Vec3(side * 2)})) continue;
        brush.color = particle.color * colorOverLife.Evaluate(life) * tone;
        if (mesh) {
            // Each mesh particle overwrites the colour in the shared look just before it is
            // queued.
            look.color = brush.color.ToBytes();
            queue.AddMesh(mesh, ComposeMatrix(center, AngleAxis(particle.angle, particle.axis), Vec3(side)), look);
        } else {
            // The quad takes the camera's rotation and then rolls about the viewing axis, so it
            // faces the camera at any angle. `axis` matters for meshes only.
            const Quat facing = queue.EyeRotation() * AngleAxis(particle.angle, FORWARD);
            const Vec3 right = facing * RIGHT * (side / 2);
            const Vec3 up = facing * UP * (side / 2);
            queue.Sprites().AddQuad(
                {center - right - up, center - right + up, center + right + up, center + right - up}, brush);
        }
    }
}

}  // namespace engine
