/*
 * Checks which clock a tween follows and that the tween system appears when first needed. A time
 * scale of 0 stops scaled tweens and 2 doubles their speed, while unscaled ones keep to the frame
 * time.
 */
#include "tween_fixture.h"

namespace engine::test {
namespace {

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
    GameObject* scaled = Make("scaled");
    GameObject* unscaled = Make("unscaled");
    Tween::MoveX(scaled, 1.0f, 0.5f).SetEase(Ease::Linear);
    Tween::MoveX(unscaled, 1.0f, 0.5f).SetEase(Ease::Linear).SetUpdate(UpdateType::Unscaled);
    Step(6);
    Time::SetTimeScale(0.0f);
    const float frozenAt = scaled->transform().position().x;
    // 6 + 24 frames are the full 0.5 s, so the unscaled move ends during the freeze; the scaled
    // one still needs 24 frames once time runs again.
    Step(24);
    EXPECT_EQ(frozenAt, scaled->transform().position().x);
    EXPECT_EQ(1.0f, unscaled->transform().position().x);
    Time::SetTimeScale(1.0f);
    Step(24);
    EXPECT_EQ(1.0f, scaled->transform().position().x);
}

TEST_F(TweenTest, ScaledTweensFollowTheTimeScale) {
    GameObject* g = Make();
    Tween::MoveX(g, 1.0f, 1.0f).SetEase(Ease::Linear);
    Time::SetTimeScale(2.0f);
    Step(15);  // half a second of game time
    EXPECT_NEAR(0.5f, g->transform().position().x, 1e-4f);
}

}  // namespace
}  // namespace engine::test

namespace engine {
namespace {

TEST(TweenInstall, ATweenMadeWithoutInstallingInstallsTheSystem) {
    // A bare engine in place of the fixture, so that no tween system is there at first.
    Engine engine;
    EXPECT_EQ(nullptr, engine.FindSystem<TweenSystem>());
    GameObject* g = GameObject::Create("g");
    Tween::MoveX(g, 1.0f, 0.1f);
    TweenSystem* installed = engine.FindSystem<TweenSystem>();
    EXPECT_NE(nullptr, installed);
    EXPECT_EQ(installed, InstallTweens(engine));  // installing again keeps the one there
    for (int i = 0; i < 10; ++i) engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(1.0f, g->transform().position().x);
}

}  // namespace
}  // namespace engine
