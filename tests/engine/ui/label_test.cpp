#include "engine/ui/label.h"
#include "engine/ui/text_format.h"
#include "ui_fixture.h"

namespace {
using namespace engine;
using ui_test::UiFixture;

class LabelTest : public UiFixture {
protected:
    Label* MakeLabel(const std::string& text, float width, float size = 40) {
        RectTransform* r = Centered(canvas ? canvas : (canvas = MakeCanvas()), "Label", {0, 0}, {width, 100});
        auto* l = r->gameObject()->AddComponent<Label>();
        l->fontSize = size;
        l->SetText(text);
        return l;
    }
    Canvas* canvas = nullptr;
};

TEST_F(LabelTest, PreferredWidthGrowsWithTextAndSize) {
    Label* one = MakeLabel("Squad", 1000);
    const float w = one->preferredWidth();
    ASSERT_GT(w, 60.0f);
    EXPECT_LT(w, 200.0f);
    Label* two = MakeLabel("SquadSquad", 1000);
    EXPECT_NEAR(two->preferredWidth(), 2 * w, 2.0f);
    Label* big = MakeLabel("Squad", 1000, 80);
    EXPECT_NEAR(big->preferredWidth(), 2 * w, 1.0f);
}

TEST_F(LabelTest, WrapsAtWordsWithinItsWidth) {
    Label* l = MakeLabel("NO ADS AVAILABLE, PLEASE TRY AGAIN", 300);
    const int lines = l->lineCount();
    EXPECT_GE(lines, 3);
    const float lineHeight = MakeLabel("X", 300)->preferredHeight();
    EXPECT_NEAR(l->preferredHeight(), lines * lineHeight, 0.5f);
    // No line is wider than the label: measure each word on its own.
    for (const char* word : {"AVAILABLE,", "PLEASE", "AGAIN"}) EXPECT_LT(MakeLabel(word, 300)->preferredWidth(), 300.0f);
    l->wrap = false;
    EXPECT_EQ(l->lineCount(), 1);
    EXPECT_GT(l->preferredWidth(), 300.0f);
}

TEST_F(LabelTest, ExplicitBreaksMakeLines) {
    Label* l = MakeLabel("one\ntwo\nthree", 1000);
    EXPECT_EQ(l->lineCount(), 3);
    EXPECT_NEAR(l->preferredWidth(), MakeLabel("three", 1000)->preferredWidth(), 0.01f);
}

TEST_F(LabelTest, RichTextTagsAreNotMeasured) {
    const float plain = MakeLabel("12,500 coins", 1000)->preferredWidth();
    EXPECT_NEAR(MakeLabel("<color=#FFD700>12,500</color> coins", 1000)->preferredWidth(), plain, 0.01f);
    EXPECT_NEAR(MakeLabel("<b>12,500 coins</b>", 1000)->preferredWidth(), plain, 0.01f) << "the default font is already bold";
    const float doubled = MakeLabel("<size=80>12,500 coins</size>", 1000)->preferredWidth();
    EXPECT_NEAR(doubled, 2 * plain, 1.0f);
    Label* off = MakeLabel("<b>x</b>", 1000);
    off->richText = false;
    EXPECT_GT(off->preferredWidth(), MakeLabel("x", 1000)->preferredWidth() * 4) << "tags are text when rich text is off";
}

TEST_F(LabelTest, RegularFontMeasuresNarrowerThanBold) {
    Label* bold = MakeLabel("Battle Pass", 1000);
    Label* regular = MakeLabel("Battle Pass", 1000);
    regular->font = "Fonts/DejaVuSans";
    EXPECT_LT(regular->preferredWidth(), bold->preferredWidth());
    Label* tagged = MakeLabel("<b>Battle Pass</b>", 1000);
    tagged->font = "Fonts/DejaVuSans";
    EXPECT_NEAR(tagged->preferredWidth(), bold->preferredWidth(), 0.01f) << "<b> switches to the bold face";
}

TEST(FormatThousands, GroupsByThree) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {12500, "12,500"}, {1234567, "1,234,567"}, {-1234567, "-1,234,567"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& [v, s] : cases) EXPECT_EQ(FormatThousands(v), s);
}

}  // namespace
