#include "engine/anim/skeleton2d/skeleton_graphic.h"

#include <map>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/sprite.h"

namespace engine::skeleton2d {
namespace {
constexpr uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
constexpr glm::vec2 kQuadCorners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
constexpr glm::vec2 kQuadUvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// A picture made in code (a repacked skin) becomes one interface picture for the whole texture,
// made again when its pixels change; its regions are uv rectangles of it.
struct MadePicture {
    uint64_t version = 0;
    std::shared_ptr<const Sprite> sprite;
};
// The running engine's pictures made from textures.
struct MadePictures {
    std::map<TextureId, MadePicture> byTexture;
};

std::shared_ptr<const Sprite> PictureOfTexture(TextureId id) {
    auto& made = EngineLocal<MadePictures>().byTexture;
    const PixelImage* image = TextureImage(id);
    if (!image || image->width <= 0 || image->height <= 0) return nullptr;
    MadePicture& m = made[id];
    const uint64_t version = TextureVersion(id);
    if (!m.sprite || m.version != version) {
        const std::string path = "Skeleton2d/Textures/t" + std::to_string(id);
        Sprites::Register(path, image->width, image->height, image->rgba);
        m.sprite = Sprites::Load(path);
        m.version = version;
    }
    return m.sprite;
}

// The picture a region samples and the uv rectangle (v up) of the region in it.
std::shared_ptr<const Sprite> PictureOf(const TextureRegion& region, glm::vec4& uvRect) {
    std::shared_ptr<const Sprite> sprite;
    if (region.texture != kNoTexture)
        sprite = PictureOfTexture(region.texture);
    else if (!region.image.empty())
        sprite = Sprites::Load(region.image);  // logged once when missing
    uvRect = {0, 0, 1, 1};
    if (!sprite || region.width <= 0 || region.height <= 0 || sprite->width <= 0 || sprite->height <= 0) return sprite;
    const float w = static_cast<float>(sprite->width), h = static_cast<float>(sprite->height);
    uvRect = {static_cast<float>(region.x) / w, 1.0f - static_cast<float>(region.y + region.height) / h,
              static_cast<float>(region.x + region.width) / w, 1.0f - static_cast<float>(region.y) / h};
    return sprite;
}

glm::vec2 Place(const glm::mat3& m, glm::vec2 p) { return glm::vec2(m * glm::vec3(p, 1.0f)); }
}  // namespace

void SkeletonGraphic::Awake() {
    mesh();
    SkeletonComponent::Awake();
}

SkeletonGraphicMesh* SkeletonGraphic::mesh() {
    if (SkeletonGraphicMesh* m = mesh_.Get()) return m;
    if (gameObject()->IsTemplate()) return nullptr;
    // A copy of a graphic already carries its mesh.
    SkeletonGraphicMesh* m = gameObject()->GetComponent<SkeletonGraphicMesh>();
    if (!m) m = gameObject()->AddComponent<SkeletonGraphicMesh>();
    mesh_ = m;
    return m;
}

void SkeletonGraphic::AfterPose() { mesh(); }

void SkeletonGraphic::PopulateMesh(UiMeshWriter& out) {
    Skeleton* s = skeleton();
    if (!s) return;
    const glm::mat3 toRect = glm::mat3(glm::vec3(unitScale, 0, 0), glm::vec3(0, unitScale, 0), glm::vec3(0, 0, 1));
    const auto& bones = s->bones();
    for (const Slot& slot : s->slots()) {
        const Attachment* a = slot.attachment.get();
        if (!a || !a->renders()) continue;
        const glm::vec4 c = s->color * slot.color * a->color;
        if (c.a <= 0.0f) continue;
        const glm::mat3 bone = toRect * bones[static_cast<size_t>(slot.data->bone)].world;
        glm::vec4 uvRect;
        out.SetPicture(PictureOf(a->region, uvRect), uvRect);
        const UiColor color{c.r, c.g, c.b, c.a};
        if (a->type == AttachmentType::Region) {
            const glm::mat3 m = bone * a->RegionMatrix();
            glm::vec2 corners[4];
            for (int i = 0; i < 4; ++i) corners[i] = Place(m, kQuadCorners[i]);
            out.AddTriangles(corners, kQuadUvs, kQuad, color);
            continue;
        }
        const Attachment& g = a->geometry();
        positions_.resize(g.vertices.size());
        for (size_t i = 0; i < g.vertices.size(); ++i) positions_[i] = Place(bone, g.vertices[i]);
        // A linked mesh shares its parent's shape but may map it onto a picture of its own.
        const std::vector<glm::vec2>& uvs = a->uvs.size() == g.vertices.size() ? a->uvs : g.uvs;
        out.AddTriangles(positions_, uvs, g.triangles, color);  // a mesh that does not fit is reported once by the graphic
    }
}

void SkeletonGraphicMesh::PopulateMesh(UiMeshWriter& out, const UiRect&) {
    if (auto* skeleton = gameObject()->GetComponent<SkeletonGraphic>(); skeleton && skeleton->isActiveAndEnabled())
        skeleton->PopulateMesh(out);
}

}  // namespace engine::skeleton2d
