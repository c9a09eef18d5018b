// The game stands still exactly while a skill choice is open, whatever the next-wave banner does
// and in whatever order the two open and close; and every scene load starts at normal speed.
#include <gtest/gtest.h>

#include "home/popup_next_wave.h"
#include "home/popup_raid_skill.h"
#include "home/raid_pause.h"
#include "raid_popups_fixture.h"

using namespace Brasswick;
using raid_popups_test::kPopups;
using raid_popups_test::RaidPopupsTest;

namespace {

class PauseTest : public RaidPopupsTest {
protected:
    // Chooses free card 0 of `p`.
    void ChooseFree(PopupRaidSkill* p) {
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->gameObject()->activeSelf());
        p->Slot_OnClick(*p->cards()[0].Get());
    }
};

TEST_F(PauseTest, TheBannerDuringTheChoiceWithTheSkillChosenFirstLeavesTheGameRunning) {
    PopupRaidSkill* skill = PopupRaidSkill::Show();
    Frame();
    ASSERT_EQ(TimeScale(), 0.0f);
    PopupNextWave* banner = PopupNextWave::Show();
    Seconds(1);
    EXPECT_EQ(TimeScale(), 0.0f) << "the banner does not lift the pause";
    // The banner takes no taps: the choice beneath it is chosen with a finger.
    Listen(EventCMD::EVENT_RAID_CHOOSE_SKILL);
    ASSERT_TRUE(Tap(std::string(kPopups).append("PopupRaidSkill(Clone)/Cards/Card0")));
    EXPECT_EQ(raised[static_cast<int>(EventCMD::EVENT_RAID_CHOOSE_SKILL)].size(), 1u);
    EXPECT_FALSE(skill->gameObject()->activeSelf());
    EXPECT_EQ(TimeScale(), 1.0f);
    ASSERT_TRUE(banner->sweeping());
    Seconds(3.5);
    EXPECT_FALSE(banner->gameObject()->activeSelf()) << "the banner ended";
    EXPECT_EQ(TimeScale(), 1.0f) << "and did not bring back a pause nobody holds";
}

TEST_F(PauseTest, EveryOrderOfOpeningAndClosingPausesExactlyWhileAChoiceIsOpen) {
    // Steps: 's' opens a skill choice, 'b' opens a banner, 'c' chooses on the oldest open choice,
    // 'w' waits out the banner (4.2 s). After each step the game is paused iff a choice is open.
    const char* orders[] = {"sbcw", "sbwc", "bscw", "bswc", "bwsc", "sscc", "sbscwc", "bsbcw"};
    for (const char* steps : orders) {
        SCOPED_TRACE(steps);
        std::vector<PopupRaidSkill*> open;
        for (const char* s = steps; *s; ++s) {
            switch (*s) {
                case 's': open.push_back(PopupRaidSkill::Show()); break;
                case 'b': PopupNextWave::Show(); break;
                case 'c':
                    ChooseFree(open.front());
                    open.erase(open.begin());
                    break;
                case 'w': Seconds(4.2); break;
            }
            Frame();
            EXPECT_EQ(TimeScale(), open.empty() ? 1.0f : 0.0f) << "after step " << (s - steps) << " '" << *s << "'";
            EXPECT_EQ(RaidPause::IsHeld(), !open.empty());
        }
        Seconds(4.2);
        EXPECT_EQ(TimeScale(), 1.0f);
    }
}

TEST_F(PauseTest, AChoiceClosedAnyOtherWayLetsTheGameRun) {
    PopupRaidSkill* skill = PopupRaidSkill::Show();
    Frame();
    ASSERT_EQ(TimeScale(), 0.0f);
    skill->Hide();
    EXPECT_EQ(TimeScale(), 1.0f);

    skill = PopupRaidSkill::Show();
    ASSERT_EQ(TimeScale(), 0.0f);
    ManagerPopup::Instance()->gameObject()->SetActive(false);  // its whole layer hidden
    EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(PauseTest, ASceneLoadWithTheChoiceOpenStartsAtNormalSpeed) {
    PopupRaidSkill::Show();
    Frame();
    ASSERT_EQ(TimeScale(), 0.0f);
    const int builds = arenaBuilds;
    engine::SceneManager::LoadScene("RaidArena");
    Frame();
    ASSERT_EQ(arenaBuilds, builds + 1);
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(RaidPause::IsHeld()) << "the destroyed choice holds nothing";
    // A choice opened in the new scene pauses and resumes as ever.
    PopupRaidSkill* again = PopupRaidSkill::Show();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(TimeScale(), 0.0f);
    ChooseFree(again);
    EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(PauseTest, TheGameStandsStillWhileTheChoiceIsOpen) {
    const double scaledBefore = engine::Time::time();
    PopupRaidSkill* skill = PopupRaidSkill::Show();
    Seconds(2);
    EXPECT_NEAR(engine::Time::time(), scaledBefore, 1.0 / 60.0 + 1e-6) << "scaled time stopped";
    ChooseFree(skill);
    Seconds(1);
    EXPECT_GT(engine::Time::time(), scaledBefore + 0.9);
}

}  // namespace
