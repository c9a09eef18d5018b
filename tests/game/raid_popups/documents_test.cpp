// The raid popups' documents: each carries the behaviour it is named after with its references
// set, and every picture any of them names is in the content.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "home/popup_next_wave.h"
#include "home/popup_raid_chest.h"
#include "home/popup_raid_skill.h"
#include "home/popup_victory.h"
#include "raid_popups_fixture.h"

using namespace Brasswick;
using raid_popups_test::RaidPopupsTest;

namespace {

using DocumentsTest = RaidPopupsTest;

// Checks the popup documents in two ways: loaded as prefabs, to see that the references reach the
// components, and read as raw JSON, to see that the named pictures exist. CollectPictures walks
// the JSON recursively and appends to out, so one list can gather several documents. It knows
// pictures by their key names alone, so a picture stored under a new kind of key goes unchecked
// until that key is added. Empty names are skipped for single pictures but not inside arrays.
void CollectPictures(const nlohmann::json& j, std::vector<std::string>& out) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            // rfind with position 0 is a starts-with test, so arrSpriteResult and
            // arrSpritesSkillBorder both match. Values under other keys are walked into, and plain
            // ones end the recursion there.
            if (it->is_string() && (key == "sprite" || key == "normalSprite" || key == "pressedSprite") && !it->get<std::string>().empty())
                out.push_back(*it);
            else if (it->is_array() && (key.rfind("arrSprite", 0) == 0 || key == "arrSpritesReward"))
                for (const auto& s : *it) out.push_back(s);
            else
                CollectPictures(*it, out);
        }
    } else if (j.is_array()) {
        for (const auto& e : j) CollectPictures(e, out);
    }
}

TEST_F(DocumentsTest, EveryPopupCarriesItsBehaviourWithItsReferencesSet) {
    engine::GameObject* skill = engine::Resources::LoadPrefab("Popups/PopupRaidSkill");
    ASSERT_NE(skill, nullptr);
    auto* s = skill->GetComponent<PopupRaidSkill>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->btnReRoll);
    // The document holds a single card, while an open popup has Card0 to Card2, so the check is on
    // the loaded prefab and not on a shown popup.
    ASSERT_EQ(s->listSkill.size(), 1u);
    ASSERT_TRUE(s->listSkill[0]);
    const RaidSkillPanelSlot& card = *s->listSkill[0].Get();
    // The references are joined in one condition, so a failure says that the card is incomplete
    // but not which part is unset.
    EXPECT_TRUE(card.btnChoose && card.txtSkillName && card.imgSkill && card.imgBorder && card.imgAds);
    EXPECT_EQ(card.arrSpritesSkillBorder.size(), 2u);

    engine::GameObject* wave = engine::Resources::LoadPrefab("Popups/PopupNextWave");
    ASSERT_NE(wave, nullptr);
    ASSERT_NE(wave->GetComponent<PopupNextWave>(), nullptr);
    EXPECT_TRUE(wave->GetComponent<PopupNextWave>()->imgTextNextWave);

    engine::GameObject* victory = engine::Resources::LoadPrefab("Popups/PopupVictory");
    ASSERT_NE(victory, nullptr);
    auto* v = victory->GetComponent<PopupVictory>();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->btnContinue && v->imgResult);
    EXPECT_EQ(v->arrSpriteResult.size(), 2u);

    engine::GameObject* chest = engine::Resources::LoadPrefab("Popups/PopupRaidChest");
    ASSERT_NE(chest, nullptr);
    auto* c = chest->GetComponent<PopupRaidChest>();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->btnContinue);
    // As with the skill popup, the document carries one card, though the open chest has three.
    ASSERT_EQ(c->listSlot.size(), 1u);
    ASSERT_TRUE(c->listSlot[0]);
    const PopupRaidChestSlot& slot = *c->listSlot[0].Get();
    EXPECT_TRUE(slot.nGlow && slot.nMask && slot.imgReward && slot.txtAmount && slot.btnOpenMask && slot.btnGet);
    EXPECT_EQ(slot.arrSpritesReward.size(), 2u);
    EXPECT_EQ(slot.arrAmountColors.size(), 3u);
}

TEST_F(DocumentsTest, EveryPictureTheDocumentsNameExists) {
    std::vector<std::string> pictures;
    // The card documents are listed beside their popups because the walk stays inside one document
    // and follows no link to another.
    for (const char* doc : {"Popups/PopupRaidSkill", "Popups/RaidSkillCard", "Popups/PopupNextWave", "Popups/PopupVictory",
                            "Popups/PopupRaidChest", "Popups/RaidChestCard"}) {
        auto j = engine::Resources::LoadJson(doc);
        ASSERT_TRUE(j) << doc;
        CollectPictures(*j, pictures);
    }
    // Without this an empty list would let the loop below pass with nothing checked.
    ASSERT_GT(pictures.size(), 10u);
    // The documents name pictures without an extension, so it is supplied here.
    for (const std::string& p : pictures) EXPECT_TRUE(engine::Resources::Exists(p, {".png"})) << p;
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
