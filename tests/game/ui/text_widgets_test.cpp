// The shadowed label and the safe-area panel.
#include "core/safe_area.h"
#include "core/shadow_text.h"
#include "engine/core/prefab.h"
#include "game_ui_fixture.h"

namespace {
using namespace Brasswick;
using game_ui_test::GameUiTest;

// Every test here starts from one label, "VICTORY" at size 60 in a dark colour, with a ShadowText
// beside it on the same object.
class ShadowTextTest : public GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        canvas = MakeCanvas();
        engine::RectTransform* r = MakeRect(canvas->transform(), "Title", {0, 0}, {600, 120});
        label = r->gameObject()->AddComponent<engine::Label>();
        label->fontSize = 60;
        label->color = {0.1f, 0.1f, 0.2f, 1};
        label->SetText("VICTORY");
        // Added last, when the label already has its size, colour and text. The first test reads
        // the copy without stepping a frame, so the copy has to exist, with those values, once
        // AddComponent returns.
        shadowText = r->gameObject()->AddComponent<ShadowText>();
    }
    // The label on g itself counts too, so a label with its single copy gives 2.
    std::vector<engine::Label*> LabelsUnder(engine::GameObject* g) const {
        std::vector<engine::Label*> out;
        g->GetComponentsInChildren<engine::Label>(out, true);
        return out;
    }
    engine::Canvas* canvas = nullptr;
    engine::Label* label = nullptr;
    ShadowText* shadowText = nullptr;
};

TEST_F(ShadowTextTest, MakesOneWhiteCopyOffsetUpAndLeft) {
    // The roles are easy to mix up: shadow is the original dark label, while txt is the white
    // child made from it.
    ASSERT_EQ(shadowText->shadow.Get(), label);
    engine::Label* copy = shadowText->txt.Get();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, label);
    EXPECT_EQ(copy->transform().parent(), &label->transform());
    EXPECT_EQ(copy->text(), "VICTORY");
    EXPECT_EQ(copy->color, (engine::UiColor{1, 1, 1, 1}));
    EXPECT_EQ(copy->font, "Fonts/DejaVuSans-Bold");
    EXPECT_FLOAT_EQ(copy->fontSize, 60);
    EXPECT_FLOAT_EQ(shadowText->Dx, -60);
    const auto* r = copy->gameObject()->GetComponent<engine::RectTransform>();
    // Anchors at opposite corners with a zero sizeDelta give the copy the same size as its label,
    // so anchoredPosition is a pure shift.
    EXPECT_EQ(r->anchorMin, glm::vec2(0, 0));
    EXPECT_EQ(r->anchorMax, glm::vec2(1, 1));
    EXPECT_EQ(r->sizeDelta, glm::vec2(0, 0));
    EXPECT_FLOAT_EQ(r->anchoredPosition.x, -1.0f);
    EXPECT_FLOAT_EQ(r->anchoredPosition.y, 4.0f) << "fontSize / 15";
}

TEST_F(ShadowTextTest, TheCopyNeverCopiesItselfAgain) {
    for (int i = 0; i < 3; ++i) {
        shadowText->SetText("ROUND " + std::to_string(i));
        Step();
    }
    EXPECT_EQ(shadowText->Text(), "ROUND 2");
    EXPECT_EQ(shadowText->txt->text(), "ROUND 2");
    const auto labels = LabelsUnder(label->gameObject());
    EXPECT_EQ(labels.size(), 2u) << "the label and its one copy";
    // With no ShadowText of its own, the copy has nothing on it that would make another copy in
    // turn.
    EXPECT_EQ(shadowText->txt->gameObject()->GetComponent<ShadowText>(), nullptr);
    EXPECT_EQ(shadowText->txt->transform().childCount(), 0);
}

// The clone's hierarchy already holds the child copy. If the cloned ShadowText made a new one
// instead of keeping that child, the count would be 3.
TEST_F(ShadowTextTest, ACopyOfTheWholeLabelBringsItsCopyAlongAndMakesNoThird) {
    engine::GameObject* clone = engine::Instantiate(label->gameObject(), &canvas->transform());
    ASSERT_NE(clone, nullptr);
    Step();
    auto* cloneShadow = clone->GetComponent<ShadowText>();
    ASSERT_NE(cloneShadow, nullptr);
    // Writing through the clone shows whose label it refers to: a reference still pointing at the
    // source would change "VICTORY" below.
    cloneShadow->SetText("COPY");
    const auto labels = LabelsUnder(clone);
    EXPECT_EQ(labels.size(), 2u);
    EXPECT_TRUE(cloneShadow->txt->transform().IsChildOf(&clone->transform())) << "its own copy, not the original's";
    EXPECT_EQ(shadowText->Text(), "VICTORY");
}

// This object has a ShadowText but no Label. Reading gives an empty string, writing does nothing,
// and no child is made.
TEST_F(ShadowTextTest, LabelWithoutAShadowTextOnItIsLeftAlone) {
    engine::RectTransform* r = MakeRect(canvas->transform(), "Empty", {0, 300}, {100, 100});
    auto* st = r->gameObject()->AddComponent<ShadowText>();
    EXPECT_EQ(st->Text(), "");
    st->SetText("nothing to write to");
    EXPECT_EQ(r->transform().childCount(), 0);
}

// The safe rectangle is given as two corners, while the expected anchors are fractions of the
// screen with y counted from the bottom, so the vertical values flip.
struct SafeCase {
    const char* name;
    int width, height;
    engine::UiRect safe;  // screen pixels, top-left origin
    glm::vec2 anchorMin, anchorMax;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure.
    friend void PrintTo(const SafeCase& c, std::ostream* os) { *os << c.name; }
};

class SafeAreaTest : public GameUiTest, public ::testing::WithParamInterface<SafeCase> {};

TEST_P(SafeAreaTest, AnchorsFollowTheSafeRectangle) {
    const SafeCase c = GetParam();
    engine::Ui::SetScreenSize(c.width, c.height);
    engine::Ui::SetSafeArea(c.safe);
    engine::Canvas* canvas = MakeCanvas();
    engine::RectTransform* r = MakeRect(canvas->transform(), "Safe", {0, 0}, {0, 0});
    // The component is added while the object is off, and the anchors are read right after it is
    // switched on, with no frame between. Screen size and safe area are therefore set first.
    r->gameObject()->SetActive(false);
    r->gameObject()->AddComponent<SafeArea>();
    r->gameObject()->SetActive(true);
    EXPECT_NEAR(r->anchorMin.x, c.anchorMin.x, 1e-5f);
    EXPECT_NEAR(r->anchorMin.y, c.anchorMin.y, 1e-5f);
    EXPECT_NEAR(r->anchorMax.x, c.anchorMax.x, 1e-5f);
    EXPECT_NEAR(r->anchorMax.y, c.anchorMax.y, 1e-5f);
}

// In Notch, the bottom anchor is (1560 - 1520) / 1560, about 0.026, and the top one is 1 - 80 /
// 1560, about 0.949. In Sides, 50 / 1000 and 950 / 1000 give 0.05 and 0.95.
INSTANTIATE_TEST_SUITE_P(
    Screens, SafeAreaTest,
    ::testing::Values(SafeCase{"WholeScreen", 1080, 1920, {{0, 0}, {1080, 1920}}, {0, 0}, {1, 1}},
                      // A notch of 80 px on top, a home bar of 40 px below.
                      SafeCase{"Notch", 720, 1560, {{0, 80}, {720, 1520}}, {0, 40.0f / 1560}, {1, 1 - 80.0f / 1560}},
                      // Landscape-style side cut-outs.
                      SafeCase{"Sides", 1000, 2000, {{50, 0}, {950, 2000}}, {0.05f, 0}, {0.95f, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
