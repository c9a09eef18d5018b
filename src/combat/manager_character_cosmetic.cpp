/*
 * Keeps a member's hat and body material in step with its cosmetic data and with the shop's change
 * events. Init must come first, since it stores the socket and the member that the event handlers
 * use later. Saved hat ids are raised by one on the way in, so -1 becomes 0, which means no hat.
 */
#include "combat/manager_character_cosmetic.h"

#include "combat/payload_as.h"
#include "combat/state_machine.h"
#include "core/ez.h"
#include "core/manager_event.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"

namespace Brasswick {

void ManagerCharacterCosmetic::Awake() {
    ManagerEvent::RegEvent(EventCMD::CHANGE_HAT, this, &ManagerCharacterCosmetic::OnChangeHat);
    ManagerEvent::RegEvent(EventCMD::CHANGE_MATERIAL, this, &ManagerCharacterCosmetic::OnChangeMaterial);
}

// Calls LoadHat directly and not ChangeHat, so the hat is rebuilt even when the id is the same as
// before. HatID 2 becomes 3 and loads "Hat/hat3".
void ManagerCharacterCosmetic::Init(engine::GameObject* t, const CosmeticData& data, StateMachine* member) {
    hatTransform = t;
    currentCosmeticData = data;
    player = member;
    if (data.HatID != -1)
        LoadHat(t, data.HatID + 1);
    else
        RemoveHat();  // a pooled member may still wear the hat of its last life
    // Needs player to be set above, because LoadMaterial returns early without a member.
    LoadMaterial(data.MaterialID);
}

void ManagerCharacterCosmetic::RemoveHat() {
    if (engine::GameObject* hat = currentHat.Get()) engine::Destroy(hat);
    currentHat = nullptr;
    currentHatId_ = 0;
}

void ManagerCharacterCosmetic::LoadHat(engine::GameObject* t, int id) {
    // The old hat goes before the new one is looked up, so a missing prefab leaves the head bare.
    if (engine::GameObject* hat = currentHat.Get()) engine::Destroy(hat);
    currentHat = nullptr;
    currentHatId_ = id;
    const std::string path = hatUrl + "hat" + std::to_string(id);
    engine::GameObject* hatTemplate = engine::Resources::LoadPrefab(path);
    if (!hatTemplate || !t) {
        if (!hatTemplate) Ez::LogError("ManagerCharacterCosmetic: no hat " + path);
        return;
    }
    engine::GameObject* hat = engine::Instantiate(hatTemplate, &t->transform());
    if (!hat) return;
    hat->transform().SetLocalPosition(kHatPosition);
    hat->transform().SetLocalEulerAngles(kHatEuler);
    hat->transform().SetLocalScale(glm::vec3(kHatScale));
    currentHat = hat;
}

void ManagerCharacterCosmetic::LoadMaterial(int id) {
    StateMachine* member = player.Get();
    if (!member) return;
    // The id is kept just when the material was applied, so ReapplyMaterial repeats the last one
    // that worked.
    if (member->mat.SetMaterial(matUrl + "mat" + std::to_string(id))) currentMaterialId_ = id;
}

void ManagerCharacterCosmetic::ReapplyMaterial() {
    if (currentMaterialId_ >= 0) LoadMaterial(currentMaterialId_);
}

void ManagerCharacterCosmetic::ChangeHat(int id) {
    if (id == currentHatId_) return;
    if (id != 0)
        LoadHat(hatTransform.Get(), id);
    else
        RemoveHat();
}

// A payload of -1 turns into 0 and takes the hat off.
void ManagerCharacterCosmetic::OnChangeHat(const EventPayload& payload) {
    if (const int* id = PayloadAs<int>(payload)) ChangeHat(*id + 1);
}

void ManagerCharacterCosmetic::OnChangeMaterial(const EventPayload& payload) {
    if (const int* id = PayloadAs<int>(payload)) LoadMaterial(*id);
}

}  // namespace Brasswick
