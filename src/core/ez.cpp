/*
 * Stateless helpers for placing pooled objects, picking at random, making colours, rebinding
 * skeletons by name, reading and setting local positions, scaling frame time and logging. The pool
 * templates call Place on a free object just before they activate it. Logging is gated by
 * CoreGame::DevOutput(), so a failure reported through LogError leaves no trace while that is
 * false.
 */
#include "core/ez.h"

#include "core/core_game.h"
#include "core/manager_game.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Brasswick {

void Ez::Place(engine::GameObject* g, engine::Transform* parent) {
    if (g->transform().parent() != parent) g->transform().SetParent(parent, false);
}

std::string Ez::GetRandomString(const std::vector<std::string>& list) {
    if (list.empty()) {
        LogError("GetRandomString of an empty list");
        return "";
    }
    // Random excludes its upper end, so size() is the right bound: three entries give index 0, 1
    // or 2.
    return list[static_cast<size_t>(Random(0, static_cast<int>(list.size())))];
}

glm::vec4 Ez::GetColor(float r, float g, float b, float) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

void Ez::UpdateRoot(std::vector<engine::Transform*>& bones, engine::Transform*& rootBone, engine::Transform* root) {
    rootBone = root;
    for (engine::Transform*& bone : bones) {
        if (!root || !bone) {
            bone = nullptr;
            continue;
        }
        // The old bone supplies the name to look up, so it must still be alive here; its slot is
        // overwritten next. The root is compared first, and only its descendants are left to
        // FindDeep.
        const std::string& name = bone->gameObject()->name();
        bone = root->gameObject()->name() == name ? root : root->FindDeep(name);
    }
}

glm::vec2 Ez::Lpos(const engine::GameObject* object) {
    if (!object) return {0, 0};
    const glm::vec3 p = object->transform().localPosition();
    return {p.x, p.y};
}

void Ez::LposY(engine::GameObject* object, float y) {
    if (!object) return;
    glm::vec3 p = object->transform().localPosition();
    p.y = y;
    object->transform().SetLocalPosition(p);
}

float Ez::TimeMod() { return engine::Time::deltaTime() * ManagerGame::TIME_SCALE(); }

void Ez::Log(std::string_view message) {
    if (CoreGame::DevOutput()) engine::Log::Info(message);
}
void Ez::LogError(std::string_view message) {
    if (CoreGame::DevOutput()) engine::Log::Error(message);
}
void Ez::LogByte(const std::vector<uint8_t>& bytes) {
    if (!CoreGame::DevOutput()) return;
    std::string s;
    for (uint8_t b : bytes) s += std::to_string(b);
    engine::Log::Info(s);
}

}  // namespace Brasswick
