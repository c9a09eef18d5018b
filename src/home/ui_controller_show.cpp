// The home screen's entrance: labels first, then the side buttons of the unlocked screens slide in,
// and the tutorial steps that wait for a sliding button are shown once it has arrived.
#include "core/ez.h"
#include "data/data_use_in_game.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "home/home_tutorial.h"
#include "home/home_unlocks.h"
#include "home/ui_controller.h"

namespace Brasswick {
namespace {
bool Shown(const engine::Handle<EasyButton>& button) {
    EasyButton* b = button.Get();
    return b && b->gameObject()->activeSelf();
}
}  // namespace

void UIController::SlideIn(EasyButton* button, float x, std::function<void()> arrived) {
    auto* rect = button ? button->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !button->gameObject()->activeSelf()) return;
    engine::Handle<engine::RectTransform> target = rect;
    const glm::vec2 end{x, rect->anchoredPosition.y};
    engine::Tween::To<glm::vec2>(
        engine::Handle<engine::Object>(rect), [target] { return target ? target->anchoredPosition : glm::vec2(0.0f); },
        [target](glm::vec2 p) {
            if (target) target->anchoredPosition = p;
        },
        end, kSlideSeconds)
        .SetEase(engine::Ease::OutBack)
        .OnComplete(std::move(arrived));
}

void UIController::HideTempShadow() {
    if (engine::GameObject* g = nTempShadow.Get()) g->SetActive(false);
}

engine::Routine UIController::ShowUI() {
    const GameData& data = *DataUseInGame::gameData();
    const int level = data.userLevel;
    const TutType tut = data.currentTut;
    // A step that points at a sliding button is shown only when that button is there to point at.
    const bool gachaStep = HomeUnlocks::StoreAndEquipment(level) && tut == TutType::GACHA_OPEN && Shown(btnStore);
    const bool equipmentStep = HomeUnlocks::StoreAndEquipment(level) && tut == TutType::EQUIPMENT_OPEN && Shown(btnEquipment);
    const bool questStep = HomeUnlocks::QuestAndBattlePass(level) && tut == TutType::QUEST_OPEN && Shown(btnQuest);
    const bool mergeStep = data.CheckItem() && tut == TutType::MERGE_WEAPON_OPEN && Shown(btnEquipment);

    if (txtLevel) txtLevel->SetText("LV." + std::to_string(level));
    UpdateCoinAndTicket();
    UpdateBooster();
    if (gachaStep || equipmentStep || questStep || mergeStep)
        if (engine::GameObject* g = nTempShadow.Get()) g->SetActive(true);

    co_await engine::WaitSeconds{kShowUiDelay};

    ReloadBattlePassLevel();
    if (HomeUnlocks::StoreAndEquipment(level))
        SlideIn(btnEquipment.Get(), kSideButtonLeftX, [this, equipmentStep, mergeStep] {
            HideTempShadow();
            if (!btnEquipment) return;
            if (equipmentStep) HomeTutorial::Show(TutType::EQUIPMENT_OPEN, btnEquipment->gameObject());
            if (mergeStep) HomeTutorial::Show(TutType::MERGE_WEAPON_OPEN, btnEquipment->gameObject());
        });
    if (HomeUnlocks::QuestAndBattlePass(level)) {
        SlideIn(btnBattlePass.Get(), kBattlePassX, nullptr);
        SlideIn(btnQuest.Get(), kSideButtonRightX, [this, questStep] {
            HideTempShadow();
            if (questStep && btnQuest) HomeTutorial::Show(TutType::QUEST_OPEN, btnQuest->gameObject());
        });
        // The marker belongs to the quest button; without it there is nothing to mark.
        if (Shown(btnQuest)) TriggerNoti();
    }
    if (HomeUnlocks::StoreAndEquipment(level))
        SlideIn(btnStore.Get(), kSideButtonRightX, [this, gachaStep] {
            HideTempShadow();
            if (gachaStep && btnStore) HomeTutorial::Show(TutType::GACHA_OPEN, btnStore->gameObject());
        });
    SlideIn(btnShop.Get(), kSideButtonLeftX, nullptr);
}

}  // namespace Brasswick
