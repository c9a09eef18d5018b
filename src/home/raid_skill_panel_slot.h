#pragma once
// One card of the skill choice: the ally's weapon picture and name, the video mark on the strong
// card, and the frame that shows it chosen.
#include <string>
#include <vector>

#include "combat/skill_slot_data.h"
#include "core/easy_button.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Brasswick {

class PopupRaidSkill;

class RaidSkillPanelSlot : public engine::Component {
public:
    static constexpr float kChosenScale = 1.1f;

    engine::Handle<engine::Label> txtSkillName;
    engine::Handle<EasyButton> btnChoose;
    engine::Handle<engine::Image> imgSkill, imgBorder;
    engine::Handle<engine::GameObject> imgAds;        // the video mark
    std::vector<std::string> arrSpritesSkillBorder;  // [0] normal, [1] chosen
    int slotId = 0;  // "id" in documents (Object::id names the engine object)

    template <class F>
    void Fields(F& f) {
        f("txtSkillName", txtSkillName);
        f("btnChoose", btnChoose);
        f("imgSkill", imgSkill);
        f("imgBorder", imgBorder);
        f("imgAds", imgAds);
        f("arrSpritesSkillBorder", arrSpritesSkillBorder);
        f("id", slotId);
    }

    // Shows `data` in the normal frame; a press goes to `owner`. `needsVideo` shows the mark.
    void Init(const SkillSlotData& data, PopupRaidSkill* owner, bool needsVideo);
    // The chosen look: frame 1, a little larger.
    void ShowChosen();
    const SkillSlotData& data() const { return data_; }

    // The enumeration name the card shows ("AK47").
    static std::string WeaponName(WeaponType type);

    unsigned frameHooks() const override { return 0; }

private:
    void ShowFrame(size_t index);
    SkillSlotData data_;
};

}  // namespace Brasswick
