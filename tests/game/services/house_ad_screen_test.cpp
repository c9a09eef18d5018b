/*
 * Drives the on-screen house ad through its countdown, its close button and its end, and collects
 * the watched answers it gives back. The fixture builds the ad layer and takes the one ad screen
 * in it; tests then present ads straight on that screen, with no network between.
 */
#include <gtest/gtest.h>

#include "ad_layer_fixture.h"
#include "services/house_ad_screen.h"

using namespace Brasswick;

namespace {

class HouseAdScreenTest : public services_testing::AdLayerTest {
protected:
    void SetUp() override {
        AdLayerTest::SetUp();
        // A stored consent answer keeps the popup from opening over the ad screen. It must be set
        // before the layer is built.
        prefs->SetInt("showGDPR", 1);
        BuildAdLayer();
        std::vector<HouseAdScreen*> found;
        root->GetComponentsInChildren(found, true);
        ASSERT_EQ(found.size(), 1u);
        screen = found[0];
    }
    void Present(engine::AdFormat format, float seconds) {
        screen->Present(format, "earncoininshop", seconds, [this](bool watched) { results.push_back(watched); });
    }
    std::string Countdown() const { return screen->txtCountdown->text(); }
    bool PanelShown() const { return screen->panel->activeInHierarchy(); }
    HouseAdScreen* screen = nullptr;
    std::vector<bool> results;
};

TEST_F(HouseAdScreenTest, ARewardedAdClosedBeforeItsCountdownEndsIsNotWatched) {
    Present(engine::AdFormat::Rewarded, 3);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Countdown(), "Reward in 3 s");
    EXPECT_FALSE(screen->txtTitle->text().empty()) << "a promotional card is shown";
    Wait(1.5);
    // The countdown rounds up: after 1.5 of 3 seconds, 1.5 are left and the text says 2.
    EXPECT_EQ(Countdown(), "Reward in 2 s");
    Tap(screen->btnClose.Get());
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(PanelShown());
}

TEST_F(HouseAdScreenTest, ARewardedAdWatchedToTheEndCounts) {
    Present(engine::AdFormat::Rewarded, 2);
    Wait(2.2);
    EXPECT_EQ(Countdown(), "Reward earned!");
    EXPECT_TRUE(results.empty()) << "the player closes it";
    Tap(screen->btnClose.Get());
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(HouseAdScreenTest, EachAdShowsTheNextCard) {
    Present(engine::AdFormat::Interstitial, 0);
    const std::string first = screen->txtTitle->text();
    screen->Close_OnClick();
    Present(engine::AdFormat::Interstitial, 0);
    EXPECT_NE(screen->txtTitle->text(), first);
    screen->Close_OnClick();
    // With a length of 0 there is nothing left to watch, so closing at once counts as watched.
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
}

TEST_F(HouseAdScreenTest, AnAdCutOffByANewOneOrTheScreensEndIsNotWatched) {
    Present(engine::AdFormat::Rewarded, 1);
    Present(engine::AdFormat::AppOpen, 1);
    // The new ad answers for the old one straight away, so no callback is left waiting.
    EXPECT_EQ(results, std::vector<bool>{false});
    engine::Destroy(root);
    Frame();
    EXPECT_EQ(results, (std::vector<bool>{false, false})) << "the network still hears the close";
}

}  // namespace
