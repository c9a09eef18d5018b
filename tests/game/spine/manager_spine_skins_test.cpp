#include <gtest/gtest.h>

#include <set>

#include "engine/ui/sprite.h"
#include "spine_fixture.h"

namespace {
using Brasswick::ManagerSpine;
using spine_test::SpineTest;

std::shared_ptr<const engine::Sprite> Picture(int w, int h) {
    auto s = std::make_shared<engine::Sprite>();
    s->path = "Test/Picture" + std::to_string(w) + "x" + std::to_string(h);
    s->width = w;
    s->height = h;
    s->rgba.assign(static_cast<size_t>(w * h * 4), 200);
    return s;
}

TEST_F(SpineTest, SkinsByNameAndUnknownNamesChangeNothing) {
    ManagerSpine* spine = Chest();
    spine->SetSkin("chests4");
    EXPECT_EQ(spine->Ske()->skin()->name(), "chests4");
    spine->SetSkin("chests9");
    EXPECT_EQ(spine->Ske()->skin()->name(), "chests4");
    spine->SetAttachment("inside", "inside");
    EXPECT_TRUE(spine->Ske()->FindSlot("inside")->attachment);
}

TEST_F(SpineTest, ChangeAssetsDrawsTheNewPictureFromOneRepackedTexture) {
    ManagerSpine* spine = Chest();
    spine->SetSkin("chests2");
    const float width = spine->Ske()->FindSlot("lock")->attachment->width;
    spine->ChangeAssets("lock", "lock", Picture(30, 20));
    const auto& lock = spine->Ske()->FindSlot("lock")->attachment;
    ASSERT_TRUE(lock);
    EXPECT_EQ(spine->Ske()->skin()->name(), "Repacked");
    EXPECT_EQ(lock->region.PixelSize(), glm::ivec2(30, 20));
    EXPECT_FLOAT_EQ(lock->width, width);  // the old size in the skeleton
    // Every picture of the new skin comes from the same texture, the others unchanged in size.
    std::set<engine::TextureId> textures;
    for (const auto& [slot, entries] : spine->Ske()->skin()->slots())
        for (const auto& [name, a] : entries)
            if (a->renders()) textures.insert(a->region.texture);
    EXPECT_EQ(textures.size(), 1u);
    EXPECT_EQ(spine->Ske()->FindSlot("body")->attachment->region.PixelSize(), glm::ivec2(200, 120));
    // The purple body stays purple: the current skin went into the pack over the default one.
    const auto* atlas = engine::TextureImage(*textures.begin());
    const auto& body = spine->Ske()->FindSlot("body")->attachment->region;
    const uint8_t* p = &atlas->rgba[(static_cast<size_t>(body.y + 60) * static_cast<size_t>(atlas->width) + static_cast<size_t>(body.x + 100)) * 4];
    EXPECT_GT(p[2], p[1]);  // more blue than green: purple, not the blue chest's nor gold
}

TEST_F(SpineTest, ChangeAssetsWithABadSlotOrPictureKeepsTheSkin) {
    ManagerSpine* spine = Chest();
    spine->ChangeAssets("wing", "lock", Picture(4, 4));
    spine->ChangeAssets("lock", "nothing", Picture(4, 4));
    spine->ChangeAssets("lock", "lock", nullptr);
    spine->ChangeAssets("lock", "lock", Picture(2000, 4));  // too wide for one texture
    EXPECT_EQ(spine->Ske()->skin()->name(), "chests");
}
}  // namespace
