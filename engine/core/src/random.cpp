#include "engine/core/random.h"

#include "engine/core/engine.h"

namespace engine {
namespace {
// xoshiro256** seeded through splitmix64: fast, small state, good statistics.
struct Generator {
    uint64_t s[4];
    void Seed(uint64_t seed) {
        for (auto& v : s) {
            seed += 0x9E3779B97F4A7C15ull;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            v = z ^ (z >> 31);
        }
    }
    static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t Next() {
        const uint64_t result = Rotl(s[1] * 5, 7) * 9;
        const uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }
};
// Each engine draws from its own generator, seeded with 1 until the game seeds it.
struct EngineRandom {
    Generator generator = [] {
        Generator x{};
        x.Seed(1);
        return x;
    }();
};
Generator& gen() { return EngineLocal<EngineRandom>().generator; }
}  // namespace

void Random::Seed(uint64_t seed) { gen().Seed(seed); }
uint64_t Random::NextU64() { return gen().Next(); }

int Random::Range(int from, int to) {
    if (to <= from) return from;
    // Widened to 64 bits first, because to - from can overflow int. Range(2, 5) has span 3, so r %
    // 3 is 0 to 2 and the result 2 to 4.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(to) - from);
    // Rejection keeps the draw uniform for any span.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do r = gen().Next();
    while (r >= limit);
    return static_cast<int>(from + static_cast<int64_t>(r % span));
}

float Random::Value() {
    // 24 random bits over [0, 2^24] inclusive so both ends can come up.
    const uint64_t r = gen().Next() % ((1ull << 24) + 1);
    return static_cast<float>(r) / static_cast<float>(1u << 24);
}

float Random::Range(float from, float to) { return from + (to - from) * Value(); }

}  // namespace engine
