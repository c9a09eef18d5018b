/*
 * Checks which attachment a slot shows and where it comes from. The active skin is asked first and
 * the default skin fills the gaps. Skins can be merged into one, a slot can be given an attachment
 * by name, and the setup pose puts attachments and colours back. Most tests compare picture names,
 * since the test skins use different pictures for the same slots.
 */
#include <gtest/gtest.h>

#include "engine/anim/skeleton2d/skeleton.h"
#include "skeleton2d_fixture.h"

namespace {
using namespace engine::skeleton2d;
using skeleton2d_test::TestSkeletonData;

// The slot must exist, because its index is used unchecked. A slot that shows nothing gives
// "(none)", so a failed comparison says so instead of crashing.
std::string ImageIn(const Skeleton& s, const char* slot) {
    const Slot& sl = s.slots()[static_cast<size_t>(s.FindSlotIndex(slot))];
    return sl.attachment ? sl.attachment->region.image : "(none)";
}

TEST(Skins, ASkinReplacesWhatItHasAndTheDefaultSkinTheRest) {
    Skeleton s(TestSkeletonData());
    EXPECT_EQ(ImageIn(s, "arm"), "Spine/lever/stick");
    ASSERT_TRUE(s.SetSkin("red"));
    EXPECT_EQ(ImageIn(s, "arm"), "Spine/lever/knob");
    EXPECT_EQ(ImageIn(s, "body"), "Spine/lever/base");  // red has no body: the default's
    ASSERT_TRUE(s.SetSkin("blue"));
    EXPECT_EQ(ImageIn(s, "arm"), "Spine/hand/ring");
    EXPECT_EQ(ImageIn(s, "body"), "Spine/hand/hand");
}

TEST(Skins, AnUnknownSkinChangesNothing) {
    Skeleton s(TestSkeletonData());
    s.SetSkin("red");
    // A refused skin must leave both the active skin and the attachments as "red" set them.
    EXPECT_FALSE(s.SetSkin("green"));
    EXPECT_EQ(s.skin()->name(), "red");
    EXPECT_EQ(ImageIn(s, "arm"), "Spine/lever/knob");
}

TEST(Skins, CombinedSkinsLetLaterOnesWin) {
    auto data = TestSkeletonData();
    Skin combined("mix");
    // The order decides: red comes last and wins the arm, but it has no body, so blue's body
    // stays. The arm_mesh that default brought is still there because entries are replaced by slot
    // and name, not slot by slot.
    combined.AddSkin(*data->defaultSkin());
    combined.AddSkin(*data->FindSkin("blue"));
    combined.AddSkin(*data->FindSkin("red"));
    // On the data FindSlot gives an index, which is what skins are keyed by. On a Skeleton it
    // gives the slot itself.
    const int arm = data->FindSlot("arm");
    EXPECT_EQ(combined.GetAttachment(arm, "arm")->region.image, "Spine/lever/knob");
    EXPECT_EQ(combined.GetAttachment(data->FindSlot("body"), "body")->region.image, "Spine/hand/hand");
    EXPECT_TRUE(combined.GetAttachment(arm, "arm_mesh"));
    EXPECT_EQ(combined.size(), 4u);  // body, arm, arm_mesh and the point
}

TEST(Skins, SetAttachmentShowsKnownAttachmentsOnly) {
    Skeleton s(TestSkeletonData());
    EXPECT_TRUE(s.SetAttachment("arm", "arm_mesh"));
    EXPECT_EQ(s.FindSlot("arm")->attachment->type, AttachmentType::Mesh);
    EXPECT_FALSE(s.SetAttachment("arm", "wing"));
    EXPECT_EQ(s.FindSlot("arm")->attachmentName, "arm_mesh");
    EXPECT_FALSE(s.SetAttachment("tail", "arm"));
    EXPECT_TRUE(s.SetAttachment("arm", ""));
    EXPECT_FALSE(s.FindSlot("arm")->attachment);
    // The slot is empty by now, and the setup pose must bring its first attachment back.
    s.SetSlotsToSetupPose();
    EXPECT_EQ(s.FindSlot("arm")->attachmentName, "arm");
}

TEST(Skins, SlotAlphaIsThePosedColour) {
    Skeleton s(TestSkeletonData());
    // This changes only the skeleton's posed colours. The setup colours are kept apart, so the
    // reset below finds alpha 1 again.
    for (Slot& slot : s.slots()) slot.color.a = 0.25f;
    EXPECT_FLOAT_EQ(s.FindSlot("body")->color.a, 0.25f);
    s.SetSlotsToSetupPose();
    EXPECT_FLOAT_EQ(s.FindSlot("body")->color.a, 1.0f);
}
}  // namespace
