// Hats, body materials and the body tint, on the material each member actually draws with.
#include <gtest/gtest.h>

#include "combat/manager_character_cosmetic.h"
#include "engine/render/material.h"
#include "squad_fixture.h"

namespace {

using namespace Brasswick;

// Drives hat, body material and tint changes through raised events, saved choices and lethal hits,
// then reads the result from the hat objects and the renderers of the members. Choices reach a
// member by two routes: from the saved record while the squad is built, or by an event afterwards,
// so a test that relies on saved choices must store them before MakeSquad. The helpers gather the
// members and compare a drawn colour with the one loaded from the expected material.
class CosmeticTest : public squad_test::SquadTest {
protected:
    PlayerStateMachine* Centre() { return squad->center(); }
    // Walks listPlayer because it also holds pooled members: after five rank-1 entries merge,
    // listCharacter is empty while listPlayer still has several. Empty handles are skipped, so
    // callers can use each pointer directly.
    std::vector<PlayerStateMachine*> Everyone() {
        std::vector<PlayerStateMachine*> all;
        for (auto& h : squad->listPlayer)
            if (h) all.push_back(h.Get());
        return all;
    }
    // Only red, green and blue are compared, each within 1e-4; a difference in alpha does not
    // fail.
    static void ExpectColor(engine::Color got, engine::Color want, const std::string& what) {
        EXPECT_NEAR(got.r, want.r, 1e-4f) << what;
        EXPECT_NEAR(got.g, want.g, 1e-4f) << what;
        EXPECT_NEAR(got.b, want.b, 1e-4f) << what;
    }
    static engine::Color MaterialColor(const std::string& path) {
        auto m = engine::LoadMaterial(path);
        // A material that cannot be loaded gives -1 in each channel, so the comparison fails
        // instead of matching some real colour by chance.
        return m ? m->baseColor : engine::Color(-1, -1, -1, -1);
    }
};

TEST_F(CosmeticTest, ShopHatZeroPutsHatOneOnEveryMemberPooledOnesToo) {
    SaveSquad({1, 1, 1, 1, 1});  // merging leaves four pooled members
    MakeSquad();
    ASSERT_GT(squad->listPlayer.size(), 1u);
    // The event carries a shop index counted from zero, while hat ids start at one: index 0
    // becomes id 1 and an object whose name starts with "hat1". The squad itself keeps the raw
    // index.
    ManagerEvent::RaiseEvent(EventCMD::CHANGE_HAT, 0);
    for (PlayerStateMachine* m : Everyone()) {
        ManagerCharacterCosmetic* c = m->ManagerCosmetic.Get();
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->currentHatId(), 1);
        ASSERT_NE(c->currentHat.Get(), nullptr) << m->gameObject()->name();
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test that allows a suffix on the name.
        EXPECT_EQ(c->currentHat->name().rfind("hat1", 0), 0u) << c->currentHat->name();
        EXPECT_EQ(c->currentHat->transform().parent(), &m->HatTransform->transform());
        const glm::vec3 p = c->currentHat->transform().localPosition();
        EXPECT_FLOAT_EQ(p.x, 1.25f);
        EXPECT_FLOAT_EQ(c->currentHat->transform().localScale().x, 0.45f);
    }
    EXPECT_EQ(squad->currentHatId, 0);
    // The same offset turns -1 into id 0, which stands for a bare head.
    ManagerEvent::RaiseEvent(EventCMD::CHANGE_HAT, -1);
    // A frame passes before the children are counted, so a removal that waits for the frame to
    // finish has taken effect.
    Step();
    for (PlayerStateMachine* m : Everyone()) {
        EXPECT_EQ(m->ManagerCosmetic->currentHatId(), 0);
        EXPECT_EQ(m->ManagerCosmetic->currentHat.Get(), nullptr);
        EXPECT_EQ(m->HatTransform->transform().childCount(), 0);
    }
}

TEST_F(CosmeticTest, ChoosingTheSameHatAgainKeepsTheHatObject) {
    SaveSquad({1});
    MakeSquad();
    ManagerEvent::RaiseEvent(EventCMD::CHANGE_HAT, 4);
    // A handle turns false once its object is destroyed, so together with the equality below it
    // tells a kept hat from one that was rebuilt.
    engine::Handle<engine::GameObject> hat = Centre()->ManagerCosmetic->currentHat;
    ManagerEvent::RaiseEvent(EventCMD::CHANGE_HAT, 4);
    Step();
    EXPECT_TRUE(hat);
    EXPECT_EQ(Centre()->ManagerCosmetic->currentHat, hat);
}

TEST_F(CosmeticTest, SavedChoicesDressNewMembers) {
    // The saved head index has the same offset as the event, so 2 gives hat id 3. The body id has
    // none: 3 means "mat3".
    DataUseInGame::gameData()->selectedHeadID = 2;
    DataUseInGame::gameData()->selectedBodyID = 3;
    SaveSquad({1, 2});
    MakeSquad();
    for (PlayerStateMachine* m : {Centre(), squad->listCharacter[0].Get()}) {
        EXPECT_EQ(m->ManagerCosmetic->currentHatId(), 3);
        ExpectColor(m->mat.drawnColor(), MaterialColor("Material/mat3"), m->gameObject()->name());
    }
}

TEST_F(CosmeticTest, ShopMaterialRecoloursEveryBodyPartOfEveryMember) {
    SaveSquad({1, 2});
    MakeSquad();
    ManagerEvent::RaiseEvent(EventCMD::CHANGE_MATERIAL, 5);
    const engine::Color want = MaterialColor("Material/mat5");
    // Each renderer is checked by itself, since a single drawn colour would not reveal one body
    // part left in the old material.
    for (PlayerStateMachine* m : Everyone())
        for (auto& r : m->mat.renderers()) ExpectColor(r->effectiveMaterial()->baseColor, want, r->gameObject()->name());
    EXPECT_EQ(squad->currentMatId, 5);
}

TEST_F(CosmeticTest, DeathGreysTheDrawnBodyOfThatMemberOnly) {
    SaveSquad({1, 2, 2});
    MakeSquad();
    ManagerEvent::RaiseEvent(EventCMD::CHANGE_MATERIAL, 2);  // a swapped material, as from the shop
    PlayerStateMachine* dying = squad->listCharacter[0].Get();
    PlayerStateMachine* other = squad->listCharacter[1].Get();
    const engine::Color skin = MaterialColor("Material/mat2");
    dying->Hit(100000, nullptr, false);
    // With no renderers the loop below would pass without checking anything.
    ASSERT_FALSE(dying->mat.empty());
    for (auto& r : dying->mat.renderers())
        ExpectColor(r->effectiveMaterial()->baseColor, PlayerStateMachine::kDeadTint, r->gameObject()->name());
    ExpectColor(other->mat.drawnColor(), skin, "a living member keeps its colour");
    // Loading the material again shows that the grey was not written into the shared asset, which
    // would have recoloured the others wearing it.
    ExpectColor(MaterialColor("Material/mat2"), skin, "the shared material is untouched");
}

TEST_F(CosmeticTest, SetUpTintShowsWhenTheBodyMaterialIsMissing) {
    DataUseInGame::gameData()->selectedBodyID = 99;  // no such material
    SaveSquad({1});
    MakeSquad();
    ExpectColor(Centre()->mat.drawnColor(), PlayerStateMachine::kSpawnTint, "green at set-up");
    EXPECT_TRUE(LoggedError("mat99"));
}

TEST_F(CosmeticTest, RankKitBodyPartsWearTheSquadMaterial) {
    DataUseInGame::gameData()->selectedBodyID = 4;
    SaveSquad({2});
    MakeSquad();
    // The pad belongs to the kit a rank-2 member gets, not to the base body, so it is found by
    // name at any depth under the kit.
    engine::Transform* pad = Centre()->assets->transform().FindDeep("PadL_Body");
    ASSERT_NE(pad, nullptr);
    auto* r = pad->gameObject()->GetComponent<engine::MeshRenderer>();
    ExpectColor(r->effectiveMaterial()->baseColor, MaterialColor("Material/mat4"), "rank kit pad");
}

}  // namespace
