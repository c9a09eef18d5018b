// The body renderer of a rig: one material over the body parts, swapped or tinted at once.
#include <nlohmann/json.hpp>

#include "engine/core/prefab.h"
#include "engine/render/rig_renderer.h"
#include "render_fixture.h"

namespace {
using engine::Color;
using engine::Json;
using engine::MeshRenderer;
using engine::RigRenderer;

// Registers two skins and a small rig as in-memory documents, so the tests need no files for them.
// Of the rig's four drawn parts, three have names ending in _Body and one, Head_Face, does not;
// the tests lean on that split.
class RigRendererTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        engine::RegisterRenderComponents();
        engine::Resources::AddDocument("Material/TestSkinBlue", Json::parse(R"({"BaseColor": [0.1, 0.2, 0.9, 1]})"));
        engine::Resources::AddDocument("Material/TestSkinGold", Json::parse(R"({"BaseColor": [1, 0.8, 0.1, 1]})"));
        // Body parts sit at different depths: Leg_Body directly under the root, Torso_Body under
        // Torso, Helmet_Body under Torso and Head. Finding them takes a search of the whole tree.
        // Torso_Body has a grey of its own for the rig material to override.
        engine::Resources::AddDocument("Prefabs/TestRig", Json::parse(R"({
            "name": "Soldier",
            "components": [{"type": "RigRenderer", "material": "Material/TestSkinBlue"}],
            "children": [
              {"name": "Torso", "children": [
                {"name": "Torso_Body", "components": [{"type": "MeshFilter", "primitive": "box"},
                                                      {"type": "MeshRenderer", "color": [0.5, 0.5, 0.5]}]},
                {"name": "Head", "children": [
                  {"name": "Head_Face", "components": [{"type": "MeshFilter", "primitive": "box"},
                                                       {"type": "MeshRenderer", "color": [0.98, 0.78, 0.6]}]},
                  {"name": "Helmet_Body", "components": [{"type": "MeshFilter", "primitive": "sphere"},
                                                         {"type": "MeshRenderer"}]}]}]},
              {"name": "Leg_Body", "components": [{"type": "MeshFilter", "primitive": "box"},
                                                  {"type": "MeshRenderer"}]}]})"));
    }
    // An EXPECT is used because gtest's ASSERT macros need a function that returns void. A failed
    // load is recorded and null comes back.
    engine::GameObject* Spawn() {
        const engine::GameObject* prefab = engine::Resources::LoadPrefab("Prefabs/TestRig");
        EXPECT_NE(prefab, nullptr);
        return prefab ? engine::Instantiate(prefab) : nullptr;
    }
    // Searches below the rig's root by name. Null means that the part is missing or carries no
    // MeshRenderer.
    static MeshRenderer* Part(engine::GameObject* rig, const char* name) {
        engine::Transform* t = rig->transform().FindDeep(name);
        return t ? t->gameObject()->GetComponent<MeshRenderer>() : nullptr;
    }
    // These must match the numbers in the JSON above, since the tests compare them for equality.
    const Color blue{0.1f, 0.2f, 0.9f, 1};
    const Color gold{1, 0.8f, 0.1f, 1};
    const Color face{0.98f, 0.78f, 0.6f, 1};
};

TEST_F(RigRendererTest, BodyPartsWearTheRigMaterialAndOthersKeepTheirLook) {
    engine::GameObject* rig = Spawn();
    ASSERT_NE(rig, nullptr);
    auto* body = rig->GetComponent<RigRenderer>();
    ASSERT_NE(body, nullptr);
    // Torso_Body, Helmet_Body and Leg_Body; Head_Face is drawn too but left out by its name.
    EXPECT_EQ(body->bodyParts().size(), 3u);
    for (const char* name : {"Torso_Body", "Helmet_Body", "Leg_Body"}) EXPECT_EQ(Part(rig, name)->color(), blue) << name;
    EXPECT_EQ(Part(rig, "Head_Face")->color(), face);
}

TEST_F(RigRendererTest, SwappingTheMaterialRedressesEveryBodyPart) {
    engine::GameObject* rig = Spawn();
    auto* body = rig->GetComponent<RigRenderer>();
    ASSERT_TRUE(body->SetMaterial("Material/TestSkinGold"));
    for (const char* name : {"Torso_Body", "Helmet_Body", "Leg_Body"}) EXPECT_EQ(Part(rig, name)->color(), gold) << name;
    EXPECT_EQ(Part(rig, "Head_Face")->color(), face);
    // Equality here means the body points at the cached material for that path and holds no copy
    // of it.
    EXPECT_EQ(body->sharedMaterial(), engine::LoadMaterial("Material/TestSkinGold"));

    // A missing skin keeps what the body wears, and says so.
    EXPECT_FALSE(body->SetMaterial("Material/NoSuchSkin"));
    EXPECT_TRUE(LoggedError("NoSuchSkin"));
    EXPECT_EQ(Part(rig, "Leg_Body")->color(), gold);
}

// SetColor gives the rig a material of its own, so the shared skin stays as loaded. Rig b, spawned
// from the same prefab, is the control.
TEST_F(RigRendererTest, TintingTheOwnInstanceChangesThisRigOnly) {
    engine::GameObject* a = Spawn();
    engine::GameObject* b = Spawn();
    auto* bodyA = a->GetComponent<RigRenderer>();
    bodyA->SetColor(Color(1, 0, 0));  // a hit flash
    EXPECT_TRUE(bodyA->hasOwnMaterial());
    for (const char* name : {"Torso_Body", "Helmet_Body", "Leg_Body"}) {
        EXPECT_EQ(Part(a, name)->color(), Color(1, 0, 0)) << name;
        EXPECT_EQ(Part(b, name)->color(), blue) << name;
    }
    // Later changes of the instance reach the parts without another call.
    bodyA->material().SetColor("BaseColor", Color(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Part(a, "Leg_Body")->color(), Color(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(engine::LoadMaterial("Material/TestSkinBlue")->baseColor, blue) << "the shared skin is untouched";
    // Swapping the skin drops the instance.
    bodyA->SetMaterial("Material/TestSkinGold");
    // The instance was last set to grey; keeping it would hide the gold.
    EXPECT_FALSE(bodyA->hasOwnMaterial());
    EXPECT_EQ(Part(a, "Torso_Body")->color(), gold);
}

// Five soldiers of four drawn parts make 20 instances. Each has three boxes and one sphere, and
// parts with one mesh are drawn together even where colours differ, as the face and body boxes do,
// so two calls cover them.
TEST_F(RigRendererTest, BodyPartsOfOneMaterialStillShareADrawCall) {
    MakeCamera({0, 5, -10}, {20, 0, 0});
    for (int i = 0; i < 5; ++i) Spawn()->transform().SetPosition({static_cast<float>(i) * 2.0f, 0, 0});
    Step();
    // Boxes and spheres: two meshes, however many soldiers.
    EXPECT_EQ(renderer_->stats().drawCalls, 2);
    EXPECT_EQ(renderer_->stats().instances, 20);
}

// With no material set the rig renderer leaves the part alone, and its own material, made on
// demand, starts from the part's current colour. Otherwise merely asking for material() could
// change how the body looks.
TEST_F(RigRendererTest, WithoutAMaterialTheInstanceStartsFromTheBodyLook) {
    auto* g = engine::GameObject::Create("Plain");
    auto* part = engine::GameObject::Create("Arm_Body");
    part->transform().SetParent(&g->transform());
    part->AddComponent<engine::MeshFilter>()->primitive = "box";
    part->AddComponent<MeshRenderer>()->colorOverride = Color(0.2f, 0.6f, 0.2f);
    auto* body = g->AddComponent<RigRenderer>();
    EXPECT_EQ(part->GetComponent<MeshRenderer>()->color(), Color(0.2f, 0.6f, 0.2f)) << "nothing set, nothing changed";
    EXPECT_EQ(body->color(), Color(0.2f, 0.6f, 0.2f));
    EXPECT_EQ(body->material().baseColor, Color(0.2f, 0.6f, 0.2f));
    body->SetColor(Color(1, 1, 1));
    // The part's colorOverride no longer wins once the rig has set a colour.
    EXPECT_EQ(part->GetComponent<MeshRenderer>()->color(), Color(1, 1, 1));
}

// The part list is found once and kept, so a part parented later is not seen until Rebind runs the
// search again.
TEST_F(RigRendererTest, PartsAddedLaterJoinOnRebindAndListedNamesOverrideTheSuffix) {
    engine::GameObject* rig = Spawn();
    auto* body = rig->GetComponent<RigRenderer>();
    auto* extra = engine::GameObject::Create("Pad_Body");
    extra->transform().SetParent(&rig->transform());
    extra->AddComponent<engine::MeshFilter>()->primitive = "box";
    auto* pad = extra->AddComponent<MeshRenderer>();
    EXPECT_NE(pad->color(), blue);
    body->Rebind();
    EXPECT_EQ(pad->color(), blue);

    // A filled list replaces the suffix search instead of adding to it: one part results, not the
    // four _Body parts plus the face.
    body->parts = {"Head_Face"};
    body->Rebind();
    ASSERT_EQ(body->bodyParts().size(), 1u);
    EXPECT_EQ(Part(rig, "Head_Face")->color(), blue);
}

// The rig renderer has to remember which parts it hid itself. If enabling switched on every body
// part, it would undo what other code did to Leg_Body.
TEST_F(RigRendererTest, DisablingHidesTheBodyAndEnablingShowsItAgain) {
    engine::GameObject* rig = Spawn();
    auto* body = rig->GetComponent<RigRenderer>();
    Part(rig, "Leg_Body")->SetEnabled(false);  // switched off by something else
    body->SetEnabled(false);
    EXPECT_FALSE(Part(rig, "Torso_Body")->enabled());
    EXPECT_TRUE(Part(rig, "Head_Face")->enabled());
    body->SetEnabled(true);
    EXPECT_TRUE(Part(rig, "Torso_Body")->enabled());
    EXPECT_TRUE(Part(rig, "Helmet_Body")->enabled());
    EXPECT_FALSE(Part(rig, "Leg_Body")->enabled()) << "a part this renderer did not hide stays as it was";
}

// AttachToSkeleton goes by the name of a part's parent: it moves the part under the bone of that
// name in the other rig and returns how many it moved. Pad_Body hangs from Torso, which the
// soldier has; Antenna hangs from RankKit, which it has not.
TEST_F(RigRendererTest, AnExtraMeshHangsOnTheBonesOfAnotherRig) {
    engine::GameObject* soldier = Spawn();
    soldier->transform().SetPosition({5, 0, 0});
    // A rank kit authored on its own copy of the bones "Torso" and "Head".
    auto* kit = engine::GameObject::Create("RankKit");
    auto* torso = engine::GameObject::Create("Torso");
    torso->transform().SetParent(&kit->transform(), false);
    auto* pad = engine::GameObject::Create("Pad_Body");
    pad->transform().SetParent(&torso->transform(), false);
    pad->transform().SetLocalPosition({0.2f, 0.1f, 0});
    pad->AddComponent<engine::MeshFilter>()->primitive = "box";
    pad->AddComponent<MeshRenderer>();
    auto* loose = engine::GameObject::Create("Antenna");
    loose->transform().SetParent(&kit->transform(), false);  // hangs from the kit itself, "RankKit"
    loose->AddComponent<engine::MeshFilter>()->primitive = "box";
    loose->AddComponent<MeshRenderer>();
    auto* body = kit->AddComponent<RigRenderer>();

    EXPECT_EQ(body->AttachToSkeleton(soldier->transform()), 1);
    EXPECT_EQ(pad->transform().parent(), soldier->transform().FindDeep("Torso"));
    // Torso sits at the soldier's origin, x = 5, so the local offset of 0.2 and 0.1 gives 5.2 and
    // 0.1 in world space.
    EXPECT_LT(glm::distance(pad->transform().position(), glm::vec3(5.2f, 0.1f, 0)), 1e-5f) << "its local pose is kept";
    EXPECT_EQ(loose->transform().parent(), &kit->transform()) << "no namesake bone: it stays";
    EXPECT_EQ(body->rootBone(), soldier);
    // The body material still reaches the part on its new bone.
    body->SetMaterial("Material/TestSkinGold");
    EXPECT_EQ(pad->GetComponent<MeshRenderer>()->color(), gold);
    // The pad now lies under the soldier, outside the kit's own tree, so a Rebind that searched
    // the kit alone would lose it.
    body->Rebind();
    body->SetMaterial("Material/TestSkinBlue");
    EXPECT_EQ(pad->GetComponent<MeshRenderer>()->color(), blue) << "and after finding its parts again";
}

TEST_F(RigRendererTest, UnknownColourPropertiesAreRefusedWithALogLine) {
    // Start from an empty list so that the count of one below belongs to the refused call alone.
    errors.clear();
    engine::Material m{"Material/Test", Color(0.3f, 0.3f, 0.3f), ""};
    // A wrong property name returns false and leaves the material as it was; it does not fall back
    // to BaseColor.
    EXPECT_FALSE(m.SetColor("_TintColour", Color(1, 0, 0)));
    EXPECT_EQ(m.baseColor, Color(0.3f, 0.3f, 0.3f));
    EXPECT_TRUE(m.SetColor("BaseColor", Color(1, 0, 0)));
    EXPECT_EQ(m.GetColor("BaseColor"), Color(1, 0, 0));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("_TintColour"), std::string::npos);
}

}  // namespace
