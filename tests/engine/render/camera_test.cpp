/*
 * Checks how a camera maps world points to screen pixels and back, and how the main camera is
 * chosen among several. The expected numbers rest on a screen 540 wide and 960 high, with its
 * centre at (270, 480) and y growing upwards. A projected point carries its distance ahead of the
 * camera in z, and a ray leads from a pixel back into the world, so one direction can test the
 * other. The main-camera test changes its cameras step by step, and its later expectations depend
 * on the earlier steps.
 */
#include <glm/gtc/epsilon.hpp>

#include "engine/render/camera.h"
#include "render_fixture.h"

namespace {
using glm::vec2;
using glm::vec3;

class CameraTest : public RenderFixture {};

TEST_F(CameraTest, ForwardIsTheCentreAndRightIsRight) {
    engine::Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    struct Case {
        vec3 world;
        int side;    // -1 left of centre, 0 centre, +1 right
        int height;  // -1 below, 0 centre, +1 above
        bool inFront;
    };
    const Case cases[] = {
        {{0, 0, 10}, 0, 0, true},   {{3, 0, 10}, 1, 0, true},  {{-3, 0, 10}, -1, 0, true},
        {{0, 3, 10}, 0, 1, true},   {{0, -3, 10}, 0, -1, true}, {{0, 0, -10}, 0, 0, false},
    };
    for (const Case& c : cases) {
        const vec3 s = cam->WorldToScreenPoint(c.world);
        // For the point behind the camera z must not be positive, and its x and y are left
        // unchecked.
        EXPECT_EQ(c.inFront, s.z > 0) << c.world.x << "," << c.world.y << "," << c.world.z;
        if (!c.inFront) continue;
        EXPECT_NEAR(s.z, c.world.z, 1e-4f);
        // Less than half a pixel off counts as the centre, so a rounding error such as 270.001 is
        // not taken for "right".
        const auto sign = [](float v) { return std::abs(v) < 0.5f ? 0 : (v > 0 ? 1 : -1); };
        EXPECT_EQ(sign(s.x - 270.0f), c.side) << c.world.x;
        EXPECT_EQ(sign(s.y - 480.0f), c.height) << c.world.y;
    }
}

TEST_F(CameraTest, VerticalFieldOfViewMapsToTheScreenEdge) {
    engine::Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    cam->fieldOfView = 90.0f;  // tan(45°) = 1: a point 10 ahead and 10 up is on the top edge
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 10, 10}).y, 960.0f, 0.01f);
    // The screen is 540 wide, so the side edge is at 10 * 540 / 960.
    EXPECT_NEAR(cam->WorldToScreenPoint({10.0f * 540 / 960, 0, 10}).x, 540.0f, 0.01f);
}

TEST_F(CameraTest, ScreenRaysRoundTripThroughWorldToScreen) {
    engine::Camera* cam = MakeCamera({1.5f, 8.0f, -6.0f}, {50.0f, 20.0f, 0.0f});
    // Two opposite corners and two uneven points join the centre, because a flipped or shifted
    // axis can go unnoticed at the centre alone.
    const vec2 points[] = {{270, 480}, {0, 0}, {540, 960}, {12.5f, 900.0f}, {400, 100}};
    for (vec2 p : points) {
        const engine::Ray ray = cam->ScreenPointToRay(p);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        EXPECT_LT(glm::distance(ray.origin, cam->transform().position()), 1.0f);
        for (float d : {1.0f, 7.0f, 60.0f}) {
            const vec3 world = ray.GetPoint(d);
            const vec3 back = cam->WorldToScreenPoint(world);
            EXPECT_NEAR(back.x, p.x, 0.05f) << "at " << p.x << "," << p.y << " distance " << d;
            EXPECT_NEAR(back.y, p.y, 0.05f) << "at " << p.x << "," << p.y << " distance " << d;
            EXPECT_GT(back.z, 0.0f);
        }
    }
}

TEST_F(CameraTest, CentreRayIsTheCameraForward) {
    engine::Camera* cam = MakeCamera({0, 10, -5}, {50, 0, 0});
    const engine::Ray ray = cam->ScreenPointToRay({270, 480});
    EXPECT_TRUE(glm::all(glm::epsilonEqual(ray.direction, cam->transform().forward(), 1e-4f)));
    // Looking down at 50°, the ray meets the ground ahead of the camera.
    const float t = -ray.origin.y / ray.direction.y;
    // t solves origin.y + t * direction.y = 0. From height 10 with direction.y near -0.77 it is
    // about 13, and the ray lands near z = 3.4.
    EXPECT_GT(ray.GetPoint(t).z, -5.0f);
}

TEST_F(CameraTest, MainIsTheHighestEnabledDepth) {
    engine::Camera* low = MakeCamera({0, 0, 0}, {0, 0, 0}, 0);
    engine::Camera* high = MakeCamera({0, 0, 0}, {0, 0, 0}, 5);
    engine::Camera* mid = MakeCamera({0, 0, 0}, {0, 0, 0}, 2);
    EXPECT_EQ(engine::Camera::main(), high);
    high->SetEnabled(false);
    EXPECT_EQ(engine::Camera::main(), mid);
    // Here the object is switched off while the camera component itself stays enabled; that too
    // takes it out of the choice.
    mid->gameObject()->SetActive(false);
    EXPECT_EQ(engine::Camera::main(), low);
    high->SetEnabled(true);
    EXPECT_EQ(engine::Camera::main(), high);
    // The destroyed camera must drop out at once, before the next Step, and the Step must not
    // change the answer.
    engine::Destroy(high->gameObject());
    EXPECT_EQ(engine::Camera::main(), low);
    Step();
    EXPECT_EQ(engine::Camera::main(), low);
}

}  // namespace
