/*
 * Checks how a renderer gets its colour and texture from a material document, and when it stops
 * sharing that material with others. Small documents are registered in memory, loaded through a
 * cache that hands out one shared object per name, and then given to renderers. Changing a colour
 * through one renderer gives it a copy of its own, while the shared object stays as loaded;
 * choosing another material drops the copy. The last test reads the game's real item table and
 * compares the colours of the materials it leads to.
 */
#include <nlohmann/json.hpp>

#include "engine/core/prefab.h"
#include "render_fixture.h"

namespace {
using engine::Color;
using engine::Json;

class MaterialTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        engine::Resources::AddDocument("Material/TestBlue", Json::parse(R"({"BaseColor": [0.1, 0.2, 0.9, 1]})"));
        // The colour has only three numbers here, to show that a missing alpha is taken as 1.
        engine::Resources::AddDocument("Material/TestCrate",
                                       Json::parse(R"({"BaseColor": [0.7, 0.5, 0.3], "texture": "Sprites/crate"})"));
    }
};

TEST_F(MaterialTest, DocumentGivesColourAndTexture) {
    auto blue = engine::LoadMaterial("Material/TestBlue");
    ASSERT_TRUE(blue);
    EXPECT_EQ(blue->baseColor, Color(0.1f, 0.2f, 0.9f, 1));
    EXPECT_EQ(blue->texture, "");
    auto crate = engine::LoadMaterial("Material/TestCrate");
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate->baseColor, Color(0.7f, 0.5f, 0.3f, 1));
    EXPECT_EQ(crate->texture, "Sprites/crate");
    // Compares the pointers and not the contents: a second load must return the same object.
    EXPECT_EQ(engine::LoadMaterial("Material/TestBlue"), blue) << "loaded materials are shared";
    // An unknown name gives null and does not throw, so callers can test the result.
    EXPECT_EQ(engine::LoadMaterial("Material/Missing"), nullptr);
}

TEST_F(MaterialTest, SetColorChangesOnlyThatRenderer) {
    engine::MeshRenderer* a = MakeShape("box", {0, 0, 0}, "Material/TestBlue");
    engine::MeshRenderer* b = MakeShape("box", {2, 0, 0}, "Material/TestBlue");
    // Both renderers must start from one object, or the checks on `b` below would prove nothing.
    ASSERT_EQ(a->sharedMaterial(), b->sharedMaterial());
    a->SetColor(Color(1, 0, 0));
    EXPECT_EQ(a->color(), Color(1, 0, 0));
    EXPECT_EQ(b->color(), Color(0.1f, 0.2f, 0.9f, 1));
    // sharedMaterial still returns the loaded object after SetColor; the red lives in a copy that
    // belongs to `a`.
    EXPECT_EQ(a->sharedMaterial()->baseColor, Color(0.1f, 0.2f, 0.9f, 1)) << "the shared material is untouched";
    EXPECT_TRUE(a->hasOwnMaterial());
    EXPECT_FALSE(b->hasOwnMaterial());
    // A later load of the same document still has the original colour.
    EXPECT_EQ(engine::LoadMaterial("Material/TestBlue")->baseColor, Color(0.1f, 0.2f, 0.9f, 1));
}

TEST_F(MaterialTest, OwnCopyKeepsTheTextureAndTheOverride) {
    engine::MeshRenderer* r = MakeShape("box", {0, 0, 0}, "Material/TestCrate");
    // The override alone changes what color() reports, before any copy has been made.
    r->colorOverride = Color(0, 1, 0);
    EXPECT_EQ(r->color(), Color(0, 1, 0));
    // Asking for material() makes the renderer's own copy. The override becomes the copy's base
    // colour and the texture is carried over, so the look does not change at that moment.
    engine::Material& own = r->material();
    EXPECT_EQ(own.baseColor, Color(0, 1, 0));
    EXPECT_EQ(own.texture, "Sprites/crate");
}

TEST_F(MaterialTest, SwappingTheMaterialDropsTheOwnCopy) {
    engine::MeshRenderer* r = MakeShape("box", {0, 0, 0}, "Material/TestBlue");
    r->SetColor(Color(1, 1, 0));
    // Choosing by name must win over the yellow set just before, or the crate would show up
    // tinted.
    r->SetMaterial("Material/TestCrate");
    EXPECT_FALSE(r->hasOwnMaterial());
    EXPECT_EQ(r->color(), Color(0.7f, 0.5f, 0.3f, 1));
    EXPECT_EQ(r->effectiveMaterial()->texture, "Sprites/crate");
    // The same swap again, this time with a material that is already loaded.
    r->SetSharedMaterial(engine::LoadMaterial("Material/TestBlue"));
    EXPECT_EQ(r->color(), Color(0.1f, 0.2f, 0.9f, 1));
}

TEST_F(MaterialTest, DocumentsNameTheMaterialAndTheOverride) {
    // The document names its components by type, so the types have to be registered before it is
    // built.
    engine::RegisterRenderComponents();
    auto doc = std::make_shared<const Json>(Json::parse(R"({
        "name": "Pair",
        "children": [
          {"name": "A", "components": [{"type": "MeshFilter", "primitive": "box"},
                                       {"type": "MeshRenderer", "material": "Material/TestBlue"}]},
          {"name": "B", "components": [{"type": "MeshFilter", "primitive": "box"},
                                       {"type": "MeshRenderer", "material": "Material/TestBlue",
                                        "color": "#ff8000"}]}
        ]})"));
    engine::GameObject* root = engine::BuildFromDocument(doc);
    ASSERT_NE(root, nullptr);
    auto* a = root->transform().Find("A")->gameObject()->GetComponent<engine::MeshRenderer>();
    auto* b = root->transform().Find("B")->gameObject()->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->color(), Color(0.1f, 0.2f, 0.9f, 1));
    EXPECT_NEAR(b->color().r, 1.0f, 1e-6f);
    // The hex pair 80 is 128, and 128 / 255 is about 0.502, not exactly one half. `A` uses the
    // same material without a colour and must keep the blue.
    EXPECT_NEAR(b->color().g, 128.0f / 255.0f, 1e-6f);
    EXPECT_NEAR(b->color().b, 0.0f, 1e-6f);
}

}  // namespace

namespace {

// The skin shop dresses the squad in "Material/mat<id>" for each body of its table, and battle
// royale squads in "Material/mat<id + 10>" for ids 1 to 5: every one must exist and look different.
TEST_F(MaterialTest, EveryBodyMaterialTheGameNamesExistsAndIsDistinct) {
    auto table = engine::Resources::LoadJson("Data/ItemInfo");
    ASSERT_TRUE(table);
    std::vector<std::string> names;
    for (const auto& row : table->at("listInfoBody")) names.push_back("Material/mat" + std::to_string(row.at("id").get<int>()));
    // Adds mat11 to mat15 at the end of the list. The comparison further down relies on these
    // being the last five names.
    for (int id = 1; id <= 5; ++id) names.push_back("Material/mat" + std::to_string(id + 10));
    // Five names are always added, so six means that the table gave at least one row.
    ASSERT_GE(names.size(), 6u);
    std::vector<Color> colours;
    for (const std::string& name : names) {
        auto m = engine::LoadMaterial(name);
        ASSERT_TRUE(m) << name;
        // Looks into the document itself, because the loaded material does not show whether its
        // colour was written there.
        EXPECT_TRUE(engine::Resources::LoadJson(name)->contains("BaseColor")) << name;
        EXPECT_FLOAT_EQ(m->baseColor.a, 1.0f) << name << " is a solid body";
        colours.push_back(m->baseColor);
    }
    // Starting `b` after `a` visits each pair once and never compares a colour with itself.
    for (size_t a = 0; a < colours.size(); ++a)
        for (size_t b = a + 1; b < colours.size(); ++b) {
            // Adds up the differences of the three channels: (0.7, 0.5, 0.3) against (0.1, 0.2,
            // 0.9) gives 0.6 + 0.3 + 0.6 = 1.5. Alpha is left out, as it was checked to be 1
            // above.
            const float d = std::abs(colours[a].r - colours[b].r) + std::abs(colours[a].g - colours[b].g) +
                            std::abs(colours[a].b - colours[b].b);
            // The player's own skin may match one computer squad's colour, not two of one list.
            const bool sameList = (a < names.size() - 5) == (b < names.size() - 5);
            // With 8 names, 0 to 2 come from the shop and 3 to 7 are squads. Names 1 and 2 are
            // compared, 2 and 3 are not.
            if (sameList) {
                EXPECT_GT(d, 0.2f) << names[a] << " and " << names[b] << " look alike";
            }
        }
}

}  // namespace
