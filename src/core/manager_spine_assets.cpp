// ManagerSpine::ChangeAssets: the current skin rebuilt with one attachment drawn from another
// picture, then repacked into one texture.
#include <map>

#include "core/ez.h"
#include "core/manager_spine.h"
#include "engine/anim/skeleton2d/skin_repack.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/sprite.h"

namespace Brasswick {
using namespace engine::skeleton2d;

namespace {
// Interface pictures become textures once per path (textures made in code live for the run).
struct SpinePictureTextures {
    // Keyed by sprite path, so sprites sharing a path share the texture made for the first of
    // them.
    std::map<std::string, engine::TextureId, std::less<>> made;
};

// Returns the stored texture for a known path, otherwise uploads the pixels. A sprite without a
// path can't be keyed and gets a new texture on each call.
engine::TextureId TextureOf(const engine::Sprite& sprite) {
    auto& made = engine::EngineLocal<SpinePictureTextures>().made;
    if (auto it = made.find(sprite.path); it != made.end() && !sprite.path.empty()) return it->second;
    engine::PixelImage image;
    image.width = sprite.width;
    image.height = sprite.height;
    image.rgba = sprite.rgba;
    const engine::TextureId id = engine::AddTexture(std::move(image));
    if (!sprite.path.empty()) made.emplace(sprite.path, id);
    return id;
}
}  // namespace

void ManagerSpine::ChangeAssets(const std::string& slot, const std::string& name, const std::shared_ptr<const engine::Sprite>& spr) {
    if (Status() <= 0) return;
    const std::string who = "ManagerSpine " + gameObject()->name() + ": ";
    if (!spr || spr->width <= 0 || spr->height <= 0) {
        Ez::LogError(who + "no picture to put on \"" + slot + "/" + name + "\"");
        return;
    }
    Skeleton* ske = Ske();
    const auto& data = skeletonComponent()->data();
    const int slotIndex = data->FindSlot(slot);
    if (slotIndex < 0) {
        Ez::LogError(who + "no slot \"" + slot + "\"");
        return;
    }
    // The attachment must already exist, since the new one is a clone of it with just the picture
    // exchanged.
    auto original = ske->GetAttachment(slotIndex, name);
    if (!original) {
        Ez::LogError(who + "slot \"" + slot + "\" has no attachment \"" + name + "\"");
        return;
    }
    Picture picture;
    picture.texture = TextureOf(*spr);
    auto clone = CloneWithPicture(original, picture);

    Skin temp("Temp");
    temp.SetAttachment(slotIndex, name, std::move(clone));
    // Order matters: later skins override earlier ones under the same slot and name, so the clone
    // goes in last. The skin in use may come from an earlier ChangeAssets, which is how previous
    // replacements are carried along.
    Skin pack("Pack");
    if (auto d = data->defaultSkin()) pack.AddSkin(*d);
    if (ske->skin()) pack.AddSkin(*ske->skin());
    pack.AddSkin(temp);

    RepackOptions options;
    options.maxSize = 1024;
    options.padding = 2;
    RepackResult repacked = RepackSkin(pack, "Repacked", options, repackTexture_);
    if (!repacked.skin) {
        // The skin in use stays as it was rather than showing a half-built one.
        Ez::LogError(who + "skin not rebuilt: " + repacked.error);
        return;
    }
    // Handed to RepackSkin on the next call; a failed repack has already returned and leaves the
    // field as it was.
    repackTexture_ = repacked.texture;
    // SetSkin drops the callbacks of all tracks, so they have to be set after ChangeAssets.
    SetSkin(std::shared_ptr<const Skin>(std::move(repacked.skin)));
}

}  // namespace Brasswick
