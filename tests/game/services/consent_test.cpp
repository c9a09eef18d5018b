/*
 * Checks that an open consent question holds back the ad SDK calls, and that the ads then start
 * with the answer given or stored. A test puts any stored answer in the preferences, builds the ad
 * layer and looks for the popup, then reads the result from the preferences and the recorded
 * calls. Where the popup cannot be shown, the ads start without consent and no answer is stored.
 */
#include <gtest/gtest.h>

#include "ad_layer_fixture.h"
#include "services/popup_gdpr.h"

using namespace Brasswick;

namespace {

using ConsentTest = services_testing::AdLayerTest;

TEST_F(ConsentTest, AFirstStartAsksBeforeAnyAdStarts) {
    BuildAdLayer();
    PopupGDPR* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(ads->calls.empty()) << "no ad SDK call before the answer";
    // Eight seconds runs past the 7 s fallback, so a timer that ignored the open question would
    // show up in the call list.
    Wait(8);
    EXPECT_TRUE(ads->calls.empty()) << "not even the 7 s fallback loads";
}

struct Answer {
    bool agree;
    // Agreeing is stored as 1 and refusing as 2, so a refusal differs from a plain 0.
    int storedConsent;
    const char* passed;
};
class ConsentAnswerTest : public ConsentTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(ConsentAnswerTest, EitherAnswerStartsTheAdsWithItsConsent) {
    BuildAdLayer();
    PopupGDPR* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    Wait(0.5);  // the popup's opening motion
    Tap(GetParam().agree ? popup->btnAgree.Get() : popup->btnNoAgree.Get());
    EXPECT_EQ(prefs->GetInt("showGDPR"), 1);
    EXPECT_EQ(prefs->GetInt("IronSource_Consent"), GetParam().storedConsent);
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_TRUE(AdsStarted());
    EXPECT_EQ(ads->Count(GetParam().passed), 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, ConsentAnswerTest,
                         ::testing::Values(Answer{true, 1, "consent:true"}, Answer{false, 2, "consent:false"}));

TEST_F(ConsentTest, AnAnswerAfterASceneChangeStillPutsTheShadeAway) {
    BuildAdLayer();
    PopupGDPR* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    engine::GameObject* shade = engine::FindObject("Shade");
    ASSERT_NE(shade, nullptr);
    EXPECT_TRUE(shade->activeSelf());
    ManagerGame::Clear();  // the loading screen leaves while the question is open
    Wait(0.5);
    Tap(popup->btnAgree.Get());
    EXPECT_TRUE(AdsStarted());
    EXPECT_FALSE(shade->activeSelf()) << "nothing is left over the game";
}

TEST_F(ConsentTest, AnAnsweredQuestionIsNotAskedAgain) {
    // Both keys must be in place before the layer is built, or the question would count as
    // unanswered.
    prefs->SetInt("showGDPR", 1);
    prefs->SetInt("IronSource_Consent", 2);
    BuildAdLayer();
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_TRUE(AdsStarted());
    EXPECT_EQ(ads->Count("consent:false"), 1);
}

TEST_F(ConsentTest, ASecondTapWhileClosingStartsTheAdsOnce) {
    BuildAdLayer();
    PopupGDPR* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    popup->Agree_OnClick();
    popup->NoAgree_OnClick();
    // The first tap agreed. Had the second one been taken as well, the stored value would be 2.
    EXPECT_EQ(prefs->GetInt("IronSource_Consent"), 1);
    EXPECT_TRUE(AdsStarted());
}

TEST_F(ConsentTest, WithoutThePopupDocumentAdsRunWithoutConsentAndTheQuestionStaysOpen) {
    engine::GameObject* go = engine::GameObject::Create("AdsController");
    go->AddComponent<AdsController>();  // no popup manager in this scene
    Frame();
    EXPECT_TRUE(AdsStarted());
    EXPECT_EQ(ads->Count("consent:false"), 1);
    EXPECT_FALSE(prefs->HasKey("showGDPR"));
    EXPECT_TRUE(LoggedError("consent popup cannot be shown"));
}

}  // namespace
