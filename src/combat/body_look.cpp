/*
 * Collect picks the body renderers once, and the other methods work on that list through handles,
 * skipping renderers that no longer exist. Until Collect has found something, tinting and swapping
 * materials change nothing.
 */
#include "combat/body_look.h"

#include "core/ez.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"

namespace Brasswick {
namespace {
// The size test comes first because the subtraction is unsigned and would wrap for a name shorter
// than the suffix.
bool IsBodyPart(const std::string& name) {
    constexpr std::string_view suffix = "_Body";
    return name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

void BodyLook::Collect(engine::GameObject* visualRoot) {
    // Cleared before the null check, so a null root leaves an empty list rather than the previous
    // unit's renderers.
    renderers_.clear();
    if (!visualRoot) return;
    std::vector<engine::MeshRenderer*> all;
    visualRoot->GetComponentsInChildren<engine::MeshRenderer>(all, true);
    for (engine::MeshRenderer* r : all)
        if (IsBodyPart(r->gameObject()->name())) {
            r->material();  // this unit's own instance from the start
            renderers_.emplace_back(r);
        }
}

bool BodyLook::SetMaterial(std::string_view path) {
    // Loaded before any renderer is touched, so a failed load leaves the whole body unchanged.
    std::shared_ptr<const engine::Material> material = engine::LoadMaterial(path);
    if (!material) {
        Ez::LogError("BodyLook: no body material " + std::string(path) + "; the body keeps its look");
        return false;
    }
    for (auto& h : renderers_)
        if (engine::MeshRenderer* r = h.Get()) {
            r->SetSharedMaterial(material);
            r->material();  // own instance now, so later tints stay on this unit
        }
    return true;
}

void BodyLook::Tint(engine::Color color) {
    for (auto& h : renderers_)
        if (engine::MeshRenderer* r = h.Get()) r->material().baseColor = color;
}

engine::Color BodyLook::drawnColor() const {
    for (auto& h : renderers_)
        if (const engine::MeshRenderer* r = h.Get()) return r->effectiveMaterial()->baseColor;
    return engine::Color(1, 1, 1, 1);
}

}  // namespace Brasswick
