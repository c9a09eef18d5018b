#pragma once
// Dresses one squad member: the hat on its head socket and the body material. Every member,
// active or pooled, follows the shop's choice, so the whole squad changes at once.
// Hat ids: the saved record counts from 0 with -1 for none; here they count from 1 with 0 for none.
#include <string>

#include "combat/cosmetic_data.h"
#include "core/my_event.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace Brasswick {

class StateMachine;

class ManagerCharacterCosmetic : public engine::Component {
public:
    static constexpr glm::vec3 kHatPosition{1.25f, 0.0f, 0.0f};
    static constexpr glm::vec3 kHatEuler{-90.0f, 0.0f, 90.0f};
    static constexpr float kHatScale = 0.45f;

    CosmeticData currentCosmeticData;
    engine::Handle<engine::GameObject> currentHat;
    std::string hatUrl = "Hat/";
    std::string matUrl = "Material/";
    engine::Handle<engine::GameObject> hatTransform;
    engine::Handle<StateMachine> player;

    template <class F>
    void Fields(F& f) {
        f("hatUrl", hatUrl);
        f("matUrl", matUrl);
    }
    unsigned frameHooks() const override { return 0; }

    void Awake() override;
    void Init(engine::GameObject* hatTransform, const CosmeticData& data, StateMachine* member);
    void LoadHat(engine::GameObject* t, int id);
    void LoadMaterial(int id);
    void ChangeHat(int id);
    void OnChangeHat(const EventPayload& payload);
    void OnChangeMaterial(const EventPayload& payload);
    // Puts the current material on the body again (after the body gained parts).
    void ReapplyMaterial();

    int currentHatId() const { return currentHatId_; }
    int currentMaterialId() const { return currentMaterialId_; }

private:
    void RemoveHat();
    int currentHatId_ = 0;
    int currentMaterialId_ = -1;
};

}  // namespace Brasswick
