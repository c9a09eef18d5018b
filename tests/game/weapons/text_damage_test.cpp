/*
 * Checks the text, colour and lifetime of the floating damage number, first through the static
 * formatter and then on an instantiated prefab.
 */
#include "combat/text_damage.h"
#include "weapons_fixture.h"

namespace weapons_test {
namespace {

struct RoundCase {
    float value;
    const char* shown;
};

TEST(TextDamageFormat, RoundsHalvesToTheEvenNeighbour) {
    const RoundCase cases[] = {{12.5f, "-12"}, {13.5f, "-14"}, {12.49f, "-12"}, {12.51f, "-13"},
                               {0.5f, "-0"},   {1.5f, "-2"},   {7.0f, "-7"},    {1234.6f, "-1235"}};
    // One string is reused for every case, so Format has to replace the old contents, not append
    // to them.
    std::string out;
    for (const auto& c : cases) {
        Brasswick::TextDamage::Format(c.value, out);
        EXPECT_EQ(out, c.shown) << c.value;
    }
}

TEST_F(WeaponsTest, DamageNumberIsWhiteOrRedRisesAndGoesAway) {
    auto* tmpl = engine::Resources::LoadPrefab("Effects/TextDamage");
    ASSERT_NE(tmpl, nullptr);
    auto* text = engine::Instantiate(tmpl)->GetComponent<Brasswick::TextDamage>();
    ASSERT_NE(text, nullptr);
    text->gameObject()->SetActive(true);
    text->Init(12.5f, false);
    engine::TextLabel* label = text->text.Get();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "-12");
    EXPECT_EQ(label->color, engine::Color(1, 1, 1, 1));
    // A second Init on the same live object must overwrite both the text and the colour left by
    // the first.
    text->Init(13.5f, true);
    EXPECT_EQ(label->text, "-14");
    EXPECT_EQ(label->color, engine::Color(1, 0, 0, 1));
    const float y0 = text->transform().position().y;
    Step(10);
    EXPECT_GT(text->transform().position().y, y0);
    // Converts seconds to frames at the default 60 per second, with two spare for rounding.
    Step(static_cast<int>(text->lifeTime * 60) + 2);
    EXPECT_FALSE(text->gameObject()->activeSelf());
}

}  // namespace
}  // namespace weapons_test
