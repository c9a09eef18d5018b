/*
 * Tracks the enabled MeshRenderers and settles which material and colour each one uses. A private
 * copy made by material() wins, then the shared material, then a grey default; colorOverride ranks
 * just below the private copy, for colour only. Assigning a new material drops both the copy and
 * the override.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/geometry/mesh_filter.h"

namespace engine {
namespace {
// The running engine's enabled MeshRenderers.
struct MeshRendererList {
    std::vector<MeshRenderer*> list;
};
std::vector<MeshRenderer*>& renderers() { return EngineLocal<MeshRendererList>().list; }
const Material& DefaultMaterial() {
    static const Material m{"Default", Color(0.8f, 0.8f, 0.8f, 1.0f), ""};
    return m;
}
}  // namespace

const std::vector<MeshRenderer*>& MeshRenderer::all() { return renderers(); }

void MeshRenderer::OnEnable() {
    if (std::find(renderers().begin(), renderers().end(), this) == renderers().end()) renderers().push_back(this);
}
void MeshRenderer::OnDisable() { std::erase(renderers(), this); }
MeshRenderer::~MeshRenderer() { std::erase(renderers(), this); }

std::shared_ptr<const Material> MeshRenderer::sharedMaterial() const {
    if (!sharedLoaded_) {
        // Set before loading, so a path that fails is not tried again on each call, only after
        // SetMaterial.
        sharedLoaded_ = true;
        if (!materialPath.empty()) shared_ = LoadMaterial(materialPath);
    }
    return shared_;
}

// Copies the shared material on first use, so edits do not reach other renderers. The override is
// folded into the copy because color() ignores it from then on. The reference dies when a new
// material is assigned.
Material& MeshRenderer::material() {
    if (!own_) {
        auto shared = sharedMaterial();
        own_ = std::make_unique<Material>(shared ? *shared : DefaultMaterial());
        if (colorOverride) own_->baseColor = *colorOverride;
        own_->name += " (Instance)";
    }
    return *own_;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<const Material> material) {
    shared_ = std::move(material);
    // Marked as loaded even when null, so sharedMaterial does not load from a path over this
    // choice.
    sharedLoaded_ = true;
    materialPath = shared_ ? shared_->name : "";
    own_.reset();
    colorOverride.reset();
}

void MeshRenderer::SetMaterial(std::string path) {
    materialPath = std::move(path);
    sharedLoaded_ = false;
    shared_.reset();
    own_.reset();
    colorOverride.reset();
}

const Material* MeshRenderer::effectiveMaterial() const {
    if (own_) return own_.get();
    // The raw pointer outlives the local s because shared_ also holds the material, until another
    // is assigned.
    if (auto s = sharedMaterial()) return s.get();
    return &DefaultMaterial();
}

Color MeshRenderer::color() const {
    if (own_) return own_->baseColor;
    if (colorOverride) return *colorOverride;
    return effectiveMaterial()->baseColor;
}

MeshFilter* MeshRenderer::meshFilter() const {
    // The filter found is remembered; once the handle gives null, the component is looked up
    // again.
    if (MeshFilter* f = filter_.Get()) return f;
    MeshFilter* found = gameObject()->GetComponent<MeshFilter>();
    filter_ = found;
    return found;
}

}  // namespace engine
