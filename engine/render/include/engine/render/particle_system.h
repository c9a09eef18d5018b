#pragma once
// Short punchy effects: muzzle flashes, sparks, bursts, confetti. Particles live in world space,
// start at the object's position (within a sphere or a cone along its forward, scaled by its
// transform) and draw as camera-facing soft dots.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/color.h"

namespace engine {

struct ParticleBurst {
    float time = 0.0f;  // seconds into the cycle
    int count = 10;

    template <class F>
    void Fields(F& f) {
        f("time", time);
        f("count", count);
    }
};

enum class EmissionShape { Sphere, Cone };
void JsonRead(const Json& j, EmissionShape& s, JsonReadContext& ctx);
void JsonWrite(Json& j, const EmissionShape& s, JsonWriteContext& ctx);

struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    Color color;
};

class ParticleSystem : public Component {
public:
    float duration = 1.0f;
    bool looping = false;
    bool playOnAwake = true;
    float startLifetime = 1.0f;
    float startSpeed = 5.0f;
    float startSize = 0.3f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};    // colour at the end of a particle's life (fades by default)
    float endSizeScale = 1.0f;     // size at the end of life, as a multiple of the start size
    float gravity = 0.0f;          // multiple of 9.81 m/s² downwards
    float rateOverTime = 10.0f;    // particles per second while playing
    std::vector<ParticleBurst> bursts;
    EmissionShape shape = EmissionShape::Cone;
    float radius = 0.1f;           // of the sphere, or of the cone's base
    float coneAngle = 25.0f;       // degrees from the forward axis
    int maxParticles = 200;
    std::string texture;           // image resource; empty draws a soft dot

    template <class F>
    void Fields(F& f) {
        f("duration", duration);
        f("looping", looping);
        f("playOnAwake", playOnAwake);
        f("startLifetime", startLifetime);
        f("startSpeed", startSpeed);
        f("startSize", startSize);
        f("startColor", startColor);
        f("endColor", endColor);
        f("endSizeScale", endSizeScale);
        f("gravity", gravity);
        f("rateOverTime", rateOverTime);
        f("bursts", bursts);
        f("shape", shape);
        f("radius", radius);
        f("coneAngle", coneAngle);
        f("maxParticles", maxParticles);
        f("texture", texture);
    }
    unsigned frameHooks() const override { return kUpdate; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    ~ParticleSystem() override;
    void Update() override;

    void Play();
    // Stops emitting; live particles finish unless `clear`.
    void Stop(bool clear = false);
    void Restart() {
        Stop(true);
        Play();
    }
    void Clear() { particles_.clear(); }
    void Emit(int count);
    // Advances by `dt` seconds (Update does this with the frame time).
    void Simulate(float dt);

    bool isPlaying() const { return playing_; }
    // Playing or still showing particles.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }

    static const std::vector<ParticleSystem*>& all();

private:
    void EmitOne();
    float Random01();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float time_ = 0.0f;
    float emitDebt_ = 0.0f;
    size_t nextBurst_ = 0;
    uint32_t rng_ = 0x9e3779b9u;
};

}  // namespace engine
