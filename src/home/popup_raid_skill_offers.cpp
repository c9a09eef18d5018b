/*
 * Draws the three offers of one skill choice, the first two without repeats from the common
 * weapons and the last from the strong ones.
 */
#include "home/popup_raid_skill_offers.h"


#include "engine/core/random.h"

namespace Brasswick::RaidSkillOffers {

std::array<SkillSlotData, kCount> Draw() {
    std::array<SkillSlotData, kCount> offers;
    // Card 1 draws from what card 0 left.
    std::array<WeaponType, kCommon.size()> left = kCommon;
    int leftCount = static_cast<int>(left.size());
    for (int card = 0; card < 2; ++card) {
        const int pick = engine::Random::Range(0, leftCount);
        offers[card].weaponType = left[pick];
        // The last unused weapon fills the gap: picking 0 from Shotgun, Sniper, AK47 leaves AK47,
        // Sniper for the next card.
        left[pick] = left[leftCount - 1];
        --leftCount;
    }
    offers[kStrongCard].weaponType = kStrong[engine::Random::Range(0, static_cast<int>(kStrong.size()))];
    for (int card = 0; card < kCount; ++card) {
        offers[card].skillType = SkillType::ADD_ALLY;
        offers[card].id = card;
    }
    return offers;
}

}  // namespace Brasswick::RaidSkillOffers
