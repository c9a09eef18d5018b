#include "engine/anim/skeleton2d/skeleton_graphic.h"

#include <cmath>
#include <set>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"

namespace engine::skeleton2d {
namespace {
// The interface draws pictures by path: a rectangle of a texture gets a picture of its own once.
std::string SpritePathFor(const TextureRegion& region) {
    if (region.texture == kNoTexture && (region.width <= 0 || region.height <= 0)) return region.image;
    const TextureId id = region.Resolve();
    const PixelImage* image = TextureImage(id);
    if (!image) return region.image;
    const int x = region.width > 0 ? region.x : 0, y = region.width > 0 ? region.y : 0;
    const int w = region.width > 0 ? region.width : image->width, h = region.width > 0 ? region.height : image->height;
    std::string path = "Skeleton2d/Regions/t" + std::to_string(id) + "v" + std::to_string(TextureVersion(id)) + "_" +
                       std::to_string(x) + "_" + std::to_string(y) + "_" + std::to_string(w) + "_" + std::to_string(h);
    static std::set<std::string, std::less<>> registered;
    if (registered.insert(path).second) {
        std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
        for (int row = 0; row < h && y + row < image->height; ++row)
            for (int col = 0; col < w && x + col < image->width; ++col)
                for (int c = 0; c < 4; ++c)
                    rgba[(static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(col)) * 4 + static_cast<size_t>(c)] =
                        image->rgba[(static_cast<size_t>(y + row) * static_cast<size_t>(image->width) + static_cast<size_t>(x + col)) * 4 +
                                    static_cast<size_t>(c)];
        Sprites::Register(path, w, h, std::move(rgba));
    }
    return path;
}

// The picture's placement in bone space: the unit square centred on the origin to its corners.
glm::mat3 PictureMatrix(const Attachment& a) {
    if (a.type == AttachmentType::Region) return a.RegionMatrix();
    const auto& vertices = a.geometry().vertices;
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (glm::vec2 v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    if (vertices.empty()) lo = hi = glm::vec2(0);
    const glm::vec2 c = (lo + hi) * 0.5f, size = hi - lo;
    return Affine(c.x, c.y, 0, size.x, size.y);
}
}  // namespace

GameObject* SkeletonGraphic::SlotObject(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(slotObjects_.size())) return nullptr;
    return slotObjects_[static_cast<size_t>(slot)].Get();
}

void SkeletonGraphic::AfterRebuild() {
    for (auto& h : slotObjects_)
        if (GameObject* g = h.Get()) g->SetActive(false);
    slotObjects_.clear();
    slotImages_.clear();
    shown_.clear();
}

void SkeletonGraphic::EnsureSlotObjects() {
    Skeleton* s = skeleton();
    if (!s || gameObject()->IsTemplate()) return;
    if (slotObjects_.size() == s->slots().size()) return;
    const RectTransform* parentRect = gameObject()->GetComponent<RectTransform>();
    const glm::vec2 anchor = parentRect ? parentRect->pivot : glm::vec2(0.5f);
    slotObjects_.clear();
    slotImages_.clear();
    for (const Slot& slot : s->slots()) {
        const std::string name = "slot:" + slot.data->name;
        // A copy of a posed graphic already carries the slot objects; they are reused.
        Transform* existing = transform().Find(name);
        GameObject* g = existing ? existing->gameObject() : GameObject::Create(name, gameObject()->scene());
        if (!existing) g->transform().SetParent(&transform(), false);
        g->SetLayer(gameObject()->layer());
        auto* rect = g->GetComponent<RectTransform>();
        if (!rect) rect = g->AddComponent<RectTransform>();
        rect->anchorMin = rect->anchorMax = anchor;
        rect->pivot = glm::vec2(0.5f);
        auto* image = g->GetComponent<Image>();
        if (!image) image = g->AddComponent<Image>();
        image->raycastTarget = false;
        slotObjects_.emplace_back(g);
        slotImages_.emplace_back(image);
    }
    shown_.assign(s->slots().size(), nullptr);
}

void SkeletonGraphic::AfterPose() {
    EnsureSlotObjects();
    Skeleton* s = skeleton();
    if (!s) return;
    const auto& slots = s->slots();
    const auto& bones = s->bones();
    for (size_t i = 0; i < slots.size() && i < slotObjects_.size(); ++i) {
        GameObject* g = slotObjects_[i].Get();
        Image* image = slotImages_[i].Get();
        if (!g || !image) continue;
        const Slot& slot = slots[i];
        const Attachment* a = slot.attachment.get();
        const bool visible = a && a->renders();
        if (g->activeSelf() != visible) g->SetActive(visible);
        if (!visible) continue;
        if (shown_[i] != a) {
            shown_[i] = a;
            image->SetSprite(SpritePathFor(a->region));
        }
        const glm::mat3 m = bones[static_cast<size_t>(slot.data->bone)].world * PictureMatrix(*a);
        const glm::vec2 ax(m[0].x, m[0].y), ay(m[1].x, m[1].y);
        const float width = glm::length(ax);
        const float det = ax.x * ay.y - ax.y * ay.x;
        const float height = width > 0 ? det / width : 0.0f;
        auto* rect = g->GetComponent<RectTransform>();
        rect->anchoredPosition = glm::vec2(m[2].x, m[2].y) * unitScale;
        rect->sizeDelta = glm::vec2(width, std::abs(height)) * unitScale;
        g->transform().SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(ax.y, ax.x))});
        g->transform().SetLocalScale({1, height < 0 ? -1.0f : 1.0f, 1});
        const glm::vec4 c = s->color * slot.color * a->color;
        image->color = UiColor{c.r, c.g, c.b, c.a};
    }
}

}  // namespace engine::skeleton2d
