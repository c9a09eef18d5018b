/*
 * Turns a numeric id into a resource path and loads what is stored there. The sprite getters share
 * LoadSprite, while the outfit getter builds its own path. Both rely on PathFor giving an empty
 * string for a negative id, which they log and answer with null without calling the loader.
 */
#include "core/manager_asset.h"

#include "core/ez.h"
#include "engine/core/resources.h"
#include "engine/ui/sprite.h"

namespace Brasswick {
namespace {
std::shared_ptr<const engine::Sprite> LoadSprite(const char* prefix, int id) {
    const std::string path = ManagerAsset::PathFor(prefix, id);
    if (path.empty()) {
        Ez::LogError(std::string("ManagerAsset: no picture for id ") + std::to_string(id) + " under " + prefix);
        return nullptr;
    }
    return engine::Sprites::Load(path);
}
}  // namespace

std::string ManagerAsset::PathFor(const char* prefix, int id) {
    if (id < 0) return {};
    // Weapon 7 gives "Sprites/Weapons/weapon7": no zero padding and no file extension.
    return std::string(prefix) + std::to_string(id);
}

std::shared_ptr<const engine::Sprite> ManagerAsset::GetWeaponSprite(int id) { return LoadSprite(WEAPON_SPRITE_URL, id); }
std::shared_ptr<const engine::Sprite> ManagerAsset::GetWeaponBorder(int level) { return LoadSprite(WEAPON_BORDER_URL, level); }
std::shared_ptr<const engine::Sprite> ManagerAsset::GetRaidBanner(int id) {
    // The temporary string lives until the end of this full expression, so the c_str() pointer
    // holds for the whole call. Raid 3 becomes "Sprites/MapBanners/raid3".
    return LoadSprite(std::string(RAID_BANNER_URL).append("raid").c_str(), id);
}
std::shared_ptr<const engine::Sprite> ManagerAsset::GetRewardSprite(int id) {
    return LoadSprite(std::string(REWARD_ICON_URL).append("rw_").c_str(), id);
}

engine::GameObject* ManagerAsset::GetStickmanAssets(int id) {
    const std::string path = PathFor(std::string(STICKMAN_ASSETS_URL).append("sa_").c_str(), id);
    if (path.empty()) {
        Ez::LogError("ManagerAsset: no outfit for id " + std::to_string(id));
        return nullptr;
    }
    return engine::Resources::LoadPrefab(path);
}

}  // namespace Brasswick
