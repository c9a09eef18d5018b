#pragma once
// A waiting ally along the level: stands idle until a squad member touches it.
#include <string>

#include <glm/glm.hpp>

#include "combat/anim_type.h"
#include "combat/body_look.h"
#include "combat/id_component.h"
#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"

namespace Brasswick {

class Ally : public IDComponent {
public:
    engine::Handle<engine::Animator> animator;
    AnimType currentUpperAnim = AnimType::Idle;
    AnimType currentLowerAnim = AnimType::Idle;
    std::string bodyMaterial;  // what the waiting body wears ("" keeps the rig's colours)

    template <class F>
    void Fields(F& f) {
        IDComponent::Fields(f);
        f("animator", animator);
        f("bodyMaterial", bodyMaterial);
    }
    void Awake() override;
    // Kinds that override these call them: they keep the shown-units list (shown_units.h).
    void OnEnable() override;
    void OnDisable() override;

    virtual void Init(glm::vec3 position);
    // As a unit's, with no weapon: only the bare poses apply.
    virtual void PlayUpperAnim(AnimType type, bool force);
    virtual void PlayLowerAnim(AnimType type, bool force);

private:
    BodyLook body_;
};

}  // namespace Brasswick
