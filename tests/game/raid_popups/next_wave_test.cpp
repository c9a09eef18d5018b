// The next-wave banner: four one-second steps on unscaled time (grow, slide in, shrink, slide
// out), then it closes; it never changes the time scale and takes no taps.
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "home/popup_next_wave.h"
#include "home/popup_raid_skill.h"
#include "raid_popups_fixture.h"

using namespace Brasswick;
using raid_popups_test::RaidPopupsTest;

namespace {

// Samples the banner's position and scale at set moments of its sweep and checks when it closes.
// Each test stores the popup from Show() in `banner`, which X() and S() dereference, so neither
// helper may run before that assignment. The tests let time pass with Seconds(), which runs 60
// frames per second asked for, so a check sees the state after a whole number of frames.
class NextWaveTest : public RaidPopupsTest {
protected:
    float X() const { return banner->imgTextNextWave->GetComponent<engine::RectTransform>()->anchoredPosition.x; }
    float S() const { return banner->imgTextNextWave->transform().localScale().x; }
    PopupNextWave* banner = nullptr;
};

TEST_F(NextWaveTest, TheSweepRunsItsFourStepsThenCloses) {
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "game paused by a skill choice" : "game running");
        PopupRaidSkill* skill = paused ? PopupRaidSkill::Show() : nullptr;
        banner = PopupNextWave::Show();
        ASSERT_NE(banner, nullptr);
        EXPECT_FLOAT_EQ(X(), -1000.0f);
        EXPECT_FLOAT_EQ(S(), 0.7f);
        struct Mark {
            double at;
            float x, scale;
        };
        // The times count from the opening, so the loop below waits only for the difference: from
        // 3.0 to 3.9 it runs 54 frames.
        const Mark marks[] = {{1.0, -1000.0f, 1.0f}, {2.0, 0.0f, 1.0f}, {3.0, 0.0f, 0.7f}, {3.9, 1000.0f, 0.7f}};
        double t = 0;
        for (const Mark& m : marks) {
            Seconds(m.at - t);
            t = m.at;
            SCOPED_TRACE(m.at);
            // At 3.9 s the last slide is still under way, hence the wide tolerance; the other
            // marks fall on the end of a step.
            EXPECT_NEAR(X(), m.x, m.at == 3.9 ? 120.0f : 2.0f);
            EXPECT_NEAR(S(), m.scale, 0.02f);
            EXPECT_TRUE(banner->gameObject()->activeSelf());
            EXPECT_EQ(TimeScale(), paused ? 0.0f : 1.0f) << "the banner leaves the time scale alone";
        }
        // This brings the total to 4.1 s, just past the end of the sweep.
        Seconds(0.2);
        EXPECT_FALSE(banner->gameObject()->activeSelf()) << "closed after 4 s";
        EXPECT_EQ(TimeScale(), paused ? 0.0f : 1.0f);
        if (skill) skill->Hide();
    }
}

TEST_F(NextWaveTest, TheBannerAloneLeavesTheFightUncovered) {
    banner = PopupNextWave::Show();
    ASSERT_NE(banner, nullptr);
    engine::GameObject* shade = ManagerPopup::Instance()->nShadow.Get();
    ASSERT_NE(shade, nullptr);
    EXPECT_FALSE(shade->activeSelf()) << "no dimming shade behind a banner over the fight";
    Seconds(4.5);
    EXPECT_FALSE(shade->activeSelf());
}

TEST_F(NextWaveTest, ABannerOpenedAgainStartsOver) {
    banner = PopupNextWave::Show();
    Seconds(2.5);
    banner->Init();
    EXPECT_FLOAT_EQ(X(), -1000.0f);
    // Six seconds after the first opening but only 3.5 s into the second sweep, so a close left
    // over from the first would show here.
    Seconds(3.5);
    EXPECT_TRUE(banner->gameObject()->activeSelf()) << "the first sweep's end does not close the second";
    Seconds(0.8);
    EXPECT_FALSE(banner->gameObject()->activeSelf());
}

}  // namespace
