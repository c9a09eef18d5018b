#pragma once
// Short punchy effects: muzzle flashes, tracers, sparks, bursts, coin bursts, confetti. Particles
// start at the object's position (within a sphere or a cone along its forward) and draw as
// camera-facing soft dots, squares or streaks. The object's scale scales the whole effect: where
// particles start, how big they are and how fast they fly, so a burst scaled by 2 covers twice the
// ground. Play starts a cycle of `duration` seconds with its bursts; Stop ends emission and lets
// live particles finish; Restart clears and plays again.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/json_fwd.h"
#include "engine/json/context.h"
#include "engine/render/color.h"

namespace engine {

// A value drawn uniformly between min and max for each particle. Documents give a number (fixed)
// or [min, max].
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
    constexpr FloatRange() = default;
    constexpr FloatRange(float value) : min(value), max(value) {}
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
    float Lerp(float t) const { return min + (max - min) * t; }
    friend bool operator==(const FloatRange&, const FloatRange&) = default;
};
void JsonRead(const Json& j, FloatRange& r, JsonReadContext& ctx);
void JsonWrite(Json& j, const FloatRange& r, JsonWriteContext& ctx);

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
// How one particle looks when no texture is given: a soft dot (flashes, smoke), a hard-edged disc
// (coins) or a square (confetti, debris).
enum class ParticleLook { Dot, Disc, Square };
void JsonRead(const Json& j, ParticleLook& l, JsonReadContext& ctx);
void JsonWrite(Json& j, const ParticleLook& l, JsonWriteContext& ctx);
void JsonRead(const Json& j, EmissionShape& s, JsonReadContext& ctx);
void JsonWrite(Json& j, const EmissionShape& s, JsonWriteContext& ctx);

struct Particle {
    glm::vec3 position{0.0f};  // world space, or the emitter's local space when !worldSpace
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    float rotation = 0.0f;       // radians, in the view plane
    float angularSpeed = 0.0f;   // radians per second
    Color tint;                  // a palette pick (white without a palette)
};

class ParticleSystem : public Component {
public:
    float duration = 1.0f;
    bool looping = false;
    bool playOnAwake = true;
    FloatRange startLifetime = 1.0f;
    FloatRange startSpeed = 5.0f;
    FloatRange startSize = 0.3f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};    // colour at the end of a particle's life (fades by default)
    std::vector<Color> palette;    // when set, each particle is tinted by one of these (confetti)
    float endSizeScale = 1.0f;     // size at the end of life, as a multiple of the start size
    float gravity = 0.0f;          // multiple of 9.81 m/s² downwards
    float drag = 0.0f;             // share of the speed lost per second (sparks slowing down)
    float rateOverTime = 10.0f;    // particles per second while playing
    std::vector<ParticleBurst> bursts;
    EmissionShape shape = EmissionShape::Cone;
    float radius = 0.1f;           // of the sphere, or of the cone's base
    float coneAngle = 25.0f;       // degrees from the forward axis
    int maxParticles = 200;
    bool worldSpace = true;        // false: particles move with the object (a flash on a gun)
    float stretch = 0.0f;          // > 0: streaks along the motion, longer by speed × stretch
    FloatRange spin = 0.0f;        // degrees per second, either way (confetti tumbling)
    ParticleLook look = ParticleLook::Dot;
    std::string texture;           // image resource; empty draws the built-in look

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
        f("palette", palette);
        f("endSizeScale", endSizeScale);
        f("gravity", gravity);
        f("drag", drag);
        f("rateOverTime", rateOverTime);
        f("bursts", bursts);
        f("shape", shape);
        f("radius", radius);
        f("coneAngle", coneAngle);
        f("maxParticles", maxParticles);
        f("worldSpace", worldSpace);
        f("stretch", stretch);
        f("spin", spin);
        f("look", look);
        f("texture", texture);
    }
    unsigned frameHooks() const override { return kUpdate; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    ~ParticleSystem() override;
    void Update() override;

    // Starts a cycle from its beginning; nothing when already playing.
    void Play();
    // Stops emitting; live particles finish unless `clear`.
    void Stop(bool clear = false);
    void Restart() {
        Stop(true);
        Play();
    }
    void Clear() { particles_.clear(); }
    // Emits now, playing or not (at most up to maxParticles alive).
    void Emit(int count);
    // Advances by `dt` seconds (Update does this with the frame time).
    void Simulate(float dt);

    bool isPlaying() const { return playing_; }
    // Playing or still showing particles.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }
    // A particle's position in the world.
    glm::vec3 WorldPosition(const Particle& p) const;

    static const std::vector<ParticleSystem*>& all();

private:
    void EmitOne();
    float Random01();
    void Reserve();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float time_ = 0.0f;
    float emitDebt_ = 0.0f;
    bool cycleStarted_ = false;  // the current cycle's first step is done
    uint32_t rng_ = 0x9e3779b9u;
};

}  // namespace engine
