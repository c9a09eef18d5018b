/*
 * Checks what the parser makes of skeleton documents and how bone transforms add up. The tests
 * share one small document from the fixture: one reads it whole, and the parameterised test
 * damages a copy in one place, parses it and looks for both the error and the parts that survive.
 * A document that is no skeleton must give null with an error. The last test turns a bone by hand
 * and recomputes the world matrices.
 */
#include <gtest/gtest.h>

#include "engine/anim/skeleton2d/skeleton.h"
#include "skeleton2d_fixture.h"

namespace {
using namespace engine::skeleton2d;
using skeleton2d_test::Json;
using skeleton2d_test::TestSkeletonData;
using skeleton2d_test::TestSkeletonDocument;

TEST(SkeletonData, ReadsBonesSlotsSkinsEventsAndDurations) {
    auto data = TestSkeletonData();
    ASSERT_TRUE(data);
    ASSERT_EQ(data->bones.size(), 3u);
    // A parent is an index into the same list, so the third bone hangs on the second.
    EXPECT_EQ(data->bones[2].parent, 1);
    ASSERT_EQ(data->slots.size(), 3u);
    EXPECT_EQ(data->slots[1].attachment, "arm");
    ASSERT_EQ(data->skins.size(), 3u);
    EXPECT_EQ(data->skins[0]->name(), "default");
    EXPECT_TRUE(data->FindSkin("blue"));
    EXPECT_FALSE(data->FindSkin("green"));
    // A duration comes from the last key unless the document gives one.
    EXPECT_FLOAT_EQ(data->FindAnimation("raise")->duration, 0.5f);
    EXPECT_FLOAT_EQ(data->FindAnimation("walk")->duration, 1.0f);
    const Animation* walk = data->FindAnimation("walk");
    // Two of the three keys are "step" and the other is "shout", which is why the count below is 2
    // and the first shout is at 0.25.
    ASSERT_EQ(walk->events.size(), 3u);
    EXPECT_EQ(walk->events[0].intValue, 1);  // the event's own value
    EXPECT_EQ(walk->events[2].intValue, 2);  // the key's override
    EXPECT_EQ(walk->CountEvents(data->events, "step"), 2);
    EXPECT_FLOAT_EQ(walk->FirstEventTime(data->events, "shout"), 0.25f);
    // A name without a key gives -1, which cannot be mistaken for an event at time 0.
    EXPECT_FLOAT_EQ(walk->FirstEventTime(data->events, "none"), -1.0f);
    // A mix belongs to one direction: raise to lower takes 0.4 seconds, while lower to raise has
    // no entry and gives 0.
    EXPECT_FLOAT_EQ(data->MixDuration("raise", "lower"), 0.4f);
    EXPECT_FLOAT_EQ(data->MixDuration("lower", "raise"), 0.0f);
}

// One fault per case: `what` names it, `edit` puts it into a good document, and `error` is a piece
// of text that some reported message must contain.
struct BadDocument {
    const char* what;
    std::function<void(Json&)> edit;
    const char* error;
};

class SkeletonDataErrors : public ::testing::TestWithParam<BadDocument> {};

TEST_P(SkeletonDataErrors, ReportsTheFaultAndKeepsTheRest) {
    // Every case starts from its own copy, so faults do not add up from one case to the next.
    Json doc = TestSkeletonDocument();
    GetParam().edit(doc);
    std::vector<std::string> errors;
    auto data = ParseSkeletonData(doc, "Test/bad", errors);
    ASSERT_TRUE(data) << GetParam().what;
    ASSERT_FALSE(errors.empty()) << GetParam().what;
    bool found = false;
    // One fault may cause several messages, so it is enough that any of them contains the text.
    for (const auto& e : errors) found |= e.find(GetParam().error) != std::string::npos;
    EXPECT_TRUE(found) << GetParam().what << ": " << errors.front();
    // The undeclared event is put into "walk" itself, so in that case an animation must survive a
    // bad key of its own.
    EXPECT_TRUE(data->FindAnimation("walk")) << "the good parts are kept";
}

// In the edits, a brace list made only of pairs that start with a string becomes a JSON object,
// while {0, 1, 9} becomes an array. Each edit changes keys the test document already has or adds a
// new entry, so renaming things in that document means changing the cases too.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkeletonDataErrors,
    ::testing::Values(
        BadDocument{"unknown parent", [](Json& d) { d["bones"].push_back({{"name", "x"}, {"parent", "nope"}}); }, "must come before"},
        BadDocument{"slot on a missing bone", [](Json& d) { d["slots"].push_back({{"name", "s"}, {"bone", "nope"}}); }, "known bone"},
        BadDocument{"animation of a missing bone",
                    [](Json& d) { d["animations"]["raise"]["bones"]["ghost"] = {{"rotate", Json::array()}}; }, "unknown bone"},
        BadDocument{"event nobody declared",
                    [](Json& d) { d["animations"]["walk"]["events"].push_back({{"time", 0.5}, {"name", "boom"}}); }, "unknown event"},
        BadDocument{"triangle past the vertices",
                    [](Json& d) { d["skins"]["default"]["arm"]["arm_mesh"]["triangles"] = {0, 1, 9}; }, "vertex the mesh lacks"},
        BadDocument{"region without size",
                    [](Json& d) { d["skins"]["default"]["body"]["body"].erase("width"); }, "positive width"},
        BadDocument{"linked mesh without parent",
                    [](Json& d) { d["skins"]["red"]["arm"]["link"] = {{"type", "linkedmesh"}, {"parent", "nope"}}; }, "linked mesh parent"},
        BadDocument{"unknown curve",
                    [](Json& d) { d["animations"]["raise"]["bones"]["arm"]["rotate"][0]["curve"] = "bouncy"; }, "unknown curve"},
        BadDocument{"negative vertex number",
                    [](Json& d) { d["skins"]["default"]["arm"]["arm_mesh"]["triangles"] = {0, -1, 2}; }, "vertex numbers"}),
    [](const ::testing::TestParamInfo<BadDocument>& info) {
        // gtest accepts only letters, digits and underscores here, so "unknown parent" becomes
        // unknown_parent. Names must still differ after the change, because duplicates are
        // refused.
        std::string name = info.param.what;
        // The cast keeps negative char values away from isalnum, where they would be undefined
        // behaviour.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(SkeletonData, NotASkeletonGivesNull) {
    std::vector<std::string> errors;
    // Unlike the faults above, which leave usable data behind, this document gives no data at all.
    EXPECT_FALSE(ParseSkeletonData(Json::parse(R"({"slots": []})"), "Test/none", errors));
    EXPECT_FALSE(errors.empty());
}

TEST(Skeleton, WorldTransformFollowsTheParents) {
    Skeleton skeleton(TestSkeletonData());
    skeleton.FindBone("arm")->rotation = 90;
    skeleton.position = {100, 0};
    skeleton.UpdateWorldTransform();
    // Column 2 holds the bone's place and column 0 its x axis. The hand inherits the arm's 90
    // degrees, so that axis is (cos 90, sin 90) = (0, 1).
    const glm::mat3& hand = skeleton.FindBone("hand")->world;
    // root at (100, 0), arm 10 along x and turned up: the hand is 50 above the arm.
    EXPECT_NEAR(hand[2].x, 110.0f, 1e-3f);
    EXPECT_NEAR(hand[2].y, 50.0f, 1e-3f);
    EXPECT_NEAR(hand[0].y, 1.0f, 1e-5f);  // its x axis points up
}
}  // namespace
