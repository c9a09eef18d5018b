#pragma once
// Pictures and outfit meshes by numeric id, loaded by path from the build's resources. A missing
// resource gives null (with a log line); callers then show nothing.
#include <memory>
#include <string>

namespace engine {
struct Sprite;
class GameObject;
}  // namespace engine

namespace Brasswick {

class ManagerAsset {
public:
    static constexpr const char* WEAPON_SPRITE_URL = "Sprites/Weapons/weapon";
    static constexpr const char* WEAPON_BORDER_URL = "Sprites/Borders/border";
    static constexpr const char* STICKMAN_ASSETS_URL = "StickmanAssets/";
    static constexpr const char* REWARD_ICON_URL = "Sprites/Rewards/";
    static constexpr const char* RAID_BANNER_URL = "Sprites/MapBanners/";

    static std::shared_ptr<const engine::Sprite> GetWeaponSprite(int id);
    static std::shared_ptr<const engine::Sprite> GetWeaponBorder(int level);
    // The outfit's template object (its skinned mesh), not a copy in the scene.
    static engine::GameObject* GetStickmanAssets(int id);
    static std::shared_ptr<const engine::Sprite> GetRewardSprite(int id);
    static std::shared_ptr<const engine::Sprite> GetRaidBanner(int id);

    // The resource path a lookup uses: the prefix and the id in decimal. "" for a negative id,
    // which names no resource.
    static std::string PathFor(const char* prefix, int id);
};

}  // namespace Brasswick
