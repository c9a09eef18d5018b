// The skill choice's offers: cards 0 and 1 never share a weapon and come from the common three,
// card 2 is always a strong one, and every weapon of each group is offered over many draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "home/popup_raid_skill_offers.h"
#include "home/raid_skill_panel_slot.h"

using namespace Brasswick;

namespace {

// Draws the three offers directly, with no scene or popup, and checks the rules that hold for each
// draw and the variety over many. In() tells whether a weapon belongs to one of the fixed groups,
// whatever the group's size. A separate test checks the text that a card shows for each weapon.
template <size_t N>
bool In(const std::array<WeaponType, N>& list, WeaponType w) {
    return std::find(list.begin(), list.end(), w) != list.end();
}

TEST(SkillOffers, TheFreeCardsNeverRepeatAndTheStrongCardIsGrenadeOrRpg) {
    engine::Engine engine;  // draws come from the running engine
    engine::Random::Seed(7);
    std::set<WeaponType> firstCard, secondCard, strongCard;
    for (int i = 0; i < 400; ++i) {
        const auto offers = RaidSkillOffers::Draw();
        ASSERT_NE(offers[0].weaponType, offers[1].weaponType) << "draw " << i;
        ASSERT_TRUE(In(RaidSkillOffers::kCommon, offers[0].weaponType));
        ASSERT_TRUE(In(RaidSkillOffers::kCommon, offers[1].weaponType));
        ASSERT_TRUE(In(RaidSkillOffers::kStrong, offers[2].weaponType));
        for (int card = 0; card < 3; ++card) {
            EXPECT_EQ(offers[card].id, card);
            EXPECT_EQ(offers[card].skillType, SkillType::ADD_ALLY);
        }
        firstCard.insert(offers[0].weaponType);
        secondCard.insert(offers[1].weaponType);
        strongCard.insert(offers[2].weaponType);
    }
    EXPECT_EQ(firstCard.size(), 3u);
    EXPECT_EQ(secondCard.size(), 3u) << "card 1 draws from the two card 0 left, whichever they are";
    EXPECT_EQ(strongCard.size(), 2u);
}

TEST(SkillOffers, CardsShowTheEnumerationNames) {
    const std::pair<WeaponType, const char*> cases[] = {
        {WeaponType::AK47, "AK47"}, {WeaponType::Shotgun, "Shotgun"}, {WeaponType::Sniper, "Sniper"},
        {WeaponType::Grenade, "Grenade"}, {WeaponType::RPG, "RPG"}};
    for (const auto& [type, name] : cases) EXPECT_EQ(RaidSkillPanelSlot::WeaponName(type), name);
}

}  // namespace
