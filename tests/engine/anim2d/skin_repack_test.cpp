/*
 * Checks that the pictures of a skin are packed into one texture, and that an attachment can be
 * cloned onto another picture. Small one-colour textures are built pixel by pixel and hung on
 * attachments, then the packed atlas is read back and compared by colour. Textures belong to the
 * running engine, so each test constructs an Engine before it makes its first texture.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/anim/skeleton2d/skin_repack.h"
#include "skeleton2d_fixture.h"

namespace {
using namespace engine::skeleton2d;
using engine::PixelImage;
using engine::TextureId;

// Alpha is 255 throughout, which tells picture pixels apart from the empty atlas space, where
// alpha is 0.
TextureId Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    PixelImage image;
    image.width = w;
    image.height = h;
    for (int i = 0; i < w * h; ++i) image.rgba.insert(image.rgba.end(), {r, g, b, 255});
    return engine::AddTexture(std::move(image));
}

std::shared_ptr<Attachment> RegionOn(TextureId t, float w, float h) {
    auto a = std::make_shared<Attachment>();
    a->region.texture = t;
    a->width = w;
    a->height = h;
    return a;
}

// Pixels lie row by row, four bytes each: in an image 10 wide, (5, 2) starts at byte (2 * 10 + 5)
// * 4 = 100. The caller must keep x and y inside the image.
const uint8_t* Pixel(const PixelImage& image, int x, int y) {
    return &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
}

TEST(SkinRepack, EveryPictureLandsInOneTextureWithRoomBetween) {
    engine::Engine engine;  // textures live in the running engine
    // The two pictures differ in shape and colour, and their attachments are ten times larger than
    // the pixels, so mixing up pixel size and skeleton size would show.
    const TextureId red = Solid(6, 3, 255, 0, 0), green = Solid(5, 4, 0, 255, 0);
    Skin skin("source");
    skin.SetAttachment(0, "a", RegionOn(red, 60, 30));
    skin.SetAttachment(1, "b", RegionOn(green, 50, 40));
    skin.SetAttachment(2, "b_again", RegionOn(green, 10, 10));  // the same picture, packed once
    auto point = std::make_shared<Attachment>();
    point->type = AttachmentType::Point;
    skin.SetAttachment(3, "p", point);

    RepackResult r = RepackSkin(skin, "Repacked");
    ASSERT_TRUE(r.skin) << r.error;
    EXPECT_EQ(r.skin->name(), "Repacked");
    EXPECT_EQ(r.skin->GetAttachment(3, "p"), point);  // drawn by nothing: kept as it is
    const PixelImage* atlas = engine::TextureImage(r.texture);
    ASSERT_TRUE(atlas);
    EXPECT_LE(atlas->width, 1024);
    EXPECT_LE(atlas->height, 1024);
    auto a = r.skin->GetAttachment(0, "a");
    auto b = r.skin->GetAttachment(1, "b");
    auto again = r.skin->GetAttachment(2, "b_again");
    for (const auto& att : {a, b, again}) EXPECT_EQ(att->region.texture, r.texture);
    EXPECT_EQ(b->region.x, again->region.x);
    EXPECT_EQ(b->region.y, again->region.y);
    EXPECT_FLOAT_EQ(a->width, 60.0f);  // sizes in skeleton units are unchanged
    EXPECT_EQ(Pixel(*atlas, a->region.x, a->region.y)[0], 255);
    // Offset (5, 2) is the far corner of the 6 by 3 picture, so with the near corner above it
    // shows the whole picture was copied.
    EXPECT_EQ(Pixel(*atlas, a->region.x + 5, a->region.y + 2)[0], 255);
    EXPECT_EQ(Pixel(*atlas, b->region.x + 4, b->region.y + 3)[1], 255);
    // Two pixels of nothing around each picture (both fit on the first shelf).
    const TextureRegion& left = a->region.x < b->region.x ? a->region : b->region;
    const TextureRegion& right = a->region.x < b->region.x ? b->region : a->region;
    // left.x + left.width is the first column after the left picture, so the difference is the
    // number of empty columns between the two.
    EXPECT_GE(right.x - (left.x + left.width), 2);
    EXPECT_GE(left.x, 2);
    EXPECT_GE(std::min(a->region.y, b->region.y), 2);
    EXPECT_EQ(Pixel(*atlas, 0, 0)[3], 0);
}

TEST(SkinRepack, PicturesTooBigForTheLimitLeaveNoSkin) {
    engine::Engine engine;  // textures live in the running engine
    Skin skin("big");
    // Only the width, 1030, exceeds the default limit of 1024; one side too long is enough to
    // fail.
    skin.SetAttachment(0, "wide", RegionOn(Solid(1030, 2, 9, 9, 9), 10, 10));
    RepackResult r = RepackSkin(skin, "Repacked");
    EXPECT_FALSE(r.skin);
    EXPECT_NE(r.error.find("1024"), std::string::npos);

    Skin many("many");
    // Each pass makes its own texture, so the six pictures are not merged although they look
    // alike. They need 6 * 900 = 5400 pixels, more than the 4096 of a 64 by 64 atlas. At 128,
    // three fit in a row with their gaps, and two rows are enough.
    for (int i = 0; i < 6; ++i) many.SetAttachment(i, "x", RegionOn(Solid(30, 30, 1, 2, 3), 1, 1));
    RepackOptions small;
    small.maxSize = 64;
    EXPECT_FALSE(RepackSkin(many, "Repacked", small).skin);
    small.maxSize = 128;
    EXPECT_TRUE(RepackSkin(many, "Repacked", small).skin);
}

TEST(SkinRepack, RepackingAgainCanReuseItsTexture) {
    engine::Engine engine;  // textures live in the running engine
    Skin skin("s");
    skin.SetAttachment(0, "a", RegionOn(Solid(4, 4, 1, 1, 1), 1, 1));
    RepackResult first = RepackSkin(skin, "Repacked");
    const uint64_t version = engine::TextureVersion(first.texture);
    // Handing in the first result's texture keeps its id, so whoever holds that id gets the new
    // picture. The higher version shows that the content was written again.
    RepackResult second = RepackSkin(skin, "Repacked", {}, first.texture);
    EXPECT_EQ(second.texture, first.texture);
    EXPECT_GT(engine::TextureVersion(second.texture), version);
}

TEST(AttachmentClone, ARegionTakesThePictureAndKeepsItsSize) {
    engine::Engine engine;  // textures live in the running engine
    auto original = RegionOn(Solid(8, 8, 0, 0, 0), 40, 20);
    original->x = 5;
    Picture picture;
    // The new picture is 100 by 10, a different shape from the 40 by 20 attachment, so a size
    // taken from the picture would be noticed.
    picture.texture = Solid(100, 10, 255, 255, 255);
    auto clone = CloneWithPicture(original, picture);
    EXPECT_EQ(clone->region.texture, picture.texture);
    EXPECT_FLOAT_EQ(clone->width, 40.0f);
    EXPECT_FLOAT_EQ(clone->height, 20.0f);
    EXPECT_FLOAT_EQ(clone->x, 5.0f);
    EXPECT_NE(original->region.texture, picture.texture);
}

TEST(AttachmentClone, AMeshBecomesALinkedMeshShiftedByThePivot) {
    engine::Engine engine;  // textures live in the running engine
    auto data = skeleton2d_test::TestSkeletonData();
    auto mesh = data->defaultSkin()->GetAttachment(data->FindSlot("arm"), "arm_mesh");
    ASSERT_TRUE(mesh);
    Picture picture;
    picture.texture = Solid(4, 4, 1, 2, 3);
    picture.pivot = {0.75f, 0.5f};
    auto clone = CloneWithPicture(mesh, picture);
    EXPECT_EQ(clone->parentMesh, mesh);
    // The clone borrows the source mesh's geometry instead of copying it, hence the comparison by
    // address.
    EXPECT_EQ(&clone->geometry(), mesh.get());
    ASSERT_EQ(clone->uvs.size(), mesh->uvs.size());
    // A pivot of 0.75 moves the coordinate by 0.25, while the pivot of 0.5 on the y axis moves
    // nothing: the shift is the distance from the middle.
    EXPECT_FLOAT_EQ(clone->uvs[1].x, mesh->uvs[1].x + 0.25f);
    EXPECT_FLOAT_EQ(clone->uvs[1].y, mesh->uvs[1].y);
    ASSERT_TRUE(clone->meshData());
    EXPECT_EQ(clone->meshData()->indices.size(), 6u);
    // The shifted coordinate may pass 1 and is not clamped: 1.0 + 0.25 = 1.25.
    EXPECT_FLOAT_EQ(clone->meshData()->uvs[1].x, 1.25f);
}
}  // namespace
