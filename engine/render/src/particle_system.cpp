/*
 * Spawns, ages and moves the particles of an effect, and keeps the list of enabled effects. Update
 * passes the frame's time to Simulate, which moves live particles, drops expired ones and then
 * advances the emission clock, calling Emit for bursts and for the steady rate. Play resets that
 * clock; Stop halts it, but particles already alive go on moving unless they are cleared.
 * Positions are in world or object space depending on worldSpace, and emission, gravity and
 * WorldPosition have to agree on which.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/json/record.h"

namespace engine {
namespace {
// The running engine's enabled ParticleSystems.
struct ParticleSystemList {
    std::vector<ParticleSystem*> list;
};
std::vector<ParticleSystem*>& systems() { return EngineLocal<ParticleSystemList>().list; }
constexpr float kGravity = 9.81f;
}  // namespace

// A reversed pair is put in order, so [5, 2] reads as 2 to 5. On a bad value r keeps what it held.
void JsonRead(const Json& j, FloatRange& r, JsonReadContext& ctx) {
    if (j.is_number()) {
        r = FloatRange(j.get<float>());
        return;
    }
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
        const float a = j[0].get<float>(), b = j[1].get<float>();
        r = FloatRange(std::min(a, b), std::max(a, b));
        return;
    }
    ctx.Error("expected a number or [min, max]");
}
void JsonWrite(Json& j, const FloatRange& r, JsonWriteContext&) {
    if (r.min == r.max)
        j = r.min;
    else
        j = Json::array({r.min, r.max});
}

void JsonRead(const Json& j, EmissionShape& s, JsonReadContext& ctx) {
    if (j == "sphere")
        s = EmissionShape::Sphere;
    else if (j == "cone")
        s = EmissionShape::Cone;
    else
        ctx.Error("expected \"sphere\" or \"cone\"");
}
void JsonWrite(Json& j, const EmissionShape& s, JsonWriteContext&) { j = s == EmissionShape::Sphere ? "sphere" : "cone"; }

void JsonRead(const Json& j, ParticleLook& l, JsonReadContext& ctx) {
    if (j == "dot")
        l = ParticleLook::Dot;
    else if (j == "disc")
        l = ParticleLook::Disc;
    else if (j == "square")
        l = ParticleLook::Square;
    else
        ctx.Error("expected \"dot\", \"disc\" or \"square\"");
}
void JsonWrite(Json& j, const ParticleLook& l, JsonWriteContext&) {
    j = l == ParticleLook::Dot ? "dot" : l == ParticleLook::Disc ? "disc" : "square";
}

const std::vector<ParticleSystem*>& ParticleSystem::all() { return systems(); }

void ParticleSystem::Awake() {
    // Its own little generator, so effects never shift the game's seeded draws.
    rng_ ^= gameObject()->id().index * 2654435761u + 1u;
    // Xorshift maps zero to zero, so a zero seed would make every draw 0.
    if (rng_ == 0) rng_ = 0x9e3779b9u;
    Reserve();
}

void ParticleSystem::Reserve() { particles_.reserve(static_cast<size_t>(std::max(0, maxParticles))); }

void ParticleSystem::OnEnable() {
    // The list does not own its entries, so OnDisable and the destructor both take the pointer out
    // again.
    if (std::find(systems().begin(), systems().end(), this) == systems().end()) systems().push_back(this);
    if (playOnAwake) Restart();
}
void ParticleSystem::OnDisable() {
    std::erase(systems(), this);
    Stop(true);
}
ParticleSystem::~ParticleSystem() { std::erase(systems(), this); }

// Does nothing while already playing, so the clock is not reset midway. Live particles are kept,
// and Reserve runs again because maxParticles may have changed since Awake.
void ParticleSystem::Play() {
    if (playing_) return;
    playing_ = true;
    time_ = 0.0f;
    emitDebt_ = 0.0f;
    cycleStarted_ = false;
    Reserve();
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

float ParticleSystem::Random01() {
    // xorshift32
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result can be 0 but stays below 1.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    return worldSpace ? p.position : transform().TransformPoint(p.position);
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    const Transform& t = transform();
    const glm::vec3 scale = t.lossyScale();
    const float uniformScale = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    Particle p;
    glm::vec3 direction;
    glm::vec3 offset;
    if (shape == EmissionShape::Sphere) {
        // A uniform direction, and a point inside the sphere along it.
        const float z = Random01() * 2.0f - 1.0f;
        const float a = Random01() * glm::two_pi<float>();
        const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        direction = {r * std::cos(a), r * std::sin(a), z};
        // The cube root evens out the density by volume: a draw of 0.125 gives half the radius,
        // which encloses an eighth of the sphere.
        offset = direction * (radius * std::cbrt(Random01()));
    } else {
        const float maxAngle = glm::radians(std::clamp(coneAngle, 0.0f, 89.0f));
        // An evenly drawn cosine spreads directions evenly over the cap. At 60 degrees, a draw of
        // 0.5 gives a cosine of 0.75, about 41 degrees off the axis.
        const float cosAngle = 1.0f - Random01() * (1.0f - std::cos(maxAngle));
        const float sinAngle = std::sqrt(std::max(0.0f, 1.0f - cosAngle * cosAngle));
        const float a = Random01() * glm::two_pi<float>();
        direction = {sinAngle * std::cos(a), sinAngle * std::sin(a), cosAngle};
        // The square root evens out the density over the disc: a draw of 0.25 lands at half the
        // radius. Sharing the angle a with the direction makes particles lean outwards.
        const float base = radius * std::sqrt(Random01());
        offset = {base * std::cos(a), base * std::sin(a), 0.0f};
    }
    const float speed = startSpeed.Lerp(Random01());
    if (worldSpace) {
        p.position = t.position() + t.rotation() * (offset * scale);
        p.velocity = glm::normalize(t.rotation() * direction) * (speed * uniformScale);
    } else {
        // The object's matrix applies position, rotation and scale when drawing.
        p.position = offset;
        p.velocity = direction * speed;
    }
    p.lifetime = std::max(startLifetime.Lerp(Random01()), 1e-3f);
    p.size = startSize.Lerp(Random01()) * uniformScale;
    if (!palette.empty()) {
        const size_t pick = std::min(palette.size() - 1, static_cast<size_t>(Random01() * static_cast<float>(palette.size())));
        p.tint = palette[pick];
    }
    if (spin.max != 0.0f || spin.min != 0.0f) {
        p.rotation = Random01() * glm::two_pi<float>();
        p.angularSpeed = glm::radians(spin.Lerp(Random01())) * (Random01() < 0.5f ? -1.0f : 1.0f);
    }
    particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    // Age and move what is alive.
    glm::vec3 fall(0.0f, -gravity * kGravity, 0.0f);
    if (!worldSpace && gravity != 0.0f) fall = transform().InverseTransformDirection(fall);
    // Clamped so that strong drag stops a particle instead of reversing it: drag 4 over 0.5 s
    // gives 0, not -1.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + fall * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.angularSpeed * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!playing_) return;
    // A long frame is split at cycle ends: with duration 1 and time_ at 0.9, a dt of 0.3 runs 0.1
    // to the end, then 0.2 of the next cycle. Particles born here first age and move on the next
    // call.
    float remaining = dt;
    while (remaining > 0.0f && playing_) {
        const float cycleLeft = std::max(0.0f, duration - time_);
        const float step = std::min(remaining, cycleLeft);
        const float end = time_ + step;
        // Each burst fires in the step whose span holds its time; the cycle's first step holds its
        // start too. No order is assumed, so bursts may be edited at any time.
        for (const ParticleBurst& b : bursts) {
            const float at = std::max(0.0f, b.time);
            if ((cycleStarted_ ? at > time_ : at >= time_) && at <= end) Emit(b.count);
        }
        cycleStarted_ = true;
        // Carries the fraction of a particle over between steps: at 10 per second, a step of 0.25
        // s owes 2.5, emits 2 and leaves 0.5 for the next. Particles refused at the cap are not
        // owed again.
        emitDebt_ += std::max(0.0f, rateOverTime) * step;
        const int whole = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(whole);
        Emit(whole);
        time_ = end;
        remaining -= step;
        if (time_ >= duration) {
            // A zero duration cannot loop, as its steps would use up no time; it fires bursts at 0
            // and stops.
            if (looping && duration > 0.0f) {
                time_ = 0.0f;
                cycleStarted_ = false;
            } else {
                playing_ = false;
            }
        }
    }
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

}  // namespace engine
