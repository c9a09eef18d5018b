// Particle effects: cycles, bursts, lifetimes, stop and restart, and the object's pose and scale.
#include <nlohmann/json.hpp>

#include "engine/core/prefab.h"
#include "engine/render/particle_system.h"
#include "render_fixture.h"

namespace {
using engine::ParticleSystem;
using glm::vec3;

// Most tests here call Simulate on one effect directly, so the time that passes is exactly what
// the test says. Only those that call Step go through the engine's frames.
class ParticleTest : public RenderFixture {
protected:
    // Returns an effect that is stopped, empty and emits nothing by itself. What a test then
    // counts comes from its own bursts, rate or Emit calls.
    ParticleSystem* Effect(vec3 at = {0, 0, 0}) {
        auto* g = engine::GameObject::Create("Effect");
        g->transform().SetPosition(at);
        auto* ps = g->AddComponent<ParticleSystem>();
        ps->Stop(true);  // it played on enabling
        // No steady emission and no speed, unless a test asks for them.
        ps->rateOverTime = 0.0f;
        ps->startSpeed = 0.0f;
        return ps;
    }
    // Advances the effect alone, in `steps` equal steps.
    static void Run(ParticleSystem* ps, float seconds, int steps) {
        // Calls Simulate without a frame of the engine, so other objects do not move on.
        for (int i = 0; i < steps; ++i) ps->Simulate(seconds / static_cast<float>(steps));
    }
};

TEST_F(ParticleTest, BurstsFireAtTheirTimesAndTheCycleEnds) {
    ParticleSystem* ps = Effect();
    ps->duration = 1.0f;
    ps->startLifetime = 5.0f;
    ps->bursts = {{0.5f, 4}, {0.0f, 10}};  // out of order on purpose
    ps->Play();
    // The burst at time 0 belongs to the first step, although the clock stood exactly on it when
    // the step began.
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->particles().size(), 10u);
    // Brings the clock to 0.45, just short of the second burst. The next two steps take it to 0.55
    // and past it.
    Run(ps, 0.35f, 7);
    EXPECT_EQ(ps->particles().size(), 10u);
    Run(ps, 0.1f, 2);
    EXPECT_EQ(ps->particles().size(), 14u);
    EXPECT_TRUE(ps->isPlaying());
    // Now at 1.05, beyond the duration of 1, while the oldest particles have lived only about a
    // fifth of their 5 s.
    Run(ps, 0.5f, 5);
    EXPECT_FALSE(ps->isPlaying()) << "a cycle lasts `duration`";
    EXPECT_TRUE(ps->isAlive()) << "its particles live on";
    EXPECT_EQ(ps->particles().size(), 14u);
    // At 6.05 the particles of the burst at 0.5, due to end near 5.5, are gone too.
    Run(ps, 5.0f, 50);
    EXPECT_FALSE(ps->isAlive());
}

TEST_F(ParticleTest, EachParticleDiesAtTheEndOfItsLifetime) {
    for (float lifetime : {0.05f, 0.3f, 1.0f, 2.5f}) {
        ParticleSystem* ps = Effect();
        ps->startLifetime = lifetime;
        ps->Emit(3);
        ASSERT_EQ(ps->particles().size(), 3u);
        // Gives steps of about 10 ms for each lifetime, so 0.05 s takes 5 steps and 2.5 s takes
        // 250.
        const int steps = static_cast<int>(std::round(lifetime * 100.0f));
        // Stops at 98% of the lifetime, and the two steps below go on to 102%. Death is thus
        // pinned to a narrow window without depending on float rounding at the exact end.
        Run(ps, lifetime * 0.98f, steps);
        EXPECT_EQ(ps->particles().size(), 3u) << "lifetime " << lifetime;
        Run(ps, lifetime * 0.04f, 2);
        EXPECT_TRUE(ps->particles().empty()) << "lifetime " << lifetime;
    }
}

TEST_F(ParticleTest, RateOverTimeDoesNotDependOnTheFrameLength) {
    // In 7 steps each one is owed 30 / 7, about 4.29 particles. The fraction has to be carried
    // over, since dropping it would give 28 in all.
    for (int steps : {1, 7, 60, 240}) {
        ParticleSystem* ps = Effect();
        ps->duration = 2.0f;
        // Longer than the run, so that no particle dies before the count.
        ps->startLifetime = 10.0f;
        ps->rateOverTime = 30.0f;
        ps->Play();
        Run(ps, 1.0f, steps);
        EXPECT_NEAR(static_cast<int>(ps->particles().size()), 30, 1) << steps << " steps";
    }
}

TEST_F(ParticleTest, LoopingRepeatsItsBurstsEveryCycle) {
    ParticleSystem* ps = Effect();
    ps->duration = 0.5f;
    ps->looping = true;
    ps->startLifetime = 100.0f;
    ps->bursts = {{0.0f, 2}, {0.25f, 3}};
    ps->Play();
    // Cycles begin at 0, 0.5 and 1.0, and the last burst is at 1.25. Stopping just before 1.5
    // keeps the fourth cycle's first burst out, which would make 17.
    Run(ps, 1.49f, 149);
    EXPECT_EQ(ps->particles().size(), 15u);  // three cycles of 2 + 3
    EXPECT_TRUE(ps->isPlaying());
    // One long step covers the cycles it spans.
    ParticleSystem* coarse = Effect();
    coarse->duration = 0.5f;
    coarse->looping = true;
    coarse->startLifetime = 100.0f;
    coarse->bursts = {{0.0f, 2}, {0.25f, 3}};
    coarse->Play();
    // Nearly three cycles in a single call must fire the same six bursts as the 149 small steps.
    coarse->Simulate(1.49f);
    EXPECT_EQ(coarse->particles().size(), 15u);
}

TEST_F(ParticleTest, StopEndsEmissionAndRestartBeginsAgain) {
    ParticleSystem* ps = Effect();
    ps->duration = 10.0f;
    ps->startLifetime = 0.5f;
    ps->rateOverTime = 20.0f;
    ps->bursts = {{0.0f, 5}};
    ps->Play();
    Run(ps, 0.2f, 12);
    const size_t live = ps->particles().size();
    // The burst gives 5, and 20 per second over 0.2 s gives 4 more.
    EXPECT_EQ(live, 9u);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    // The oldest particles are now 0.4 s old, within their lifetime of 0.5 s.
    Run(ps, 0.2f, 12);
    EXPECT_LE(ps->particles().size(), live) << "no new particles after Stop";
    EXPECT_FALSE(ps->particles().empty()) << "live particles finish";
    // At 0.8 s even a particle born just before Stop, at 0.2 s, has passed its end at 0.7 s.
    Run(ps, 0.4f, 24);
    EXPECT_TRUE(ps->particles().empty());

    ps->Play();
    Run(ps, 0.2f, 12);
    ps->Restart();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->particles().empty()) << "restart clears";
    EXPECT_FLOAT_EQ(ps->time(), 0.0f);
    // One such step is owed only 20 / 60, a third of a particle, so the rate adds nothing and the
    // count is the burst alone.
    ps->Simulate(1.0f / 60.0f);
    EXPECT_EQ(ps->particles().size(), 5u) << "the time-0 burst fires again";

    // With true the live particles go at once, unlike the plain Stop above.
    ps->Stop(true);
    EXPECT_TRUE(ps->particles().empty());
}

TEST_F(ParticleTest, BurstsChangedDuringACycleStillFireInTimeOrder) {
    ParticleSystem* ps = Effect();
    ps->duration = 1.0f;
    ps->startLifetime = 5.0f;
    ps->Play();
    // Replaced after Play and listed out of order, so an order worked out once when the cycle
    // begins would not be enough. By 0.4 s only the burst of 2 may have fired, and by 0.7 s both.
    ps->bursts = {{0.6f, 4}, {0.3f, 2}};
    Run(ps, 0.4f, 4);
    EXPECT_EQ(ps->particles().size(), 2u);
    Run(ps, 0.3f, 3);
    EXPECT_EQ(ps->particles().size(), 6u);
}

TEST_F(ParticleTest, PlayWhilePlayingKeepsTheCycleGoing) {
    ParticleSystem* ps = Effect();
    ps->duration = 1.0f;
    ps->bursts = {{0.0f, 3}};
    ps->startLifetime = 5.0f;
    ps->Play();
    Run(ps, 0.5f, 5);
    // The second Play must neither set the clock back nor fire the burst at time 0 again, which
    // would leave 6 particles.
    ps->Play();
    EXPECT_NEAR(ps->time(), 0.5f, 1e-4f);
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->particles().size(), 3u);
}

TEST_F(ParticleTest, NeverMoreThanMaxParticles) {
    ParticleSystem* ps = Effect();
    ps->maxParticles = 25;
    ps->startLifetime = 10.0f;
    ps->bursts = {{0.0f, 100}};
    ps->Play();
    ps->Simulate(0.1f);
    // A burst that does not fit is cut to the room left, not dropped as a whole.
    EXPECT_EQ(ps->particles().size(), 25u);
    // The limit holds for particles emitted by hand as well; with 25 alive there is no room for
    // any.
    ps->Emit(10);
    EXPECT_EQ(ps->particles().size(), 25u);
}

TEST_F(ParticleTest, ParticlesStartAtTheObjectAndTheScaleGrowsTheWholeEffect) {
    struct Case {
        float scale;
    };
    // Scale 2 should double everything: speed 6, size 0.4 and a sphere of radius 2 around the
    // object.
    for (Case c : {Case{1.0f}, Case{2.0f}, Case{0.5f}}) {
        ParticleSystem* ps = Effect({4, 1, -2});
        ps->transform().SetLocalScale(vec3(c.scale));
        ps->shape = engine::EmissionShape::Sphere;
        ps->radius = 1.0f;
        ps->startSpeed = 3.0f;
        ps->startSize = 0.2f;
        ps->startLifetime = 5.0f;
        ps->Emit(200);
        float farthest = 0.0f;
        for (const auto& p : ps->particles()) {
            farthest = std::max(farthest, glm::distance(p.position, vec3(4, 1, -2)));
            EXPECT_NEAR(glm::length(p.velocity), 3.0f * c.scale, 1e-3f);
            EXPECT_NEAR(p.size, 0.2f * c.scale, 1e-5f);
        }
        EXPECT_LE(farthest, c.scale * 1.0f + 1e-4f);
        // Guards against points bunched near the centre. Spread evenly through the volume, about
        // half would lie beyond 0.8 of the radius, so 200 random points all missing that shell is
        // next to impossible.
        EXPECT_GT(farthest, c.scale * 0.8f) << "200 points fill the sphere";
    }
}

TEST_F(ParticleTest, ConeEmitsAlongTheObjectForward) {
    ParticleSystem* ps = Effect();
    ps->transform().SetEulerAngles({0, 90, 0});  // forward is +X
    ps->shape = engine::EmissionShape::Cone;
    ps->coneAngle = 20.0f;
    ps->startSpeed = 10.0f;
    ps->Emit(100);
    // The dot product of two unit vectors is the cosine of the angle between them, so it must stay
    // above cos 20°, about 0.94. The limit is measured from the axis, 20° to any side.
    for (const auto& p : ps->particles())
        EXPECT_GT(glm::dot(glm::normalize(p.velocity), vec3(1, 0, 0)), std::cos(glm::radians(20.0f)) - 1e-4f);
}

TEST_F(ParticleTest, LocalParticlesMoveWithTheObjectAndWorldOnesStayBehind) {
    ParticleSystem* local = Effect();
    local->worldSpace = false;
    local->startLifetime = 5.0f;
    // Radius 0 puts the particle exactly on the object, so the positions can be checked without
    // random scatter.
    local->radius = 0.0f;
    local->Emit(1);
    ParticleSystem* world = Effect();
    world->startLifetime = 5.0f;
    world->radius = 0.0f;
    world->Emit(1);
    local->transform().SetPosition({10, 0, 0});
    world->transform().SetPosition({10, 0, 0});
    // WorldPosition answers for both kinds, so a caller need not know whether a particle's stored
    // position is relative to the object.
    EXPECT_LT(glm::distance(local->WorldPosition(local->particles()[0]), vec3(10, 0, 0)), 1e-4f);
    EXPECT_LT(glm::distance(world->WorldPosition(world->particles()[0]), vec3(0, 0, 0)), 1e-4f);
}

TEST_F(ParticleTest, GravityAndDragShapeTheFlight) {
    ParticleSystem* ps = Effect();
    ps->startLifetime = 5.0f;
    ps->radius = 0.0f;
    ps->gravity = 1.0f;
    ps->Emit(1);
    // Many small steps keep the error of stepwise motion well inside the tolerance. Falling from
    // rest for 1 s covers half of 9.81, about 4.9 units.
    Run(ps, 1.0f, 1000);
    EXPECT_NEAR(ps->particles()[0].position.y, -9.81f * 0.5f, 0.02f);

    ParticleSystem* slowed = Effect();
    slowed->startLifetime = 5.0f;
    slowed->startSpeed = 10.0f;
    slowed->drag = 2.0f;
    slowed->Emit(1);
    Run(slowed, 1.0f, 1000);
    // A steady decay at rate 2 leaves e^-2 of the speed after 1 s, about 1.35 out of 10. The bound
    // of 2 leaves room for how the steps are computed.
    EXPECT_LT(glm::length(slowed->particles()[0].velocity), 10.0f * 0.2f);
}

TEST_F(ParticleTest, PaletteTintsEachParticleWithOneOfItsColours) {
    ParticleSystem* ps = Effect();
    ps->palette = {engine::Color(1, 0, 0), engine::Color(0, 1, 0), engine::Color(0, 0, 1)};
    ps->Emit(90);
    int seen[3] = {0, 0, 0};
    for (const auto& p : ps->particles()) {
        // Stays -1 if the tint matches no palette entry, which fails the check below before `seen`
        // is indexed with it.
        int found = -1;
        for (int i = 0; i < 3; ++i)
            if (p.tint == ps->palette[static_cast<size_t>(i)]) found = i;
        ASSERT_GE(found, 0);
        ++seen[found];
    }
    // An even choice gives about 30 of each colour. The loose bound of 10 lets chance vary the
    // counts but still catches a colour that is hardly ever picked.
    for (int n : seen) EXPECT_GT(n, 10);
}

TEST_F(ParticleTest, EnablingPlaysOnAwakeAndDisablingClears) {
    // Has to come before the document is built, which finds ParticleSystem by its type name.
    engine::RegisterRenderComponents();
    auto doc = std::make_shared<const engine::Json>(engine::Json::parse(R"({
        "name": "Spark", "components": [{"type": "ParticleSystem", "duration": 0.2,
            "startLifetime": [0.2, 0.4], "startSpeed": [2, 6], "bursts": [{"time": 0, "count": 12}]}]})"));
    engine::GameObject* g = engine::BuildFromDocument(doc);
    ASSERT_NE(g, nullptr);
    auto* ps = g->GetComponent<ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    // A pair of numbers in the document is a range, and the checks further down hold each particle
    // to it.
    EXPECT_EQ(ps->startLifetime, engine::FloatRange(0.2f, 0.4f));
    EXPECT_TRUE(ps->isPlaying());
    Step();
    // No call to Play is needed: the effect started on its own and the first frame fired the burst
    // at time 0.
    EXPECT_EQ(ps->particles().size(), 12u);
    for (const auto& p : ps->particles()) {
        EXPECT_GE(p.lifetime, 0.2f);
        EXPECT_LE(p.lifetime, 0.4f);
        EXPECT_GE(glm::length(p.velocity), 2.0f - 1e-4f);
        EXPECT_LE(glm::length(p.velocity), 6.0f + 1e-4f);
    }
    g->SetActive(false);
    // Neither playing nor holding particles, so an effect that is switched off leaves nothing
    // behind to reappear later.
    EXPECT_FALSE(ps->isAlive());
    g->SetActive(true);
    EXPECT_TRUE(ps->isPlaying()) << "a pooled effect plays again when it comes back";
    Step(40);  // 0.2 s of emission, then at most 0.4 s of life
    EXPECT_FALSE(ps->isAlive()) << "the engine's frames age it out";
}

TEST_F(ParticleTest, ParticlesDrawAsOneBatchPerEffect) {
    // The numbers checked below come from drawing, and that takes a camera looking at the effect.
    MakeCamera({0, 0, -10}, {0, 0, 0});
    ParticleSystem* a = Effect();
    a->startLifetime = 5.0f;
    a->Emit(40);
    Step();
    // All 40 particles are drawn as instances of one call, so the cost in draw calls does not grow
    // with their number.
    EXPECT_EQ(renderer_->stats().instances, 40);
    EXPECT_EQ(renderer_->stats().drawCalls, 1);
}

}  // namespace
