/*
 * Dresses the mesh renderers that form one body in a single material. Rebind collects the parts by
 * name, and ApplyToParts gives them all the same object: the private copy once material() has made
 * one, otherwise the shared material. Because the parts hold that very copy, a colour changed
 * through material() shows on the whole body at once. AttachToSkeleton can move parts under
 * another object's bones, and they still count as this body's.
 */
#include "engine/render/rig_renderer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {
bool EndsWith(const std::string& s, const std::string& suffix) {
    // An empty suffix matches nothing, rather than every name.
    return !suffix.empty() && s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

void RigRenderer::Awake() {
    // Parts must be known before a material is loaded, because applying it walks parts_.
    Rebind();
    if (!materialPath.empty()) {
        shared_ = LoadMaterial(materialPath);  // a missing one is logged there
    }
    if (colorOverride) {
        // material() has already put the copy on the parts, so writing the colour afterwards still
        // reaches them.
        material().baseColor = *colorOverride;
    } else if (shared_) {
        ApplyToParts();
    }
}

void RigRenderer::OnEnable() {
    // Only what this renderer hid: a part that content switched off stays off.
    for (auto& h : hidden_)
        if (MeshRenderer* r = h.Get()) r->SetEnabled(true);
    hidden_.clear();
}

void RigRenderer::OnDisable() {
    for (auto& h : parts_)
        if (MeshRenderer* r = h.Get(); r && r->enabled()) {
            r->SetEnabled(false);
            // Remembering just the parts switched off here is what lets OnEnable leave the others
            // alone.
            hidden_.push_back(h);
        }
}

bool RigRenderer::IsBodyPart(const std::string& name) const {
    // A non-empty list replaces the suffix rule and needs exact names.
    return parts.empty() ? EndsWith(name, partSuffix) : std::find(parts.begin(), parts.end(), name) != parts.end();
}

void RigRenderer::Rebind() {
    bound_ = true;
    parts_.clear();
    std::vector<MeshRenderer*> found;
    gameObject()->GetComponentsInChildren<MeshRenderer>(found, true);
    for (MeshRenderer* r : found)
        if (IsBodyPart(r->gameObject()->name())) parts_.emplace_back(r);
    // Parts moved onto another skeleton are no longer below this object, but still this body's.
    for (auto& h : attached_)
        if (MeshRenderer* r = h.Get(); r && IsBodyPart(r->gameObject()->name()) &&
                                       std::find(parts_.begin(), parts_.end(), h) == parts_.end())
            parts_.push_back(h);
    if (parts_.empty())
        Log::Error("rig renderer on " + gameObject()->name() + " finds no body parts (" +
                   (parts.empty() ? "names ending in '" + partSuffix + "'" : std::string("the listed names")) + ")");
    if (own_ || shared_) ApplyToParts();
}

void RigRenderer::ApplyToParts() {
    std::shared_ptr<const Material> wear = own_ ? std::shared_ptr<const Material>(own_) : shared_;
    // With neither material set, the parts keep what they wear.
    if (!wear) return;
    for (auto& h : parts_)
        if (MeshRenderer* r = h.Get()) r->SetSharedMaterial(wear);
}

Material& RigRenderer::material() {
    if (!own_) {
        if (!bound_) Rebind();
        if (shared_) {
            // Copied so that edits do not reach other users of the cached material.
            own_ = std::make_shared<Material>(*shared_);
        } else {
            // No material set: start from the look the body has now.
            own_ = std::make_shared<Material>();
            own_->name = gameObject()->name() + " body";
            for (auto& h : parts_)
                if (MeshRenderer* r = h.Get()) {
                    const Material* m = r->effectiveMaterial();
                    own_->texture = m->texture;
                    // Asks the part for its colour, since its material would miss a colorOverride.
                    own_->baseColor = r->color();
                    break;
                }
        }
        own_->name += " (Instance)";
        ApplyToParts();
    }
    return *own_;
}

void RigRenderer::SetSharedMaterial(std::shared_ptr<const Material> material) {
    if (!bound_) Rebind();
    shared_ = std::move(material);
    materialPath = shared_ ? shared_->name : "";
    // The private copy must go before ApplyToParts, which would otherwise prefer it to the new
    // material.
    own_.reset();
    colorOverride.reset();
    ApplyToParts();
}

bool RigRenderer::SetMaterial(const std::string& path) {
    auto loaded = LoadMaterial(path);
    if (!loaded) return false;  // LoadMaterial logged it; keep the current look rather than go blank
    SetSharedMaterial(std::move(loaded));
    return true;
}

namespace {
Transform* FindNamed(Transform& t, const std::string& name) {
    if (t.gameObject()->name() == name) return &t;
    return t.FindDeep(name);
}
}  // namespace

int RigRenderer::AttachToSkeleton(Transform& root) {
    // Gathered in full before moving anything, because reparenting changes the hierarchy being
    // searched.
    std::vector<MeshRenderer*> all;
    gameObject()->GetComponentsInChildren<MeshRenderer>(all, true);
    int moved = 0;
    for (MeshRenderer* r : all) {
        Transform& part = r->transform();
        Transform* bone = part.parent();
        if (!bone) continue;
        Transform* target = FindNamed(root, bone->gameObject()->name());
        // Skips parts with no bone of that name under root, and parts already sitting on the
        // matching bone.
        if (!target || target == bone) continue;
        part.SetParent(target, false);
        // Moved parts may no longer be below this object, so Rebind finds them through this list.
        attached_.emplace_back(r);
        ++moved;
    }
    rootBone_ = root.gameObject();
    if (moved == 0)
        Log::Error("rig renderer on " + gameObject()->name() + ": no bone of " + root.gameObject()->name() +
                   " matches its parts' bones");
    return moved;
}

Color RigRenderer::color() const {
    if (own_) return own_->baseColor;
    if (shared_) return shared_->baseColor;
    // With no material of its own, the body reports the colour of its first living part.
    for (auto& h : parts_)
        if (MeshRenderer* r = h.Get()) return r->color();
    return Color{};
}

}  // namespace engine
