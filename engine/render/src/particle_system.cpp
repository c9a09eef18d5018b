#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {
namespace {
std::vector<ParticleSystem*>& systems() {
    static std::vector<ParticleSystem*> list;
    return list;
}
constexpr float kGravity = 9.81f;
}  // namespace

void JsonRead(const Json& j, EmissionShape& s, JsonReadContext& ctx) {
    if (j == "sphere")
        s = EmissionShape::Sphere;
    else if (j == "cone")
        s = EmissionShape::Cone;
    else
        ctx.Error("expected \"sphere\" or \"cone\"");
}
void JsonWrite(Json& j, const EmissionShape& s, JsonWriteContext&) { j = s == EmissionShape::Sphere ? "sphere" : "cone"; }

const std::vector<ParticleSystem*>& ParticleSystem::all() { return systems(); }

void ParticleSystem::Awake() {
    // Its own little generator, so effects never shift the game's seeded draws.
    rng_ ^= gameObject()->id().index * 2654435761u + 1u;
    particles_.reserve(static_cast<size_t>(std::max(0, maxParticles)));
}

void ParticleSystem::OnEnable() {
    if (std::find(systems().begin(), systems().end(), this) == systems().end()) systems().push_back(this);
    if (playOnAwake) Restart();
}
void ParticleSystem::OnDisable() {
    std::erase(systems(), this);
    Stop(true);
}
ParticleSystem::~ParticleSystem() { std::erase(systems(), this); }

void ParticleSystem::Play() {
    if (playing_) return;
    playing_ = true;
    time_ = 0.0f;
    emitDebt_ = 0.0f;
    nextBurst_ = 0;
    std::sort(bursts.begin(), bursts.end(), [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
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
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    const Transform& t = transform();
    const glm::vec3 scale = t.lossyScale();
    Particle p;
    glm::vec3 direction;
    glm::vec3 offset;
    if (shape == EmissionShape::Sphere) {
        // A uniform direction, and a point inside the sphere along it.
        const float z = Random01() * 2.0f - 1.0f;
        const float a = Random01() * glm::two_pi<float>();
        const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        direction = {r * std::cos(a), r * std::sin(a), z};
        offset = direction * (radius * std::cbrt(Random01()));
    } else {
        const float maxAngle = glm::radians(std::clamp(coneAngle, 0.0f, 89.0f));
        const float cosAngle = 1.0f - Random01() * (1.0f - std::cos(maxAngle));
        const float sinAngle = std::sqrt(std::max(0.0f, 1.0f - cosAngle * cosAngle));
        const float a = Random01() * glm::two_pi<float>();
        direction = {sinAngle * std::cos(a), sinAngle * std::sin(a), cosAngle};
        const float base = radius * std::sqrt(Random01());
        offset = {base * std::cos(a), base * std::sin(a), 0.0f};
    }
    p.position = t.position() + t.rotation() * (offset * scale);
    p.velocity = glm::normalize(t.rotation() * direction) * startSpeed;
    p.lifetime = std::max(startLifetime, 1e-3f);
    p.size = startSize * std::max({scale.x, scale.y, scale.z});
    p.color = startColor;
    particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    // Age and move what is alive.
    const glm::vec3 fall(0.0f, -gravity * kGravity, 0.0f);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += fall * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!playing_) return;
    float remaining = dt;
    while (remaining > 0.0f && playing_) {
        const float cycleLeft = std::max(0.0f, duration - time_);
        const float step = std::min(remaining, cycleLeft);
        const float end = time_ + step;
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= end) Emit(bursts[nextBurst_++].count);
        emitDebt_ += rateOverTime * step;
        const int whole = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(whole);
        Emit(whole);
        time_ = end;
        remaining -= step;
        if (time_ >= duration) {
            if (looping && duration > 0.0f) {
                time_ = 0.0f;
                nextBurst_ = 0;
            } else {
                playing_ = false;
            }
        }
        if (step <= 0.0f && !looping) break;
    }
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

}  // namespace engine
